// Frame, document and view: the single-document template, command routing, accelerators, menus and
// saving and loading a document without losing it.
#include <templates.h>

#include <filesystem>
#include <gtest/gtest.h>
#include <mfc/afxqt.h>
#include <mfc/afxtesting.h>
#include <testkit.h>
#include <win32/replace.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include <QAction>
#include <QWidget>

#include <map>

namespace test = afx::test;
using uitest::g_boxes;
using uitest::RecordBox;

namespace
{
// Shared by the application, document, view and frame, whose handlers each append their own tag.
// It outlives the single test, so SetUp clears it.
std::vector<std::string> g_route;

// The first four ids are each handled by one class. ID_DISABLED has both a command and an update
// handler in TestDoc, while ID_NOHANDLER appears in no message map.
enum
{
    ID_VIEWCMD = 40001,
    ID_DOCCMD = 40002,
    ID_FRAMECMD = 40003,
    ID_APPCMD = 40004,
    ID_DISABLED = 40005,
    ID_NOHANDLER = 40006
};

// The last stop of the command route. MFC expects a single application object, so the one instance
// below serves all the tests.
class TestApp : public CWinApp
{
public:
    afx_msg void OnAppCmd() { g_route.push_back("app"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestApp, CWinApp)
ON_COMMAND(ID_APPCMD, &TestApp::OnAppCmd)
END_MESSAGE_MAP()
TestApp theApp;

class TestDoc : public CDocument
{
    DECLARE_DYNCREATE(TestDoc)
public:
    int value = 0;
    // Makes the next store throw after the first number has gone into the archive, which imitates
    // a save that breaks off halfway.
    bool failStore = false;
    void Serialize(CArchive& ar) override
    {
        // Loading must read the same items in the same order as storing writes them: value first,
        // then one more int.
        if (ar.IsStoring())
        {
            ar << value;
            if (failStore)
                AfxThrowArchiveException(CArchiveException::genericException);
            ar << 1234;
        }
        else
        {
            int check = 0;
            // A file shorter than two ints makes the archive throw here. The two-byte files in the
            // tests end inside the first int already.
            ar >> value >> check;
        }
    }
    afx_msg void OnDocCmd() { g_route.push_back("doc"); }
    // Logs a tag of its own so that a disabled command which runs anyway shows up in the route.
    afx_msg void OnDisabledCmd() { g_route.push_back("disabled ran"); }
    // Consulted when a menu opens and also before a WM_COMMAND is carried out, so it greys the
    // item and blocks the command alike.
    afx_msg void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};
// The document template creates its objects from their runtime classes, so document, view and
// frame all need the dynamic creation macros.
IMPLEMENT_DYNCREATE(TestDoc, CDocument)
BEGIN_MESSAGE_MAP(TestDoc, CDocument)
ON_COMMAND(ID_DOCCMD, &TestDoc::OnDocCmd)
ON_COMMAND(ID_DISABLED, &TestDoc::OnDisabledCmd)
ON_UPDATE_COMMAND_UI(ID_DISABLED, &TestDoc::OnUpdateDisabled)
END_MESSAGE_MAP()

class TestView : public CView
{
    DECLARE_DYNCREATE(TestView)
public:
    // Lets a test check that the template sends the initial update once, not twice or not at all.
    int initialUpdates = 0;
    // CView leaves OnDraw pure virtual, so an override is needed even though nothing is painted.
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override
    {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }
    afx_msg void OnViewCmd() { g_route.push_back("view"); }
    afx_msg void OnDocCmdToo() { g_route.push_back("view sees doc command"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestView, CView)
BEGIN_MESSAGE_MAP(TestView, CView)
ON_COMMAND(ID_VIEWCMD, &TestView::OnViewCmd)
END_MESSAGE_MAP()

class TestFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(TestFrame)
public:
    afx_msg void OnFrameCmd() { g_route.push_back("frame"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(TestFrame, CFrameWnd)
ON_COMMAND(ID_FRAMECMD, &TestFrame::OnFrameCmd)
END_MESSAGE_MAP()

class FrameDocView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_route.clear();
        g_boxes.clear();
        previous = win32::SetMessageBoxHandler(&RecordBox);
        // Built on the first SetUp only and then handed to theApp. A new one for each test would
        // keep lengthening the application's list of templates.
        static CSingleDocTemplate* single = nullptr;
        if (!single)
        {
            single = new CSingleDocTemplate(0, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame),
                                            RUNTIME_CLASS(TestView));
            theApp.AddDocTemplate(single);
        }
        templ = single;
        // A null path asks for a new, untitled document. The template builds the frame and the
        // view along with it, which is why the next lines can fetch them.
        doc = static_cast<TestDoc*>(theApp.OpenDocumentFile(nullptr));
        ASSERT_NE(doc, nullptr);
        // The new frame becomes the application's main window. The casts here rely on the runtime
        // classes given to the template above.
        frame = static_cast<TestFrame*>(AfxGetMainWnd());
        ASSERT_NE(frame, nullptr);
        view = static_cast<TestView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        // The document goes with its frame and view.
        if (templ->m_pOnlyDoc)
            templ->m_pOnlyDoc->OnCloseDocument();
        // Lets the destruction of the windows finish before the next SetUp builds new ones.
        test::ProcessEvents();
        win32::SetMessageBoxHandler(previous);
    }

    CSingleDocTemplate* templ = nullptr;
    // The document, frame and view are borrowed: the framework deletes them when the document
    // closes, and the fixture must not.
    TestDoc* doc = nullptr;
    TestFrame* frame = nullptr;
    TestView* view = nullptr;
    win32::MessageBoxHandler previous = nullptr;
};
} // namespace

TEST_F(FrameDocView, TheTemplateBuildsFrameViewAndDocument)
{
    EXPECT_EQ(view->GetDocument(), doc);
    EXPECT_EQ(view->initialUpdates, 1);
    EXPECT_EQ(frame->GetActiveDocument(), doc);
    EXPECT_TRUE(frame->IsWindowVisible());
    // The view fills the frame's client area.
    CRect client, pane;
    frame->GetClientRect(&client);
    view->GetWindowRect(&pane);
    // Only the sizes are compared, since one rectangle is in client coordinates and the other in
    // screen coordinates.
    EXPECT_EQ(pane.Size(), client.Size());
    // A new document reuses them.
    doc->value = 5;
    // The single-document template keeps one document object and reinitialises it, so the same
    // pointer comes back.
    EXPECT_EQ(theApp.OpenDocumentFile(nullptr), doc);
    EXPECT_EQ(frame->GetActiveView(), view);
}

TEST_F(FrameDocView, TheTitleMarksUnsavedChanges)
{
    QWidget* window = afx::QtWidgetOf(frame->m_hWnd)->window();
    ASSERT_NE(window, nullptr);
    // Set first and cleared second, so the mark is seen both to appear and to go.
    for (BOOL modified : {TRUE, FALSE})
    {
        doc->SetModifiedFlag(modified);
        EXPECT_EQ(window->isWindowModified(), modified != FALSE);
        // Qt draws its modified mark where "[*]" stands in the title. The placeholder must be
        // there in both states, or a later change would have no place to show.
        EXPECT_TRUE(window->windowTitle().endsWith("[*]")) << window->windowTitle().toStdString();
    }
    // A new title keeps the mark's place.
    frame->SetWindowText("Another title");
    EXPECT_EQ(window->windowTitle(), "Another title[*]");
    CString text;
    frame->GetWindowText(text);
    // The placeholder belongs to Qt alone, so the text read back through the window API must come
    // without it.
    EXPECT_STREQ(text, "Another title");
}

TEST_F(FrameDocView, CommandsTravelViewDocumentFrameApplication)
{
    // Every command goes to the frame, which offers it along the route until a class handles it.
    // As each id has one handler, the entry names the place where the search ended.
    for (UINT id : {ID_VIEWCMD, ID_DOCCMD, ID_FRAMECMD, ID_APPCMD})
        frame->SendMessage(WM_COMMAND, id);
    EXPECT_EQ(g_route, (std::vector<std::string>{"view", "doc", "frame", "app"}));
    // A command whose update handler disables it does not run.
    frame->SendMessage(WM_COMMAND, ID_DISABLED);
    // TestDoc does have a handler for this command, so a count still at 4 shows that the update
    // handler was asked first.
    EXPECT_EQ(g_route.size(), 4u);
}

TEST_F(FrameDocView, AcceleratorsTranslateKeysIntoCommands)
{
    frame->SetAccelerators({{FVIRTKEY | FCONTROL, 'K', ID_DOCCMD}, {FVIRTKEY, VK_F6, ID_FRAMECMD}});
    // The keys go to the view while the table belongs to the frame, so the translation has to look
    // upwards from the window with the focus.
    view->SetFocus();
    test::PressKey('K', test::Control, view->m_hWnd);
    // The entry for K demands Control, so the bare key must match nothing. That is why three key
    // presses give only two commands.
    test::PressKey('K', 0, view->m_hWnd);
    test::PressKey(VK_F6, 0, view->m_hWnd);
    EXPECT_EQ(g_route, (std::vector<std::string>{"doc", "frame"}));
}

TEST_F(FrameDocView, MenusShowTheKeysOfTheirCommands)
{
    frame->SetAccelerators({{FVIRTKEY | FCONTROL, 'K', ID_DOCCMD}, {FVIRTKEY, VK_F6, ID_FRAMECMD}});
    CMenu bar, popup;
    bar.CreateMenu();
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_DOCCMD, "&Document");
    popup.AppendMenu(MF_STRING, ID_FRAMECMD, "&Frame");
    // This command has no accelerator in the table; the text after the tab is all there is to
    // show.
    popup.AppendMenu(MF_STRING, ID_APPCMD, "&Application\tAlt+F9");
    // From here the bar owns the popup's menu handle and destroys it with itself.
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.m_hMenu), "&Test");
    frame->SetMenu(&bar);
    std::map<QString, QString> shown;
    // Only actions that carry data are taken. The text is split at the tab, so "&Document\tCtrl+K"
    // becomes the key "&Document" with the value "Ctrl+K".
    for (QAction* a : afx::QtWidgetOf(frame->m_hWnd)->window()->findChildren<QAction*>())
        if (a->data().isValid())
            shown[a->text().section('\t', 0, 0)] = a->text().section('\t', 1);
    EXPECT_EQ(shown["&Document"], "Ctrl+K");
    EXPECT_EQ(shown["&Frame"], "F6");
    EXPECT_EQ(shown["&Application"], "Alt+F9") << "a key the item names itself stays";
    // The frame lets go of the bar before the local menu objects are destroyed at the end of the
    // test.
    frame->SetMenu(nullptr);
    // Without this the popup's destructor would destroy a handle that the bar destroys as well.
    popup.Detach();
}

TEST_F(FrameDocView, MenuItemsFollowTheirUpdateHandlers)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_DOCCMD, "&Document");
    popup.AppendMenu(MF_STRING, ID_DISABLED, "&Disabled");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_NOHANDLER, "&Nothing");
    // Sent by hand in place of opening the menu. The frame answers it by running the update
    // handlers over the items, whose states are read below.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup.m_hMenu));
    // TestDoc handles this command without an update handler, and having a handler is enough to
    // keep the item enabled.
    EXPECT_EQ(popup.GetMenuState(ID_DOCCMD, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_NE(popup.GetMenuState(ID_DISABLED, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_NE(popup.GetMenuState(ID_NOHANDLER, MF_BYCOMMAND) & MF_GRAYED, 0u) << "no handler, no command";
    // A chosen item reaches the command route.
    CMenu::ScriptNextChoice(ID_DOCCMD);
    popup.TrackPopupMenu(TPM_LEFTALIGN, 0, 0, frame);
    EXPECT_EQ(g_route, std::vector<std::string>{"doc"});
}

TEST_F(FrameDocView, SavingKeepsThePermissionsAndTheFilesBesideTheProject)
{
    testkit::TempDrive drive;
    // Starts with the prefix that saves of this file give their temporary files, so the next save
    // should recognise it as a leftover and remove it.
    const std::string stale = win32::TemporaryPrefix("project.vlb") + "LeftByAKilledRun";
    drive.WriteFile("project.vlb", "old");
    // A name that merely looks temporary. The cleaning up must go by the save's own prefix and
    // leave this file alone.
    drive.WriteFile("project.vlb.tmp", "a file of the user's own");
    drive.WriteFile(stale, "left by a killed save");
    // Stricter than what a new file usually gets, 0644 under the common umask of 022, so a
    // replacement that lost the old mode would be noticed.
    ASSERT_EQ(chmod(drive.Native("project.vlb").c_str(), 0600), 0);
    doc->value = 7;
    ASSERT_TRUE(doc->OnSaveDocument("C:\\project.vlb"));
    // Declares a variable with empty braces, which zero it; despite the layout it defines no type.
    // The word struct is needed because a function is also called stat.
    struct stat st
    {
    };
    ASSERT_EQ(stat(drive.Native("project.vlb").c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions with the setuid, setgid and
    // sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(drive.ReadFile("project.vlb.tmp"), "a file of the user's own");
    EXPECT_FALSE(std::filesystem::exists(drive.Native(stale)));
    ASSERT_TRUE(doc->OnOpenDocument("C:\\project.vlb"));
    EXPECT_EQ(doc->value, 7);
}

TEST_F(FrameDocView, SavingNeverLeavesAHalfWrittenFileAndLoadingReadsItBack)
{
    testkit::TempDrive drive;
    doc->value = 41;
    ASSERT_TRUE(doc->OnSaveDocument("C:\\project.vlb"));
    // A successful save clears the modified mark.
    EXPECT_FALSE(doc->IsModified());

    // This value exists only in memory, so when 41 comes back later it must have been read from
    // the file.
    doc->value = 99;
    doc->failStore = true;
    // The store throws after 99 has been written, so a save that wrote straight into the target
    // would have damaged it by now.
    EXPECT_FALSE(doc->OnSaveDocument("C:\\project.vlb"));
    EXPECT_EQ(g_boxes.size(), 1u);
    // Counts everything on the drive; the one entry left is project.vlb from the first save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drive.Root()), {}), 1)
        << "the temporary file is removed";

    doc->failStore = false;
    ASSERT_TRUE(doc->OnOpenDocument("C:\\project.vlb"));
    EXPECT_EQ(doc->value, 41) << "the failed save left the old project";

    // A damaged file is refused with a message.
    HANDLE h = CreateFileA("C:\\short.vlb", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(h, "ab", 2, &written, nullptr);
    // Opened with share mode 0, the file can't be opened by anyone else until this handle is
    // closed, and the load must fail for its contents instead.
    CloseHandle(h);
    EXPECT_FALSE(doc->OnOpenDocument("C:\\short.vlb"));
    // The count goes from the one box of the failed save to two.
    EXPECT_EQ(g_boxes.size(), 2u);
}

// Through the template: a file that does not open leaves the document that was open untouched (its name
// and its mark); a document that a failed load emptied starts anew. (An untouched document was made a
// new, untitled one.)
TEST_F(FrameDocView, AFileThatDoesNotOpenLeavesAnUntouchedDocumentAsItWas)
{
    testkit::TempDrive drive;
    drive.WriteFile("short.vlb", "ab");
    doc->value = 41;
    ASSERT_TRUE(doc->OnSaveDocument("C:\\project.vlb"));
    // Saving through OnSaveDocument does not name the document, so the path is set here. FALSE
    // keeps it out of the list of recent files.
    doc->SetPathName("C:\\project.vlb", FALSE);
    // The unmodified round comes first. In the modified round the template has to ask about the
    // change before it goes on, and the mark must survive that too.
    for (BOOL modified : {FALSE, TRUE})
    {
        SCOPED_TRACE(modified ? "changed" : "unchanged");
        doc->SetModifiedFlag(modified);
        g_boxes.clear();
        // Not there: nothing is read (the question about a change is answered without a save).
        EXPECT_EQ(templ->OpenDocumentFile("C:\\missing.vlb", TRUE), nullptr);
        EXPECT_STREQ(doc->GetPathName(), "C:\\project.vlb");
        EXPECT_EQ(doc->value, 41);
        EXPECT_EQ(doc->IsModified(), modified);
        // A failed open must not replace or close the window that was there.
        EXPECT_EQ(AfxGetMainWnd(), frame);
    }
    // Cut short: the reading emptied it, so it is a new document.
    doc->SetModifiedFlag(FALSE);
    EXPECT_EQ(templ->OpenDocumentFile("C:\\short.vlb", TRUE), nullptr);
    // An empty path together with a cleared mark is the state of a new, untitled document.
    EXPECT_STREQ(doc->GetPathName(), "");
    EXPECT_FALSE(doc->IsModified());
}

// The first document's file does not open: its window goes, and a new document gets a window of its own
// (File > New then went on into a window that was gone, through a null frame).
TEST_F(FrameDocView, AFirstDocumentThatDoesNotOpenLeavesNoWindowAndANewOneGetsItsOwn)
{
    testkit::TempDrive drive;
    drive.WriteFile("short.vlb", "ab");
    // Takes the frame and view with it, so the fixture's doc, frame and view dangle from here on.
    // The rest of the test uses only pointers it fetches anew.
    doc->OnCloseDocument();
    test::ProcessEvents();
    ASSERT_EQ(AfxGetMainWnd(), nullptr);
    // With nothing open, the template has to build a document and a frame before it can read. When
    // the read fails, both must go again.
    EXPECT_EQ(theApp.OpenDocumentFile("C:\\short.vlb"), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    // The dynamic casts check the class as well as null, since these objects were not there when
    // SetUp made its checks.
    auto* fresh = dynamic_cast<TestDoc*>(theApp.OpenDocumentFile(nullptr));
    ASSERT_NE(fresh, nullptr);
    auto* shown = dynamic_cast<TestFrame*>(AfxGetMainWnd());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetActiveDocument(), fresh);
    EXPECT_TRUE(shown->IsWindowVisible());
}

// Runs one style without WS_THICKFRAME and one with it, as WS_OVERLAPPEDWINDOW includes that bit.
TEST(TopLevelWindow, OnlyAWindowWithASizingBorderCanBeResizedOrMaximised)
{
    for (DWORD style :
         {DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME), DWORD(WS_OVERLAPPEDWINDOW)})
    {
        CWnd window;
        ASSERT_TRUE(
            window.CreateEx(0, nullptr, "window", style | WS_VISIBLE, 10, 10, 300, 200, nullptr, nullptr));
        test::ProcessEvents();
        QWidget* w = afx::QtWidgetOf(window.m_hWnd)->window();
        const bool sizing = (style & WS_THICKFRAME) != 0;
        // Equal minimum and maximum sizes are how a Qt window refuses to be resized, so they must
        // be equal exactly when there is no sizing border.
        EXPECT_EQ(w->minimumSize() == w->maximumSize(), !sizing) << std::hex << style;
        // The program still gives it any size.
        window.SetWindowPos(nullptr, 0, 0, 340, 220, SWP_NOMOVE | SWP_NOZORDER);
        test::ProcessEvents();
        CRect rc;
        window.GetWindowRect(&rc);
        EXPECT_EQ(rc.Width(), 340);
        EXPECT_EQ(rc.Height(), 220);
        window.DestroyWindow();
    }
}

TEST(TopLevelWindow, AFirstWindowNeverOpensLargerThanTheFreeAreaOfItsScreen)
{
    MONITORINFO mi{};
    // GetMonitorInfo requires the structure's size to be filled in beforehand and fails without
    // it.
    mi.cbSize = sizeof mi;
    RECT probe{0, 0, 1, 1};
    ASSERT_TRUE(GetMonitorInfoA(MonitorFromRect(&probe, MONITOR_DEFAULTTOPRIMARY), &mi));
    // The work area is the screen without task bars and the like, so it can be smaller than the
    // monitor.
    const CRect area(mi.rcWork);
    // A window of a larger screen, partly off this one: a sizeable one shrinks, a dialog keeps its size.
    for (DWORD style :
         {DWORD(WS_OVERLAPPEDWINDOW), DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME)})
    {
        SCOPED_TRACE(style);
        const bool sizing = (style & WS_THICKFRAME) != 0;
        // The sizeable window asks for 300 more than the area has, while the dialog takes half of
        // it and so fits without shrinking.
        const int width = sizing ? area.Width() + 300 : area.Width() / 2;
        const int height = sizing ? area.Height() + 200 : area.Height() / 2;
        CWnd window;
        // Starts 40 left of the area and 20 above its bottom edge, so both kinds have to be moved.
        // WS_VISIBLE is left out to keep the first showing for ShowWindow.
        ASSERT_TRUE(window.CreateEx(0, nullptr, "window", style, area.left - 40, area.bottom - 20, width,
                                    height, nullptr, nullptr));
        window.ShowWindow(SW_SHOWNORMAL);
        test::ProcessEvents();
        CRect rc;
        window.GetWindowRect(&rc);
        // PtInRect leaves out the right and bottom edges, which suits a top left corner. The far
        // edges may touch the area's, hence the two comparisons that allow equality.
        EXPECT_TRUE(area.PtInRect(rc.TopLeft()));
        EXPECT_LE(rc.right, area.right);
        EXPECT_LE(rc.bottom, area.bottom);
        if (sizing)
        {
            EXPECT_LE(rc.Width(), area.Width());
            EXPECT_GT(rc.Width(), area.Width() - 40) << "no narrower than the frame needs";
        }
        else
            EXPECT_EQ(rc.Width(), width);
        // Later sizes are the program's own.
        window.SetWindowPos(nullptr, 0, 0, area.Width() + 100, height, SWP_NOMOVE | SWP_NOZORDER);
        test::ProcessEvents();
        window.GetWindowRect(&rc);
        EXPECT_EQ(rc.Width(), area.Width() + 100);
        window.DestroyWindow();
    }
}

TEST(TopLevelWindow, AShownWindowTakesEverySizeItIsGiven)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 300, 200,
                              nullptr, nullptr));
    test::ProcessEvents();
    // From a width of 300 the window shrinks, grows and shrinks again, so a limit left behind by
    // an earlier size would show in a later one.
    for (int width : {200, 400, 250})
    {
        host.SetWindowPos(nullptr, 0, 0, width, 150, SWP_NOMOVE | SWP_NOZORDER);
        test::ProcessEvents();
        CRect rc;
        host.GetWindowRect(&rc);
        EXPECT_EQ(width, rc.Width());
        EXPECT_EQ(150, rc.Height());
    }
    host.DestroyWindow();
}

TEST(TopLevelWindow, ACaptionedWindowGivenOneRectangleAgainAndAgainStaysPut)
{
    // The window's rectangle and the screen place of its inside.
    auto place = [](const CWnd& w)
    {
        CRect rc;
        w.GetWindowRect(&rc);
        // The client origin is recorded along with the outer rectangle, so a shift of the contents
        // inside an unmoved frame is noticed too.
        POINT inside{0, 0};
        w.ClientToScreen(&inside);
        return std::vector<LONG>{rc.left, rc.top, rc.right, rc.bottom, inside.x, inside.y};
    };
    for (DWORD style : {DWORD(WS_OVERLAPPEDWINDOW), DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU)})
    {
        CWnd host;
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, "host", style | WS_VISIBLE, 40, 30, 300, 200, nullptr, nullptr));
        test::ProcessEvents();
        // Left 40 and top 30 with a size of 320 by 220 give right 360 and bottom 250.
        std::vector<LONG> wanted{40, 30, 360, 250};
        POINT inside{0, 0};
        host.ClientToScreen(&inside);
        EXPECT_TRUE(inside.x >= 40 && inside.y >= 30 && inside.x < 360 && inside.y < 250);
        // The inside's place is measured once, because the width of the caption and borders
        // depends on the platform. Every later call is held to this first reading.
        wanted.insert(wanted.end(), {inside.x, inside.y});
        // Repeated because an error that adds the frame's margins at each call would push the
        // window a little further every round.
        for (int i = 0; i < 3; ++i)
        {
            SCOPED_TRACE(i);
            host.MoveWindow(40, 30, 320, 220);
            test::ProcessEvents();
            EXPECT_EQ(wanted, place(host));
            // A size alone leaves the place as it is.
            host.SetWindowPos(nullptr, 0, 0, 320, 220, SWP_NOMOVE | SWP_NOZORDER);
            test::ProcessEvents();
            EXPECT_EQ(wanted, place(host));
        }
        host.DestroyWindow();
    }
}

namespace
{
// A frame that makes its tool bar and status bar while it is created, still hidden.
class BarFrame : public CFrameWnd
{
public:
    // The bars are members, so they live as long as the frame object whose children they are.
    CToolBar tools;
    CStatusBar status;
    afx_msg int OnCreate(LPCREATESTRUCT cs)
    {
        // The base class goes first, and its failure ends the creation: returning -1 from
        // WM_CREATE makes Create fail.
        if (CFrameWnd::OnCreate(cs) == -1)
            return -1;
        const UINT panes[] = {ID_SEPARATOR};
        // The chain stops at the first failure, which also ensures that SetIndicators is called
        // only on a status bar that exists.
        if (!tools.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP) ||
            !status.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM) || !status.SetIndicators(panes, 1))
            return -1;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(BarFrame, CFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()
} // namespace

TEST(FrameBars, BarsMadeBeforeTheFrameIsShownStandInTheirPlacesOnceItShows)
{
    auto* frame = new BarFrame; // deletes itself with its window
    // The style lacks WS_VISIBLE, so OnCreate makes the bars while the frame is still hidden.
    ASSERT_TRUE(frame->Create(nullptr, "bars", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
    CStatic pane;
    // The frame's layout gives the space left by the bars to the child with this id, so the size
    // of 10 by 10 is only a start.
    ASSERT_TRUE(pane.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, AFX_IDW_PANE_FIRST));
    // Laid out while still hidden; the places worked out now must hold once the frame is shown.
    frame->RecalcLayout();
    frame->ShowWindow(SW_SHOW);
    test::ProcessEvents();
    CRect client, tools, status, view;
    frame->GetClientRect(&client);
    frame->tools.GetWindowRect(&tools);
    frame->status.GetWindowRect(&status);
    pane.GetWindowRect(&view);
    // Window rectangles come in screen coordinates. Converted to the frame's client area, they can
    // be compared with client, whose top is 0.
    for (CRect* r : {&tools, &status, &view})
        frame->ScreenToClient(r);
    EXPECT_TRUE(frame->tools.IsWindowVisible());
    EXPECT_TRUE(frame->status.IsWindowVisible());
    EXPECT_EQ(tools.top, 0);
    EXPECT_EQ(tools.Width(), client.Width());
    EXPECT_GT(tools.Height(), 0);
    EXPECT_EQ(status.bottom, client.bottom);
    EXPECT_EQ(status.Width(), client.Width());
    EXPECT_GT(status.Height(), 0);
    EXPECT_EQ(view.top, tools.bottom) << "the view lies between the bars";
    // Equal edges mean neither a gap nor an overlap between the view and the bars.
    EXPECT_EQ(view.bottom, status.top);
    // Destroys the bars and the pane as children and then the frame object, so the pointer must
    // not be used after this.
    frame->DestroyWindow();
    test::ProcessEvents();
}
