// Nationally determined parameters of EN 1992-1-1: recommended values (NORM_EC_CEN), Dutch annex
// (NORM_EC_NL), Belgian (NORM_EC_B), and the older Dutch code (NORM_NEN) as far as its projects need them.
//
// The Dutch annex values are those the scenarios give; the Dutch Table 4.5N is Table 4.4N raised by 5 mm but
// for X0 and XD3/XS3, which fits every given value; everything else is the recommended value. The Belgian
// annex follows the recommended values except k_f = 0. A code without a parameter holds NaN there.
#include "annex.h"

#include <limits>

namespace krbet
{
namespace
{

// EN 1992-1-1 Table 4.4N, cmin,dur for reinforcing steel [mm]
constexpr double kTable44N[6][kCoverColumns] = {
    {10, 10, 10, 15, 20, 25, 30}, {10, 10, 15, 20, 25, 30, 35}, {10, 10, 20, 25, 30, 35, 40},
    {10, 15, 25, 30, 35, 40, 45}, {15, 20, 30, 35, 40, 45, 50}, {20, 25, 35, 40, 45, 50, 55},
};

// EN 1992-1-1 Table 4.5N, cmin,dur for prestressing steel [mm]
constexpr double kTable45N[6][kCoverColumns] = {
    {10, 15, 20, 25, 30, 35, 40}, {10, 15, 25, 30, 35, 40, 45}, {10, 20, 30, 35, 40, 45, 50},
    {10, 25, 35, 40, 45, 50, 55}, {15, 30, 40, 45, 50, 55, 60}, {20, 35, 45, 50, 55, 60, 65},
};

// Dutch annex Table 4.5N as far as known: Table 4.4N raised by 5 mm except X0 and XD3/XS3 [mm]
constexpr double kTable45NDutch[6][kCoverColumns] = {
    {10, 15, 15, 20, 25, 30, 30}, {10, 15, 20, 25, 30, 35, 35}, {10, 15, 25, 30, 35, 40, 40},
    {10, 20, 30, 35, 40, 45, 45}, {15, 25, 35, 40, 45, 50, 50}, {20, 30, 40, 45, 50, 55, 55},
};

// A table that knows no parameter: every number NaN but the allowances every code shares.
Annex Blank(SHORT code)
{
    Annex a{};
    a.code = code;
    for (int s = 0; s < 6; ++s)
    {
        for (int c = 0; c < kCoverColumns; ++c)
        {
            a.cminDurReinforcing[s][c] = kNaN;
            a.cminDurPrestressing[s][c] = kNaN;
        }
    }
    for (double& w : a.wmax)
    {
        w = kNaN;
    }
    for (double& b : a.punchingBeta)
    {
        b = kNaN;
    }
    // 4.4.1.2(6) to (8): no allowance under any code
    a.dcDurGamma = 0.0;
    a.dcDurSt = 0.0;
    a.dcDurAdd = 0.0;
    return a;
}

// Recommended values of section 5, 10.9, 11, Annex E and EN 1992-1-2, and the helpers' minimum diameters.
void SetRecommendedAnalysisAndFire(Annex& a)
{
    a.theta0 = 1.0 / 200.0;
    a.redistributionK5 = 0.7;
    a.redistributionK6 = 0.8;
    a.gammaCE = 1.2;
    a.prestressK1 = 0.8;
    a.prestressK2 = 0.9;
    a.prestressK3 = 0.95;
    a.prestressK6 = 0.7;
    a.prestressK7 = 0.75;
    a.prestressK8 = 0.85;
    a.deltaSigmaPULS = 100.0;
    a.gammaDeltaPSup = 1.2;
    a.gammaDeltaPInf = 0.8;
    a.gammaDeltaPLinear = 1.0;
    // 5.10.9(1) Note: 1.05/0.95 pre-tensioned or unbonded, 1.10/0.90 post-tensioned bonded tendons; without
    // the kind of tendon the pair that holds for both
    a.rSup = 1.10;
    a.rInf = 0.90;
    a.cLRdcNumerator = 0.15;
    a.k1Lightweight = 0.15;
    a.vLMinFactor = 0.028;
    a.nuLightweightFactor = 0.5;
    a.k2LightweightPunching = 0.08;
    a.annexEApplies = TRUE;
    a.minBarDiameterBeam = 0.0;
    a.minBarDiameterSlab = 0.0;
    a.minBarDiameterWall = 0.0;
    a.minLinkDiameter = 0.0;
    a.minCrackReinforcementSettable = FALSE;
    a.gammaMFiThermal = 1.0;
    a.gammaMFiMechanical = 1.0;
    a.fireClass1MaxFck = 60.0; // C55/67, C60/75
    a.fireClass2MaxFck = 80.0; // C70/85, C80/95; C90/105 class 3
    a.fireColumnK[0] = 1.1;
    a.fireColumnK[1] = 1.3;
    a.fireKmBeam[0] = a.fireKmSlabCompression[0] = a.fireKmSlabTension120[0] = 0.98;
    a.fireKmBeam[1] = a.fireKmSlabCompression[1] = a.fireKmSlabTension120[1] = 0.95;
    a.fireKmSlabTension50[0] = 0.95;
    a.fireKmSlabTension50[1] = 0.85;
}

// The Dutch annex where it differs, and its own rules (10.9.4.3(8), 10.9.8, minimum diameters).
void SetDutchAnalysisAndFire(Annex& a)
{
    a.theta0 = 1.0 / 300.0;
    a.prestressK3 = 0.9;
    a.deltaSigmaPULS = 50.0;
    a.gammaDeltaPSup = 1.0;
    a.gammaDeltaPInf = 1.0;
    a.rSup = 1.0;
    a.rInf = 1.0;
    a.precastMinThickness = 150.0;
    a.precastWallMinThickness = 100.0;
    constexpr double kJointK1[4] = {0.9, 0.7, 0.3, 0.7};
    for (int i = 0; i < 4; ++i)
    {
        a.jointK1[i] = kJointK1[i];
    }
    a.jointK5 = 0.5;
    a.annexEApplies = FALSE;
    a.minBarDiameterBeam = 6.0;
    a.minBarDiameterSlab = 5.0;
    a.minBarDiameterWall = 5.0;
    a.minLinkDiameter = 5.0;
    a.minCrackReinforcementSettable = TRUE;
}

Annex MakeRecommended(SHORT code)
{
    Annex a = Blank(code);
    SetRecommendedAnalysisAndFire(a);
    a.gammaC = 1.5;
    a.gammaS = 1.15;
    a.gammaP = 1.15;
    a.gammaCAcc = 1.2;
    a.gammaSAcc = 1.0;
    a.gammaPAcc = 1.0;
    a.gammaPFav = 1.0;
    a.kF = 1.1;
    a.alphaCC = 1.0;
    a.alphaCT = 1.0;
    a.alphaLCC = 0.85;
    a.alphaLCT = 0.85;
    a.alphaCCPlain = 0.8;
    a.alphaCTPlain = 0.8;
    a.epsUdFactor = 0.9;
    a.epsUdFactorPrestressing = 0.9;
    for (int s = 0; s < 6; ++s)
    {
        for (int c = 0; c < kCoverColumns; ++c)
        {
            a.cminDurReinforcing[s][c] = kTable44N[s][c];
            a.cminDurPrestressing[s][c] = kTable45N[s][c];
        }
    }
    a.baseStructuralClass = 4;
    a.dcDev = 10.0;
    a.dcDevQualityControl = 5.0;
    a.cRdcNumerator = 0.18;
    a.k1Shear = 0.15;
    a.vMinFactor = 0.035;
    a.nuFactor = 0.6;
    a.nuFck = 250.0;
    a.cotThetaMin = 1.0;
    a.cotThetaMax = 2.5;
    a.punchingBeta[0] = 1.15;
    a.punchingBeta[1] = 1.4;
    a.punchingBeta[2] = 1.5;
    a.k1PunchingCompression = 0.1;
    a.k1PunchingTension = 0.1;
    a.punchingKMax = 1.5;
    a.punchingVRdMaxFactor = 0.4;
    a.punchingK = 1.5;
    a.k3Stress = 0.8;
    for (int c = 0; c < kCoverColumns; ++c)
    {
        a.wmax[c] = c <= 1 ? 0.4 : 0.3; // X0 and XC1 0.4 mm
        a.wmaxTimesKx[c] = false;
    }
    a.wmaxKxMax = 1.0;
    a.ktShortTerm = 0.6;
    a.ktLongTerm = 0.4;
    a.k3Crack = 3.4;
    a.k4Crack = 0.425;
    a.k1Spacing = 1.0;
    a.k2Spacing = 5.0;
    a.mandrelSmall = 4.0;
    a.mandrelLarge = 7.0;
    a.mandrelSmallMax = 16.0;
    a.minReinforcementDivisor = 1.2;
    a.minimumFormula91N = true;
    a.statusBelowCrackingMoment = KRBET_STATUS_MCR_EN;
    a.statusBelowAsMin = KRBET_STATUS_ASMIN_EN;
    a.asMaxFactor = 0.04;
    a.asMaxLapFactor = 0.08;
    a.beamAddition5 = 0.0;
    a.beta1Support = 0.15;
    a.rhoWMinFactor = 0.08;
    a.slMaxFactor = 0.75;
    a.slMaxLimit = std::numeric_limits<double>::infinity();
    a.sbMaxFactor = 0.6;
    a.stMaxFactor = 0.75;
    a.stMaxLimit = 600.0;
    a.shearAddition9 = 5.0;
    a.slabSpacingFactor = 2.0;
    a.slabSpacingMax = 250.0;
    a.slabAddition5 = 0.0;
    a.slabAddition6 = 0.0;
    a.ruleMinimumWithRestraint = TRUE;
    a.ruleMinimumWithoutRestraint = TRUE;
    a.columnMinDimension = 1.0;
    a.columnBarMinDiameter = 8.0;
    a.columnAsMinForce = 0.10;
    a.columnAsMinArea = 0.002;
    a.columnLinkSpacingFactor = 20.0;
    a.columnLinkSpacingMax = 400.0;
    a.wallAddition3 = 0.0;
    a.wallMinThickness = 1.0;
    a.wallThicknessPerAggregate = 0.0;
    a.wallAsMinVertical = 0.002;
    a.wallAsMinHorizontalFactor = 0.25;
    a.wallAsMinHorizontalAc = 0.001;
    a.beamMinWidth = 100.0;
    a.slabMinThickness = 80.0;
    a.minDimensionPerAggregate = 2.5;
    a.pileFlatRatio = false;
    a.pileRatioSmall = 0.005;
    a.pileAsMid = 2500.0;
    a.pileRatioLarge = 0.0025;
    a.pileAcSmall = 0.5e6;
    a.pileAcLarge = 1.0e6;
    a.pileMinDiameter = 16.0;
    a.pileMinBars = 6;
    a.pileMaxClearSpacing = 200.0;
    return a;
}

Annex MakeDutch()
{
    Annex a = MakeRecommended(NORM_EC_NL);
    SetDutchAnalysisAndFire(a);
    a.gammaP = 1.1;
    for (int s = 0; s < 6; ++s)
    {
        for (int c = 0; c < kCoverColumns; ++c)
        {
            a.cminDurPrestressing[s][c] = kTable45NDutch[s][c];
        }
    }
    a.dcDev = 5.0;
    a.dcDevQualityControl = 5.0;
    a.k1PunchingTension = 0.5;
    a.punchingKMax = 1.6;
    // X0, XC1 0.4; XC2..XC4 0.3 kx; XD, XS 0.2 kx; kx = cnom / cmin,dur within 1..2
    constexpr double kWmax[kCoverColumns] = {0.4, 0.4, 0.3, 0.3, 0.2, 0.2, 0.2};
    for (int c = 0; c < kCoverColumns; ++c)
    {
        a.wmax[c] = kWmax[c];
        a.wmaxTimesKx[c] = c > 1;
    }
    a.wmaxKxMax = 2.0;
    a.ktShortTerm = 0.4;
    a.minReinforcementDivisor = 1.25;
    a.minimumFormula91N = false; // the cracking moment alone
    a.statusBelowCrackingMoment = KRBET_STATUS_MCR_NL;
    a.statusBelowAsMin = KRBET_STATUS_ASMIN_NL;
    a.beamAddition5 = 6.0;
    a.slMaxLimit = 300.0;
    a.stMaxLimit = 500.0;
    a.stMaxLowShear = 500.0;
    a.stMaxLowShearRatio = 2.0 / 3.0;
    a.slabAddition5 = 5.0;
    a.slabAddition6 = 5.0;
    a.ruleMinimumWithRestraint = FALSE;
    a.columnMinDimension = 200.0;
    a.wallAddition3 = 5.0;
    a.wallMinThickness = 120.0;
    a.wallThicknessPerAggregate = 2.5;
    a.wallAsMinVertical = 0.0;
    a.wallAsMinHorizontalFactor = 0.0;
    a.wallAsMinHorizontalAc = 0.0;
    a.pileFlatRatio = true;
    a.pileRatioSmall = 0.003;
    a.pileRatioLarge = 0.003;
    a.pileMinDiameter = 12.0;
    a.pileMinBars = 4;
    return a;
}

Annex MakeBelgian()
{
    Annex a = MakeRecommended(NORM_EC_B);
    a.kF = 0.0;
    return a;
}

// The older Dutch code: its projects only need the minimum-reinforcement rule of their capacities.
Annex MakeOldDutch()
{
    const Annex dutch = MakeDutch();
    Annex a = Blank(NORM_NEN);
    a.minReinforcementDivisor = dutch.minReinforcementDivisor;
    a.statusBelowCrackingMoment = dutch.statusBelowCrackingMoment;
    a.statusBelowAsMin = dutch.statusBelowAsMin;
    return a;
}

// Indexed by norm code; code 0 stands for every code without a table.
Annex g_tables[] = {Blank(0), MakeOldDutch(), MakeDutch(), MakeBelgian(), MakeRecommended(NORM_EC_CEN)};

} // namespace

const Annex& AnnexOf(SHORT code)
{
    return krlib::IsKnownNorm(code) ? g_tables[code] : g_tables[0];
}

SHORT NormCode(const NormFnRecord* norm)
{
    return norm != nullptr ? norm->sNorm : KRBET_GetGestarteNorm();
}

const Annex& AnnexOf(const NormFnRecord* norm)
{
    return AnnexOf(NormCode(norm));
}

Annex* AnnexTableForTest(SHORT code)
{
    return krlib::IsKnownNorm(code) ? &g_tables[code] : nullptr;
}

int CoverColumn(int exposureClass)
{
    switch (exposureClass)
    {
    case MIL_X0:
        return 0;
    case MIL_XC1:
        return 1;
    case MIL_XC2:
    case MIL_XC3:
    case MIL_XA1:
        return 2;
    case MIL_XC4:
    case MIL_XF1:
    case MIL_XF3:
    case MIL_XA2:
        return 3;
    case MIL_XD1:
    case MIL_XS1:
    case MIL_XA3:
        return 4;
    case MIL_XD2:
    case MIL_XS2:
    case MIL_XF2:
        return 5;
    case MIL_XD3:
    case MIL_XS3:
    case MIL_XF4:
        return 6;
    default:
        return -1;
    }
}

} // namespace krbet

namespace
{
SHORT g_gestarteNorm = 0;
}

int Init_Beton_Dlls(HWND, SHORT sNorm, NormFnRecord* pNorm)
{
    if (pNorm != nullptr)
    {
        pNorm->sNorm = sNorm;
    }
    g_gestarteNorm = sNorm;
    return krlib::IsKnownNorm(sNorm) ? 1 : 0;
}

void Desel_Beton_Dlls(NormFnRecord*)
{
    g_gestarteNorm = 0;
}

SHORT KRBET_GetGestarteNorm()
{
    return g_gestarteNorm;
}

float Rel_Info_KRBET()
{
    return 1.0f;
}
