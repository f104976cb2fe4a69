// WM_COPYDATA between instances: its socket is in the program's private folder, and either side speaks only
// with a process of the same user.
#include <gtest/gtest.h>
#include <mfc/afxinstance.h>
#include <mfc/afxtesting.h>
#include <win32/privatefolder.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>
#include <win32/msgbox.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const char kName[] = "krvlb-test-hand-over";

// The socket of the listener of kName: the one socket in the private folder.
std::string SocketOfListener()
{
    for (const auto& entry : std::filesystem::directory_iterator(win32::PrivateFolder()))
        if (entry.is_socket())
            return entry.path().string();
    return {};
}

sockaddr_un Address(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

// A record of kind 1 with "file", as an instance sends it.
std::string Record()
{
    std::string record = "KRCD";
    for (int i = 0; i < 8; ++i)
        record.push_back(static_cast<char>(i == 0 ? 1 : 0));
    for (int i = 0; i < 4; ++i)
        record.push_back(static_cast<char>(i == 0 ? 4 : 0));
    return record + "file";
}

void TakeAll(const COPYDATASTRUCT&, const afx::CopyDataReply& reply)
{
    reply(1);
}

// Waits for the child while the listener serves it; its exit code, -1 (a failure) when it has not ended
// within a minute: it is killed then.
int ServeUntilEnded(pid_t child)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() >= deadline)
        {
            ADD_FAILURE() << "waited 60 s for the process that hands over to end";
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        afx::test::ProcessEvents();
        usleep(1000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HandOver, TheSocketIsInThePrivateFolderAndHeardOnlyFromTheSameUser)
{
    // Without a runtime folder the socket was in /tmp and heard anyone: another user who listened there
    // received the project of every windowed start.
    ASSERT_TRUE(afx::ListenForCopyData(kName, TakeAll));
    const std::string path = SocketOfListener();
    ASSERT_FALSE(path.empty());
    struct stat folder
    {
    };
    ASSERT_EQ(stat(win32::PrivateFolder().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    // A process that connects as user uid (root may be another user) and hands its record over: 8 when it
    // is answered, 7 when it is not heard.
    auto client = [&](uid_t uid)
    {
        const pid_t child = fork();
        if (child == 0)
        {
            const std::string name = std::filesystem::path(path).filename().string();
            if (chdir(std::filesystem::path(path).parent_path().c_str()) != 0 ||
                (uid != geteuid() && setresuid(uid, uid, uid) != 0))
                _exit(1);
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = Address(name);
            if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                _exit(2);
            // A listener that does not hear may have closed before the record is sent.
            const std::string record = Record();
            (void)!send(fd, record.data(), record.size(), MSG_NOSIGNAL);
            char answer[8];
            const ssize_t n = read(fd, answer, sizeof answer);
            _exit(n == 8 ? 8 : 7);
        }
        return ServeUntilEnded(child);
    };
    EXPECT_EQ(client(geteuid()), 8);
    if (geteuid() == 0)
    {
        // Two users: the other reaches the socket only because the test opens the folder to it.
        const std::string own = win32::PrivateFolder();
        chmod(own.c_str(), 0711);
        chmod(path.c_str(), 0777);
        EXPECT_EQ(client(65534), 7);
        chmod(own.c_str(), 0700);
    }
    afx::StopListeningForCopyData(kName);
    EXPECT_FALSE(std::filesystem::exists(path));

    if (geteuid() != 0)
        GTEST_SKIP() << "a listener of another user needs root";
    // A listener of another user at the socket's place hears nothing: the start does not hand over.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    if (other == 0)
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = Address(path);
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            setresuid(65534, 65534, 65534) != 0 || listen(fd, 4) != 0)
            _exit(1);
        char byte = 1;
        (void)!write(ready[1], &byte, 1);
        const int heard = accept(fd, nullptr, nullptr);
        char data[64];
        _exit(heard >= 0 && read(heard, data, sizeof data) == 0 ? 7 : 2);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    std::string file = "file";
    COPYDATASTRUCT data{1, static_cast<DWORD>(file.size()), file.data()};
    LRESULT answer = 0;
    EXPECT_FALSE(afx::SendCopyDataToInstance(kName, data, &answer, 100));
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
    close(ready[0]);
    close(ready[1]);
    std::filesystem::remove(path);
}
TEST(HandOver, TheAnswerComesWhileTheWindowThreadServesNoEvents)
{
    // The answer came from the window thread's loop: a sender that met a thread busy for longer than it
    // waits took the silence for "nobody listens".
    ASSERT_TRUE(afx::ListenForCopyData(kName, [](const COPYDATASTRUCT& d, const afx::CopyDataReply& reply)
                                       { reply(d.cbData == 4 ? 7 : 0); }));
    const pid_t child = fork();
    if (child == 0)
    {
        std::string file = "file";
        COPYDATASTRUCT data{1, static_cast<DWORD>(file.size()), file.data()};
        LRESULT answer = 0;
        _exit(afx::SendCopyDataToInstance(kName, data, &answer, 5000) && answer == 7 ? 7 : 1);
    }
    // This thread serves none of its events until the sender has ended (at most its 5 s).
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7)
        << "answered with the answer function's answer";
    bool ran = false;
    afx::RunInWindowThread([&] { ran = true; });
    EXPECT_FALSE(ran);
    afx::test::ProcessEvents();
    EXPECT_TRUE(ran) << "the window thread's part runs in its loop";
    afx::StopListeningForCopyData(kName);
}

TEST(HandOver, WhereThePrivateFolderIsTheRunsOwnNothingIsHandedOverAndThatIsSaidOnce)
{
    // Names taken by another user in the temporary folders: the run keeps its socket in a folder of its
    // own that no other copy can find, so it neither listens nor hands over.
    const std::string root = std::filesystem::temp_directory_path() / "taken-names";
    const std::string own = "krvlb-" + std::to_string(geteuid());
    for (const char* shared : {"/tmp", "/system"})
    {
        std::filesystem::create_directories(root + shared);
        std::ofstream(root + shared + "/" + own) << "";
    }
    const pid_t child = fork();
    if (child == 0)
    {
        static std::vector<std::string> said;
        win32::SetMessageBoxHandler(
            [](HWND, LPCSTR text, LPCSTR, UINT)
            {
                said.push_back(text);
                return IDOK;
            });
        unsetenv("XDG_RUNTIME_DIR");
        setenv("TMPDIR", (root + "/tmp").c_str(), 1);
        setenv("KRVLB_SYSTEM_TMPDIR", (root + "/system").c_str(), 1);
        std::string file = "file";
        COPYDATASTRUCT data{1, static_cast<DWORD>(file.size()), file.data()};
        if (afx::ListenForCopyData(kName, TakeAll) || afx::SendCopyDataToInstance(kName, data, nullptr, 100))
            _exit(1);
        _exit(said.size() == 1 &&
                      said[0].find("This copy of the program hands no project to another running copy and "
                                   "takes none from one: XDG_RUNTIME_DIR is not set; '" +
                                   root + "/tmp/" + own + "' (in TMPDIR): it is not a folder") == 0
                  ? 7
                  : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << status;
    std::filesystem::remove_all(root);
}

// A listener whose answers wait until they are let go: its thread serves nothing meanwhile, as in a window
// that is stopped. Each record's text and whether its sender got the answer, in the order answered.
class HeldListener
{
public:
    HeldListener()
    {
        EXPECT_TRUE(afx::ListenForCopyData(
            kName,
            [this](const COPYDATASTRUCT& d, const afx::CopyDataReply& reply)
            {
                std::unique_lock lock(m_mutex);
                ++m_arrived;
                m_changed.notify_all();
                m_changed.wait(lock, [this] { return !m_held; });
                lock.unlock();
                const bool got = reply(1);
                lock.lock();
                m_answered.emplace_back(std::string(static_cast<const char*>(d.lpData), d.cbData), got);
                m_changed.notify_all();
            }));
    }
    ~HeldListener()
    {
        LetGo();
        afx::StopListeningForCopyData(kName);
    }
    HeldListener(const HeldListener&) = delete;
    HeldListener& operator=(const HeldListener&) = delete;

    // Lets it go at the end of a scope, however the scope ends.
    struct LetGoAtEnd
    {
        HeldListener& listener;
        ~LetGoAtEnd() { listener.LetGo(); }
    };
    void LetGo()
    {
        std::lock_guard lock(m_mutex);
        m_held = false;
        m_changed.notify_all();
    }
    // Waits until a record has come to the answer (at most a minute).
    bool Arrived()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(60), [&] { return m_arrived > 0; });
    }
    // The records answered, once there are count of them (at most a minute: then those there are).
    std::vector<std::pair<std::string, bool>> Answered(size_t count)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(60), [&] { return m_answered.size() >= count; });
        return m_answered;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = true;
    int m_arrived = 0;
    std::vector<std::pair<std::string, bool>> m_answered;
};

// Sends the text under kName, waiting at most timeout ms: 1 when taken, 0 when not answered.
int Send(std::string text, int timeout)
{
    COPYDATASTRUCT data{1, static_cast<DWORD>(text.size()), text.data()};
    LRESULT answer = 0;
    return afx::SendCopyDataToInstance(kName, data, &answer, timeout) && answer == 1 ? 1 : 0;
}

TEST(HandOver, ARecordIsTakenOnlyFromASenderThatStillWaitsForTheAnswer)
{
    // A sender that gave up on a listener that served nothing had its record taken all the same once the
    // listener went on: its project opened in the window while its start had opened a window of its own.
    HeldListener listener;
    int first = -1;
    std::jthread waiting([&] { first = Send("waits", 60000); });
    const HeldListener::LetGoAtEnd letGo{listener};
    // The listener serves nothing while it decides on the first record; the second sender gives up.
    ASSERT_TRUE(listener.Arrived());
    EXPECT_EQ(Send("gives up", 200), 0);
    listener.LetGo();
    waiting.join();
    EXPECT_EQ(first, 1);
    const auto answered = listener.Answered(2);
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0], std::make_pair(std::string("waits"), true));
    EXPECT_EQ(answered[1], std::make_pair(std::string("gives up"), false)) << "its sender does not have it";
    EXPECT_EQ(Send("later", 5000), 1) << "the listener goes on";
}

TEST(HandOver, ASenderWaitsForAListenerThatTakesNoConnectionsNoLongerThanItsTime)
{
    // A sender behind a full queue of a listener that took no connections (stopped) waited in connect()
    // for as long as the listener did not go on; and another listener under the name took it for free.
    HeldListener listener;
    std::jthread waiting([] { Send("holds the listener", 60000); });
    const HeldListener::LetGoAtEnd letGo{listener};
    ASSERT_TRUE(listener.Arrived());
    const std::string path = SocketOfListener();
    ASSERT_FALSE(path.empty());
    // The queue filled up with connections that are not taken.
    std::vector<int> queued;
    for (int i = 0; i < 1000; ++i)
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address = Address(path);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        {
            close(fd);
            break;
        }
        queued.push_back(fd);
    }
    ASSERT_LT(queued.size(), 1000u) << "the queue is full";
    const pid_t child = fork();
    if (child == 0)
        _exit(Send("behind a full queue", 300) == 0 && !afx::ListenForCopyData(kName, TakeAll) ? 7 : 1);
    int status = 0;
    bool ended = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(ended = waitpid(child, &status, WNOHANG) == child) &&
           std::chrono::steady_clock::now() < deadline)
        usleep(1000);
    if (!ended)
    {
        ADD_FAILURE() << "waited 60 s for the sender behind a full queue to give up";
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7)
        << "it gave up within its time, and the name stays the listener's";
    for (const int fd : queued)
        close(fd);
    listener.LetGo();
}

TEST(HandOver, ASenderHasTheAnswerExactlyWhenTheListenerSaysSo)
{
    // The race of a sender that gives up against the listener's answer, run a thousand times with the answer
    // coming before, at and after the sender's time: a sender counts as answered exactly when the listener's
    // reply says that it has the answer.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<bool> delivered;
    std::atomic<int> delay{0};
    ASSERT_TRUE(afx::ListenForCopyData(kName,
                                       [&](const COPYDATASTRUCT&, const afx::CopyDataReply& reply)
                                       {
                                           const auto until = std::chrono::steady_clock::now() +
                                                              std::chrono::microseconds(delay.load());
                                           while (std::chrono::steady_clock::now() < until)
                                           {
                                           }
                                           const bool got = reply(1);
                                           std::lock_guard lock(mutex);
                                           delivered.push_back(got);
                                           changed.notify_all();
                                       }));
    int taken = 0, dropped = 0;
    for (int round = 0; round < 1000; ++round)
    {
        const int timeout = 1 + round % 4; // ms
        delay = (round * 37) % 6000;       // microseconds
        const bool answered = Send("race", timeout) == 1;
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(60),
                                     [&] { return delivered.size() == static_cast<size_t>(round) + 1; }))
            << "round " << round << ": the listener answered";
        ASSERT_EQ(answered, delivered.back()) << "round " << round;
        (answered ? taken : dropped)++;
    }
    afx::StopListeningForCopyData(kName);
    // Both ends of the race were met.
    EXPECT_GT(taken, 0);
    EXPECT_GT(dropped, 0);
}
} // namespace
