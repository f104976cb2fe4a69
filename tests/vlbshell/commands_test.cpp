// The main window's commands through the message map, as the menu, the toolbar and the keys send them.
#include "shell_fixture.h"

#include <krdlg/identity.h>
#include <krinv/krinv.h>
#include <krlib/msgbox.h>
#include <krprf/database.h>
#include <mfc/afxdlgs.h>
#include <mvmfc/MvRegKey.h>
#include <pictures.h>
#include <vlbshell/UitvoerSelectie.h>
#include <vlbshell/VelbarnView.h>
#include <win32/resources.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mfc/afxinstance.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
using namespace shelltest;

CString WindowText(CWnd* window)
{
    CString text;
    window->GetWindowText(text);
    return text;
}

CString PaneText(UINT id)
{
    CBCGPStatusBar* bar = Frame()->GetStatusBar();
    return bar->GetPaneText(bar->CommandToIndex(id));
}

TEST(Commands, OpenSaveAsAndSaveGoThroughTheFileDialogsAndKeepTheProjectIntact)
{
    CString project = CopyOfExample("beam-300x500.vlb", "beam.vlb");
    afx::FileDialogScript files;
    files.Choose(project);
    Command(ID_FILE_OPEN);
    ASSERT_NE(Document(), nullptr);
    EXPECT_STREQ(Document()->GetPathName(), project);
    EXPECT_NE(WindowText(Frame()).Find("beam.vlb"), -1);
    EXPECT_STREQ(PaneText(34002), Document()->algemeen.project);
    EXPECT_STREQ((*TheApp().GetRecentFileList())[0], project);

    // Saved under a new name, the project is the same bytes as the file it came from.
    CString copy = CopyOfExample("beam-300x500.vlb", "copy.vlb");
    DeleteFileA(copy);
    files.Choose(copy);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadBytes(win32::NativePath(copy.GetString())), ReadBytes(Example("beam-300x500.vlb")));
    EXPECT_STREQ(Document()->GetPathName(), copy);

    // Save writes the changed project to its own file (the page shows the change, as when typed).
    Document()->algemeen.project = "Changed by save";
    Document()->RefreshPages();
    Document()->SetModifiedFlag(TRUE);
    Command(ID_FILE_SAVE);
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_NE(ReadBytes(win32::NativePath(copy.GetString())).find("Changed by save"), std::string::npos);
}

// Save As refuses, and the dialog asks again, what would not save as the user means it: a folder that does
// not exist (named, not "the file" that cannot be found), a name that is the extension alone (a hidden file
// that File > Open does not list). The project stays as it was.
TEST(Commands, SaveAsRefusesAMissingFolderAndANameWithoutAStem)
{
    const CString project = CopyOfExample("beam-300x500.vlb", "stem.vlb");
    ASSERT_TRUE(TheApp().OpenProjectFile(project));
    const std::string home = getenv("HOME");
    krlib::MessageBoxRecorder boxes;
    afx::FileDialogScript files;
    files.Choose(win32::InsidePath(home + "/missing/beam.vlb").c_str());
    files.Choose(win32::InsidePath(home + "/.vlb").c_str());
    files.Choose(win32::InsidePath(home + "/..VLB").c_str());
    Command(ID_FILE_SAVE_AS); // the fourth time the user cancels
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "The folder " + home + "/missing does not exist.\nCheck the name and try again.");
    EXPECT_EQ(boxes.Boxes()[1].text, "The present file name:.vlb is not permitted\n");
    EXPECT_EQ(boxes.Boxes()[2].text, "The present file name:..VLB is not permitted\n");
    EXPECT_EQ(files.Dialogs().size(), 3u) << "the dialog stays open for the folder, and asks again";
    for (const char* name : {"/missing", "/.vlb", "/..VLB", "/..VLB.vlb"})
        EXPECT_FALSE(std::filesystem::exists(home + name)) << name;
    EXPECT_STREQ(Document()->GetPathName(), project);
}

TEST(Commands, NewStartsAProjectOfTheDefaultsWithItsNormRulesStarted)
{
    // The old project as the pages show it: none of it may come back into the new one.
    Document()->algemeen.project = "Old project";
    Document()->geometrie.b = 450;
    Document()->RefreshPages();
    Document()->SetModifiedFlag(FALSE);
    Command(ID_FILE_NEW);
    ASSERT_NE(Document(), nullptr);
    EXPECT_STREQ(Document()->algemeen.project, "");
    EXPECT_EQ(static_cast<int>(Document()->geometrie.b), 300);
    EXPECT_EQ(Document()->geometrie.GetDlgItemInt(1010), 300u);
    EXPECT_STREQ(Document()->GetPathName(), "");
    EXPECT_EQ(KRLIB_GetNormFnPointer(DOMEIN_BETON)->sNorm, Document()->GetNorm());
    EXPECT_EQ(KRLIB_GetNormFnPointer(DOMEIN_BELASTINGEN)->sNorm, Document()->GetNorm());
    EXPECT_NE(WindowText(Frame()).Find("[Untitled]"), -1);
}

TEST(Commands, TheInputCommandsSelectTheirTabs)
{
    auto* view = dynamic_cast<CVelbarnView*>(Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    for (int tab : {3, 0, 4, 1, 2})
    {
        Command(32780 + static_cast<UINT>(tab));
        EXPECT_EQ(view->GetCurrentTab(), tab);
        EXPECT_EQ(view->GetTabWnd().GetActiveTab(), tab);
        EXPECT_TRUE(view->GetPage(tab)->IsWindowVisible());
    }
    // The tab window's own change (a click on a tab) moves the current tab too.
    view->GetTabWnd().SetActiveTab(0);
    afx::test::ProcessEvents();
    EXPECT_EQ(view->GetCurrentTab(), 0);
}

TEST(Commands, CtrlTabAndCtrlPageKeysSwitchTheTabs)
{
    auto* view = dynamic_cast<CVelbarnView*>(Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    Command(32780);
    const struct
    {
        UINT key, modifiers;
        int tab;
    } steps[] = {{VK_TAB, afx::test::Control, 1},
                 {VK_NEXT, afx::test::Control, 2},
                 {VK_TAB, afx::test::Control | afx::test::Shift, 1},
                 {VK_PRIOR, afx::test::Control, 0},
                 {VK_PRIOR, afx::test::Control, 4},
                 {VK_TAB, afx::test::Control, 0}};
    for (const auto& s : steps)
    {
        // The key where the user types: in the field that has the focus.
        afx::test::PressKey(s.key, s.modifiers, ::GetFocus());
        afx::test::ProcessEvents();
        EXPECT_EQ(view->GetCurrentTab(), s.tab) << s.key;
        EXPECT_TRUE(view->GetPage(s.tab)->IsWindowVisible());
    }
}

TEST(Commands, TheTabsFillTheViewAndASmallViewClipsThem)
{
    auto* view = dynamic_cast<CVelbarnView*>(Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    const struct
    {
        int width, height;
        bool clipped;
    } cases[] = {{1024, 768, false}, {300, 200, true}};
    for (const auto& c : cases)
    {
        view->SendMessage(WM_SIZE, SIZE_RESTORED, static_cast<LPARAM>(MAKELONG(c.width, c.height)));
        CRect tabs;
        view->GetTabWnd().GetWindowRect(&tabs);
        view->ScreenToClient(&tabs);
        if (c.clipped)
        {
            EXPECT_EQ(tabs.Width(), 400);
            EXPECT_EQ(tabs.Height(), 300);
        }
        else
        {
            EXPECT_EQ(tabs.right, c.width);
            EXPECT_EQ(tabs.bottom, c.height);
        }
    }
}

// The top list of the combinations tab: its number of lines, and the first line's detail mark set.
int TopListLines()
{
    return Document()->combinaties.lijst[0].GetCount();
}

TEST(Combinations, TheTabShowsTheListsOfTheInputAsItIsAndKeepsTheMarksSetOnThem)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(CopyOfExample("beam-300x500.vlb", "lists.vlb")));
    Command(32784);
    const int before = TopListLines();
    ASSERT_GT(before, 0);
    // A narrower section, as the geometry page takes it: fewer bars fit.
    Command(32781);
    Document()->geometrie.b = 140;
    Document()->DocumentGewijzigd(TRUE);
    Command(32784);
    const int shown = TopListLines();
    EXPECT_LT(shown, before) << "the lists are made anew when the tab is chosen";
    ASSERT_GT(shown, 0);
    // A mark set on the list shown reaches the calculation, which takes the lists as they are.
    Document()->combinaties.lijst[0].SetCheck1(0, 1);
    const auto index = static_cast<INT_PTR>(Document()->combinaties.lijst[0].GetItemData(0));
    const CWapeningCombinatieArray* taken = Document()->combinaties.GetCombinaties(0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetSize(), shown);
    ASSERT_LT(index, taken->GetSize());
    EXPECT_EQ(taken->GetAt(index).detail, 1);
    Document()->SetModifiedFlag(FALSE);
}

TEST(Combinations, ASavedProjectHoldsTheListsOfItsInput)
{
    CString project = CopyOfExample("beam-300x500.vlb", "saved-lists.vlb");
    ASSERT_TRUE(TheApp().OpenProjectFile(project));
    Command(32780);
    Document()->wapening.diameters[0] = "25";
    Document()->DocumentGewijzigd(TRUE);
    ASSERT_TRUE(Document()->DoSave(project, TRUE));
    Command(ID_FILE_NEW);
    ASSERT_TRUE(TheApp().OpenProjectFile(project));
    const CWapeningCombinatieArray* top = Document()->combinaties.combinaties[0].get();
    ASSERT_NE(top, nullptr);
    ASSERT_GT(top->GetSize(), 0);
    for (INT_PTR i = 0; i < top->GetSize(); ++i)
        EXPECT_DOUBLE_EQ(top->GetAt(i).diameter1, 25.0) << i;
}

TEST(Commands, ACancelledNominalCoverDialogChangesNothing)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(CopyOfExample("t-beam-compression-layer.vlb", "cover.vlb")));
    Command(32783);
    ASSERT_FALSE(Document()->IsModified());
    CDekking& cover = Document()->dekking;
    const EN_min_dekking_inv before = cover.minDekking[0];
    for (int button : {IDCANCEL, IDOK})
    {
        afx::test::WhenModal(
            [button](HWND dialog)
            { CWnd::FromHandle(dialog)->SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0); });
        // The "..." beside the top face's nominal cover.
        cover.SendMessage(WM_COMMAND, static_cast<WPARAM>(MAKELONG(1123, BN_CLICKED)),
                          reinterpret_cast<LPARAM>(cover.GetDlgItem(1123)->GetSafeHwnd()));
        afx::test::ProcessEvents();
        EXPECT_EQ(Document()->IsModified(), button == IDOK) << button;
        if (button == IDCANCEL)
        {
            EXPECT_EQ(std::memcmp(&before, &cover.minDekking[0], sizeof before), 0)
                << "the record is as it was";
        }
    }
    Document()->SetModifiedFlag(FALSE);
}

TEST(Commands, ASmallWindowScrollsThePageToEveryField)
{
    auto* view = dynamic_cast<CVelbarnView*>(Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    Frame()->ShowWindow(SW_SHOWNORMAL);
    Frame()->SetWindowPos(nullptr, 0, 0, 520, 380, SWP_NOMOVE | SWP_NOZORDER);
    afx::test::ProcessEvents();
    Command(32782);
    CRect shown;
    view->GetWindowRect(&shown);
    auto seen = [&shown](UINT id)
    {
        CRect field;
        Document()->wapening.GetDlgItem(static_cast<int>(id))->GetWindowRect(&field);
        CRect both;
        return both.IntersectRect(&field, &shown) && both == field;
    };
    // The angle of the concrete strut, the last field of the stirrups, lies below the window.
    const UINT strut = 32790;
    ASSERT_FALSE(seen(strut));
    // The wheel scrolls the page; a field that takes the focus is scrolled into sight.
    CRect before, after;
    Document()->wapening.GetDlgItem(strut)->GetWindowRect(&before);
    Document()->wapening.SendMessage(WM_MOUSEWHEEL, MAKELONG(0, static_cast<WORD>(-120)), 0);
    Document()->wapening.GetDlgItem(strut)->GetWindowRect(&after);
    EXPECT_LT(after.top, before.top);
    Document()->wapening.GetDlgItem(strut)->SetFocus();
    afx::test::ProcessEvents();
    EXPECT_TRUE(seen(strut));
    Frame()->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOMOVE | SWP_NOZORDER);
    afx::test::ProcessEvents();
}

TEST(Commands, CancelledCalculationSettingsPutTheOldValuesBack)
{
    CInstellingBerekening& settings = Document()->instellingBerekening;
    settings.typeSpanRekBeton = 3;
    settings.typeSpanRekStaal = 2;
    settings.scheurBerekeningsType = 1;
    Document()->SetModifiedFlag(FALSE);
    for (int button : {IDCANCEL, IDOK})
    {
        afx::test::WhenModal(
            [&settings, button](HWND dialog)
            {
                // What the user chose in the dialog, then Cancel or OK.
                settings.typeSpanRekBeton = 2;
                settings.typeSpanRekStaal = 1;
                settings.scheurBerekeningsType = 2;
                CWnd::FromHandle(dialog)->SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0);
            });
        Command(32786);
        const bool kept = button == IDOK;
        EXPECT_EQ(settings.typeSpanRekBeton, kept ? 2 : 3);
        EXPECT_EQ(settings.typeSpanRekStaal, kept ? 1 : 2);
        EXPECT_EQ(settings.scheurBerekeningsType, kept ? 2 : 1);
        EXPECT_EQ(Document()->IsModified(), kept) << "the settings are the project's";
    }
    Document()->SetModifiedFlag(FALSE);
}

TEST(Commands, TheFilterCommandShowsTheDocumentsFilter)
{
    CString caption;
    afx::test::WhenModal(
        [&caption](HWND dialog)
        {
            CWnd::FromHandle(dialog)->GetWindowText(caption);
            CWnd::FromHandle(dialog)->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    Command(32785);
    EXPECT_STREQ(caption, "Filter");
}

TEST(Commands, OutputSettingsOpenTheOutputMediaDialog)
{
    CString caption;
    afx::test::WhenModal(
        [&caption](HWND dialog)
        {
            CWnd::FromHandle(dialog)->GetWindowText(caption);
            CWnd::FromHandle(dialog)->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    krlib::MessageBoxRecorder boxes;
    Command(34099);
    EXPECT_STREQ(caption, "Output media");
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Partial: there is no help file; the help commands say so.
TEST(Commands, HelpThatIsNotInstalledSaysSo)
{
    krlib::MessageBoxRecorder boxes;
    Command(ID_HELP_INDEX);
    Command(ID_HELP);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_NE(boxes.Boxes()[0].text.find("is not installed"), std::string::npos);
    EXPECT_NE(boxes.Boxes()[0].text.find("krvlbtn.chm"), std::string::npos);
}

TEST(Commands, TheHelpButtonsOfTheDialogsSayWhatTheHelpMenuSays)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(CopyOfExample("beam-300x500.vlb", "help.vlb")));
    Command(32783);
    CDekking& cover = Document()->dekking;
    const struct
    {
        const char* dialog;
        std::function<void()> open;
    } cases[] = {{"Filter", [] { Command(32785); }},
                 {"Calculation settings", [] { Command(32786); }},
                 {"Environmental classes", [&cover]
                  { cover.SendMessage(WM_COMMAND, static_cast<WPARAM>(MAKELONG(1121, BN_CLICKED)), 0); }},
                 {"Nominal cover", [&cover]
                  { cover.SendMessage(WM_COMMAND, static_cast<WPARAM>(MAKELONG(1123, BN_CLICKED)), 0); }}};
    for (const auto& c : cases)
    {
        krlib::MessageBoxRecorder boxes;
        afx::test::WhenModal(
            [](HWND dialog)
            {
                CWnd* window = CWnd::FromHandle(dialog);
                ASSERT_NE(window->GetDlgItem(IDHELP), nullptr);
                window->SendMessage(WM_COMMAND, static_cast<WPARAM>(MAKELONG(IDHELP, BN_CLICKED)),
                                    reinterpret_cast<LPARAM>(window->GetDlgItem(IDHELP)->GetSafeHwnd()));
                window->SendMessage(WM_COMMAND, IDCANCEL, 0);
            });
        c.open();
        afx::test::ProcessEvents();
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.dialog;
        EXPECT_NE(boxes.Boxes()[0].text.find("is not installed"), std::string::npos) << c.dialog;
    }
    Document()->SetModifiedFlag(FALSE);
}

TEST(Commands, TheAboutBoxNamesTheProgramAndItsVersion)
{
    CString product, version, caption;
    afx::test::WhenModal(
        [&](HWND dialog)
        {
            CWnd* box = CWnd::FromHandle(dialog);
            box->GetWindowText(caption);
            box->GetDlgItemText(1003, product);
            box->GetDlgItemText(1004, version);
            box->SendMessage(WM_COMMAND, IDOK, 0);
        });
    Command(ID_APP_ABOUT);
    EXPECT_STREQ(caption, "Program information");
    EXPECT_STREQ(product, "Morvath Velbarn");
    EXPECT_STREQ(version, "6.72a (build 7320)");
}

TEST(Commands, AFileSentByAnotherStartIsTakenOnlyWithItsCodeAndOpensOnceNoDialogIsOpen)
{
    Command(ID_FILE_NEW);
    CString project = CopyOfExample("slab-250.vlb", "sent.vlb");
    COPYDATASTRUCT data{};
    data.cbData = static_cast<DWORD>(project.GetLength() + 1);
    data.lpData = const_cast<char*>(project.GetString());
    const struct
    {
        ULONG_PTR code;
        bool enabled;
        bool taken;
    } cases[] = {{31100, true, false}, {kCopyDataOpenFile, false, true}, {kCopyDataOpenFile, true, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.code << (c.enabled ? "" : ", a dialog open"));
        Command(ID_FILE_NEW);
        data.dwData = c.code;
        Frame()->EnableWindow(c.enabled);
        EXPECT_EQ(Frame()->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)) != 0, c.taken);
        TheApp().OnIdle(0);
        afx::test::ProcessEvents();
        EXPECT_EQ(Document()->GetPathName() == project, c.taken && c.enabled);
        Frame()->EnableWindow(TRUE);
        TheApp().OnIdle(0);
        afx::test::ProcessEvents();
        EXPECT_EQ(Document()->GetPathName() == project, c.taken) << "opened once the window is free";
    }
}

// The language menu offers the languages whose text library is installed and checks the one in use. Only
// the English library is delivered: Dutch was offered and restarted the program in English.
TEST(Commands, TheLanguageMenuOffersTheInstalledLanguagesAndShowsTheOneInUse)
{
    // The menu states of Dutch and English as the Language menu opens (0xFFFFFFFF: not in the menu).
    auto states = []
    {
        CMenu menu;
        EXPECT_TRUE(menu.LoadMenu(128));
        CMenu* languages = menu.GetSubMenu(2)->GetSubMenu(4);
        Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(languages->GetSafeHmenu()), 4);
        return std::pair(languages->GetMenuState(32791, MF_BYCOMMAND),
                         languages->GetMenuState(32792, MF_BYCOMMAND));
    };
    ASSERT_EQ(TheApplicationInfo().GetTaalUI(), 279);
    auto [dutch, english] = states();
    EXPECT_EQ(dutch, 0xFFFFFFFFu) << "Dutch is not installed";
    EXPECT_EQ(english & (MF_CHECKED | MF_GRAYED), static_cast<UINT>(MF_CHECKED));

    // A Dutch library beside the program is offered.
    const std::string folder = std::string(getenv("HOME")) + "/languages";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::string(KRVLB_BIN_DIR) + "/libkrvlbte.so", folder + "/libkrvlbtn.so",
                               std::filesystem::copy_options::overwrite_existing);
    win32::SetModuleSearchPath(folder);
    std::tie(dutch, english) = states();
    win32::SetModuleSearchPath("");
    EXPECT_EQ(dutch & (MF_CHECKED | MF_GRAYED), 0u) << "offered, not in use";
    EXPECT_NE(dutch, 0xFFFFFFFFu);

    // The command of a language that is not installed asks nothing and restarts nothing.
    static int restarts = 0;
    const auto previous = CMvWinApp::SetRestartLauncher(
        [](const CString&)
        {
            ++restarts;
            return TRUE;
        });
    krlib::MessageBoxRecorder boxes;
    Frame()->SendMessage(WM_COMMAND, 32791, 0);
    CMvWinApp::SetRestartLauncher(previous);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(TheApplicationInfo().GetTaalUI(), 279);
}

TEST(Commands, TheFileMenuSpeaksOfTheHostInLinkMode)
{
    for (bool link : {false, true})
    {
        TheApplicationInfo().SetKoppeling(link ? 1 : 0);
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(128));
        CMenu* file = menu.GetSubMenu(0);
        CBCGPPopupMenu popup(file->GetSafeHmenu());
        Frame()->OnShowPopupMenu(&popup);
        CString save, exit;
        file->GetMenuString(ID_FILE_SAVE, save, MF_BYCOMMAND);
        file->GetMenuString(ID_APP_EXIT, exit, MF_BYCOMMAND);
        EXPECT_STREQ(save, link ? "&Update" : "&Save");
        EXPECT_STREQ(exit, link ? "&Exit and return to the Word add-in" : "&Exit");
        EXPECT_EQ(file->GetMenuState(ID_FILE_SAVE_AS, MF_BYCOMMAND) == 0xFFFFFFFFu, link);
    }
    TheApplicationInfo().SetKoppeling(0);
}

// ---- the output sections ----

// The cases change the frame's choice of sections and its stored preference; both are put back, so that
// later output in this process and another start of the program choose as before.
class OutputSections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chosen.Copy(Frame()->m_aGekozenSecties);
        others.Copy(Frame()->m_aOverigeSecties);
    }
    void TearDown() override
    {
        Frame()->m_aGekozenSecties.Copy(chosen);
        Frame()->m_aOverigeSecties.Copy(others);
        Frame()->SaveOutputPreference();
    }
    CArray<int, int> chosen, others;
};

TEST_F(OutputSections, ThePreferenceReadsItsCodesInOrderWithoutRepeats)
{
    const struct
    {
        const char* stored; // null: no value
        std::vector<int> chosen;
        std::vector<int> others;
    } cases[] = {
        {nullptr, {0, 1, 2, 3, 4, 5}, {}},
        {"3,1,3", {3, 1}, {0, 2, 4, 5}},
        {"", {}, {0, 1, 2, 3, 4, 5}},
        {"5,9,0", {5, 9, 0}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases)
    {
        CMvRegKey key;
        ASSERT_EQ(key.Create(HKEY_CURRENT_USER, TheApplicationInfo().GetRegistryKey(), GetProgramXmlFile()),
                  0);
        // The first case finds no value: the fresh user has never chosen.
        if (c.stored != nullptr)
            key.SetValue("Voorkeuze", c.stored, REG_SZ);
        Frame()->LoadOutputPreference();
        std::vector<int> chosen(Frame()->m_aGekozenSecties.GetData(),
                                Frame()->m_aGekozenSecties.GetData() + Frame()->m_aGekozenSecties.GetSize());
        std::vector<int> others(Frame()->m_aOverigeSecties.GetData(),
                                Frame()->m_aOverigeSecties.GetData() + Frame()->m_aOverigeSecties.GetSize());
        EXPECT_EQ(chosen, c.chosen) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(others, c.others) << (c.stored ? c.stored : "(none)");
        // What is read is written back as it stands.
        Frame()->SaveOutputPreference();
        if (c.stored != nullptr && std::string(c.stored) != "3,1,3")
        {
            EXPECT_STREQ(key.QueryString("Voorkeuze", "?"), c.stored);
        }
    }
}

struct DialogLists
{
    std::vector<std::string> chosen, available;
    std::string sortLabel;
    std::vector<std::string> labels; // the dialog's static texts
    bool linesWhole = false;         // every line of both lists shows whole beside its image
};

// Shows the dialog; in it, clicks the buttons, reads the lists and ends with the button given.
DialogLists RunSelection(const std::vector<UINT>& clicks, int end)
{
    DialogLists seen;
    CUitvoerSelectie dialog(Frame());
    afx::test::WhenModal(
        [&](HWND window)
        {
            CWnd* box = CWnd::FromHandle(window);
            for (UINT id : clicks)
                box->SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0);
            for (auto [list, out] : {std::pair{&dialog.m_selector.m_lbSelected, &seen.chosen},
                                     std::pair{&dialog.m_selector.m_lbAvailable, &seen.available}})
                for (int i = 0; i < list->GetCount(); ++i)
                {
                    CString text;
                    list->GetText(i, text);
                    out->push_back(text.GetString());
                }
            CString label;
            dialog.m_cbSorteer.GetLBText(3, label);
            seen.sortLabel = label.GetString();
            for (CWnd* child = box->GetWindow(GW_CHILD); child != nullptr;
                 child = child->GetWindow(GW_HWNDNEXT))
                if (child->GetDlgCtrlID() == -1 || child->GetDlgCtrlID() == 0xFFFF)
                {
                    CString text;
                    child->GetWindowText(text);
                    seen.labels.push_back(text.GetString());
                }
            // The images of the lines are 15 pixels wide, with 2 before the text.
            seen.linesWhole = true;
            for (UINT id : {1072u, 1073u})
            {
                HWND list = box->GetDlgItem(static_cast<int>(id))->GetSafeHwnd();
                seen.linesWhole = seen.linesWhole && afx::test::NeededTextWidth(list) + 17 <=
                                                         afx::test::AvailableTextWidth(list);
            }
            box->SendMessage(WM_COMMAND, static_cast<WPARAM>(end), 0);
        });
    dialog.DoModal();
    return seen;
}

TEST_F(OutputSections, TheDialogShowsTheChosenOrderAndOkKeepsWhatTheUserMade)
{
    Document()->combinaties.bovenSelectie = 1;
    Document()->combinaties.onderSelectie = 1;
    Frame()->m_aGekozenSecties.RemoveAll();
    Frame()->m_aGekozenSecties.Add(5);
    Frame()->m_aGekozenSecties.Add(0);
    DialogLists seen = RunSelection({}, IDCANCEL);
    EXPECT_EQ(seen.chosen, (std::vector<std::string>{"Detailed ", "Input"}));
    // The lists are named, and their lines are not cut.
    EXPECT_EQ(seen.labels, (std::vector<std::string>{"Available", "Selected", "Sort selection"}));
    EXPECT_TRUE(seen.linesWhole);
    EXPECT_EQ(seen.available,
              (std::vector<std::string>{"Grafical Input", "Shear force", "Table top reinforcement",
                                        "Table bottom reinforcement"}));
    // Cancel leaves the lists as they were.
    EXPECT_EQ(Frame()->m_aGekozenSecties.GetSize(), 2);

    // ">>" chooses all; OK keeps the order the dialog shows.
    RunSelection({1058}, IDOK);
    ASSERT_EQ(Frame()->m_aGekozenSecties.GetSize(), 6);
    EXPECT_EQ(Frame()->m_aGekozenSecties[0], 5);
    EXPECT_EQ(Frame()->m_aGekozenSecties[1], 0);
    EXPECT_EQ(Frame()->m_aOverigeSecties.GetSize(), 0);

    // "<<" chooses none: the output then holds the header only.
    RunSelection({1056}, IDOK);
    EXPECT_EQ(Frame()->m_aGekozenSecties.GetSize(), 0);
    EXPECT_EQ(Frame()->m_aOverigeSecties.GetSize(), 6);
}

TEST_F(OutputSections, TablesOfFacesThatAreOffAreNotOfferedButStayChosen)
{
    auto chosenCodes = []
    {
        return std::vector<int>(Frame()->m_aGekozenSecties.GetData(),
                                Frame()->m_aGekozenSecties.GetData() + Frame()->m_aGekozenSecties.GetSize());
    };
    Document()->combinaties.bovenSelectie = 0;
    Document()->combinaties.onderSelectie = 0;
    Frame()->m_aGekozenSecties.RemoveAll();
    for (int code : {3, 4, 1})
        Frame()->m_aGekozenSecties.Add(code);
    DialogLists seen = RunSelection({}, IDOK);
    EXPECT_EQ(seen.chosen, (std::vector<std::string>{"Grafical Input"}));
    EXPECT_EQ(seen.available, (std::vector<std::string>{"Input", "Shear force", "Detailed "}));
    // OK keeps the tables the dialog could not offer, where they stood.
    EXPECT_EQ(chosenCodes(), (std::vector<int>{3, 4, 1}));

    // With the top face on again its table is chosen as before; what the user changes in the dialog keeps
    // its order around the bottom table, which is still off.
    Document()->combinaties.bovenSelectie = 1;
    seen = RunSelection({}, IDCANCEL);
    EXPECT_EQ(seen.chosen, (std::vector<std::string>{"Table top reinforcement", "Grafical Input"}));
    RunSelection({1056}, IDOK); // "<<": none of what is offered
    EXPECT_EQ(chosenCodes(), (std::vector<int>{4}));
    Document()->combinaties.onderSelectie = 1;
}

TEST_F(OutputSections, TheCrackingMomentColumnIsNamedAfterTheNorm)
{
    for (auto [norm, label] : {std::pair{NORM_EC_NL, "Cracking moment (MR;freq)"},
                               std::pair{NORM_EC_CEN, "Cracking moment (MR;qp)"}})
    {
        Document()->algemeen.norm = static_cast<WORD>(norm);
        EXPECT_EQ(RunSelection({}, IDCANCEL).sortLabel, label);
    }
    Document()->algemeen.norm = NORM_EC_NL;
}

// Up and Down follow the row the user clicks in the chosen list: the last row can go up, not down; the
// first down, not up. The row moved stays chosen and the buttons follow it.
TEST_F(OutputSections, UpAndDownFollowTheRowJustClicked)
{
    Document()->combinaties.bovenSelectie = 1;
    Document()->combinaties.onderSelectie = 1;
    Frame()->m_aGekozenSecties.RemoveAll();
    for (int code : {0, 1, 2, 5})
        Frame()->m_aGekozenSecties.Add(code);
    struct Seen
    {
        bool up, down;
    };
    std::vector<Seen> seen;
    std::vector<std::string> order;
    CUitvoerSelectie dialog(Frame());
    afx::test::WhenModal(
        [&](HWND window)
        {
            CWnd* box = CWnd::FromHandle(window);
            CListBox& list = dialog.m_selector.m_lbSelected;
            auto buttons = [&]
            {
                seen.push_back({box->GetDlgItem(1089)->IsWindowEnabled() != FALSE,
                                box->GetDlgItem(1088)->IsWindowEnabled() != FALSE});
            };
            auto click = [&](int row)
            {
                CRect r;
                list.GetItemRect(row, &r);
                afx::test::Click(list.m_hWnd, r.CenterPoint().x, r.CenterPoint().y);
                afx::test::ProcessEvents();
                buttons();
            };
            click(3); // "Detailed ", the last row
            for (int scale : {1, 2})
                EXPECT_TRUE(afx::test::SavePng(
                    window,
                    testkit::PicturePath("output-selection-last-row-" + std::to_string(scale * 100) + ".png")
                        .c_str(),
                    scale));
            click(0);
            click(1);
            box->SendMessage(WM_COMMAND, 1088, 0); // Down: "Grafical Input" goes to the third row
            afx::test::ProcessEvents();
            buttons();
            for (int i = 0; i < list.GetCount(); ++i)
            {
                CString text;
                list.GetText(i, text);
                order.push_back(text.GetString());
            }
            box->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    dialog.DoModal();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[0].up && !seen[0].down) << "the last row";
    EXPECT_TRUE(!seen[1].up && seen[1].down) << "the first row";
    EXPECT_TRUE(seen[2].up && seen[2].down) << "a row between";
    EXPECT_TRUE(seen[3].up && seen[3].down) << "the row moved to the third place";
    EXPECT_EQ(order, (std::vector<std::string>{"Input", "Shear force", "Grafical Input", "Detailed "}));
}

TEST_F(OutputSections, TheSortColumnChangesAtOnceAndCancelKeepsIt)
{
    Document()->SorteerSelectie = 0;
    Document()->SetModifiedFlag(FALSE);
    CUitvoerSelectie dialog(Frame());
    afx::test::WhenModal(
        [&](HWND window)
        {
            dialog.m_cbSorteer.SetCurSel(4);
            CWnd::FromHandle(window)->SendMessage(WM_COMMAND,
                                                  static_cast<WPARAM>(1074 | (CBN_SELCHANGE << 16)),
                                                  reinterpret_cast<LPARAM>(dialog.m_cbSorteer.GetSafeHwnd()));
            CWnd::FromHandle(window)->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    dialog.DoModal();
    EXPECT_EQ(Document()->SorteerSelectie, 4);
    EXPECT_TRUE(Document()->IsModified());
    Document()->SorteerSelectie = 0;
    Document()->SetModifiedFlag(FALSE);
}
} // namespace

namespace
{
// ---- a second start ----

TEST(SecondStart, HandsItsFileToTheRunningProgramAndEnds)
{
    Command(ID_FILE_NEW);
    CString project = CopyOfExample("t-beam-compression-layer.vlb", "second.vlb");
    std::string program = std::string(KRVLB_BIN_DIR) + "/krvlb";
    std::string file = win32::NativePath(project.GetString());
    char* argv[] = {program.data(), file.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
    // This program is the running one: it takes the file while it waits for its events.
    EXPECT_EQ(WaitForEnd(pid, "the second start"), 0);
    // The other program names the file in its own form of the path.
    auto opened = [&] { return win32::NativePath(Document()->GetPathName().GetString()) == file; };
    ServeUntil(opened, "the project handed over to open");
    EXPECT_TRUE(opened()) << Document()->GetPathName().GetString();
}

TEST(SecondStart, AMessageLongerThanTheBoundIsRefused)
{
    std::string text(afx::kMaxCopyData + 1, 'x');
    COPYDATASTRUCT data{kCopyDataOpenFile, static_cast<DWORD>(text.size()), text.data()};
    LRESULT answer = 0;
    EXPECT_FALSE(afx::SendCopyDataToInstance(kVelbarnWindowProperty, data, &answer, 100));
}
} // namespace

namespace
{
TEST(RecentFiles, TheFileMenuListsThemAndAnEntryOpensItsProject)
{
    CString first = CopyOfExample("slab-250.vlb", "recent-a.vlb");
    CString second = CopyOfExample("beam-300x500.vlb", "recent-b.vlb");
    for (const CString& project : {first, second})
    {
        afx::FileDialogScript files;
        files.Choose(project);
        Command(ID_FILE_OPEN);
    }
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(128));
    CMenu* file = menu.GetSubMenu(0);
    Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file->GetSafeHmenu()), 0);
    CString entry1, entry2;
    file->GetMenuString(ID_FILE_MRU_FIRST, entry1, MF_BYCOMMAND);
    file->GetMenuString(ID_FILE_MRU_FIRST + 1, entry2, MF_BYCOMMAND);
    EXPECT_EQ(entry1.Left(3), "&1 ");
    EXPECT_NE(entry1.Find("recent-b.vlb"), -1) << entry1.GetString();
    EXPECT_NE(entry2.Find("recent-a.vlb"), -1) << entry2.GetString();
    EXPECT_EQ(entry1.Find('\\'), -1) << "a path is shown in its native form";

    // The second entry opens its project, which then comes first.
    Command(ID_FILE_MRU_FIRST + 1);
    EXPECT_STREQ(Document()->GetPathName(), first);
    EXPECT_STREQ((*TheApp().GetRecentFileList())[0], first);
    // After a new project the first entry opens its project too.
    Command(ID_FILE_NEW);
    Command(ID_FILE_MRU_FIRST);
    EXPECT_STREQ(Document()->GetPathName(), first);

    // A long folder is shortened in its middle, the same for every file in it whatever the length of its
    // name: the menu shows one folder in one form, and each file's name whole.
    CString longer = CopyOfExample("t-beam-compression-layer.vlb", "t-beam-compression-layer.vlb");
    ASSERT_TRUE(TheApp().OpenProjectFile(longer));
    Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file->GetSafeHmenu()), 0);
    file->GetMenuString(ID_FILE_MRU_FIRST, entry1, MF_BYCOMMAND);
    file->GetMenuString(ID_FILE_MRU_FIRST + 1, entry2, MF_BYCOMMAND);
    const CString folder = entry1.Mid(3, entry1.ReverseFind('/') - 3);
    EXPECT_EQ(entry1.Mid(3), folder + "/t-beam-compression-layer.vlb");
    EXPECT_EQ(entry2.Mid(3), folder + "/recent-a.vlb");
    EXPECT_EQ(folder.Right(5), "/home") << "the folder's last part whole";
}

// Two projects whose paths differ only in case (the name or a folder; ASCII and accented) are two entries,
// each kept as it is and opening its own project. (The list took them for one, in lower case.)
TEST(RecentFiles, PathsThatDifferOnlyInCaseAreTwoEntries)
{
    const std::pair<const char*, const char*> twins[] = {
        {"Twin.vlb", "twin.vlb"},
        {"\xC3\x89t\xC3\xA9.vlb", "\xC3\xA9t\xC3\xA9.vlb"},
        {"Jobs/b.vlb", "jobs/b.vlb"},
        {"\xC3\x89T\xC3\x89/b.vlb", "\xC3\xA9t\xC3\xA9/b.vlb"},
    };
    CRecentFileList& list = *TheApp().GetRecentFileList();
    for (const auto& [given, twin] : twins)
    {
        SCOPED_TRACE(given);
        for (const char* name : {given, twin})
            std::filesystem::create_directories((std::filesystem::path(getenv("HOME")) / name).parent_path());
        const CString slab = CopyOfExample("slab-250.vlb", given);
        const CString beam = CopyOfExample("beam-300x500.vlb", twin);
        ASSERT_TRUE(TheApp().OpenProjectFile(slab));
        ASSERT_TRUE(TheApp().OpenProjectFile(beam));
        EXPECT_STREQ(list[0], beam);
        EXPECT_STREQ(list[1], slab);
        Command(ID_FILE_MRU_FIRST + 1);
        EXPECT_STREQ(Document()->GetPathName(), slab);
        EXPECT_STREQ(Document()->algemeen.onderdeel, "Slab 250");
        EXPECT_STREQ(list[0], slab);
        EXPECT_STREQ(list[1], beam);
        Command(ID_FILE_MRU_FIRST + 1);
        EXPECT_STREQ(Document()->algemeen.onderdeel, "Beam 300x500");
    }
}
} // namespace

namespace
{
TEST(Themes, AThemeCommandReachesEveryLibraryThatDrawsDialogs)
{
    for (auto [command, theme] : {std::pair{32972u, 1}, std::pair{32971u, 31}})
    {
        Command(command);
        EXPECT_EQ(TheApp().GetVisualTheme(), theme);
        EXPECT_EQ(KRLIB_GetBcgStyle(), theme);
        EXPECT_EQ(KRPRF_GetBcgStyle(), theme);
        EXPECT_EQ(KRDLGDLL_GetBcgStyle(), theme);
        EXPECT_EQ(KRINV_GetBcgStyle(), theme);
    }
    EXPECT_EQ(KRDLGDLL_GetResources(), KRLIB_GetTxtLib());
    EXPECT_EQ(KRINV_GetResources(), KRLIB_GetTxtLib());
}

TEST(Themes, TheListWindowLibraryHasTheApplicationInformationFromTheStart)
{
    EXPECT_EQ(KRINV_GetAppInfo(), &TheApplicationInfo());
    EXPECT_EQ(KRDLGDLL_GetAppInfo(), &TheApplicationInfo());
}

TEST(Themes, TheViewMenuOffersAllThemesFromUserLevelThree)
{
    for (auto [level, first] : {std::pair{1, "&Blue style"}, std::pair{3, "Office &2000"}})
    {
        KRLIB_SetMVUserLevel(level);
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(128));
        CMenu* view = menu.GetSubMenu(3);
        CBCGPPopupMenu popup(view->GetSafeHmenu());
        Frame()->OnShowPopupMenu(&popup);
        const int at = popup.GetMenuBar()->CommandToIndex(32960);
        ASSERT_GE(at, 0);
        CMenu* themes = view->GetSubMenu(at);
        ASSERT_NE(themes, nullptr) << level;
        CString text;
        themes->GetMenuString(0, text, MF_BYPOSITION);
        EXPECT_STREQ(text, first);
        EXPECT_EQ(themes->GetMenuItemCount() > 2, level >= 3);
    }
    KRLIB_SetMVUserLevel(-1);
}
} // namespace

namespace
{
// ---- the calculation and its output ----

// Runs the program with the arguments; its exit status and what it wrote on standard error.
std::pair<int, std::string> RunVerbs(std::vector<std::string> args)
{
    std::string program = std::string(KRVLB_BIN_DIR) + "/krvlb";
    const std::string errors = std::string(getenv("HOME")) + "/verb-errors.txt";
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // The other program knows the test's drive too (the settings name their files on it).
    const std::string home = getenv("HOME");
    setenv("KRVLB_DRIVES", ("T=" + home.substr(0, home.rfind('/'))).c_str(), 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0)
        status = WaitForEnd(pid, "the run with " + args[1], false);
    posix_spawn_file_actions_destroy(&actions);
    return {status, ReadBytes(errors)};
}

TEST(Output, TheTextCommandWritesWhatTheTextVerbWrites)
{
    const struct
    {
        const char* example;
        int width; // the section's width, 0 as the example has it
    } cases[] = {{"beam-300x500.vlb", 0},
                 {"slab-250.vlb", 0},
                 {"t-beam-compression-layer.vlb", 0},
                 // The bars do not fit in a beam 100 wide: the geometry stops the calculation.
                 {"beam-300x500.vlb", 100}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.example) + " " + std::to_string(c.width));
        CString project = CopyOfExample(c.example, "project.vlb");
        ASSERT_TRUE(TheApp().OpenProjectFile(project));
        if (c.width != 0)
        {
            Document()->geometrie.b = c.width;
            Document()->RefreshPages();
            ASSERT_TRUE(Document()->DoSave(project, TRUE));
        }
        const bool written = c.width == 0;
        const std::string inProcess = std::string(getenv("HOME")) + "/in-process.txt";
        const std::string verb = std::string(getenv("HOME")) + "/verb.txt";
        std::remove(inProcess.c_str());
        std::remove(verb.c_str());
        afx::FileDialogScript files;
        files.Choose(win32::InsidePath(inProcess).c_str());
        krlib::MessageBoxRecorder boxes;
        if (written)
            ConfirmSelection();
        EXPECT_EQ(Frame()->Calculate(8), written ? 0 : -1);
        // The project is closed (it is locked while open) before the other program reads it.
        Command(ID_FILE_NEW);
        const auto [status, errors] = RunVerbs({win32::NativePath(project.GetString()), "/txt=" + verb});
        EXPECT_EQ(status, written ? 0 : 1) << errors;
        if (written)
        {
            EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
            EXPECT_NE(ReadBytes(inProcess).find("Height effective"), std::string::npos);
            EXPECT_EQ(ReadBytes(verb), ReadBytes(inProcess));
        }
        else
        {
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            EXPECT_NE(boxes.Boxes()[0].text.find("Reinforcement does not fit in the section"),
                      std::string::npos);
            EXPECT_FALSE(std::ifstream(inProcess).good());
            EXPECT_FALSE(std::ifstream(verb).good());
            EXPECT_NE(errors.find("Reinforcement does not fit in the section"), std::string::npos) << errors;
        }
    }
}

TEST(Output, PrintPreviewShowsTheListWindowWhosePlaceIsKept)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(CopyOfExample("beam-300x500.vlb", "preview.vlb")));
    ConfirmSelection();
    Command(ID_FILE_PRINT_PREVIEW);
    HWND list = GetLstoutVenster();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(::IsWindowVisible(list));
    // The list window tells the frame when the user moves it or gives it a size: its place (below the
    // main window's tabs) is the next list window's.
    TheApplicationInfo().SetViewRect(RECT{0, 0, 0, 0});
    ::SetWindowPos(list, nullptr, 70, PagesTop() + 10, 640, 500, SWP_NOZORDER | SWP_NOACTIVATE);
    afx::test::ProcessEvents();
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    ASSERT_TRUE(::GetWindowPlacement(list, &placement));
    const RECT kept = TheApplicationInfo().GetViewRect();
    EXPECT_EQ(kept.right - kept.left, 640);
    EXPECT_EQ(kept.bottom - kept.top, 500);
    EXPECT_TRUE(::EqualRect(&kept, &placement.rcNormalPosition));
    ::DestroyWindow(list);
    afx::test::ProcessEvents();
    ConfirmSelection();
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(GetLstoutVenster(), nullptr);
    RECT again{};
    ::GetWindowRect(GetLstoutVenster(), &again);
    EXPECT_TRUE(::EqualRect(&again, &kept)) << "the next list window opens where the last one was";
    // A cancelled selection outputs nothing and leaves no result behind.
    afx::test::WhenModal([](HWND dialog) { CWnd::FromHandle(dialog)->SendMessage(WM_COMMAND, IDCANCEL, 0); });
    EXPECT_EQ(Frame()->Calculate(0), -1);
}

TEST(Output, AnInputChangeMarksTheListWindowOutOfDateUntilTheNextPreview)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(CopyOfExample("beam-300x500.vlb", "stale.vlb")));
    ConfirmSelection();
    Command(ID_FILE_PRINT_PREVIEW);
    HWND list = GetLstoutVenster();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(KRINV_GetUitvoerResultatenVerouderd(list));
    // The width typed on the geometry page, as the user leaves the field.
    Command(32781);
    TypeWithoutLeaving(Document()->geometrie, 1010, "350");
    Document()->geometrie.GetDlgItem(1011)->SetFocus();
    afx::test::ProcessEvents();
    ASSERT_EQ(static_cast<int>(Document()->geometrie.b), 350);
    EXPECT_TRUE(KRINV_GetUitvoerResultatenVerouderd(list));
    ConfirmSelection();
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(GetLstoutVenster(), list);
    EXPECT_FALSE(KRINV_GetUitvoerResultatenVerouderd(list));
    Document()->SetModifiedFlag(FALSE);
}
} // namespace
