// Damaged resources of the text library, as a damaged or foreign library would hand them out at run time:
// mutated copies of its resource section and of each kind of record it holds are refused or read within
// their own bytes (the sanitizer build catches any read past them).
#include <cstring>
#include <elf.h>
#include <fstream>
#include <gtest/gtest.h>
#include <krlib/texts.h>
#include <map>
#include <memory>
#include <set>
#include <mutate.h>
#include <sys/resource.h>
#include <testkit.h>
#include <win32/resformat.h>
#include <win32/win32.h>

namespace
{
struct Entry
{
    std::string type, name;
    std::vector<std::uint8_t> data;
};

// The text library's file, where the header of its resource section lies in it, and that section.
struct Library
{
    std::string file;
    size_t headerAt = 0;
    Elf64_Shdr section{};
    std::vector<std::uint8_t> blob;
    std::vector<Entry> entries;
};

std::uint32_t U32(const std::vector<std::uint8_t>& b, size_t at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

const Library& TheLibrary()
{
    static const Library lib = []
    {
        Library l;
        HMODULE module = LoadLibraryA("krvlbte.dll");
        char inside[MAX_PATH] = {};
        GetModuleFileNameA(module, inside, MAX_PATH);
        std::ifstream in(win32::NativePath(inside), std::ios::binary);
        l.file.assign(std::istreambuf_iterator<char>(in), {});
        FreeLibrary(module);
        Elf64_Ehdr eh{};
        if (l.file.size() < sizeof eh)
            return l;
        std::memcpy(&eh, l.file.data(), sizeof eh);
        Elf64_Shdr names{};
        std::memcpy(&names, l.file.data() + eh.e_shoff + eh.e_shstrndx * sizeof(Elf64_Shdr), sizeof names);
        for (size_t i = 0; i < eh.e_shnum; ++i)
        {
            size_t at = eh.e_shoff + i * sizeof(Elf64_Shdr);
            Elf64_Shdr sh{};
            std::memcpy(&sh, l.file.data() + at, sizeof sh);
            if (std::strcmp(l.file.c_str() + names.sh_offset + sh.sh_name, win32::resformat::kSectionName) !=
                0)
                continue;
            l.headerAt = at;
            l.section = sh;
            l.blob.assign(l.file.begin() + static_cast<std::ptrdiff_t>(sh.sh_offset),
                          l.file.begin() + static_cast<std::ptrdiff_t>(sh.sh_offset + sh.sh_size));
        }
        if (l.blob.size() < win32::resformat::kHeaderSize)
            return l;
        for (std::uint32_t i = 0; i < U32(l.blob, 8); ++i)
        {
            size_t at = win32::resformat::kHeaderSize + size_t{i} * win32::resformat::kEntrySize;
            Entry e;
            e.type = reinterpret_cast<const char*>(l.blob.data() + U32(l.blob, at));
            e.name = reinterpret_cast<const char*>(l.blob.data() + U32(l.blob, at + 4));
            e.data.assign(l.blob.begin() + U32(l.blob, at + 8),
                          l.blob.begin() + U32(l.blob, at + 8) + U32(l.blob, at + 12));
            l.entries.push_back(std::move(e));
        }
        return l;
    }();
    return lib;
}

// The library's file with its resource section replaced by blob (put at the end of the file).
std::string WithSection(const Library& l, const std::vector<std::uint8_t>& blob)
{
    std::string file = l.file;
    Elf64_Shdr sh = l.section;
    sh.sh_offset = file.size();
    sh.sh_size = blob.size();
    std::memcpy(file.data() + l.headerAt, &sh, sizeof sh);
    file.append(reinterpret_cast<const char*>(blob.data()), blob.size());
    return file;
}

// The version block of a file through the version-information calls, each value checked to lie within
// the block; false when the file gives none.
bool ReadVersion(const char* path, std::string& fileVersion)
{
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &handle);
    if (size == 0)
        return false;
    auto block = std::make_unique<BYTE[]>(size);
    EXPECT_TRUE(GetFileVersionInfoA(path, 0, size, block.get()));
    auto within = [&](void* value, UINT length)
    {
        auto* p = static_cast<BYTE*>(value);
        return p >= block.get() && p + length <= block.get() + size;
    };
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueA(block.get(), "\\", &value, &length))
    {
        EXPECT_TRUE(within(value, length));
    }
    if (VerQueryValueA(block.get(), "\\VarFileInfo\\Translation", &value, &length))
    {
        EXPECT_TRUE(within(value, length));
    }
    const char* query = "\\StringFileInfo\\041304E4\\FileVersion";
    if (VerQueryValueA(block.get(), query, &value, &length))
    {
        EXPECT_TRUE(within(value, length));
        fileVersion = static_cast<const char*>(value);
    }
    return true;
}

class Registered
{
public:
    // Registers a copy of data in a block of exactly its size with the program's own module.
    void Set(const Entry& e, const std::vector<std::uint8_t>& data)
    {
        m_block = std::make_unique<std::uint8_t[]>(data.size());
        if (!data.empty())
            std::memcpy(m_block.get(), data.data(), data.size());
        win32::RegisterResource(nullptr, e.type.c_str(), e.name.c_str(), m_block.get(),
                                static_cast<DWORD>(data.size()));
    }
    ~Registered() { win32::UnregisterResources(nullptr); }

private:
    std::unique_ptr<std::uint8_t[]> m_block;
};

// Reads a registered record through the reader of its type: true when read, false when refused.
bool ReadRecord(const Entry& e)
{
    const char* name = e.name.c_str();
    auto refused = [] { return GetLastError() == static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND); };
    if (e.type == "#5")
    {
        win32::DialogTemplate t;
        bool ok = win32::LoadDialogTemplate(nullptr, name, t);
        EXPECT_TRUE(ok || refused());
        return ok;
    }
    if (e.type == "#4")
    {
        win32::MenuTemplate m;
        bool ok = win32::LoadMenuTemplate(nullptr, name, m);
        EXPECT_TRUE(ok || refused());
        return ok;
    }
    if (e.type == "#9")
    {
        std::vector<ACCEL> a;
        bool ok = win32::LoadAcceleratorTable(nullptr, name, a);
        EXPECT_TRUE(ok || refused());
        return ok;
    }
    if (e.type == "#241")
    {
        win32::ToolbarTemplate t;
        bool ok = win32::LoadToolbarTemplate(nullptr, name, t);
        EXPECT_TRUE(ok || refused());
        return ok;
    }
    if (e.type == "#2")
    {
        win32::BitmapData b;
        bool ok = win32::LoadBitmapData(nullptr, name, b);
        EXPECT_TRUE(ok || refused());
        EXPECT_TRUE(!ok || b.pixels.size() == size_t(b.width) * size_t(b.height));
        return ok;
    }
    if (e.type == "#16")
    {
        win32::VersionData v;
        bool ok = win32::LoadVersionData(nullptr, v);
        EXPECT_TRUE(ok || refused());
        return ok;
    }
    if (e.type == "#6")
    {
        // The block's sixteen strings, cut to a small buffer.
        UINT first = (static_cast<UINT>(std::stoi(e.name.substr(1))) - 1) * 16;
        bool any = false;
        for (UINT id = first; id < first + 16; ++id)
        {
            char buffer[16];
            std::memset(buffer, 'x', sizeof buffer);
            int n = LoadStringA(nullptr, id, buffer, sizeof buffer);
            EXPECT_TRUE(n >= 0 && n < static_cast<int>(sizeof buffer));
            if (n > 0)
            {
                EXPECT_EQ(buffer[n], '\0');
            }
            any = any || n > 0;
        }
        return any;
    }
    // A text list: its lines as the general library reads them.
    char line[32];
    GetResTekst(nullptr, name, 0, line, sizeof line);
    EXPECT_LT(std::strlen(line), sizeof line);
    int count = 0;
    char** lines = GetResTeksten(nullptr, name, &count, 0);
    FreeResTeksten(lines, count);
    return lines != nullptr;
}
} // namespace

TEST(DamagedTextLibrary, ResourceSectionIsRefusedOrReadWithinItsBytes)
{
    const Library& lib = TheLibrary();
    ASSERT_FALSE(lib.blob.empty()) << "the text library has no resource section";
    testkit::TempDrive c;
    std::string version;
    c.WriteFile("lib.so", WithSection(lib, lib.blob));
    ASSERT_TRUE(ReadVersion("C:\\lib.so", version));
    EXPECT_FALSE(version.empty());

    testkit::Mutator mutator(20261213);
    int refused = 0;
    for (int i = 0; i < 400; ++i)
    {
        c.WriteFile("lib.so", WithSection(lib, mutator.Next(lib.blob)));
        std::string v;
        if (!ReadVersion("C:\\lib.so", v))
            ++refused;
    }
    EXPECT_GT(refused, 0);
    // A section cut anywhere in its header, table or texts.
    for (size_t size : {size_t{0}, size_t{7}, size_t{16}, size_t{40}, lib.blob.size() / 2})
    {
        c.WriteFile("lib.so", WithSection(lib, std::vector<std::uint8_t>(
                                                   lib.blob.begin(),
                                                   lib.blob.begin() + static_cast<std::ptrdiff_t>(size))));
        std::string v;
        EXPECT_FALSE(ReadVersion("C:\\lib.so", v)) << size;
    }
}

TEST(DamagedTextLibrary, RecordsOfEveryKindAreRefusedOrReadWithinTheirBytes)
{
    const Library& lib = TheLibrary();
    ASSERT_FALSE(lib.entries.empty());
    // A few records of each kind, each mutated many times.
    std::map<std::string, int> taken, read, refused;
    testkit::Mutator mutator(1213);
    const std::set<std::string> kinds = {"#2", "#4", "#5", "#6", "#9", "#16", "#241", "MV-TEKST"};
    for (const Entry& e : lib.entries)
    {
        if (kinds.count(e.type) == 0 || ++taken[e.type] > 4)
            continue;
        Registered reg;
        reg.Set(e, e.data);
        EXPECT_TRUE(ReadRecord(e)) << e.type << " " << e.name << " as it is";
        for (int i = 0; i < 60; ++i)
        {
            reg.Set(e, mutator.Next(e.data));
            ++(ReadRecord(e) ? read : refused)[e.type];
        }
    }
    for (const char* type : {"#2", "#4", "#5", "#9", "#16", "#241"})
    {
        EXPECT_GT(taken[type], 0) << type;
        EXPECT_GT(refused[type], 0) << type;
    }
    EXPECT_GT(taken["MV-TEKST"], 0);
}

TEST(DamagedTextLibrary, SectionSizesAreCheckedAgainstTheFileBeforeAnythingIsAllocated)
{
    const Library& lib = TheLibrary();
    ASSERT_FALSE(lib.blob.empty()) << "the text library has no resource section";
    testkit::TempDrive c;
    // The resource section claims 1 GiB of a file of a few hundred kilobytes.
    std::string file = WithSection(lib, lib.blob);
    Elf64_Shdr sh{};
    std::memcpy(&sh, file.data() + lib.headerAt, sizeof sh);
    sh.sh_size = std::uint64_t{1} << 30;
    std::memcpy(file.data() + lib.headerAt, &sh, sizeof sh);
    c.WriteFile("lib.so", file);
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    std::string v;
    EXPECT_FALSE(ReadVersion("C:\\lib.so", v));
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 128 * 1024) << "kilobytes more at the peak";
}
