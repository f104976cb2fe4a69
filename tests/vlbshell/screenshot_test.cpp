// Pictures of the main window on each of its tabs at 100 % and 200 %, written into the picture folder
// (build/pictures) to be looked at; scripts/screenshots takes them on an X server.
#include "shell_fixture.h"

#include <mfc/afxdlgs.h>
#include <pictures.h>
#include <vlbshell/VelbarnView.h>

namespace
{
using namespace shelltest;

TEST(Screenshots, TheMainWindowOnEachTab)
{
    afx::FileDialogScript files;
    files.Choose(win32::InsidePath(Example("beam-300x500.vlb")).c_str());
    Command(ID_FILE_OPEN);
    Frame()->ShowWindow(SW_SHOWNORMAL);
    Frame()->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER | SWP_NOACTIVATE);
    Frame()->RecalcLayout();
    afx::test::ProcessEvents();
    auto* view = dynamic_cast<CVelbarnView*>(Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    const char* names[] = {"general", "geometry", "reinforcement", "cover", "combinations"};
    for (int tab = 0; tab < 5; ++tab)
    {
        Command(32780 + static_cast<UINT>(tab));
        afx::test::ProcessEvents();
        ASSERT_EQ(view->GetCurrentTab(), tab);
        for (int scale : {1, 2})
        {
            const std::string file =
                testkit::PicturePath("main-" + std::to_string(tab + 1) + "-" + names[tab] + "-" +
                                     std::to_string(scale * 100) + ".png");
            EXPECT_TRUE(afx::test::SavePng(Frame()->GetSafeHwnd(), file.c_str(), scale)) << file;
        }
    }
}
} // namespace
