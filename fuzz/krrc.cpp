// The resource compiler on damaged or hostile scripts. The data is up to four files split at NUL bytes:
// the script "main.krc", then "lists.txt", "manifest.txt" and "more.txt" that the script may name. A
// script must compile or be refused with diagnostics; what compiles must be read back by the resource
// calls of the program.
#include "krrc.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#include <win32/resformat.h>
#include <win32/resources.h>

namespace
{
std::uint32_t U32(const std::string& b, size_t at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// Every resource of a blob the compiler wrote is found in it and read by the program's own reader.
void CheckBlob(const std::string& blob)
{
    namespace rf = win32::resformat;
    if (blob.size() < rf::kHeaderSize || std::memcmp(blob.data(), rf::kMagic, 8) != 0)
        __builtin_trap();
    std::uint32_t count = U32(blob, 8);
    if (count > (blob.size() - rf::kHeaderSize) / rf::kEntrySize)
        __builtin_trap();
    std::vector<std::string> copies(count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        size_t at = rf::kHeaderSize + size_t{i} * rf::kEntrySize;
        std::uint32_t type = U32(blob, at), name = U32(blob, at + 4), data = U32(blob, at + 8),
                      size = U32(blob, at + 12);
        if (type >= blob.size() || name >= blob.size() || data > blob.size() || size > blob.size() - data ||
            blob.find('\0', type) == std::string::npos || blob.find('\0', name) == std::string::npos)
            __builtin_trap();
        std::string t = blob.c_str() + type, n = blob.c_str() + name;
        copies[i] = blob.substr(data, size);
        win32::RegisterResource(nullptr, t.c_str(), n.c_str(), copies[i].data(), size);
        bool read = true;
        if (t == "#5")
        {
            win32::DialogTemplate d;
            read = win32::LoadDialogTemplate(nullptr, n.c_str(), d);
        }
        else if (t == "#4")
        {
            win32::MenuTemplate m;
            read = win32::LoadMenuTemplate(nullptr, n.c_str(), m);
        }
        else if (t == "#9")
        {
            std::vector<ACCEL> a;
            read = win32::LoadAcceleratorTable(nullptr, n.c_str(), a);
        }
        else if (t == "#241")
        {
            win32::ToolbarTemplate tb;
            read = win32::LoadToolbarTemplate(nullptr, n.c_str(), tb);
        }
        else if (t == "#2")
        {
            win32::BitmapData b;
            read = win32::LoadBitmapData(nullptr, n.c_str(), b);
        }
        else if (t == "#16")
        {
            win32::VersionData v;
            read = win32::LoadVersionData(nullptr, v);
        }
        if (!read)
            __builtin_trap(); // compiled, but the program cannot read it
        win32::UnregisterResources(nullptr);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    static const char* const kNames[] = {"/in/main.krc", "/in/lists.txt", "/in/manifest.txt", "/in/more.txt"};
    std::vector<std::string> files;
    const char* p = reinterpret_cast<const char*>(data);
    const char* end = p + size;
    while (files.size() < 4)
    {
        const char* nul = static_cast<const char*>(std::memchr(p, 0, static_cast<size_t>(end - p)));
        files.emplace_back(p, nul ? nul : end);
        if (nul == nullptr)
            break;
        p = nul + 1;
    }
    krrc::Compiler compiler(
        [&](const std::string& path) -> std::optional<std::string>
        {
            for (size_t i = 0; i < files.size(); ++i)
                if (path == kNames[i])
                    return files[i];
            return std::nullopt;
        });
    bool ok = compiler.CompileScript(kNames[0]);
    if (ok != compiler.Errors().empty())
        __builtin_trap();
    for (const krrc::Diagnostic& d : compiler.Errors())
        if (d.message.empty())
            __builtin_trap(); // a refusal says why
    if (ok)
        CheckBlob(compiler.Blob());
    return 0;
}
