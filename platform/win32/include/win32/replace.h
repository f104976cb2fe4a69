// Writing a file whole (native paths, POSIX only, so that build tools can use it too): the new bytes go to
// a temporary file beside it, made with the file's permissions, that takes its place only when every
// byte is on disk. The file is never missing and never half written, whatever fails or is killed.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <win32/guard.h>
#include <win32/walk.h>

namespace win32
{
// Writes all size bytes to fd, a write cut short by a signal taken up again; false (errno set) when a write
// fails. done, when given, tells how many bytes were written.
bool WriteAll(int fd, const void* data, size_t size, size_t* done = nullptr);
// Reads size bytes from fd, fewer only at the end of the file; false (errno set) when a read fails. done
// tells how many bytes were read.
bool ReadAll(int fd, void* data, size_t size, size_t& done);
// Copies what is left of in to out; false (errno set) when a read or a write fails.
bool CopyAll(int in, int out);

// Whether c is an ASCII letter or digit, whatever the locale.
bool IsLetterOrDigit(char c);
// size bytes from the kernel's random source (getrandom), or false (errno set) where it gives none.
bool RandomBytes(void* data, size_t size);
// count ASCII letters and digits from RandomBytes, each as likely as any other: a part of a name no one can
// guess. False (errno set) where the source gives nothing.
bool RandomLetters(size_t count, std::string& letters);
// Makes a new entry named stem + count random letters and digits (RandomLetters) with make, which makes it
// exclusively and is false with errno EEXIST where the name is taken: another name is tried then. One taken
// by chance is rare, and no one can take them all (100 tries, each name new). Its path in path; false
// (errno set) when it cannot be made.
bool MakeUnderNewName(const std::string& stem, size_t count, std::string& path,
                      const std::function<bool(const std::string& path)>& make);

// Removes the temporaries beside target that a writer of this program abandoned (it was killed): only
// those it can prove abandoned, regular files of this user with the name of a temporary of target
// (TemporaryPrefix and 16 letters and digits) that were left by a run that has ended (IsLeftByEndedRun,
// <win32/runhold.h>). A writer holds its temporary with flock from its making until it is renamed or removed,
// so that a temporary of a writer that still runs (in another process, container or host that shares the
// folder) stays, and so does every file a user named.
void RemoveStaleTemporaries(const std::string& target);

// The start of the path of a temporary beside the file of this path (or name): path + mark, or, when its
// name, mark and the temporary's own part (own characters) would pass NAME_MAX, or the whole path
// PATH_MAX, the folder, the name's first bytes and a hash of all of it + mark. The file's own name is never
// changed.
std::string TemporaryStem(const std::string& path, const std::string& mark, size_t own);
// The start of the path of every temporary that CreateTemporaryBeside makes for target:
// "<target>.krvlb-tmp-", the target's name shortened where the whole would be too long.
std::string TemporaryPrefix(const std::string& target);
// Whether a temporary of CreateTemporaryBeside fits beside target: false when its folder's path leaves no
// room for one within PATH_MAX (the target is then too long to be written whole).
bool TemporaryFits(const std::string& target);

// Makes an empty temporary file beside target (O_EXCL), in the folder its walk reached (WalkPath, a last
// link followed), with a name no one can guess (TemporaryPrefix + 16 random letters and digits,
// RandomLetters; another tried where one is taken) and the permissions of target when it exists, held with
// flock (exclusive) while its descriptor is open. Temporaries that a killed writer left beside target are
// removed first. Returns the open descriptor and the temporary's path, or -1 (errno set) when it cannot be
// made.
int CreateTemporaryBeside(const std::string& target, std::string& temporary);

// Writes data as the whole of target through an OutputFile. When keepOldAs is given and target is a file
// that exists, the old file is kept under that name too (a hard link, else a copy through an OutputFile that
// refuses an existing name) before the new one replaces it. False (errno set, the files as they were) when
// anything fails.
bool WriteFileReplacing(const std::string& target, const std::string& data,
                        const std::string& keepOldAs = {});

// Renames from to to only where no name to is, also one made since the caller looked (RENAME_NOREPLACE; on a
// file system without it, a new link and the old name removed). False (errno EEXIST where a name is there).
bool RenameNoReplace(const std::string& from, const std::string& to);

// Why a write through the one writer failed, as the writer found it.
struct WriteFailure
{
    enum Cause
    {
        None,
        System,             // the system's reason (errno)
        Folder,             // the target is a folder
        Socket,             // the target is a socket
        NowhereLink,        // the target is a symbolic link that leads to no file
        FolderNotWritable,  // the temporary cannot be made in the file's folder (folder)
        ReadOnlyDescriptor, // the name leads to a descriptor that is not open for writing
        RefusedLink, // the way to it goes through another user's link in a shared folder (link, folder)
    };
    Cause cause = None;
    int error = 0;      // errno
    std::string folder; // FolderNotWritable, RefusedLink: the folder (native)
    std::string link;   // RefusedLink: the link (native)
    uid_t owner = 0;    // RefusedLink: the link's owner
    // A full disk, or a file that is itself write-protected: what a user checks first.
    bool FullOrProtected() const;
};
// The last failure of a write of this thread through OutputFile.
const WriteFailure& LastWriteFailure();
// A failure in words, for a message (inside form): which folder and why, what the target is, or the
// system's words.
std::string WriteFailureReason(const WriteFailure& failure);
// Why the way to a file is refused at a link FindRefusedLink found (<win32/identity.h>), in words for a
// message (inside form): which link, whose, in which folder.
std::string RefusedLinkReason(const std::string& link, const std::string& folder, uid_t owner);

// The one way every file of the program is written (native path). The path is walked once (WalkPath,
// <win32/walk.h>); what the writer then does, it does in the folder that walk reached and holds, by the last
// name there: the temporary is made there and renamed over that name there (renameat), so that nothing
// another user does to a name of the path after the walk changes where the bytes go (a link made at the
// name since is replaced by the new file, or the folder's rule refuses the rename).
// - a name that leads to a descriptor the process was given (IsGivenDescriptor: "/dev/stdout",
//   "/dev/stderr", "/dev/fd/N", "/proc/self/fd/N", a link to one) is that descriptor: written where it
//   stands (at its offset, at the end when it was opened to append), never replaced; a name of any other
//   descriptor number is refused (EBADF);
// - a regular file, or a name that does not exist yet, is replaced through a temporary of its own made
//   beside it (CreateTemporaryBeside), flushed to disk, renamed over it, and its folder flushed; a guard
//   of this process on the file (<win32/guard.h>) holds the new file before the rename;
// - a symbolic link is kept and the file it leads to is written as above (a link that leads nowhere is
//   refused, ENOENT);
// - any other file (a pipe, a device) is written in place;
// - a folder is refused (EISDIR), a socket (ENXIO), and a write-protected file (EACCES: no write
//   permission for anyone, or none for this process);
// - a name whose way goes through a link the kernel's rule for shared folders refuses (RefusedLink,
//   <win32/walk.h>) is refused before anything is written (EACCES), whatever the system's setting.
// Every write error (a full disk) fails the output; a failed or abandoned output leaves a replaced file as
// it was and no temporary. What failed is kept (Failure, LastWriteFailure).
class OutputFile
{
public:
    // Whether the output may take the place of a file that is there (Refuse: EEXIST when anything has the
    // target's name, also one that appears while the output is written).
    enum class Existing
    {
        Replace,
        Refuse,
    };

    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False (errno set) when the target cannot take the output.
    bool Open(const std::string& target, Existing existing = Existing::Replace);
    // done, when given, tells how many bytes were written.
    bool Write(const void* data, size_t size, size_t* done = nullptr);
    // Writes what is left of in; a new file takes in's permissions and times (a copy).
    bool Copy(int in);
    // The open descriptor the output goes into (the temporary, or the file written in place), for a
    // handle that reads, seeks and locks it while it is written; -1 when none is open.
    int Descriptor() const { return m_fd; }
    // Keeps the file that the output will replace under another name too (keepAs, a path: a hard link, else a
    // copy through an OutputFile that refuses an existing name); true where there is no such file. False
    // (errno set) when it cannot be kept.
    bool KeepOld(const std::string& keepAs);
    // Puts what was written in place; false (errno set) when a write, the flush or the rename failed.
    bool Commit();
    // The file that is written: the target as the walk reached it, its links resolved (for messages).
    const std::string& File() const { return m_file; }
    // Why the output failed.
    const WriteFailure& Failure() const { return m_failure; }
    // The stamp of the file a committed output put in place (not valid for one written in place).
    const FileStamp& Written() const { return m_written; }

private:
    void Abandon();
    bool Fail(WriteFailure::Cause cause, int error, const std::string& folder = {});
    bool FailAt(const RefusedLink& refused);
    bool Failed(int error);
    int m_fd = -1;
    Existing m_existing = Existing::Replace;
    int m_lockFd = -1; // holds the temporary's lock until it is renamed or removed
    std::string m_file;
    HeldDescriptor m_folder; // the folder the walk reached, while a temporary is there
    std::string m_name;      // the file's name in it
    std::string m_temporary; // the temporary's name in it; empty when the file is written in place
    int m_error = 0;
    WriteFailure m_failure;
    FileStamp m_written;
};

// The stamp of the file the last committed output of this thread put in place (Written).
const FileStamp& LastWrittenStamp();

// Open, Write and Commit of an OutputFile in one call.
bool WriteOutputFile(const std::string& target, const std::string& data);
} // namespace win32
