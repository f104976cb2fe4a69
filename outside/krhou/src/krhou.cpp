// The timber library's start and stop for a norm.
#include <krhou/krhou.h>

int Init_Hout_Dlls(HWND, SHORT norm, NormFnRecord* record)
{
    if (!krlib::IsKnownNorm(norm))
        return 0;
    if (record != nullptr)
        record->sNorm = norm;
    return 1;
}

void Desel_Hout_Dlls(NormFnRecord* record)
{
    if (record != nullptr)
        record->sNorm = 0;
}
