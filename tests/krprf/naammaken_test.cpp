// Making profile names from dimensions, and numbers as text.
#include <krprf/database.h>
#include <krprf/naammaken.h>
#include <krprf/profielnaam.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(ProfielNaamMaken, NumbersAsText)
{
    // value, method (0 digits after the first significant one, 1 decimals), digits, text
    const struct
    {
        double waarde, methode;
        INT cijfers;
        const char* tekst;
    } gevallen[] = {
        {200.2468, 0, 0, "200"},      {200.2468, 0, 4, "200.25"}, {200.2468, 0, 8, "200.2468"},
        {0.012345, 0, 2, "0.0123"},   {246.2468, 1, 0, "246"},    {246.2468, 1, 1, "246.2"},
        {246.2468, 1, 8, "246.2468"}, {-2.5, 1, 0, "-2"},         {-0.04, 1, 1, "0"},
        {1e300 * 1e10, 1, 2, ""},
    };
    for (const auto& g : gevallen)
    {
        char buf[20] = "x";
        KRPRF_ConvertDoubleToText(buf, sizeof buf, g.waarde, g.cijfers, g.methode);
        EXPECT_STREQ(g.tekst, buf) << g.waarde << " " << g.cijfers;
    }
    char kort[4] = "x";
    KRPRF_ConvertDoubleToText(kort, sizeof kort, 246.2468, 2, 1.0);
    EXPECT_STREQ("246", kort) << "cut to the buffer";
}

TEST(ProfielNaamMaken, NamesOfValues)
{
    char buf[MAX_PROFLEN] = {};
    EXPECT_EQ(KRPRF_OK, KRPRF_MakeProfName1(buf, sizeof buf, "ROND", 25, 0));
    EXPECT_STREQ("ROND25", buf);
    EXPECT_EQ(KRPRF_OK, KRPRF_MakeProfName2(buf, sizeof buf, "B", 300, "*", 25, 2));
    EXPECT_STREQ("B300*25", buf) << "whole values without decimals";
    EXPECT_EQ(KRPRF_OK, KRPRF_MakeProfName3(buf, sizeof buf, "T", 100, 50, 8.5f, 1));
    EXPECT_STREQ("T100/50/8.5", buf);
    EXPECT_EQ(KRPRF_OK, KRPRF_MakeProfNameKoker(buf, sizeof buf, "Koker", 400, 300, 30, 1, PRODMETH_KOUD));
    EXPECT_STREQ("Koker400/300/30CF", buf);
    EXPECT_EQ(KRPRF_OK,
              KRPRF_MakeProfNameKoker(buf, sizeof buf, "CC-K", 300, 200, 20, 0, PRODMETH_ONBEPAALD));
    EXPECT_STREQ("CC-K300/200/20", buf);
    EXPECT_EQ(KRPRF_OK,
              KRPRF_MakeProfNameKoker5(buf, sizeof buf, "K", 300, 200, 20, 15, 35, 0, PRODMETH_WARM));
    EXPECT_STREQ("K300/200/20/15/35HF", buf);
    EXPECT_EQ(KRPRF_OK, KRPRF_MakeProfNameBuis(buf, sizeof buf, "B", 219.1, 8, 1, PRODMETH_KOUD));
    EXPECT_STREQ("B219.1/8CF", buf);

    // a name that does not fit, a value that is no number: an empty buffer and a fault
    char kort[8] = "x";
    EXPECT_EQ(KRPRF_FOUT, KRPRF_MakeProfNameKoker(kort, sizeof kort, "K", 300, 200, 20, 0, PRODMETH_WARM));
    EXPECT_STREQ("", kort);
    EXPECT_EQ(KRPRF_FOUT, KRPRF_MakeProfName1(buf, sizeof buf, "ROND", std::nanf(""), 0));
    EXPECT_STREQ("", buf);
}

TEST(ProfielNaamMaken, CastellatedBeams)
{
    const struct
    {
        KRPRF_TYPE type;
        double h, a, hs, sn;
        const char* naam;
    } gevallen[] = {{22, 600, 0, 0, 0, "RAAT-IPE600"},
                    {25, 400, 200, 100, 0, "RAAT-HEM400-200-100"},
                    {23, 400, 122.5, 0, 200, "RAAT-HEA400-122.5-0-200"},
                    {24, 340, 85, 0, 0, "RAAT-HEB340-85"}};
    for (const auto& g : gevallen)
    {
        char buf[MAX_PROFLEN] = {};
        EXPECT_EQ(KRPRF_OK, KRPRF_MakeProfNameRaat(buf, sizeof buf, g.type, g.h, g.a, g.hs, g.sn));
        EXPECT_STREQ(g.naam, buf);
    }
    char buf[MAX_PROFLEN] = "x";
    EXPECT_EQ(KRPRF_FOUT, KRPRF_MakeProfNameRaat(buf, sizeof buf, 4, 400, 0, 0, 0)) << "no castellated type";
    EXPECT_STREQ("", buf);
}

TEST(ProfielNaamMaken, TaperedISections)
{
    // from height 100 and width 200 to height 300 and width 100: the section at the place p, in mm or in
    // metres with the factor 1000
    const struct
    {
        double p;
        const char* naam;
    } gevallen[] = {{0, "I=100.0/200.0/12.0/15.0/20.0"},
                    {0.5, "I=200.0/150.0/12.0/15.0/20.0"},
                    {1, "I=300.0/100.0/12.0/15.0/20.0"}};
    for (const auto& g : gevallen)
    {
        char mm[MAX_PROFLEN] = {}, m[MAX_PROFLEN] = {};
        KRPRF_MakeProfNameVerlI(mm, sizeof mm, 100, 300, 200, 100, g.p, 12, 15, 20, 1);
        KRPRF_MakeProfNameVerlI(m, sizeof m, 0.1, 0.3, 0.2, 0.1, g.p, 0.012, 0.015, 0.02, 1000);
        EXPECT_STREQ(g.naam, mm) << g.p;
        EXPECT_STREQ(g.naam, m) << g.p;
    }
    char buf[MAX_PROFLEN] = {};
    KRPRF_MakeProfNameVerlopendI(buf, sizeof buf, 0.2, 0.15, 0.012, 0.015, 0.02, 1000);
    EXPECT_STREQ("I=200.0/150.0/12.0/15.0/20.0", buf);
    char kort[12] = "x";
    KRPRF_MakeProfNameVerlopendI(kort, sizeof kort, 200, 150, 12, 15, 20, 1);
    EXPECT_STREQ("", kort) << "does not fit";
}
