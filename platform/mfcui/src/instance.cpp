// WM_COPYDATA between instances over a local (Unix domain) socket of the user: in the program's private
// folder, and spoken only with a peer of the same user (SO_PEERCRED), on both sides. A thread of the
// listener's own answers, so that a window busy for long does not leave the sender without an answer.
#include <mfc/afxinstance.h>

#include "wndimpl.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cerrno>
#include <chrono>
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
#include <utility>
#include <vector>
#include <win32/privatefolder.h>

namespace
{
// A record: "KRCD", the code (8 bytes), the length (4), the bytes; the answer: 1 as 8 bytes.
const char kMagic[4] = {'K', 'R', 'C', 'D'};
const size_t kHeader = 16;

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

using Clock = std::chrono::steady_clock;

// The milliseconds from now until the deadline, 0 once it has passed, rounded up.
int Remaining(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 24LL * 3600 * 1000));
}

// Reads exactly size bytes of a non-blocking socket before the deadline.
bool ReadAll(int fd, char* data, size_t size, Clock::time_point deadline)
{
    size_t done = 0;
    while (done < size)
    {
        const ssize_t n = recv(fd, data + done, size - done, 0);
        if (n > 0)
        {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n == 0 || (errno != EAGAIN && errno != EINTR))
            return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, Remaining(deadline)) == 0)
            return false;
    }
    return true;
}

// Writes the bytes to a non-blocking socket before the deadline.
bool WriteAll(int fd, const std::string& bytes, Clock::time_point deadline)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n > 0)
        {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n == 0 || (errno != EAGAIN && errno != EINTR))
            return false;
        pollfd p{fd, POLLOUT, 0};
        if (poll(&p, 1, Remaining(deadline)) == 0)
            return false;
    }
    return true;
}

// A connection the listener serves: what its record has brought so far, and the time it has to bring the
// rest.
struct Connection
{
    int fd = -1;
    Clock::time_point deadline;
    std::string bytes;
};

// The most connections served at once; more wait in the listening socket's queue.
constexpr size_t kMaxConnections = 16;

// What a connection has brought: nothing whole yet (false, whole false), a whole record (true), or bytes
// that are no record (false, whole true).
bool WholeRecord(const std::string& bytes, bool& whole, COPYDATASTRUCT& record)
{
    whole = false;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), kMagic, 4) != 0)
        return whole = true, false;
    if (bytes.size() < kHeader)
        return false;
    const auto length = static_cast<size_t>(Get(bytes.data() + 12, 4));
    if (length > afx::kMaxCopyData || bytes.size() > kHeader + length)
        return whole = true, false;
    if (bytes.size() < kHeader + length)
        return false;
    whole = true;
    record.dwData = static_cast<ULONG_PTR>(Get(bytes.data() + 4, 8));
    record.cbData = static_cast<DWORD>(length);
    record.lpData = const_cast<char*>(bytes.data() + kHeader);
    return true;
}

// The decision on a whole record, answered to its sender. The answer is queued at the sender unless it has
// stopped reading (it gave up waiting and shut its side, or it ended): then the send fails, and the answer
// function learns that its sender does not have it.
void Answer(const Connection& c, const COPYDATASTRUCT& record, const afx::CopyDataAnswer& answer)
{
    bool replied = false;
    const afx::CopyDataReply reply = [&](LRESULT value)
    {
        if (std::exchange(replied, true))
            return false;
        std::string bytes;
        Put(bytes, static_cast<unsigned long long>(value), 8);
        return send(c.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
               static_cast<ssize_t>(bytes.size());
    };
    if (answer)
        answer(record, reply);
    reply(0);
}

// Reads what the connection has brought; false once it is done with (answered, gone or no record).
bool Serve(Connection& c, const afx::CopyDataAnswer& answer)
{
    char buffer[4096];
    for (;;)
    {
        const ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return true;
        if (n <= 0)
            return false;
        c.bytes.append(buffer, static_cast<size_t>(n));
        bool whole = false;
        COPYDATASTRUCT record{};
        if (WholeRecord(c.bytes, whole, record))
            Answer(c, record, answer);
        if (whole)
            return false;
    }
}

// The listener's thread, until stop becomes readable: takes connections of this user's processes and
// serves them side by side, each for at most the answer time from when it was taken, so that one that
// brings its record slowly or never holds up no other.
void Listen(int server, int stop, const afx::CopyDataAnswer& answer)
{
    std::vector<Connection> open;
    for (;;)
    {
        std::vector<pollfd> p = {{stop, POLLIN, 0}, {server, POLLIN, 0}};
        for (const Connection& c : open)
            p.push_back({c.fd, POLLIN, 0});
        // A full house takes no more: they wait in the queue, their senders within their own time.
        const nfds_t count = static_cast<nfds_t>(p.size());
        if (open.size() >= kMaxConnections)
            p[1].fd = -1;
        int timeout = -1;
        for (const Connection& c : open)
            timeout = timeout < 0 ? Remaining(c.deadline) : std::min(timeout, Remaining(c.deadline));
        if (poll(p.data(), count, timeout) < 0 && errno != EINTR)
            break;
        if (p[0].revents != 0 || (p[1].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
            break;
        std::vector<Connection> kept;
        for (size_t i = 0; i < open.size(); ++i)
        {
            Connection& c = open[i];
            if ((p[i + 2].revents == 0 || Serve(c, answer)) && Clock::now() < c.deadline)
                kept.push_back(std::move(c));
            else
                close(c.fd);
        }
        open = std::move(kept);
        if ((p[1].revents & POLLIN) == 0)
            continue;
        while (open.size() < kMaxConnections)
        {
            const int fd = accept4(server, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0)
                break;
            // Another user's process hears nothing and hands nothing over.
            if (!PeerIsThisUser(fd))
            {
                close(fd);
                continue;
            }
            open.push_back({fd, Clock::now() + std::chrono::milliseconds(afx::kCopyDataAnswerTime), {}});
        }
    }
    for (const Connection& c : open)
        close(c.fd);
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

// A connected socket to the listener of the path, when it is a process of this user; else -1, with errno
// (EAGAIN: the listener does not take connections before the deadline, so many wait for it). A listener
// that does not take them (stopped, or busy with as many as it serves) is waited for until the deadline.
int Connect(const std::string& path, Clock::time_point deadline)
{
    sockaddr_un address;
    if (!Address(path, address))
    {
        errno = ENAMETOOLONG;
        return -1;
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // A full queue makes connect wait: as long as the send timeout, and no longer.
    const int left = Remaining(deadline);
    timeval wait{left / 1000, (left % 1000) * 1000};
    if (left == 0)
        wait.tv_usec = 1;
    int error = 0;
    if (setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        error = errno == EINPROGRESS ? EAGAIN : errno;
    else if (!PeerIsThisUser(fd))
        error = EACCES;
    else if (const int flags = fcntl(fd, F_GETFL); flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0)
        error = errno;
    if (error != 0)
    {
        close(fd);
        errno = error;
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
    // A socket left by an ended process is taken over; one of a running process is not, also when that
    // process takes no connections now (stopped: its queue is full).
    if (int probe = Connect(listener->path, Clock::now()); probe >= 0 || errno == EAGAIN)
    {
        if (probe >= 0)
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
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(timeout, 0));
    int fd = Connect(SocketPath(name), deadline);
    if (fd < 0)
        return FALSE;
    std::string record(kMagic, 4);
    Put(record, static_cast<unsigned long long>(data.dwData), 8);
    Put(record, data.cbData, 4);
    record.append(static_cast<const char*>(data.lpData), data.cbData);
    char reply[8];
    bool ok = WriteAll(fd, record, deadline) && ReadAll(fd, reply, sizeof reply, deadline);
    if (!ok)
    {
        // This side stops reading: from now on the listener's answer cannot reach it, and the listener
        // learns so. An answer that came before counts.
        shutdown(fd, SHUT_RD);
        ok = recv(fd, reply, sizeof reply, MSG_DONTWAIT) == static_cast<ssize_t>(sizeof reply);
    }
    close(fd);
    if (ok && result != nullptr)
        *result = static_cast<LRESULT>(Get(reply, 8));
    return ok ? TRUE : FALSE;
}
} // namespace afx
