// The cover printout, read back from the text device.
#include <krdlg/printdekking.h>
#include <krgrf/page.h>
#include <krlib/krlib.h>
#include <krlib/texts.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(CoverPrintout, OneRowPerQuantityWithBothFaces)
{
    int status = 0;
    HINSTANCE library =
        KRLIB_OpenTaalDll(nullptr, "krvlbte.dll", "_Rel_Info_KRVLBTN@4", "", 6.7201, 0, &status);
    ASSERT_NE(library, nullptr);
    EN_min_dekking_inv records[2];
    EN_DEKKING_PRINT print[2];
    for (int face = 0; face < 2; ++face)
    {
        records[face].staaf.dDiameterKopie = 12 + 4 * face;
        records[face].staaf.dCminB = 12 + 4 * face;
        records[face].staaf.dCminDur = 15;
        records[face].staaf.dCmin = 15 + 1 * face;
        records[face].staaf.dDeltaCdev = 5;
        records[face].staaf.dCnom = 20 + 1 * face;
        records[face].beugel.dCnom = 20;
        print[face].iMilieuKlasse = face ? 1011 : 1001; // XC1, XF1
        print[face].iDekkingBeugel = 25;
        print[face].dBeugelDiameter = 8;
        print[face].iZijDekking = 30;
    }
    for (bool beam : {true, false})
    {
        print[0].iZijDekking = beam ? 30 : -1;
        tagTHDC ctx;
        krg_InitthDC(&ctx, "krvlb", "", 1, 0, 2, 0, library);
        krg_Init(&ctx, nullptr, nullptr, 5);
        EN_PrintDekking(&ctx, library, 23, NORM_EC_NL, print, records, 2, 0, 1);
        const std::vector<std::string> lines = krg_GetDocument(&ctx)->lines;
        krg_End(&ctx);
        ASSERT_EQ(lines.size(), beam ? 18u : 17u);
        EXPECT_EQ(lines[1], "Concrete cover");
        EXPECT_EQ(lines[2], "                         Top Bottom");
        EXPECT_EQ(lines[3], "Exposure class           XC1    XF1");
        EXPECT_EQ(lines[4], "Bar diameter [mm]       12.0   16.0");
        EXPECT_EQ(lines[5], "cmin,b [mm]             12.0   16.0");
        EXPECT_EQ(lines[7], "\xCE\x94"
                            "cdur,\xCE\xB3 [mm]             0.0    0.0"); // Δcdur,γ
        EXPECT_EQ(lines[12], "cnom main bars [mm]     20.0   21.0");
        EXPECT_EQ(lines[15], "Cover main bars [mm]    33.0   33.0");
        if (beam)
        {
            EXPECT_EQ(lines[16], "Side cover [mm]         30.0   30.0");
        }
        EXPECT_EQ(lines.back().find_first_not_of('-'), std::string::npos);
    }
    KRLIB_CloseTaalDll(library);
}

TEST(CoverPrintout, ACoverBelowTheNominalCoverOfItsFaceIsMarkedWhereItIsPrinted)
{
    int status = 0;
    HINSTANCE library =
        KRLIB_OpenTaalDll(nullptr, "krvlbte.dll", "_Rel_Info_KRVLBTN@4", "", 6.7201, 0, &status);
    ASSERT_NE(library, nullptr);
    // cnom of the stirrups 20 (top) and 25 (bottom), of the main bars 28 and 33; stirrups of 8.
    const struct
    {
        int beugel[2];
        int zij;
        std::vector<std::string> rows; // the stirrups', the main bars' and the side cover's
        bool note;
    } cases[] = {
        {{25, 25},
         30,
         {"Cover stirrups [mm]     25.0   25.0", "Cover main bars [mm]    33.0   33.0",
          "Side cover [mm]         30.0   30.0"},
         false},
        {{19, 25},
         30,
         {"Cover stirrups [mm]     19.0*  25.0", "Cover main bars [mm]    27.0*  33.0",
          "Side cover [mm]         30.0   30.0"},
         true},
        {{25, 24},
         22,
         {"Cover stirrups [mm]     25.0   24.0*", "Cover main bars [mm]    33.0   32.0*",
          "Side cover [mm]         22.0   22.0*"},
         true},
        {{20, 25},
         0,
         {"Cover stirrups [mm]     20.0   25.0", "Cover main bars [mm]    28.0   33.0",
          "Side cover [mm]          0.0*   0.0*"},
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rows[0]);
        EN_min_dekking_inv records[2];
        EN_DEKKING_PRINT print[2];
        for (int face = 0; face < 2; ++face)
        {
            records[face].staaf.dCnom = 28 + 5 * face;
            records[face].beugel.dCnom = 20 + 5 * face;
            print[face].iDekkingBeugel = c.beugel[face];
            print[face].dBeugelDiameter = 8;
            print[face].iZijDekking = c.zij;
        }
        tagTHDC ctx;
        krg_InitthDC(&ctx, "krvlb", "", 1, 0, 2, 0, library);
        krg_Init(&ctx, nullptr, nullptr, 5);
        EN_PrintDekking(&ctx, library, 23, NORM_EC_NL, print, records, 2, 0, 1);
        const std::vector<std::string> lines = krg_GetDocument(&ctx)->lines;
        krg_End(&ctx);
        ASSERT_EQ(lines.size(), c.note ? 19u : 18u);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 14, lines.begin() + 17), c.rows);
        if (c.note)
        {
            EXPECT_EQ(lines[17], "* less than cnom in this table");
        }
    }
    KRLIB_CloseTaalDll(library);
}
} // namespace
