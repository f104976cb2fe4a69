// Helpers of the Win32 layer's tests.
#pragma once

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <testkit.h>
#include <unistd.h>
#include <vector>
#include <win32/msgbox.h>

namespace win32test
{
// Runs f in a child process and returns its exit code (-1 when it did not end by itself).
template <class F>
int InChild(F f)
{
    pid_t child = fork();
    if (child == 0)
        _exit(f());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The current folder while the object lives.
class InFolder
{
public:
    explicit InFolder(const std::string& folder) : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(m_previous); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path m_previous;
};

// The texts of this process's message boxes from now on (of a child's, in InChild).
inline std::vector<std::string>& RecordMessageBoxes()
{
    static std::vector<std::string> said;
    said.clear();
    win32::SetMessageBoxHandler(
        [](HWND, LPCSTR text, LPCSTR, UINT)
        {
            said.push_back(text);
            return IDOK;
        });
    return said;
}
// One project's folder with every kind of spelling of it: w/p.vlb, another file w/q.vlb and its case twin
// w/P.vlb, w/sub, a link w/link.vlb to p.vlb, a link linked-w to w, a project of the same name in
// elsewhere/, and a link w/deeper to elsewhere/deeper (so that "deeper/../p.vlb" is that one).
inline void MakeSpellingsOfOneProject(testkit::TempDrive& c)
{
    namespace fs = std::filesystem;
    c.WriteFile("w/p.vlb", "project");
    c.WriteFile("w/q.vlb", "another");
    c.WriteFile("w/P.vlb", "its case twin");
    fs::create_directories(c.Native("w/sub"));
    fs::create_directories(c.Native("elsewhere/deeper"));
    c.WriteFile("elsewhere/p.vlb", "a project of the same name elsewhere");
    fs::create_symlink("p.vlb", c.Native("w/link.vlb"));
    fs::create_symlink(c.Native("w"), c.Native("linked-w"));
    fs::create_symlink(c.Native("elsewhere/deeper"), c.Native("w/deeper"));
}
} // namespace win32test
