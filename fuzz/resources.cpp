// Resources as a damaged or foreign module hands them out. The first byte chooses: 0, the rest is a
// module file whose resource section and version block are read; otherwise the rest is the data of one
// resource of every type (dialog, menu, accelerators, toolbar, bitmap, version, string block, text list),
// read by the calls the window layer and the text library use.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <krlib/texts.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <win32/paths.h>
#include <win32/resources.h>

namespace
{
void ReadModuleFile(const std::uint8_t* data, size_t size)
{
    static const std::string native = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                                      "/krvlb-fuzz-module-" + std::to_string(getpid()) + ".so";
    static const bool cleanup = []
    {
        std::atexit([] { std::remove(native.c_str()); });
        return true;
    }();
    (void)cleanup;
    std::FILE* f = std::fopen(native.c_str(), "wb");
    if (f == nullptr)
        return;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::string inside = win32::InsidePath(native);
    DWORD handle = 0;
    DWORD n = GetFileVersionInfoSizeA(inside.c_str(), &handle);
    if (n == 0)
        return;
    std::vector<BYTE> block(n);
    if (!GetFileVersionInfoA(inside.c_str(), 0, n, block.data()))
        return;
    for (const char* query : {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\040904e4\\FileVersion",
                              "\\StringFileInfo\\040904E4\\ProductName"})
    {
        void* value = nullptr;
        UINT length = 0;
        if (VerQueryValueA(block.data(), query, &value, &length) &&
            (static_cast<BYTE*>(value) < block.data() ||
             static_cast<BYTE*>(value) + length > block.data() + n))
            __builtin_trap(); // a value outside its block
    }
}

void ReadRecords(const std::uint8_t* data, size_t size)
{
    // A copy of its own, so that a read past the data is caught at its end.
    std::vector<BYTE> bytes(data, data + size);
    const void* p = bytes.data();
    auto n = static_cast<DWORD>(bytes.size());
    for (LPCSTR type : {RT_DIALOG, RT_MENU, RT_ACCELERATOR, RT_TOOLBAR, RT_BITMAP, RT_STRING})
        win32::RegisterResource(nullptr, type, MAKEINTRESOURCE(7), p, n);
    win32::RegisterResource(nullptr, RT_VERSION, MAKEINTRESOURCE(1), p, n);
    win32::RegisterResource(nullptr, "MV-TEKST", "FUZZ", p, n);

    win32::DialogTemplate dialog;
    win32::LoadDialogTemplate(nullptr, MAKEINTRESOURCE(7), dialog);
    win32::MenuTemplate menu;
    win32::LoadMenuTemplate(nullptr, MAKEINTRESOURCE(7), menu);
    std::vector<ACCEL> accelerators;
    win32::LoadAcceleratorTable(nullptr, MAKEINTRESOURCE(7), accelerators);
    win32::ToolbarTemplate toolbar;
    win32::LoadToolbarTemplate(nullptr, MAKEINTRESOURCE(7), toolbar);
    win32::BitmapData bitmap;
    win32::LoadBitmapData(nullptr, MAKEINTRESOURCE(7), bitmap);
    win32::VersionData version;
    win32::LoadVersionData(nullptr, version);
    char text[64];
    for (UINT id = 96; id < 112; ++id)
    {
        LoadStringA(nullptr, id, text, sizeof text);
        const char* direct = nullptr;
        int length = LoadStringA(nullptr, id, reinterpret_cast<LPSTR>(&direct), 0);
        if (length > 0 && (direct < reinterpret_cast<const char*>(bytes.data()) ||
                           direct + length > reinterpret_cast<const char*>(bytes.data()) + bytes.size()))
            __builtin_trap(); // a string outside its block
    }
    for (int line = 0; line < 4; ++line)
        GetResTekst(nullptr, "FUZZ", line, text, sizeof text);
    int count = 0;
    char** lines = GetResTeksten(nullptr, "FUZZ", &count, 0);
    FreeResTeksten(lines, count);
    win32::UnregisterResources(nullptr);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] == 0)
        ReadModuleFile(data + 1, size - 1);
    else
        ReadRecords(data + 1, size - 1);
    return 0;
}
