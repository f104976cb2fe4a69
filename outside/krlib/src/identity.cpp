// The library's start and stop hook and its compiler check.
#include <krlib/krlib.h>

int Init_of_Exit_KRLIB(const char* application, int init)
{
    return KRAPP_Init_of_Exit_Trace(application, "KRLIB", init);
}

int KRLIB_MSVS_CheckVersie()
{
    return 17;
}
