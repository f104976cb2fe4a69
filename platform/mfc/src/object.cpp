// CObject and CRuntimeClass: the run-time classes and their registry.
#include <cstdio>
#include <cstring>
#include <mfc/afxarc.h>
#include <mfc/afxobj.h>
#include <string>
#include <vector>

namespace
{
// A local static is built on first use, so classes may register during static initialization of
// other source files whatever the order of those files.
std::vector<CRuntimeClass*>& Registry()
{
    static std::vector<CRuntimeClass*> classes;
    return classes;
}
} // namespace

// The root of the class chain: its null base ends the walk in IsDerivedFrom, and schema 0xFFFF
// marks it as not serializable.
CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr,
                                       nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &CObject::classCObject;
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

void CObject::Serialize(CArchive&) {}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

// Compares addresses along the base chain, starting with the class itself, so a class counts as
// derived from itself and a null base gives FALSE.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass)
        if (c == base)
            return TRUE;
    return FALSE;
}

void CRuntimeClass::Register(CRuntimeClass* runtimeClass)
{
    Registry().push_back(runtimeClass);
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR className)
{
    if (className == nullptr)
        return nullptr;
    // The first match in registration order wins; Register doesn't look for duplicates.
    for (CRuntimeClass* c : Registry())
        if (std::strcmp(c->m_lpszClassName, className) == 0)
            return c;
    return nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCSTR className)
{
    CRuntimeClass* c = FromName(className);
    return c ? c->CreateObject() : nullptr;
}

CObject* AfxDynamicDownCast(CRuntimeClass* runtimeClass, CObject* object)
{
    return (object != nullptr && object->IsKindOf(runtimeClass)) ? object : nullptr;
}

void AfxTrace(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring call uses up its argument list, so it works on a copy and the original stays
    // fresh for the second pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n > 0)
    {
        // The measured length leaves out the terminator: "%d" with 42 measures 2 and needs 3
        // bytes.
        std::string text(static_cast<size_t>(n) + 1, '\0');
        std::vsnprintf(text.data(), text.size(), format, args);
        OutputDebugStringA(text.c_str());
    }
    va_end(args);
}
