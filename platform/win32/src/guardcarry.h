// The guards of this process carried by a whole-file write (replace.cpp) from the file it replaces to the
// new one, without a moment in which the file is unguarded.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace win32::detail
{
struct GuardEntry;

class GuardCarry
{
public:
    GuardCarry() = default;
    ~GuardCarry();
    GuardCarry(const GuardCarry&) = delete;
    GuardCarry& operator=(const GuardCarry&) = delete;

    // Before the temporary (open as fd, named temporary in the folder held) is renamed over the file named
    // name there (place: where it is, for a guard of a file not made yet): every guard of this process on
    // that file takes its lock on the temporary too.
    void Prepare(int fd, int folder, const std::string& temporary, const std::string& name,
                 const std::string& place);
    // The temporary is the file now: the guards let the old one go.
    void Commit(const std::string& place);

private:
    std::unique_lock<std::mutex> m_lock;
    std::vector<std::pair<GuardEntry*, int>> m_taken; // a guard's entry and its lock on the temporary
};
} // namespace win32::detail
