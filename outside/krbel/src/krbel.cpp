// The load rules' start and stop for a norm, and the library's identity.
#include "annex.h"

#include <krbel/krbel.h>
#include <krlib/trace.h>

int Init_Last_Dlls(HWND, SHORT norm, NormFnRecord* record)
{
    if (!krlib::IsKnownNorm(norm))
        return 0;
    krbel::SetStartedNorm(norm);
    if (record != nullptr)
        record->sNorm = norm;
    return 1;
}

void Desel_Last_Dlls(NormFnRecord* record)
{
    krbel::SetStartedNorm(0);
    if (record != nullptr)
        record->sNorm = 0;
}

int Init_of_Exit_KRBEL(const char* application, int init)
{
    return KRAPP_Init_of_Exit_Trace(application, "KRBEL", init);
}

float Rel_Info_KRBEL()
{
    return 6.72f;
}

int KRBEL_MSVS_CheckVersie()
{
    return 17;
}

int KRBEL_Check_EN2006()
{
    return 1;
}
