// Shared helpers of the tests: a temporary folder mapped as drive C:, and catching framework exceptions.
#pragma once

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>
#include <win32/paths.h>

namespace testkit
{
// A fresh temporary folder that is drive C: while the object lives.
class TempDrive
{
public:
    explicit TempDrive(char drive = 'C') : m_drive(drive)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "krvlb-test-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        m_root = made ? made : "";
        win32::SetDriveRoot(m_drive, m_root);
    }
    ~TempDrive()
    {
        win32::SetDriveRoot(m_drive, "");
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    TempDrive(const TempDrive&) = delete;
    TempDrive& operator=(const TempDrive&) = delete;

    const std::string& Root() const { return m_root; }
    // Native path of a path relative to the drive's root ("a/b.txt").
    std::string Native(const std::string& relative) const { return m_root + "/" + relative; }
    void WriteFile(const std::string& relative, const std::string& bytes) const
    {
        std::filesystem::path p(Native(relative));
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& relative) const
    {
        // (in one read: a character at a time costs much under the sanitizers)
        std::ifstream in(Native(relative), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(Native(relative)); }

private:
    char m_drive;
    std::string m_root;
};

// While the object lives, a write that would make a file of this process (or of a process it starts)
// larger than the limit fails (EFBIG) as on a full disk. Keep its scope to the writes under test: the
// test's own output may be a file.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_signal)(int) = SIG_DFL;
};

// While the object lives, this process can open no file: every call that would make a descriptor fails
// (EMFILE), as when its descriptors are used up. Keep its scope to the calls under test.
class NoDescriptorsLeft
{
public:
    NoDescriptorsLeft()
    {
        getrlimit(RLIMIT_NOFILE, &m_old);
        rlimit none = m_old;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoDescriptorsLeft() { setrlimit(RLIMIT_NOFILE, &m_old); }
    NoDescriptorsLeft(const NoDescriptorsLeft&) = delete;
    NoDescriptorsLeft& operator=(const NoDescriptorsLeft&) = delete;

private:
    rlimit m_old{};
};

// While the object lives, this thread may open only what the permissions of a file allow, also when it
// runs as root (which may otherwise read and write every file): its rights to pass over them are put
// aside.
class NoPermissionOverride
{
public:
    NoPermissionOverride()
    {
        if (syscall(SYS_capget, &m_header, m_old) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_old[0], m_old[1]};
        for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[right / 32].effective &= ~(1u << (right % 32));
        m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~NoPermissionOverride()
    {
        if (m_lowered)
            syscall(SYS_capset, &m_header, m_old);
    }
    NoPermissionOverride(const NoPermissionOverride&) = delete;
    NoPermissionOverride& operator=(const NoPermissionOverride&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_old[2] = {};
    bool m_lowered = false;
};

// The sheets of a PDF file that is whole (its header and its end there), else 0.
inline int PdfSheets(const std::string& native)
{
    std::ifstream in(native, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.rfind("%PDF-", 0) != 0 || bytes.find("%%EOF") == std::string::npos)
        return 0;
    int sheets = 0;
    const std::string page = "/Type /Page";
    for (size_t at = bytes.find(page); at != std::string::npos; at = bytes.find(page, at + 1))
        sheets += bytes.compare(at, page.size() + 1, page + "s") != 0 ? 1 : 0;
    return sheets;
}

// Special files, made only inside a test's own folder (native path): a named pipe, and a device like the
// machine's /dev/full (every write fails with ENOSPC), which needs the right to make devices: false when it
// cannot be made or opened there, and the case is then left out.
// What another user may make first in a shared temporary folder: the forms of a name taken, the last only
// where this process may give a folder away (root).
inline std::vector<std::string> TakenNameForms()
{
    std::vector<std::string> forms = {"a file", "a link"};
    if (geteuid() == 0)
        forms.push_back("another user's folder");
    return forms;
}

// Makes the private folder's name "own" taken in the shared folders root/tmp and root/system (mode 1777),
// in the form given: an empty file, a link to root/elsewhere, or a folder of uid 65534. False where the
// folder cannot be given away.
inline bool TakeNameInSharedFolders(const std::string& root, const std::string& own, const std::string& form)
{
    namespace fs = std::filesystem;
    fs::create_directories(root + "/elsewhere");
    for (const char* shared : {"tmp", "system"})
    {
        const std::string folder = root + "/" + shared, taken = folder + "/" + own;
        fs::create_directories(folder);
        chmod(folder.c_str(), 01777);
        if (form == "a file")
            std::ofstream(taken) << "";
        else if (form == "a link")
            fs::create_symlink(root + "/elsewhere", taken);
        else
        {
            fs::create_directories(taken);
            chmod(taken.c_str(), 0700);
            if (chown(taken.c_str(), 65534, 65534) != 0)
                return false;
        }
    }
    return true;
}

inline bool MakePipe(const std::string& native)
{
    return mkfifo(native.c_str(), 0644) == 0;
}
inline bool MakeFullDevice(const std::string& native)
{
    if (mknod(native.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        return false;
    int fd = open(native.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
    {
        unlink(native.c_str());
        return false;
    }
    close(fd);
    return true;
}
inline bool IsCharacterDevice(const std::string& native)
{
    struct stat st
    {
    };
    return lstat(native.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}
inline bool IsPipe(const std::string& native)
{
    struct stat st
    {
    };
    return lstat(native.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Runs f and returns the m_cause of the framework exception E it throws (deleting it), or -1.
template <class E, class F>
int CauseOf(F f)
{
    try
    {
        f();
    }
    catch (E* e)
    {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

// True when f throws a framework exception of class E (by pointer), which is deleted.
template <class E, class F>
bool Throws(F f)
{
    try
    {
        f();
    }
    catch (E* e)
    {
        e->Delete();
        return true;
    }
    return false;
}
} // namespace testkit
