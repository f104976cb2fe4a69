// A folder that every user may write, with the sticky bit (as /tmp), and links in it that belong to other
// users: what another user plants there. Giving a link to another user needs root (CAP_CHOWN); a test that
// cannot skips that part and says so.
#pragma once

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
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
} // namespace testkit
