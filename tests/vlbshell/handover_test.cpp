// A project handed over by a second start while the window is busy: in every dialog the main window shows
// and while it prints, it waits and opens once the window is free; one more is refused.
#include "shell_fixture.h"

#include <krlib/msgbox.h>
#include <mfc/afxinstance.h>
#include <win32/privatefolder.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
using namespace shelltest;

// A second start of the program with the file (as it is given, in the folder, default this one); its exit
// status once it has ended (this window serves it meanwhile, unless serve is false), -1 when it did not end.
int SecondStartWith(std::string file, bool serve = true, const std::string& folder = "")
{
    std::string program = std::string(KRVLB_BIN_DIR) + "/krvlb";
    char* argv[] = {program.data(), file.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return spawned ? WaitForEnd(pid, "the second start with '" + file + "'", serve) : -1;
}

// A second start of the program with the project, as a file manager starts it.
int SecondStart(const CString& project, bool serve = true)
{
    return SecondStartWith(win32::NativePath(project.GetString()), serve);
}

// A second start hands the project while Settings > Filter shows, so that the window keeps it; the dialog is
// then cancelled.
void KeptWhileTheFilterShows(const CString& project)
{
    afx::test::WhenModal(
        [&](HWND d)
        {
            EXPECT_EQ(SecondStart(project), 0);
            CWnd::FromHandle(d)->SendMessage(WM_COMMAND, IDCANCEL);
        });
    Command(32785);
}

// Two names of one file: a second start names it in its own form of the path.
bool SameFile(const CString& a, const CString& b)
{
    return !a.IsEmpty() && !b.IsEmpty() &&
           win32::NativePath(a.GetString()) == win32::NativePath(b.GetString());
}

bool IsOpen(const CString& project)
{
    return Document() != nullptr && SameFile(Document()->GetPathName(), project);
}

// Idle time of the window's loop, as the loop gives it once its queue has run empty.
void Idle()
{
    TheApp().OnIdle(0);
    afx::test::ProcessEvents();
}

// A Qt dialog of the kind that shows (a file, print or message dialog), or null.
template <class Dialog>
Dialog* ShownQtDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<Dialog*>(w); dialog != nullptr && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Runs the action once, when a Qt dialog of the kind shows.
template <class Dialog>
class WhenQtDialog
{
public:
    explicit WhenQtDialog(std::function<void(Dialog*)> action) : m_action(std::move(action))
    {
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this]
                         {
                             if (Dialog* dialog = ShownQtDialog<Dialog>(); dialog != nullptr && !m_ran)
                             {
                                 m_ran = true;
                                 m_timer.stop();
                                 m_action(dialog);
                             }
                         });
        m_timer.start(1);
    }
    bool Ran() const { return m_ran; }

private:
    std::function<void(Dialog*)> m_action;
    QTimer m_timer;
    bool m_ran = false;
};

// The button of a message box whose text begins so ("&No", "Cancel").
void Press(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons())
        if (button->text().remove('&').startsWith(text))
            button->click();
}

// What a dialog's case gives the hand-over to, once its dialog shows.
using Meanwhile = std::function<void()>;
using DialogCase = std::function<void(const Meanwhile&)>;

// A dialog of the window layer that the command opens, cancelled after the hand-over.
DialogCase LayerDialog(UINT command)
{
    return [command](const Meanwhile& m)
    {
        afx::test::WhenModal(
            [&](HWND d)
            {
                m();
                CWnd::FromHandle(d)->SendMessage(WM_COMMAND, IDCANCEL);
            });
        Command(command);
    };
}

// A dialog of Qt's (a file, print or message dialog) that the command opens, closed by close after the
// hand-over; the output selection before it confirmed where the command asks it first.
template <class Dialog>
DialogCase QtDialog(UINT command, std::function<void(Dialog*)> close, bool selectionFirst = false)
{
    return [=](const Meanwhile& m)
    {
        if (selectionFirst)
            ConfirmSelection();
        WhenQtDialog<Dialog> shown(
            [&](Dialog* d)
            {
                m();
                close(d);
            });
        Command(command);
    };
}

// A dialog of the Coverage page that its button opens (the "..." beside the top face's environmental
// class or nominal cover), cancelled after the hand-over.
DialogCase CoverPageDialog(int button)
{
    return [button](const Meanwhile& m)
    {
        Command(32783);
        CWnd& page = Document()->dekking;
        afx::test::WhenModal(
            [&](HWND d)
            {
                m();
                CWnd::FromHandle(d)->SendMessage(WM_COMMAND, IDCANCEL);
            });
        page.SendMessage(WM_COMMAND, static_cast<WPARAM>(MAKELONG(button, BN_CLICKED)),
                         reinterpret_cast<LPARAM>(page.GetDlgItem(button)->GetSafeHwnd()));
        afx::test::ProcessEvents();
    };
}

void Reject(QDialog* d)
{
    d->reject();
}

TEST(HandOver, AProjectHandedOverWhileADialogIsOpenOpensOnceItClosesAfterTheChangeQuestion)
{
    // The window took the project (the second start ended with 0) and opened nothing, neither then nor
    // when the dialog closed.
    const CString handed = CopyOfExample("slab-250.vlb", "handed.vlb");
    // Each dialog: it is opened, and once it shows, given the hand-over (meanwhile) and closed.
    const struct
    {
        const char* what;
        DialogCase run;
        bool onlyChanged; // shown only with a change in the open project
    } dialogs[] = {
        {"File > Open", QtDialog<QFileDialog>(ID_FILE_OPEN, Reject), false},
        {"File > Save as", QtDialog<QFileDialog>(ID_FILE_SAVE_AS, Reject), false},
        {"the output selection", LayerDialog(ID_FILE_PRINT_PREVIEW), false},
        {"the print dialog", QtDialog<QPrintDialog>(ID_FILE_PRINT, Reject, true), false},
        {"Settings > Output settings", LayerDialog(34099), false},
        {"Settings > Filter", LayerDialog(32785), false},
        {"Settings > Calculation settings", LayerDialog(32786), false},
        {"Output to RTF, its file dialog", QtDialog<QFileDialog>(31771, Reject, true), false},
        {"? > Info", LayerDialog(ID_APP_ABOUT), false},
        {"the environmental classes", CoverPageDialog(1121), false},
        {"the nominal cover", CoverPageDialog(1123), false},
        {"a message box (help that is not installed)",
         QtDialog<QMessageBox>(ID_HELP_INDEX, [](QMessageBox* d) { d->accept(); }), false},
        {"the change question of File > New, answered Cancel",
         QtDialog<QMessageBox>(ID_FILE_NEW, [](QMessageBox* d) { Press(d, "Cancel"); }), true},
    };
    for (const auto& d : dialogs)
        for (const bool changed : {false, true})
        {
            if (d.onlyChanged && !changed)
                continue;
            SCOPED_TRACE(std::string(d.what) + (changed ? ", the open project changed" : ""));
            const CString open = CopyOfExample("beam-300x500.vlb", "open.vlb");
            if (Document() != nullptr)
                Document()->SetModifiedFlag(FALSE); // what a failed case left asks nothing
            ASSERT_TRUE(TheApp().OpenProjectFile(open));
            Document()->SetModifiedFlag(changed);
            int second = -2, third = -2;
            bool opened = false;
            d.run(
                [&]
                {
                    second = SecondStart(handed);
                    // One waits: a second one is refused, and its start says so.
                    third = HandOverAnswer(CopyOfExample("t-beam-compression-layer.vlb", "third.vlb"));
                    afx::test::ProcessEvents();
                    opened = IsOpen(handed);
                });
            ASSERT_EQ(second, 0) << "the window took it";
            EXPECT_EQ(third, 0) << "a second one while one waits is refused";
            EXPECT_FALSE(opened) << "nothing opens under the dialog";
            EXPECT_TRUE(SameFile(Frame()->GetWachtendProject(), handed)) << "it waits";
            // Free again, the window asks about the change as File > Open does, then opens it.
            krlib::MessageBoxRecorder boxes;
            boxes.Answer(IDNO);
            Idle();
            EXPECT_TRUE(IsOpen(handed));
            EXPECT_EQ(boxes.Boxes().size(), changed ? 1u : 0u) << "the change question";
            EXPECT_EQ(ReadBytes(win32::NativePath(open.GetString())), ReadBytes(Example("beam-300x500.vlb")))
                << "not saved";
            EXPECT_TRUE(Frame()->GetWachtendProject().IsEmpty());
        }
}

TEST(HandOver, CancelInTheChangeQuestionKeepsTheOpenProject)
{
    const CString open = CopyOfExample("beam-300x500.vlb", "kept.vlb");
    ASSERT_TRUE(TheApp().OpenProjectFile(open));
    Document()->SetModifiedFlag(TRUE);
    const CString handed = CopyOfExample("slab-250.vlb", "not-opened.vlb");
    KeptWhileTheFilterShows(handed);
    krlib::MessageBoxRecorder boxes;
    boxes.Answer(IDCANCEL);
    Idle();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(IsOpen(open));
    EXPECT_TRUE(Document()->IsModified());
    EXPECT_TRUE(Frame()->GetWachtendProject().IsEmpty()) << "the user's Cancel ends it";
    // Free, the window takes and opens the next one at once.
    Document()->SetModifiedFlag(FALSE);
    EXPECT_EQ(SecondStart(handed), 0);
    Idle();
    EXPECT_TRUE(IsOpen(handed));
}

TEST(HandOver, OneHandedWhileTheKeptOneAsksAboutTheChangeIsRefusedAndTheKeptOneOpens)
{
    // Before, the one kept was let go as its change question showed: one handed then was taken, and after
    // the answer it opened in place of the one kept.
    const CString open = CopyOfExample("beam-300x500.vlb", "asking.vlb");
    ASSERT_TRUE(TheApp().OpenProjectFile(open));
    Document()->SetModifiedFlag(TRUE);
    const CString kept = CopyOfExample("slab-250.vlb", "kept-first.vlb");
    const CString later = CopyOfExample("t-beam-compression-layer.vlb", "handed-later.vlb");
    KeptWhileTheFilterShows(kept);
    int laterAnswer = -2;
    {
        WhileAsked asked([&] { laterAnswer = HandOverAnswer(later); });
        asked.Answer(IDNO);
        Idle();
        EXPECT_EQ(laterAnswer, 0) << "refused while the kept one asks";
        EXPECT_EQ(asked.Boxes().size(), 1u) << "the change question, once";
    }
    EXPECT_TRUE(IsOpen(kept));
    EXPECT_TRUE(Frame()->GetWachtendProject().IsEmpty());
    Idle();
    EXPECT_TRUE(IsOpen(kept));
    // (a project opened, if only for a moment, is in the recent list)
    CRecentFileList& recent = *TheApp().GetRecentFileList();
    for (int i = 0; i < recent.GetSize(); ++i)
        EXPECT_FALSE(SameFile(recent[i], later)) << "the one refused never opened";
}

TEST(HandOver, ASecondStartIsAnsweredWhileTheWindowServesNoEventsAndOnlyThisWindowOpensIt)
{
    // Before, the answer came from the window's loop: a second start that met a window busy for longer than
    // it waits for the answer took the silence for "no copy runs" and opened a window of its own with the
    // project, which the busy window then opened as well.
    Document()->SetModifiedFlag(FALSE);
    const CString handed = CopyOfExample("slab-250.vlb", "while-busy.vlb");
    // This window serves none of its events until the second start has ended.
    EXPECT_EQ(SecondStart(handed, false), 0) << "the window took it";
    EXPECT_FALSE(IsOpen(handed)) << "nothing opens while the window serves nothing";
    Idle();
    EXPECT_TRUE(IsOpen(handed)) << "it opens here once the window serves its events";
}

TEST(HandOver, AProjectHandedOverThatIsGoneWhenTheWindowIsFreeIsSaid)
{
    // The start was told that the window took the project; it was then moved or removed, and once the window
    // was free nothing opened and nothing was said.
    const struct
    {
        const char* what;
        bool moved;          // else removed
        bool duringQuestion; // else while the filter dialog showed
        int answer;          // to the question about the open project's change; 0: unchanged
    } cases[] = {
        {"removed under a dialog", false, false, 0},
        {"moved under a dialog, the open project changed", true, false, IDNO},
        {"removed during the question about the change, answered No", false, true, IDNO},
        {"moved during the question about the change, answered Yes", true, true, IDYES},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CString open = CopyOfExample("beam-300x500.vlb", "stays.vlb");
        Document()->SetModifiedFlag(FALSE);
        ASSERT_TRUE(TheApp().OpenProjectFile(open));
        Document()->SetModifiedFlag(c.answer != 0);
        const CString handed = CopyOfExample("slab-250.vlb", "goes.vlb");
        const std::string native = win32::NativePath(handed.GetString());
        KeptWhileTheFilterShows(handed);
        ASSERT_TRUE(SameFile(Frame()->GetWachtendProject(), handed));
        auto away = [&]
        {
            if (c.moved)
                std::filesystem::rename(native, native + ".moved");
            else
                std::filesystem::remove(native);
        };
        if (!c.duringQuestion)
            away();
        WhileAsked boxes(c.duringQuestion ? std::function<void()>(away) : nullptr);
        if (c.answer != 0)
            boxes.Answer(c.answer);
        Idle();
        // Said once, naming it, after the question where that was asked.
        const size_t questions = c.duringQuestion ? 1 : 0;
        ASSERT_EQ(boxes.Boxes().size(), questions + 1);
        EXPECT_NE(boxes.Boxes().back().text.find("Can not find file '" + native + "'"), std::string::npos)
            << boxes.Boxes().back().text;
        EXPECT_TRUE(IsOpen(open));
        EXPECT_EQ(Document()->IsModified(), c.answer == IDNO) << "the change kept, or saved";
        EXPECT_TRUE(Frame()->GetWachtendProject().IsEmpty());
        std::filesystem::remove(native + ".moved");
        // The next one is taken and opens.
        Document()->SetModifiedFlag(FALSE);
        const CString next = CopyOfExample("slab-250.vlb", "next.vlb");
        EXPECT_EQ(SecondStart(next), 0);
        Idle();
        EXPECT_TRUE(IsOpen(next));
    }
}

TEST(HandOver, ARelativeNameReachesTheWindowOnlyAsTheFileItNames)
{
    // A record that named its file by a relative name was taken (its start ended with 0): the window looked
    // for it in its own folder, found nothing and said nothing. A start hands the file its relative name
    // names in the start's folder.
    Document()->SetModifiedFlag(FALSE);
    const std::string folder = std::string(getenv("HOME")) + "/elsewhere";
    std::filesystem::create_directories(folder + "/sub");
    std::filesystem::copy_file(Example("slab-250.vlb"), folder + "/sub/relative.vlb",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(SecondStartWith("sub/relative.vlb", true, folder), 0);
    Idle();
    EXPECT_TRUE(IsOpen(win32::InsidePath(folder + "/sub/relative.vlb").c_str()));
    // A record with a relative name names no file this window can know: refused, and its sender says so;
    // the window keeps nothing and says nothing.
    krlib::MessageBoxRecorder boxes;
    EXPECT_EQ(HandOverAnswer("sub\\relative.vlb"), 0);
    EXPECT_TRUE(Frame()->GetWachtendProject().IsEmpty());
    Idle();
    for (const auto& box : boxes.Boxes())
        ADD_FAILURE() << "said: " << box.text;
}

// The socket on which the window takes projects from other starts.
std::string WindowsSocket()
{
    for (const auto& entry : std::filesystem::directory_iterator(win32::PrivateFolder()))
        if (entry.is_socket())
            return entry.path().string();
    return {};
}

// A connection to the window's socket of this process's own, as a start that hangs makes it.
int ConnectToTheWindow()
{
    const std::string path = WindowsSocket();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    {
        close(fd);
        return -1;
    }
    return fd;
}

TEST(HandOver, AConnectionThatBringsItsRecordSlowlyOrNeverHoldsUpNoOtherStart)
{
    // The window's listener served one connection after another and waited up to 2 s for each part of a
    // record: one that dripped its record held it for as long as it dripped, and a start behind it gave up
    // after its 5 s and opened a window of its own.
    Document()->SetModifiedFlag(FALSE);
    const int silent = ConnectToTheWindow();
    const int dripping = ConnectToTheWindow();
    ASSERT_GE(silent, 0);
    ASSERT_GE(dripping, 0);
    // A record of 1,000 bytes, a byte at a time, until the window closes the connection.
    std::string record = "KRCD";
    record.append(std::string("\x7d\x79\0\0\0\0\0\0", 8)); // 31101
    record.append(std::string("\xe8\x03\0\0", 4));         // 1000
    record.append(1000, 'x');
    // (The test stops dripping after its longest wait, whatever the window does.)
    std::atomic<size_t> sent{0};
    std::atomic<bool> endedByTheWindow{false};
    std::thread drip(
        [&]
        {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitSeconds);
            for (; sent < record.size() && std::chrono::steady_clock::now() < deadline; ++sent)
            {
                if (send(dripping, &record[sent], 1, MSG_NOSIGNAL) != 1)
                {
                    endedByTheWindow = true;
                    return;
                }
                usleep(100 * 1000);
            }
        });
    // A start behind them is answered within its time (a start that has no answer opens a window of its
    // own), and the project opens here.
    const CString handed = CopyOfExample("slab-250.vlb", "behind-a-slow-one.vlb");
    EXPECT_EQ(HandOverAnswer(handed), 1) << "the start behind them is answered: 1 taken, -1 no answer";
    Idle();
    EXPECT_TRUE(IsOpen(handed));
    // Each is given no longer than a start waits for its answer: the window ends the dripping one.
    drip.join();
    EXPECT_TRUE(endedByTheWindow) << "the window ended it before it brought its record; it brought " << sent
                                  << " of " << record.size() << " bytes";
    pollfd ended{silent, POLLIN, 0};
    char byte = 0;
    EXPECT_TRUE(poll(&ended, 1, kWaitSeconds * 1000) == 1 && recv(silent, &byte, 1, 0) == 0)
        << "the silent one is ended too";
    close(silent);
    close(dripping);
}
} // namespace
