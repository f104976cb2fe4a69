// Section values of profiles through the profile library, element scale factors, lying flat bars and the
// dimension options of the profile sub-dialog.
#include <krfrmlib/profielelement.h>
#include <krfrmlib/profielwaarden.h>

#include <krlib/krlib.h>
#include <krlib/msgbox.h>
#include <krlib/texts.h>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The English text library for the boxes.
class MetTeksten : public ::testing::Test
{
protected:
    void SetUp() override
    {
        int status = 0;
        m_lib = KRLIB_OpenTaalDll(nullptr, "krvlbte.dll", "_Rel_Info_KRVLBTN@4", "", 6.7201, 0, &status);
        ASSERT_NE(nullptr, m_lib);
    }
    void TearDown() override { KRLIB_CloseTaalDll(m_lib); }
    HINSTANCE m_lib = nullptr;
};

ProfielData RectangleSection(SHORT vorm, double w1)
{
    ProfielData p;
    KRFRMLIB_InitRechthoekDoorsnede(&p, vorm, 0.5, 0.3, 0.1, w1, 0, 0);
    return p;
}
} // namespace

TEST_F(MetTeksten, ConcreteBeamsInClosedFormAndOverlappingCutOuts)
{
    krlib::MessageBoxRecorder boxen;
    ProfielData p = RectangleSection(0, 0);
    ASSERT_EQ(1, KRFRMLIB_BepaalProfielWaarden(nullptr, &p, nullptr, nullptr, TRUE, TRUE));
    EXPECT_NEAR(0.15, p.dA, 1e-8);
    EXPECT_NEAR(0.003125, p.dIxx, 1e-9);
    EXPECT_NEAR(0.001125, p.dIyy, 1e-9);
    EXPECT_NEAR(0.25, p.dYc, 1e-7);
    EXPECT_NEAR(0.15, p.dXc, 1e-7);
    EXPECT_NEAR(0.003125 / 0.25, p.dWxx, 1e-8);
    EXPECT_NEAR(0.15, p.dAbruto, 1e-8);
    EXPECT_GT(p.dIt, 0);

    // a notch as wide as the section: the values stay, the box only when asked for
    ProfielData fout = RectangleSection(1, 0.3);
    fout.dA = 7;
    EXPECT_EQ(0, KRFRMLIB_BepaalProfielWaarden(nullptr, &fout, nullptr, nullptr, FALSE, FALSE));
    EXPECT_TRUE(boxen.Boxes().empty());
    EXPECT_EQ(7, fout.dA);
    EXPECT_EQ(0, KRFRMLIB_BepaalProfielWaarden(nullptr, &fout, nullptr, nullptr, TRUE, TRUE));
    ASSERT_EQ(1u, boxen.Boxes().size());
    EXPECT_EQ("Error", boxen.Boxes()[0].caption);
    EXPECT_NE(std::string::npos, boxen.Boxes()[0].text.find("overlap"));
    EXPECT_EQ(0, fout.dA) << "cleared first";

    // the stacked shape has no closed form: no values and no box
    ProfielData st = RectangleSection(27, 0);
    EXPECT_EQ(0, KRFRMLIB_BepaalProfielWaarden(nullptr, &st, nullptr, nullptr, TRUE, FALSE));
    EXPECT_EQ(1u, boxen.Boxes().size());
}

TEST(ProfielWaardenBibliotheek, LibraryProfilesAndScaleFactors)
{
    ProfielData p;
    std::strcpy(p.szNaam, "IPE300");
    p.nSoort = KRPRF_GetType(p.szNaam);
    ProfielElement e{};
    e.dReferentieMaat = 1.0;
    ASSERT_EQ(1, KRFRMLIB_BepaalProfielWaarden(nullptr, &p, &e, nullptr, TRUE, FALSE));
    EXPECT_DOUBLE_EQ(0.3, p.dH) << "rounded to 0.1 mm";
    EXPECT_DOUBLE_EQ(0.15, p.dB);
    EXPECT_NEAR(53.81e-4, p.dA, 53.81e-4 * 0.002);
    EXPECT_NEAR(8356e-8, p.dIxx, 8356e-8 * 0.002);
    EXPECT_NEAR(20.12e-8, p.dIt, 20.12e-8 * 0.002);
    EXPECT_NEAR(0.15, e.dEenheidsFactor[0], 1e-6);
    EXPECT_NEAR(0.15, e.dEenheidsFactor[1], 1e-6);

    // the profile's own name or another; a name the library does not know keeps the values
    ASSERT_EQ(1, KRFRMLIB_BepaalProfielWaarden(nullptr, &p, &e, "IPE300~1", TRUE, FALSE));
    EXPECT_NEAR(0.3, e.dEenheidsFactor[0], 1e-6) << "lying: the height";
    const double a = p.dA;
    EXPECT_EQ(0, KRFRMLIB_BepaalProfielWaarden(nullptr, &p, &e, "IPE301", TRUE, FALSE));
    EXPECT_EQ(a, p.dA);
    EXPECT_EQ(0, KRFRMLIB_BepaalProfielWaarden(nullptr, &p, &e, "IPE301", TRUE, TRUE));
    EXPECT_EQ(0, p.dA);

    const struct
    {
        const char* naam;
        double referentie, factor;
    } gevallen[] = {
        {"AZ18", 1.0, 1.0},   // per metre of wall
        {"HEA300", 0.0, 1.0}, // no reference
        {"HEA300", -2.0, 1.0},
        {"HEA300", 0.6, 0.5},
    };
    for (const auto& g : gevallen)
    {
        ProfWaarden w{};
        ASSERT_EQ(0, KRPRF_GetProfWaarden(g.naam, &w, nullptr, PRFW_M, 0, 1)) << g.naam;
        ProfielElement el{};
        el.dReferentieMaat = g.referentie;
        KRFRMLIB_BepaalEenheidsFactoren(&w, &el);
        EXPECT_NEAR(g.factor, el.dEenheidsFactor[0], 1e-6) << g.naam << " " << g.referentie;
        EXPECT_EQ(el.dEenheidsFactor[0], el.dEenheidsFactor[1]);
    }
}

TEST(ProfielWaardenBibliotheek, LyingFlatBarsStandUp)
{
    const struct
    {
        const char* voor;
        WORD type;
        const char* na;
        double b, h;
    } gevallen[] = {
        {"STRIP100x10~1", PRF_STRIP, "STRIP10x100", 0.010, 0.100},
        {"STRIP120*12.5~3", PRF_STRIP, "STRIP12.5x120", 0.0125, 0.120},
        {"STRIP100x10~2", PRF_STRIP, nullptr, 0, 0}, // not lying
        {"STRIP100x10", PRF_STRIP, nullptr, 0, 0},
        {"IPE300~1", PRF_IPE, nullptr, 0, 0},
        {"STRIP100x~1", PRF_STRIP, nullptr, 0, 0},
        {"STRIPaxb~1", PRF_STRIP, nullptr, 0, 0},
    };
    for (const auto& g : gevallen)
    {
        ProfielData p;
        std::strcpy(p.szNaam, g.voor);
        p.nSoort = g.type;
        p.nRichting = 1;
        p.dB = 9;
        EXPECT_EQ(g.na != nullptr, KRFRMLIB_RekenStripNaam(&p) != 0) << g.voor;
        EXPECT_STREQ(g.na != nullptr ? g.na : g.voor, p.szNaam);
        EXPECT_DOUBLE_EQ(g.na != nullptr ? g.b : 9, p.dB) << g.voor;
        if (g.na != nullptr)
        {
            EXPECT_DOUBLE_EQ(g.h, p.dH) << g.voor;
            EXPECT_EQ(0, p.nRichting);
        }
    }
}

TEST(ProfielWaardenBibliotheek, DimensionOptionsOfTheSubDialog)
{
    const struct
    {
        WORD type;
        const char* opties;
    } gevallen[] = {
        {PRF_B_H, "...."},       {PRF_BUIS, "...."}, {PRF_ROND, "...."},  {PRF_STRIP, "...."},
        {PRF_IPE, "xx.."},       {PRF_IFB, "x..."},  {PRF_T, "xxxx"},     {PRF_IPET, "x.x."},
        {PRF_HOEKSTAAL, "xxxx"}, {PRF_UPE, "xxxx"},  {PRF_KOKER, "xx.."}, {PRF_KANAALPLAAT, "x..."},
    };
    for (const auto& g : gevallen)
    {
        BOOL opties[4] = {2, 2, 2, 2};
        ProfDlg_BepaalMaatOpties(g.type, opties);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(g.opties[i] == 'x', opties[i] == TRUE) << "type " << g.type << " option " << i;
    }
}
