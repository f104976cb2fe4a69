// A folder that every user may write, with the sticky bit (as /tmp), links in it that belong to other
// users, and another user's changes there, at one moment or again and again: what another user does
// there. Giving a link to another user and switching users need root; a test that cannot skips that part
// and says so.
#pragma once

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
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

// Makes this process kOtherUser (its user and group ids, no supplementary groups), keeping of root's rights
// only the one to pass through folders (CAP_DAC_READ_SEARCH), so that it reaches a shared folder inside
// the test's own temporary folder (mode 700); in the shared folder it may then do only what any other user
// may. Only in a process of its own (a child): the calls change the calling thread alone.
inline bool BecomeOtherUser()
{
    if (::prctl(PR_SET_KEEPCAPS, 1) != 0 || ::syscall(SYS_setgroups, 0, nullptr) != 0 ||
        ::syscall(SYS_setresgid, kOtherUser, kOtherUser, kOtherUser) != 0 ||
        ::syscall(SYS_setresuid, kOtherUser, kOtherUser, kOtherUser) != 0)
        return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[2] = {};
    rights[0].permitted = rights[0].effective = 1u << CAP_DAC_READ_SEARCH;
    return ::syscall(SYS_capset, &header, rights) == 0 && ::syscall(SYS_getuid) == kOtherUser;
}

// What another user changes in a shared folder at one moment: a link made at a name, or two of its names
// swapped (renameat2 RENAME_EXCHANGE: a folder and a link, so that a folder of a path becomes a link).
struct OtherUsersChange
{
    enum Kind
    {
        MakeLink,
        Swap,
    };
    Kind kind = MakeLink;
    std::string first;  // MakeLink: the link; Swap: one name
    std::string second; // MakeLink: where it leads; Swap: the other name

    // Makes the change as the process's user; whether it was made.
    bool Make() const
    {
        return kind == MakeLink
                   ? ::symlink(second.c_str(), first.c_str()) == 0
                   : ::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0;
    }
};

// Makes the change as the other user, in a child process that becomes kOtherUser and ends when it is done;
// whether it was made. Needs root, as BecomeOtherUser does.
inline bool AsOtherUser(const OtherUsersChange& change)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(BecomeOtherUser() && change.Make() ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// While it lives, the calling thread has no right over other users' names in a folder with the sticky bit
// (CAP_FOWNER left out of its effective rights): as a user who is not root, it cannot remove or rename onto
// a link another user made in a shared folder that it does not own. Root keeps that right in the rest of
// the test.
class WithoutRightOverOthersNames
{
public:
    WithoutRightOverOthersNames() { Set(false); }
    ~WithoutRightOverOthersNames() { Set(true); }
    WithoutRightOverOthersNames(const WithoutRightOverOthersNames&) = delete;
    WithoutRightOverOthersNames& operator=(const WithoutRightOverOthersNames&) = delete;

    // Leaves out CAP_FOWNER, or takes it up again where it is permitted; the calling thread alone.
    static void Set(bool held)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rights[2] = {};
        if (::syscall(SYS_capget, &header, rights) != 0)
            return;
        const unsigned right = 1u << CAP_FOWNER;
        rights[0].effective =
            held ? rights[0].effective | (rights[0].permitted & right) : rights[0].effective & ~right;
        ::syscall(SYS_capset, &header, rights);
    }
};

// Another user at work in a shared folder while the test goes on: a child process that runs as kOtherUser
// (BecomeOtherUser) and does step again and again until the object goes, or the test's process (also one
// killed outright). Switching users needs root: where it cannot, Problem() says so.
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
            // The death signal after the change of ids, which clears it; the test may have gone before.
            if (!BecomeOtherUser() || ::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != test)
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
    std::string m_problem;
    pid_t m_pid = -1;
};
} // namespace testkit
