// The profile library's suite: what the library reads out of profile names (direction, castellated
// beams, production methods, the normal form, integrated floor beams, equal legs, compound and stiff
// profiles).
#include "krprf_suite.h"

#include <krlib/krlib.h>
#include <krunittest/wrappers.h>

namespace krprf_suite
{
namespace
{
bool Direction(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_BepaalProfielRichtingUitProfielnaam(context, "IPE400", 0);
    verdict &= TESTPROC_KRPRF_BepaalProfielRichtingUitProfielnaam(context, "IPE400Z", 1);
    verdict &= TESTPROC_KRPRF_BepaalProfielRichtingUitProfielnaam(context, "IPE400z", 1);
    return verdict;
}

bool DirectionLetters(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = Direction(context);
    struct Strip
    {
        const char *szIn, *szUit;
        int iRichting;
    };
    const Strip strips[] = {{"HEM200", "HEM200", 0},  {"HE200M", "HE200M", 0},  {"HEM200", "HEM200", 0},
                            {"HE200M", "HE200M", 0},  {"HEM200Z", "HEM200", 1}, {"HE200MZ", "HE200M", 1},
                            {"HEM200Z", "HEM200", 1}, {"HE200MZ", "HE200M", 1}};
    for (const Strip& s : strips)
        verdict &= TESTPROC_KRPRF_Strip_Rich(context, s.szIn, s.szUit, s.iRichting, 0);
    struct Letter
    {
        const char* szIn;
        int iRichting;
        SHORT eType;
        const char* szUit;
    };
    const Letter letters[] = {{"HEM200", 0, 8, "HEM200"},
                              {"HE200M", 0, 8, "HE200M"},
                              {"HEM200Z", 0, 8, "HEM200"},
                              {"HE200MZ", 0, 8, "HE200M"},
                              {"HEM200", 1, 8, "HEM200(90)"},
                              {"HE200M", 1, 8, "HE200M(90)"},
                              {"HEM200Z", 1, 8, "HEM200(90)"},
                              {"HE200MZ", 1, 8, "HE200M(90)"},
                              {"STRIP400*40", 0, 15, "STRIP400*40"},
                              {"STRIP400*40", 1, 15, "STRIP400*40"},
                              {"STRIP400*40Z", 0, 15, "STRIP400*40"},
                              {"STRIP400*40Z", 1, 15, "STRIP400*40"},
                              {"ROND50", 0, 15, "ROND50"},
                              {"ROND50Z", 0, 15, "ROND50"}};
    for (const Letter& l : letters)
        verdict &=
            TESTPROC_KRPRF_AddRichtingLetter(context, l.szIn, l.szUit, kNameSize, l.iRichting, l.eType);
    return verdict;
}

bool CastellatedAndTubeBoxes(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Raat
    {
        const char* szNaam;
        double a, hs, sn;
        const char* szBasis;
        double h;
        int iResultaat;
    };
    const Raat raten[] = {{"RAAT-HEA400-200-100-125", 200, 100, 125, "HEA400", 390, 0},
                          {"RAAT-HEA400-200-100", 200, 100, 400, "HEA400", 390, 0},
                          {"RAAT-HEA400-150", 150, 0, 300, "HEA400", 390, 1},
                          {"RAAT-IPE330-50-400-155", 50, 400, 155, "IPE330", 330, 1},
                          {"RAAT-IPE330-50-400", 50, 400, 100, "IPE330", 330, 1},
                          {"RAAT-IPE330-50-40", 50, 40, 100, "IPE330", 330, 1}};
    bool verdict = true;
    for (const Raat& r : raten)
        verdict &= TESTPROC_KRPRF_raat_afm(context, r.szNaam, r.a, r.hs, r.sn, r.szBasis, 7, r.h,
                                           r.iResultaat, kTolerance);
    struct Methode
    {
        const char* szNaam;
        int iMethode;
    };
    const Methode methoden[] = {{"HEA200", 0},           {"K200/200/20", 1},       {"K200/200/20CF", 2},
                                {"K200/200/20CFZ", 2},   {"K200/200/20HF", 1},     {"K200/200/20HFZ", 1},
                                {"CC-K200/200/20", 1},   {"CC-K200/200/20CF", 2},  {"CC-K200/200/20CFZ", 2},
                                {"CC-K200/200/20HF", 1}, {"CC-K200/200/20HFZ", 1}, {"B200/20", 1},
                                {"B200/20HF", 1},        {"B200/20CF", 2},         {"CC-B200/20", 1},
                                {"CC-B200/20HF", 1},     {"CC-B200/20CF", 2}};
    for (const Methode& m : methoden)
        verdict &= TESTPROC_KRPRF_GetBuisKokerProdMethodeUitNaam(context, m.szNaam, m.iMethode);
    return verdict;
}

bool ProductionAndNormalForm(STR_MVLIB_UNITTEST_CONTEXT* context, ProfielExtra* pExtra)
{
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_GetDefaultGewalstOfGelast(context, "IPE400", 1);
    verdict &= TESTPROC_KRPRF_GetDefaultGewalstOfGelast(context, "K100/100/10", 1);
    verdict &= TESTPROC_KRPRF_GetDefaultGewalstOfGelast(context, "THQ320*8-190*40-400*25", 2);
    verdict &= TESTPROC_KRPRF_GetDefaultGewalstOfGelast(context, "I=400.0/180.0/8.6/13.5/21.0", 2);
    struct Standaard
    {
        const char* szNaam;
        int iGewalst, iMethode;
    };
    const Standaard standaard[] = {
        {"IPE400", 1, 1},           {"K100/100/10", 1, 1},    {"K100/100/10HF", 1, 1},
        {"K100/100/10CF", 1, 2},    {"CC-K100/100/10", 1, 1}, {"CC-K100/100/10HF", 1, 1},
        {"CC-K100/100/10CF", 1, 2}, {"B100/10", 1, 1},        {"B100/10HF", 1, 1},
        {"B100/10CF", 1, 2},        {"CC-B100/10", 1, 1},     {"CC-B100/10HF", 1, 1},
        {"CC-B100/10CF", 1, 2}};
    for (const Standaard& s : standaard)
        verdict &= TESTPROC_KRPRF_GetDefaultProdMethode(context, s.szNaam, s.iGewalst, s.iMethode);
    struct Staal
    {
        const char* szNaam;
        int iMethode;
    };
    const Staal staal[] = {{"IPE400", 1},
                           {"K100/100/10", 1},
                           {"K100/100/10CF", 2},
                           {"I=400.0/180.0/8.6/13.5/21.0", 0},
                           {"B100/10", 1},
                           {"UNP400", 1},
                           {"LARSSENIII", 1},
                           {"AU14", 1},
                           {"PAU 22 40", 2},
                           {"FMO-1092-7", 2},
                           {"THQ320*8-190*40-400*25", 0},
                           {"IFB150-500*10+HEB300", 0},
                           {"IFB150-500*10+IPE400", 0},
                           {"IFB150-500*10+IPEO400", 0},
                           {"SFB180-HEM160+400*10", 0},
                           {"SAB 35/1035/0,88", 2},
                           {"RAAT-HEB280-70-200", 0},
                           {"STRIP50*10", 1},
                           {"ROND50", 1},
                           {"UC152x152x23", 1},
                           {"B*H500*1000", 1},
                           {"H*B1500*1000", 1},
                           {"BALK1500*1000", 1},
                           {"", -1},
                           {"ONBEKEND", -1}};
    for (const Staal& s : staal)
        verdict &= TESTPROC_KRPRF_GetDefaultStaalProdMethode(context, s.szNaam, s.iMethode);
    verdict &= TESTPROC_KRPRF_ProfielNormalize(context, "K100*100*10", "K100/100/10", pExtra);
    verdict &= TESTPROC_KRPRF_ProfielNormalize(context, "K150x100x10", "K150/100/10", pExtra);
    verdict &= TESTPROC_KRPRF_ProfielNormalize(context, "HE400A", "HEA400", pExtra);
    return verdict;
}

bool GermanHeForm(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_I_Vorm(context, "HE400A", "HEA400");
    verdict &= TESTPROC_KRPRF_I_Vorm(context, "HE400AZ", "HEA400Z");
    verdict &= TESTPROC_KRPRF_I_Vorm(context, "IPE400", "IPE400");
    return verdict;
}

bool WeldedI(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    verdict &= TESTPROC_KRPRF_IsGelastIvormigProfiel(context, "I=400.0/180.0/8.6/13.5/21.0", true);
    verdict &= TESTPROC_KRPRF_IsGelastIvormigProfiel(context, "", false);
    verdict &= TESTPROC_KRPRF_IsGelastIvormigProfiel(context, "B200/20", false);
    return verdict;
}

bool Compound(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool verdict = true;
    for (const char* s :
         {"2xIPE100", "2XIPE100", "2*IPE100", "2xUNP100", "2xUPE100", "2xH100/100/10", "2xHE100A"})
        verdict &= TESTPROC_KRPRF_IsSamenGesteldProf(context, s, true);
    verdict &= TESTPROC_KRPRF_IsSamenGesteldProf(context, "IPE100", false);
    verdict &= TESTPROC_KRPRF_IsSamenGesteldProf(context, "", false);
    return verdict;
}

bool ProductionConversion(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const int gevallen[][3] = {{0, 1, 0}, {0, 2, -1}, {0, 0, -1}, {1, 1, 1}, {1, 2, 2}, {1, 0, -1}};
    bool verdict = true;
    for (const auto& g : gevallen)
        verdict &= TESTPROC_KRPRF_ConvertProductieMethode(context, g[0], g[1], g[2]);
    return verdict;
}

bool DirectionByModuleAndEqualLegs(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    // per family: the two names with module 3, then with module 2
    struct Familie
    {
        const char *szEen, *szTwee;
        int iEenModule3, iTweeModule3, iEenModule2, iTweeModule2;
    };
    const Familie families[] = {{"STRIP400*40", "STRIP40*400", 0, 0, 1, 0},
                                {"BALK400*40", "BALK40*400", 0, 0, 0, 0},
                                {"B*H400*40", "B*H40*400", 0, 0, 0, 0},
                                {"H*B400*40", "H*B40*400", 0, 0, 0, 0},
                                {"IPE500", "IPE500Z", 0, 1, 0, 1}};
    bool verdict = true;
    for (const Familie& f : families)
    {
        verdict &= TESTPROC_KRPRF_GetRichtingUitNaam(context, f.szEen, 3, f.iEenModule3);
        verdict &= TESTPROC_KRPRF_GetRichtingUitNaam(context, f.szTwee, 3, f.iTweeModule3);
        verdict &= TESTPROC_KRPRF_GetRichtingUitNaam(context, f.szEen, 2, f.iEenModule2);
        verdict &= TESTPROC_KRPRF_GetRichtingUitNaam(context, f.szTwee, 2, f.iTweeModule2);
    }
    struct Gelijk
    {
        const char* szNaam;
        bool bGelijk;
    };
    const Gelijk gelijk[] = {{"H140/140/15", true},  {"H150/90/12", false}, {"T120/120/13", true},
                             {"T100/50/8.5", false}, {"K100/100/8", true},  {"K110/100/8", false},
                             {"B500/50", false},     {"B*H400*40", false},  {"B*H40*400", false},
                             {"B*H400*400", true}};
    for (const Gelijk& g : gelijk)
        verdict &= TESTPROC_KRPRF_IsGelijkbenigProfiel(context, g.szNaam, g.bGelijk);
    return verdict;
}

bool IntegratedBeams(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Ligger
    {
        const char* szNaam;
        SHORT eType;
        double bu1, bu2;
        int iFout, iSymmetrie;
        double botw;
    };
    const Ligger liggers[] = {{"IFB150-500*10+HEB300", 18, 250, 250, 0, 0, 300},
                              {"IFB150-300/200*10+HEB300", 18, 300, 200, 0, 2, 300},
                              {"IFB150-200/300*10+HEB300", 18, 200, 300, 0, 1, 300},
                              {"IFB150^200^300^10^HEB300", 18, 0, 0, 1, 0, 0},
                              {"HEB300", 7, 0, 0, 0, 0, 0},
                              {"SFB395-HEM360+600*20", 19, 300, 300, 0, 0, 308},
                              {"THQ150*5-240*15-250/150*10", 20, 250, 150, 0, 2, 250},
                              {"SIGMABEAM H400/22/40", 50, 250, 250, 0, 0, 300}};
    const auto sigmabeam = [](const Ligger& l) { return l.eType == 50; };
    bool verdict = true;
    for (const Ligger& l : liggers)
        if (!sigmabeam(l) || HasSigmabeam())
            verdict &= TESTPROC_KRPRF_Intlig_IsRandligNameType(context, l.szNaam, l.eType, l.bu1, l.bu2,
                                                               l.iFout, l.iSymmetrie, kTolerance);
    for (const Ligger& l : liggers)
        if (!sigmabeam(l) || HasSigmabeam())
            verdict &= TESTPROC_KRPRF_Intlig_Get_BovenEnOnderplaatBreedte(context, l.szNaam, l.botw, l.bu1,
                                                                          l.bu2, kTolerance);
    return verdict;
}

bool StiffProfiles(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const bool bFamilie2 = MV_SettingGetCurrentFamilie() == 2;
    bool verdict = TESTPROC_KRPRF_IsStijfProfiel(context, "Staff", false);
    for (const char* s : {"Stijf", "stijf", "STIJF", "Steif", "Stiff", "Rigid"})
        verdict &= TESTPROC_KRPRF_IsStijfProfiel(context, s, bFamilie2);
    verdict &= TESTPROC_KRPRF_IsStijfProfiel(context, "Rigide", false);
    verdict &= TESTPROC_KRPRF_IsStijfProfiel(context, "Stff", false);
    return verdict;
}
} // namespace

bool NameReadingStep(STR_MVLIB_UNITTEST_CONTEXT* context, int iStap, ProfielExtra* pExtra)
{
    switch (iStap)
    {
    case 4:
        return DirectionLetters(context);
    case 9:
        return CastellatedAndTubeBoxes(context);
    case 12:
        return ProductionAndNormalForm(context, pExtra);
    case 17:
        return GermanHeForm(context);
    case 22:
        return WeldedI(context);
    case 24:
        return Compound(context);
    case 27:
        return ProductionConversion(context);
    case 29:
        return Direction(context);
    case 31:
        return DirectionByModuleAndEqualLegs(context);
    case 38:
        return IntegratedBeams(context);
    case 42:
        return StiffProfiles(context);
    default:
        return false;
    }
}
} // namespace krprf_suite
