// CMvTmpStr and the class library's identity.
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <krlib/trace.h>
#include <mvmfc/MvTmpStr.h>

CMvTmpStr::CMvTmpStr(const char* format, ...)
{
    if (format == nullptr)
        return;
    char buffer[1024] = {};
    va_list args;
    va_start(args, format);
    _vsnprintf_s(buffer, 1023, _TRUNCATE, format, args);
    va_end(args);
    m_text = buffer;
}

CMvTmpStr::~CMvTmpStr()
{
    std::free(m_copy);
}

char* CMvTmpStr::GetCopy()
{
    // The new copy is made before the old one is freed, so the two are always different buffers.
    auto* copy = static_cast<char*>(std::malloc(static_cast<size_t>(m_text.GetLength()) + 1));
    if (copy == nullptr)
        AfxThrowMemoryException();
    std::memcpy(copy, m_text.GetString(), static_cast<size_t>(m_text.GetLength()) + 1);
    std::free(m_copy);
    m_copy = copy;
    return m_copy;
}

int Init_of_Exit_MVMFC(const char* applicationName, int init)
{
    return KRAPP_Init_of_Exit_Trace(applicationName, "MVMFC", init);
}

float Rel_Info_MVMFC()
{
    return 2.36f;
}

int MVMFC_MSVS_CheckVersie()
{
    return 17;
}
