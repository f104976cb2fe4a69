// What the library's type codes stand for: rectangular beams, tubes and boxes, per-metre products,
// integrated, steel-concrete and compound profiles, and the shape features of the steel sections.
#include "helpers.h"

#include <krprf/profiel.h>

#include <algorithm>
#include <initializer_list>

using krprf::TypeBetween;

namespace
{
bool In(KRPRF_TYPE nType, std::initializer_list<KRPRF_TYPE> lijst)
{
    return std::find(lijst.begin(), lijst.end(), nType) != lijst.end();
}

// Rolled sections with two equal flanges and a web.
bool IsRolledI(KRPRF_TYPE nType)
{
    return In(nType, {PRF_INP, PRF_IPE, PRF_HEA, PRF_HEB, PRF_HEM, PRF_HD, PRF_HP, PRF_HL, PRF_HLZ, PRF_HEC,
                      PRF_UB, PRF_UC}) ||
           TypeBetween(nType, PRF_IPEA, PRF_HEAA);
}

BOOL Bool(bool b)
{
    return b ? TRUE : FALSE;
}
} // namespace

extern "C" BOOL KRPRF_IsBalkProfiel(KRPRF_TYPE nType)
{
    return Bool(In(nType, {PRF_BALK, PRF_B_H, PRF_H_B}));
}

extern "C" BOOL KRPRF_IsRondProfiel(KRPRF_TYPE nType)
{
    return Bool(In(nType, {PRF_ROND, PRF_BUIS, PRF_CC_B}));
}

extern "C" BOOL KRPRF_IsKokerProfiel(KRPRF_TYPE nType)
{
    return Bool(In(nType, {PRF_KOKER, PRF_CC_K}));
}

extern "C" BOOL KRPRF_IsDamwandProfiel(KRPRF_TYPE nType)
{
    return Bool(TypeBetween(nType, PRF_DAMWAND_EERSTE, PRF_DAMWAND_LAATSTE));
}

extern "C" BOOL KRPRF_IsDakPlaatProfiel(KRPRF_TYPE nType)
{
    return Bool(TypeBetween(nType, PRF_DAKPLAAT_EERSTE, PRF_DAKPLAAT_LAATSTE));
}

extern "C" BOOL KRPRF_IsProfielEenheidPerMeter(KRPRF_TYPE nType)
{
    return Bool(KRPRF_IsDamwandProfiel(nType) || KRPRF_IsDakPlaatProfiel(nType));
}

extern "C" BOOL KRPRF_IsGeintegreerdProfiel(KRPRF_TYPE nType)
{
    return Bool(TypeBetween(nType, PRF_IFB, 21) || nType == PRF_SIGMABEAM);
}

extern "C" BOOL KRPRF_IsStaalBetonProfiel(KRPRF_TYPE nType)
{
    return Bool(In(nType, {PRF_CC_K, PRF_CC_B}));
}

extern "C" BOOL KRPRF_IsSamengesteldStaalProfiel(KRPRF_TYPE nType)
{
    return Bool(TypeBetween(nType, PRF_2XU, PRF_NXI_PLATEN));
}

extern "C" BOOL KRPRF_IsRegulierStaalProfiel(KRPRF_TYPE nType)
{
    return Bool(IsRolledI(nType) ||
                In(nType, {PRF_UNP, PRF_T, PRF_HOEKSTAAL, PRF_BUIS, PRF_KOKER, PRF_ROND, PRF_STRIP, PRF_UAP,
                           PRF_UPE}) ||
                TypeBetween(nType, PRF_IPET, PRF_HEMT));
}

extern "C" INT KRPRF_IsProfKenmerk_I_Vormig(KRPRF_TYPE nType)
{
    // castellated beams and the integrated beams with a web keep the I shape; the THQ box does not
    return IsRolledI(nType) || TypeBetween(nType, PRF_RAAT_IPE, PRF_RAAT_HEM) ||
           In(nType, {PRF_IFB, PRF_SFB, PRF_SIGMABEAM});
}

extern "C" INT KRPRF_IsProfKenmerk_U_Vormig(KRPRF_TYPE nType)
{
    return In(nType, {PRF_UNP, PRF_UAP, PRF_UPE});
}

extern "C" INT KRPRF_IsProfKenmerk_T_Vormig(KRPRF_TYPE nType)
{
    return nType == PRF_T || TypeBetween(nType, PRF_IPET, PRF_HEMT);
}

extern "C" INT KRPRF_IsProfKenmerk_L_Vormig(KRPRF_TYPE nType)
{
    return nType == PRF_HOEKSTAAL;
}

extern "C" INT KRPRF_IsProfKenmerk_DubbelSymmetrisch(KRPRF_TYPE nType)
{
    // symmetric about both axes: the rolled and castellated I sections, tubes, boxes, bars and beams
    return IsRolledI(nType) || TypeBetween(nType, PRF_RAAT_IPE, PRF_RAAT_HEM) ||
           In(nType, {PRF_BUIS, PRF_KOKER, PRF_ROND, PRF_STRIP, PRF_CC_K, PRF_CC_B}) ||
           KRPRF_IsBalkProfiel(nType);
}
