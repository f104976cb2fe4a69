// Kernel objects behind HANDLE values, shared by the files, find, process and lock calls.
#pragma once

#include <memory>
#include <win32/types.h>

namespace win32::detail
{
struct KernelObject
{
    virtual ~KernelObject() = default;
    // Called by CloseHandle before the object goes: false, with the last error set, when closing failed.
    virtual bool Close() { return true; }
};

// Takes ownership and returns the handle that names the object.
HANDLE RegisterHandle(std::unique_ptr<KernelObject> object);
// The object of a live handle, or null (and ERROR_INVALID_HANDLE) for anything else.
KernelObject* LookupHandle(HANDLE handle);
template <class T>
T* Lookup(HANDLE handle)
{
    return dynamic_cast<T*>(LookupHandle(handle));
}
bool CloseHandleObject(HANDLE handle);
} // namespace win32::detail
