// EN 1992-1-1 section 4: exposure classes, structural classes and the concrete cover; EN 206-1 Table F.1.
//
// Cover (4.4.1): structural class S4 (or the record's), +2 for 100 years, -1 for the strength of Table 4.3N,
// -1 for slab geometry, -1 for special quality control, within S1..S6. The freeze and chemical classes are
// not in Tables 4.4N/4.5N: they take the column of a comparable class (XF1, XF3, XA2 as XC4; XF2 as XD2/XS2;
// XF4 as XD3/XS3; XA1 as XC2/XC3; XA3 as XD1/XS1), and Table 4.3N's strength rule likewise. cmin,b is the bar
// (or bundle) diameter, +5 mm for dg > 32 mm; the stirrups get their own cmin and cnom.
#include <krbet/cover.h>
#include <krbet/materials.h>

#include "annex.h"
#include "util.h"

#include <algorithm>
#include <cmath>

using krbet::Annex;
using krbet::AnnexOf;

namespace
{

bool KnownClass(int c)
{
    return c >= MIL_X0 && c <= MIL_XA3;
}

// Table 4.3N: the strength class (fck [N/mm2]) from which the structural class may be reduced by 1.
double StrengthForReduction(int exposure)
{
    switch (exposure)
    {
    case MIL_X0:
    case MIL_XC1:
        return 30.0;
    case MIL_XC2:
    case MIL_XC3:
    case MIL_XA1:
        return 35.0;
    case MIL_XD3:
    case MIL_XS2:
    case MIL_XS3:
    case MIL_XF4:
        return 45.0;
    default:
        return 40.0; // XC4, XD1, XD2, XS1 and the freeze and chemical classes alike
    }
}

// cmin,dur of a structural class and an exposure class in one of the annex's tables; 0 when unknown.
double CoverTable(const Annex& a, const double (Annex::*table)[6][krbet::kCoverColumns], int klasse,
                  int exposure)
{
    const int column = krbet::CoverColumn(exposure);
    if (column < 0 || klasse < EN2_S1 || klasse > EN2_S6)
    {
        return krbet::kRefused;
    }
    return (a.*table)[klasse - 1][column];
}

bool FiniteSize(double v)
{
    return std::isfinite(v) && v >= 0.0;
}

} // namespace

int EN2_P11_4_4_1_2_table_4_3_N(const NormFnRecord* norm, int eBasisKlasse, MIL_milieuklassen eMilieu,
                                int iReferentiePeriode, double fck, BOOL bPlaatGeometrie,
                                BOOL bBijzondereKwaliteit)
{
    const Annex& a = AnnexOf(norm);
    if (a.baseStructuralClass == 0 || !KnownClass(eMilieu) || !std::isfinite(fck))
    {
        return 0;
    }
    int s = eBasisKlasse >= EN2_S1 && eBasisKlasse <= EN2_S6 ? eBasisKlasse : a.baseStructuralClass;
    if (iReferentiePeriode >= 100)
    {
        s += 2; // design working life of 100 years
    }
    if (fck >= StrengthForReduction(eMilieu) - 1e-9)
    {
        s -= 1;
    }
    if (bPlaatGeometrie)
    {
        s -= 1;
    }
    if (bBijzondereKwaliteit)
    {
        s -= 1;
    }
    return std::clamp(s, static_cast<int>(EN2_S1), static_cast<int>(EN2_S6));
}

double EN2_P11_4_4_1_2_table_4_4_N(const NormFnRecord* norm, EN2_struct_classes eKlasse,
                                   MIL_milieuklassen eMilieu)
{
    return CoverTable(AnnexOf(norm), &Annex::cminDurReinforcing, eKlasse, eMilieu);
}

double EN2_P11_4_4_1_2_table_4_5_N(const NormFnRecord* norm, EN2_struct_classes eKlasse,
                                   MIL_milieuklassen eMilieu)
{
    return CoverTable(AnnexOf(norm), &Annex::cminDurPrestressing, eKlasse, eMilieu);
}

double EN2_P11_4_4_1_2_table_4_2(double diameter, double dg)
{
    if (!krbet::NonNegative(diameter, dg))
    {
        return krbet::kRefused;
    }
    return dg > 32.0 ? diameter + 5.0 : diameter;
}

double EN2_P11_4_4_1_2_h2_cmin(double cmin_b, double cmin_dur, double delta_c_dur_gamma,
                               double delta_c_dur_st, double delta_c_dur_add)
{
    if (!krbet::NonNegative(cmin_b, cmin_dur) ||
        !krbet::Finite(delta_c_dur_gamma, delta_c_dur_st, delta_c_dur_add))
    {
        return krbet::kRefused;
    }
    return std::max(
        {cmin_b, cmin_dur + delta_c_dur_gamma - delta_c_dur_st - delta_c_dur_add, EN2_P11_4_4_1_h4_2_Min()});
}

double EN2_P11_4_4_1_h4_2_Min()
{
    return 10.0;
}

double EN2_P11_4_4_1_2_h9_min_sterkte(const NormFnRecord*)
{
    return 25.0;
}

void EN2_P11_NA_4_4_1_2(const NormFnRecord* norm, double* delta_c_dur_gamma, double* delta_c_dur_st,
                        double* delta_c_dur_add)
{
    const Annex& a = AnnexOf(norm);
    krbet::Store(delta_c_dur_gamma, a.dcDurGamma);
    krbet::Store(delta_c_dur_st, a.dcDurSt);
    krbet::Store(delta_c_dur_add, a.dcDurAdd);
}

double EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(const NormFnRecord* norm, NEE_JA eKwaliteitsborging)
{
    const Annex& a = AnnexOf(norm);
    return eKwaliteitsborging == JA ? a.dcDevQualityControl : a.dcDev;
}

double EN2_P11_4_4_1_1_h2_cnom(double cmin, double delta_c_dev)
{
    return krbet::NonNegative(cmin, delta_c_dev) ? cmin + delta_c_dev : krbet::kRefused;
}

int KRBET_bepaal_min_dekking_str(const NormFnRecord* norm, EN_min_dekking_str* p)
{
    if (p == nullptr)
    {
        return 0;
    }
    p->iConstructieklasseBerekend = 0;
    p->dCminDur = p->dCminDurPlus = p->dDeltaCdevGebruikt = 0.0;
    p->dCminBStaaf = p->dCminStaaf = p->dCnomStaaf = 0.0;
    p->dCminBBeugel = p->dCminBeugel = p->dCnomBeugel = 0.0;
    if (AnnexOf(norm).baseStructuralClass == 0 || !KnownClass(p->iMilieuklasse) ||
        !FiniteSize(p->dGrootsteKorrel) || !FiniteSize(p->dDiameterStaaf) ||
        !FiniteSize(p->dDiameterBeugel) || !std::isfinite(p->dFck))
    {
        return 0;
    }
    double fck = p->dFck;
    if (!(fck > 0.0))
    {
        p->szBetonKlasse[sizeof p->szBetonKlasse - 1] = '\0';
        double cube = 0.0;
        EN2_Str2Betonkwaliteit(norm, p->szBetonKlasse, &fck, &cube);
    }
    const auto exposure = static_cast<MIL_milieuklassen>(p->iMilieuklasse);
    const int s = EN2_P11_4_4_1_2_table_4_3_N(norm, p->iConstructieklasse, exposure, p->iReferentiePeriode,
                                              fck, p->bPlaatGeometrie, p->bBijzondereKwaliteit);
    const auto klasse = static_cast<EN2_struct_classes>(s);
    p->iConstructieklasseBerekend = s;
    p->dCminDur = p->bVoorspanstaal ? EN2_P11_4_4_1_2_table_4_5_N(norm, klasse, exposure)
                                    : EN2_P11_4_4_1_2_table_4_4_N(norm, klasse, exposure);
    double dGamma = 0.0, dSt = 0.0, dAdd = 0.0;
    EN2_P11_NA_4_4_1_2(norm, &dGamma, &dSt, &dAdd);
    dGamma = p->dDeltaCdurGamma >= 0.0 ? p->dDeltaCdurGamma : dGamma;
    dSt = p->dDeltaCdurSt >= 0.0 ? p->dDeltaCdurSt : dSt;
    dAdd = p->dDeltaCdurAdd >= 0.0 ? p->dDeltaCdurAdd : dAdd;
    p->dCminDurPlus = p->dCminDur + dGamma - dSt - dAdd;
    p->dDeltaCdevGebruikt = p->dDeltaCdev >= 0.0
                                ? p->dDeltaCdev
                                : EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(norm, p->bKwaliteitsborging ? JA : NEE);
    p->dCminBStaaf = EN2_P11_4_4_1_2_table_4_2(p->dDiameterStaaf, p->dGrootsteKorrel);
    p->dCminStaaf = EN2_P11_4_4_1_2_h2_cmin(p->dCminBStaaf, p->dCminDur, dGamma, dSt, dAdd);
    p->dCnomStaaf = EN2_P11_4_4_1_1_h2_cnom(p->dCminStaaf, p->dDeltaCdevGebruikt);
    if (p->dDiameterBeugel > 0.0)
    {
        p->dCminBBeugel = EN2_P11_4_4_1_2_table_4_2(p->dDiameterBeugel, p->dGrootsteKorrel);
        p->dCminBeugel = EN2_P11_4_4_1_2_h2_cmin(p->dCminBBeugel, p->dCminDur, dGamma, dSt, dAdd);
        p->dCnomBeugel = EN2_P11_4_4_1_1_h2_cnom(p->dCminBeugel, p->dDeltaCdevGebruikt);
    }
    if (!krbet::Finite(p->dCminDur, p->dCminDurPlus, p->dDeltaCdevGebruikt, p->dCminBStaaf, p->dCminStaaf,
                       p->dCnomStaaf, p->dCminBBeugel, p->dCminBeugel, p->dCnomBeugel))
    {
        p->iConstructieklasseBerekend = 0;
        p->dCminDur = p->dCminDurPlus = p->dDeltaCdevGebruikt = 0.0;
        p->dCminBStaaf = p->dCminStaaf = p->dCnomStaaf = 0.0;
        p->dCminBBeugel = p->dCminBeugel = p->dCnomBeugel = 0.0;
        return 0;
    }
    return 1;
}

MIL_milieuklassen EN2_P11_4_2_h3_milieu_oud2nieuw(const NormFnRecord*, int milieu_oud)
{
    // "1", "2A", "2B", "3", "4A", "4B", "5A", "5B", "5C" of the older Dutch code
    static constexpr MIL_milieuklassen kOud[] = {MIL_XC1, MIL_XC3, MIL_XF1, MIL_XD3, MIL_XS3,
                                                 MIL_XS3, MIL_XA1, MIL_XA2, MIL_XA3};
    if (KnownClass(milieu_oud))
    {
        return static_cast<MIL_milieuklassen>(milieu_oud);
    }
    if (milieu_oud >= 1 && milieu_oud <= 9)
    {
        return kOud[milieu_oud - 1];
    }
    return MIL_GEEN;
}

int KRBET_milieu_oud2nieuw(const NormFnRecord* norm, int milieu_oud)
{
    return EN2_P11_4_2_h3_milieu_oud2nieuw(norm, milieu_oud);
}

int KRBET_milieu_2_milieustruct(const NormFnRecord*, int iKlasse, int, int, STR_MILIEUGEGEVENS* pMilieu)
{
    if (pMilieu == nullptr)
    {
        return 0;
    }
    *pMilieu = STR_MILIEUGEGEVENS{};
    if (!KnownClass(iKlasse))
    {
        return 0;
    }
    if (iKlasse == MIL_X0)
        pMilieu->iX0 = 1;
    else if (iKlasse <= MIL_XC4)
        pMilieu->iXC = iKlasse - MIL_X0;
    else if (iKlasse <= MIL_XD3)
        pMilieu->iXD = iKlasse - MIL_XC4;
    else if (iKlasse <= MIL_XS3)
        pMilieu->iXS = iKlasse - MIL_XD3;
    else if (iKlasse <= MIL_XF4)
        pMilieu->iXF = iKlasse - MIL_XS3;
    else
        pMilieu->iXA = iKlasse - MIL_XF4;
    pMilieu->iKlasse = iKlasse;
    return 1;
}

int KRBET_milieustruct_2_milieu(const NormFnRecord* norm, const STR_MILIEUGEGEVENS* pMilieu)
{
    if (pMilieu == nullptr)
    {
        return MIL_GEEN;
    }
    const int candidates[] = {
        pMilieu->iXC >= 1 && pMilieu->iXC <= 4 ? MIL_X0 + pMilieu->iXC : 0,
        pMilieu->iXD >= 1 && pMilieu->iXD <= 3 ? MIL_XC4 + pMilieu->iXD : 0,
        pMilieu->iXS >= 1 && pMilieu->iXS <= 3 ? MIL_XD3 + pMilieu->iXS : 0,
        pMilieu->iXF >= 1 && pMilieu->iXF <= 4 ? MIL_XS3 + pMilieu->iXF : 0,
        pMilieu->iXA >= 1 && pMilieu->iXA <= 3 ? MIL_XF4 + pMilieu->iXA : 0,
    };
    // the class that asks the most cover, then the strongest concrete
    int best = pMilieu->iX0 != 0 ? static_cast<int>(MIL_X0) : MIL_GEEN;
    auto demand = [&](int c)
    {
        double strength = 0.0;
        char name[20];
        double wcf = 0.0, cement = 0.0, cube = 0.0;
        EN_206_1_Tabel_F1_Bepaal_WCF_Cement(norm, static_cast<MIL_milieuklassen>(c), &wcf, &cement, name,
                                            sizeof name);
        EN2_Str2Betonkwaliteit(norm, name, &strength, &cube);
        return 1000.0 * krbet::CoverColumn(c) + strength;
    };
    for (int c : candidates)
    {
        if (c != 0 && (best == MIL_GEEN || demand(c) > demand(best)))
        {
            best = c;
        }
    }
    return best != MIL_GEEN ? best : (KnownClass(pMilieu->iKlasse) ? pMilieu->iKlasse : MIL_GEEN);
}

Ok_or_Not_Ok EN_206_1_Tabel_F1_Bepaal_WCF_Cement(const NormFnRecord*, MIL_milieuklassen milieu, double* wcf,
                                                 double* cement, char* MinimumBetonklasse,
                                                 int dimMinimumBetonklasse)
{
    struct Row
    {
        double wcf, cement;
        const char* klasse;
    };
    // EN 206-1 Table F.1, X0 .. XA3
    static constexpr Row kRows[] = {
        {0.70, 200, "C12/15"}, {0.65, 260, "C20/25"}, {0.60, 280, "C25/30"}, {0.55, 280, "C30/37"},
        {0.50, 300, "C30/37"}, {0.55, 300, "C30/37"}, {0.55, 300, "C30/37"}, {0.45, 320, "C35/45"},
        {0.50, 300, "C30/37"}, {0.45, 300, "C35/45"}, {0.45, 340, "C35/45"}, {0.55, 300, "C30/37"},
        {0.55, 300, "C25/30"}, {0.50, 320, "C30/37"}, {0.45, 340, "C30/37"}, {0.55, 300, "C30/37"},
        {0.50, 320, "C30/37"}, {0.45, 360, "C35/45"},
    };
    const bool known = KnownClass(milieu);
    const Row row = known ? kRows[milieu - MIL_X0] : Row{0.0, 0.0, ""};
    krbet::Store(wcf, row.wcf);
    krbet::Store(cement, row.cement);
    const bool fits = krbet::CopyText(MinimumBetonklasse, dimMinimumBetonklasse, row.klasse);
    return known && fits ? Ok : Not_Ok;
}
