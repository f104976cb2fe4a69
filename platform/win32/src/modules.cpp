// LoadLibraryA and friends over dlopen; each module's resources come from the "krres" section of its
// file, read from disk on first use.
#include "modules.h"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fstream>
#include <map>
#include <memory>
#include <unistd.h>
#include <win32/codepage.h>
#include <win32/debug.h>
#include <win32/errors.h>
#include <win32/paths.h>
#include <win32/resformat.h>
#include <win32/resources.h>

namespace win32::detail
{
namespace
{
// Keeps a table of loaded modules whose addresses serve as HMODULE values, each with a reference
// count. LoadLibraryA reduces a file name to a lower-case key, then reuses the library of that key
// or tries shared objects in the search folders; FreeLibrary drops the entry at the last release.
// Resources are parsed once out of the module's ELF file, and their entries point into the blob
// the module keeps. ModuleMutex guards the table and the counts; ModuleOf and ModuleByNativePath
// leave the locking to their callers.
std::map<Module*, std::unique_ptr<Module>>& Modules()
{
    static std::map<Module*, std::unique_ptr<Module>> modules;
    return modules;
}

std::vector<std::string>& ExtraSearchFolders()
{
    static std::vector<std::string> folders;
    return folders;
}

std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(AnsiToLower(static_cast<unsigned char>(c)));
    return s;
}

// Only s is lowered, so tail must be given in lower case.
bool EndsWithNoCase(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && Lower(s.substr(s.size() - tail.size())) == tail;
}

std::string FolderOf(const std::string& native)
{
    size_t slash = native.rfind('/');
    // "/usr/a.so" gives "/usr", "/a.so" keeps its slash as "/", and a bare "a.so" gives ".".
    return slash == std::string::npos ? std::string(".") : native.substr(0, slash == 0 ? 1 : slash);
}

std::string FileOf(const std::string& path)
{
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "krvlbte.dll", "libkrvlbte.so", "KRVLBTE" -> "krvlbte".
std::string KeyOfFileName(std::string file)
{
    file = Lower(file);
    if (EndsWithNoCase(file, ".dll"))
        file.resize(file.size() - 4);
    else if (EndsWithNoCase(file, ".so"))
    {
        file.resize(file.size() - 3);
        if (file.rfind("lib", 0) == 0)
            file.erase(0, 3);
    }
    return file;
}

std::string ProgramPath()
{
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    return n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string();
}

std::string OwnLibraryFolder()
{
    // Its address lies inside the binary this code is linked into, which is how dladdr finds that
    // binary's file.
    static const char anchor = 0;
    Dl_info info{};
    if (dladdr(&anchor, &info) != 0 && info.dli_fname != nullptr)
        return FolderOf(info.dli_fname);
    return {};
}

// Made on the first call and entered in the table like a library, so the caller must hold
// ModuleMutex. The program flag keeps FreeLibrary from ever releasing it.
Module* ProgramModule()
{
    static Module* program = []
    {
        auto m = std::make_unique<Module>();
        m->native = ProgramPath();
        m->key = KeyOfFileName(FileOf(m->native));
        // A null name gives a handle on the program itself, through which dlsym also searches the
        // libraries loaded with it.
        m->dl = dlopen(nullptr, RTLD_NOW);
        m->refs = 1;
        m->program = true;
        Module* raw = m.get();
        Modules().emplace(raw, std::move(m));
        return raw;
    }();
    return program;
}

template <class T>
bool ReadAt(std::ifstream& in, std::uint64_t offset, T& value)
{
    in.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

// Whether size bytes from offset lie within a file of fileSize bytes.
bool Within(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize)
{
    // Subtracts instead of adding, since offset + size could wrap around. With offset 90 and size
    // 20 in a file of 100 bytes, 20 > 10 gives false.
    return offset <= fileSize && size <= fileSize - offset;
}

// The bytes of the ELF section "krres" of a file; empty when the file has none. Every size the file
// claims is checked against the file before anything is allocated for it.
std::string ReadResourceSection(const std::string& native)
{
    // Opened at its end, so that tellg gives the file's size.
    std::ifstream in(native, std::ios::binary | std::ios::ate);
    const std::uint64_t fileSize = in ? static_cast<std::uint64_t>(in.tellg()) : 0;
    Elf64_Ehdr eh{};
    // The header size must match because the table is read in steps of Elf64_Shdr. The test of
    // e_shstrndx also turns away a file with no sections, so the index below is in range.
    if (!in || !ReadAt(in, 0, eh) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 ||
        eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_shentsize != sizeof(Elf64_Shdr) ||
        eh.e_shstrndx >= eh.e_shnum ||
        !Within(eh.e_shoff, std::uint64_t{eh.e_shnum} * sizeof(Elf64_Shdr), fileSize))
        return {};
    std::vector<Elf64_Shdr> sections(eh.e_shnum);
    for (size_t i = 0; i < sections.size(); ++i)
        if (!ReadAt(in, eh.e_shoff + i * sizeof(Elf64_Shdr), sections[i]))
            return {};
    const Elf64_Shdr& names = sections[eh.e_shstrndx];
    if (names.sh_size > (1u << 24) || !Within(names.sh_offset, names.sh_size, fileSize))
        return {};
    std::string nameTable(names.sh_size, '\0');
    in.seekg(static_cast<std::streamoff>(names.sh_offset));
    if (!in.read(nameTable.data(), static_cast<std::streamsize>(nameTable.size())))
        return {};
    for (const Elf64_Shdr& s : sections)
    {
        // The name offset comes from the file, so it is checked first. The comparison cannot run
        // past the table, as c_str() ends in a NUL even if the section does not.
        if (s.sh_name >= nameTable.size() ||
            std::strcmp(nameTable.c_str() + s.sh_name, resformat::kSectionName) != 0)
            continue;
        // A NOBITS section takes up no bytes in the file, so its offset and size describe nothing
        // that can be read.
        if (s.sh_type == SHT_NOBITS || s.sh_size > (1u << 30) || !Within(s.sh_offset, s.sh_size, fileSize))
            return {};
        std::string blob(s.sh_size, '\0');
        in.seekg(static_cast<std::streamoff>(s.sh_offset));
        if (!in.read(blob.data(), static_cast<std::streamsize>(blob.size())))
            return {};
        return blob;
    }
    return {};
}

// Copies the bytes because the offset need not be aligned. The caller must have checked that four
// bytes lie there.
std::uint32_t U32(const std::string& b, size_t at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// A NUL-terminated text at the offset, or false when it runs past the blob.
bool TextAt(const std::string& blob, std::uint32_t offset, std::string& text)
{
    if (offset >= blob.size())
        return false;
    size_t end = blob.find('\0', offset);
    if (end == std::string::npos)
        return false;
    text.assign(blob, offset, end - offset);
    return true;
}

// Parses the blob into entries; a damaged blob gives no resources at all.
std::vector<ResourceEntry> ParseBlob(const std::string& blob, const std::string& native)
{
    std::vector<ResourceEntry> entries;
    if (blob.empty())
        return entries;
    auto damaged = [&]
    {
        OutputDebugStringA(("Damaged resources in " + native + "\n").c_str());
        return std::vector<ResourceEntry>();
    };
    // The size comes first: the comparison, the count at offset 8 and the subtraction below all
    // rely on a whole header.
    if (blob.size() < resformat::kHeaderSize || std::memcmp(blob.data(), resformat::kMagic, 8) != 0)
        return damaged();
    std::uint32_t count = U32(blob, 8);
    // Dividing the room that is left avoids a product that could overflow, and bounds the reserve
    // below by the blob's real size.
    if (count > (blob.size() - resformat::kHeaderSize) / resformat::kEntrySize)
        return damaged();
    entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        size_t at = resformat::kHeaderSize + size_t{i} * resformat::kEntrySize;
        ResourceEntry e;
        // An entry holds the offsets of its type and name at 0 and 4, the data's offset and size
        // at 8 and 12, and a two-byte language at 16. Offsets count from the start of the blob.
        std::uint32_t data = U32(blob, at + 8), size = U32(blob, at + 12);
        if (!TextAt(blob, U32(blob, at), e.type) || !TextAt(blob, U32(blob, at + 4), e.name) ||
            data > blob.size() || size > blob.size() - data)
            return damaged();
        // Points into the blob without copying, so the blob must stay unchanged and in place as
        // long as the entries are used.
        e.data = reinterpret_cast<const BYTE*>(blob.data()) + data;
        e.size = size;
        std::memcpy(&e.language, blob.data() + at + 16, 2);
        entries.push_back(std::move(e));
    }
    return entries;
}

// The order is the order of search: the folder set by the caller, the program's, then the one of
// this library unless it is listed already.
std::vector<std::string> SearchFolders()
{
    std::vector<std::string> folders = ExtraSearchFolders();
    std::string program = ProgramPath();
    if (!program.empty())
        folders.push_back(FolderOf(program));
    std::string own = OwnLibraryFolder();
    if (!own.empty() && std::find(folders.begin(), folders.end(), own) == folders.end())
        folders.push_back(own);
    return folders;
}
} // namespace

// Not recursive: code that holds it must use ModuleOf and not ModuleNativePath, which locks it
// again.
std::mutex& ModuleMutex()
{
    static std::mutex mutex;
    return mutex;
}

Module* ModuleOf(HMODULE handle)
{
    if (handle == nullptr)
        return ProgramModule();
    // The handle is only compared with the table's keys and not followed, so a stale or made-up
    // value gives null.
    auto* m = reinterpret_cast<Module*>(handle);
    return Modules().count(m) != 0 ? m : nullptr;
}

Module* ModuleByNativePath(const std::string& native)
{
    // Puts the program in the table first, so that its own path can be found too.
    ProgramModule();
    for (auto& [raw, m] : Modules())
        if (m->native == native)
            return raw;
    return nullptr;
}

void EnsureResources(Module& module)
{
    if (module.resourcesRead)
        return;
    // Set before reading, so a file with no resources or damaged ones is not read again at each
    // request.
    module.resourcesRead = true;
    module.blob = ReadResourceSection(module.native);
    // Parsed from the module's own copy, since the entries keep pointers into the string they were
    // parsed from.
    module.resources = ParseBlob(module.blob, module.native);
}

std::string ResourceKey(LPCSTR s)
{
    if (IS_INTRESOURCE(s))
    {
        std::string k("#");
        k += std::to_string(reinterpret_cast<ULONG_PTR>(s));
        return k;
    }
    std::string k(s);
    // "#123" names the integer id 123, as on Windows.
    if (k.size() > 1 && k[0] == '#' && k.find_first_not_of("0123456789", 1) == std::string::npos &&
        k.size() < 7)
        return ResourceKey(MAKEINTRESOURCE(std::stoi(k.substr(1))));
    // Upper case makes spellings that differ only in case give one key.
    for (char& c : k)
        c = static_cast<char>(AnsiToUpper(static_cast<unsigned char>(c)));
    return k;
}

bool ModuleNativePath(HMODULE handle, std::string& native)
{
    std::lock_guard lock(ModuleMutex());
    Module* m = ModuleOf(handle);
    if (m == nullptr)
        return false;
    native = m->native;
    return true;
}
} // namespace win32::detail

using win32::detail::Module;
using win32::detail::ModuleMutex;

HMODULE LoadLibraryA(LPCSTR fileName)
{
    if (fileName == nullptr || *fileName == '\0')
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string name(fileName);
    std::vector<std::string> folders;
    std::string file = win32::detail::FileOf(name);
    // FileOf shortens the name only when it has a separator, so a difference in size means a
    // folder was given. Then that folder alone is searched.
    if (file.size() != name.size())
    {
        std::string native;
        if (!win32::NativePath(name, native))
            return nullptr;
        folders.push_back(win32::detail::FolderOf(native));
    }
    else
        folders = win32::detail::SearchFolders();
    // "Tools.DLL" gives "tools", so the files tried below are "libtools.so" and then "tools.so" in
    // each folder.
    std::string key = win32::detail::KeyOfFileName(win32::Utf8FromAnsi(file));

    std::lock_guard lock(ModuleMutex());
    // A library already loaded is matched by key alone, whatever folder the call names. The
    // program is passed over, so a library that shares its name can still be loaded.
    for (auto& [raw, m] : win32::detail::Modules())
        if (!m->program && m->key == key)
        {
            ++m->refs;
            return reinterpret_cast<HMODULE>(raw);
        }
    for (const std::string& folder : folders)
        for (const std::string& candidate : {"lib" + key + ".so", key + ".so"})
        {
            std::string path = folder + "/" + candidate;
            if (access(path.c_str(), R_OK) != 0)
                continue;
            // RTLD_NOW makes unresolved functions fail here and not at their first call;
            // RTLD_LOCAL keeps the library's symbols out of the lookups of others.
            void* dl = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (dl == nullptr)
            {
                const char* why = dlerror();
                OutputDebugStringA(("LoadLibrary: " + std::string(why ? why : path) + "\n").c_str());
                // A readable file that fails to load ends the search; later folders are not tried.
                SetLastError(ERROR_BAD_EXE_FORMAT);
                return nullptr;
            }
            auto m = std::make_unique<Module>();
            m->native = path;
            m->key = key;
            m->dl = dl;
            m->refs = 1;
            Module* raw = m.get();
            win32::detail::Modules().emplace(raw, std::move(m));
            return reinterpret_cast<HMODULE>(raw);
        }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

BOOL FreeLibrary(HMODULE handle)
{
    // Carries the module out of the locked block, so that dlclose runs the library's own exit code
    // without ModuleMutex held.
    std::unique_ptr<Module> gone;
    {
        std::lock_guard lock(ModuleMutex());
        // Null is refused here because ModuleOf would take it for the program.
        Module* m = handle ? win32::detail::ModuleOf(handle) : nullptr;
        if (m == nullptr || m->program)
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // After two loads of one library, the first call takes the count from 2 to 1 and stops
        // here; the second goes on to unload it.
        if (--m->refs > 0)
            return TRUE;
        auto it = win32::detail::Modules().find(m);
        gone = std::move(it->second);
        win32::detail::Modules().erase(it);
    }
    dlclose(gone->dl);
    return TRUE;
}

// The count is not raised, so the handle is good only while someone else keeps the module loaded,
// and it must not be passed to FreeLibrary.
HMODULE GetModuleHandleA(LPCSTR name)
{
    std::lock_guard lock(ModuleMutex());
    if (name == nullptr)
        return reinterpret_cast<HMODULE>(win32::detail::ModuleOf(nullptr));
    std::string key = win32::detail::KeyOfFileName(win32::detail::FileOf(name));
    for (auto& [raw, m] : win32::detail::Modules())
        if (m->key == key)
            return reinterpret_cast<HMODULE>(raw);
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

FARPROC GetProcAddress(HMODULE handle, LPCSTR name)
{
    std::lock_guard lock(ModuleMutex());
    Module* m = win32::detail::ModuleOf(handle);
    // The integer test comes before any use of name as text: an ordinal is a small number in the
    // pointer, not an address to read.
    if (m == nullptr || name == nullptr || IS_INTRESOURCE(name))
    {
        SetLastError(m == nullptr ? ERROR_INVALID_HANDLE : ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    void* sym = dlsym(m->dl, name);
    if (sym == nullptr && name[0] == '_')
    {
        // A standard-call decoration "_Name@N" is exported as "Name".
        std::string plain(name + 1);
        // "_Init@8" is tried as "Init". Without digits after the last "@" only the underscore
        // goes, so "_a@b" is tried as "a@b".
        size_t at = plain.rfind('@');
        if (at != std::string::npos && at + 1 < plain.size() &&
            plain.find_first_not_of("0123456789", at + 1) == std::string::npos)
            plain.resize(at);
        sym = dlsym(m->dl, plain.c_str());
    }
    if (sym == nullptr)
    {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    FARPROC proc = nullptr;
    static_assert(sizeof proc == sizeof sym);
    // Copies the bits, since C++ does not promise a cast from an object pointer to a function
    // pointer.
    std::memcpy(&proc, &sym, sizeof proc);
    return proc;
}

namespace win32
{
std::vector<std::string> ModuleSearchPath()
{
    return detail::SearchFolders();
}

void SetModuleSearchPath(const std::string& nativeFolder)
{
    std::lock_guard lock(detail::ModuleMutex());
    auto& extra = detail::ExtraSearchFolders();
    // Replaces the folder set before, so there is at most one; an empty text leaves none.
    extra.clear();
    if (!nativeFolder.empty())
        extra.push_back(nativeFolder);
}
} // namespace win32
