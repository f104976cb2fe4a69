// The profile library's suite: the vocabulary of the profile types (their names, the steel module's codes,
// their materials, shapes, families and sheet-pile features).
#include "krprf_suite.h"

#include <krlib/texts.h>
#include <krprf/profieltypen.h>
#include <krunittest/wrappers.h>
#include <mvmfc/MvRct.h>

#include <utility>

namespace krprf_suite
{
namespace
{
using Predicate = bool (*)(STR_MVLIB_UNITTEST_CONTEXT*, SHORT, bool);
using YesNo = bool (*)(STR_MVLIB_UNITTEST_CONTEXT*, SHORT, int);

// Types with their expected answers.
template <class Procedure, class Antwoord>
bool ForTypes(STR_MVLIB_UNITTEST_CONTEXT* context, Procedure procedure,
              std::initializer_list<std::pair<SHORT, Antwoord>> gevallen)
{
    bool verdict = true;
    for (const auto& [eType, antwoord] : gevallen)
        verdict &= procedure(context, eType, antwoord);
    return verdict;
}

// The same answer for each of the types.
template <class Procedure, class Antwoord>
bool ForAll(STR_MVLIB_UNITTEST_CONTEXT* context, Procedure procedure, std::initializer_list<SHORT> typen,
            Antwoord antwoord)
{
    bool verdict = true;
    for (SHORT eType : typen)
        verdict &= procedure(context, eType, antwoord);
    return verdict;
}

bool PerMetreMaterialSteelModule(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= ForTypes<Predicate, bool>(context, TESTPROC_KRPRF_IsProfielEenheidPerMeter,
                                         {{4, false},
                                          {1, false},
                                          {41, false},
                                          {151, true},
                                          {103, true},
                                          {101, true},
                                          {129, true},
                                          {131, true},
                                          {132, true}});
    struct Slim
    {
        SHORT eType;
        BOOL bBeton, bStaalBeton, bVerlopend;
        SHORT eMateriaal;
    };
    const Slim slim[] = {{4, 1, 1, 1, 1},  {1, 1, 1, 1, 2},   {1, 0, 1, 1, 3},  {41, 1, 1, 1, 12},
                         {41, 1, 0, 1, 1}, {151, 1, 1, 1, 6}, {103, 1, 1, 1, 5}};
    for (const Slim& s : slim)
        verdict &= TESTPROC_KRPRF_GetMatFromPrfType_Smart(context, s.eType, s.bBeton, s.bStaalBeton,
                                                          s.bVerlopend, s.eMateriaal);
    const std::pair<SHORT, int> naarStaal[] = {
        {4, 2}, {1, 13}, {41, 41}, {103, 103}, {0, 0},   {1, 13},  {3, 1},   {4, 2},  {6, 3},   {7, 4},
        {8, 5}, {10, 6}, {5, 8},   {9, 9},     {12, 11}, {11, 12}, {13, 13}, {2, 14}, {15, 15}, {14, 16}};
    for (const auto& [eType, eStaal] : naarStaal)
        verdict &= TESTPROC_KRPRF_M2S_Type(context, eType, eStaal);
    for (SHORT eType = 17; eType <= 49; ++eType)
        if (eType < 42 || eType > 43)
            verdict &= TESTPROC_KRPRF_M2S_Type(context, eType, eType);
    const std::pair<int, SHORT> vanStaal[] = {{13, 1},  {1, 3},  {2, 4},  {3, 6},   {4, 7},  {5, 8},
                                              {6, 10},  {7, 10}, {8, 5},  {9, 9},   {10, 9}, {11, 12},
                                              {12, 11}, {13, 1}, {14, 2}, {15, 15}, {16, 14}};
    for (const auto& [eStaal, eType] : vanStaal)
        verdict &= TESTPROC_KRPRF_S2M_Type(context, eStaal, eType);
    for (SHORT eType = 17; eType <= 49; ++eType)
        if (eType < 42 || eType > 43)
            verdict &= TESTPROC_KRPRF_S2M_Type(context, eType, eType);
    for (const auto& [eStaal, eType] : {std::pair<int, SHORT>{2, 4}, {13, 1}, {41, 41}, {0, 0}})
        verdict &= TESTPROC_KRPRF_S2M_Type(context, eStaal, eType);
    return verdict;
}

bool SheetPileFactors(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    using Factor = bool (*)(STR_MVLIB_UNITTEST_CONTEXT*, SHORT, double, double);
    const std::pair<SHORT, double> factoren[] = {{103, 0.5}, {109, 0.5}, {108, 1.0}, {104, 1.0}, {130, 1.0}};
    bool verdict = true;
    for (Factor f :
         {Factor{TESTPROC_KRPRF_BepDefaultBetaD_voor_I}, Factor{TESTPROC_KRPRF_BepDefaultBetaB_voor_W}})
        for (const auto& [eType, dFactor] : factoren)
            verdict &= f(context, eType, dFactor, kTolerance);
    verdict &= ForTypes<Predicate, bool>(
        context, TESTPROC_KRPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging,
        {{103, true}, {109, true}, {108, false}, {104, false}, {130, false}});
    return verdict;
}

bool ShapeFeatures(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= ForAll<YesNo, int>(
        context, TESTPROC_KRPRF_IsProfKenmerk_I_Vormig,
        {3, 4, 6, 7, 8, 17, 28, 29, 30, 31, 32, 37, 38, 39, 44, 45, 51, 22, 23, 24, 25, 18, 19}, 1);
    verdict &= TESTPROC_KRPRF_IsProfKenmerk_I_Vormig(context, 20, 0);
    verdict &= TESTPROC_KRPRF_IsProfKenmerk_I_Vormig(context, 50, 1);
    verdict &= ForAll<YesNo, int>(context, TESTPROC_KRPRF_IsProfKenmerk_I_Vormig, {27, 12, 11, 9}, 0);
    verdict &= ForAll<YesNo, int>(context, TESTPROC_KRPRF_IsProfKenmerk_U_Vormig, {5, 26, 27}, 1);
    verdict &= ForAll<YesNo, int>(context, TESTPROC_KRPRF_IsProfKenmerk_U_Vormig, {4, 3, 46}, 0);
    verdict &= ForAll<YesNo, int>(context, TESTPROC_KRPRF_IsProfKenmerk_T_Vormig, {9, 33, 34, 35, 36}, 1);
    verdict &= ForAll<YesNo, int>(context, TESTPROC_KRPRF_IsProfKenmerk_T_Vormig, {5, 4, 17}, 0);
    verdict &= ForTypes<YesNo, int>(context, TESTPROC_KRPRF_IsProfKenmerk_L_Vormig,
                                    {{10, 1}, {5, 0}, {3, 0}, {12, 0}, {11, 0}});
    verdict &= ForTypes<YesNo, int>(context, TESTPROC_KRPRF_IsProfKenmerk_DubbelSymmetrisch,
                                    {{4, 1}, {22, 1}, {20, 0}, {27, 0}});
    verdict &=
        ForTypes<YesNo, int>(context, TESTPROC_KRPRF_IsProfKenmerk_Prismatisch, {{4, 1}, {20, 1}, {22, 0}});
    verdict &= ForTypes<YesNo, int>(context, TESTPROC_KRPRF_IsProfKenmerk_RaatProfiel, {{4, 0}, {22, 1}});
    verdict &= ForTypes<YesNo, int>(context, TESTPROC_KRPRF_IsProfKenmerk_GeintegreerdProfiel,
                                    {{4, 0}, {18, 1}, {19, 1}, {20, 1}, {50, 1}});
    const SHORT kenmerken[][3] = {{4, 1, 1},  {27, 1, 0}, {4, 2, 1},  {27, 2, 0},  {4, 3, 1},  {27, 3, 1},
                                  {10, 3, 0}, {4, 5, 0},  {22, 5, 1}, {4, 6, 0},   {12, 6, 1}, {4, 7, 1},
                                  {22, 7, 0}, {4, 8, 0},  {18, 8, 1}, {103, 9, 0}, {11, 9, 15}};
    for (const auto& k : kenmerken)
        verdict &= TESTPROC_KRPRF_IsProfKenmerk(context, k[0], k[1], k[2]);
    verdict &= ForTypes<YesNo, int>(context, TESTPROC_KRPRF_GetDamwandVorm, {{104, 2}, {115, 4}});
    verdict &= ForTypes<YesNo, int>(context, TESTPROC_KRPRF_GetDamwandProcede,
                                    {{103, 1}, {115, 1}, {128, 2}, {121, 2}});
    return verdict;
}

bool SheetPileBitmap(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_GetDamwandPrefixBitmap(context, 104, "HOESCH", kNameSize);
    verdict &= TESTPROC_KRPRF_GetDamwandPrefixBitmap(context, 115, "AU", kNameSize);
    return verdict;
}

bool ShortNames(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const std::pair<SHORT, const char*> namen[] = {
        {3, "INP"},       {4, "IPE"},       {6, "HEA"},       {7, "HEB"},        {8, "HEM"},
        {10, "H"},        {5, "UNP"},       {9, "T"},         {12, "K"},         {11, "B"},
        {13, "H*B"},      {2, "B*H"},       {15, "STRIP"},    {14, "ROND"},      {17, "HD"},
        {18, "IFB"},      {19, "SFB"},      {20, "THQ"},      {50, "SIGMABEAM"}, {22, "RAAT-IPE"},
        {23, "RAAT-HEA"}, {24, "RAAT-HEB"}, {25, "RAAT-HEM"}, {26, "UAP"},       {27, "UPE"},
        {28, "IPEA"},     {29, "IPEO"},     {30, "IPEV"},     {31, "IPE750"},    {32, "HEAA"},
        {33, "IPET"},     {34, "HEAT"},     {35, "HEBT"},     {36, "HEMT"},      {37, "HP"},
        {38, "HL"},       {51, "HLZ"},      {39, "HEC"},      {40, "CC-K"},      {41, "CC-B"},
        {44, "UB"},       {45, "UC"}};
    static_assert(sizeof namen / sizeof namen[0] == 42);
    bool verdict = true;
    for (const auto& [eType, szNaam] : namen)
        verdict &= TESTPROC_KRPRF_BepaalProfielNaamUitType(context, eType, CString(szNaam));
    return verdict;
}

bool TimberAndConcrete(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    // type, timber section, concrete section
    const std::pair<SHORT, std::pair<bool, bool>> gevallen[] = {
        {1, {true, true}},    {2, {true, true}},   {13, {true, true}},  {15, {false, false}},
        {14, {false, false}}, {4, {false, false}}, {99, {false, true}}, {98, {false, true}},
        {97, {false, true}},  {0, {false, false}}};
    bool verdict = true;
    for (const auto& [eType, soorten] : gevallen)
        verdict &= TESTPROC_KRPRF_IsHoutDrs(context, eType, soorten.first);
    for (const auto& [eType, soorten] : gevallen)
        verdict &= TESTPROC_KRPRF_IsBetonDrs(context, eType, soorten.second);
    return verdict;
}

bool Families(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= ForTypes<Predicate, bool>(context, TESTPROC_KRPRF_IsKokerProfiel,
                                         {{12, true}, {40, true}, {4, false}});
    verdict &= ForTypes<Predicate, bool>(context, TESTPROC_KRPRF_IsDamwandProfiel, {{115, true}, {4, false}});
    verdict &=
        ForTypes<Predicate, bool>(context, TESTPROC_KRPRF_IsDakPlaatProfiel, {{151, true}, {4, false}});
    verdict &=
        ForAll<Predicate, bool>(context, TESTPROC_KRPRF_IsGeintegreerdProfiel, {20, 50, 19, 18, 21}, true);
    verdict &= TESTPROC_KRPRF_IsGeintegreerdProfiel(context, 4, false);
    verdict &= ForAll<Predicate, bool>(context, TESTPROC_KRPRF_IsRaatProfiel, {22, 23, 24, 25}, true);
    verdict &= TESTPROC_KRPRF_IsRaatProfiel(context, 4, false);
    verdict &= ForTypes<Predicate, bool>(context, TESTPROC_KRPRF_IsStaalBetonProfiel,
                                         {{41, true}, {40, true}, {4, false}});
    verdict &= ForTypes<Predicate, bool>(context, TESTPROC_KRPRF_IsRondProfiel,
                                         {{14, true}, {11, true}, {41, true}, {4, false}});
    verdict &= ForTypes<Predicate, bool>(context, TESTPROC_KRPRF_IsRondeBuisProfiel,
                                         {{14, false}, {11, true}, {41, true}, {4, false}});
    return verdict;
}

bool RegularAndCompound(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= ForTypes<Predicate, bool>(context, TESTPROC_KRPRF_IsRegulierStaalProfiel,
                                         {{4, true}, {5, true}, {2, false}});
    verdict &=
        ForAll<Predicate, bool>(context, TESTPROC_KRPRF_IsSamengesteldStaalProfiel, {46, 47, 48, 49}, true);
    verdict &= ForAll<Predicate, bool>(context, TESTPROC_KRPRF_IsSamengesteldStaalProfiel, {4, 50}, false);
    return verdict;
}

bool Beams(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    return ForTypes<Predicate, bool>(context, TESTPROC_KRPRF_IsBalkProfiel,
                                     {{2, true}, {13, true}, {1, true}, {15, false}, {4, false}});
}

bool MaterialsAndTypeNames(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    const int kenmerk[][2] = {{104, 2}, {115, 4}, {4, -1}};
    for (const auto& k : kenmerk)
        verdict &= TESTPROC_KRPRF_GetDamwandKenmerk(context, static_cast<SHORT>(k[0]), 9, k[1]);
    // type, material of the type, material by KRPRF_SoortFromType
    const SHORT materialen[][3] = {{4, 1, 1}, {1, 2, 2}, {41, 1, 12}, {151, 6, 6}, {103, 5, 5}};
    for (const auto& m : materialen)
        verdict &= TESTPROC_KRPRF_GetMatFromPrfType(context, m[0], m[1]);
    for (const auto& m : materialen)
        verdict &= TESTPROC_KRPRF_SoortFromType(context, m[0], m[2]);
    // both give the same material, but the steel-concrete profiles' own from KRPRF_SoortFromType
    for (SHORT eType = 0; eType <= 151; ++eType)
    {
        if (eType == 16 || eType == 42 || eType == 43 || (eType >= 52 && eType <= 88) ||
            (eType >= 90 && eType <= 95) || eType == 100 || (eType > 132 && eType < 151))
            continue;
        if (eType == 40 || eType == 41)
            verdict &= KRPRF_GetMatFromPrfType(eType) == 1 && KRPRF_SoortFromType(eType) == 12;
        else
            verdict &= KRPRF_GetMatFromPrfType(eType) == KRPRF_SoortFromType(eType);
    }
    const std::pair<const char*, SHORT> typeNamen[] = {
        {"INP", 3},         {"IPE", 4},        {"HEA", 6},       {"HEB", 7},       {"HEM", 8},
        {"H", 0},           {"Hoekstaal", 10}, {"UNP", 5},       {"T-staal", 9},   {"KOKER HF", 12},
        {"Ronde Buis", 11}, {"BUIS", 0},       {"BALK", 1},      {"H*B", 13},      {"B*H", 2},
        {"Strip", 15},      {"Rondstaal", 14}, {"HD", 17},       {"IFB", 18},      {"SFB", 19},
        {"THQ", 20},        {"Sigmabeam", 50}, {"RAAT IPE", 22}, {"RAAT HEA", 23}, {"RAAT HEB", 24},
        {"RAAT HEM", 25},   {"UAP", 26},       {"UPE", 27},      {"IPEA", 28},     {"IPEO", 29},
        {"IPEV", 30},       {"IPE750", 31},    {"HEAA", 32},     {"IPET", 33},     {"HEAT", 34},
        {"HEBT", 35},       {"HEMT", 36},      {"UB", 44},       {"UC", 45}};
    static_assert(sizeof typeNamen / sizeof typeNamen[0] == 39);
    for (const auto& [szNaam, eType] : typeNamen)
        verdict &= TESTPROC_KRPRF_GetProfielTypeFromProfTypeNaam(context, szNaam, eType);
    return verdict;
}

bool ValuesFromDatabase(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= ForAll<Predicate, bool>(
        context, TESTPROC_KRPRF_MagProfWaardenUitGeg,
        {0, 39, 18, 19, 20, 50, 21, 22, 23, 24, 25, 40, 41, 99, 89, 96, 98, 97, 101, 104, 150, 151, 151, 200},
        false);
    verdict &= ForAll<Predicate, bool>(
        context, TESTPROC_KRPRF_MagProfWaardenUitGeg,
        {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 14, 15, 17, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 44, 45},
        true);
    return verdict;
}

bool ValidAndRegular(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= ForTypes<YesNo, int>(context, TESTPROC_KRPRF_IsGeldigProfielTypeNummer_Normaal,
                                    {{0, 0}, {4, 1}, {12, 1}, {100, 0}, {101, 0}, {151, 0}});
    verdict &=
        ForTypes<Predicate, bool>(context, TESTPROC_KRPRF_IsRegulierIvormigProfiel,
                                  {{4, true}, {39, true}, {17, true}, {22, false}, {11, false}, {15, false}});
    return verdict;
}

// The Dutch display names, when the text library has the profile dialog's list and speaks Dutch.
bool TranslatedNames(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const CMvRct teksten("PROFTDLG_NORMAAL");
    if (teksten.GetCount() < 1 || KRLIB_GetTaal() != 0)
        return true;
    // type, initial text, display name
    const struct
    {
        SHORT eType;
        const char *szBegin, *szNaam;
    } namen[] = {{3, "INP", "INP"},
                 {4, "IPE", "IPE"},
                 {5, "UNP", "UNP"},
                 {6, "HEA", "HEA"},
                 {7, "HEB", "HEB"},
                 {8, "HEM", "HEM"},
                 {9, "T-staal", "T-staal"},
                 {10, "Hoekstaal", "Hoekstaal"},
                 {11, "Ronde Buis", "Ronde Buis"},
                 {12, "Koker", "Koker"},
                 {1, "Balk", "Balk"},
                 {14, "Rondstaal", "Rondstaal"},
                 {15, "Strip", "Strip"},
                 {17, "HD", "HD"},
                 {18, "IFB", "IFB"},
                 {19, "SFB", "SFB"},
                 {20, "THQ", "THQ"},
                 {22, "RAAT-IPE", "RAAT-IPE"},
                 {23, "RAAT-HEA", "RAAT-HEA"},
                 {24, "RAAT-HEB", "RAAT-HEB"},
                 {25, "RAAT-HEM", "RAAT-HEM"},
                 {26, "UAP", "UAP"},
                 {27, "UPE", "UPE"},
                 {28, "IPEA", "IPEA"},
                 {29, "IPEO", "IPEO"},
                 {30, "IPEV", "IPEV"},
                 {31, "IPE750", "IPE750"},
                 {32, "HEAA", "HEAA"},
                 {33, "IPET", "IPET"},
                 {34, "HEAT", "HEAT"},
                 {35, "HEBT", "HEBT"},
                 {36, "HEMT", "HEMT"},
                 {40, "CC_K", "CC-K"},
                 {41, "CC_B", "CC-B"},
                 {44, "UB", "UB"},
                 {45, "UC", "UC"}};
    static_assert(sizeof namen / sizeof namen[0] == 36);
    bool verdict = true;
    for (const auto& n : namen)
        verdict &= TESTPROC_KRPRF_VertaalProfielTypeNaam(context, n.eType, n.szBegin, n.szNaam, kNameSize);
    return verdict;
}
} // namespace

bool TypeCodeStep(STR_MVLIB_UNITTEST_CONTEXT* context, int iStap)
{
    switch (iStap)
    {
    case 5:
        return PerMetreMaterialSteelModule(context);
    case 7:
        return SheetPileFactors(context);
    case 11:
        return ShapeFeatures(context);
    case 14:
        return SheetPileBitmap(context);
    case 16:
        return ShortNames(context);
    case 19:
        return TimberAndConcrete(context);
    case 21:
        return Families(context);
    case 23:
        return RegularAndCompound(context);
    case 25:
        return Beams(context);
    case 28:
        return MaterialsAndTypeNames(context);
    case 30:
        return ValuesFromDatabase(context);
    case 35:
        return ValidAndRegular(context);
    case 40:
        return TranslatedNames(context);
    default:
        return false;
    }
}
} // namespace krprf_suite
