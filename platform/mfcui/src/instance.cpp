// WM_COPYDATA between instances over a local (Unix domain) socket of the user: in the program's private
// folder, and spoken only with a peer of the same user (SO_PEERCRED), on both sides. A thread of the
// listener's own answers, so that a window busy for long does not leave the sender without an answer.
#include <mfc/afxinstance.h>

#include "wndimpl.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <memory>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <win32/privatefolder.h>

namespace
{
// A record: "KRCD", the code (8 bytes), the length (4), the bytes; the answer: 1 as 8 bytes.
const char kMagic[4] = {'K', 'R', 'C', 'D'};
const size_t kHeader = 16;
const int kReadTimeout = 2000; // milliseconds a connection may take to deliver its record

// The socket's place: the program's private folder, named by a hash of the name; empty without one that
// the user's other copies find (a folder of this run's own: nothing is handed over, said once).
std::string SocketPath(LPCSTR name)
{
    std::string text = name != nullptr ? name : "";
    unsigned long long hash = 1469598103934665603ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    if (const std::string why = win32::PrivateFolderUnshared(); !why.empty())
    {
        static std::once_flag said;
        std::call_once(said,
                       [&]
                       {
                           const std::string text = "This copy of the program hands no project to another "
                                                    "running copy and takes none from one: " +
                                                    why + ".";
                           MessageBoxA(nullptr, text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
                       });
        return {};
    }
    const std::string folder = win32::PrivateFolder();
    if (folder.empty())
        return {};
    char file[64];
    std::snprintf(file, sizeof file, "/krvlb-%016llx.sock", hash);
    return folder + file;
}

// Whether the process at the other end of a connected socket is of this user.
bool PeerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == geteuid();
}

bool Address(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

void Put(std::string& bytes, unsigned long long value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

unsigned long long Get(const char* bytes, int size)
{
    unsigned long long value = 0;
    for (int i = 0; i < size; ++i)
        value |= static_cast<unsigned long long>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return value;
}

// Reads exactly size bytes, waiting at most the timeout for each part; false as well once stop (a file
// descriptor, -1 for none) becomes readable.
bool ReadAll(int fd, char* data, size_t size, int timeout, int stop = -1)
{
    size_t done = 0;
    while (done < size)
    {
        pollfd p[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
        const int ready = poll(p, stop >= 0 ? 2 : 1, timeout);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || (stop >= 0 && p[1].revents != 0))
            return false;
        ssize_t n = read(fd, data + done, size - done);
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// One connection: its record is read (bounded) and decided on by the answer function (nonzero: it took the
// data), whose answer goes back to the sender.
void Serve(int server, int stop, const afx::CopyDataAnswer& answer)
{
    int fd = accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    // Another user's process hears nothing and hands nothing over.
    if (!PeerIsThisUser(fd))
    {
        close(fd);
        return;
    }
    char header[kHeader];
    std::string data;
    bool ok = ReadAll(fd, header, kHeader, kReadTimeout, stop) && std::memcmp(header, kMagic, 4) == 0;
    const unsigned long long code = ok ? Get(header + 4, 8) : 0;
    const auto length = ok ? static_cast<size_t>(Get(header + 12, 4)) : 0;
    ok = ok && length <= afx::kMaxCopyData;
    if (ok)
    {
        data.resize(length);
        ok = ReadAll(fd, data.data(), length, kReadTimeout, stop);
    }
    if (ok)
    {
        COPYDATASTRUCT copy{};
        copy.dwData = static_cast<ULONG_PTR>(code);
        copy.cbData = static_cast<DWORD>(data.size());
        copy.lpData = data.data();
        const LRESULT taken = answer ? answer(copy) : 0;
        std::string reply;
        Put(reply, static_cast<unsigned long long>(taken), 8);
        WriteAll(fd, reply);
    }
    close(fd);
}

// The listener's thread: serves one connection after the other until stop becomes readable.
void Listen(int server, int stop, const afx::CopyDataAnswer& answer)
{
    for (;;)
    {
        pollfd p[2] = {{server, POLLIN, 0}, {stop, POLLIN, 0}};
        if (poll(p, 2, -1) < 0)
        {
            if (errno == EINTR)
                continue;
            return;
        }
        if (p[1].revents != 0 || (p[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
            return;
        if ((p[0].revents & POLLIN) != 0)
            Serve(server, stop, answer);
    }
}

struct Listener
{
    int fd = -1;
    int stop[2] = {-1, -1};
    std::string path;
    afx::CopyDataAnswer answer;
    std::thread thread;
    ~Listener()
    {
        if (thread.joinable())
        {
            const char byte = 1;
            (void)!write(stop[1], &byte, 1);
            thread.join();
        }
        for (int end : stop)
            if (end >= 0)
                close(end);
        if (fd >= 0)
        {
            close(fd);
            unlink(path.c_str());
        }
    }
};

std::map<std::string, std::unique_ptr<Listener>>& Listeners()
{
    static std::map<std::string, std::unique_ptr<Listener>> listeners;
    return listeners;
}

// A connected socket to the listener of the path, when it is a process of this user; else -1.
int Connect(const std::string& path)
{
    sockaddr_un address;
    if (!Address(path, address))
        return -1;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || !PeerIsThisUser(fd))
    {
        close(fd);
        return -1;
    }
    return fd;
}
} // namespace

namespace afx
{
BOOL ListenForCopyData(LPCSTR name, CopyDataAnswer answer)
{
    EnsureApplication();
    auto listener = std::make_unique<Listener>();
    listener->path = SocketPath(name);
    sockaddr_un address;
    if (!Address(listener->path, address))
        return FALSE;
    // A socket left by an ended process is taken over; one of a running process is not.
    if (int probe = Connect(listener->path); probe >= 0)
    {
        close(probe);
        return FALSE;
    }
    unlink(listener->path.c_str());
    // (non-blocking: a connection gone between the poll and the accept leaves the thread free)
    listener->fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener->fd < 0)
        return FALSE;
    const mode_t mask = umask(077); // the socket is the user's alone
    const bool bound = bind(listener->fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    umask(mask);
    if (!bound || listen(listener->fd, 4) != 0 || pipe2(listener->stop, O_CLOEXEC) != 0)
    {
        close(listener->fd);
        listener->fd = -1;
        return FALSE;
    }
    listener->answer = std::move(answer);
    // The thread takes no signal: the window's thread reacts to those that end the run.
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    Listener& l = *listener;
    l.thread = std::thread([&l] { Listen(l.fd, l.stop[0], l.answer); });
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    Listeners()[name != nullptr ? name : ""] = std::move(listener);
    return TRUE;
}

void RunInWindowThread(std::function<void()> function)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(function), Qt::QueuedConnection);
}

void StopListeningForCopyData(LPCSTR name)
{
    Listeners().erase(name != nullptr ? name : "");
}

BOOL SendCopyDataToInstance(LPCSTR name, const COPYDATASTRUCT& data, LRESULT* result, int timeout)
{
    if (data.cbData > kMaxCopyData || (data.cbData > 0 && data.lpData == nullptr))
        return FALSE;
    int fd = Connect(SocketPath(name));
    if (fd < 0)
        return FALSE;
    std::string record(kMagic, 4);
    Put(record, static_cast<unsigned long long>(data.dwData), 8);
    Put(record, data.cbData, 4);
    record.append(static_cast<const char*>(data.lpData), data.cbData);
    char reply[8];
    const bool ok = WriteAll(fd, record) && ReadAll(fd, reply, sizeof reply, timeout);
    close(fd);
    if (ok && result != nullptr)
        *result = static_cast<LRESULT>(Get(reply, 8));
    return ok ? TRUE : FALSE;
}
} // namespace afx
