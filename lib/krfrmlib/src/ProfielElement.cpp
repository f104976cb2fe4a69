// Type-code mappings and the bar-count search.
#include <krfrmlib/profielelement.h>

#include <cmath>

namespace
{
double Afstand(double dBreedte, double dDekking, double dDiameter, INT n)
{
    return n == 1 ? dBreedte : (dBreedte - 2.0 * dDekking - dDiameter) / (n - 1);
}
} // namespace

extern "C" INT KRFRMLIB_WapCombTypeUitIndex(INT iIndex)
{
    return iIndex >= 0 && iIndex <= 4 ? iIndex + 2 : 0;
}

extern "C" INT KRFRMLIB_CheckWapTypeIndex(INT iIndex)
{
    return iIndex >= 0 && iIndex <= 3 ? iIndex : -1;
}

extern "C" INT KRFRMLIB_StaafTypeUitIndex(INT iIndex)
{
    switch (iIndex)
    {
    case 4:
        return 5;
    case 5:
        return 4;
    default:
        return iIndex >= 0 && iIndex <= 3 ? iIndex : -1;
    }
}

extern "C" void KRFRMLIB_BepaalAantalStaven(double dBreedte, double dDekking, double dDiameter,
                                            double dMaxAfstand, INT iStap, INT* pnAantal, double* pdAfstand)
{
    if (pnAantal == nullptr)
        return;
    double dAfstand = Afstand(dBreedte, dDekking, dDiameter, *pnAantal);
    // Beyond this count the spacing cannot shrink further in a way that matters; it also bounds a search
    // over a width that is no number.
    constexpr INT MAX_AANTAL = 100000;
    if (iStap >= 1 && dMaxAfstand > 0.0 && std::isfinite(dMaxAfstand))
    {
        do
        {
            *pnAantal += iStap;
            dAfstand = Afstand(dBreedte, dDekking, dDiameter, *pnAantal);
        } while (!(dAfstand <= dMaxAfstand) && *pnAantal < MAX_AANTAL);
    }
    if (pdAfstand != nullptr)
        *pdAfstand = dAfstand;
}
