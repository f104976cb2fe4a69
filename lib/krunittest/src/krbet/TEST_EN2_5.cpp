// The concrete rules' scenario of EN 1992-1-1 section 5: deep members, second-order effects, imperfections,
// redistribution and prestress. Two blocks work on a rectangular section with two layers of bars, built
// and torn down for every case; their test procedures are this file's own and count in the suite alone.
#include "TEST_EN2_5.h"

#include "cases.h"
#include "scenario_frame.h"

#include <krbet/analysis.h>
#include <krbet/prestress.h>
#include <krbet/section.h>
#include <krlib/krlib.h>
#include <krutl/contour.h>

#include <cstdlib>

namespace scenarios::en2_5
{
constexpr const char* kSource = "lib/krunittest/src/krbet/TEST_EN2_5.cpp";

// One test section: the section record, its concrete and steel, its one area and that area's contour.
struct Doorsnede
{
    BETONDRSN* drsn;
    Materiaal* beton;
    Materiaal* staal;
    BETON_OPPERVLAK* oppervlak;
    ContourPunt* contour;
};

// Builds a rectangle of height x width [mm] of concrete fck with n bars of diameter d per layer, each bar
// carrying the value p; cover 30 mm, stirrups 6 mm. Non-zero when the section stands.
int TEST_EN2_5_CreateDoorsnede(const NormFnRecord* norm, double height, double width, double fck, double d,
                               int n, double p, Doorsnede* h)
{
    constexpr double c = 30.0;
    constexpr double s = 6.0;
    KRBET_Init_Drsn(h->drsn, 0, 28);
    h->oppervlak = static_cast<BETON_OPPERVLAK*>(std::calloc(1, sizeof(BETON_OPPERVLAK)));
    if (h->oppervlak == nullptr)
    {
        return 0;
    }
    auto dropArea = [h]
    {
        std::free(h->oppervlak);
        h->oppervlak = nullptr;
        return 0;
    };
    INT nPunten = 0;
    if (create_contour(0, height, width, 0, 0, 0, 0, 0, 0, 0, 0, &h->contour, &nPunten) == 0)
    {
        return dropArea();
    }
    if (KRBET_Create_Beton(norm, fck, 3, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 2.0, height, 2, &h->beton) ==
        0)
    {
        return dropArea();
    }
    if (KRBET_Create_BetonStaal(norm, 4, 500.0, 0.025, 1, 0, 0, &h->staal, 0) == 0)
    {
        return dropArea();
    }
    h->oppervlak->pMateriaal = h->beton;
    h->oppervlak->iIndex = 0;
    h->oppervlak->sVorm = 0;
    h->oppervlak->nPunten = nPunten;
    h->oppervlak->pPunten = h->contour;
    KRBET_Set_Drsn_Oppervlak(norm, h->drsn, 0, 1, h->oppervlak);
    KRBET_Set_MateriaalDwarskrachtBeton(norm, h->drsn, h->beton);
    const int result = KRBET_Bepaal_Drsn_Grootheden(norm, h->drsn, 6, 2, 0, 0);
    if (result == 0)
    {
        return dropArea();
    }
    const double z[2] = {-c - s - d / 2, -height + c + s + d / 2};
    KRBET_Set_Drsn_Pos_LangsWapening(norm, h->drsn, z[0], z[1]);
    auto* items = static_cast<KRBET_LANGSWAPITEM*>(
        KRLIB_calloc("LangsWapening", 2 * n, sizeof(KRBET_LANGSWAPITEM), __FILE__, __LINE__));
    if (items == nullptr)
    {
        return 0;
    }
    for (int layer = 0; layer < 2; ++layer)
    {
        for (int i = 0; i < n; ++i)
        {
            const int outer = i == 0 || i == n - 1 ? 1 : 0;
            KRBET_SetLangsWapItem(&items[layer * n + i], -c - i * (width - 2 * c) / (n - 1), z[layer], d, 1,
                                  2, h->staal, 1.0, 1.0, outer, 0, p, 0, 0.0, 0.0, 0);
        }
    }
    if (KRBET_Set_Drsn_LangsWapening(norm, h->drsn, 2 * n, items, 0) == 0)
    {
        // The section did not take the bars: they are still ours.
        KRLIB_Free("LangsWapening", &items, sizeof(KRBET_LANGSWAPITEM), __FILE__, __LINE__);
    }
    return result;
}

void TEST_EN2_5_DeleteDoorsnede(const NormFnRecord* norm, Doorsnede* h)
{
    if (h == nullptr || h->drsn == nullptr)
    {
        return;
    }
    BETONDRSN* drsn = h->drsn;
    // The areas and bars are the section's callers': taken before the rules let go of them.
    const int nAreas = drsn->nOppervlakken;
    BETON_OPPERVLAK* areas = drsn->pOppervlakken;
    KRBET_LANGSWAPITEM* bars = drsn->pLangsWap;
    KRBET_Delete_Drsn_Ber(norm, drsn);
    for (int i = 0; i < nAreas; ++i)
    {
        if (areas[i].pPunten != nullptr)
        {
            if (areas[i].pPunten == h->contour)
            {
                h->contour = nullptr;
            }
            KRLIB_Free("Contour", &areas[i].pPunten, sizeof(ContourPunt), __FILE__, __LINE__);
        }
    }
    // A contour that no area of the section took.
    KRLIB_Free("Contour", &h->contour, sizeof(ContourPunt), __FILE__, __LINE__);
    KRBET_Delete_Materiaal(norm, &h->beton);
    KRBET_Delete_Materiaal(norm, &h->staal);
    std::free(h->oppervlak);
    h->oppervlak = nullptr;
    KRBET_Delete_Materiaal(norm, &drsn->pDwarskrachtBeton);
    KRLIB_Free("LangsWapening", &bars, sizeof(KRBET_LANGSWAPITEM), __FILE__, __LINE__);
    KRLIB_Free("BETONDRSN", &h->drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
}

bool TESTPROC_EN2_P11_5_8_5_table_NB1(STR_MVLIB_UNITTEST_CONTEXT* context, const NormFnRecord* norm,
                                      const BETONDRSN* drsn, double fck, double As, double fyd, double NEd,
                                      double M0Ed, const KRBET_TABEL_NB1& expected, double tolerance)
{
    KRBET_TABEL_NB1 result{};
    MvLib_UnitTest_BeginTest(context, "EN2_P11_5_8_5_table_NB1", norm->sNorm);
    MvLib_UnitTest_WriteLine(context, "[input]");
    MvLib_UnitTest_LogDouble(context, "double", "fdck", fck, "Beton kwaliteit");
    MvLib_UnitTest_LogDouble(context, "double", "As", As, "Oppervlak beton staal");
    MvLib_UnitTest_LogDouble(context, "double", "fyd", fyd, "betonkwaliteit");
    MvLib_UnitTest_LogDouble(context, "double", "NEd", NEd, "Normaalkracht");
    MvLib_UnitTest_LogDouble(context, "double", "M0Ed", M0Ed, "Moment");
    EN2_P11_5_8_5_table_NB1(norm, drsn, As, fyd, NEd, M0Ed, &result);
    MvLib_UnitTest_WriteLine(context, "[output]");
    bool verdict = true;
    verdict &= MvLib_UnitTest_CheckDouble(context, "double", "alpha_n", expected.alpha_n, result.alpha_n,
                                          tolerance, "alpha_n = NEd/(fcd Ac + (Ast + Asc) fyd");
    verdict &= MvLib_UnitTest_CheckDouble(context, "double", "rho", expected.rho, result.rho, tolerance,
                                          "rho = (Ast + Asc)/Ac");
    verdict &= MvLib_UnitTest_CheckDouble(context, "double", "E_f", expected.E_f, result.E_f, tolerance,
                                          "Fictieve elasticiteitsmodulus");
    verdict &=
        MvLib_UnitTest_CheckDouble(context, "double", "EId", expected.EI, result.EI, tolerance, "EI = Ef I");
    verdict &= MvLib_UnitTest_CheckEnum(context, "int", "id", expected.id, result.id, "Test id");
    return CloseRecord(context, verdict);
}

bool TESTPROC_EN2_P11_5_10_2_2_h5(STR_MVLIB_UNITTEST_CONTEXT* context, const NormFnRecord* norm,
                                  const BETONDRSN* drsn, double fck_t0, double fbr_t0, double Eb_t0,
                                  double Myg, BOOL bLangsscheurenTredenNietOp,
                                  const KRBET_VOORSPANNING_AFLATEN& expected, int expectedFlag,
                                  double tolerance)
{
    auto* blok = static_cast<KRBET_VOORSPANNING_AFLATEN*>(std::calloc(1, sizeof(KRBET_VOORSPANNING_AFLATEN)));
    if (blok == nullptr)
    {
        return false;
    }
    constexpr const char* kFckT0 = "karakteristiek sterkte beton op MOMENT VAN ONTKISTEN [N/mm2]";
    constexpr const char* kLangsscheuren =
        "kan door beproeving of op basis van ervaring worden gerechtvaardigd dat "
        "langsscheuren zijn vermeden?";
    MvLib_UnitTest_BeginTest(context, "EN2_P11_5_10_2_2_h5", norm->sNorm);
    MvLib_UnitTest_WriteLine(context, "[input]");
    MvLib_UnitTest_LogDouble(context, "double", "fck_t0", fck_t0, kFckT0);
    MvLib_UnitTest_LogBOOL(context, "BOOL", "bLangsscheurenTredenNietOp", bLangsscheurenTredenNietOp,
                           kLangsscheuren);
    double sigma_max = 0.0;
    EN2_P11_5_10_2_2_h5(norm, fck_t0, bLangsscheurenTredenNietOp, blok, &sigma_max);
    MvLib_UnitTest_WriteLine(context, "[output]");
    bool verdict = true;
    verdict &= MvLib_UnitTest_CheckDouble(
        context, "double", "fck_t0", expected.fck_t0, blok->fck_t0, tolerance,
        "karakteristiek cilinder druksterkte beton op moment van ontkisten [N/mm2]");
    verdict &= MvLib_UnitTest_CheckDouble(context, "double", "xpos", expected.xpos, blok->xpos, tolerance,
                                          "positie in de ligger");
    verdict &= MvLib_UnitTest_CheckDouble(context, "double", "k6", expected.k6, blok->k6, tolerance,
                                          "factor m.b.t. mogelijkheid optreden van langsscheuren");
    verdict &= MvLib_UnitTest_CheckDouble(context, "double", "Sigma_max", expected.sigma_max, blok->sigma_max,
                                          tolerance, "maximaal toelaatbare betonspanning");

    *blok = {};
    MvLib_UnitTest_BeginTest(context, "EN2_P11_NA_5_10_2_2_h5_Ex", norm->sNorm);
    MvLib_UnitTest_WriteLine(context, "[input]");
    MvLib_UnitTest_LogEnum2(context, "BETONDRSN", "*pDoorsnede", 1, "pointer betondoorsnede");
    MvLib_UnitTest_LogDouble(context, "double", "fck_t0", fck_t0, kFckT0);
    MvLib_UnitTest_LogDouble(context, "double", "fbr_t0", fbr_t0, "buigtreksterkte bij aflaten [N/mm2]");
    MvLib_UnitTest_LogDouble(context, "double", "Eb_t0", Eb_t0,
                             "elasticiteitsmodulus beton op MOMENT VAN ONTKISTEN [N/mm2]");
    MvLib_UnitTest_LogDouble(context, "double", "Myg", Myg, "moment t.g.v. eigen gewicht [Nmm]");
    MvLib_UnitTest_LogBOOL(context, "BOOL", "bLangsscheurenTredenNietOp", bLangsscheurenTredenNietOp,
                           kLangsscheuren);
    GOOD_BAD flag = BAD;
    EN2_P11_NA_5_10_2_2_h5_Obsolete(norm, drsn, fck_t0, fbr_t0, Eb_t0, Myg, bLangsscheurenTredenNietOp, blok,
                                    &flag);
    MvLib_UnitTest_WriteLine(context, "[output]");
    verdict &= MvLib_UnitTest_CheckEnum(context, "enum GOOD_BAD", "*eGoodBad", expectedFlag, flag,
                                        "error flag (0 voldoet; 1 voldoet niet)");
    std::free(blok);
    return CloseRecord(context, verdict);
}

// A zeroed section record for one case; null when none can be had. The set-up starts it: a second start
// would leave the working storage of the first behind.
BETONDRSN* NewSection()
{
    return static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
}

// 5.3.1(3): deep members under codes 2 and 4.
bool DeepMembers(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    if (const SHORT code = NormCode(norm); !IsOfferedNorm(code))
    {
        if (!IsEurocodeNorm(code))
            UnknownEurocode(kSource, __LINE__);
        return true;
    }
    bool ok = true;
    for (const DeepMember& m : kDeepMembers)
        ok &= TESTPROC_EN2_P11_5_3_1_h3_Is_Gedrongen(context, norm, m.h, m.l, m.l0, m.deep, kTolerance);
    return ok;
}

// 5.8.5: Table NB.1 of the Dutch annex on a section of 400 x 300 with two bars of 12 per layer, fyd 435,
// NEd and M0Ed -10000000, under code 2 alone. False when no section can be had.
bool TableNB1(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm, bool& ok)
{
    struct Nb1Case
    {
        double fck, As, alpha_n, rho, E_f;
        int id;
    };
    static constexpr Nb1Case cases[] = {
        {12, 500, -8.492569, 0.004167, 2900, 12},  {16, 600, -6.489293, 0.005, 3250, 16},
        {20, 700, -5.250722, 0.005833, 3600, 20},  {25, 800, -4.258944, 0.006667, 3950, 20},
        {28, 1000, -3.738318, 0.008333, 3950, 20}, {30, 1000, -3.527337, 0.008333, 4450, 30},
        {35, 1000, -3.09119, 0.008333, 5000, 35},  {40, 1000, -2.751032, 0.008333, 5350, 40},
        {45, 1000, -2.478315, 0.008333, 5700, 45}, {50, 1000, -2.254791, 0.008333, 6050, 50},
        {55, 1000, -2.068252, 0.008333, 6400, 55}, {60, 1000, -1.91022, 0.008333, 6400, 60},
        {70, 1000, -1.657001, 0.008333, 6400, 70}, {80, 1000, -1.463058, 0.008333, 6400, 80},
        {90, 1000, -1.309758, 0.008333, 6400, 90},
    };
    if (!IsDutch(NormCode(norm)))
        return true;
    for (const Nb1Case& c : cases)
    {
        Doorsnede h{};
        h.drsn = NewSection();
        if (h.drsn == nullptr)
            return false;
        TEST_EN2_5_CreateDoorsnede(norm, 400, 300, c.fck, 12, 2, 0, &h);
        const KRBET_TABEL_NB1 expected{0.0, c.alpha_n, c.rho, c.E_f, 0.0, c.id};
        ok &= TESTPROC_EN2_P11_5_8_5_table_NB1(context, norm, h.drsn, c.fck, c.As, 435, -10000000, -10000000,
                                               expected, kTolerance);
        TEST_EN2_5_DeleteDoorsnede(norm, &h);
    }
    return true;
}

// 5.10.2.2(5): concrete stress at transfer on a section of 400 x 300, C30, 4 bars of 10 per layer, under
// codes 2 and 4. False when no section or result block can be had.
bool StressAtTransfer(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm, bool& ok)
{
    struct TransferCase
    {
        double p;
        BOOL langsscheuren;
        double sigma_max;
    };
    static constexpr TransferCase cases[] = {{500, 1, 17.5}, {0, 1, 17.5}, {500, 0, 15}, {0, 0, 15}};
    if (const SHORT code = NormCode(norm); !IsOfferedNorm(code))
    {
        if (!IsEurocodeNorm(code))
            UnknownEurocode(kSource, __LINE__);
        return true;
    }
    auto* expected =
        static_cast<KRBET_VOORSPANNING_AFLATEN*>(std::calloc(1, sizeof(KRBET_VOORSPANNING_AFLATEN)));
    if (expected == nullptr)
        return false;
    expected->fck_t0 = 25;
    expected->xpos = 0;
    expected->k6 = 0.7;
    for (const TransferCase& c : cases)
    {
        Doorsnede h{};
        h.drsn = NewSection();
        if (h.drsn == nullptr)
        {
            std::free(expected);
            return false;
        }
        TEST_EN2_5_CreateDoorsnede(norm, 400, 300, 30, 10, 4, c.p, &h);
        expected->sigma_max = c.sigma_max;
        ok &= TESTPROC_EN2_P11_5_10_2_2_h5(context, norm, h.drsn, 25, 2.2, 28500, 60000000, c.langsscheuren,
                                           *expected, 0, kTolerance);
        TEST_EN2_5_DeleteDoorsnede(norm, &h);
    }
    std::free(expected);
    return true;
}

// The initial prestress force of 5.10.3(1), the immediate losses of 5.10.4 and 5.10.5 (codes 2 and 4)
// and the time-dependent losses of 5.10.6, each block warned under codes other than 2 to 4.
bool PrestressLosses(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Initial
    {
        double Pmax, deltaPi, Pm0;
    };
    static constexpr Initial initial[] = {
        {0, 0, 0}, {50000, 12500, 37500}, {200000, 1000, 199000}, {50000, 9999000, 0}};
    struct Immediate
    {
        double elastic, relaxation, friction, slip, total;
    };
    static constexpr Immediate immediate[] = {{0, 0, 0, 0, 0},
                                              {12500, 27500, 50000, 0, 90000},
                                              {12500, 0, 50000, 0, 62500},
                                              {0, 27500, 50000, 0, 77500}};
    struct TimeDependent
    {
        double eps_cs, Ep, relaxation, Ecm, phi, sigma_c, Ap, Ac, Ic, z_cp, loss;
    };
    static constexpr TimeDependent timeDependent[] = {
        {0.0002, 195000, 15, 0, 0.1, 4, 150, 50000, 650000000, 125, 0},
        {0.0002, 195000, 15, 28500, 0.2, 4, 150, 0, 650000000, 125, 0},
        {0.0002, 195000, 15, 28500, 0.4, 4, 150, 50000, 650000000, 125, 58.46},
        {0.01, 50000, 0.25, 38000, 2, 0.05, 750, 25000, 5200000, 35, 293.09},
    };
    bool ok = true;
    if (IsEurocodeNorm(NormCode(norm)))
    {
        for (const Initial& c : initial)
            ok &= TESTPROC_EN2_P11_5_10_3_h2(context, norm, c.Pmax, c.deltaPi, c.Pm0, kTolerance);
    }
    else
        UnknownEurocode(kSource, __LINE__);
    if (const SHORT code = NormCode(norm); IsOfferedNorm(code))
    {
        for (const Immediate& c : immediate)
            ok &= TESTPROC_EN2_P11_5_10_3_h3(context, norm, c.elastic, c.relaxation, c.friction, c.slip,
                                             c.total, kTolerance);
    }
    else if (!IsEurocodeNorm(code))
        UnknownEurocode(kSource, __LINE__);
    if (IsEurocodeNorm(NormCode(norm)))
    {
        for (const TimeDependent& c : timeDependent)
            ok &= TESTPROC_EN2_P11_5_10_6(context, norm, c.eps_cs, c.Ep, c.relaxation, c.Ecm, c.phi,
                                          c.sigma_c, c.Ap, c.Ac, c.Ic, c.z_cp, c.loss, kTolerance);
    }
    else
        UnknownEurocode(kSource, __LINE__);
    return ok;
}

// The imperfection theta0 of 5.2(5) and the redistribution of 5.5(4): k5 and k6, then under no norm at
// all (the code 0 written into the record for the one case), and by steel kind; each block warned under
// codes other than 2 to 4.
bool ImperfectionAndRedistribution(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    bool ok = true;
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
        ok &=
            TESTPROC_EN2_P11_NA_5_2_h5_theta_0(context, norm, IsDutch(code) ? 1.0 / 300 : 0.005, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    if (IsEurocodeNorm(NormCode(norm)))
        ok &= TESTPROC_EN2_P11_NA_5_5_k5_k6(context, norm, 0.7, 0.8, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    const SHORT kept = norm->sNorm;
    norm->sNorm = 0;
    ok &= TESTPROC_EN2_P11_NA_5_5_k5_k6(context, norm, 0, 0, kTolerance);
    norm->sNorm = kept;
    if (IsEurocodeNorm(NormCode(norm)))
    {
        ok &= TESTPROC_EN2_P11_NA_5_5_h4_herverdeling(context, 2, 0.7, kTolerance);
        ok &= TESTPROC_EN2_P11_NA_5_5_h4_herverdeling(context, 10, 0.8, kTolerance);
    }
    else
        UnknownEurocode(kSource, __LINE__);
    return ok;
}

// Second-order effects: whether they may be ignored (5.8.2(6)), gamma_cE of 5.8.6(3) (warned under codes
// other than 2 to 4) and the equivalent moment and eccentricity of 5.8.8.2(2), (5.32).
bool SecondOrderEffects(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Equivalent
    {
        double first, second, equivalent;
    };
    static constexpr Equivalent equivalent[] = {{20, 10, 14}, {10, 20, 16}, {-15, 20, 8}};
    bool ok = true;
    ok &= TESTPROC_EN2_P11_5_8_2_h6(context, norm, 11000000, 1000000, 0.99, 1, kTolerance);
    ok &= TESTPROC_EN2_P11_5_8_2_h6(context, norm, 11000000, 1000000, 1.01, 0, kTolerance);
    if (IsEurocodeNorm(NormCode(norm)))
        ok &= TESTPROC_EN2_P11_NA_5_8_6(context, norm, 1.2, 1, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    for (const Equivalent& c : equivalent)
        ok &= TESTPROC_EN2_P11_5_8_8_2_frm_5_32_Meq(context, c.first, c.second, c.equivalent, kTolerance);
    for (const Equivalent& c : equivalent)
        ok &= TESTPROC_EN2_P11_5_8_8_2_h2(context, norm, c.first, c.second, c.equivalent, kTolerance);
    return ok;
}

// Prestress: k6 of 5.10.2.2(5) (codes 2 to 4), (5.41), k1 to k3 of 5.10.2.1 (codes 2 and 4, code 3 silent),
// the allowed initial stress and force of 5.10.3(2), gamma_delta_P of 5.10.8(3), delta_sigma_p,ULS of
// 5.10.8(2) and r_sup and r_inf of 5.10.9(1) (codes 2 and 4), and the design values of 5.10.8 and 5.10.9.
bool PrestressFactors(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Allowed
    {
        double fpk, fp01k, sigma, force;
    };
    static constexpr Allowed allowed[] = {{1000, 900, 750, 750000}, {1050, 900, 765, 765000}};
    struct GammaDeltaP
    {
        BOOL linear;
        double inf, sup;
    };
    static constexpr GammaDeltaP gammaDutch[] = {{1, 1.0, 1.0}, {0, 1.0, 1.0}};
    static constexpr GammaDeltaP gammaRecommended[] = {{1, 1.0, 1.0}, {0, 0.8, 1.2}};

    bool ok = true;
    if (IsEurocodeNorm(NormCode(norm)))
        ok &= TESTPROC_EN2_P11_NA_5_10_2_2_h5_k6(context, norm, 0.7, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    ok &= TESTPROC_EN2_P11_5_10_2_1_frm5_41(context, norm, 1000, 500, 500000, kTolerance);
    if (const SHORT code = NormCode(norm); IsOfferedNorm(code))
        ok &= TESTPROC_EN2_P11_NA_5_10_2_1_k(context, norm, 0.8, 0.9, IsDutch(code) ? 0.9 : 0.95, 1,
                                             kTolerance);
    else if (!IsEurocodeNorm(code))
        UnknownEurocode(kSource, __LINE__);
    for (const Allowed& c : allowed)
        ok &= TESTPROC_EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(context, norm, c.fpk, c.fp01k, c.sigma,
                                                              kTolerance);
    // Ap 1000
    for (const Allowed& c : allowed)
        ok &= TESTPROC_EN2_P11_5_10_3_h2_Pm0_toegestaan(context, norm, c.fpk, c.fp01k, 1000, c.force,
                                                        kTolerance);
    if (const SHORT code = NormCode(norm); IsOfferedNorm(code))
    {
        for (const GammaDeltaP& c : DutchOrOthers<GammaDeltaP>(code, gammaDutch, gammaRecommended))
            ok &= TESTPROC_EN2_P11_5_10_8_h3_Opm(context, norm, c.linear, c.inf, c.sup, kTolerance);
    }
    else
        UnknownEurocode(kSource, __LINE__);
    if (const SHORT code = NormCode(norm); IsOfferedNorm(code))
        ok &= TESTPROC_EN2_P11_5_10_8_h2(context, norm, IsDutch(code) ? 50 : 100, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    if (IsOfferedNorm(NormCode(norm)))
        ok &= TESTPROC_EN2_P11_NA_5_10_9_Opm(context, norm, 1.0, 1.0, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    ok &= TESTPROC_EN2_P11_5_10_8_h1(context, norm, 1.5, 1000, 1500, kTolerance);
    ok &= TESTPROC_EN2_P11_5_10_8_h3(context, norm, 1.2, 1.3, 1.56, kTolerance);
    ok &= TESTPROC_EN2_P11_5_10_9_h1(context, norm, 1.3, 1.1, 1000, 1300, 1100, kTolerance);
    return ok;
}

// Slenderness: the exponent a of 5.8.9(4) by shape, c of 5.8.8.2(4) and (5.28) of 5.8.7.3.
bool Slenderness(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Exponent
    {
        SHORT shape;
        double NEd, NRd, a;
    };
    static constexpr Exponent exponents[] = {{26, 10000, 200000, 2},      {26, 100000, 200000, 2},
                                             {0, 10000, 200000, 1},       {0, 40000, 200000, 1.0833},
                                             {0, 150000, 200000, 1.5833}, {0, 210000, 200000, 2}};
    struct Moment
    {
        double M0Ed, beta, NB, NEd, MEd;
    };
    static constexpr Moment moments[] = {
        {35.57, 0.874, 3043, 319.75, 39.22}, {85.55, 0.874, 3043, 319.75, 94.33},
        {35.57, 0.874, 3043, 0, 35.57},      {85.55, 0.874, 3043, 3043, 9999},
        {85.55, 0, 3043, 319.75, 85.55},     {0.874, 3043, 319.75, 35.57, 333.77}};
    bool ok = true;
    for (const Exponent& c : exponents)
        ok &= TESTPROC_EN2_P11_5_8_9_h4_factor_a(context, c.shape, c.NEd, c.NRd, c.a, kTolerance);
    ok &= TESTPROC_EN2_P11_5_8_8_2_h4_c(context, norm, 10, 8, 12, kTolerance);
    for (const Moment& c : moments)
        ok &= TESTPROC_EN2_P11_5_8_7_3_frm_5_28(context, c.M0Ed, c.beta, c.NB, c.NEd, c.MEd, kTolerance);
    return ok;
}
} // namespace scenarios::en2_5

BOOL TEST_EN2_5(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    using namespace scenarios::en2_5;
    // the scenario's own check of the code, before any block
    if (!IsEurocodeNorm(NormCode(norm)))
        UnknownEurocode(kSource, __LINE__);
    bool ok = true;
    ok &= DeepMembers(context, norm);
    if (!TableNB1(context, norm, ok) || !StressAtTransfer(context, norm, ok))
        return 0;
    ok &= PrestressLosses(context, norm);
    ok &= ImperfectionAndRedistribution(context, norm);
    ok &= SecondOrderEffects(context, norm);
    ok &= PrestressFactors(context, norm);
    ok &= Slenderness(context, norm);
    return ok;
}
