// The profile library's suite: the broad procedure over the library's functions, its steps in their
// order, and the steps that make profile names and number texts.
#include "krprf_suite.h"

#include <krprf/naammaken.h>
#include <krunittest/wrappers.h>

#include <cstring>

namespace krprf_suite
{
namespace
{
// Tubes and boxes with their prefixes and production methods, castellated and tapered I names.
bool MakeNames(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const double t = kTolerance;
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_MakeProfNameVerlI(context, "I=300.0/150.0/7.1/10.7/15.0", kNameSize, 300, 300,
                                                150, 150, 1.0, 7.1, 10.7, 15.0, 1.0, t);
    verdict &= TESTPROC_KRPRF_MakeProfNameRaat(context, "RAAT-IPE600", kNameSize, 22, 600, 0, 0, 0, 0, t);
    verdict &= TESTPROC_KRPRF_MakeProfNameRaat(context, "RAAT-HEM400-200-100", kNameSize, 25, 400, 200, 100,
                                               0, 0, t);
    verdict &= TESTPROC_KRPRF_MakeProfNameRaat(context, "RAAT-HEM400-200-100-225", kNameSize, 25, 400, 200,
                                               100, 225, 0, t);
    struct Koker
    {
        const char* szVerwacht;
        const char* szPrefix;
        double h, b, tw;
        int iDecimalen, iMethode;
    };
    const Koker kokers[] = {
        {"K300/200/20", "K", 300, 200, 20, 0, 0},        {"K300/200/20HF", "K", 300, 200, 20, 0, 1},
        {"K300/200/20CF", "K", 300, 200, 20, 0, 2},      {"Koker400/300/30CF", "Koker", 400, 300, 30, 1, 2},
        {"CC-K300/200/20", "CC-K", 300, 200, 20, 0, 0},  {"CC-K300/200/20HF", "CC-K", 300, 200, 20, 0, 1},
        {"CC-K300/200/20CF", "CC-K", 300, 200, 20, 0, 2}};
    for (const Koker& k : kokers)
        verdict &= TESTPROC_KRPRF_MakeProfNameKoker(context, k.szVerwacht, kNameSize, k.szPrefix, k.h, k.b,
                                                    k.tw, k.iDecimalen, k.iMethode, 0, t);
    verdict &= TESTPROC_KRPRF_MakeProfNameKoker5(context, "K300/200/20/15/35HF", kNameSize, "K", 300, 200, 20,
                                                 15, 35, 0, 1, 0, t);
    verdict &= TESTPROC_KRPRF_MakeProfNameKoker5(context, "CC-K300/200/20/15/35CF", kNameSize, "CC-K", 300,
                                                 200, 20, 15, 35, 0, 2, 0, t);
    struct Buis
    {
        const char* szVerwacht;
        const char* szPrefix;
        int iMethode;
    };
    const Buis buizen[] = {{"B300/20", "B", 0},         {"B300/20CF", "B", 2},
                           {"B300/20HF", "B", 1},       {"CC-B300/20", "CC-B", 0},
                           {"CC-B300/20CF", "CC-B", 2}, {"CC-B300/20HF", "CC-B", 1}};
    for (const Buis& b : buizen)
        verdict &= TESTPROC_KRPRF_MakeProfNameBuis(context, b.szVerwacht, kNameSize, b.szPrefix, 300, 20, 0,
                                                   b.iMethode, 0, t);
    return verdict;
}

// A tapered I section from h 100, b 200 to h 300, b 100 (tw 12, tf 15, r 20) named at three places, in
// millimetres and in metres with the factor 1000; then the section of one size.
bool TaperedNames(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const char* const verwacht[] = {"I=100.0/200.0/12.0/15.0/20.0", "I=200.0/150.0/12.0/15.0/20.0",
                                    "I=300.0/100.0/12.0/15.0/20.0"};
    const double plaatsen[] = {0.0, 0.5, 1.0};
    char szNaam[kNameSize] = {};
    bool verdict = true;
    for (int i = 0; i < 3; ++i)
    {
        KRPRF_MakeProfNameVerlI(szNaam, kNameSize, 100, 300, 200, 100, plaatsen[i], 12, 15, 20, 1.0);
        verdict &= std::strcmp(szNaam, verwacht[i]) == 0;
    }
    for (int i = 0; i < 3; ++i)
    {
        KRPRF_MakeProfNameVerlI(szNaam, kNameSize, 0.1, 0.3, 0.2, 0.1, plaatsen[i], 0.012, 0.015, 0.02, 1000);
        verdict &= std::strcmp(szNaam, verwacht[i]) == 0;
    }
    verdict &= TESTPROC_KRPRF_MakeProfNameVerlI(context, "I=300.0/100.0/12.0/15.0/20.0", kNameSize, 0.1, 0.3,
                                                0.2, 0.1, 1.0, 0.012, 0.015, 0.02, 1000, kTolerance);
    KRPRF_MakeProfNameVerlopendI(szNaam, kNameSize, 200, 150, 12, 15, 20, 1.0);
    verdict &= std::strcmp(szNaam, "I=200.0/150.0/12.0/15.0/20.0") == 0;
    verdict &= TESTPROC_KRPRF_MakeProfNameVerlopendI(context, "I=200.0/150.0/12.0/15.0/20.0", kNameSize, 0.2,
                                                     0.15, 0.012, 0.015, 0.02, 1000, kTolerance);
    return verdict;
}

// Numbers as text by significant digits (method 0) and by decimals (method 1).
bool NumberTexts(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Geval
    {
        double dWaarde, dMethode;
        int iCijfers;
        const char* szVerwacht;
    };
    const Geval gevallen[] = {{200.2468, 0, 0, "200"},      {200.2468, 0, 2, "200"},
                              {200.2468, 0, 4, "200.25"},   {200.2468, 0, 6, "200.2468"},
                              {200.2468, 0, 8, "200.2468"}, {246.2468, 1, 0, "246"},
                              {246.2468, 1, 1, "246.2"},    {246.2468, 1, 2, "246.25"},
                              {246.2468, 1, 4, "246.2468"}, {246.2468, 1, 8, "246.2468"}};
    bool verdict = true;
    for (const Geval& g : gevallen)
        verdict &= TESTPROC_KRPRF_ConvertDoubleToText(context, g.szVerwacht, 20, g.dWaarde, g.iCijfers,
                                                      g.dMethode, kTolerance);
    return verdict;
}

// Names of one, two and three values.
bool GeneralNames(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const double t = kTolerance;
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_MakeProfName1(context, "ROND25", kNameSize, "ROND", 25, 0, 0, t);
    verdict &= TESTPROC_KRPRF_MakeProfName2(context, "B200/20", kNameSize, "B", 200, "/", 20, 0, 0, t);
    verdict &= TESTPROC_KRPRF_MakeProfName2(context, "B300*25", kNameSize, "B", 300, "*", 25, 2, 0, t);
    verdict &= TESTPROC_KRPRF_MakeProfName3(context, "K300/200/25", kNameSize, "K", 300, 200, 25, 0, 0, t);
    return verdict;
}
} // namespace

bool TEST_KRPRF_ProfielNaamGeneratie(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    ProfielExtra extra = EmptyExtra();
    bool verdict = true;
    verdict &= MakeNames(context);
    verdict &= ValuesStep(context, 2);
    verdict &= TaperedNames(context);
    verdict &= NameReadingStep(context, 4, &extra);
    verdict &= TypeCodeStep(context, 5);
    verdict &= ValuesStep(context, 6);
    verdict &= TypeCodeStep(context, 7);
    verdict &= ValuesStep(context, 8);
    verdict &= NameReadingStep(context, 9, &extra);
    verdict &= ValuesStep(context, 10);
    verdict &= TypeCodeStep(context, 11);
    verdict &= NameReadingStep(context, 12, &extra);
    verdict &= ValuesStep(context, 13);
    verdict &= TypeCodeStep(context, 14);
    verdict &= ValuesStep(context, 15);
    verdict &= TypeCodeStep(context, 16);
    verdict &= NameReadingStep(context, 17, &extra);
    verdict &= ValuesStep(context, 18);
    verdict &= TypeCodeStep(context, 19);
    verdict &= ValuesStep(context, 20);
    verdict &= TypeCodeStep(context, 21);
    verdict &= NameReadingStep(context, 22, &extra);
    verdict &= TypeCodeStep(context, 23);
    verdict &= NameReadingStep(context, 24, &extra);
    verdict &= TypeCodeStep(context, 25);
    verdict &= ValuesStep(context, 26);
    verdict &= NameReadingStep(context, 27, &extra);
    verdict &= TypeCodeStep(context, 28);
    verdict &= NameReadingStep(context, 29, &extra);
    verdict &= TypeCodeStep(context, 30);
    verdict &= NameReadingStep(context, 31, &extra);
    verdict &= ValuesStep(context, 32);
    verdict &= NumberTexts(context);
    verdict &= ValuesStep(context, 34);
    verdict &= TypeCodeStep(context, 35);
    verdict &= ValuesStep(context, 36);
    verdict &= GeneralNames(context);
    verdict &= NameReadingStep(context, 38, &extra);
    verdict &= ValuesStep(context, 39);
    verdict &= TypeCodeStep(context, 40);
    verdict &= ValuesStep(context, 41);
    verdict &= NameReadingStep(context, 42, &extra);
    verdict &= ValuesStep(context, 43);
    return verdict;
}
} // namespace krprf_suite
