// CreateProcessA over posix_spawn.
#include <win32/codepage.h>
#include <win32/errors.h>
#include <win32/paths.h>
#include <win32/process.h>

#include <spawn.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// A program path or argument in inside form becomes native; other texts only change their encoding (the
// names they hold come back as the file system has them).
std::string Native(const std::string& inside)
{
    if (inside.size() > 2 && inside[1] == ':' && (inside[2] == '\\' || inside[2] == '/'))
        return win32::NativePath(inside);
    return win32::NativeName(inside);
}
} // namespace

BOOL CreateProcessA(LPCSTR application, LPSTR commandLine, void*, void*, BOOL, DWORD, void*, LPCSTR,
                    STARTUPINFOA*, PROCESS_INFORMATION* information)
{
    std::vector<std::string> args = win32::SplitCommandLine(commandLine != nullptr ? commandLine : "");
    if (application != nullptr && *application != '\0')
        args.insert(args.begin(), application);
    if (args.empty())
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (std::string& a : args)
        a = Native(a);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    if (information != nullptr)
        *information = PROCESS_INFORMATION{nullptr, nullptr, static_cast<DWORD>(pid), 0};
    return TRUE;
}

std::vector<std::string> win32::SplitCommandLine(const std::string& line)
{
    std::vector<std::string> parts;
    std::string current;
    bool quoted = false, any = false;
    for (char c : line)
    {
        if (c == '"')
        {
            quoted = !quoted;
            any = true;
        }
        else if ((c == ' ' || c == '\t') && !quoted)
        {
            if (any || !current.empty())
                parts.push_back(current);
            current.clear();
            any = false;
        }
        else
            current += c;
    }
    if (any || !current.empty())
        parts.push_back(current);
    return parts;
}
