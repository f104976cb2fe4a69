// The profile library's suite: weights and section values of named profiles from the database, the
// areas of the Sigmabeam sections, and compound profile names.
#include "krprf_suite.h"

#include <krprf/doorsnede.h>
#include <krprf/naammaken.h>
#include <krprf/profiel.h>
#include <krprf/profwaarden.h>
#include <krprf/sigmabeam.h>
#include <krutl/utl.h>
#include <win32/crt.h>

#include <cstring>
#include <utility>
#include <vector>

namespace krprf_suite
{
namespace
{
struct Weight
{
    const char* szNaam; // null: the lookup before
    double dSG;         // kN/m3
    const char* szEenheid;
    const char* szLabel;
    float fVerwacht;
};

const Weight kWeights[] = {
    {"IPE400", 78.5, "[kN/mm]", "gew staal IPE400", 0.000663f},
    {nullptr, 78.5, "[kg/m]", "gew staal IPE400", 66.3f},
    {"I=400.0/180.0/8.6/13.5/21.0", 78.5, "[kN/mm]", "gew staal I=400.0/180.0/8.6/13.5/21.0", 0.000663f},
    {"RAAT-IPE400", 78.5, "[kN/mm]", "gew staal RAAT-IPE400", 0.000663f},
    {"RAAT-IPE400-100-0", 78.5, "[kN/mm]", "gew staal RAAT-IPE400-100-0", 0.000663f},
    {"RAAT-IPE400-100-100", 78.5, "[kN/mm]", "gew staal RAAT-IPE400-100-100", 0.000686f},
    {"IFB320-500*15+HEA650", 78.5, "[kN/mm]", "gew staal IFB320-500*15+HEA650", 0.0015379f},
    {"SFB390-HEA400+500*15", 78.5, "[kN/mm]", "gew staal SFB390-HEA400+500*15", 0.0018382f},
    {"THQ180*5-240*40-450*20", 78.5, "[kN/mm]", "gew staal THQ180*5-240*40-450*20", 0.0016014f},
    {"ROND 320", 4.06, "[kN/mm]", "gew hout  rond", 0.000327f},
    {"ROND 320", 24.0, "[kN/mm]", "gew beton rond", 0.00193f},
    {"ROND 320", 78.5, "[kN/mm]", "gew staal rond", 0.006313f},
    {"B*H 1000*250", 4.06, "[kN/mm]", "gew hout  rechth", 0.001015f},
    {"B*H 1000*250", 24.0, "[kN/mm]", "gew beton rechth", 0.006f},
    {"B*H 1000*250", 78.5, "[kN/mm]", "gew staal rechth", 0.019625f},
};

// A field the row does not list.
constexpr float X = -1.0f;
constexpr int kFieldCount = 15;
const char* const kFieldNames[kFieldCount] = {"h",  "b",  "tw", "tf",   "r",    "a",    "agem", "averf",
                                              "Iy", "Iz", "It", "Wely", "Wply", "Welz", "Wplz"};

float* Field(ProfWaarden& w, int i)
{
    float* const velden[kFieldCount] = {&w.fH,  &w.fB,    &w.fTw,    &w.fTf,  &w.fR,
                                        &w.fA,  &w.fAgem, &w.fAverf, &w.fIxx, &w.fIyy,
                                        &w.fIt, &w.fWy,   &w.fWply,  &w.fWz,  &w.fWplz};
    return velden[i];
}

struct ValueRow
{
    const char* szNaam; // null: the tapered I name made from the record
    int iModus;
    int iStatus;
    float afVerwacht[kFieldCount];
};

const ValueRow kValueRows[] = {
    {"K100/100/8", 1, 0, {100, 100, 8, 8, X, 2875, X, X, X, X, X, X, X, X, X}},
    {"K100/100/10", 3, 0, {100, 100, 10, 10, X, 3493, X, X, X, X, X, X, X, X, X}},
    {"IPE300test", 1, 600, {0, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {"IPE300Z",
     1,
     0,
     {300, 150, 7.1f, 10.7f, 15, 5380, 5380, 1160, 6040000, 83560000, 199200, 80500, 125200, 557000, 628400}},
    {"IPE300",
     1,
     0,
     {300, 150, 7.1f, 10.7f, 15, 5380, 5380, 1160, 83560000, 6040000, 199200, 557000, 628400, 80500, 125200}},
    {"IPE300Z",
     1,
     0,
     {300, 150, 7.1f, 10.7f, 15, 5380, 5380, 1160, 6040000, 83560000, 199200, 80500, 125200, 557000, 628400}},
    {nullptr,
     3,
     0,
     {300, 150, 7.1f, 10.7f, 15, 5380, 5380, 1160, 83560000, 6040000, 201185, 557000, 628400, 80500, 125200}},
};

void CopyName(char* szDoel, const char* szBron)
{
    std::memset(szDoel, 0, kNameSize);
    std::strncpy(szDoel, szBron, kNameSize - 1);
}

// The Sigmabeam sections and their areas (mm2).
std::vector<std::pair<CString, double>> SigmabeamCases()
{
    return {{"Sigmabeam H200/15/20", 14468},           {"Sigmabeam H200/15/25", 15658},
            {"Sigmabeam H200/18/30", 18348},           {"Sigmabeam H200/18/35", 19538},
            {"Sigmabeam H265/15/20", 15248},           {"Sigmabeam H265/15/25", 16438},
            {"Sigmabeam H265/18/30", 19128},           {"Sigmabeam H265/18/35", 20318},
            {"Sigmabeam H320/15/20", 15908},           {"Sigmabeam H320/18/25", 18598},
            {"Sigmabeam H320/18/30", 19788},           {"Sigmabeam H320/20/35", 21978},
            {"Sigmabeam H320/20/40", 23168},           {"Sigmabeam H400/20/25", 20558},
            {"Sigmabeam H400/20/30", 21748},           {"Sigmabeam H400/22/35", 23938},
            {"Sigmabeam H400/22/40", 25128},           {"Sigmabeam 200*12-300*20-500*15", 14468},
            {"Sigmabeam 250*12-300*25-500*20", 18758}, {"Sigmabeam 250*12-300*25-500*20+225*15", 22133}};
}

// The Sigmabeam sections one by one from zeroed records: the name read into the extra record, then the
// values by the Sigmabeam calculation (variant 0) or by the general lookup (variant 1 or 2).
bool Sigmabeams(STR_MVLIB_UNITTEST_CONTEXT* context, int iVariant)
{
    const std::vector<std::pair<CString, double>> gevallen = SigmabeamCases();
    STR_MVLIB_UNITTEST_COUNTER* slot = Slot(context);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "TESTMAIN_KRPRF_ProfielenTest_XS_SigmaBeam", 0);
    bool verdict = true;
    for (const auto& [strNaam, dA] : gevallen)
    {
        ProfWaarden w;
        ProfielExtra extra;
        std::memset(&w, 0, sizeof w);
        std::memset(&extra, 0, sizeof extra);
        CopyName(w.szNaam, strNaam);
        INT iFout = 0;
        KRPRF_XS_Sigmabeam_GetData(w.szNaam, &extra.sigmabeam, &iFout);
        if (iVariant == 0)
        {
            KRPRF_XS_Sigmabeam_ber(&w, &extra.sigmabeam, 2);
            verdict &= _stricmp(w.szEenheid, "[mm]") == 0;
        }
        else
        {
            KRPRF_GetProfWaarden(w.szNaam, &w, &extra, iVariant, 0, 1);
            KRPRF_ProfDim(&w, 1);
        }
        verdict &= KRUTL_dTestEqualRel(w.fA, dA, 0.001) != FALSE;
    }
    MvLib_UnitTest_CountResult(context, verdict, slot);
    return verdict;
}
} // namespace

bool TESTMAIN_KRPRF_ProfielenTest(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    ProfWaarden w;
    std::memset(&w, 0, sizeof w);
    ProfielExtra extra = EmptyExtra();
    char szNaam[kNameSize] = {};
    STR_MVLIB_UNITTEST_COUNTER* slot = Slot(context);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "TESTMAIN_KRPRF_ProfielenTest", 0);
    bool verdict = true;
    for (const Weight& g : kWeights)
    {
        if (g.szNaam != nullptr)
        {
            CopyName(szNaam, g.szNaam);
            KRPRF_GetProfWaarden(szNaam, &w, &extra, 1, 0, 1);
        }
        const double dGewicht = KRPRF_BepaalProfielGewicht(w.fAgem, g.dSG, "[mm2]", "[kN/m3]", g.szEenheid);
        verdict &= MvLib_UnitTest_CheckFloat(context, "float", g.szLabel, g.fVerwacht,
                                             static_cast<float>(dGewicht), 0.01, "");
    }
    for (const ValueRow& r : kValueRows)
    {
        if (r.szNaam != nullptr)
            CopyName(szNaam, r.szNaam);
        else
        {
            KRPRF_MakeProfNameVerlI(szNaam, kNameSize, w.fH, w.fH, w.fB, w.fB, 0.0, w.fTw, w.fTf, w.fR, 1.0);
            std::memset(&w, 0, sizeof w);
        }
        const INT iStatus = KRPRF_GetProfWaarden(szNaam, &w, &extra, r.iModus, 0, 1);
        verdict &= MvLib_UnitTest_CheckEnum(context, "int", "ierr", r.iStatus, iStatus, "");
        for (int i = 0; i < kFieldCount; ++i)
            if (r.afVerwacht[i] != X)
                verdict &= MvLib_UnitTest_CheckFloat(context, "float", kFieldNames[i], r.afVerwacht[i],
                                                     *Field(w, i), 0.01, "");
    }
    MvLib_UnitTest_CountResult(context, verdict, slot);
    // and on the slots of the two functions it checks, whose calls stay as they are
    MvLib_UnitTest_CountResult(context, verdict, Slot(context, krunittest::slots::KRPRF_MakeProfNameVerlI));
    MvLib_UnitTest_CountResult(context, verdict,
                               Slot(context, krunittest::slots::KRPRF_BepaalProfielGewicht));
    return verdict;
}

bool TESTMAIN_KRPRF_BeamTypeData(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    return Sigmabeams(context, 0);
}

bool TESTMAIN_KRPRF_BeamTypeDim(STR_MVLIB_UNITTEST_CONTEXT* context, int iVariant)
{
    return Sigmabeams(context, iVariant);
}

bool TEST_KRPRF_SamenGesteldProfiel()
{
    bool verdict = true;
    for (const char* s : {"2xIPE", "2XIPE", "2*IPE"})
        verdict &= KRPRF_IsSamenGesteldProf(s) == 1;
    for (const char* s : {"2", "x", "*"})
        verdict &= KRPRF_IsSamenGesteldProf(s) == 0;
    SamenGesteldProfiel samen;
    std::memset(&samen, 0, sizeof samen);
    char szNaam[kNameSize] = {};
    for (const char* s : {"2xUNP100", "2xUPE100", "2xH100/100/10", "2xIPE100", "2xHE100A"})
    {
        CopyName(szNaam, s);
        verdict &= KRPRF_GetSamenGesteldProfielType(szNaam, &samen) != FALSE;
    }
    return verdict;
}
} // namespace krprf_suite
