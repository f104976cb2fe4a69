// The profile library's suite: the database opened with its folders written with placeholders, and the
// type codes of profile names and type designations under the library's three name readers.
#include "krprf_suite.h"

#include <krio/folders.h>
#include <krio/krio.h>
#include <krlib/morvatest.h>
#include <krprf/database.h>
#include <krunittest/wrappers.h>

#include <cstring>
#include <initializer_list>

namespace krprf_suite
{
bool TEST_KRPRF_Opendb(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const int kGrootte = 260;
    char szBibDir[kGrootte] = ".";
    char szUserDir[kGrootte] = ".";
    char szProgramFiles[kGrootte] = ".";
    char szAppData[kGrootte] = ".";
    char szBibDirPh[kGrootte] = ".";
    char szUserDirPh[kGrootte] = ".";
    GetProfBiblDir(KRLIB_GetMorvaTestPars(), kProgramNumber, szBibDir, szUserDir);
    for (auto [szMap, szBron] :
         {std::pair{szProgramFiles, MV_GetProgramFilesDir()}, {szAppData, MV_GetAppDataDir()}})
    {
        strncpy_s(szMap, kGrootte, szBron, _TRUNCATE);
        MV_AddBackslash(szMap);
    }
    for (auto [szKopie, szBron] : {std::pair{szBibDirPh, szBibDir}, {szUserDirPh, szUserDir}})
    {
        strncpy_s(szKopie, kGrootte, szBron, _TRUNCATE);
        MV_ReplaceFirst(szKopie, kGrootte, szAppData, "%APPDATA%\\");
        MV_ReplaceFirst(szKopie, kGrootte, szProgramFiles, "%PROGRAMFILES%\\");
    }
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_Closedb(context, 0);
    verdict &= TESTPROC_KRPRF_IsOpendb(context, false);
    verdict &= TESTPROC_KRPRF_Opendb(context, szBibDirPh, szUserDirPh, kProgramNumber, 0);
    verdict &= TESTPROC_KRPRF_IsOpendb(context, true);
    verdict &= TESTPROC_KRPRF_Closedb(context, 0);
    // open for the tests that follow, without a record
    verdict &= KRPRF_Opendb(szBibDir, szUserDir, kProgramNumber) == 0;
    return verdict;
}

namespace
{
struct NameType
{
    const char* szNaam;
    SHORT eType;
};

// A few names of different families.
const NameType kShortNames[] = {{"IPE400", 4},     {"K200/200/20", 12}, {"STRIP200*20", 15},
                                {"b*h200*400", 2}, {"b*h200*400", 2},   {"b*h200*400", 2}};

// Full names with the types that KRPRF_BepaalProfielTypeUitNaam gives them.
const NameType kFullNames[] = {{"INP80", 3},
                               {"IPE400", 4},
                               {"IPE400Z", 4},
                               {"HEA300", 6},
                               {"HE300A", 6},
                               {"HEB240", 7},
                               {"HE240B", 7},
                               {"HEM1000", 8},
                               {"HE1000M", 8},
                               {"H140/140/15", 10},
                               {"H150/90/12", 10},
                               {"UNP300", 5},
                               {"T120/120/13", 9},
                               {"T100/50/8.5", 9},
                               {"K100/100/10", 12},
                               {"K100x100x10", 12},
                               {"K100*100*10", 12},
                               {"K100*100*10CF", 12},
                               {"K100*100*10HF", 12},
                               {"K100*100*10CFZ", 12},
                               {"K100*100*10HFZ", 12},
                               {"KOKER100/100/10", 12},
                               {"B200/20", 11},
                               {"BUIS200/20", 11},
                               {"BALK300*400", 13},
                               {"BALK.3*.4", 13},
                               {"H*B400*200", 13},
                               {"H*B.4*.2", 13},
                               {"B*H200*400", 2},
                               {"B*H.2*.4", 2},
                               {"STRIP200*10", 15},
                               {"ROND20", 14},
                               {"HD320X198", 17},
                               {"IFB150-500*10+HEB300", 18},
                               {"IFB150-500*10+IPE400", 18},
                               {"IFB150-500*10+IPEO400", 18},
                               {"IFB150-500*10+HE300B", 18},
                               {"SFB395-HEM360+500*20", 19},
                               {"SFB395-HE360M+500*20", 19},
                               {"THQ150*5-240*15-450*10", 20},
                               {"Sigmabeam H400/22/40", 50},
                               {"Sigmabeam H400/22", 50},
                               {"Sigmabeam 200*12-300*20-500*15", 50},
                               {"Sigmabeam 250*12-300*25-500*20", 50},
                               {"Sigmabeam 200*12-300*20-500", 50},
                               {"Sigmabeam 250*12-300*25-500*20+225*15", 50},
                               {"XS Sigmabeam 250*12-300*25-500*20+225*15", 50},
                               {"Sigmabeam 250*12-300*25-500*20+15", 50},
                               {"RAAT-IPE180", 22},
                               {"RAAT-IPE180-45-200", 22},
                               {"RAAT-HEA500", 23},
                               {"RAAT-HEA500-122.5-200", 23},
                               {"RAAT-HEB340", 24},
                               {"RAAT-HEB340-85-200", 24},
                               {"RAAT-HEM1000", 25},
                               {"UAP130", 26},
                               {"UPE400", 27},
                               {"IPEA400", 28},
                               {"IPEO400", 29},
                               {"IPEV400", 30},
                               {"IPE750", 31},
                               {"HEAA100", 32},
                               {"IPET270", 33},
                               {"HEAT650", 34},
                               {"HEBT340", 35},
                               {"HEMT340", 36},
                               {"HL1000A", 38},
                               {"HLZ1100A", 51},
                               {"HEC300", 39},
                               {"CC-K100*100*10CF", 40},
                               {"CC-B200/20", 41},
                               {"UB610x229x113", 44},
                               {"UC203x203x86", 45}};
static_assert(sizeof kFullNames / sizeof kFullNames[0] == 73);

const NameType kCompoundNames[] = {{"2xUNP400", 46}, {"3xUNP400", 0},  {"2xH100/100/10", 47},
                                   {"3xIPE200", 48}, {"2xHE100A", 48}, {"2xHea300+2x100x10", 49}};

const NameType kSheetPiles[] = {{"OMEGA3300", 101},  {"LARSSEN20", 103},      {"LARSSENIII", 103},
                                {"HOESCH1105", 104}, {"HKD400/6", 107},       {"DWU 200", 116},
                                {"DWUM 200", 116},   {"DWZ125/6.00", 117},    {"JSP2", 118},
                                {"WRL-1.5", 124},    {"WRS-4", 125},          {"WRU-10-450", 126},
                                {"WRZ-12-650", 127}, {"FMO-1092-7", 128},     {"PZC12", 129},
                                {"PS27.5", 130},     {"FL408", 105},          {"HL1", 106},
                                {"HT45", 108},       {"PU10R", 109},          {"BU9.0", 110},
                                {"BZ12", 112},       {"AZ12", 113},           {"AZ13-700", 113},
                                {"AZ44-700N", 113},  {"AZ14-770 10/10", 113}, {"RZ10", 114},
                                {"AU14", 115},       {"LX12", 119},           {"GU 12-500", 123},
                                {"PAL 30 30", 120},  {"PAU 22 40", 121},      {"PAZ 44 50", 122},
                                {"L2N", 111},        {"Z125/6.0", 102},       {"ZZ 28-700", 131},
                                {"RC 8 700", 132},   {"SAB 200R", 151}};
static_assert(sizeof kSheetPiles / sizeof kSheetPiles[0] == 38);

const NameType kDesignations[] = {
    {"INP", 3},         {"IPE", 4},        {"HEA", 6},       {"HEB", 7},       {"HEM", 8},
    {"H", 10},          {"Hoekstaal", 10}, {"UNP", 5},       {"T-staal", 9},   {"KOKER HF", 12},
    {"Ronde Buis", 11}, {"BUIS", 11},      {"BALK", 13},     {"H*B", 13},      {"B*H", 2},
    {"Strip", 15},      {"Rondstaal", 14}, {"HD", 17},       {"IFB", 18},      {"SFB", 19},
    {"THQ", 20},        {"Sigmabeam", 50}, {"RAAT IPE", 22}, {"RAAT HEA", 23}, {"RAAT HEB", 24},
    {"RAAT HEM", 25},   {"UAP", 26},       {"UPE", 27},      {"IPEA", 28},     {"IPEO", 29},
    {"IPEV", 30},       {"IPE750", 31},    {"HEAA", 32},     {"IPET", 33},     {"HEAT", 34},
    {"HEBT", 35},       {"HEMT", 36},      {"HP", 37},       {"HL", 38},       {"HLZ", 51},
    {"HEC", 39},        {"CC-K", 40},      {"CC-B", 41},     {"CC_K", 40},     {"CC_B", 41},
    {"UB", 44},         {"UC", 45},        {"OMEGA", 101},   {"LARSSEN", 103}, {"HOESCH", 104},
    {"HKD", 107},       {"DWU", 116},      {"DWUM", 116},    {"DWZ", 117},     {"JSP", 118},
    {"WRL", 124},       {"WRS", 125},      {"WRU", 126},     {"WRZ", 127},     {"FMO", 128},
    {"PZC", 129},       {"PS", 130},       {"FL", 105},      {"HT", 108},      {"PU", 109},
    {"BU", 110},        {"BZ", 112},       {"AZ", 113},      {"RZ", 114},      {"AU", 115},
    {"LX", 119},        {"GU", 123},       {"PAL", 120},     {"PAU", 121},     {"PAZ", 122},
    {"L", 111},         {"Z", 102},        {"ZZ", 131},      {"RC", 132}};
static_assert(sizeof kDesignations / sizeof kDesignations[0] == 79);

const NameType kMakers[] = {{"Omega", 101},
                            {"Z", 102},
                            {"Larssen", 103},
                            {"Hoesch", 104},
                            {"Hoesch Union", 105},
                            {"Hoesch Lichtprofiel", 106},
                            {"Hoesch Kanaaldeel", 107},
                            {"Hoesch Tafelprofiel", 108},
                            {"Arbed PU", 109},
                            {"Arbed BU", 110},
                            {"Arbed L", 111},
                            {"Arbed BZ", 112},
                            {"Arbed AZ", 113},
                            {"RZ", 114},
                            {"Arbed AU", 115},
                            {"Arbed DWU", 116},
                            {"Arbed DWZ", 117},
                            {"Arbed JSP", 118},
                            {"British Steel LX", 119},
                            {"ProfilArbed PAL", 120},
                            {"ProfilArbed PAU", 121},
                            {"ProfilArbed PAZ", 122},
                            {"Arbed GU", 123},
                            {"Wanhui WRL", 124},
                            {"Wanhui WRS", 125},
                            {"Wanhui WRU", 126},
                            {"Wanhui WRZ", 127},
                            {"FMO", 128},
                            {"Gerdau PZC", 129},
                            {"Gerdau PS", 130},
                            {"ZiZhu ZZ", 131},
                            {"ArcelorMittal RC", 132},
                            {"SAB", 151}};
static_assert(sizeof kMakers / sizeof kMakers[0] == 33);

// The names of the full list that a reader gives another type than KRPRF_BepaalProfielTypeUitNaam, or
// that it takes in place of a name of a list.
const NameType kOtherType_GetType[] = {{"BALK300*400", 1}, {"BALK.3*.4", 1}, {"IPE750", 0}};
const NameType kOtherType_nrProfVanNaam[] = {
    {"BALK300*400", 1}, {"BALK.3*.4", 1}, {"IPE750", 4}, {"HL1", 38}};
struct Replacement
{
    const char* szPlaatsVan;
    NameType geval;
};
const Replacement kReplaced_nrProfVanNaam[] = {{"ZZ 28-700", {"ZZ 52-700", 131}},
                                               {"RC 8 700", {"RZ 8 600", 114}}};

bool IsOneOf(const char* szNaam, std::initializer_list<const char*> namen)
{
    for (const char* s : namen)
        if (std::strcmp(s, szNaam) == 0)
            return true;
    return false;
}

// The case of a name as the reader sees it: its type of the list, unless the reader differs.
template <size_t N>
NameType AsReaderSees(const NameType& geval, const NameType (&anders)[N])
{
    for (const NameType& a : anders)
        if (std::strcmp(a.szNaam, geval.szNaam) == 0)
            return {geval.szNaam, a.eType};
    return geval;
}

using Procedure = bool (*)(STR_MVLIB_UNITTEST_CONTEXT*, const char*, SHORT);

template <size_t N>
bool AllOfList(STR_MVLIB_UNITTEST_CONTEXT* context, const NameType (&lijst)[N], Procedure procedure)
{
    bool verdict = true;
    for (const NameType& g : lijst)
        verdict &= procedure(context, g.szNaam, g.eType);
    return verdict;
}

// The short list with "IPE444" for "IPE400", the full list, the short list, a welded I name, the compound
// names and the sheet piles, as the older and the newer reader see them.
bool SharedTypeFromName(STR_MVLIB_UNITTEST_CONTEXT* context, Procedure procedure, bool bOud)
{
    bool verdict = true;
    verdict &= procedure(context, "IPE444", 4);
    for (size_t i = 1; i < sizeof kShortNames / sizeof kShortNames[0]; ++i)
        verdict &= procedure(context, kShortNames[i].szNaam, kShortNames[i].eType);
    for (const NameType& g : kFullNames)
    {
        if (bOud && IsOneOf(g.szNaam, {"IFB150-500*10+HE300B", "SFB395-HE360M+500*20"}))
            continue;
        const NameType geval = bOud ? AsReaderSees(g, kOtherType_nrProfVanNaam) : g;
        verdict &= procedure(context, geval.szNaam, geval.eType);
    }
    verdict &= AllOfList(context, kShortNames, procedure);
    verdict &= procedure(context, "I=400.0/180.0/8.6/13.5/21.0", 4);
    verdict &= AllOfList(context, kCompoundNames, procedure);
    for (const NameType& g : kSheetPiles)
    {
        NameType geval = bOud ? AsReaderSees(g, kOtherType_nrProfVanNaam) : g;
        for (const Replacement& v : kReplaced_nrProfVanNaam)
            if (bOud && std::strcmp(geval.szNaam, v.szPlaatsVan) == 0)
                geval = v.geval;
        verdict &= procedure(context, geval.szNaam, geval.eType);
    }
    return verdict;
}
} // namespace

bool TEST_KRPRF_ProfielNamen(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    ProfielExtra extra = EmptyExtra();
    bool verdict = true;
    for (const NameType& g : kShortNames)
        verdict &= TESTPROC_KRPRF_GetType2(context, g.szNaam, &extra, g.eType);

    // up to the THQ name and from the castellated names on, without the marked boxes and the families the
    // reader does not know
    const auto getType = [&](const NameType& g)
    { verdict &= TESTPROC_KRPRF_GetType(context, g.szNaam, &extra, g.eType); };
    for (const NameType& g : kFullNames)
    {
        if (std::strcmp(g.szNaam, "Sigmabeam H400/22/40") == 0)
            break;
        if (!IsOneOf(g.szNaam, {"K100*100*10CF", "K100*100*10HF", "K100*100*10CFZ", "K100*100*10HFZ"}))
            getType(AsReaderSees(g, kOtherType_GetType));
    }
    if (KRPRF_IsMDBmetSigmabeam() == 1)
    {
        getType({"Sigmabeam H400/22/40", 50});
        getType({"SIGMABEAM H400/22/40", 50});
    }
    bool bRaat = false;
    for (const NameType& g : kFullNames)
    {
        bRaat = bRaat || std::strcmp(g.szNaam, "RAAT-IPE180") == 0;
        if (bRaat && !IsOneOf(g.szNaam, {"HL1000A", "HLZ1100A", "HEC300", "CC-K100*100*10CF", "CC-B200/20"}))
            getType(AsReaderSees(g, kOtherType_GetType));
    }
    for (const NameType& g : kShortNames)
        getType(g);

    verdict &= SharedTypeFromName(context, TESTPROC_KRPRF_BepaalProfielTypeUitNaam, false);
    verdict &= AllOfList(context, kDesignations, TESTPROC_KRPRF_BepaalProfielTypeUitNaam);
    verdict &= AllOfList(context, kMakers, TESTPROC_KRPRF_BepaalProfielTypeUitNaam);
    verdict &= SharedTypeFromName(context, TESTPROC_KRPRF_nrProfVanNaam, true);
    return verdict;
}
} // namespace krprf_suite
