// Paths and command lines as a user, a project list or another program hands them over: parsed by
// CCPPath and the path calls under it. A plain file path must come back whole from its parts, and any
// bytes whole from their inside form.
#include <cstdint>
#include <cstring>
#include <mvmfc/CPPath.h>
#include <string>
#include <vector>
#include <win32/codepage.h>
#include <win32/paths.h>

namespace
{
void Walk(CCPPath& path)
{
    for (int i = -1; i <= path.GetDirectoryCount(); ++i)
        (void)path.GetDirectoryPart(i);
    for (int i = -1; i <= path.GetArgumentCount(); ++i)
    {
        (void)path.GetArgument(i, true);
        (void)path.GetArgument(i, false);
    }
    (void)path.GetFullPath(true, false);
    (void)path.GetDotExtension();
    (void)path.HasAbsoluteDrive();
}

// The text as CCPPath keeps it: separators of the folder part as "\".
std::string Expected(const std::string& text)
{
    std::string out = text;
    for (size_t i = text.size() > 1 && text[1] == ':' ? 2 : 0; i < out.size(); ++i)
        if (out[i] == '/')
            out[i] = '\\';
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const char* begin = reinterpret_cast<const char*>(data);
    const std::string text(begin, strnlen(begin, size)); // as a C string hands it over
    CString s(text.c_str());

    CCPPath file(s, false, false);
    Walk(file);
    // A file name is kept as it is: nothing dropped, nothing added.
    if (text.find('"') == std::string::npos && !file.GetFullPath().IsEmpty() && !MvIsExistingDirectory(s) &&
        std::string(file.GetFullPath()) != Expected(text))
        __builtin_trap();
    CCPPath command(s, false, true);
    Walk(command);
    CCPPath folder(s, true, false);
    Walk(folder);

    // A name of the file system, whatever its bytes, comes back byte for byte from its inside form, and a
    // line of it is cut between whole characters.
    const std::string inside = win32::InsideName(text);
    if (win32::NativeName(inside) != text)
        __builtin_trap();
    for (size_t i = 0; i < inside.size();)
    {
        const size_t step = win32::InsideCharLength(inside, i);
        if (step == 0 || i + step > inside.size())
            __builtin_trap();
        i += step;
    }
    (void)win32::Utf16FromInside(text);

    (void)MvReplaceExtension(s, "vlb");
    (void)MvAddSlash(MvRemoveSlash(s));
    std::string native;
    if (win32::NativePath(text, native))
        (void)win32::InsidePath(native);
    (void)win32::DisplayPath(text);
    (void)win32::InsideArgument(text);
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    (void)PathFindFileNameA(buffer.data());
    (void)PathFindExtensionA(buffer.data());
    (void)PathGetArgsA(buffer.data());
    PathRemoveArgsA(buffer.data());
    PathUnquoteSpacesA(buffer.data());
    PathRemoveFileSpecA(buffer.data());
    return 0;
}
