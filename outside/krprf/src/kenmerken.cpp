// Shape features and families of the type codes beside those of typen.cpp: prismatic, castellated and
// integrated sections, timber and concrete sections, values from the database, valid type numbers.
#include "helpers.h"

#include <krprf/profiel.h>
#include <krprf/profieltypen.h>

using krprf::TypeBetween;

namespace
{
INT YesNo(bool b)
{
    return b ? 1 : 0;
}

// The shape codes of the section library's contours that stand for a profile's shape.
constexpr SHORT CONTOUR_RECTANGLE = 0, CONTOUR_L = 1, CONTOUR_T = 5, CONTOUR_U = 11, CONTOUR_HOLLOW = 15,
                CONTOUR_I = 16, CONTOUR_ROUND = 26;

SHORT ContourShape(KRPRF_TYPE nType)
{
    if (KRPRF_IsKokerProfiel(nType) || KRPRF_IsRondeBuisProfiel(nType))
        return CONTOUR_HOLLOW;
    if (nType == PRF_ROND)
        return CONTOUR_ROUND;
    if (KRPRF_IsProfKenmerk_I_Vormig(nType))
        return CONTOUR_I;
    if (KRPRF_IsProfKenmerk_T_Vormig(nType))
        return CONTOUR_T;
    if (KRPRF_IsProfKenmerk_U_Vormig(nType))
        return CONTOUR_U;
    if (KRPRF_IsProfKenmerk_L_Vormig(nType))
        return CONTOUR_L;
    return CONTOUR_RECTANGLE;
}
} // namespace

extern "C" BOOL KRPRF_IsRaatProfiel(KRPRF_TYPE ePrfType)
{
    return TypeBetween(ePrfType, PRF_RAAT_IPE, PRF_RAAT_HEM) ? TRUE : FALSE;
}

extern "C" BOOL KRPRF_IsRondeBuisProfiel(KRPRF_TYPE ePrfType)
{
    return ePrfType == PRF_BUIS || ePrfType == PRF_CC_B ? TRUE : FALSE;
}

extern "C" BOOL KRPRF_IsHoutDrs(KRPRF_TYPE ePrfType)
{
    return KRPRF_IsBalkProfiel(ePrfType);
}

extern "C" BOOL KRPRF_IsBetonDrs(KRPRF_TYPE ePrfType)
{
    return KRPRF_IsBalkProfiel(ePrfType) || TypeBetween(ePrfType, PRF_KANAALPLAAT, PRF_VOORGESPANNEN_LIGGER)
               ? TRUE
               : FALSE;
}

extern "C" BOOL KRPRF_IsRegulierIvormigProfiel(KRPRF_TYPE ePrfType)
{
    // the rolled I sections: I-shaped, regular steel, not built up
    return KRPRF_IsProfKenmerk_I_Vormig(ePrfType) && KRPRF_IsRegulierStaalProfiel(ePrfType) ? TRUE : FALSE;
}

extern "C" INT KRPRF_IsProfKenmerk_Prismatisch(KRPRF_TYPE ePrfType)
{
    return YesNo(ePrfType != PRF_GEEN && !KRPRF_IsRaatProfiel(ePrfType));
}

extern "C" INT KRPRF_IsProfKenmerk_RaatProfiel(KRPRF_TYPE ePrfType)
{
    return YesNo(KRPRF_IsRaatProfiel(ePrfType));
}

extern "C" INT KRPRF_IsProfKenmerk_GeintegreerdProfiel(KRPRF_TYPE ePrfType)
{
    return YesNo(KRPRF_IsGeintegreerdProfiel(ePrfType));
}

extern "C" SHORT KRPRF_IsProfKenmerk(KRPRF_TYPE ePrfType, INT eTestMode)
{
    switch (eTestMode)
    {
    case ISPRF_I_VORMIG:
        return static_cast<SHORT>(KRPRF_IsProfKenmerk_I_Vormig(ePrfType));
    case ISPRF_DUBBELSYMMETRISCH:
        return static_cast<SHORT>(KRPRF_IsProfKenmerk_DubbelSymmetrisch(ePrfType));
    case ISPRF_SYMMETRISCH:
        // channels and T sections are symmetric about one axis, angles about none
        return static_cast<SHORT>(
            YesNo(KRPRF_IsProfKenmerk_DubbelSymmetrisch(ePrfType) || KRPRF_IsProfKenmerk_U_Vormig(ePrfType) ||
                  KRPRF_IsProfKenmerk_T_Vormig(ePrfType) || KRPRF_IsGeintegreerdProfiel(ePrfType)));
    case ISPRF_RAATPROFIEL:
        return static_cast<SHORT>(KRPRF_IsProfKenmerk_RaatProfiel(ePrfType));
    case ISPRF_KOKER:
        return static_cast<SHORT>(
            YesNo(KRPRF_IsKokerProfiel(ePrfType) || KRPRF_IsRondeBuisProfiel(ePrfType)));
    case ISPRF_PRISMATISCH:
        return static_cast<SHORT>(KRPRF_IsProfKenmerk_Prismatisch(ePrfType));
    case ISPRF_GEINTEGREERD:
        return static_cast<SHORT>(KRPRF_IsProfKenmerk_GeintegreerdProfiel(ePrfType));
    case ISPRF_VORM:
        return KRPRF_IsProfielEenheidPerMeter(ePrfType) ? SHORT{0} : ContourShape(ePrfType);
    default:
        return 0;
    }
}

extern "C" BOOL KRPRF_MagProfWaardenUitGeg(KRPRF_TYPE ePrfType)
{
    // the families the database holds with their tables' values, and the beam by its dimensions; not the
    // built-up, castellated, integrated, steel-concrete, precast and per-metre products, nor the newer
    // rolled series (HP, HL, HEC, HLZ)
    const bool bTabel = TypeBetween(ePrfType, PRF_INP, PRF_KOKER) || ePrfType == PRF_ROND ||
                        ePrfType == PRF_STRIP || ePrfType == PRF_HD ||
                        TypeBetween(ePrfType, PRF_UAP, PRF_HEMT) || ePrfType == PRF_UB || ePrfType == PRF_UC;
    return bTabel || ePrfType == PRF_BALK ? TRUE : FALSE;
}

extern "C" INT KRPRF_IsGeldigProfielTypeNummer_Normaal(KRPRF_TYPE ePrfType)
{
    const bool bGeldig = TypeBetween(ePrfType, PRF_BALK, PRF_STRIP) || TypeBetween(ePrfType, PRF_HD, 41) ||
                         TypeBetween(ePrfType, PRF_UB, PRF_HLZ) || ePrfType == 89 ||
                         TypeBetween(ePrfType, 96, PRF_VOORGESPANNEN_LIGGER);
    return YesNo(bGeldig);
}
