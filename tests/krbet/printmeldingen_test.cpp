// The printout of a message list, read back from the text device.
#include <krbet/printmeldingen.h>
#include <krgrf/page.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(MessagesPrintout, EveryMessageWithItsNumberAndValuesWrappedUnderItsText)
{
    KRBET_MELDINGEN list{};
    ASSERT_EQ(KRBET_AddMeldingA(nullptr, &list, KRBET_MELDING_WAARSCHUWING, KRBETMLD_BEUGELAFSTAND, 1, -1, 0,
                                300, 250, 0, 0),
              1);
    ASSERT_EQ(KRBET_AddMeldingA(nullptr, &list, KRBET_MELDING_WAARSCHUWING, 9999, 1, -1, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(KRBET_AddMeldingA(nullptr, &list, KRBET_MELDING_WAARSCHUWING, KRBETMLD_HEFBOOMSARM_09D, 0, -1,
                                0, 0, 0, 0, 0),
              1);
    tagTHDC ctx;
    krg_Init(&ctx, nullptr, nullptr, 5);
    KRBET_PrintMeldingen(nullptr, &ctx, 0, 0, &list);
    const std::vector<std::string> lines = krg_GetDocument(&ctx)->lines;
    krg_End(&ctx);
    KRBET_FreeMeldingen(nullptr, &list);
    ASSERT_EQ(lines.size(), 3u); // the unknown message is left out
    EXPECT_EQ(lines[0], "[132] The stirrup spacing exceeds the largest spacing (EN 1992-1-1 9.2.2(6)).");
    EXPECT_EQ(lines[1], "      Spacing 300 mm > 250 mm.");
    EXPECT_EQ(lines[2], "[48] The internal lever arm z has been taken as 0.9 d.");
}
} // namespace
