// WM_COPYDATA between instances over a local socket of the user (QLocalServer).
#include <mfc/afxinstance.h>

#include "wndimpl.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
// A record: "KRCD", the code, the length, the bytes; the answer: the window's result as 8 bytes.
const char kMagic[4] = {'K', 'R', 'C', 'D'};
const int kHeader = 16;

QString ServerName(LPCSTR name)
{
    QByteArray hash = QCryptographicHash::hash(QByteArray(name != nullptr ? name : ""), QCryptographicHash::Sha1);
    return QString("krvlb-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash.toHex().left(16)));
}

struct Listener
{
    std::unique_ptr<QLocalServer> server;
    HWND window = nullptr;
};

std::map<std::string, Listener>& Listeners()
{
    static std::map<std::string, Listener> listeners;
    return listeners;
}

void PutU32(QByteArray& bytes, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

quint32 GetU32(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<quint32>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// Reads one record from a connection; the window answers it.
void Serve(QLocalSocket* socket, HWND window)
{
    QObject::connect(socket, &QLocalSocket::readyRead, socket,
                     [socket, window]
                     {
                         QByteArray pending = socket->property("krvlb_data").toByteArray() + socket->readAll();
                         socket->setProperty("krvlb_data", pending);
                         if (pending.size() < kHeader)
                             return;
                         const quint32 length = GetU32(pending, 12);
                         if (std::memcmp(pending.constData(), kMagic, 4) != 0 || length > afx::kMaxCopyData)
                         {
                             socket->abort();
                             return;
                         }
                         if (pending.size() < kHeader + static_cast<int>(length))
                             return;
                         QByteArray data = pending.mid(kHeader, static_cast<int>(length));
                         const ULONG_PTR code = static_cast<ULONG_PTR>(GetU32(pending, 4)) |
                                                (static_cast<ULONG_PTR>(GetU32(pending, 8)) << 32);
                         // The sender learns that the data arrived; the window takes it once this
                         // connection is done (it may ask its user first).
                         QByteArray reply;
                         PutU32(reply, 1);
                         PutU32(reply, 0);
                         socket->write(reply);
                         socket->flush();
                         socket->disconnectFromServer();
                         QTimer::singleShot(0,
                                            [data, code, window]() mutable
                                            {
                                                COPYDATASTRUCT copy{};
                                                copy.dwData = code;
                                                copy.cbData = static_cast<DWORD>(data.size());
                                                copy.lpData = data.data();
                                                if (CWnd* target = CWnd::FromHandlePermanent(window))
                                                    target->SendMessage(WM_COPYDATA, 0,
                                                                        reinterpret_cast<LPARAM>(&copy));
                                            });
                     });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}
} // namespace

namespace afx
{
BOOL ListenForCopyData(HWND window, LPCSTR name)
{
    EnsureApplication();
    const QString server = ServerName(name);
    auto listener = std::make_unique<QLocalServer>();
    listener->setSocketOptions(QLocalServer::UserAccessOption);
    if (!listener->listen(server))
    {
        // A socket left by an ended process is taken over; one of a running process is not.
        QLocalSocket probe;
        probe.connectToServer(server);
        if (probe.waitForConnected(200))
            return FALSE;
        QLocalServer::removeServer(server);
        if (!listener->listen(server))
            return FALSE;
    }
    QLocalServer* raw = listener.get();
    QObject::connect(raw, &QLocalServer::newConnection, raw,
                     [raw, window]
                     {
                         while (QLocalSocket* socket = raw->nextPendingConnection())
                             Serve(socket, window);
                     });
    Listeners()[name != nullptr ? name : ""] = Listener{std::move(listener), window};
    return TRUE;
}

void StopListeningForCopyData(LPCSTR name)
{
    Listeners().erase(name != nullptr ? name : "");
}

BOOL SendCopyDataToInstance(LPCSTR name, const COPYDATASTRUCT& data, LRESULT* result, int timeout)
{
    if (data.cbData > kMaxCopyData || (data.cbData > 0 && data.lpData == nullptr))
        return FALSE;
    EnsureApplication();
    QLocalSocket socket;
    socket.connectToServer(ServerName(name));
    if (!socket.waitForConnected(timeout))
        return FALSE;
    QByteArray record(kMagic, 4);
    PutU32(record, static_cast<quint32>(static_cast<quint64>(data.dwData) & 0xFFFFFFFFu));
    PutU32(record, static_cast<quint32>(static_cast<quint64>(data.dwData) >> 32));
    PutU32(record, data.cbData);
    record.append(static_cast<const char*>(data.lpData), static_cast<int>(data.cbData));
    socket.write(record);
    if (!socket.waitForBytesWritten(timeout))
        return FALSE;
    QByteArray reply;
    while (reply.size() < 8 && socket.waitForReadyRead(timeout))
        reply += socket.readAll();
    if (reply.size() < 8)
        return FALSE;
    if (result != nullptr)
        *result = static_cast<LRESULT>(static_cast<quint64>(GetU32(reply, 0)) |
                                       (static_cast<quint64>(GetU32(reply, 4)) << 32));
    return TRUE;
}
} // namespace afx
