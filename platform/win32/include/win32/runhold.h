// What a run of the program keeps while it runs (its work folder, a temporary file), and whether a folder
// or file was left by a run that has ended (native paths, POSIX only, so that build tools can use it too).
// The maker holds a lock (flock) on it from its making until it lets it go or ends: the kernel drops the
// lock when the process ends, however it ends (a crash, a kill), and every process that shares the file
// system's locks sees it, whatever its process number means there (another PID namespace, another host
// where the file system passes flock on). So "left by a run that has ended" is never told by a process
// number: a number that is not found may be a living run of another namespace, and one that is found may
// be another process that took the number of an ended run.
#pragma once

#include <string>
#include <win32/identity.h>

namespace win32
{
class RunHold
{
public:
    RunHold() = default;
    ~RunHold();
    RunHold(RunHold&& other) noexcept;
    RunHold& operator=(RunHold&& other) noexcept;
    RunHold(const RunHold&) = delete;
    RunHold& operator=(const RunHold&) = delete;

    // Holds the folder or regular file the path names (of this user, not a symbolic link) for this run, in
    // place of what it held before; waits a moment while a clean-up that took it over ends. False (errno
    // set) when it is not there (ENOENT: a clean-up removed it, make it again), is no folder or file of
    // this user, or its lock cannot be taken (a file system without locks).
    bool Hold(const std::string& native);
    void Release();
    bool Held() const { return m_fd >= 0; }
    // The open descriptor of what is held, for calls relative to it (openat), or -1: the caller never
    // closes it.
    int Descriptor() const { return m_fd; }
    // Whether the path names what is held: the same file, or, once that is gone (removed by its holder),
    // the same place.
    bool Holds(const std::string& native) const;

private:
    friend bool IsLeftByEndedRunAt(int folder, const std::string& name, RunHold* taken);
    friend bool IsLeftByEndedRun(const std::string& native, RunHold* taken);
    int m_fd = -1;
    FileIdentity m_identity;
    std::string m_place;
};

// Whether the folder or regular file the path names (of this user, not a symbolic link) was left by a run
// that has ended: no run holds it (RunHold, or a writer's temporary, <win32/replace.h>), as its lock can be
// taken. A run's own holds count as held. False when it is not there, is something else, or cannot be
// opened or locked: what cannot be proved abandoned stays. When taken is given, the caller holds it from
// then on (exclusively: no other run takes it over, and a maker of the same name waits, until taken lets
// it go), so that it can remove it or take it over.
bool IsLeftByEndedRun(const std::string& native, RunHold* taken = nullptr);
// The same for the entry name of an open folder (a descriptor, as openat takes it).
bool IsLeftByEndedRunAt(int folder, const std::string& name, RunHold* taken = nullptr);
} // namespace win32
