// The yield-stress check of the reinforcement page against the Annex C limits of the concrete rules.
#include <vlbdoc/YieldStrength.h>

#include <krbet/materials.h>
#include <krlib/krlib.h>
#include <mvmfc/MvMsgBox.h>

int CheckYieldStrength(HWND, short norm, UINT yieldStress)
{
    double upper = 0.0, lowest = 0.0, annexLower = 0.0;
    if (krlib::IsOfferedNorm(norm))
        EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(&upper, &lowest, &annexLower);
    const double value = yieldStress;
    HINSTANCE texts = KRLIB_GetTxtLib();
    if (lowest > value)
    {
        ResTekstMessageBox(nullptr, texts, "BET_VLOEISPANNING_TE_KLEIN_ERR", MB_ICONEXCLAMATION, lowest);
        return static_cast<int>(lowest);
    }
    if (value > upper)
    {
        ResTekstMessageBox(nullptr, texts, "BET_VLOEISPANNING_TE_GROOT_ERR", MB_ICONEXCLAMATION, upper);
        return static_cast<int>(upper);
    }
    if (annexLower > value)
        ResTekstMessageBox(nullptr, texts, "BET_WAARSCHUWING_VLOEISPANNING_EN2", MB_ICONINFORMATION,
                           annexLower, upper, lowest);
    return 0;
}
