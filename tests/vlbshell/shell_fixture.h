// The program started once in the test process, for a fresh user on a temporary drive: its settings,
// work and library folders live there, the installation is the build's bin folder.
#pragma once

#include <gtest/gtest.h>
#include <krio/folders.h>
#include <krlib/krlib.h>
#include <krlib/msgbox.h>
#include <mfc/afxdlgs.h>
#include <mfc/afxinstance.h>
#include <mfc/afxtesting.h>
#include <testkit.h>
#include <vlbdoc/VelbarnDoc.h>
#include <vlbshell/MainFrm.h>
#include <vlbshell/VelbarnApp.h>
#include <vlbshell/VelbarnView.h>
#include <win32/registry.h>

#include <win32/paths.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>

#include <sys/wait.h>
#include <unistd.h>

namespace shelltest
{
// The longest a window test waits for anything (a dialog, a window, a process's end, a file): far above
// what each takes in the slowest build. A wait that runs out fails, naming what it waited for.
inline constexpr int kWaitSeconds = 60;

// Lets the window's events in until the condition holds; false, and a failure naming what it waited for,
// once kWaitSeconds have passed.
inline bool ServeUntil(const std::function<bool()>& condition, const std::string& what)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitSeconds);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
        {
            ADD_FAILURE() << "waited " << kWaitSeconds << " s for " << what;
            return false;
        }
        afx::test::ProcessEvents();
        usleep(2000);
    }
    return true;
}

// Waits until the process has ended, letting the window's events in meanwhile unless serve is false (the
// window then serves nothing, as while it works); its exit status. -1 when it ended by a signal, or (a
// failure naming it) did not end within kWaitSeconds: it is killed then.
inline int WaitForEnd(pid_t pid, const std::string& what, bool serve = true)
{
    int status = -1;
    const auto ended = [&] { return waitpid(pid, &status, WNOHANG) == pid; };
    bool done = false;
    if (serve)
        done = ServeUntil(ended, what + " to end");
    else
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitSeconds);
        while (!(done = ended()) && std::chrono::steady_clock::now() < deadline)
            usleep(2000);
        if (!done)
            ADD_FAILURE() << "waited " << kWaitSeconds << " s for " << what << " to end";
    }
    if (!done)
    {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The bytes the program's document stores, as a save writes them.
inline std::string StoredProject()
{
    auto* document = dynamic_cast<CVelbarnDoc*>(TheApp().GetDocument());
    if (document == nullptr)
        return {};
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        document->Serialize(ar);
        ar.Close();
    }
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// The new project of the program just started, as it stores it, with the date it was given.
struct FreshProject
{
    std::string bytes;
    std::string datum;
};
inline FreshProject& FreshNewProject()
{
    static FreshProject fresh;
    return fresh;
}

class ProgramEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        drive = std::make_unique<testkit::TempDrive>('T');
        for (const char* folder : {"config", "data", "home", "runtime"})
            drive->WriteFile(std::string(folder) + "/.keep", "");
        setenv("XDG_CONFIG_HOME", drive->Native("config").c_str(), 1);
        setenv("XDG_DATA_HOME", drive->Native("data").c_str(), 1);
        setenv("HOME", drive->Native("home").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", drive->Native("runtime").c_str(), 1);
        setenv("KRVLB_REGISTRY", drive->Native("registry.xml").c_str(), 1);
        setenv("KRVLB_PROGRAM_DIR", KRVLB_BIN_DIR, 1);
        // The installation's base folder is the build's bin folder, which holds the settings master.
        drive->WriteFile("machine.xml",
                         std::string("<MvSettings><Section Name=\"HKEY_LOCAL_MACHINE\\Software\\Morvath "
                                     "Calcora\"><Key Name=\"MvBaseDir\">") +
                             win32::InsidePath(KRVLB_BIN_DIR) + "\\</Key></Section></MvSettings>");
        setenv("KRVLB_MACHINE_REGISTRY", drive->Native("machine.xml").c_str(), 1);
        win32::ReloadRegistry();
        char args[1][260] = {"krvlb"};
        KRLIB_SetCommandLineAsText(1, args, nullptr, 0);
        SetMvApplicationInfo(&TheApplicationInfo());
        // The application made as the program's main makes it, before the window layer's first call.
        static int argc = 1;
        static char name[] = "krvlb";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr)
            new QApplication(argc, argv); // kept for the process, as the program keeps its own
        // A dialog that nothing answers fails the test that left it, and is cancelled.
        afx::test::ReportDialogsLeftOpen(std::chrono::seconds(kWaitSeconds),
                                         [](const std::string& what) { ADD_FAILURE() << what; });
        ASSERT_TRUE(TheApp().InitInstance()) << "the program starts";
        auto* document = dynamic_cast<CVelbarnDoc*>(TheApp().GetDocument());
        ASSERT_NE(document, nullptr);
        ASSERT_FALSE(document->IsModified());
        FreshNewProject() = {StoredProject(), document->algemeen.datum.GetString()};
    }
    void TearDown() override
    {
        if (CWnd* main = TheApp().m_pMainWnd)
            main->DestroyWindow();
        TheApp().m_pMainWnd = nullptr;
        TheApp().ExitInstance();
    }
    std::unique_ptr<testkit::TempDrive> drive;
};

inline CMainFrame* Frame()
{
    return dynamic_cast<CMainFrame*>(TheApp().m_pMainWnd);
}

inline CVelbarnDoc* Document()
{
    return dynamic_cast<CVelbarnDoc*>(TheApp().GetDocument());
}

// A command as the menu or a key sends it to the main window.
inline void Command(UINT id)
{
    Frame()->SendMessage(WM_COMMAND, id, 0);
    afx::test::ProcessEvents();
}

// The window's answer to a project handed over by another process (as a second start hands it, without the
// box it shows when refused): 1 taken, 0 refused, -1 no answer.
inline int HandOverAnswer(const CString& project)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        COPYDATASTRUCT data{kCopyDataOpenFile, static_cast<DWORD>(project.GetLength() + 1),
                            const_cast<char*>(project.GetString())};
        LRESULT answer = 0;
        _exit(!afx::SendCopyDataToInstance(kVelbarnWindowProperty, data, &answer) ? 2 : answer != 0 ? 1 : 0);
    }
    const int status = WaitForEnd(pid, std::string("the hand-over of '") + project.GetString() + "'");
    return status >= 0 && status < 2 ? status : -1;
}

// The project handed to the window as a second start hands it; then the window is idle once.
inline void HandedOver(const CString& project)
{
    ASSERT_EQ(HandOverAnswer(project), 1) << "the window takes it";
    TheApp().OnIdle(0);
    afx::test::ProcessEvents();
}

// The ways a project comes into the window: File > Open, the recent files and a second start's hand-over,
// each by its name.
inline std::vector<std::pair<const char*, std::function<void(const CString&)>>> WaysIn()
{
    return {
        {"File > Open",
         [](const CString& project)
         {
             afx::FileDialogScript files;
             files.Choose(project);
             Command(ID_FILE_OPEN);
         }},
        {"the recent files",
         [](const CString& project)
         {
             TheApp().GetRecentFileList()->Add(project);
             Command(ID_FILE_MRU_FIRST);
         }},
        {"a second start's hand-over", [](const CString& project) { HandedOver(project); }},
    };
}

// Records the boxes and answers them as scripted (Answer); while the first one shows, it runs the action.
class WhileAsked : public krlib::MessageBoxRecorder
{
public:
    explicit WhileAsked(std::function<void()> action) : m_action(std::move(action)) {}
    int Show(HWND owner, const char* text, const char* caption, UINT type) override
    {
        if (m_action)
            std::exchange(m_action, nullptr)();
        return MessageBoxRecorder::Show(owner, text, caption, type);
    }

private:
    std::function<void()> m_action;
};

// The screen's y where the main window's pages begin, below its menu, tool bars and tabs.
inline int PagesTop()
{
    auto* view = dynamic_cast<CVelbarnView*>(Frame()->GetActiveView());
    CRect tabs, area;
    view->GetTabWnd().GetWindowRect(&tabs);
    view->GetTabWnd().GetWndArea(area);
    return tabs.top + area.top;
}

// The native path of an example project: a copy of its own in the test's home folder, so that the window's
// guard of it never meets a run of another test that reads the same example (it would ask whether to go
// on); copied again when a test changed it.
inline std::string Example(const char* name)
{
    const std::string source = std::string(KRVLB_SOURCE_DIR) + "/examples/" + name;
    const std::string copy = std::string(getenv("HOME")) + "/examples/" + name;
    auto bytes = [](const std::string& native)
    {
        std::ifstream in(native, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    if (bytes(copy) != bytes(source) || !std::filesystem::exists(copy))
    {
        std::filesystem::create_directories(std::filesystem::path(copy).parent_path());
        std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
    }
    return copy;
}
inline std::string ReadBytes(const std::string& native)
{
    std::ifstream in(native, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A copy of an example in the home folder, in inside form.
inline CString CopyOfExample(const char* name, const char* as)
{
    std::string target = std::string(getenv("HOME")) + "/" + as;
    std::ofstream(target, std::ios::binary) << ReadBytes(Example(name));
    return win32::InsidePath(target).c_str();
}

// The output-selection dialog's OK, as the user gives it.
inline void ConfirmSelection()
{
    afx::test::WhenModal([](HWND dialog) { CWnd::FromHandle(dialog)->SendMessage(WM_COMMAND, IDOK, 0); });
}

// Types into a field of a page without leaving it, as a user does before choosing a command.
inline void TypeWithoutLeaving(CWnd& page, int id, const char* text)
{
    CWnd* field = page.GetDlgItem(id);
    ASSERT_NE(field, nullptr) << id;
    field->SetFocus();
    afx::test::ProcessEvents();
    field->SendMessage(EM_SETSEL, 0, -1);
    afx::test::Type(text, field->m_hWnd);
    afx::test::ProcessEvents();
}
} // namespace shelltest
