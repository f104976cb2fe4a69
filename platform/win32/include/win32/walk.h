// A path walked as the kernel walks it, once, on held descriptors (native paths, POSIX only, so that build
// tools can use it too). Each name is opened in the folder held before it (O_PATH | O_NOFOLLOW); a symbolic
// link's owner and target are read from the link's own descriptor, and the rule for links in shared folders
// is applied to it there; ".." is the parent of the folder the walk stands in, as the kernel takes it after
// a link. What a caller then opens, makes, renames or removes, it does by the last name in the folder held
// (openat, renameat): no name of the path is looked up again after its check, so what another user does to
// a name meanwhile never changes where the bytes go. A name that appears at the last name after the walk
// is replaced by a rename there or refused by an open (O_NOFOLLOW), never followed.
#pragma once

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace win32
{
// A descriptor of this process that is closed when its holder goes.
class HeldDescriptor
{
public:
    HeldDescriptor() = default;
    explicit HeldDescriptor(int fd) : m_fd(fd) {}
    ~HeldDescriptor() { Reset(); }
    HeldDescriptor(HeldDescriptor&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    HeldDescriptor& operator=(HeldDescriptor&& other) noexcept;
    HeldDescriptor(const HeldDescriptor&) = delete;
    HeldDescriptor& operator=(const HeldDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }
    void Reset(int fd = -1);

private:
    int m_fd = -1;
};

// A symbolic link that the kernel's rule for shared folders (fs.protected_symlinks) does not follow: one in
// a folder that every user may write and that has the sticky bit (/tmp), whose owner is neither this
// process's user (its fsuid) nor the folder's owner.
struct RefusedLink
{
    std::string link;   // the link as the walk reached it
    std::string folder; // the folder that holds it
    uid_t owner = 0;    // the link's owner
};

// Whether a symbolic link at the last name of the path is followed to its end or is itself the end.
enum class LastLink
{
    Follow,
    Keep,
};

// Where a walk ended.
struct WalkedPath
{
    HeldDescriptor folder; // the folder that holds the last name (O_PATH)
    // The last name in it, not looked up again; empty where the path ends at the folder itself ("/", ".",
    // "..", a name with a "/" after it).
    std::string name;
    // The place as the walk reached it: absolute, every link and ".." taken as walked (for messages and
    // comparisons, never to open). Where the walk failed, the folder it stood in.
    std::string path;
    // Where the walk failed: the names it did not reach, the one that failed first.
    std::string unwalked;
    // The path's own last name was a symbolic link, followed (a name that is not there at the end is then a
    // link that leads nowhere).
    bool lastWasLink = false;
    // The last name is a link of /proc that leads to an open file itself (a descriptor, a pipe), not to a
    // name: it is opened through that link.
    bool kernelLink = false;
    // The descriptor of this process that the last name is ("/proc/<pid>/fd/N"), or -1.
    int descriptor = -1;
    // The link the rule refused (the walk failed with EACCES).
    RefusedLink refused;
};

// Walks the path from the root or the current folder, name by name: false (errno set; refused filled where
// a link was refused) when a folder of it is not there or cannot be passed, a link leads round (ELOOP) or
// is refused. The last name need not be there. A link of /proc (/proc/self, /proc/self/cwd,
// /proc/self/root, /proc/self/fd/N) leads where the kernel leads it, to the open file or folder itself, and
// the walk goes on from there under the same rule.
bool WalkPath(const std::string& native, LastLink last, WalkedPath& walked);

// The status of what the walk ended at (fstatat in its folder, the last name not followed but through a
// link of /proc); false (errno set) when nothing is there.
bool StatWalked(const WalkedPath& walked, struct stat& st);
// Opens what the walk ended at in its folder (openat, O_NOFOLLOW but through a link of /proc; the folder
// itself where the walk ended at one); -1 (errno set) otherwise.
int OpenWalked(const WalkedPath& walked, int flags, mode_t mode = 0);
// WalkPath and OpenWalked in one: the last name followed (kept where flags hold O_CREAT | O_EXCL); -1
// (errno set, EACCES through a refused link, also one made at the last name after the walk) when the walk
// or the open fails.
int OpenPath(const std::string& native, int flags, mode_t mode = 0);
// Whether the last OpenPath of this thread, of native, was refused at a link the rule refuses (refused
// filled): what a message about that open names.
bool OpenRefusedAt(const std::string& native, RefusedLink& refused);
// Whether the name in the folder held is now a symbolic link the rule refuses: one another user made there
// after a walk reached it (path: the place as the walk reached it). refused filled.
bool RefusedLinkAt(int folder, const std::string& name, const std::string& path, RefusedLink& refused);

// Test support: a function called, where one is set, at each step between a walk's look at a name and
// what then acts on what it reached (before each name a walk opens, after a walk, before a temporary is
// made, before it is renamed into place), with the step's name and its path (the name about to be opened
// as walked so far, else the path walked or the file written), so that a test can put another user's
// change in place at that very point. Only a test's own code sets it; unset, a step costs a call that
// reads one pointer.
using StepHook = void (*)(const char* step, const std::string& path);
void SetStepHook(StepHook hook);
} // namespace win32
