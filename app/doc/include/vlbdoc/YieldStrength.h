// The limits of a characteristic yield stress that the reinforcement page accepts (EN 1992-1-1 Annex C).
#pragma once

#include <win32/types.h>

// The limits of a characteristic yield stress [N/mm2] under the norm code: 0 when accepted (an Annex C
// warning may have been shown), else the violated limit (truncated), which the caller puts in the field.
int CheckYieldStrength(HWND owner, short norm, UINT yieldStress);
