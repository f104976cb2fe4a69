// Icons and cursors: shared handles of the SVG images of a module's resources.
#include <win32/icons.h>

#include <map>
#include <memory>
#include <mutex>
#include <utility>

// Gives out one shared handle for each module, type and name. The first load copies the image out
// of the module's resources into a cache, and later loads return the same pointer.
struct HICON__
{
    std::string image;
};

namespace
{
std::mutex g_iconsMutex;

std::map<std::pair<HINSTANCE, std::string>, std::unique_ptr<HICON__>>& Loaded()
{
    static std::map<std::pair<HINSTANCE, std::string>, std::unique_ptr<HICON__>> loaded;
    return loaded;
}

std::string Key(LPCSTR name, LPCSTR type)
{
    // An integer id is written as "#" and its number: type 3 with name 7 gives "#3/#7". Texts go
    // in as they are, so spellings that differ in case get entries of their own.
    std::string key = IS_INTRESOURCE(type) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(type)) : type;
    key += '/';
    key += IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name)) : name;
    return key;
}

HICON Load(HINSTANCE module, LPCSTR name, LPCSTR type)
{
    std::lock_guard<std::mutex> lock(g_iconsMutex);
    auto key = std::make_pair(module, Key(name, type));
    auto found = Loaded().find(key);
    if (found != Loaded().end())
        return found->second.get();
    HRSRC resource = FindResourceA(module, name, type);
    if (resource == nullptr)
        return nullptr;
    const char* data = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    if (data == nullptr)
        return nullptr;
    auto icon = std::make_unique<HICON__>();
    // A copy, so the image does not depend on the module's data afterwards.
    icon->image.assign(data, SizeofResource(module, resource));
    HICON handle = icon.get();
    Loaded().emplace(key, std::move(icon));
    return handle;
}
} // namespace

HICON LoadIconA(HINSTANCE module, LPCSTR name)
{
    return Load(module, name, RT_GROUP_ICON);
}

HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name)
{
    return Load(module, name, RT_GROUP_CURSOR);
}

BOOL DestroyIcon(HICON icon)
{
    // Nothing is freed, because other callers may hold the same handle.
    return icon != nullptr;
}

namespace win32
{
std::string IconImage(HICON icon)
{
    return icon != nullptr ? icon->image : std::string();
}
} // namespace win32
