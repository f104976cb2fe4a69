// Writing a file whole (native paths, POSIX only, so that build tools can use it too): the new bytes go to
// a temporary file beside it, made with the file's permissions, that takes its place only when every
// byte is on disk. The file is never missing and never half written, whatever fails or is killed.
#pragma once

#include <string>

namespace win32
{
// Makes an empty temporary file beside target, with a name no other write uses ("<target>.tmp-<pid>-<n>")
// and the permissions of target when it exists. Temporaries that a killed process of this program left
// beside target are removed first. Returns the open descriptor and the temporary's path, or -1 (errno
// set) when it cannot be made.
int CreateTemporaryBeside(const std::string& target, std::string& temporary);

// Writes data as the whole of target. When keepOldAs is given and target exists, the old file is kept
// under that name too (a hard link, else a copy) before the new one replaces it. False (errno set, the
// files as they were) when anything fails.
bool WriteFileReplacing(const std::string& target, const std::string& data,
                        const std::string& keepOldAs = {});
} // namespace win32
