// The concrete rules' scenario of EN 1992-1-1 section 3: strength, stiffness and strains of concrete,
// densities, shrinkage and creep (3.1.4, Annex B), relaxation and ductility of prestressing steel, the
// annex factors of 3.1.6, fctm,fl of 3.1.8, the names of strength classes and the reading of their texts.
#include "TEST_EN2_3.h"

#include "cases.h"
#include "scenario_frame.h"

#include <krbet/materials.h>
#include <krlib/krlib.h>

#include <cstdlib>
#include <cstring>

namespace scenarios::en2_3
{
constexpr const char* kSource = "lib/krunittest/src/krbet/TEST_EN2_3.cpp";

// The result blocks handed to the shrinkage and creep functions, and the creep values the cases read.
constexpr size_t kShrinkageBlock = 176;
constexpr size_t kCreepBlock = 140;
constexpr size_t kAtT0Corrected = 44, kAtFcm = 52, kAtPhi0 = 116, kAtBetaC = 124;

double DoubleAt(const unsigned char* block, size_t offset)
{
    double value;
    std::memcpy(&value, block + offset, sizeof value);
    return value;
}

void SetDoubleAt(unsigned char* block, size_t offset, double value)
{
    std::memcpy(block + offset, &value, sizeof value);
}

// The inputs both procedures log, in the function's order (ts or t0 by its name and comment).
void LogAgeInputs(STR_MVLIB_UNITTEST_CONTEXT* context, double fck, double h0, double RH,
                  const char* startName, double start, const char* startComment, int cement, double t)
{
    MvLib_UnitTest_WriteLine(context, "[input]");
    MvLib_UnitTest_LogDouble(context, "double", "fck", fck,
                             "karakteristiek cilinderdruksterkte na 28 dagen [N/mm2]");
    MvLib_UnitTest_LogDouble(context, "double", "h0", h0,
                             "fictieve dikte                                 [mm]");
    MvLib_UnitTest_LogDouble(context, "double", "RH", RH,
                             "relatieve vochtigheid                          [%]");
    MvLib_UnitTest_LogDouble(context, "double", startName, start, startComment);
    MvLib_UnitTest_LogEnum(context, "enum EC_CEMENT_KLASSE", "cement", cement, "cementsterkteklasse");
    MvLib_UnitTest_LogDouble(context, "double", "t", t,
                             "ouderdom in dagen van het beton op het beschouwde moment");
}

// One creep case: its expected block taken from the heap and freed after the call; false when the block
// cannot be had.
bool CreepCase(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm, bool& verdict, double fck, double h0,
               double RH, double t0, int cement, double t, double t0Corrected, double fcm, double phi0,
               double betaC, double phi)
{
    auto* expected = static_cast<unsigned char*>(std::calloc(1, kCreepBlock));
    if (expected == nullptr)
        return false;
    SetDoubleAt(expected, kAtT0Corrected, t0Corrected);
    SetDoubleAt(expected, kAtFcm, fcm);
    SetDoubleAt(expected, kAtPhi0, phi0);
    SetDoubleAt(expected, kAtBetaC, betaC);
    verdict &= TESTPROC_EN2_P11_Bijlage_B1_tbv_3_1_4_h4(context, norm, fck, h0, RH, t0, cement, t, expected,
                                                        phi, kTolerance);
    std::free(expected);
    return true;
}

// C30/37: strengths, modulus and strains; Poisson's ratio cracked and uncracked; densities by material kind.
bool Concrete(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Density
    {
        SHORT kind;
        double density;
    };
    static constexpr Density densities[] = {{2, 2400}, {11, 2000}, {1, 0}};
    bool ok = true;
    ok &= TESTPROC_EN2_P11_3_1_1_fctm(context, norm, 30, 2.896, kTolerance);
    ok &= TESTPROC_EN2_P11_3_1_1_Ecm(context, norm, 30, 32837, kTolerance);
    ok &= TESTPROC_EN2_P11_3_1_1_fctk95(context, norm, 30, 3.765, kTolerance);
    ok &= TESTPROC_EN2_P11_3_1_1_fctk05(context, norm, 30, 2.028, kTolerance);
    ok &= TESTPROC_EN2_P11_3_1_1_eps_c23(context, norm, 30, 2, 0.00175, kTolerance);
    ok &= TESTPROC_EN2_P11_3_1_1_eps_cu23(context, norm, 30, 2, 0.0035, kTolerance);
    ok &= TESTPROC_EN2_P11_3_1_1_Poisson(context, norm, 0, 0.2, kTolerance);
    ok &= TESTPROC_EN2_P11_3_1_1_Poisson(context, norm, 1, 0.0, kTolerance);
    for (const Density& c : densities)
        ok &= TESTPROC_EN2_P11_3_1_2_Rho_Sterkte(context, c.kind, c.density, kTolerance);
    return ok;
}

// Creep of Annex B.1 under codes 2 to 4. False when a block cannot be had.
bool Creep(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm, bool& ok)
{
    struct Case
    {
        double fck, h0, RH, t0;
        int cement;
        double t, t0Corrected, fcm, phi0, betaC, phi;
    };
    static constexpr Case cases[] = {
        {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0},
        {12, 1, 1, 5, 2, 15, 0.5, 20, 27.7, 0.376, 10.39},
        {90, 350, 80, 5, 2, 35, 5, 98, 1.062, 0.357, 0.3796},
        {30, 1250, 100, 5, 1, 20, 2.49, 38, 2.06, 0.265, 0.548},
        {999, 9999, 999, 100, 3, 200, 103.6, 1007, 0.062, 0.665, 0.0412},
    };
    if (!IsEurocodeNorm(KRLIB_GetNormBeton()))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    for (const Case& c : cases)
    {
        if (!CreepCase(context, norm, ok, c.fck, c.h0, c.RH, c.t0, c.cement, c.t, c.t0Corrected, c.fcm,
                       c.phi0, c.betaC, c.phi))
            return false;
    }
    return true;
}

// Shrinkage, the steels' strains, relaxation and densities, the annex's alpha_cc and alpha_ct, fctm,fl
// of 3.1.8, s of 3.1.2(9) by cement class and Es.
bool ShrinkageAndSteel(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Shrinkage
    {
        double fck, h0, RH, ts;
        int cement;
        double t, eps_cs;
    };
    static constexpr Shrinkage shrinkage[] = {
        {0, 0, 0, 0, 2, 0, 0},
        {12, 1, 1, 5, 1, 15, 0.0005592},
        {90, 350, 80, 5, 3, 35, 0.0001533},
        {30, 1250, 100, 5, 3, 20, 0.00002956},
        {999, 9999, 999, 100, 2, 1, 0.0004482},
        {12, 1, 1, 5, 0, 15, 0.0002914},
    };
    struct Flexural
    {
        double h, byFormula, fctmfl;
    };
    static constexpr Flexural flexural[] = {{1000, 12, 20}, {100, 30, 30}};
    struct CementS
    {
        int cement;
        double s;
    };
    static constexpr CementS cementS[] = {{1, 0.38}, {2, 0.25}, {3, 0.2}, {0, 0}};
    bool ok = true;
    for (const Shrinkage& c : shrinkage)
        ok &= TESTPROC_EN2_P11_3_1_4_h6_epscs(context, norm, c.fck, c.h0, c.RH, c.ts, c.cement, c.t, c.eps_cs,
                                              kTolerance);
    ok &= TESTPROC_EN2_P11_3_2_7_Bepaal_eps_sud(context, 0.1, 0.09, kTolerance);
    for (const Relaxation& c : kRelaxation)
        ok &= TESTPROC_EN2_P11_3_3_2(context, norm, 1000, c.relaxationClass, 750, 500, c.loss, kTolerance);
    ok &= TESTPROC_EN2_P11_3_3_6_h4_SM_voorspanstaal(context, 7850, kTolerance);
    ok &= TESTPROC_EN2_P11_3_3_6_Bepaal_eps_sud(context, 0.1, 0.09, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_3_1_6(context, norm, 1, 1, 1, kTolerance);
    // fctm 20
    for (const Flexural& c : flexural)
        ok &= TESTPROC_EN2_P11_3_1_8_Bep_fctm_fl(context, c.h, 20, c.byFormula, c.fctmfl, kTolerance);
    for (const CementS& c : cementS)
        ok &= TESTPROC_EN2_P11_3_1_2_h9_Bepaal_s(context, c.cement, c.s, kTolerance);
    ok &= TESTPROC_EN2_P11_3_2_7_Es(context, norm, 200000, kTolerance);
    ok &= TESTPROC_EN2_P11_3_2_7_h3_SM_betonstaal(context, 7850, kTolerance);
    return ok;
}

// Names of the strength classes, normal-weight (0) and lightweight (6) aggregate, in a buffer of 21; a
// strength of 4.5 has none.
bool ClassNames(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct ClassName
    {
        double fck;
        const char* name;
    };
    static constexpr ClassName normal[] = {
        {12, "C12/15"}, {16, "C16/20"}, {20, "C20/25"}, {25, "C25/30"},  {28, "C28/35"}, {30, "C30/37"},
        {35, "C35/45"}, {40, "C40/50"}, {45, "C45/55"}, {50, "C50/60"},  {53, "C53/65"}, {55, "C55/67"},
        {60, "C60/75"}, {70, "C70/85"}, {80, "C80/95"}, {90, "C90/105"},
    };
    static constexpr ClassName light[] = {
        {12, "LC12/13"}, {16, "LC16/18"}, {20, "LC20/22"}, {25, "LC25/28"}, {30, "LC30/33"},
        {35, "LC35/38"}, {40, "LC40/44"}, {45, "LC45/50"}, {50, "LC50/55"}, {55, "LC55/60"},
        {60, "LC60/66"}, {70, "LC70/77"}, {80, "LC80/88"},
    };
    bool ok = true;
    for (const ClassName& c : normal)
        ok &= TESTPROC_EN2_P11_3_1_SetBetonKwaliteit(context, norm, c.fck, 0, 21, c.name, 1, kTolerance);
    ok &= TESTPROC_EN2_P11_3_1_SetBetonKwaliteit(context, norm, 4.5, 0, 21, "", 0, kTolerance);
    for (const ClassName& c : light)
        ok &= TESTPROC_EN2_P11_3_1_SetBetonKwaliteit(context, norm, c.fck, 6, 21, c.name, 1, kTolerance);
    ok &= TESTPROC_EN2_P11_3_1_SetBetonKwaliteit(context, norm, 4.5, 6, 21, "", 0, kTolerance);
    return ok;
}
} // namespace scenarios::en2_3

bool TESTPROC_EN2_P11_3_1_4_h6_epscs(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* /*norm*/, double fck,
                                     double h0, double RH, double ts, int cement, double t, double eps_cs,
                                     double tolerance)
{
    using namespace scenarios;
    using namespace scenarios::en2_3;
    void* block = std::calloc(1, kShrinkageBlock);
    if (block == nullptr)
        return false;
    MvLib_UnitTest_BeginTest(context, "EN2_P11_3_1_4_h6_epscs", KRLIB_GetNormBeton());
    LogAgeInputs(context, fck, h0, RH, "ts", ts, "ouderdom in dagen van beton bij begin droogkrimp", cement,
                 t);
    const double actual = EN2_P11_3_1_4_h6_epscs(fck, h0, RH, ts, static_cast<EC_CEMENT_KLASSE>(cement), t,
                                                 static_cast<KRBET_KRIMP*>(block));
    MvLib_UnitTest_WriteLine(context, "[output]");
    const bool verdict = MvLib_UnitTest_CheckDouble(context, "double", "eps_cs", eps_cs, actual, tolerance,
                                                    "u Test returncode");
    std::free(block);
    return CloseRecord(context, verdict);
}

bool TESTPROC_EN2_P11_Bijlage_B1_tbv_3_1_4_h4(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* /*norm*/,
                                              double fck, double h0, double RH, double t0, int cement,
                                              double t, const unsigned char* expected, double phi,
                                              double tolerance)
{
    using namespace scenarios;
    using namespace scenarios::en2_3;
    auto* block = static_cast<unsigned char*>(std::calloc(1, kCreepBlock));
    if (block == nullptr)
        return false;
    MvLib_UnitTest_BeginTest(context, "EN2_P11_Bijlage_B1_tbv_3_1_4_h4", KRLIB_GetNormBeton());
    LogAgeInputs(context, fck, h0, RH, "t0", t0, "ouderdom in dagen van beton op moment van belasten", cement,
                 t);
    const double actual = EN2_P11_Bijlage_B1_tbv_3_1_4_h4(
        fck, h0, RH, t0, static_cast<EC_CEMENT_KLASSE>(cement), t, reinterpret_cast<KRBET_KRUIP*>(block));
    MvLib_UnitTest_WriteLine(context, "[output]");
    struct Compared
    {
        const char* name;
        size_t offset;
        const char* comment;
    };
    static const Compared kCompared[] = {
        {"t0_corr", kAtT0Corrected, "gecorrigeerde t0 ivm de cementklasse volgens formule (B.9)"},
        {"fcm", kAtFcm, "gemiddelde cilinderdruksterkte [N/mm2]"},
        {"phi_0", kAtPhi0, "zie formule (B.2)"},
        {"beta_c", kAtBetaC, "zie formule (B.7)"},
    };
    bool verdict = true;
    for (const Compared& c : kCompared)
        verdict &= MvLib_UnitTest_CheckDouble(context, "double", c.name, DoubleAt(expected, c.offset),
                                              DoubleAt(block, c.offset), tolerance, c.comment);
    verdict &= MvLib_UnitTest_CheckDouble(context, "double", "phi", phi, actual, tolerance,
                                          "kruipfactor volgens bijlage B1");
    std::free(block);
    return CloseRecord(context, verdict);
}

BOOL TEST_EN2_3(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios::en2_3;
    bool ok = true;
    ok &= Concrete(context, norm);
    if (!Creep(context, norm, ok))
        return 0;
    ok &= ShrinkageAndSteel(context, norm);
    ok &= ClassNames(context, norm);
    ok &= TEST_EN2_3_Str2Betonkwaliteit(context, norm) != 0;
    return ok;
}

BOOL TEST_EN2_3_Str2Betonkwaliteit(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    bool ok = true;
    for (const StrengthClassText& c : kStrengthClassTexts)
        ok &= TESTPROC_EN2_Str2Betonkwaliteit(context, norm, c.text, c.first, c.second, c.rcode, kTolerance);
    return ok;
}
