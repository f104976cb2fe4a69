// FindResource and friends, LoadString, version information and the readers that turn the compiled
// records of <win32/resformat.h> into the structures of <win32/resources.h>.
#include "modules.h"

#include <cstring>
#include <win32/codepage.h>
#include <win32/errors.h>
#include <win32/paths.h>
#include <win32/resformat.h>
#include <win32/resources.h>
#include <win32/winuser.h>

using win32::detail::Module;
using win32::detail::ResourceEntry;

namespace
{
// Looks a resource up by its exact key pair. Entries added by RegisterResource are searched first,
// so they shadow entries of the same name and type in the module's own resources, and
// EnsureResources runs only when that first search misses. The result points at the module's own
// entry, not at a copy; every caller holds ModuleMutex across the call.
ResourceEntry* Find(Module& m, const std::string& name, const std::string& type)
{
    for (ResourceEntry& e : m.registered)
        if (e.name == name && e.type == type)
            return &e;
    win32::detail::EnsureResources(m);
    for (ResourceEntry& e : m.resources)
        if (e.name == name && e.type == type)
            return &e;
    return nullptr;
}

// Bounds-checked reading of a record; any read past the end marks the reader failed.
class Reader
{
public:
    Reader(const BYTE* data, size_t size) : m_data(data), m_size(size) {}

    // Failure is sticky: once one read has failed, all later ones fail too. A parser can therefore
    // read a whole run of fields and test ok() once at the end.
    bool ok() const { return m_ok; }
    // The loaders demand this after the last field, so that a record with leftover bytes counts as
    // damaged, just like one that is too short.
    bool atEnd() const { return m_pos == m_size; }

    // Returns a zero value when the bytes are not there, so a failed count reads as 0 and its loop
    // does not start. memcpy is used because a field may lie at any offset, aligned or not.
    template <class T>
    T get()
    {
        T v{};
        if (!Need(sizeof v))
            return v;
        std::memcpy(&v, m_data + m_pos, sizeof v);
        m_pos += sizeof v;
        return v;
    }
    // A string is a 16-bit length followed by that many bytes, with no terminator. If the length
    // itself can't be read, n is 0, and Need still refuses because the reader has already failed.
    std::string str()
    {
        auto n = get<std::uint16_t>();
        if (!Need(n))
            return {};
        std::string s(reinterpret_cast<const char*>(m_data + m_pos), n);
        m_pos += n;
        return s;
    }

private:
    bool Need(size_t n)
    {
        // m_pos never exceeds m_size, so the subtraction can't wrap. Comparing n with what is left
        // also avoids the overflow that m_pos + n could give.
        if (!m_ok || n > m_size - m_pos)
        {
            m_ok = false;
            return false;
        }
        return true;
    }

    const BYTE* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};

// Copies a resource's bytes out under the lock; false when it is missing.
bool Bytes(HINSTANCE instance, LPCSTR name, LPCSTR type, std::string& out)
{
    std::lock_guard lock(win32::detail::ModuleMutex());
    Module* m = win32::detail::ModuleOf(instance);
    if (m == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    if (name == nullptr || type == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    ResourceEntry* e = Find(*m, win32::detail::ResourceKey(name), win32::detail::ResourceKey(type));
    if (e == nullptr)
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return false;
    }
    // Copying here lets the loaders parse after the lock is released.
    out.assign(reinterpret_cast<const char*>(e->data), e->size);
    return true;
}

// Always returns false, so a loader can set the error and fail in one return statement.
bool Damaged()
{
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return false;
}

// Reads one menu level: a count, then flags, id and text per item. The items of a popup follow it
// directly in the record, so the recursion continues on the same reader and returns with it placed
// at the popup's next sibling.
bool ReadMenuItems(Reader& r, std::vector<win32::MenuItemTemplate>& items, int depth)
{
    auto count = r.get<std::uint16_t>();
    // Bounds the recursion that a record can cause. The top level is depth 0, so nine levels (0 to
    // 8) are accepted.
    if (depth > 8)
        return false;
    for (unsigned i = 0; i < count && r.ok(); ++i)
    {
        win32::MenuItemTemplate item;
        item.flags = r.get<std::uint16_t>();
        item.id = r.get<std::uint16_t>();
        item.text = r.str();
        if ((item.flags & MF_POPUP) != 0 && !ReadMenuItems(r, item.items, depth + 1))
            return false;
        items.push_back(std::move(item));
    }
    return r.ok();
}

// The version block GetFileVersionInfoA hands out: the compiled record as it is.
bool VersionBlockOfFile(LPCSTR fileName, std::string& block)
{
    std::string native;
    // A null or empty name stands for the file that ModuleNativePath reports for a null module.
    if (fileName == nullptr || *fileName == '\0')
    {
        if (!win32::detail::ModuleNativePath(nullptr, native))
            return false;
    }
    else if (!win32::NativePath(fileName, native))
        return false;

    std::lock_guard lock(win32::detail::ModuleMutex());
    // A module already loaded from that file, else a look into the file itself.
    Module probe;
    // With only its path set, the probe is enough for Find to load resources from the file. It
    // lives until the function returns, so the entry's bytes must be copied into the block before
    // then.
    probe.native = native;
    Module* m = win32::detail::ModuleByNativePath(native);
    if (m == nullptr)
        m = &probe;
    ResourceEntry* e = Find(*m, "#1", "#16");
    if (e == nullptr)
    {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return false;
    }
    // The block starts with its own size, so that VerQueryValueA never reads past it.
    std::uint32_t total = e->size + 4;
    block.assign(reinterpret_cast<const char*>(&total), 4);
    block.append(reinterpret_cast<const char*>(e->data), e->size);
    return true;
}

// Borrowed pointers into a parsed version record; they are valid only while the bytes given to
// ViewVersion stay in place.
struct VersionView
{
    const VS_FIXEDFILEINFO* fixed = nullptr;
    const DWORD* translations = nullptr;
    std::uint16_t translationCount = 0;
    const char* table = nullptr;
    std::vector<std::pair<const char*, const char*>> strings;
};

// Parses a version block in place; the pointers point into it.
bool ViewVersion(const BYTE* data, size_t size, VersionView& v)
{
    // The record holds the fixed info, a 16-bit translation count padded to four bytes, the
    // translations at four bytes each, the table name, a second padded count, and then key and
    // value strings in pairs. With 52 bytes of fixed info and one translation, the table name
    // starts at 52 + 4 + 4 = 60.
    size_t pos = sizeof(VS_FIXEDFILEINFO);
    if (size < pos + 4)
        return false;
    v.fixed = reinterpret_cast<const VS_FIXEDFILEINFO*>(data);
    std::memcpy(&v.translationCount, data + pos, 2);
    pos += 4;
    if (size - pos < size_t{v.translationCount} * 4)
        return false;
    v.translations = reinterpret_cast<const DWORD*>(data + pos);
    pos += size_t{v.translationCount} * 4;
    // Takes the next zero-terminated string and moves pos past its terminator, so "040904E4"
    // advances it by 9. A string without a terminator inside the record fails, which makes it
    // sound to use strlen on the results later.
    auto text = [&](const char*& out)
    {
        const void* end = std::memchr(data + pos, 0, size - pos);
        if (pos >= size || end == nullptr)
            return false;
        out = reinterpret_cast<const char*>(data + pos);
        pos = static_cast<size_t>(static_cast<const BYTE*>(end) - data) + 1;
        return true;
    };
    if (!text(v.table) || size - pos < 4)
        return false;
    std::uint16_t count = 0;
    // The strings before it can leave pos at an odd offset, so the count is copied out, not read
    // through a cast pointer.
    std::memcpy(&count, data + pos, 2);
    pos += 4;
    for (unsigned i = 0; i < count; ++i)
    {
        const char *key = nullptr, *value = nullptr;
        if (!text(key) || !text(value))
            return false;
        v.strings.emplace_back(key, value);
    }
    return true;
}
} // namespace

// The handle is the address of the module's ResourceEntry. LoadResource and SizeofResource cast it
// back, so they need neither the module argument nor another search.
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type)
{
    std::lock_guard lock(win32::detail::ModuleMutex());
    Module* m = win32::detail::ModuleOf(module);
    if (m == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (name == nullptr || type == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    ResourceEntry* e = Find(*m, win32::detail::ResourceKey(name), win32::detail::ResourceKey(type));
    if (e == nullptr)
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return reinterpret_cast<HRSRC>(e);
}

// Nothing is allocated or copied: the result is the address of the entry's bytes, which the caller
// must treat as read-only.
HGLOBAL LoadResource(HMODULE, HRSRC resource)
{
    if (resource == nullptr)
        return nullptr;
    return const_cast<BYTE*>(reinterpret_cast<ResourceEntry*>(resource)->data);
}

// LoadResource already returns the address of the data, so there is nothing left to convert.
LPVOID LockResource(HGLOBAL data)
{
    return data;
}

DWORD SizeofResource(HMODULE, HRSRC resource)
{
    return resource ? reinterpret_cast<ResourceEntry*>(resource)->size : 0;
}

// There is no allocation to undo; for this function a zero result means success.
BOOL FreeResource(HGLOBAL)
{
    return FALSE;
}

// Strings are stored in blocks of 16, each string a 16-bit length followed by its bytes. The block
// name is the id divided by 16, plus 1, and the low four bits select the string. Id 100 gives
// block "#7" (100 / 16 = 6, plus 1) and index 4, so four strings are skipped first.
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size)
{
    std::lock_guard lock(win32::detail::ModuleMutex());
    Module* m = win32::detail::ModuleOf(instance);
    if (m == nullptr || buffer == nullptr || size < 0)
    {
        SetLastError(m == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string block("#");
    block += std::to_string((id >> 4) + 1);
    ResourceEntry* e = Find(*m, block, "#6");
    if (e == nullptr)
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    std::uint16_t length = 0;
    size_t pos = 0;
    for (unsigned i = 0; i < (id & 15u); ++i)
    {
        if (e->size - pos < 2)
            return 0;
        std::uint16_t n = 0;
        std::memcpy(&n, e->data + pos, 2);
        pos += 2 + size_t{n};
        // Keeps pos within the entry, which the unsigned subtractions above and below depend on.
        if (pos > e->size)
            return 0;
    }
    if (e->size - pos < 2)
        return 0;
    std::memcpy(&length, e->data + pos, 2);
    pos += 2;
    if (length > e->size - pos)
        return 0;
    // An unused slot in a block has length 0 and is reported like a missing string. The buffer is
    // emptied only if it has room for the terminator.
    if (length == 0)
    {
        if (size > 0)
            buffer[0] = '\0';
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    // With size 0, buffer is taken as the place for a pointer. It receives the address of the text
    // inside the resource, which has no terminator, so the caller must use the returned length.
    if (size == 0)
    {
        *reinterpret_cast<const char**>(buffer) = reinterpret_cast<const char*>(e->data + pos);
        return length;
    }
    // Leaves room for the terminator: a string of 8 bytes with size 5 copies 4 bytes, writes the
    // zero to buffer[4] and returns 4.
    int n = std::min<int>(length, size - 1);
    std::memcpy(buffer, e->data + pos, static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

// Builds the whole block just to measure it, so the result matches what GetFileVersionInfoA will
// copy, including the leading size.
DWORD GetFileVersionInfoSizeA(LPCSTR fileName, LPDWORD handle)
{
    if (handle != nullptr)
        *handle = 0;
    std::string block;
    if (!VersionBlockOfFile(fileName, block))
        return 0;
    return static_cast<DWORD>(block.size());
}

BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD, DWORD size, LPVOID data)
{
    std::string block;
    if (data == nullptr || !VersionBlockOfFile(fileName, block))
        return FALSE;
    // A partial copy is refused, since its leading size would promise VerQueryValueA more bytes
    // than the buffer holds.
    if (size < block.size())
    {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(data, block.data(), block.size());
    return TRUE;
}

// Expects a block filled by GetFileVersionInfoA and parses it again on each call. The value
// returned points into that block, so it lasts only as long as the caller's buffer.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* value, UINT* length)
{
    if (block == nullptr || subBlock == nullptr || value == nullptr)
        return FALSE;
    std::uint32_t total = 0;
    std::memcpy(&total, block, 4);
    VersionView v;
    // The total includes its own four bytes, so a smaller one would make the subtraction wrap.
    if (total < 4 || !ViewVersion(static_cast<const BYTE*>(block) + 4, total - 4, v))
        return FALSE;
    std::string path(subBlock);
    auto set = [&](const void* p, size_t n)
    {
        *value = const_cast<void*>(p);
        if (length != nullptr)
            *length = static_cast<UINT>(n);
        return TRUE;
    };
    if (path == "\\" || path.empty())
        return set(v.fixed, sizeof(VS_FIXEDFILEINFO));
    // The length is in bytes: two translations give 8.
    if (win32::AnsiCompareNoCase(path, "\\VarFileInfo\\Translation") == 0)
        return v.translationCount == 0 ? FALSE : set(v.translations, size_t{v.translationCount} * 4);
    const std::string prefix = "\\StringFileInfo\\";
    if (path.size() > prefix.size() && win32::AnsiCompareNoCase(path.substr(0, prefix.size()), prefix) == 0)
    {
        std::string rest = path.substr(prefix.size());
        size_t slash = rest.find('\\');
        // The record has a single string table, and the path must name it.
        // "\StringFileInfo\040904E4\FileVersion" splits into the table "040904E4" and the key
        // "FileVersion", both compared without regard to case.
        if (slash == std::string::npos || win32::AnsiCompareNoCase(rest.substr(0, slash), v.table) != 0)
            return FALSE;
        std::string key = rest.substr(slash + 1);
        for (auto& [k, val] : v.strings)
            if (win32::AnsiCompareNoCase(key, k) == 0)
                return set(val, std::strlen(val) + 1);
    }
    return FALSE;
}

namespace win32
{
bool LoadResourceBytes(HINSTANCE instance, LPCSTR name, LPCSTR type, std::string& result)
{
    return Bytes(instance, name, type, result);
}

// Fields are read in the order in which the record stores them; the item count comes before the
// caption and the font face. A missing resource leaves t as it was, while a damaged one leaves it
// reset to defaults.
bool LoadDialogTemplate(HINSTANCE instance, LPCSTR name, DialogTemplate& t)
{
    std::string b;
    if (!Bytes(instance, name, RT_DIALOG, b))
        return false;
    Reader r(reinterpret_cast<const BYTE*>(b.data()), b.size());
    t = DialogTemplate();
    // Only an integer name carries an id; a dialog found by a string name gets 0.
    t.id = IS_INTRESOURCE(name) ? static_cast<int>(reinterpret_cast<ULONG_PTR>(name)) : 0;
    t.style = r.get<std::uint32_t>();
    t.exStyle = r.get<std::uint32_t>();
    t.x = r.get<std::int16_t>();
    t.y = r.get<std::int16_t>();
    t.cx = r.get<std::int16_t>();
    t.cy = r.get<std::int16_t>();
    t.fontSize = r.get<std::uint16_t>();
    auto count = r.get<std::uint16_t>();
    t.caption = r.str();
    t.fontFace = r.str();
    for (unsigned i = 0; i < count && r.ok(); ++i)
    {
        DialogItemTemplate item;
        item.style = r.get<std::uint32_t>();
        item.exStyle = r.get<std::uint32_t>();
        item.x = r.get<std::int16_t>();
        item.y = r.get<std::int16_t>();
        item.cx = r.get<std::int16_t>();
        item.cy = r.get<std::int16_t>();
        item.id = r.get<std::int32_t>();
        item.className = r.str();
        item.text = r.str();
        t.items.push_back(std::move(item));
    }
    if (!r.ok() || !r.atEnd())
    {
        t = DialogTemplate();
        return Damaged();
    }
    return true;
}

// Failure gives a default template, so a caller who must tell it from a real one should use the
// overload that returns bool.
DialogTemplate LoadDialogTemplate(HINSTANCE instance, int id)
{
    DialogTemplate t;
    if (!LoadDialogTemplate(instance, MAKEINTRESOURCE(id), t))
        return DialogTemplate();
    return t;
}

// Parses into a local template, so result changes only when the whole record was read.
bool LoadMenuTemplate(HINSTANCE instance, LPCSTR name, MenuTemplate& result)
{
    std::string b;
    if (!Bytes(instance, name, RT_MENU, b))
        return false;
    Reader r(reinterpret_cast<const BYTE*>(b.data()), b.size());
    MenuTemplate t;
    if (!ReadMenuItems(r, t.items, 0) || !r.atEnd())
        return Damaged();
    result = std::move(t);
    return true;
}

bool LoadAcceleratorTable(HINSTANCE instance, LPCSTR name, std::vector<ACCEL>& result)
{
    std::string b;
    if (!Bytes(instance, name, RT_ACCELERATOR, b))
        return false;
    Reader r(reinterpret_cast<const BYTE*>(b.data()), b.size());
    auto count = r.get<std::uint16_t>();
    std::vector<ACCEL> table;
    for (unsigned i = 0; i < count && r.ok(); ++i)
    {
        ACCEL a{};
        // The flags take 16 bits in the record, but only the low byte is kept.
        a.fVirt = static_cast<BYTE>(r.get<std::uint16_t>());
        a.key = r.get<std::uint16_t>();
        a.cmd = r.get<std::uint16_t>();
        table.push_back(a);
    }
    if (!r.ok() || !r.atEnd())
        return Damaged();
    result = std::move(table);
    return true;
}

// The record is a version, the button width and height, a count and then the ids, all 16-bit; two
// buttons take 8 + 4 = 12 bytes.
bool LoadToolbarTemplate(HINSTANCE instance, LPCSTR name, ToolbarTemplate& result)
{
    std::string b;
    if (!Bytes(instance, name, RT_TOOLBAR, b))
        return false;
    Reader r(reinterpret_cast<const BYTE*>(b.data()), b.size());
    ToolbarTemplate t;
    auto version = r.get<std::uint16_t>();
    t.buttonWidth = r.get<std::uint16_t>();
    t.buttonHeight = r.get<std::uint16_t>();
    auto count = r.get<std::uint16_t>();
    for (unsigned i = 0; i < count && r.ok(); ++i)
        t.ids.push_back(r.get<std::uint16_t>());
    // The version is tested together with the reader's state, so an unknown version is reported as
    // damage and result stays unchanged.
    if (version != 1 || !r.ok() || !r.atEnd())
        return Damaged();
    result = std::move(t);
    return true;
}

bool LoadBitmapData(HINSTANCE instance, LPCSTR name, BitmapData& result)
{
    std::string b;
    if (!Bytes(instance, name, RT_BITMAP, b))
        return false;
    // Must come before the pixel loops, which compute addresses from width and height without
    // bounds checks of their own.
    if (!win32::resformat::IsReadableBitmap(reinterpret_cast<const unsigned char*>(b.data()), b.size()))
        return Damaged();
    Reader r(reinterpret_cast<const BYTE*>(b.data()), b.size());
    r.get<std::uint32_t>(); // the header's size
    const auto width = r.get<std::int32_t>();
    const auto height = r.get<std::int32_t>();
    BitmapData bmp;
    bmp.width = width;
    bmp.height = height;
    bmp.pixels.resize(size_t(width) * size_t(height));
    for (int row = 0; row < height; ++row)
    {
        // Rows are stored bottom up after a 40-byte header and are turned top down here. For a
        // bitmap 2 wide and 3 high, row 0 comes from stored row 2, at 40 + 2 * 2 * 4 = 56.
        const BYTE* src =
            reinterpret_cast<const BYTE*>(b.data()) + 40 + size_t(height - 1 - row) * size_t(width) * 4;
        for (int x = 0; x < width; ++x, src += 4)
            bmp.pixels[size_t(row) * size_t(width) + size_t(x)] = std::uint32_t(src[3]) << 24 |
                                                                  std::uint32_t(src[2]) << 16 |
                                                                  std::uint32_t(src[1]) << 8 | src[0];
    }
    result = std::move(bmp);
    return true;
}

bool LoadVersionData(HINSTANCE instance, VersionData& result)
{
    std::string b;
    if (!Bytes(instance, MAKEINTRESOURCE(1), RT_VERSION, b))
        return false;
    VersionView v;
    if (!ViewVersion(reinterpret_cast<const BYTE*>(b.data()), b.size(), v))
        return Damaged();
    // The view points into b, which ends with this function, so everything is copied into d before
    // it is handed out.
    VersionData d;
    d.fixed = *v.fixed;
    d.translations.assign(v.translations, v.translations + v.translationCount);
    d.stringTable = v.table;
    for (auto& [k, val] : v.strings)
        d.strings.emplace_back(k, val);
    result = std::move(d);
    return true;
}

// Keeps the data pointer without copying the bytes, so they must stay valid for as long as the
// entry is registered. An unknown module is ignored.
void RegisterResource(HMODULE module, LPCSTR type, LPCSTR name, const void* data, DWORD size)
{
    std::lock_guard lock(detail::ModuleMutex());
    Module* m = detail::ModuleOf(module);
    if (m == nullptr)
        return;
    std::string n = detail::ResourceKey(name), t = detail::ResourceKey(type);
    for (ResourceEntry& e : m->registered)
        if (e.name == n && e.type == t)
        {
            // Registering the same type and name again updates the entry in place, so the pair
            // stays unique and a handle already found for it leads to the new data.
            e.data = static_cast<const BYTE*>(data);
            e.size = size;
            return;
        }
    ResourceEntry e;
    e.type = t;
    e.name = n;
    e.data = static_cast<const BYTE*>(data);
    e.size = size;
    m->registered.push_back(std::move(e));
}

// Drops only the registered entries; the module's own resources remain and are found again where
// they had been shadowed. Handles to the dropped entries must not be used afterwards.
void UnregisterResources(HMODULE module)
{
    std::lock_guard lock(detail::ModuleMutex());
    Module* m = detail::ModuleOf(module);
    if (m != nullptr)
        m->registered.clear();
}
} // namespace win32
