// The profile library's suite: section values from dimensions, materials by name, and the library's
// state (error reporting, database versions, standard names, re-initialisation, the library folder).
#include "krprf_suite.h"

#include <krio/folders.h>
#include <krio/krio.h>
#include <krlib/krlib.h>
#include <krlib/morvatest.h>
#include <krprf/database.h>
#include <krunittest/wrappers.h>

#include <cstdio>
#include <cstring>

namespace krprf_suite
{
namespace
{
bool ISection(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_I_Opp(context, 300, 150, 10.7f, 7.1f, 15, 5380, kTolerance);
    verdict &= TESTPROC_KRPRF_I_Averf(context, 300, 150, 10.7f, 7.1f, 15, 1160, kTolerance);
    verdict &= TESTPROC_KRPRF_I_Iy(context, 300, 150, 10.7f, 7.1f, 15, 83560000, kTolerance);
    verdict &= TESTPROC_KRPRF_I_Iz(context, 300, 150, 10.7f, 7.1f, 15, 6040000, kTolerance);
    verdict &= TESTPROC_KRPRF_I_It(context, 300, 150, 10.7f, 7.1f, 15, 2, 201175, kTolerance);
    return verdict;
}

bool TorsionConstants(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_Raat_It(context, 400, 200, 25, 15, 35, 4122806, kTolerance);
    verdict &= TESTPROC_KRPRF_IFB_It(context, 250, 200, 30, 20, 40, 650, 35, 12776956, kTolerance);
    verdict &= TESTPROC_KRPRF_SFB_It(context, 250, 200, 30, 20, 40, 650, 35, 15784327, kTolerance);
    verdict &= TESTPROC_KRPRF_THQ_It(context, 250, 200, 30, 20, 40, 650, 35, 579322027, kTolerance);
    verdict &= TESTPROC_KRPRF_IFB_It(context, 250, 200, 30, 20, 0, 650, 35, 11502583, kTolerance);
    verdict &= TESTPROC_KRPRF_XS_Sigmabeam_It(context, 250, 20, 200, 30, 0, 650, 35, 11502583, kTolerance);
    // b, t, alpha, beta
    const double roark[][4] = {{2, 2, 0.208, 0.141},
                               {4, 2, 0.246, 0.229},
                               {8, 2, 0.282, 0.281},
                               {100, 2, 0.329, 0.329},
                               {9999, 1, 0.333, 0.333}};
    for (const auto& r : roark)
        verdict &= TESTPROC_KRPRF_GetRoarkTorsionalFactorsOTW(context, r[0], r[1], r[2], r[3], kTolerance);
    verdict &= TESTPROC_KRPRF_Tprof_It(context, 495.1, 305.5, 27.9, 17.3, 19.1, 2870000, kTolerance);
    verdict &= TESTPROC_KRPRF_Tprof_It(context, 101.5, 133.2, 7.8, 5.7, 7.6, 25900, kTolerance);
    return verdict;
}

bool Beam(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_Balk_It(context, 100, 300, 79190000, kTolerance);
    verdict &= TESTPROC_KRPRF_Balk_It(context, 300, 100, 474750000, kTolerance);
    verdict &= TESTPROC_KRPRF_Balk_Averf(context, 100, 300, 800, kTolerance);
    verdict &= TESTPROC_KRPRF_Balk_Averf(context, 300, 100, 800, kTolerance);
    return verdict;
}

bool ErrorMessages(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_SetReportStatus(context, TRUE);
    verdict &= TESTPROC_KRPRF_GetReportStatus(context, true);
    return verdict;
}

bool VersionsAndModules(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    if (MV_SettingGetCurrentFamilie() != 16 && HasSigmabeam())
        verdict &= TESTPROC_KRPRF_GetAlgemeen(context, 1, 13, 0);
    verdict &= TESTPROC_KRPRF_GetAlgemeen(context, 2, 2, 0);
    verdict &= TESTPROC_KRPRF_SetAlgemeen(context, 2, 2, 0);
    verdict &= TESTPROC_KRPRF_GetAlgemeen(context, 2, 2, 0);
    verdict &= TESTPROC_KRPRF_I_Sy(context, 400, 180, 13.5, 8.6, 21, 654000, kTolerance);
    verdict &= TESTPROC_KRPRF_I_Sz(context, 400, 180, 13.5, 8.6, 21, 114500, kTolerance);
    verdict &= TESTPROC_KRPRF_K_Sy(context, 200, 100, 10, 15, 25, 159050, kTolerance);
    verdict &= TESTPROC_KRPRF_K_Sy(context, 100, 200, 10, 15, 25, 97600, kTolerance);
    verdict &= TESTPROC_KRPRF_GetNormNaam(context, NORM_NEN, "NEN", 20);
    verdict &= TESTPROC_KRPRF_GetNormNaam(context, NORM_EC_NL, "Eurocode EN", 20);
    verdict &= TESTPROC_KRPRF_GetNormNaam(context, NORM_EC_CEN, "Eurocode EN", 20);
    verdict &= TESTPROC_KRPRF_EN_10219_2_A2_KokerStralenKoud(context, 6, 6, 12, kTolerance);
    verdict &= TESTPROC_KRPRF_EN_10219_2_A2_KokerStralenKoud(context, 10, 15, 25, kTolerance);
    verdict &= TESTPROC_KRPRF_EN_10219_2_A2_KokerStralenKoud(context, 20, 40, 60, kTolerance);
    verdict &= TESTPROC_KRPRF_EN_10210_2_A2_KokerStralenWarm(context, 10, 10, 15, kTolerance);
    return verdict;
}

bool TorsionAndWarping(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_I_Wt(context, 400, 180, 13.5f, 8.6f, 21, 36046, kTolerance);
    verdict &= TESTPROC_KRPRF_K_Wt(context, 200, 100, 10, 10, 15, 295298, kTolerance);
    verdict &= TESTPROC_KRPRF_I_WelvingX(context, 4, 400, 180, 8.6f, 13.5f, 490048000000.0, kTolerance);
    return verdict;
}

bool CastellatedWeightAndState(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_Raatligger_Steek_Gaten(context, 22, 50, 100, 100, 300, 1, kTolerance);
    verdict &= TESTPROC_KRPRF_Raatligger_Steek_Gaten(context, 4, 50, 0, 0, 0, 0, kTolerance);
    verdict &= TESTPROC_KRPRF_Raatligger_Steek_Gaten(context, 22, 250, 100, 100, 700, 1, kTolerance);
    verdict &= TESTPROC_KRPRF_Raatligger_Steek_Gaten(context, 22, 250, 0, 500, 1500, 1, kTolerance);
    verdict &=
        TESTPROC_KRPRF_raat_ber_Agemiddeld(context, 400, 180, 13.5f, 8.6f, 21, 6738, 0, 7592, kTolerance);
    verdict &=
        TESTPROC_KRPRF_raat_ber_Agemiddeld(context, 400, 180, 13.5f, 8.6f, 21, 6738, 50, 7520, kTolerance);
    verdict &= TESTPROC_KRPRF_BepaalProfielGewicht(context, 10000, 78.5, "[mm2]", "[kN/m3]", "[kN/mm]",
                                                   0.000785, kTolerance);
    verdict &= TESTPROC_KRPRF_BepaalProfielGewicht(context, 0.01, 78.5, "[m2]", "[kN/m3]", "[kN/m]", 0.785,
                                                   kTolerance);
    verdict &= TESTPROC_KRPRF_KillProfielDataBuffer(context);
    verdict &= TESTPROC_Init_of_Exit_KRPRF(context, "MVTEST", TRUE);
    verdict &= TESTPROC_KRPRF_MSVS_CheckVersie(context, 17);
    return verdict;
}

bool Materials(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_IsLichtBeton(context, "LC0/0", 1);
    verdict &= TESTPROC_KRPRF_IsLichtBeton(context, "LC12/15", 1);
    verdict &= TESTPROC_KRPRF_IsLichtBeton(context, "~LC12/15", 0);
    verdict &= TESTPROC_KRPRF_IsLichtBeton(context, "C12/15", 0);
    verdict &= TESTPROC_KRPRF_IsStaal(context, "S235", 1);
    verdict &= TESTPROC_KRPRF_IsStaal(context, "S460", 1);
    verdict &= TESTPROC_KRPRF_IsStaal(context, "S266", 1);
    verdict &= TESTPROC_KRPRF_IsStaal(context, "C12/15", 0);
    return verdict;
}

bool SimpleShapes(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const double d = 500, wand = 50, zijde = 500, h = 600, b = 400;
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_Rond_A(context, d, 196349, kTolerance);
    verdict &= TESTPROC_KRPRF_Rond_Omtrek(context, d, 1570.796, kTolerance);
    verdict &= TESTPROC_KRPRF_Rond_I(context, d, 3067961575, kTolerance);
    // no wall, a wall of half the diameter, and a tube
    const double buizen[][4] = {
        {0, 0, 1570.796, 0}, {250, 196349, 1570.796, 3067961575}, {wand, 70686, 1570.796, 1811320000}};
    for (const auto& bz : buizen)
    {
        verdict &= TESTPROC_KRPRF_Buis_A(context, d, bz[0], bz[1], kTolerance);
        verdict &= TESTPROC_KRPRF_Buis_Omtrek(context, d, bz[2], kTolerance);
        verdict &= TESTPROC_KRPRF_Buis_I(context, d, bz[0], bz[3], kTolerance);
    }
    verdict &= TESTPROC_KRPRF_Vierkant_A(context, zijde, 250000, kTolerance);
    verdict &= TESTPROC_KRPRF_Vierkant_Omtrek(context, zijde, 2000, kTolerance);
    verdict &= TESTPROC_KRPRF_Vierkant_I(context, zijde, 5208333333, kTolerance);
    verdict &= TESTPROC_KRPRF_Rechthoek_A(context, h, b, 240000, kTolerance);
    verdict &= TESTPROC_KRPRF_Rechthoek_Omtrek(context, h, b, 2000, kTolerance);
    verdict &= TESTPROC_KRPRF_Rechthoek_Iy(context, h, b, 7200000000, kTolerance);
    verdict &= TESTPROC_KRPRF_Rechthoek_Iz(context, h, b, 3200000000, kTolerance);
    verdict &=
        TESTPROC_KRPRF_StaalBetonBuis_I(context, d, wand, 200000000, 200000000, 3068000000, kTolerance);
    verdict &= TESTPROC_KRPRF_StaalBetonBuis_I(context, d, wand, 200000000, 20000000, 1937000000, kTolerance);
    verdict &= TESTPROC_KRPRF_StaalBetonBuis_A(context, d, wand, 200000000, 200000000, 196346, kTolerance);
    verdict &= TESTPROC_KRPRF_StaalBetonBuis_A(context, d, wand, 200000000, 20000000, 83252, kTolerance);
    verdict &= TESTPROC_KRPRF_ItKoker(context, 400, 600, 40, 60, 3876000000.0f, kTolerance);
    verdict &= TESTPROC_KRPRF_ItKoker(context, 600, 400, 60, 40, 3876000000.0f, kTolerance);
    return verdict;
}

bool SimpleBoxTorsion(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    // the walls meet: a solid section
    verdict &= TESTPROC_KRPRF_Koker_It_Simpel(context, 300, 100, 200, 150,
                                              300.0f * 200.0f * (300.0f * 300.0f + 200.0f * 200.0f) / 12.0f,
                                              kTolerance);
    verdict &= TESTPROC_KRPRF_Koker_It_Simpel(context, 300, 90, 200, 130, 6.4987e8f, kTolerance);
    verdict &= TESTPROC_KRPRF_Koker_It_Simpel(context, 300, 30, 200, 20, 3.8549e8f, kTolerance);
    return verdict;
}

bool CutOuts(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Sparing
    {
        double dOnder, dBoven, dGatOnder, dGatBoven;
        BOOL bGereduceerd;
        double dHoogte;
    };
    const Sparing sparingen[] = {{10, 15, 15, 20, FALSE, 5}, {10, 15, 12, 20, TRUE, 2},
                                 {10, 15, 12, 14, TRUE, 3},  {10, 15, 9, 16, TRUE, 0},
                                 {10, 15, 8, 13, TRUE, 2},   {10, 15, 1, 9.99, FALSE, 5},
                                 {-5, 5, -3, 1, TRUE, 6},    {-5, 5, -14, -6, FALSE, 10},
                                 {15, 10, 12, 20, FALSE, 0}, {10, 15, 20, 12, FALSE, 5}};
    bool verdict = true;
    for (const Sparing& s : sparingen)
        verdict &= TESTPROC_KRPRF_ReduceerHoogteMetSparing(
            context, s.dOnder, s.dBoven, s.dGatOnder, s.dGatBoven, s.bGereduceerd, s.dHoogte, kTolerance);
    return verdict;
}

bool SigmabeamValues(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const int iMetSigmabeam = KRPRF_IsMDBmetSigmabeam();
    return TESTPROC_KRPRF_IsMDBmetSigmabeam(context, iMetSigmabeam == 1 ? 1 : 0);
}

// The picture files of the library's folder, when that folder lies in the application-data folder.
bool Bitmaps(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const int kGrootte = 260;
    char szMap[kGrootte] = {};
    char szNaam[kGrootte] = {};
    GetProfBiblDir(KRLIB_GetMorvaTestPars(), MV_SettingGetCurrentFamilie(), szMap, szNaam);
    MV_ReplaceFirst(szMap, kGrootte, MV_GetAppDataDir(), "%APPDATA%\\");
    if (std::strstr(szMap, "%APPDATA%\\") == nullptr)
        return true;
    char szPad[kGrootte] = {};
    strncpy_s(szPad, kGrootte, MV_GetBibliotheekDirProfiel(), _TRUNCATE);
    MV_ReplaceFirst(szPad, kGrootte, MV_GetAppDataDir(), "%APPDATA%\\");
    const size_t nLengte = std::strlen(szPad);
    std::snprintf(szPad + nLengte, kGrootte - nLengte, "BMP\\au17.bmp");
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_GetBitmapFileName(context, "AU17", 115, szPad, kGrootte, TRUE);
    verdict &= TESTPROC_KRPRF_GetBitmapFileName(context, "IPE400", 4, "", kGrootte, FALSE);
    return verdict;
}

bool BoxInside(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_K_A_intern(context, 400, 300, 0, 0, 0, 120000, kTolerance);
    verdict &= TESTPROC_KRPRF_K_A_intern(context, 440, 340, 20, 0, 0, 120000, kTolerance);
    verdict &= TESTPROC_KRPRF_K_A_intern(context, 440, 340, 20, 40, 0, 119656.63706143592, kTolerance);
    return verdict;
}

bool AngleAndOpen(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_Hoekstaal_It(context, 150, 120, 12, 15, 162850, kTolerance);
    verdict &= TESTPROC_KRPRF_Hoekstaal_It(context, 150, 120, 12, 0, 155520, kTolerance);
    verdict &= TESTPROC_KRPRF_OpenSection_It(context, 120, 12, 69120, kTolerance);
    verdict &= TESTPROC_KRPRF_OpenSection_It(context, 150, 12, 86400, kTolerance);
    return verdict;
}
} // namespace

bool ValuesStep(STR_MVLIB_UNITTEST_CONTEXT* context, int iStap)
{
    switch (iStap)
    {
    case 2:
        return ISection(context);
    case 6:
        return TorsionConstants(context);
    case 8:
        return Beam(context);
    case 10:
        return ErrorMessages(context);
    case 13:
        return VersionsAndModules(context);
    case 15:
        return TorsionAndWarping(context);
    case 18:
        return CastellatedWeightAndState(context);
    case 20:
        return Materials(context);
    case 26:
        return SimpleShapes(context);
    case 32:
        return SimpleBoxTorsion(context);
    case 34:
        return CutOuts(context);
    case 36:
        return SigmabeamValues(context);
    case 39:
        return Bitmaps(context);
    case 41:
        return BoxInside(context);
    case 43:
        return AngleAndOpen(context);
    default:
        return false;
    }
}
} // namespace krprf_suite
