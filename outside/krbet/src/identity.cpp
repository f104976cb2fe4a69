// The library's start and stop hook and its compiler check.
#include <krbet/types.h>
#include <krlib/trace.h>

int Init_of_Exit_KRBET(const char* application, int init)
{
    return KRAPP_Init_of_Exit_Trace(application, "KRBET", init);
}

int KRBET_MSVS_CheckVersie()
{
    return 17;
}
