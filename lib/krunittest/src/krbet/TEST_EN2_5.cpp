// The concrete rules' scenario of EN 1992-1-1 section 5: deep members, second-order effects, imperfections,
// redistribution and prestress. Two blocks work on a rectangular section with two layers of bars, built
// and torn down for every case; their test procedures are this file's own and count in the suite alone.
#include "TEST_EN2_5.h"

#include <krbet/analysis.h>
#include <krbet/prestress.h>
#include <krbet/section.h>
#include <krfrmlib/meldingen.h>
#include <krlib/krlib.h>
#include <krunittest/wrappers.h>
#include <krutl/contour.h>

#include <cstdlib>

namespace test_en2_5
{
constexpr const char* kSource = "krunittest/src/krbet/TEST_EN2_5.cpp";
constexpr double kTol = 0.001;

void Warn(int line)
{
    MV_Warning("FALSE", kSource, line, "Unknown Eurocode NA");
}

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

void Count(STR_MVLIB_UNITTEST_CONTEXT* context, bool verdict)
{
    MvLib_UnitTest_CountResult(context, verdict ? 1 : 0, nullptr);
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
    MvLib_UnitTest_LogTestResult(context, verdict);
    Count(context, verdict);
    return verdict;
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
    MvLib_UnitTest_LogTestResult(context, verdict);
    Count(context, verdict);
    return verdict;
}

// A zeroed section record for one case; null when none can be had. The set-up starts it: a second start
// would leave the working storage of the first behind.
BETONDRSN* NewSection()
{
    return static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
}

struct Nb1Case
{
    double fck, As, alpha_n, rho, E_f;
    int id;
};

constexpr Nb1Case kNb1Cases[] = {
    {12, 500, -8.492569, 0.004167, 2900, 12},  {16, 600, -6.489293, 0.005, 3250, 16},
    {20, 700, -5.250722, 0.005833, 3600, 20},  {25, 800, -4.258944, 0.006667, 3950, 20},
    {28, 1000, -3.738318, 0.008333, 3950, 20}, {30, 1000, -3.527337, 0.008333, 4450, 30},
    {35, 1000, -3.09119, 0.008333, 5000, 35},  {40, 1000, -2.751032, 0.008333, 5350, 40},
    {45, 1000, -2.478315, 0.008333, 5700, 45}, {50, 1000, -2.254791, 0.008333, 6050, 50},
    {55, 1000, -2.068252, 0.008333, 6400, 55}, {60, 1000, -1.91022, 0.008333, 6400, 60},
    {70, 1000, -1.657001, 0.008333, 6400, 70}, {80, 1000, -1.463058, 0.008333, 6400, 80},
    {90, 1000, -1.309758, 0.008333, 6400, 90},
};

struct TransferCase
{
    double p;
    BOOL langsscheuren;
    double sigma_max;
};

constexpr TransferCase kTransferCases[] = {{500, 1, 17.5}, {0, 1, 17.5}, {500, 0, 15}, {0, 0, 15}};
} // namespace test_en2_5

BOOL TEST_EN2_5(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace test_en2_5;
    BOOL ok = 1;

    // Norm check.
    if (const SHORT code = norm->sNorm; code != 2 && code != 3 && code != 4)
    {
        Warn(__LINE__);
    }

    // 5.3.1(3): deep members.
    if (const SHORT code = norm->sNorm; code == 2 || code == 4)
    {
        ok &= TESTPROC_EN2_P11_5_3_1_h3_Is_Gedrongen(context, norm, 0, 0, 0, 0, kTol);
        ok &= TESTPROC_EN2_P11_5_3_1_h3_Is_Gedrongen(context, norm, 300, 901, 0, 0, kTol);
        ok &= TESTPROC_EN2_P11_5_3_1_h3_Is_Gedrongen(context, norm, 300, 899, 0, 1, kTol);
        ok &= TESTPROC_EN2_P11_5_3_1_h3_Is_Gedrongen(context, norm, 300, 0, 601, 0, kTol);
        ok &= TESTPROC_EN2_P11_5_3_1_h3_Is_Gedrongen(context, norm, 300, 0, 599, 1, kTol);
    }
    else if (code != 3)
    {
        Warn(__LINE__);
    }

    // 5.8.5: Table NB.1 of the Dutch annex on a section of 400 x 300.
    if (norm->sNorm == 2)
    {
        for (const Nb1Case& c : kNb1Cases)
        {
            Doorsnede h{};
            h.drsn = NewSection();
            if (h.drsn == nullptr)
            {
                return 0;
            }
            TEST_EN2_5_CreateDoorsnede(norm, 400, 300, c.fck, 12, 2, 0, &h);
            const KRBET_TABEL_NB1 expected{0.0, c.alpha_n, c.rho, c.E_f, 0.0, c.id};
            ok &= TESTPROC_EN2_P11_5_8_5_table_NB1(context, norm, h.drsn, c.fck, c.As, 435, -10000000,
                                                   -10000000, expected, kTol);
            TEST_EN2_5_DeleteDoorsnede(norm, &h);
        }
    }

    // 5.10.2.2(5): concrete stress at transfer on a section of 400 x 300, C30, 4 bars of 10 per layer.
    if (const SHORT code = norm->sNorm; code == 2 || code == 4)
    {
        auto* expected =
            static_cast<KRBET_VOORSPANNING_AFLATEN*>(std::calloc(1, sizeof(KRBET_VOORSPANNING_AFLATEN)));
        if (expected == nullptr)
        {
            return 0;
        }
        expected->fck_t0 = 25;
        expected->xpos = 0;
        expected->k6 = 0.7;
        for (const TransferCase& c : kTransferCases)
        {
            Doorsnede h{};
            h.drsn = NewSection();
            if (h.drsn == nullptr)
            {
                std::free(expected);
                return 0;
            }
            TEST_EN2_5_CreateDoorsnede(norm, 400, 300, 30, 10, 4, c.p, &h);
            expected->sigma_max = c.sigma_max;
            ok &= TESTPROC_EN2_P11_5_10_2_2_h5(context, norm, h.drsn, 25, 2.2, 28500, 60000000,
                                               c.langsscheuren, *expected, 0, kTol);
            TEST_EN2_5_DeleteDoorsnede(norm, &h);
        }
        std::free(expected);
    }
    else if (code != 3)
    {
        Warn(__LINE__);
    }

    // 5.10.3(1): initial prestress force.
    if (const SHORT code = norm->sNorm; code >= 2 && code <= 4)
    {
        ok &= TESTPROC_EN2_P11_5_10_3_h2(context, norm, 0, 0, 0, kTol);
        ok &= TESTPROC_EN2_P11_5_10_3_h2(context, norm, 50000, 12500, 37500, kTol);
        ok &= TESTPROC_EN2_P11_5_10_3_h2(context, norm, 200000, 1000, 199000, kTol);
        ok &= TESTPROC_EN2_P11_5_10_3_h2(context, norm, 50000, 9999000, 0, kTol);
    }
    else
    {
        Warn(__LINE__);
    }

    // 5.10.4, 5.10.5: immediate losses.
    if (const SHORT code = norm->sNorm; code == 2 || code == 4)
    {
        ok &= TESTPROC_EN2_P11_5_10_3_h3(context, norm, 0, 0, 0, 0, 0, kTol);
        ok &= TESTPROC_EN2_P11_5_10_3_h3(context, norm, 12500, 27500, 50000, 0, 90000, kTol);
        ok &= TESTPROC_EN2_P11_5_10_3_h3(context, norm, 12500, 0, 50000, 0, 62500, kTol);
        ok &= TESTPROC_EN2_P11_5_10_3_h3(context, norm, 0, 27500, 50000, 0, 77500, kTol);
    }
    else if (code != 3)
    {
        Warn(__LINE__);
    }

    // 5.10.6: time-dependent losses.
    if (const SHORT code = norm->sNorm; code >= 2 && code <= 4)
    {
        ok &= TESTPROC_EN2_P11_5_10_6(context, norm, 0.0002, 195000, 15, 0, 0.1, 4, 150, 50000, 650000000,
                                      125, 0, kTol);
        ok &= TESTPROC_EN2_P11_5_10_6(context, norm, 0.0002, 195000, 15, 28500, 0.2, 4, 150, 0, 650000000,
                                      125, 0, kTol);
        ok &= TESTPROC_EN2_P11_5_10_6(context, norm, 0.0002, 195000, 15, 28500, 0.4, 4, 150, 50000, 650000000,
                                      125, 58.46, kTol);
        ok &= TESTPROC_EN2_P11_5_10_6(context, norm, 0.01, 50000, 0.25, 38000, 2, 0.05, 750, 25000, 5200000,
                                      35, 293.09, kTol);
    }
    else
    {
        Warn(__LINE__);
    }

    // 5.2(5): imperfection.
    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_5_2_h5_theta_0(context, norm, 1.0 / 300, kTol);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_5_2_h5_theta_0(context, norm, 0.005, kTol);
        break;
    default:
        Warn(__LINE__);
        break;
    }

    // 5.5(4): redistribution factors, then under no norm at all.
    if (const SHORT code = norm->sNorm; code >= 2 && code <= 4)
    {
        ok &= TESTPROC_EN2_P11_NA_5_5_k5_k6(context, norm, 0.7, 0.8, kTol);
    }
    else
    {
        Warn(__LINE__);
    }
    {
        const SHORT kept = norm->sNorm;
        norm->sNorm = 0;
        ok &= TESTPROC_EN2_P11_NA_5_5_k5_k6(context, norm, 0, 0, kTol);
        norm->sNorm = kept;
    }

    // 5.5(4): redistribution by steel kind.
    if (const SHORT code = norm->sNorm; code >= 2 && code <= 4)
    {
        ok &= TESTPROC_EN2_P11_NA_5_5_h4_herverdeling(context, 2, 0.7, kTol);
        ok &= TESTPROC_EN2_P11_NA_5_5_h4_herverdeling(context, 10, 0.8, kTol);
    }
    else
    {
        Warn(__LINE__);
    }

    // 5.8.2(6).
    ok &= TESTPROC_EN2_P11_5_8_2_h6(context, norm, 11000000, 1000000, 0.99, 1, kTol);
    ok &= TESTPROC_EN2_P11_5_8_2_h6(context, norm, 11000000, 1000000, 1.01, 0, kTol);

    // 5.8.6(3): gamma_cE.
    if (const SHORT code = norm->sNorm; code >= 2 && code <= 4)
    {
        ok &= TESTPROC_EN2_P11_NA_5_8_6(context, norm, 1.2, 1, kTol);
    }
    else
    {
        Warn(__LINE__);
    }

    // 5.8.8.2(2) (5.32): equivalent moment and eccentricity.
    ok &= TESTPROC_EN2_P11_5_8_8_2_frm_5_32_Meq(context, 20, 10, 14, kTol);
    ok &= TESTPROC_EN2_P11_5_8_8_2_frm_5_32_Meq(context, 10, 20, 16, kTol);
    ok &= TESTPROC_EN2_P11_5_8_8_2_frm_5_32_Meq(context, -15, 20, 8, kTol);
    ok &= TESTPROC_EN2_P11_5_8_8_2_h2(context, norm, 20, 10, 14, kTol);
    ok &= TESTPROC_EN2_P11_5_8_8_2_h2(context, norm, 10, 20, 16, kTol);
    ok &= TESTPROC_EN2_P11_5_8_8_2_h2(context, norm, -15, 20, 8, kTol);

    // 5.10.2.2(5): k6.
    if (const SHORT code = norm->sNorm; code >= 2 && code <= 4)
    {
        ok &= TESTPROC_EN2_P11_NA_5_10_2_2_h5_k6(context, norm, 0.7, kTol);
    }
    else
    {
        Warn(__LINE__);
    }

    // 5.10.2.1 (5.41).
    ok &= TESTPROC_EN2_P11_5_10_2_1_frm5_41(context, norm, 1000, 500, 500000, kTol);

    // 5.10.2.1: k1, k2, k3.
    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_5_10_2_1_k(context, norm, 0.8, 0.9, 0.9, 1, kTol);
        break;
    case 4:
        ok &= TESTPROC_EN2_P11_NA_5_10_2_1_k(context, norm, 0.8, 0.9, 0.95, 1, kTol);
        break;
    case 3:
        break;
    default:
        Warn(__LINE__);
        break;
    }

    // 5.10.3(2): the allowed initial stress and force.
    ok &= TESTPROC_EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(context, norm, 1000, 900, 750, kTol);
    ok &= TESTPROC_EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(context, norm, 1050, 900, 765, kTol);
    ok &= TESTPROC_EN2_P11_5_10_3_h2_Pm0_toegestaan(context, norm, 1000, 900, 1000, 750000, kTol);
    ok &= TESTPROC_EN2_P11_5_10_3_h2_Pm0_toegestaan(context, norm, 1050, 900, 1000, 765000, kTol);

    // 5.10.8(3): gamma_delta_P.
    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_5_10_8_h3_Opm(context, norm, 1, 1.0, 1.0, kTol);
        ok &= TESTPROC_EN2_P11_5_10_8_h3_Opm(context, norm, 0, 1.0, 1.0, kTol);
        break;
    case 4:
        ok &= TESTPROC_EN2_P11_5_10_8_h3_Opm(context, norm, 1, 1.0, 1.0, kTol);
        ok &= TESTPROC_EN2_P11_5_10_8_h3_Opm(context, norm, 0, 0.8, 1.2, kTol);
        break;
    default:
        Warn(__LINE__);
        break;
    }

    // 5.10.8(2): delta_sigma_p,ULS.
    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_5_10_8_h2(context, norm, 50, kTol);
        break;
    case 4:
        ok &= TESTPROC_EN2_P11_5_10_8_h2(context, norm, 100, kTol);
        break;
    default:
        Warn(__LINE__);
        break;
    }

    // 5.10.9(1): r_sup, r_inf.
    if (const SHORT code = norm->sNorm; code == 2 || code == 4)
    {
        ok &= TESTPROC_EN2_P11_NA_5_10_9_Opm(context, norm, 1.0, 1.0, kTol);
    }
    else
    {
        Warn(__LINE__);
    }

    // 5.10.8, 5.10.9: design values of prestress.
    ok &= TESTPROC_EN2_P11_5_10_8_h1(context, norm, 1.5, 1000, 1500, kTol);
    ok &= TESTPROC_EN2_P11_5_10_8_h3(context, norm, 1.2, 1.3, 1.56, kTol);
    ok &= TESTPROC_EN2_P11_5_10_9_h1(context, norm, 1.3, 1.1, 1000, 1300, 1100, kTol);

    // 5.8.9(4): exponent a.
    ok &= TESTPROC_EN2_P11_5_8_9_h4_factor_a(context, 26, 10000, 200000, 2, kTol);
    ok &= TESTPROC_EN2_P11_5_8_9_h4_factor_a(context, 26, 100000, 200000, 2, kTol);
    ok &= TESTPROC_EN2_P11_5_8_9_h4_factor_a(context, 0, 10000, 200000, 1, kTol);
    ok &= TESTPROC_EN2_P11_5_8_9_h4_factor_a(context, 0, 40000, 200000, 1.0833, kTol);
    ok &= TESTPROC_EN2_P11_5_8_9_h4_factor_a(context, 0, 150000, 200000, 1.5833, kTol);
    ok &= TESTPROC_EN2_P11_5_8_9_h4_factor_a(context, 0, 210000, 200000, 2, kTol);

    // 5.8.8.2(4): c.
    ok &= TESTPROC_EN2_P11_5_8_8_2_h4_c(context, norm, 10, 8, 12, kTol);

    // 5.8.7.3 (5.28).
    ok &= TESTPROC_EN2_P11_5_8_7_3_frm_5_28(context, 35.57, 0.874, 3043, 319.75, 39.22, kTol);
    ok &= TESTPROC_EN2_P11_5_8_7_3_frm_5_28(context, 85.55, 0.874, 3043, 319.75, 94.33, kTol);
    ok &= TESTPROC_EN2_P11_5_8_7_3_frm_5_28(context, 35.57, 0.874, 3043, 0, 35.57, kTol);
    ok &= TESTPROC_EN2_P11_5_8_7_3_frm_5_28(context, 85.55, 0.874, 3043, 3043, 9999, kTol);
    ok &= TESTPROC_EN2_P11_5_8_7_3_frm_5_28(context, 85.55, 0, 3043, 319.75, 85.55, kTol);
    ok &= TESTPROC_EN2_P11_5_8_7_3_frm_5_28(context, 0.874, 3043, 319.75, 35.57, 333.77, kTol);

    return ok;
}
