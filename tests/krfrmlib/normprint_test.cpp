// The printout of the applied standards, read back from the text device.
#include <krfrmlib/normprint.h>
#include <krgrf/page.h>
#include <krlib/krlib.h>
#include <krlib/morvatest.h>
#include <krlib/texts.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> Printed(SHORT norm, structToegepasteNorm* list, int count)
{
    int status = 0;
    HINSTANCE library =
        KRLIB_OpenTaalDll(nullptr, "krvlbte.dll", "_Rel_Info_KRVLBTN@4", "", 6.7201, 0, &status);
    EXPECT_NE(library, nullptr);
    KRLIB_SetMorvaTestAuto(TRUE); // the user's setting is not asked
    tagTHDC ctx;
    krg_InitthDC(&ctx, "krvlb", "", 1, 0, 2, 0, nullptr);
    krg_Init(&ctx, nullptr, nullptr, 5);
    PrintAppliedNorms(&ctx, library, norm, list, count, 0, 4);
    std::vector<std::string> lines = krg_GetDocument(&ctx)->lines;
    krg_End(&ctx);
    KRLIB_SetMorvaTestAuto(FALSE);
    KRLIB_CloseTaalDll(library);
    return lines;
}

TEST(AppliedNormsPrintout, TitleThenEachDomainWithItsNameOnce)
{
    structToegepasteNorm list[30];
    int count = 0;
    AddAppliedNormEntries(NORM_EC_NL, DOMEIN_BETON, 1, 30, list, &count);
    std::vector<std::string> lines = Printed(NORM_EC_NL, list, count);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Applied standards according to Eurocode with Dutch NA");
    EXPECT_EQ(lines[2].find_first_not_of('-'), std::string::npos);
    EXPECT_EQ(lines[3], "Concrete      NEN-EN 1992-1-1:2011(nl)       C2/A1:2015(nl)   NB:2016(nl)");

    // Two loads rows of one norm, the second without a name; an entry repeating the one before is left out.
    count = 0;
    AddAppliedNormEntries(NORM_EC_CEN, DOMEIN_BETON, 1, 30, list, &count);
    AddAppliedNormEntries(NORM_EC_CEN, DOMEIN_BELASTINGEN, 1, 30, list, &count);
    AddAppliedNormEntries(NORM_EC_CEN, DOMEIN_BELASTINGEN, 2, 30, list, &count);
    AddAppliedNormEntries(NORM_EC_CEN, DOMEIN_BELASTINGEN, 3, 30, list,
                          &count); // the same designation as topic 2
    lines = Printed(NORM_EC_CEN, list, count);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "Applied standards according to Eurocode (CEN)");
    EXPECT_EQ(lines[3], "Loads         EN 1990:2002                   C2:2010,A1:2019  ");
    EXPECT_EQ(lines[4], "              EN 1991-1-1:2002               C1/C11:2019      ");
    EXPECT_EQ(lines[5], "Concrete      EN 1992-1-1:2005               C2/A1:2015       ");
}

TEST(AppliedNormsPrintout, NothingWithoutEntriesOrTexts)
{
    structToegepasteNorm list[30];
    EXPECT_TRUE(Printed(NORM_EC_NL, list, 0).empty());
    tagTHDC ctx;
    krg_Init(&ctx, nullptr, nullptr, 5);
    int count = 0;
    AddAppliedNormEntries(NORM_EC_NL, DOMEIN_BETON, 1, 30, list, &count);
    PrintAppliedNorms(&ctx, nullptr, NORM_EC_NL, list, count, 0, 4);
    EXPECT_TRUE(krg_GetDocument(&ctx)->lines.empty());
    krg_End(&ctx);
}
} // namespace
