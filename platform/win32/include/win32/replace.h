// Writing a file whole (native paths, POSIX only, so that build tools can use it too): the new bytes go to
// a temporary file beside it, made with the file's permissions, that takes its place only when every
// byte is on disk. The file is never missing and never half written, whatever fails or is killed.
#pragma once

#include <string>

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

// Removes the temporaries of target that a process of this program left when it was killed (their
// process is gone; a process of another user counts as alive).
void RemoveStaleTemporaries(const std::string& target);

// The start of the path of a temporary beside the file of this path (or name): path + mark, or, when its
// name, mark and the temporary's own part (own characters) would pass NAME_MAX, or the whole path
// PATH_MAX, the folder, the name's first bytes and a hash of all of it + mark. The file's own name is never
// changed.
std::string TemporaryStem(const std::string& path, const std::string& mark, size_t own);
// Whether a temporary of CreateTemporaryBeside fits beside target: false when its folder's path leaves no
// room for one within PATH_MAX (the target is then too long to be written whole).
bool TemporaryFits(const std::string& target);

// Makes an empty temporary file beside target, with a name no other write uses ("<target>.tmp-<pid>-<n>",
// the target's name shortened by TemporaryStem where the whole would be longer than the system allows)
// and the permissions of target when it exists. Temporaries that a killed process of this program left
// beside target are removed first. Returns the open descriptor and the temporary's path, or -1 (errno
// set) when it cannot be made.
int CreateTemporaryBeside(const std::string& target, std::string& temporary);

// Writes data as the whole of target. When keepOldAs is given and target exists, the old file is kept
// under that name too (a hard link, else a copy) before the new one replaces it. A symbolic link is kept:
// the file it leads to is replaced. False (errno set, the files as they were) when anything fails.
bool WriteFileReplacing(const std::string& target, const std::string& data,
                        const std::string& keepOldAs = {});

// The one way every output of the program reaches its file (native path):
// - a regular file, or a name that does not exist yet, is replaced through a temporary of its own made
//   beside it (CreateTemporaryBeside), flushed to disk, renamed over it, and its folder flushed;
// - a symbolic link is kept and the file it leads to is written as above (a link that leads nowhere is
//   refused, ENOENT);
// - any other file (a pipe, a device) is written in place;
// - a folder is refused (EISDIR), and so is a write-protected file (EACCES: no write permission for anyone,
//   or none for this process).
// Every write error (a full disk) fails the output; a failed or abandoned output leaves a replaced file as
// it was and no temporary.
class OutputFile
{
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False (errno set) when the target cannot take the output.
    bool Open(const std::string& target);
    bool Write(const void* data, size_t size);
    // Puts what was written in place; false (errno set) when a write, the flush or the rename failed.
    bool Commit();
    // The file that is written: the target with its links resolved.
    const std::string& File() const { return m_file; }

private:
    void Abandon();
    int m_fd = -1;
    std::string m_file;
    std::string m_temporary; // empty when the file is written in place
    int m_error = 0;
};

// Open, Write and Commit of an OutputFile in one call.
bool WriteOutputFile(const std::string& target, const std::string& data);
} // namespace win32
