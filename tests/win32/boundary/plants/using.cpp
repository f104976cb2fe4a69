// Names of std::filesystem taken in by using-declarations and called unqualified.
#include <filesystem>

namespace fs = std::filesystem;
using fs::permissions, fs::last_write_time;
using std::filesystem::copy;

void Using(const fs::path& a, const fs::path& b, fs::perms mode, fs::file_time_type when)
{
    // finds: write std::filesystem::copy
    copy(a, b);

    // finds: write std::filesystem::permissions
    permissions(a, mode);

    // finds: write std::filesystem::last_write_time
    last_write_time(a, when);
}
