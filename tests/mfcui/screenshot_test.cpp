// The dialogs and pages of the text library built from their templates: pictures for a person to look
// at (PNG files in the build folder, at 100 % and 200 %) and the layout checks a program can make.
#include <pictures.h>
#include <templates.h>

#include <gtest/gtest.h>
#include <mfc/afxtesting.h>
#include <win32/resources.h>

#include <cstdio>
#include <string>

namespace test = afx::test;

namespace
{
class TextLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        module = LoadLibraryA("krvlbte.dll");
        ASSERT_NE(module, nullptr) << "the English text library is built beside the tests";
        previous = AfxGetResourceHandle();
        AfxSetResourceHandle(module);
    }
    void TearDown() override
    {
        AfxSetResourceHandle(previous);
        FreeLibrary(module);
    }

    // Builds the template in a window of its own and checks and photographs it.
    void Shoot(int id, const char* name)
    {
        CWnd host;
        CDialog page;
        HWND shown;
        win32::DialogTemplate t;
        ASSERT_TRUE(win32::LoadDialogTemplate(module, MAKEINTRESOURCEA(id), t));
        if (t.style & WS_CHILD)
        {
            ASSERT_TRUE(host.CreateEx(0, nullptr, name, WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
            ASSERT_TRUE(page.Create(static_cast<UINT>(id), &host));
            CRect r;
            page.GetWindowRect(&r);
            host.SetWindowPos(nullptr, 0, 0, r.Width(), r.Height(), SWP_NOMOVE | SWP_NOZORDER);
            page.ShowWindow(SW_SHOW);
            host.ShowWindow(SW_SHOW);
            shown = host.m_hWnd;
        }
        else
        {
            ASSERT_TRUE(page.Create(static_cast<UINT>(id)));
            page.ShowWindow(SW_SHOW);
            shown = page.m_hWnd;
        }
        test::ProcessEvents();
        for (const test::LayoutProblem& p : test::CheckLayout(page.m_hWnd))
            ADD_FAILURE() << name << ": control " << p.id1
                          << (p.id2 ? " and " + std::to_string(p.id2) : std::string()) << ": "
                          << p.what.GetString();
        for (double scale : {1.0, 2.0})
        {
            char file[128];
            std::snprintf(file, sizeof file, "screenshot_%d_%s%s.png", id, name, scale > 1 ? "_200" : "");
            EXPECT_TRUE(test::SavePng(shown, testkit::PicturePath(file).c_str(), scale)) << file;
        }
        page.DestroyWindow();
        host.DestroyWindow();
    }

    HMODULE module = nullptr;
    HINSTANCE previous = nullptr;
};
} // namespace

TEST_F(TextLibrary, DialogsAndPagesLookTidy)
{
    Shoot(101, "filter");
    Shoot(134, "output_selection");
    Shoot(102, "general");
    Shoot(105, "geometry");
    Shoot(103, "reinforcement");
    Shoot(133, "coverage");
    Shoot(106, "combinations");
    Shoot(146, "calculation_settings");
}
