// The desktop as a user meets it in the main window: what a new project keeps of the old one, where files
// are proposed, the keyboard, and how large the first windows open.
#include "../vlbdoc/fixture_writer.h"
#include "shell_fixture.h"

#include <krio/folders.h>
#include <krlib/msgbox.h>
#include <mfc/afxdlgs.h>
#include <mfc/afxending.h>
#include <vlbshell/VelbarnView.h>
#include <mvmfc/MvApplicationInfo.h>
#include <win32/paths.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <ctime>
#include <fstream>

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <sys/stat.h>

namespace
{
using namespace shelltest;

CString FieldText(CWnd& page, int id)
{
    CString text;
    page.GetDlgItemText(id, text);
    return text;
}

TEST(NewProject, WhatWasTypedInTheOldOneStaysThereAfterNo)
{
    Command(ID_FILE_NEW);
    // The main window is the active one, as on the desktop: the focus moves as a user sees it.
    Frame()->SetForegroundWindow();
    afx::test::ProcessEvents();
    krlib::MessageBoxRecorder boxes;
    Command(32780);
    TypeWithoutLeaving(Document()->algemeen, 31780, "Warehouse");
    boxes.Answer(IDNO);
    Command(ID_FILE_NEW);
    ASSERT_EQ(boxes.Boxes().size(), 1u) << "the typed name is a change to save";
    EXPECT_EQ(boxes.Boxes()[0].text, "Do you want to save changes in Untitled?");
    EXPECT_STREQ(Document()->algemeen.project, "");
    EXPECT_STREQ(FieldText(Document()->algemeen, 31780), "");
    EXPECT_FALSE(Document()->IsModified());
    // Leaving the field now brings nothing back, and the next new project asks nothing.
    Command(32781);
    EXPECT_STREQ(Document()->algemeen.project, "");
    EXPECT_FALSE(Document()->IsModified());
    Command(ID_FILE_NEW);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST(Ending, EveryWayAUserCanAnswerAsksAboutChanges)
{
    // SIGTERM, SIGHUP or SIGINT ended the window at once, and what was typed was lost without a question.
    Command(ID_FILE_NEW);
    Frame()->SetForegroundWindow();
    afx::test::ProcessEvents();
    afx::EndingSignals ending;
    krlib::MessageBoxRecorder boxes;
    Command(32780);
    TypeWithoutLeaving(Document()->algemeen, 31780, "Warehouse");
    const struct
    {
        const char* way;
        std::function<void()> end;
    } ways[] = {
        {"File > Exit", [] { Command(ID_APP_EXIT); }},
        {"the close box", [] { Frame()->SendMessage(WM_CLOSE); }},
        {"SIGTERM", [] { raise(SIGTERM); }},
        {"SIGHUP", [] { raise(SIGHUP); }},
        {"SIGINT", [] { raise(SIGINT); }},
    };
    for (const auto& w : ways)
    {
        SCOPED_TRACE(w.way);
        boxes.Answer(IDCANCEL);
        const size_t asked = boxes.Boxes().size();
        w.end();
        afx::test::ProcessEvents();
        ASSERT_EQ(boxes.Boxes().size(), asked + 1);
        EXPECT_EQ(boxes.Boxes().back().text, "Do you want to save changes in Untitled?");
        // Cancel keeps the window and what was typed.
        ASSERT_NE(Frame(), nullptr);
        EXPECT_STREQ(Document()->algemeen.project, "Warehouse");
    }
    boxes.Answer(IDNO);
    Command(ID_FILE_NEW);
}

// An old project on disk whose every value differs from a new project's, with an effective height the user
// gives. Only the calculation settings are a new project's: the program keeps them for the next project.
CString OldProjectFile()
{
    fixture::Project p;
    p.typeSpanRekBeton = 3;
    p.typeSpanRekStaal = 2;
    p.scheurBerekeningsType = 1;
    const std::string native = std::string(getenv("HOME")) + "/old.vlb";
    std::ofstream(native, std::ios::binary) << fixture::Writer().Write(p);
    return win32::InsidePath(native).c_str();
}

// The new project of the program just started, dated today as a new project is.
std::string FreshProjectOfToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char today[32] = {};
    std::strftime(today, sizeof today, "%d/%m/%Y", &local);
    std::string bytes = FreshNewProject().bytes;
    const std::string& datum = FreshNewProject().datum;
    if (const size_t at = bytes.find(datum); !datum.empty() && at != std::string::npos)
        bytes.replace(at, datum.size(), today);
    return bytes;
}

// Where two stored projects part, with the bytes from there ("" when they are the same).
std::string Difference(const std::string& got, const std::string& expected)
{
    if (got == expected)
        return "";
    size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    auto around = [at](const std::string& bytes)
    {
        std::string shown = bytes.substr(at < 24 ? 0 : at - 24, 64);
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 32)
                c = '.';
        return shown;
    };
    return "offset " + std::to_string(at) + ": \"" + around(got) + "\" where a fresh start has \"" +
           around(expected) + "\"";
}

TEST(NewProject, IsTheNewProjectOfAFreshStartWhicheverPageWasShown)
{
    krlib::MessageBoxRecorder boxes;
    for (UINT tab = 32780; tab <= 32784; ++tab)
    {
        SCOPED_TRACE(tab - 32780);
        ASSERT_TRUE(TheApp().OpenProjectFile(OldProjectFile()));
        Frame()->SetForegroundWindow();
        afx::test::ProcessEvents();
        ASSERT_EQ(Document()->wapening.posLangswapUser, 1);
        Command(tab);
        ASSERT_FALSE(Document()->IsModified());
        Command(ID_FILE_NEW);
        EXPECT_FALSE(Document()->IsModified());
        EXPECT_EQ(Document()->wapening.posLangswapUser, 0);
        // Every page shown and left after it hands nothing of the old project back.
        for (UINT shown = 32780; shown <= 32784; ++shown)
            Command(shown);
        EXPECT_FALSE(Document()->IsModified());
        EXPECT_EQ(Difference(StoredProject(), FreshProjectOfToday()), "");
        Document()->SetModifiedFlag(FALSE);
    }
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
}

TEST(NewProject, WhatWasTypedOnTheReinforcementPageStaysInTheOldOneAfterNo)
{
    krlib::MessageBoxRecorder boxes;
    ASSERT_TRUE(TheApp().OpenProjectFile(OldProjectFile()));
    Frame()->SetForegroundWindow();
    afx::test::ProcessEvents();
    Command(32782);
    // An effective height typed and left, then the stirrup spacings typed without leaving them.
    TypeWithoutLeaving(Document()->wapening, 1118, "450");
    TypeWithoutLeaving(Document()->wapening, 1039, "175;90");
    boxes.Answer(IDNO);
    Command(ID_FILE_NEW);
    ASSERT_EQ(boxes.Boxes().size(), 1u) << "the typed values are a change to save";
    EXPECT_FALSE(Document()->IsModified());
    for (UINT shown = 32780; shown <= 32784; ++shown)
        Command(shown);
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(Difference(StoredProject(), FreshProjectOfToday()), "");
    EXPECT_EQ(boxes.Boxes().size(), 1u) << boxes.Boxes().back().text;
    Document()->SetModifiedFlag(FALSE);
}

bool FolderExists(const CString& folder)
{
    struct stat st
    {
    };
    return ::stat(win32::NativePath(folder.GetString()).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A new project whose general page names it as typed.
void NewProjectNamed(const char* name)
{
    Command(ID_FILE_NEW);
    Command(32780);
    if (*name != '\0')
    {
        TypeWithoutLeaving(Document()->algemeen, 31780, name);
        afx::test::PressKey(VK_TAB);
        afx::test::ProcessEvents();
    }
}

// The project folder of a user who has saved nothing yet: the settings' default, not made yet.
void FreshProjectFolder()
{
    const CString standard = MV_GetProjektDirDefault();
    ::RemoveDirectoryA(standard);
    TheApplicationInfo().SetProjektDirFromFile(standard + "new.vlb");
    ASSERT_FALSE(FolderExists(standard));
}

TEST(Proposals, SaveAsOfANewProjectProposesItsNameInTheProjectsFolder)
{
    const struct
    {
        const char* project;
        const char* proposed;
    } cases[] = {{"Hall 7", "Hall 7"}, {"", "Untitled"}, {"A/B: beam?", "A_B_ beam_"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.project);
        FreshProjectFolder();
        NewProjectNamed(c.project);
        afx::FileDialogScript files;
        files.Cancel();
        Command(ID_FILE_SAVE_AS);
        ASSERT_EQ(files.Dialogs().size(), 1u);
        EXPECT_STREQ(files.Dialogs()[0].fileName, c.proposed);
        // The settings' projects folder, made when it is missing: the dialog would open elsewhere.
        const CString folder = files.Dialogs()[0].initialDir;
        EXPECT_STREQ(folder, MV_GetProjektDirDefault());
        EXPECT_TRUE(FolderExists(folder)) << folder.GetString();
        Document()->SetModifiedFlag(FALSE);
    }
    // A folder of an earlier project that has gone since gives way to the projects folder.
    TheApplicationInfo().SetProjektDirFromFile("T:\\gone\\beam.vlb");
    afx::FileDialogScript files;
    files.Cancel();
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(files.Dialogs().size(), 1u);
    EXPECT_STREQ(files.Dialogs()[0].initialDir, MV_GetProjektDirDefault());
}

TEST(Proposals, SaveAsAddsTheProjectExtensionUnlessTheNameEndsInIt)
{
    // A name with a dot of its own ("B1.2", "v2") is still a project that File > Open lists.
    const struct
    {
        const char* typed;
        const char* saved;
    } cases[] = {{"Balk B1.2", "Balk B1.2.vlb"},
                 {"balk.v2", "balk.v2.vlb"},
                 {"beam", "beam.vlb"},
                 {"beam.vlb", "beam.vlb"},
                 {"Hall.VLB", "Hall.VLB"}};
    const std::string home = getenv("HOME");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        NewProjectNamed("Saved");
        afx::FileDialogScript files;
        files.Choose(win32::InsidePath(home + "/" + c.typed).c_str());
        Command(ID_FILE_SAVE_AS);
        const std::string saved = home + "/" + c.saved;
        struct stat st
        {
        };
        EXPECT_EQ(::stat(saved.c_str(), &st), 0) << saved;
        EXPECT_EQ(win32::NativePath(Document()->GetPathName().GetString()), saved);
        if (std::string(c.typed) != c.saved)
        {
            EXPECT_NE(::stat((home + "/" + c.typed).c_str(), &st), 0) << "nothing under the name typed";
        }
        Command(ID_FILE_NEW);
        std::remove(saved.c_str());
    }
}

TEST(Proposals, PrintingANewProjectProposesItsPdfInTheProjectsFolder)
{
    FreshProjectFolder();
    NewProjectNamed("Hall 7");
    QString proposed;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         for (QWidget* w : QApplication::topLevelWidgets())
                             if (auto* dialog = qobject_cast<QPrintDialog*>(w); dialog && dialog->isVisible())
                             {
                                 proposed = dialog->printer()->outputFileName();
                                 dialog->reject();
                             }
                     });
    timer.start(10);
    afx::test::WhenModal([](HWND dialog) { CWnd::FromHandle(dialog)->SendMessage(WM_COMMAND, IDOK, 0); });
    Command(ID_FILE_PRINT);
    timer.stop();
    EXPECT_EQ(proposed.toStdString(),
              win32::NativePath(std::string(MV_GetProjektDirDefault()) + "Hall 7.pdf"));
    Document()->SetModifiedFlag(FALSE);
}
TEST(Keyboard, AfterThePreviewTheFieldLeftHasTheFocusAgain)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(win32::InsidePath(Example("beam-300x500.vlb")).c_str()));
    Frame()->SetForegroundWindow();
    afx::test::ProcessEvents();
    Command(32780);
    CWnd* part = Document()->algemeen.GetDlgItem(31782);
    part->SetFocus();
    afx::test::ProcessEvents();
    afx::test::WhenModal([](HWND dialog) { CWnd::FromHandle(dialog)->SendMessage(WM_COMMAND, IDOK, 0); });
    Command(ID_FILE_PRINT_PREVIEW);
    HWND list = GetLstoutVenster();
    ASSERT_NE(list, nullptr);
    // The user closes the list window.
    ::SendMessageA(list, WM_SYSCOMMAND, SC_CLOSE, 0);
    afx::test::ProcessEvents();
    EXPECT_EQ(::GetFocus(), part->m_hWnd);
    // Ctrl+Tab goes to the next tab without a click first.
    auto* view = dynamic_cast<CVelbarnView*>(Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    afx::test::PressKey(VK_TAB, afx::test::Control, ::GetFocus());
    afx::test::ProcessEvents();
    EXPECT_EQ(view->GetCurrentTab(), 1);
}
} // namespace
