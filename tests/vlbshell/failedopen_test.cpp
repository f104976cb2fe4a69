// A project that cannot be opened, by File > Open, the recent files or a second start's hand-over, leaves
// the open project as it was: its pages, its changed mark, the guard on its file and what a save checks.
#include "../vlbdoc/fixture_writer.h"
#include "shell_fixture.h"

#include <krlib/msgbox.h>
#include <mfc/afxqt.h>
#include <win32/guard.h>

#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace
{
using namespace shelltest;

// Every control of the window's pages: its id, text, check state and whether it takes input.
void CollectControls(HWND parent, const std::string& prefix, std::vector<std::string>& controls)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    {
        char text[1024] = {};
        GetWindowTextA(child, text, sizeof text);
        const std::string name = prefix + std::to_string(GetDlgCtrlID(child));
        controls.push_back(name + " '" + text + "' check " +
                           std::to_string(SendMessageA(child, BM_GETCHECK, 0, 0)) +
                           (IsWindowEnabled(child) ? "" : " disabled"));
        CollectControls(child, name + "/", controls);
    }
}

std::vector<std::string> PageControls()
{
    std::vector<std::string> controls;
    CVelbarnDoc* d = Document();
    const std::pair<const char*, CWnd*> pages[] = {{"general", &d->algemeen},
                                                   {"geometry", &d->geometrie},
                                                   {"reinforcement", &d->wapening},
                                                   {"cover", &d->dekking},
                                                   {"combinations", &d->combinaties}};
    for (const auto& [name, page] : pages)
        CollectControls(page->GetSafeHwnd(), std::string(name) + ":", controls);
    return controls;
}

CString StatusPane(UINT id)
{
    CBCGPStatusBar* bar = Frame()->GetStatusBar();
    return bar->GetPaneText(bar->CommandToIndex(id));
}

// What the window shows and holds of its project.
struct Seen
{
    std::vector<std::string> controls;
    std::string stored;
    CString path, title, modifiedPane, projectPane;
    BOOL modified;
    bool operator==(const Seen&) const = default;
};

Seen Now()
{
    Seen seen;
    seen.controls = PageControls();
    seen.path = Document()->GetPathName();
    Frame()->GetWindowText(seen.title);
    seen.modifiedPane = StatusPane(34000);
    seen.projectPane = StatusPane(34002);
    seen.modified = Document()->IsModified();
    // Last: the pages hand their controls to the project first, as a save does.
    seen.stored = StoredProject();
    return seen;
}

std::string HomeFile(const char* name)
{
    return std::string(getenv("HOME")) + "/" + name;
}

CString InsideForm(const std::string& native)
{
    return win32::InsidePath(native).c_str();
}

// A project file that the program refuses, as its kind makes it.
CString WrittenFile(const std::string& bytes, const char* name)
{
    std::ofstream(HomeFile(name), std::ios::binary) << bytes;
    return InsideForm(HomeFile(name));
}

CString Refused(const std::string& kind)
{
    fixture::Project p;
    if (kind == "cut short")
        return WrittenFile(ReadBytes(Example("slab-250.vlb")).substr(0, 1000), "cut.vlb");
    if (kind == "a field out of range")
        p.scheurBerekeningsType = 99;
    else if (kind == "too many rows")
        p.combinatieAantal[0] = p.combinatieAantal[1] = 3000;
    else if (kind == "an unknown version")
        p.version = 300;
    else if (kind == "empty")
        return WrittenFile("", "empty.vlb");
    else if (kind == "another program's file")
        return WrittenFile("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "picture.vlb");
    else if (kind == "a folder")
    {
        std::filesystem::create_directories(HomeFile("folder.vlb"));
        return InsideForm(HomeFile("folder.vlb"));
    }
    return WrittenFile(fixture::Writer().Write(p), "refused.vlb");
}

TEST(FailedOpen, AProjectThatCannotBeOpenedChangesNothingOfTheOpenOne)
{
    const char* const kinds[] = {"cut short", "a field out of range",   "too many rows", "an unknown version",
                                 "empty",     "another program's file", "a folder"};
    const std::string original = ReadBytes(Example("beam-300x500.vlb"));
    for (const char* kind : kinds)
        for (const auto& [way, open] : WaysIn())
            for (const bool changed : {false, true})
            {
                SCOPED_TRACE(std::string(kind) + " by " + way +
                             (changed ? ", the open project changed" : ""));
                const CString mine = CopyOfExample("beam-300x500.vlb", "p.vlb");
                const std::string native = win32::NativePath(mine.GetString());
                if (Document() != nullptr)
                    Document()->SetModifiedFlag(FALSE); // a failed case asks nothing of the next
                ASSERT_TRUE(TheApp().OpenProjectFile(mine));
                ASSERT_STREQ(Document()->algemeen.onderdeel, "Beam 300x500");
                if (changed)
                {
                    Document()->algemeen.project = "Changed, not saved";
                    Document()->RefreshPages();
                    Document()->SetModifiedFlag(TRUE);
                }
                const Seen before = Now();

                const CString refused = Refused(kind);
                krlib::MessageBoxRecorder boxes;
                // The question about the change: No, as the project is to make way for the other.
                boxes.Answer(IDNO);
                open(refused);

                ASSERT_EQ(boxes.Boxes().size(), changed ? 2u : 1u) << "the reason, said once";
                EXPECT_NE(boxes.Boxes().back().text.find(win32::NativePath(refused.GetString())),
                          std::string::npos)
                    << boxes.Boxes().back().text;
                const Seen after = Now();
                EXPECT_EQ(after.controls, before.controls);
                EXPECT_TRUE(after.stored == before.stored) << "the project's fields";
                EXPECT_STREQ(after.path, before.path);
                EXPECT_STREQ(after.title, before.title);
                EXPECT_STREQ(after.modifiedPane, before.modifiedPane);
                EXPECT_STREQ(after.projectPane, before.projectPane);
                EXPECT_EQ(after.modified, before.modified);
                EXPECT_TRUE(win32::IsGuardedElsewhere(native)) << "its file stays guarded";
                EXPECT_FALSE(win32::IsGuardedElsewhere(win32::NativePath(refused.GetString())));
                EXPECT_FALSE(Document()->IsChangedOnDisk(mine)) << "the save check knows the file as it is";

                // A save writes the project as it was, without a question.
                const size_t asked = boxes.Boxes().size();
                Command(ID_FILE_SAVE);
                EXPECT_EQ(boxes.Boxes().size(), asked) << "nothing asked";
                EXPECT_TRUE(ReadBytes(native) == before.stored) << "p.vlb holds the project as it was";
                EXPECT_TRUE(changed || ReadBytes(native) == original);
            }
}
} // namespace

namespace
{
// What the window shows of the project's changes: the mark in the status bar and in the title.
std::string ChangedMark()
{
    const QWidget* window = afx::QtWidgetOf(Frame()->GetSafeHwnd())->window();
    return std::string("status bar '") + StatusPane(34000).GetString() + "', title " +
           (window->windowTitle().contains("[*]") && window->isWindowModified() ? "marked" : "unmarked");
}

// A control's text and, of a field, its caret or selection.
std::string ControlState(HWND control)
{
    char text[256] = {};
    GetWindowTextA(control, text, sizeof text);
    std::string state = std::string("'") + text + "'";
    if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
    {
        DWORD start = 0, end = 0;
        SendMessageA(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        state += " selected " + std::to_string(start) + "-" + std::to_string(end);
    }
    return state;
}

// Answers the message boxes as they show on the screen (the question as told, the reason with OK), and
// records at each the tab the view shows and the changed mark.
class PlaceAtTheBoxes
{
public:
    PlaceAtTheBoxes(CVelbarnView* view, int answer) : m_view(view), m_answer(answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
        m_timer.start(1);
    }
    std::vector<std::string> texts;
    std::vector<int> tabs;
    std::vector<std::string> marks;

private:
    void Look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        texts.push_back(box->text().toStdString());
        tabs.push_back(m_view->GetTabWnd().GetActiveTab());
        marks.push_back(ChangedMark());
        const char* button = box->buttons().size() == 1 ? "OK"
                             : m_answer == IDYES        ? "Yes"
                             : m_answer == IDNO         ? "No"
                                                        : "Cancel";
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&') == button)
                return b->click();
    }
    CVelbarnView* m_view;
    int m_answer;
    QTimer m_timer;
};

TEST(FailedOpen, AProjectThatCannotBeOpenedLeavesTheWindowOnThePageAndInTheFieldOfTheUser)
{
    // After a project that could not be opened the window showed the General page with the focus in its
    // Project field: the page the user was on was gone from view. Then the page came back, but the field's
    // whole text was selected (the question moves the focus, and a number field selects all as it gets it
    // back): the next key replaced the value. And while the reason was said, the window marked changes the
    // project did not have (the reading's), also after a Yes had saved them.
    // (Where the focus is on the tabs, the page's own focus would take it if the view did not keep it.)
    const struct
    {
        const char* what;
        UINT tab;
        int field;        // 0: the tabs
        DWORD start, end; // a field's caret or selection, -1: the text's end
    } places[] = {
        {"the geometry page's height, the caret at its end", 32781, 1011, DWORD(-1), DWORD(-1)},
        {"the reinforcement page's bottom clear spacing, a part selected", 32782, 1029, 1, 2},
        {"the tabs, on the cover page", 32783, 0, 0, 0},
    };
    for (const auto& place : places)
        for (const auto& [way, open] : WaysIn())
            for (const int answer : {0, IDNO, IDYES, IDCANCEL})
                for (const char* kind : {"cut short", "empty"})
                {
                    if (answer == IDCANCEL && kind != std::string("cut short"))
                        continue; // nothing is read
                    SCOPED_TRACE(std::string(place.what) + "; " + kind + " by " + way +
                                 (answer == 0       ? ""
                                  : answer == IDNO  ? "; the open project changed, not saved"
                                  : answer == IDYES ? "; the open project changed and saved"
                                                    : "; the open project changed, Cancel"));
                    if (Document() != nullptr)
                        Document()->SetModifiedFlag(FALSE);
                    const CString mine = CopyOfExample("beam-300x500.vlb", "place.vlb");
                    ASSERT_TRUE(TheApp().OpenProjectFile(mine));
                    Document()->SetModifiedFlag(answer != 0);
                    Command(place.tab);
                    auto* view = dynamic_cast<CVelbarnView*>(Frame()->GetActiveView());
                    CWnd* field =
                        place.field == 0
                            ? &view->GetTabWnd()
                            : view->GetPage(static_cast<int>(place.tab - 32780))->GetDlgItem(place.field);
                    ASSERT_NE(field, nullptr);
                    ASSERT_TRUE(field->IsWindowEnabled());
                    field->SetFocus();
                    afx::test::ProcessEvents();
                    if (place.field != 0)
                        field->SendMessage(EM_SETSEL, place.start, static_cast<LPARAM>(place.end));
                    const std::string before = ControlState(field->GetSafeHwnd());
                    ASSERT_EQ(GetFocus(), field->GetSafeHwnd());

                    PlaceAtTheBoxes boxes(view, answer);
                    open(Refused(kind));
                    afx::test::ProcessEvents();
                    // The project's changes: kept by No and Cancel, saved by Yes.
                    const bool changes = answer == IDNO || answer == IDCANCEL;
                    const std::string shown =
                        changes ? "status bar '*', title marked" : "status bar '', title unmarked";
                    ASSERT_EQ(boxes.texts.size(), (answer != 0 ? 1u : 0u) + (answer == IDCANCEL ? 0u : 1u));
                    if (answer != IDCANCEL)
                    {
                        EXPECT_EQ(boxes.tabs.back(), static_cast<int>(place.tab - 32780))
                            << "the tab shown while the reason is said";
                        EXPECT_EQ(boxes.marks.back(), shown) << "the mark while the reason is said";
                    }
                    EXPECT_EQ(view->GetCurrentTab(), static_cast<int>(place.tab - 32780));
                    EXPECT_EQ(view->GetTabWnd().GetActiveTab(), static_cast<int>(place.tab - 32780))
                        << "the tab shown";
                    EXPECT_EQ(GetFocus(), field->GetSafeHwnd()) << "the focus where it was";
                    EXPECT_EQ(ControlState(field->GetSafeHwnd()), before) << "its text, caret and selection";
                    EXPECT_EQ(ChangedMark(), shown);
                    EXPECT_STREQ(Document()->GetPathName(), mine);
                }
    Document()->SetModifiedFlag(FALSE); // the next test asks nothing
}
} // namespace
