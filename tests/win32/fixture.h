// Helpers of the Win32 layer's tests.
#pragma once

#include <filesystem>
#include <string>
#include <sys/wait.h>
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
} // namespace win32test
