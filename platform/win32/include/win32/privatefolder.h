// The one folder of the user's own that holds the program's locks, sockets and temporary files: nothing
// another user made or may write is used for them.
#pragma once

#include <string>
#include <sys/types.h>

namespace win32
{
// The user's runtime folder ($XDG_RUNTIME_DIR), or empty when it is not set or cannot be used (not a
// folder, another user's, open to others' writes, not writable): then the first call of the run says why
// (MessageBoxA), and the program's private folder is made in the temporary folder.
std::string RuntimeFolder();

// Why a folder cannot be the program's private folder of the user owner, or empty when it can: it must be
// a folder, not a symbolic link, of that user, that no one else may read, write or enter (mode 700).
std::string PrivateFolderProblem(const std::string& folder, uid_t owner);

// The program's private folder, made with mode 700 where it is not there yet: "krvlb" in the runtime
// folder; else "krvlb-<uid>" in $TMPDIR; else in the system's temporary folder (/tmp; the tests give
// their own as $KRVLB_SYSTEM_TMPDIR). A folder that is there is taken only when PrivateFolderProblem has
// nothing against it. Where these names are taken by what is not the user's own (another user made a
// file, a link or a folder of that name first), a folder of this run's own with a name no one can guess
// ("krvlb-<uid>-XXXXXX", mode 700, in the first of the temporary folders that takes it; held while the run
// lives and marked as the run's as it is made, removed when it ends, and such a folder that no run holds the
// first call of a later run removes: only what a run puts in a folder it marked, and only where the
// folder holds nothing else): other copies of the user cannot find it (PrivateFolderUnshared). Empty when
// none serves: the first such call of the run says which folders were tried and why (MessageBoxA).
std::string PrivateFolder();

// Why other copies of the user cannot find this run's private folder (it is one of the run's own), or
// empty when they can or there is none: then nothing is handed over between them.
std::string PrivateFolderUnshared();

// A new temporary file in the private folder (mode 600, "tmp-" and six random letters and digits): its open
// descriptor and its path, or -1 (errno set).
int CreatePrivateTemporary(std::string& path);
// A new temporary folder in the private folder (mode 700), or empty (errno set).
std::string CreatePrivateTemporaryFolder();
// A new folder of the user's alone (mode 700) in folder: prefix and six letters and digits from the kernel's
// random source (RandomLetters, <win32/replace.h>) that no other entry there has; its path, or empty (errno
// set).
std::string CreateTemporaryFolderIn(const std::string& folder, const std::string& prefix);
} // namespace win32
