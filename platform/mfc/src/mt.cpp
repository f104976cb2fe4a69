// CSyncObject and CSemaphore.
#include <mfc/afxexc.h>
#include <mfc/afxmt.h>

// Owns a kernel synchronization handle: CSemaphore creates it or throws, Lock waits on it, Unlock
// gives counts back, and this destructor closes it.
CSyncObject::~CSyncObject()
{
    if (m_hObject != nullptr)
        CloseHandle(m_hObject);
}

BOOL CSyncObject::Lock(DWORD timeout)
{
    // A timeout and a failed wait both give FALSE.
    return WaitForSingleObject(m_hObject, timeout) == WAIT_OBJECT_0;
}

CSemaphore::CSemaphore(LONG initialCount, LONG maxCount, LPCSTR name, SECURITY_ATTRIBUTES* sa)
    : CSyncObject(name)
{
    m_hObject = CreateSemaphoreA(sa, initialCount, maxCount, name);
    if (m_hObject == nullptr)
        AfxThrowMemoryException();
}

BOOL CSemaphore::Unlock(LONG count, LPLONG previousCount)
{
    return ReleaseSemaphore(m_hObject, count, previousCount);
}
