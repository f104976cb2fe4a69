// Reading profile names: the three type readers, the direction letter, the production method, the normal
// form, castellated beams and the plates of integrated beams.
#include <krlib/krlib.h>
#include <krprf/doorsnede.h>
#include <krprf/profielextra.h>
#include <krprf/profielnaam.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
std::string Na(void (*bewerk)(char*), const char* naam)
{
    char buf[MAX_PROFLEN] = {};
    std::strncpy(buf, naam, sizeof buf - 1);
    bewerk(buf);
    return buf;
}

void Normaal(char* buf)
{
    KRPRF_ProfielNormalize(buf, MAX_PROFLEN, nullptr);
}
} // namespace

TEST(ProfielNaamTypen, TheThreeReaders)
{
    // name, then the codes of KRPRF_GetType, KRPRF_nrProfVanNaam and KRPRF_BepaalProfielTypeUitNaam
    const struct
    {
        const char* naam;
        KRPRF_TYPE type, nummer, aanduiding;
    } gevallen[] = {
        {"IPE400", 4, 4, 4},
        {"IPE444", 4, 4, 4}, // a size the tables lack: the family still
        {"ipe400z", 4, 4, 4},
        {"HE1000M", 8, 8, 8},
        {"HEAT650", 34, 34, 34},
        {"HLZ1100A", 51, 51, 51},
        {"HD320X198", 17, 17, 17},
        {"H150/90/12", 10, 10, 10},
        {"T100/50/8.5", 9, 9, 9},
        {"K100*100*10CFZ", 12, 12, 12},
        {"KOKER100/100/10", 12, 12, 12},
        {"BUIS200/20", 11, 11, 11},
        {"b*h200*400", 2, 2, 2},
        {"H*B.4*.2", 13, 13, 13},
        {"BALK.3*.4", 1, 1, 13}, // a beam: height first to the designation reader
        {"IPE750", 0, 4, 31},    // the IPE 750 series; the older reader takes it for an IPE
        {"IPE750x137", 31, 4, 31},
        {"HL1", 106, 38, 106}, // light sheet piles against the rolled HL series
        {"HL1000A", 38, 38, 38},
        {"I=400.0/180.0/8.6/13.5/21.0", 4, 4, 4},
        {"RAAT-HEB340-85-200", 24, 24, 24},
        {"IFB150-500*10+IPEO400", 18, 18, 18},
        {"XS Sigmabeam 250*12-300*25-500*20+225*15", 50, 50, 50},
        {"CC_B200/20", 41, 41, 41},
        {"2xUNP400", 46, 46, 46},
        {"3xUNP400", 0, 0, 0},
        {"2xHea300+2x100x10", 49, 49, 49},
        {"LARSSENIII", 103, 103, 103},
        {"AZ14-770 10/10", 113, 113, 113},
        {"DWUM 200", 116, 116, 116},
        {"PS27.5", 130, 130, 130},
        {"SAB 200R", 151, 151, 151},
        {"KP200", 97, 97, 97}, // the library's own precast slabs
        // bare designations and makers' series names: only the designation reader
        {"IPE", 0, 0, 4},
        {"Hoekstaal", 0, 0, 10},
        {"KOKER HF", 0, 0, 12},
        {"CC_K", 0, 0, 40},
        {"RAAT HEM", 0, 0, 25},
        {"Z", 0, 0, 102},
        {"Hoesch Lichtprofiel", 0, 0, 106},
        {"ProfilArbed PAZ", 0, 0, 122},
        {"ONBEKEND", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const auto& g : gevallen)
    {
        EXPECT_EQ(g.type, KRPRF_GetType(g.naam)) << g.naam;
        EXPECT_EQ(g.nummer, KRPRF_nrProfVanNaam(g.naam)) << g.naam;
        EXPECT_EQ(g.aanduiding, KRPRF_BepaalProfielTypeUitNaam(g.naam)) << g.naam;
    }
    EXPECT_EQ(0, KRPRF_GetType(nullptr));

    // a Sigmabeam's plates go into the extra record
    ProfielExtra extra{};
    extra.nType = -1;
    EXPECT_EQ(50, KRPRF_GetType("Sigmabeam 250*12-300*25-500*20", &extra));
    EXPECT_EQ(50, extra.nType);
    EXPECT_EQ(300, extra.sigmabeam.bo);
    ProfielExtra leeg{};
    leeg.nType = -1;
    EXPECT_EQ(4, KRPRF_GetType("IPE400", &leeg));
    EXPECT_EQ(-1, leeg.nType);
}

TEST(ProfielNaamRichting, TheDirectionLetter)
{
    EXPECT_EQ(0, KRPRF_BepaalProfielRichtingUitProfielnaam("IPE400"));
    EXPECT_EQ(1, KRPRF_BepaalProfielRichtingUitProfielnaam("IPE400z"));
    EXPECT_EQ(3, KRPRF_BepaalProfielRichtingUitProfielnaam("IPE400~3"));
    EXPECT_EQ(0, KRPRF_BepaalProfielRichtingUitProfielnaam("HLZ")) << "a designation, no size";

    const struct
    {
        const char *voor, *na;
        INT richting;
    } strip[] = {{"HEM200", "HEM200", 0}, {"HE200MZ", "HE200M", 1}, {"K100/100/10CFZ", "K100/100/10CF", 1}};
    for (const auto& g : strip)
    {
        for (INT terug : {0, 1})
        {
            char buf[MAX_PROFLEN] = {};
            std::strcpy(buf, g.voor);
            INT richting = -1;
            KRPRF_Strip_Rich(buf, &richting, terug);
            EXPECT_STREQ(terug ? g.voor : g.na, buf) << g.voor;
            EXPECT_EQ(g.richting, richting) << g.voor;
        }
    }

    // name, direction, type: the name in the form of the direction
    const struct
    {
        const char* voor;
        INT richting;
        KRPRF_TYPE type;
        const char* na;
    } letter[] = {{"HEM200Z", 0, 8, "HEM200"},
                  {"HE200M", 1, 8, "HE200M(90)"},
                  {"HEM200(90)", 1, 8, "HEM200(90)"},
                  {"HEM200(90)", 0, 8, "HEM200"},
                  {"STRIP400*40Z", 1, 15, "STRIP400*40"},
                  {"B200/20", 1, 11, "B200/20"}};
    for (const auto& g : letter)
    {
        char buf[MAX_PROFLEN] = {};
        std::strcpy(buf, g.voor);
        KRPRF_AddRichtingLetter(buf, MAX_PROFLEN, g.richting, g.type);
        EXPECT_STREQ(g.na, buf) << g.voor << " " << g.richting;
    }
    char kort[8] = "HEM200";
    KRPRF_AddRichtingLetter(kort, sizeof kort, 1, 8);
    EXPECT_STREQ("HEM200", kort) << "does not fit";

    // steel members: a flat bar named wider than thick lies on its side
    EXPECT_EQ(1, KRPRF_GetRichtingUitNaam("STRIP400*40", 2));
    EXPECT_EQ(0, KRPRF_GetRichtingUitNaam("STRIP400*40", 3));
    EXPECT_EQ(0, KRPRF_GetRichtingUitNaam("STRIP40*400", 2));
    EXPECT_EQ(0, KRPRF_GetRichtingUitNaam("B*H400*40", 2));
    EXPECT_EQ(1, KRPRF_GetRichtingUitNaam("IPE500Z", 3));
}

TEST(ProfielNaamProductie, ProductionMethodsOfNames)
{
    // name: hollow-section method, rolled, rolled-or-welded, steel production method
    const struct
    {
        const char* naam;
        INT buisKoker, gewalst, gewalstOfGelast, staal;
    } gevallen[] = {
        {"IPE400", 0, 1, GEWALST, STLPROD_WARM},
        {"K200/200/20", 1, 1, GEWALST, STLPROD_WARM},
        {"K200/200/20CFZ", 2, 1, GEWALST, STLPROD_KOUD},
        {"CC-K200/200/20HF", 1, 1, GEWALST, STLPROD_WARM},
        {"CC-B200/20CF", 2, 1, GEWALST, STLPROD_KOUD},
        {"I=400.0/180.0/8.6/13.5/21.0", 0, 0, GELAST, STLPROD_GELAST},
        {"THQ320*8-190*40-400*25", 0, 0, GELAST, STLPROD_GELAST},
        {"RAAT-HEB280-70-200", 0, 0, GELAST, STLPROD_GELAST},
        {"LARSSENIII", 0, 1, GEWALST, STLPROD_WARM},
        {"PAU 22 40", 0, 1, GEWALST, STLPROD_KOUD},
        {"SAB 35/1035/0,88", 0, 1, GEWALST, STLPROD_KOUD},
        {"RZ 8 600", 0, 1, GEWALST, STLPROD_GEEN}, // a series whose process the library does not know
        {"BALK1500*1000", 0, 1, GEWALST, STLPROD_WARM},
        {"ONBEKEND", 0, 1, GEWALST, STLPROD_GEEN},
        {"", 0, 1, GEWALST, STLPROD_GEEN},
    };
    for (const auto& g : gevallen)
    {
        EXPECT_EQ(g.buisKoker, KRPRF_GetBuisKokerProdMethodeUitNaam(g.naam)) << g.naam;
        INT gewalst = -1, methode = -1;
        KRPRF_GetDefaultProdMethode(g.naam, &gewalst, &methode);
        EXPECT_EQ(g.gewalst, gewalst) << g.naam;
        EXPECT_EQ(g.buisKoker == PRODMETH_KOUD ? 2 : 1, methode) << g.naam;
        EXPECT_EQ(g.gewalstOfGelast, KRPRF_GetDefaultGewalstOfGelast(g.naam)) << g.naam;
        EXPECT_EQ(g.staal, KRPRF_GetDefaultStaalProdMethode(g.naam)) << g.naam;
    }
    // rolled or not, with the hollow-section method: welded sections are hot, unknown methods none
    const INT omzetting[][3] = {{0, 1, 0}, {0, 2, -1}, {0, 0, -1}, {1, 1, 1}, {1, 2, 2}, {1, 0, -1}};
    for (const auto& o : omzetting)
        EXPECT_EQ(o[2], KRPRF_ConvertProductieMethode(o[0], o[1])) << o[0] << "," << o[1];
}

TEST(ProfielNaamVorm, NormalFormsAndKindsOfNames)
{
    const char* normaal[][2] = {{"K100*100*10", "K100/100/10"}, {"K150x100x10CF", "K150/100/10CF"},
                                {"HE400A", "HEA400"},           {"HE400AZ", "HEA400Z"},
                                {"H100x100x10", "H100/100/10"}, {"CC-B200*20", "CC-B200/20"},
                                {"STRIP200*10", "STRIP200*10"}, {"IPE400", "IPE400"}};
    for (const auto& n : normaal)
        EXPECT_EQ(n[1], Na(Normaal, n[0])) << n[0];
    EXPECT_EQ("HEA400Z", Na(KRPRF_I_Vorm, "HE400AZ"));
    EXPECT_EQ("HEAA100", Na(KRPRF_I_Vorm, "HE100AA"));
    EXPECT_EQ("HE300", Na(KRPRF_I_Vorm, "HE300")) << "no series letter";

    EXPECT_TRUE(KRPRF_IsGelastIvormigProfiel("I=400.0/180.0/8.6/13.5/21.0"));
    EXPECT_FALSE(KRPRF_IsGelastIvormigProfiel("I=400.0/180.0"));
    EXPECT_FALSE(KRPRF_IsGelastIvormigProfiel("B200/20"));
    for (const char* ja : {"H140/140/15", "T120/120/13", "K100/100/8", "K100x100x8CF", "B*H400*400"})
        EXPECT_TRUE(KRPRF_IsGelijkbenigProfiel(ja)) << ja;
    for (const char* nee : {"H150/90/12", "K110/100/8", "B500/50", "B*H40*400", "IPE400", ""})
        EXPECT_FALSE(KRPRF_IsGelijkbenigProfiel(nee)) << nee;
}

TEST(ProfielNaamRaat, CastellatedBeams)
{
    // a, hs, sn (2a when not named), base profile, its height, Ok while the cut stays within the web (a
    // below h/2 - tf: HEA400 195 - 19, IPE330 165 - 11.5)
    const struct
    {
        const char* naam;
        double a, hs, sn;
        const char* basis;
        double h;
        INT ok;
    } gevallen[] = {
        {"RAAT-HEA400-200-100-125", 200, 100, 125, "HEA400", 390, 0},
        {"RAAT-HEA400-150", 150, 0, 300, "HEA400", 390, 1},
        {"RAAT-HEA400-176", 176, 0, 352, "HEA400", 390, 0},
        {"RAAT-IPE330-50-400", 50, 400, 100, "IPE330", 330, 1},
        {"RAAT-IPE400-100-0", 100, 0, 200, "IPE400", 400, 1},
        {"RAAT-IPE999-100", 0, 0, 0, "", 0, 0}, // a base the library does not hold
        {"RAAT-IPE330-50--4", 0, 0, 0, "", 0, 0},
        {"IPE330", 0, 0, 0, "", 0, 0},
    };
    for (const auto& g : gevallen)
    {
        double a = -1, hs = -1, sn = -1, h = -1;
        char basis[7] = "x";
        EXPECT_EQ(g.ok, KRPRF_raat_afm(g.naam, &a, &hs, &sn, basis, sizeof basis, &h)) << g.naam;
        EXPECT_EQ(g.a, a) << g.naam;
        EXPECT_EQ(g.hs, hs) << g.naam;
        EXPECT_EQ(g.sn, sn) << g.naam;
        EXPECT_STREQ(g.basis, basis) << g.naam;
        EXPECT_EQ(g.h, h) << g.naam;
    }

    // holes cut at 45 degrees: pitch 2 (sn + a), sn 2a when 0
    const struct
    {
        KRPRF_TYPE type;
        double a, sn, netto, steek;
        INT ok;
    } gaten[] = {{22, 50, 100, 100, 300, 1}, {25, 250, 0, 500, 1500, 1}, {4, 50, 0, 0, 0, 0}};
    for (const auto& g : gaten)
    {
        double netto = -1, steek = -1;
        EXPECT_EQ(g.ok, KRPRF_Raatligger_Steek_Gaten(g.type, g.a, g.sn, &netto, &steek)) << g.type;
        EXPECT_EQ(g.netto, netto);
        EXPECT_EQ(g.steek, steek);
    }
}

TEST(ProfielNaamGeintegreerd, TopAndBottomPlates)
{
    // the top plate (an IFB's and SFB's the I section's flange, a THQ's with both webs) and the bottom
    // plate left and right
    const struct
    {
        const char* naam;
        double boven, bu1, bu2;
    } gevallen[] = {
        {"IFB150-300/200*10+HEB300", 300, 300, 200},   {"SFB395-HEM360+600*20", 308, 300, 300},
        {"THQ150*5-240*15-250/150*10", 250, 250, 150}, {"SIGMABEAM H400/22/40", 300, 250, 250},
        {"IFB150^200^300^10^HEB300", 0, 0, 0},         {"HEB300", 0, 0, 0},
    };
    for (const auto& g : gevallen)
    {
        double boven = -1, bu1 = -1, bu2 = -1;
        KRPRF_Intlig_Get_BovenEnOnderplaatBreedte(g.naam, &boven, &bu1, &bu2);
        EXPECT_EQ(g.boven, boven) << g.naam;
        EXPECT_EQ(g.bu1, bu1) << g.naam;
        EXPECT_EQ(g.bu2, bu2) << g.naam;
    }
}
