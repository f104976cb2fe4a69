// A folder that every user may write, with the sticky bit (as /tmp), and links in it that belong to other
// users: what another user plants there. Giving a link to another user needs root (CAP_CHOWN); a test that
// cannot skips that part and says so.
#pragma once

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <linux/capability.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testkit
{
// Users that are not the one running the tests.
constexpr uid_t kOtherUser = 65534;   // nobody
constexpr uid_t kFolderOwner = 65533; // the owner of a shared folder that is not the user

// Makes folder with mode 1777 (its parents as they come) and gives it to owner; false when it cannot.
inline bool MakeSharedFolder(const std::string& folder, uid_t owner = ::geteuid())
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return !ec && ::chmod(folder.c_str(), 01777) == 0 &&
           (owner == ::geteuid() || ::chown(folder.c_str(), owner, static_cast<gid_t>(-1)) == 0);
}

// A symbolic link at link that leads to target and belongs to owner; false when it cannot be made so.
inline bool PlantLink(const std::string& target, const std::string& link, uid_t owner)
{
    std::error_code ec;
    std::filesystem::create_symlink(target, link, ec);
    return !ec && (owner == ::geteuid() || ::lchown(link.c_str(), owner, static_cast<gid_t>(-1)) == 0);
}

// Why a test skips its other-user part where links cannot be given away.
inline const char* kCannotGiveLinks = "links cannot be given to another user here (not root): not tested";

// Another user at work in a shared folder while the test goes on: a child process that runs as kOtherUser
// (its user and group ids, no supplementary groups) and does step again and again until the object goes.
// Of root's rights it keeps only the one to pass through folders (CAP_DAC_READ_SEARCH), so that it reaches
// the shared folder inside the test's own temporary folder (mode 700); in the shared folder it may do
// only what any other user may. Switching users needs root: where it cannot, Problem() says so.
class OtherUserLoop
{
public:
    explicit OtherUserLoop(const std::function<bool()>& step)
    {
        if (::geteuid() != 0)
        {
            m_problem = "the test cannot switch to another user here (not root): not tested";
            return;
        }
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
        {
            m_problem = "no pipe to the other user's process";
            return;
        }
        const pid_t test = ::getpid();
        m_pid = ::fork();
        if (m_pid == 0)
        {
            ::close(ready[0]);
            if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != test || !BecomeOtherUser())
                ::_exit(1);
            const char yes = 'y';
            if (::write(ready[1], &yes, 1) != 1)
                ::_exit(1);
            ::close(ready[1]);
            while (step())
                ;
            ::_exit(2);
        }
        ::close(ready[1]);
        char answer = 0;
        if (m_pid < 0 || ::read(ready[0], &answer, 1) != 1 || answer != 'y')
            m_problem = "the test cannot switch to another user here: not tested";
        ::close(ready[0]);
    }
    ~OtherUserLoop()
    {
        if (m_pid > 0)
        {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    OtherUserLoop(const OtherUserLoop&) = delete;
    OtherUserLoop& operator=(const OtherUserLoop&) = delete;

    // Why the other user does not run; empty when it does.
    const std::string& Problem() const { return m_problem; }
    // Whether it still runs: its step ends it where it fails (returns false).
    bool Running()
    {
        if (m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == m_pid)
            m_pid = -1;
        return m_pid > 0;
    }

private:
    static bool BecomeOtherUser()
    {
        if (::prctl(PR_SET_KEEPCAPS, 1) != 0 || ::setgroups(0, nullptr) != 0 ||
            ::setresgid(kOtherUser, kOtherUser, kOtherUser) != 0 ||
            ::setresuid(kOtherUser, kOtherUser, kOtherUser) != 0)
            return false;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rights[2] = {};
        rights[0].permitted = rights[0].effective = 1u << CAP_DAC_READ_SEARCH;
        return ::syscall(SYS_capset, &header, rights) == 0 && ::getuid() == kOtherUser &&
               ::geteuid() == kOtherUser;
    }

    std::string m_problem;
    pid_t m_pid = -1;
};
} // namespace testkit
