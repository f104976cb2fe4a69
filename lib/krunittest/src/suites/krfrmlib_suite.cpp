// The section library's suite: the release, runs of the geometry, number and list helpers, the shape,
// steel-grade and file-name checks and the selection texts; after the log the norm-text traces.
#include <krfrmlib/identity.h>
#include <krfrmlib/meldingen.h>
#include <krfrmlib/normteksten.h>
#include <krfrmlib/numberlists.h>
#include <krfrmlib/services.h>
#include <krfrmlib/units.h>
#include <krlib/trace.h>
#include <krunittest/slots.h>
#include <krunittest/suites.h>
#include <krunittest/wrappers.h>
#include <krutl/utl.h>
#include <mfc/afx.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// The numbers of the selection-text tests.
constexpr int kSelected[] = {1, 3, 4, 5, 8, 10, 12, 14, 16, 81, 82, 83, 84, 85, 86, 87, 88, 89, 100};

bool IsSelected(int number)
{
    for (int k : kSelected)
        if (k == number)
            return true;
    return false;
}

// The record of a selection-text test: its verdict, counted on the section library's first slot.
bool LogSelectionVerdict(STR_MVLIB_UNITTEST_CONTEXT* context, bool verdict)
{
    MvLib_UnitTest_CheckBOOL(context, "BOOL", "bTestResult", verdict, 1, "");
    MvLib_UnitTest_CountResult(context, verdict,
                               MvLib_UnitTest_GetCounter(context, krunittest::slots::KRFRMLIB_Handwritten));
    return verdict;
}

void TEST_KRFRMLIB_Geometrie()
{
    const double cases[][6] = {{0, 0, 0, 1, 10, 1}, {0, 0, 1, 0, 1, 10},  {0, 0, 4, 0, 0, 4},
                               {0, 0, -4, 0, 0, 4}, {0, 0, -4, 0, 0, -4}, {0, 0, 4, 0, 0, -4},
                               {3, 2, 8, 1, 2, 10}};
    for (const auto& c : cases)
    {
        double x = 0, y = 0;
        ProjecteerPuntOpLijn(c[0], c[1], c[2], c[3], c[4], c[5], &x, &y);
    }
}

void TEST_KRFRMLIB_TekstGetal()
{
    CNumberScanner scanner("Test 12 tekstB");
    scanner.Parse("-123.25 Tekst");
}

void TEST_KRFRMLIB_GetalOpmaak()
{
    double record[6] = {1e15, 1e15, 1e15, 1e15, 1e15, 1e15};
    char text[10];
    for (double value : {0.0, 999999.0, 1234500.0})
    {
        record[4] = value;
        FormatNdmValue(record, text, sizeof text, 1);
    }
    char wide[15] = {};
    record[4] = 12343210;
    FormatNdmValue(record, wide, sizeof wide, 1);
}

void TEST_KRFRMLIB_LijstToevoegen(const char* list, double value)
{
    char buffer[40] = {};
    std::snprintf(buffer, sizeof buffer, "%s", list);
    KRFRMLIB_AddValueToList(buffer, sizeof buffer, value);
}

void TEST_KRFRMLIB_LijstMinimum(const double* values, int count)
{
    KRFRMLIB_MinValue(values, count);
}

void TEST_KRFRMLIB_Lijst()
{
    TEST_KRFRMLIB_LijstToevoegen("300;150;100", 50);
    TEST_KRFRMLIB_LijstToevoegen("300;150;100;50", 50);
    TEST_KRFRMLIB_LijstToevoegen("300;150;100;40", 50);
    const double values[] = {300, 150, 100, 75, 50};
    TEST_KRFRMLIB_LijstMinimum(values, 5);
    TEST_KRFRMLIB_LijstMinimum(values, 3);
}

// The values averaged where they lie close and written as a list with repeats.
bool TEST_KRFRMLIB_SelStrHelper(float* values, int count, const char* expected)
{
    AverageCloseValues(values, count, 0.2f);
    char text[256] = {};
    int error = 0;
    if (FormatFloatList(values, count, text, sizeof text, &error) == 0 || error != 0)
        return false;
    return CString(text).CompareNoCase(expected) == 0;
}

bool MANUAL_TESTPROC_KRFRMLIB_SelStrEgalisatie(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    MvLib_UnitTest_BeginTest(context, "MANUAL_TESTPROC_KRFRMLIB_SelStrEgalisatie", 0);
    float case1[] = {2000, 1000.1f, 1000, 999.9f, 1000.1f, 1000, 999.9f, 2000};
    float case2[] = {2000, 1000.1f, 999.9f, 2000, 1000.1f, 1000, 999.9f, 2000};
    float case3[] = {999.9f, 1000.1f, 1000, 2000, 1000.1f, 1000, 999.9f, 1000};
    float case4[] = {999.9f, 1000.1f, 1000, 999.9f, 1000.1f, 1000, 999.9f, 1000.1f};
    bool verdict = TEST_KRFRMLIB_SelStrHelper(case1, 8, "2000;6*1000;2000");
    verdict &= TEST_KRFRMLIB_SelStrHelper(case2, 8, "2000;2*1000;2000;3*1000;2000");
    verdict &= TEST_KRFRMLIB_SelStrHelper(case3, 8, "3*1000;2000;4*1000");
    verdict &= TEST_KRFRMLIB_SelStrHelper(case4, 8, "8*1000");
    return LogSelectionVerdict(context, verdict);
}

bool MANUAL_TESTPROC_KRFRMLIB_SelStrPack(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    MvLib_UnitTest_BeginTest(context, "MANUAL_TESTPROC_KRFRMLIB_SelStrPack", 0);
    int flags[100] = {};
    for (int k : kSelected)
        flags[k - 1] = 1;
    char text[50] = {};
    int error = 0;
    const bool verdict = FormatIntRangeList(flags, 100, text, sizeof text, &error, FALSE) == 1 &&
                         CString(text).CompareNoCase("1,3-5,8-16-2,81-89,100") == 0;
    return LogSelectionVerdict(context, verdict);
}

bool MANUAL_TESTPROC_KRFRMLIB_SelStrUnpack(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    int* flags = static_cast<int*>(std::calloc(100, sizeof(int)));
    if (flags == nullptr)
        return false;
    MvLib_UnitTest_BeginTest(context, "MANUAL_TESTPROC_KRFRMLIB_SelStrUnpack", 0);
    int error = 0;
    bool verdict = ParseIntRangeList(" 1,3-5,8-16-2, 81-89; 100", flags, 100, &error, FALSE, FALSE) == 1;
    for (int i = 0; verdict && i < 100; ++i)
        verdict = flags[i] == (IsSelected(i + 1) ? 1 : 0);
    std::free(flags);
    return LogSelectionVerdict(context, verdict);
}

// The shape types, net dimensions, production methods and XML file names.
bool TEST_KRFRMLIB_StaalsoortEnBestand(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const double tol = 0.001;
    const int shapes[][5] = {
        {2, -1, 1, 2, 0}, {2, 0, 1, 2, 1},   {2, 0, 1, 1, 1},  {2, 0, 1, 16, 1}, {2, 0, 3, 2, 1},
        {2, 0, 3, 1, 1},  {2, 0, 3, 16, 2},  {2, 0, 2, 2, 1},  {2, 0, 2, 1, 2},  {2, 0, 2, 16, 1},
        {2, 0, 0, 2, 1},  {2, 0, 0, 1, 1},   {2, 0, 0, 16, 1}, {2, 2, 1, 2, 1},  {2, 2, 1, 1, 1},
        {2, 2, 1, 16, 1}, {2, 2, 3, 2, 1},   {2, 2, 3, 1, 1},  {2, 2, 3, 16, 1}, {2, 2, 2, 2, 1},
        {2, 2, 2, 1, 2},  {2, 2, 2, 16, 1},  {2, 2, 0, 2, 1},  {2, 2, 0, 1, 1},  {2, 2, 0, 16, 1},
        {2, 29, 2, 1, 0}, {22, 29, 2, 1, 2}, {6, 0, 2, 1, 1},  {6, 0, 3, 16, 1}, {6, 0, 1, 2, 0},
        {6, 2, 2, 1, 0},  {6, 2, 3, 16, 0},  {6, 2, 1, 2, 0},  {6, 26, 2, 1, 1}, {6, 26, 3, 16, 1},
        {6, 26, 1, 2, 0},
    };
    bool ok = true;
    for (const auto& s : shapes)
        ok &= TESTPROC_KRFRMLIB_BepaalVormTypeMogelijkheden(context, s[0], static_cast<SHORT>(s[1]),
                                                            static_cast<SHORT>(s[2]), s[3], s[4]);

    const double netWidths[] = {300, 270, 270, 270, 270, 250, 250, 270, 270};
    for (SHORT type = 0; type <= 8; ++type)
        ok &= TESTPROC_PrfB_BepDwkAfm(context, type, 300, 400, 30, 50, 20, 40, netWidths[type], 400, tol);

    for (const char* name : {"S240GP", "S270GP", "S320GP", "S355GP", "S390GP", "S430GP"})
        ok &= TESTPROC_GetWarmOfKoudUitMateriaalNaam(context, name, 1);
    for (const char* name : {"S235JRC", "S275JRC", "S355JRC"})
        ok &= TESTPROC_GetWarmOfKoudUitMateriaalNaam(context, name, 2);
    for (const char* name : {"835/1030", "900/1030WR", "1080/1230", "S235", "S275", "S355", "S420", "S460",
                             "Y1030HP", "Y1100HP", "Y1230HP", "Y1030HR", "Y1100HR", "Y1230HR"})
        ok &= TESTPROC_GetWarmOfKoudUitMateriaalNaam(context, name, 1);
    for (const char* name :
         {"S235JR", "S355JR", "S390JR", "S420JR", "S235JR+AR", "S275JR+AR", "S355JR+AR", "S320GD"})
        ok &= TESTPROC_GetWarmOfKoudUitMateriaalNaam(context, name, 2);

    for (const char* name : {"c:\\test\\test.xml", "test.xml"})
        ok &= IsXmlFileName(name) == 1;
    for (const char* name : {"test.xmlt", "test.txml", "test.lmx", "c:\\test.xml\\test.lmx"})
        ok &= IsXmlFileName(name) == 0;
    return ok;
}

void TESTMAIN_KRFRMLIB(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const double tol = 0.001;
    char path[260] = {};
    MvLib_UnitTest_GetLogPath("krfrmlib-unittest.log.htm", 0, path, sizeof path);
    int saved = 1;
    MvLib_UnitTest_OpenLog(context, path, &saved);
    TESTPROC_Rel_Info_KRFRMLIB(context, Rel_Info_KRFRMLIB(), tol);
    TEST_KRFRMLIB_Geometrie();
    TEST_KRFRMLIB_TekstGetal();
    TEST_KRFRMLIB_GetalOpmaak();
    TEST_KRFRMLIB_Lijst();
    // The verdicts decide nothing here: the checks counted them.
    TEST_KRFRMLIB_StaalsoortEnBestand(context);
    MANUAL_TESTPROC_KRFRMLIB_SelStrUnpack(context);
    MANUAL_TESTPROC_KRFRMLIB_SelStrPack(context);
    MANUAL_TESTPROC_KRFRMLIB_SelStrEgalisatie(context);
    MvLib_UnitTest_CloseLog(context, &saved);
}

// The "{norm}" variants of three texts under one norm code, to the debug print.
void MANUAL_TESTPROC_KRFRMLIB_PostProcessNormTeksten(STR_MVLIB_UNITTEST_CONTEXT*, SHORT norm)
{
    KRFRMLIB_DebugPrint("MANUAL_TESTPROC_KRFRMLIB_PostProcessNormTeksten norm=%d\n", norm);
    const char* sources[3] = {
        "Wringing wordt gecontroleerd volgens NEN 6770 art. 11.2.5:\n",
        "{norm}|EC-NL:Wringing wordt gecontroleerd volgens NT_EC_NL|EC-B:Wringing wordt gecontroleerd "
        "volgens "
        "NT_EC_B|EC-CEN:Wringing wordt gecontroleerd volgens NT_EC_CEN|ELSE:onbekende norm|\n",
        "{norm}|EC-NL:Wringing wordt gecontroleerd volgens NT_EC_NL|ELSE:onbekende norm\n"};
    char* texts[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        texts[i] = static_cast<char*>(std::calloc(400, 1));
        if (texts[i] == nullptr)
        {
            for (char* text : texts)
                std::free(text);
            OutOfMemoryAbort();
        }
        std::snprintf(texts[i], 400, "%s", sources[i]);
    }
    for (int i = 0; i < 3; ++i)
        KRFRMLIB_DebugPrint("IN  %3d (%3d): %s", i, static_cast<int>(std::strlen(texts[i])), texts[i]);
    ApplyNormTextVariants(texts, 3, norm);
    for (int i = 0; i < 3; ++i)
        KRFRMLIB_DebugPrint("OUT %3d (%3d): %s", i, static_cast<int>(std::strlen(texts[i])), texts[i]);
    KRFRMLIB_DebugPrint("\n");
    for (char* text : texts)
        std::free(text);
}
} // namespace

int KRFRMLIB_Unit_Test(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    TESTMAIN_KRFRMLIB(context);
    const int failed = MvLib_UnitTest_NonNegative(context->iAantalFout);
    for (SHORT norm = 0; norm <= NORM_EC_CEN; ++norm)
        MANUAL_TESTPROC_KRFRMLIB_PostProcessNormTeksten(context, norm);
    return failed;
}
