// The window in the middle of an output: its close box, a signal that ends the run, a second command or its
// display lost while it prints (a print lets the window's events in once a sheet), and while its RTF
// output asks for the file or says that the RTF is on the clipboard; the keys of its menus while it prints
// or shows a dialog.
#include "desktop.h"

#include <algorithm>
#include <csignal>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <testkit.h>
#include <unistd.h>
#include <vector>

namespace
{
using namespace krvlbtest;
namespace fs = std::filesystem;

// The titles of the windows the outputs show (regular expressions).
const char kMain[] = "^Morvath Velbarn - p\\.vlb\\*$"; // with a change not saved
const char kSelection[] = "^Output selection$";
const char kPrintDialog[] = "^Print$";
const char kSheets[] = "^Uitvoer naar printer$";
const char kPrinting[] = "^Status$"; // the print-abort box
const char kRtfFile[] = "^Print to rtf-file$";
const char kOnClipboard[] = "^Information$";
const char kPreview[] = "^Print preview - ";
const char kQuestion[] = "^Morvath Velbarn$";     // whether to save the changed project
const char kReplace[] = "^Print To File";         // the print dialog's question whether to replace the file
const char kNotOpened[] = "^Project not opened$"; // a second start that the window did not take

// What ends a window from outside: its close box (0), a signal, its display lost (-1).
const struct Ending
{
    const char* what;
    int signal;
} kEndings[] = {{"the close box", 0},
                {"SIGTERM", SIGTERM},
                {"SIGHUP", SIGHUP},
                {"SIGINT", SIGINT},
                {"the display lost", -1}};

// A window on a project whose printout runs to many sheets (krvlb_long_project's), with a change typed in,
// on a desktop of its own.
class BusyWindow
{
public:
    // extras: settings of the window's environment beside the test's (HOLDPRINT_SHEET_MS).
    explicit BusyWindow(const std::vector<std::string>& extras = {})
    {
        if (RunProgram(user, {user.root}, KRVLB_LONG_PROJECT).status != 0)
            return;
        fs::rename(user.Path("long.vlb"), project);
        original = ReadFile(project);
        // The sheets of the whole printout, as a print verb makes them.
        if (RunProgram(user, {project, "/print=" + user.Path("whole.pdf")}).status == 0)
            sheets = testkit::PdfSheets(user.Path("whole.pdf"));
        desktop = std::make_unique<Desktop>(user);
        if (!desktop->Ready())
            return;
        // Its print holds still at the second sheet (krvlb_holdprint).
        const char* asan = std::getenv("ASAN_OPTIONS");
        user.extras.insert(
            user.extras.end(),
            {std::string("LD_PRELOAD=") + KRVLB_HOLDPRINT, "HOLDPRINT_TEXT=Printing sheet 2",
             std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") + ":verify_asan_link_order=0"});
        user.extras.insert(user.extras.end(), extras.begin(), extras.end());
        window = std::make_unique<Started>(user, std::vector<std::string>{project});
        shown = desktop->WaitFor("^Morvath Velbarn - p\\.vlb$");
        // Typed into the first field, once the window takes keys.
        for (int tries = 0; tries < 10 && !shown.empty() && main.empty(); ++tries)
        {
            desktop->Keys(shown, "Tab x");
            main = desktop->WaitFor(kMain, 5);
        }
    }
    bool Ready() const { return sheets > 20 && !main.empty(); }
    // What of the set-up failed, for the message of a test that needs it.
    std::string Why() const
    {
        if (sheets <= 20)
            return "the print verb made " + std::to_string(sheets) + " sheets of the long project";
        if (desktop == nullptr || !desktop->Ready())
            return "the desktop did not start: " + (desktop != nullptr ? desktop->Why() : "");
        return shown.empty() ? "the window did not show" : "the change typed into it did not show";
    }

    // The window prints (File > Print: Ctrl+P), into the PDF that the print dialog proposes beside the
    // project (there is no printer), once its output selection, print dialog and sheet settings are
    // answered, and is held in the middle of its print: it stops itself before it lets its events in at the
    // second sheet, so that what comes meanwhile comes in between two sheets once it goes on (Resume). True
    // once held so; with held false, once it prints. Where the PDF is there already (replace), the print
    // dialog's question whether to replace it is answered Yes.
    bool PrintHeld(bool held = true, bool replace = false)
    {
        if (!desktop->Open(main, "ctrl+p", kSelection) ||
            !desktop->Answer(kSelection, "Return", kPrintDialog))
            return false;
        if (replace)
        {
            // The question has the dialog's title, and shows over it.
            const std::string dialog = desktop->WaitFor(kPrintDialog);
            std::string question;
            for (int tries = 0; tries < 10 && question.empty(); ++tries)
            {
                desktop->Keys(dialog, "Return");
                Within(5,
                       [&]
                       {
                           for (const std::string& id : desktop->Windows(kPrintDialog))
                               if (id != dialog)
                                   question = id;
                           return !question.empty();
                       });
            }
            if (question.empty())
                return false;
            desktop->Keys(question, "alt+y");
        }
        else if (!desktop->Answer(kPrintDialog, "Return", kSheets))
            return false;
        return desktop->Answer(kSheets, "Return", kPrinting) &&
               (held ? Within(kShowSeconds, [&] { return window->Stopped(); })
                     : !desktop->WaitFor(kPrinting).empty());
    }
    void Resume() const { window->Signal(SIGCONT); }
    // The window gets the close box or the signal, or loses its display.
    void End(const Ending& how)
    {
        if (how.signal == 0)
            desktop->Close(main);
        else if (how.signal > 0)
            window->Signal(how.signal);
        else
            desktop->Lose();
    }
    // The PDF printed beside the project: whole, or not there.
    void ExpectWholeOrNone() const
    {
        if (fs::exists(pdf))
        {
            EXPECT_EQ(testkit::PdfSheets(pdf), sheets) << "a PDF is whole";
        }
    }
    // The window asks as File > Exit asks, once the print has ended; No: it ends without saving.
    void ExpectAskedThenEnded()
    {
        ASSERT_FALSE(desktop->WaitFor(kQuestion).empty()) << "the window asks about the change";
        EXPECT_TRUE(desktop->Windows(kPrinting).empty()) << "the print has ended";
        ExpectWholeOrNone();
        desktop->Answer(kQuestion, "alt+n");
        ExpectEndedCleanly(user, *window, window->Wait(), project, original);
    }

    User user;
    std::string project = user.Path("p.vlb");
    std::string pdf = user.Path("p.pdf");
    std::string original;
    int sheets = 0;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<Started> window;
    std::string shown; // the window, before the change
    std::string main;
};

TEST(WindowOutput, ACloseOrASignalWhileItPrintsEndsThePrintThenItAsksAsFileExitDoes)
{
    // The close freed the printout being painted: a heap-use-after-free in krgrf::PaintPage (freed by
    // ~CAlgKrg from ~CMainFrame), SIGSEGV, no PDF and the print lost.
    for (const Ending& c : kEndings)
    {
        SCOPED_TRACE(c.what);
        BusyWindow w;
        ASSERT_TRUE(w.Ready()) << w.Why();
        ASSERT_TRUE(w.PrintHeld());
        w.End(c);
        w.Resume();
        if (c.signal >= 0)
            w.ExpectAskedThenEnded();
        else // Qt ends a window whose display is lost (exit 1), without a fault and without writing.
            ExpectEndedCleanly(w.user, *w.window, w.window->Wait(), w.project, w.original, false);
        EXPECT_FALSE(fs::exists(w.pdf)) << "the print ended at its next sheet";
    }
}

TEST(WindowOutput, WithItsPreviewShownACloseOrASignalAsksAsFileExitDoes)
{
    // The preview window shows what the main window's renderer made: it goes with the main window, whose
    // close asks about the change first.
    for (const Ending& c : kEndings)
    {
        SCOPED_TRACE(c.what);
        BusyWindow w;
        ASSERT_TRUE(w.Ready()) << w.Why();
        ASSERT_TRUE(w.desktop->Open(w.main, "alt+f r Return", kSelection));
        ASSERT_TRUE(w.desktop->Answer(kSelection, "Return", kPreview));
        ASSERT_FALSE(w.desktop->WaitFor(kPreview).empty());
        w.End(c);
        if (c.signal >= 0)
        {
            w.ExpectAskedThenEnded();
            continue;
        }
        ExpectEndedCleanly(w.user, *w.window, w.window->Wait(), w.project, w.original, false);
    }
}

TEST(WindowOutput, ASecondPrintWhileItPrintsIsNotTakenAndTheFirstPrintsWhole)
{
    // A second File > Print ran in the middle of the first: its dialogs showed over the sheets being printed,
    // and its output freed the first one's printout. The main window takes no input while it prints.
    BusyWindow w;
    ASSERT_TRUE(w.Ready()) << w.Why();
    ASSERT_TRUE(w.PrintHeld());
    w.desktop->SendKeys(w.main, "ctrl+p");
    w.Resume();
    bool second = false;
    Within(kShowSeconds,
           [&]
           {
               second = second || !w.desktop->Windows(kSelection).empty();
               return second || testkit::PdfSheets(w.pdf) > 0;
           });
    ASSERT_FALSE(second) << "a second print began during the first";
    EXPECT_EQ(testkit::PdfSheets(w.pdf), w.sheets);
    EXPECT_TRUE(w.desktop->Windows(kSelection).empty()) << "the second print came to nothing";
    // The window ends as File > Exit ends it.
    w.window->Signal(SIGTERM);
    w.ExpectAskedThenEnded();
}

TEST(WindowOutput, WhileItsRtfOutputAsksOrSaysSomethingNothingComesInUnderIt)
{
    // A project handed by a second start was opened under the RTF's file dialog and under the box that says
    // the RTF is on the clipboard (after a question about the change), in the middle of the output command.
    // It waits now until the box is gone.
    const struct
    {
        const char* what;
        int signal; // 0: a second start hands another project; -1: the display lost; -2: the close box
    } cases[] = {{"a project handed by a second start", 0},
                 {"the close box", -2},
                 {"SIGTERM", SIGTERM},
                 {"the display lost", -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        BusyWindow w;
        ASSERT_TRUE(w.Ready()) << w.Why();
        const std::string other = w.user.Path("other.vlb");
        fs::copy_file(Example("slab-250.vlb"), other);
        // A project handed, or the main window's close box, while the window asks or says something:
        // nothing of it shows (the close box does nothing while a dialog of the window is open). The window
        // keeps the first project handed; one more, while that one waits, it refuses, and its start says so.
        int handed = 0;
        auto meanwhile = [&]
        {
            if (c.signal == 0 && handed++ == 0)
            {
                ASSERT_EQ(HandOverStart(w.user, other).status, 0) << "the window keeps it";
            }
            else if (c.signal == 0)
            {
                // Its box is closed by its close box: a key could reach the window's box first.
                Started more(w.user, {other}, "more");
                const std::string said = w.desktop->WaitFor(kNotOpened);
                EXPECT_FALSE(said.empty()) << "the start says so";
                w.desktop->Close(said);
                EXPECT_EQ(more.Wait().status, 1);
            }
            else
                w.desktop->Close(w.main);
            usleep(500000);
            EXPECT_TRUE(w.desktop->Windows(kQuestion).empty());
        };
        ASSERT_TRUE(w.desktop->Open(w.main, "alt+f r r Return", kSelection));
        ASSERT_TRUE(w.desktop->Answer(kSelection, "Return", kRtfFile));
        ASSERT_FALSE(w.desktop->WaitFor(kRtfFile).empty());
        if (c.signal == 0 || c.signal == -2)
            meanwhile();
        ASSERT_TRUE(w.desktop->Answer(kRtfFile, "Return", kOnClipboard));
        ASSERT_FALSE(w.desktop->WaitFor(kOnClipboard).empty());
        const std::string rtf = ReadFile(w.user.Path("p.rtf"));
        EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
        if (c.signal == -2)
        {
            meanwhile();
            // The window still has its own project when the box is gone.
            ASSERT_TRUE(w.desktop->Answer(kOnClipboard, "Return"));
            EXPECT_FALSE(w.desktop->WaitFor(kMain).empty());
            w.window->Signal(SIGTERM);
            w.ExpectAskedThenEnded();
        }
        else if (c.signal == 0)
        {
            meanwhile();
            // Free again, the window asks about the change as File > Open does, then opens the one it kept.
            ASSERT_TRUE(w.desktop->Answer(kOnClipboard, "Return"));
            ASSERT_FALSE(w.desktop->WaitFor(kQuestion).empty());
            ASSERT_TRUE(w.desktop->Answer(kQuestion, "alt+n"));
            EXPECT_FALSE(w.desktop->WaitFor("^Morvath Velbarn - other\\.vlb$").empty());
            w.window->Signal(SIGTERM);
            ExpectEndedCleanly(w.user, *w.window, w.window->Wait(), w.project, w.original);
        }
        else if (c.signal > 0)
        {
            // No user answers while the box shows: the run ends without a question and saves nothing.
            w.window->Signal(c.signal);
            ExpectEndedCleanly(w.user, *w.window, w.window->Wait(), w.project, w.original);
        }
        else
        {
            w.desktop->Lose();
            ExpectEndedCleanly(w.user, *w.window, w.window->Wait(), w.project, w.original, false);
        }
        EXPECT_EQ(ReadFile(w.user.Path("p.rtf")), rtf) << "the RTF stays whole";
    }
}
TEST(WindowOutput, CancelInThePrintBoxEndsThePrintAndLeavesAnEarlierPdfAsItWas)
{
    // Cancel ended the print as if it were done: the sheets printed so far replaced the earlier PDF, and
    // nothing was said.
    BusyWindow w;
    ASSERT_TRUE(w.Ready()) << w.Why();
    fs::copy_file(w.user.Path("whole.pdf"), w.pdf);
    const std::string earlier = ReadFile(w.pdf);
    const struct
    {
        const char* what;
        std::function<void(const std::string& box)> cancel;
    } ways[] = {{"its Cancel button", [&](const std::string& box) { w.desktop->Click(box, 0.5, 0.72); }},
                {"Enter", [&](const std::string& box) { w.desktop->Keys(box, "Return"); }},
                {"Alt+F4 on it", [&](const std::string& box) { w.desktop->Keys(box, "alt+F4"); }}};
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.what);
        ASSERT_TRUE(w.PrintHeld(true, true));
        way.cancel(w.desktop->WaitFor(kPrinting));
        w.Resume();
        EXPECT_TRUE(w.desktop->WaitGone(kPrinting)) << "the print ended";
        // Once its print command has returned, the window takes the next one.
        ASSERT_TRUE(w.desktop->Open(w.main, "ctrl+p", kSelection));
        ASSERT_TRUE(w.desktop->Answer(kSelection, "Escape"));
        EXPECT_TRUE(ReadFile(w.pdf) == earlier) << "the earlier PDF is as it was";
        EXPECT_TRUE(w.desktop->Windows(kQuestion).empty()) << "nothing is said";
    }
    // The window ends as File > Exit ends it.
    w.window->Signal(SIGTERM);
    w.ExpectAskedThenEnded();
}

TEST(WindowOutput, AProjectHandedOverWhileItPrintsOpensWhenThePrintEndsAndOneMoreIsRefused)
{
    // The second start ended with 0 at once, and the window opened nothing, neither then nor when the print
    // had ended. Later, one handed while the change question of the one kept stood was taken (its start
    // ended with 0) and opened after the answer, in place of the one kept.
    BusyWindow w({"HOLDPRINT_TEXT=", "HOLDPRINT_SHEET_MS=40"});
    ASSERT_TRUE(w.Ready()) << w.Why();
    const std::string other = w.user.Path("other.vlb"), third = w.user.Path("third.vlb");
    fs::copy_file(Example("slab-250.vlb"), other);
    fs::copy_file(Example("beam-300x500.vlb"), third);
    ASSERT_TRUE(w.PrintHeld(false));
    Result second = HandOverStart(w.user, other);
    EXPECT_EQ(second.status, 0) << "the window took it";
    EXPECT_FALSE(w.desktop->Windows(kPrinting).empty()) << "while it prints";
    // One more, while one waits: its start says so and ends with 1.
    // (Its box is closed by its close box: a key could reach the print-abort box first.)
    Started refused(w.user, {third}, "third");
    const std::string said = w.desktop->WaitFor(kNotOpened);
    ASSERT_FALSE(said.empty()) << "the start says so";
    w.desktop->Close(said);
    EXPECT_EQ(refused.Wait().status, 1);
    const std::string printing = w.desktop->WaitFor(kPrinting);
    ASSERT_FALSE(printing.empty()) << "while it prints";
    // The print ends (Cancel): the window asks about the change as File > Open does, then opens it.
    w.desktop->Keys(printing, "Return");
    ASSERT_FALSE(w.desktop->WaitFor(kQuestion).empty()) << "the change question";
    // One more while that question stands: the one asked about is still kept, so this one is refused too.
    Started during(w.user, {third}, "during");
    const std::string alsoSaid = w.desktop->WaitFor(kNotOpened);
    ASSERT_FALSE(alsoSaid.empty()) << "a start during the question says so";
    w.desktop->Close(alsoSaid);
    EXPECT_EQ(during.Wait().status, 1);
    ASSERT_TRUE(w.desktop->Answer(kQuestion, "alt+n"));
    EXPECT_FALSE(w.desktop->WaitFor("^Morvath Velbarn - other\\.vlb$").empty())
        << "it opened the project handed";
    EXPECT_FALSE(win32::IsGuardedElsewhere(third)) << "it did not open the ones refused";
    w.window->Signal(SIGTERM);
    ExpectEndedCleanly(w.user, *w.window, w.window->Wait(), w.project, w.original);
}

TEST(WindowOutput, AProjectHandedOverWhileItPrintsIsSaidNotOpenedWhereTheWindowIsEndedFirst)
{
    // The second start ended with 0 (taken), and the window that was then closed during its print ended
    // without a word of it.
    for (const Ending& c : kEndings)
    {
        if (c.signal < 0)
            continue; // (with its display lost, nothing can be shown)
        SCOPED_TRACE(c.what);
        BusyWindow w({"HOLDPRINT_TEXT=", "HOLDPRINT_SHEET_MS=40"});
        ASSERT_TRUE(w.Ready()) << w.Why();
        const std::string other = w.user.Path("other.vlb");
        fs::copy_file(Example("slab-250.vlb"), other);
        ASSERT_TRUE(w.PrintHeld(false));
        EXPECT_EQ(HandOverStart(w.user, other).status, 0) << "the window took it";
        w.End(c);
        // The print ends, the window asks about its change (No), and before the run ends it says that the
        // project handed over was not opened.
        ASSERT_FALSE(w.desktop->WaitFor(kQuestion).empty()) << "the change question";
        w.desktop->Answer(kQuestion, "alt+n");
        const std::string said = w.desktop->WaitFor(kNotOpened);
        ASSERT_FALSE(said.empty()) << "the run says so";
        EXPECT_FALSE(win32::IsGuardedElsewhere(other)) << "it did not open it";
        w.desktop->Keys(said, "Return");
        ExpectEndedCleanly(w.user, *w.window, w.window->Wait(), w.project, w.original);
    }
}

// The main menu by its keys: each menu's mnemonic, then an item's (File > Open, Input > General,
// Settings > Filter, View > Standard layout, ? > Info).
const struct
{
    const char* menu;
    const char* item;
} kMenuKeys[] = {{"alt+f", "o"}, {"alt+i", "g"}, {"alt+s", "f"}, {"alt+v", "t"}, {"alt+question", "i"}};
// The accelerators of File > New, Open, Print and Save.
const char* const kAccelerators[] = {"ctrl+n", "ctrl+o", "ctrl+p", "ctrl+s"};

// The windows of the program (its menus too) that show within the seconds, or until the condition holds,
// other than those of the ids given.
std::vector<std::string> OthersShown(const BusyWindow& w, const std::vector<std::string>& ids, int seconds,
                                     const std::function<bool()>& until = {})
{
    std::vector<std::string> others;
    Within(seconds,
           [&]
           {
               for (const std::string& shown : w.desktop->WindowsOf(w.window->Pid()))
                   if (std::none_of(ids.begin(), ids.end(),
                                    [&](const std::string& id) { return shown.rfind(id + " ", 0) == 0; }))
                       others.push_back(shown);
               return !others.empty() || (until && until());
           });
    return others;
}

// A click on the main window, beside the dialogs it shows in its middle, which the window manager makes the
// active one where it can (the click itself is refused), then each menu's mnemonic and an item's after it,
// and the accelerators, to the window that is active. The windows other than those of the ids given that
// showed meanwhile: a menu is looked for before its item is given.
std::vector<std::string> ClickThenMenuKeys(const BusyWindow& w, const std::vector<std::string>& ids)
{
    w.desktop->Click(w.main, 0.05, 0.85);
    Within(2, [&] { return w.desktop->Active() == w.main; });
    std::vector<std::string> others;
    for (const auto& keys : kMenuKeys)
    {
        w.desktop->KeysToActive(keys.menu);
        const std::vector<std::string> menu = OthersShown(w, ids, 1);
        others.insert(others.end(), menu.begin(), menu.end());
        w.desktop->KeysToActive(keys.item);
    }
    for (const char* keys : kAccelerators)
        w.desktop->KeysToActive(keys);
    return others;
}

TEST(WindowBusyKeys, NoMenuKeyActsWhileItPrints)
{
    // A click on the main window while the print box showed, then Alt+F, O: File > Open showed above the
    // running print, which waited under it (Ctrl+O was refused). The menu bar takes its mnemonics as
    // shortcuts, which the busy window's input check did not see.
    BusyWindow w({"HOLDPRINT_TEXT=", "HOLDPRINT_SHEET_MS=250"});
    ASSERT_TRUE(w.Ready()) << w.Why();
    ASSERT_TRUE(w.PrintHeld(false));
    const std::string printing = w.desktop->WaitFor(kPrinting);
    ASSERT_FALSE(printing.empty());
    const std::vector<std::string> none;
    ASSERT_EQ(ClickThenMenuKeys(w, {w.main, printing}), none) << "no menu opened while it printed";
    ASSERT_FALSE(w.desktop->Windows(kPrinting).empty()) << "the keys came while it printed";
    ASSERT_EQ(OthersShown(w, {w.main, printing}, kShowSeconds,
                          [&] { return w.desktop->Windows(kPrinting).empty(); }),
              none)
        << "no menu opened while it printed";
    EXPECT_TRUE(w.desktop->Windows(kPrinting).empty()) << "the print ended";
    EXPECT_EQ(OthersShown(w, {w.main}, 2), none) << "nor once it has ended";
    EXPECT_FALSE(w.desktop->Windows(kMain).empty()) << "the window keeps its project and its change";
    EXPECT_EQ(testkit::PdfSheets(w.pdf), w.sheets);
    w.window->Signal(SIGTERM);
    w.ExpectAskedThenEnded();
}

TEST(WindowBusyKeys, NoMenuKeyActsUnderADialogOfTheWindow)
{
    // With a dialog of the window open, a click on the main window made it the active one, and its menus
    // opened and their items ran: Alt+F, O showed File > Open above the dialog.
    const struct
    {
        const char* what;
        const char* keys;
        const char* title;
    } dialogs[] = {{"File > Print's output selection", "ctrl+p", kSelection},
                   {"File > Open's file dialog", "ctrl+o", "^Open$"},
                   {"File > New's question about the change", "ctrl+n", kQuestion},
                   {"Settings > Output settings", "alt+s o", "^Output media$"},
                   {"Settings > Filter", "alt+s f", "^Filter$"},
                   {"Settings > Calculation settings", "alt+s c", "^Settings calculation Velbarn$"},
                   {"? > Info", "alt+question i", "^Program information$"}};
    BusyWindow w;
    ASSERT_TRUE(w.Ready()) << w.Why();
    const std::vector<std::string> none;
    for (const auto& d : dialogs)
    {
        SCOPED_TRACE(d.what);
        ASSERT_TRUE(w.desktop->Open(w.main, d.keys, d.title));
        const std::string dialog = w.desktop->WaitFor(d.title);
        ASSERT_EQ(ClickThenMenuKeys(w, {w.main, dialog}), none) << "no menu opened under the dialog";
        ASSERT_EQ(OthersShown(w, {w.main, dialog}, 2), none) << "no item ran under the dialog";
        ASSERT_TRUE(w.desktop->Answer(d.title, "Escape"));
        ASSERT_EQ(OthersShown(w, {w.main}, 2), none) << "nor once it is closed";
        EXPECT_FALSE(w.desktop->Windows(kMain).empty()) << "the window keeps its project and its change";
    }
    w.window->Signal(SIGTERM);
    w.ExpectAskedThenEnded();
}
} // namespace
