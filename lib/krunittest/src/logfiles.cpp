// The self-test's files: their writes, and a file that could not be written said.
#include "logfiles.h"

#include "format.h"

#include <krio/krio.h>
#include <krlib/krlib.h>
#include <win32/errors.h>
#include <win32/paths.h>

#include <map>

namespace
{
// The first failed write of each open file.
std::map<HANDLE, DWORD>& WriteErrors()
{
    static std::map<HANDLE, DWORD> errors;
    return errors;
}
} // namespace

namespace krunittest
{
void WriteText(HANDLE file, const std::string& text)
{
    if (!MV_IsValidHandle(file))
        return;
    const auto size = static_cast<DWORD>(text.size());
    if (MV_WriteFile(file, text.data(), size, nullptr) != size)
    {
        const DWORD error = GetLastError();
        WriteErrors().emplace(file, error != ERROR_SUCCESS ? error : static_cast<DWORD>(ERROR_WRITE_FAULT));
    }
}

void SayNotWritten(HWND window, const std::string& path, DWORD error)
{
    char reason[512] = {};
    std::string text = Format(2048, "Probleem met schrijven van file %s.", win32::DisplayPath(path).c_str());
    if (FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, error, 0, reason, sizeof reason, nullptr) != 0)
    {
        std::string why = reason;
        why.erase(why.find_last_not_of("\r\n ") + 1);
        text += " (" + why + ")";
    }
    MvMessageBoxRegular(window, text.c_str(), "KRAPP_Unit_Test_Main - Fout", MB_ICONEXCLAMATION);
}

void CloseSayingIfNotWritten(HWND window, HANDLE file, const std::string& path)
{
    DWORD error = ERROR_SUCCESS;
    if (const auto found = WriteErrors().find(file); found != WriteErrors().end())
    {
        error = found->second;
        WriteErrors().erase(found);
    }
    if (!MV_CloseFile(file) && error == ERROR_SUCCESS)
        error = GetLastError() != ERROR_SUCCESS ? GetLastError() : static_cast<DWORD>(ERROR_WRITE_FAULT);
    if (error != ERROR_SUCCESS)
        SayNotWritten(window, path, error);
}
} // namespace krunittest
