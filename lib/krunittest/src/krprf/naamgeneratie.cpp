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
bool NamenMaken(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const double t = kTolerance;
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_MakeProfNameVerlI(context, "I=300.0/150.0/7.1/10.7/15.0", kNaam, 300, 300, 150,
                                                150, 1.0, 7.1, 10.7, 15.0, 1.0, t);
    verdict &= TESTPROC_KRPRF_MakeProfNameRaat(context, "RAAT-IPE600", kNaam, 22, 600, 0, 0, 0, 0, t);
    verdict &=
        TESTPROC_KRPRF_MakeProfNameRaat(context, "RAAT-HEM400-200-100", kNaam, 25, 400, 200, 100, 0, 0, t);
    verdict &= TESTPROC_KRPRF_MakeProfNameRaat(context, "RAAT-HEM400-200-100-225", kNaam, 25, 400, 200, 100,
                                               225, 0, t);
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
        verdict &= TESTPROC_KRPRF_MakeProfNameKoker(context, k.szVerwacht, kNaam, k.szPrefix, k.h, k.b, k.tw,
                                                    k.iDecimalen, k.iMethode, 0, t);
    verdict &= TESTPROC_KRPRF_MakeProfNameKoker5(context, "K300/200/20/15/35HF", kNaam, "K", 300, 200, 20, 15,
                                                 35, 0, 1, 0, t);
    verdict &= TESTPROC_KRPRF_MakeProfNameKoker5(context, "CC-K300/200/20/15/35CF", kNaam, "CC-K", 300, 200,
                                                 20, 15, 35, 0, 2, 0, t);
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
        verdict &= TESTPROC_KRPRF_MakeProfNameBuis(context, b.szVerwacht, kNaam, b.szPrefix, 300, 20, 0,
                                                   b.iMethode, 0, t);
    return verdict;
}

// A tapered I section from h 100, b 200 to h 300, b 100 (tw 12, tf 15, r 20) named at three places, in
// millimetres and in metres with the factor 1000; then the section of one size.
bool VerlopendeNamen(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const char* const verwacht[] = {"I=100.0/200.0/12.0/15.0/20.0", "I=200.0/150.0/12.0/15.0/20.0",
                                    "I=300.0/100.0/12.0/15.0/20.0"};
    const double plaatsen[] = {0.0, 0.5, 1.0};
    char szNaam[kNaam] = {};
    bool verdict = true;
    for (int i = 0; i < 3; ++i)
    {
        KRPRF_MakeProfNameVerlI(szNaam, kNaam, 100, 300, 200, 100, plaatsen[i], 12, 15, 20, 1.0);
        verdict &= std::strcmp(szNaam, verwacht[i]) == 0;
    }
    for (int i = 0; i < 3; ++i)
    {
        KRPRF_MakeProfNameVerlI(szNaam, kNaam, 0.1, 0.3, 0.2, 0.1, plaatsen[i], 0.012, 0.015, 0.02, 1000);
        verdict &= std::strcmp(szNaam, verwacht[i]) == 0;
    }
    verdict &= TESTPROC_KRPRF_MakeProfNameVerlI(context, "I=300.0/100.0/12.0/15.0/20.0", kNaam, 0.1, 0.3, 0.2,
                                                0.1, 1.0, 0.012, 0.015, 0.02, 1000, kTolerance);
    KRPRF_MakeProfNameVerlopendI(szNaam, kNaam, 200, 150, 12, 15, 20, 1.0);
    verdict &= std::strcmp(szNaam, "I=200.0/150.0/12.0/15.0/20.0") == 0;
    verdict &= TESTPROC_KRPRF_MakeProfNameVerlopendI(context, "I=200.0/150.0/12.0/15.0/20.0", kNaam, 0.2,
                                                     0.15, 0.012, 0.015, 0.02, 1000, kTolerance);
    return verdict;
}

// Numbers as text by significant digits (method 0) and by decimals (method 1).
bool GetalTeksten(STR_MVLIB_UNITTEST_CONTEXT* context)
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
bool AlgemeneNamen(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const double t = kTolerance;
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_MakeProfName1(context, "ROND25", kNaam, "ROND", 25, 0, 0, t);
    verdict &= TESTPROC_KRPRF_MakeProfName2(context, "B200/20", kNaam, "B", 200, "/", 20, 0, 0, t);
    verdict &= TESTPROC_KRPRF_MakeProfName2(context, "B300*25", kNaam, "B", 300, "*", 25, 2, 0, t);
    verdict &= TESTPROC_KRPRF_MakeProfName3(context, "K300/200/25", kNaam, "K", 300, 200, 25, 0, 0, t);
    return verdict;
}
} // namespace

bool TEST_KRPRF_ProfielNaamGeneratie(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    ProfielExtra extra = LegeExtra();
    bool verdict = true;
    verdict &= NamenMaken(context);
    verdict &= WaardenStap(context, 2);
    verdict &= VerlopendeNamen(context);
    verdict &= NaamLezenStap(context, 4, &extra);
    verdict &= TypeCodeStap(context, 5);
    verdict &= WaardenStap(context, 6);
    verdict &= TypeCodeStap(context, 7);
    verdict &= WaardenStap(context, 8);
    verdict &= NaamLezenStap(context, 9, &extra);
    verdict &= WaardenStap(context, 10);
    verdict &= TypeCodeStap(context, 11);
    verdict &= NaamLezenStap(context, 12, &extra);
    verdict &= WaardenStap(context, 13);
    verdict &= TypeCodeStap(context, 14);
    verdict &= WaardenStap(context, 15);
    verdict &= TypeCodeStap(context, 16);
    verdict &= NaamLezenStap(context, 17, &extra);
    verdict &= WaardenStap(context, 18);
    verdict &= TypeCodeStap(context, 19);
    verdict &= WaardenStap(context, 20);
    verdict &= TypeCodeStap(context, 21);
    verdict &= NaamLezenStap(context, 22, &extra);
    verdict &= TypeCodeStap(context, 23);
    verdict &= NaamLezenStap(context, 24, &extra);
    verdict &= TypeCodeStap(context, 25);
    verdict &= WaardenStap(context, 26);
    verdict &= NaamLezenStap(context, 27, &extra);
    verdict &= TypeCodeStap(context, 28);
    verdict &= NaamLezenStap(context, 29, &extra);
    verdict &= TypeCodeStap(context, 30);
    verdict &= NaamLezenStap(context, 31, &extra);
    verdict &= WaardenStap(context, 32);
    verdict &= GetalTeksten(context);
    verdict &= WaardenStap(context, 34);
    verdict &= TypeCodeStap(context, 35);
    verdict &= WaardenStap(context, 36);
    verdict &= AlgemeneNamen(context);
    verdict &= NaamLezenStap(context, 38, &extra);
    verdict &= WaardenStap(context, 39);
    verdict &= TypeCodeStap(context, 40);
    verdict &= WaardenStap(context, 41);
    verdict &= NaamLezenStap(context, 42, &extra);
    verdict &= WaardenStap(context, 43);
    return verdict;
}
} // namespace krprf_suite
