// The contour library's identity: its start and stop, and its release.
#include <krutl/identity.h>

#include <krlib/trace.h>

extern "C" int Init_of_Exit_KRUTL(const char* szApplicatie, int bInit)
{
    return KRAPP_Init_of_Exit_Trace(szApplicatie, "KRUTL", bInit);
}

extern "C" float Rel_Info_UTL()
{
    return 1.99f;
}

extern "C" int KRUTL_MSVS_CheckVersie()
{
    return 17;
}
