// The status bar shows the norm's name whole, whichever norm the project has.
#include "shell_fixture.h"

#include <win32/paths.h>

namespace
{
using namespace shelltest;

TEST(StatusBar, TheNormsNameIsShownWhole)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(win32::InsidePath(Example("beam-300x500.vlb")).c_str()));
    Frame()->ShowWindow(SW_SHOWNORMAL);
    afx::test::ProcessEvents();
    const short norm = Document()->algemeen.norm;
    for (short code : {short{NORM_EC_NL}, short{NORM_EC_CEN}})
    {
        Document()->algemeen.norm = code;
        Frame()->UpdateStatusPanes(Document());
        afx::test::ProcessEvents();
        const CString shown = afx::test::ShownText(Frame()->GetStatusBar()->GetSafeHwnd());
        EXPECT_NE(shown.Find(code == NORM_EC_NL ? "|Eurocode (NL)|" : "|Eurocode (CEN)|"), -1)
            << shown.GetString();
    }
    Document()->algemeen.norm = norm;
    Frame()->UpdateStatusPanes(Document());
}
} // namespace
