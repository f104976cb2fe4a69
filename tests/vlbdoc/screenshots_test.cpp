// Every page and dialog as the user sees it: pictures at 100 % and 200 % in the picture folder, and
// the layout checks (no control over another or outside its window, no text cut, tab order as the
// template has it).
#include "pages.h"

#include <krdlg/dialogs.h>
#include <krlib/krlib.h>
#include <mfc/afxdialog.h>
#include <pictures.h>

#include <functional>

using namespace pagetest;

namespace
{
// The problems of a window's layout: controls over one another or outside their window, texts cut.
std::vector<std::string> LayoutProblems(HWND window)
{
    std::vector<std::string> problems;
    for (const test::LayoutProblem& p : test::CheckLayout(window))
        problems.push_back(std::to_string(p.id1) + "/" + std::to_string(p.id2) + ": " + p.what.GetString());
    return problems;
}

// The controls in Tab order from the first one, as the template lists them.
std::vector<int> TabOrder(HWND window)
{
    std::vector<int> ids;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongA(child, GWL_STYLE) & WS_TABSTOP) && IsWindowVisible(child))
            ids.push_back(GetDlgCtrlID(child));
    return ids;
}

void Save(HWND window, const std::string& name)
{
    for (double scale : {1.0, 2.0})
    {
        const std::string file = testkit::PicturePath(name + (scale == 1.0 ? "-100.png" : "-200.png"));
        EXPECT_TRUE(test::SavePng(window, file.c_str(), scale)) << file;
    }
}

class Screens : public PageTest
{
};
} // namespace

TEST_F(Screens, EveryPageShowsAllItsControlsUncut)
{
    struct Page
    {
        CMvPropertyViewPage* page;
        UINT id;
        const char* name;
    };
    const Page pages[] = {{&doc->algemeen, CAlgemeen::IDD, "page-general"},
                          {&doc->geometrie, CGeometrie::IDD, "page-geometry"},
                          {&doc->wapening, CWapening::IDD, "page-reinforcement"},
                          {&doc->dekking, CDekking::IDD, "page-cover"},
                          {&doc->combinaties, CCombinaties::IDD, "page-combinations"}};
    for (const Page& p : pages)
    {
        Open(*p.page, p.id);
        CRect r;
        p.page->GetWindowRect(&r);
        host.SetWindowPos(nullptr, 0, 0, r.Width(), r.Height(), SWP_NOMOVE | SWP_NOZORDER);
        test::ProcessEvents();
        Save(p.page->m_hWnd, p.name);
        EXPECT_EQ(LayoutProblems(p.page->m_hWnd), std::vector<std::string>{}) << p.name;
        p.page->DestroyWindow();
    }
}

// The lists of spacings in their fields, whole: the stirrups' of a beam, the bars' of a slab.
void ExpectWholeText(CWnd& page, int id)
{
    HWND field = page.GetDlgItem(id)->GetSafeHwnd();
    CString text;
    page.GetDlgItemText(id, text);
    EXPECT_FALSE(text.IsEmpty()) << id;
    EXPECT_LE(test::NeededTextWidth(field), test::AvailableTextWidth(field)) << id << " '" << text << "'";
}

TEST_F(Screens, TheSlabFormOfTheReinforcementPage)
{
    doc->geometrie.elementType = 1;
    Open(doc->wapening, CWapening::IDD);
    Save(doc->wapening.m_hWnd, "page-reinforcement-slab");
    EXPECT_EQ(LayoutProblems(doc->wapening.m_hWnd), std::vector<std::string>{});
    for (int id : {1034, 1035})
        ExpectWholeText(doc->wapening, id);
    // The rows of the slab close up where the beam's stirrup steel and spacings stand.
    auto top = [this](int id)
    {
        CRect r;
        doc->wapening.GetDlgItem(id)->GetWindowRect(&r);
        return r.top;
    };
    CRect row(0, 0, 0, 16);
    doc->wapening.MapDialogRect(&row);
    EXPECT_EQ(top(1119) - top(1096), row.Height()) << "the area follows the diameter";
    doc->geometrie.elementType = 0;
    doc->wapening.UpdateControls();
    EXPECT_EQ(top(1119) - top(1096), 3 * row.Height()) << "a beam has its two rows between them again";
    ExpectWholeText(doc->wapening, 1039);
}

TEST_F(Screens, EveryDialogShowsAllItsControlsUncutInTemplateTabOrder)
{
    struct Dialog
    {
        const char* name;
        std::function<INT_PTR()> run;
        std::vector<int> tabOrder;
    };
    STR_MILIEUGEGEVENS milieu = doc->dekking.milieugegevens[0];
    const std::vector<Dialog> dialogs = {
        {"dialog-filter", [&] { return doc->filter.DoModal(); }, {1109, 1110, 1111, 1112, 1117, 1118, 1119,
                                                                  1120, 1121, 1122, 1123, 1124, 1125, 1126,
                                                                  1127, 1128, 1,    2,    1115, 1116, 9}},
        {"dialog-settings", [&] { return doc->instellingBerekening.DoModal(); }, {1, 2, 9, 1175, 1177, 1146}},
        {"dialog-environment",
         [&]
         {
             return static_cast<INT_PTR>(ShowMilieuKlassenEx(
                 &milieu, host.m_hWnd, nullptr, KRLIB_GetNormFnPointer(DOMEIN_BETON), 0, nullptr));
         },
         {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1, 2, 9}},
        {"dialog-nominal-cover",
         [&]
         {
             return static_cast<INT_PTR>(ShowMinimumDekking(&doc->dekking.minDekking[0], 0, 23, host.m_hWnd,
                                                            nullptr, 34701,
                                                            KRLIB_GetNormFnPointer(DOMEIN_BETON)));
         },
         {1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014,
          1020, 1030, 1021, 1031, 1022, 1032, 1023, 1033, 1024, 1,    2,    9}},
    };
    for (const Dialog& d : dialogs)
    {
        std::vector<std::string> problems;
        std::vector<int> order;
        test::WhenModal(
            [&](HWND dialog)
            {
                test::ProcessEvents();
                Save(dialog, d.name);
                problems = LayoutProblems(dialog);
                order = TabOrder(dialog);
                PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            });
        d.run();
        EXPECT_EQ(problems, std::vector<std::string>{}) << d.name;
        EXPECT_EQ(order, d.tabOrder) << d.name;
    }
}

TEST_F(Screens, TheSettingsTextsKeepClearOfTheirFrames)
{
    // Each radio button's text ends at least a character's width before the frame of its group, so that
    // no text reaches the frame at any scaling.
    std::vector<std::string> tight;
    int framed = 0;
    test::WhenModal(
        [&](HWND dialog)
        {
            test::ProcessEvents();
            std::vector<CRect> groups;
            for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                if ((GetWindowLongA(child, GWL_STYLE) & 0x0F) == BS_GROUPBOX)
                {
                    CRect r;
                    GetWindowRect(child, &r);
                    groups.push_back(r);
                }
            const int room = test::NeededTextWidth(GetDlgItem(dialog, 1)) / 2; // "OK": about a character
            for (int id : {1175, 1176, 1177, 1178, 1146, 1147})
            {
                HWND radio = GetDlgItem(dialog, id);
                CRect r;
                GetWindowRect(radio, &r);
                for (const CRect& g : groups)
                    if (g.PtInRect(r.TopLeft()))
                    {
                        ++framed;
                        if (r.left + test::NeededTextWidth(radio) + room > g.right)
                            tight.push_back(std::to_string(id));
                    }
            }
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
    doc->instellingBerekening.DoModal();
    EXPECT_EQ(framed, 6) << "each radio button lies in its group's frame";
    EXPECT_EQ(tight, std::vector<std::string>{});
}
