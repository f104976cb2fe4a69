// Resources as a damaged or foreign module hands them out. The first byte chooses: 0, the rest is a
// module file whose resource section and version block are read; otherwise the rest is the data of one
// resource of every type (dialog, menu, accelerators, toolbar, bitmap, version, string block, text list),
// read by the calls the window layer and the text library use. The text list's lines, and its whole text,
// are filled as formats wherever the format guard lets them through, as the program's callers fill them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <krlib/texts.h>
#include <printf.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <win32/paths.h>
#include <win32/resources.h>
#include <win32/textformat.h>

namespace
{
// Whether the C library reads, for a format the guard let through, exactly arguments of the kinds given:
// no more of them, and each of the kind at its place.
bool LibraryReadsOnly(const char* format, const std::string& kinds)
{
    int types[64];
    const size_t n = parse_printf_format(format, 64, types);
    if (n > kinds.size())
        return false;
    for (size_t i = 0; i < n; ++i)
    {
        // PA_FLAG_LONG_DOUBLE is PA_FLAG_LONG_LONG: only a double's says "long double".
        const int type = types[i] & ~PA_FLAG_MASK;
        const bool longDouble = type == PA_DOUBLE && (types[i] & PA_FLAG_LONG_DOUBLE) != 0;
        const bool wide = (types[i] & (PA_FLAG_LONG | PA_FLAG_LONG_LONG)) != 0;
        const bool fits = (types[i] & PA_FLAG_PTR) == 0 && !longDouble &&
                          (((type == PA_INT || type == PA_CHAR) && kinds[i] == (wide ? 'l' : 'd')) ||
                           (type == PA_DOUBLE && kinds[i] == 'f') || (type == PA_STRING && kinds[i] == 's') ||
                           (type == PA_POINTER && (kinds[i] == 's' || kinds[i] == 'p')));
        if (!fits)
            return false;
    }
    return true;
}

template <class... Args>
void Print(const char* format, Args... args)
{
    char out[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    std::snprintf(out, sizeof out, format, args...);
#pragma GCC diagnostic pop
}

// Fills format with one argument of each kind ('d' 'l' 'f' 's' 'p'), as a caller with those arguments does.
template <int Room, class... Args>
void FillAs(const char* format, const char* kinds, Args... args)
{
    static int pointee = 0;
    if constexpr (Room == 0)
        Print(format, args...);
    else
        switch (*kinds)
        {
        case 'd':
            FillAs<Room - 1>(format, kinds + 1, args..., 7);
            break;
        case 'l':
            FillAs<Room - 1>(format, kinds + 1, args..., -7L);
            break;
        case 'f':
            FillAs<Room - 1>(format, kinds + 1, args..., 2.5);
            break;
        case 's':
            FillAs<Room - 1>(format, kinds + 1, args..., "text");
            break;
        case 'p':
            FillAs<Room - 1>(format, kinds + 1, args..., static_cast<void*>(&pointee));
            break;
        default:
            Print(format, args...);
        }
}

// The format filled with the lists of up to three arguments that the guard lets through.
void FillWhereItFits(const char* format)
{
    static const std::vector<std::string> signatures = []
    {
        std::vector<std::string> all = {""};
        for (size_t from = 0, length = 0; length < 3; ++length)
        {
            const size_t to = all.size();
            for (size_t i = from; i < to; ++i)
                for (char kind : {'d', 'l', 'f', 's', 'p'})
                    all.push_back(all[i] + kind);
            from = to;
        }
        return all;
    }();
    for (const std::string& kinds : signatures)
    {
        // A list that fits with its last argument left out stands for this one: more arguments change
        // nothing.
        if (!krlib::FormatFits(format, kinds.c_str()) ||
            (!kinds.empty() && krlib::FormatFits(format, kinds.substr(0, kinds.size() - 1).c_str())))
            continue;
        if (!LibraryReadsOnly(format, kinds))
            __builtin_trap(); // the guard let through what the C library reads otherwise
        FillAs<3>(format, kinds.c_str());
    }
}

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
    for (int line = 0; line < count && line < 8; ++line)
    {
        if (!win32::textformat::ForeignDirective(lines[line]).empty())
            __builtin_trap(); // a line the reader should have refused
        FillWhereItFits(lines[line]);
    }
    FreeResTeksten(lines, count);
    // The whole text as one format, as a message's format is the rest of its list.
    if (!bytes.empty() && std::memchr(bytes.data(), 0, bytes.size()) != nullptr)
        FillWhereItFits(reinterpret_cast<const char*>(bytes.data()));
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
