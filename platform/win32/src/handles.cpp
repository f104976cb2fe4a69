// The table of handles and CloseHandle.
#include "internal.h"

#include <mutex>
#include <unordered_map>
#include <win32/errors.h>
#include <win32/files.h>

namespace win32::detail
{
namespace
{
// Keeps kernel objects alive in one table keyed by their own address, which is also the HANDLE
// callers hold. Registering, looking up and closing share one mutex, so a closed or unknown handle
// is told by its absence, without touching the object.
std::mutex g_handlesMutex;
std::unordered_map<HANDLE, std::unique_ptr<KernelObject>>& Table()
{
    static std::unordered_map<HANDLE, std::unique_ptr<KernelObject>> table;
    return table;
}
} // namespace

HANDLE RegisterHandle(std::unique_ptr<KernelObject> object)
{
    HANDLE h = object.get();
    std::lock_guard lock(g_handlesMutex);
    Table().emplace(h, std::move(object));
    return h;
}

KernelObject* LookupHandle(HANDLE handle)
{
    std::lock_guard lock(g_handlesMutex);
    auto it = Table().find(handle);
    if (it == Table().end())
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // The table keeps ownership: the pointer is good only until the handle is closed.
    return it->second.get();
}

bool CloseHandleObject(HANDLE handle)
{
    std::unique_ptr<KernelObject> object;
    {
        std::lock_guard lock(g_handlesMutex);
        auto it = Table().find(handle);
        if (it == Table().end())
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return false;
        }
        // Taken out under the lock, so a second close fails its lookup.
        object = std::move(it->second);
        Table().erase(it);
    }
    return object->Close(); // and released here, outside the lock
}
} // namespace win32::detail

BOOL CloseHandle(HANDLE object)
{
    return win32::detail::CloseHandleObject(object) ? TRUE : FALSE;
}
