// The main window while an output runs: a command that another window sends it in the middle of a print.
#include "shell_fixture.h"

#include <krlib/msgbox.h>
#include <mfc/afxqt.h>
#include <vlbshell/VelbarnView.h>

#include <cstdio>
#include <functional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>

namespace
{
using namespace shelltest;

// Prints the window's project (File > Print), its dialogs answered: the output selection, the print dialog
// (into the PDF it proposes beside the project) and the sheet settings. Once the print-abort box shows,
// meanwhile runs (when given): true when it ran. A second output that it begins is cancelled in its output
// selection.
bool Print(const std::function<void()>& meanwhile)
{
    bool ran = !meanwhile;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         for (QWidget* w : QApplication::topLevelWidgets())
                             if (auto* dialog = qobject_cast<QPrintDialog*>(w); dialog && dialog->isVisible())
                                 dialog->accept();
                             else if (!ran && w->isVisible() && w->windowTitle() == "Status")
                             {
                                 ran = true;
                                 meanwhile();
                                 return; // the windows may have changed meanwhile
                             }
                     });
    timer.start(1);
    ConfirmSelection();
    afx::test::WhenModal([](HWND sheets) { CWnd::FromHandle(sheets)->SendMessage(WM_COMMAND, IDOK, 0); });
    if (meanwhile)
        afx::test::WhenModal([](HWND dialog)
                             { CWnd::FromHandle(dialog)->SendMessage(WM_COMMAND, IDCANCEL, 0); });
    Command(ID_FILE_PRINT);
    return ran;
}

// The preview window's own button of that text.
QAction* PreviewButton(const char* text)
{
    QWidget* preview = afx::QtWidgetOf(GetLstoutVenster());
    if (preview == nullptr)
        return nullptr;
    for (QAction* action : preview->window()->findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

TEST(BusyWindow, AnOutputAskedWhileItPrintsIsRefusedWithAMessageAndThePrintIsWhole)
{
    // A print that another window sent the main window in the middle of a print ran inside it: its output
    // took the printout from under the sheets being painted. The preview window's Print and Refresh, which
    // send the main window its print and its preview, did nothing at all while it took no input.
    ASSERT_TRUE(TheApp().OpenProjectFile(CopyOfExample("beam-300x500.vlb", "busy.vlb")));
    const std::string pdf = std::string(getenv("HOME")) + "/busy.pdf";
    ASSERT_TRUE(Print(nullptr));
    const int whole = testkit::PdfSheets(pdf);
    ASSERT_GT(whole, 1);
    ConfirmSelection();
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(PreviewButton("Print"), nullptr);
    ASSERT_NE(PreviewButton("Refresh"), nullptr);
    const struct
    {
        const char* what;
        std::function<void()> meanwhile;
    } cases[] = {{"a print sent to the main window", [] { Frame()->PostMessage(WM_COMMAND, ID_FILE_PRINT); }},
                 {"the preview window's Print", [] { PreviewButton("Print")->trigger(); }},
                 {"the preview window's Refresh", [] { PreviewButton("Refresh")->trigger(); }}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::remove(pdf.c_str());
        krlib::MessageBoxRecorder boxes;
        ASSERT_TRUE(Print(c.meanwhile));
        EXPECT_EQ(afx::test::ForgetWhenModal(), 1u) << "no second output began";
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(
            boxes.Boxes()[0].text.find("An output is being made. This command can be given once it is done."),
            0u);
        EXPECT_EQ(testkit::PdfSheets(pdf), whole);
        EXPECT_TRUE(Frame()->IsWindowEnabled()) << "the window takes input again";
    }
}
} // namespace

namespace
{
TEST(BusyWindow, WhileItPrintsNoControlTakesInputTabsIncluded)
{
    // A click on a page's tab was taken in the middle of a print (the page switched), and so was the wheel:
    // the tabs are a part of a control that the window's own input check did not see.
    ASSERT_TRUE(TheApp().OpenProjectFile(CopyOfExample("beam-300x500.vlb", "busy.vlb")));
    auto* view = dynamic_cast<CVelbarnView*>(Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    CBCGPTabWnd& tabs = view->GetTabWnd();
    QWidget* host = afx::QtWidgetOf(tabs.GetSafeHwnd());
    auto* bar = host != nullptr ? host->findChild<QTabBar*>() : nullptr;
    ASSERT_NE(bar, nullptr);
    const int first = tabs.GetActiveTab();
    const int other = (first + 1) % tabs.GetTabsNum();
    const QPoint at = bar->mapTo(host, bar->tabRect(other).center());
    auto click = [&] { afx::test::Click(tabs.GetSafeHwnd(), at.x(), at.y()); };
    auto wheel = [&]
    {
        QWheelEvent event(QPointF(bar->tabRect(other).center()),
                          QPointF(bar->mapToGlobal(bar->tabRect(other).center())), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &event);
    };
    const struct
    {
        const char* what;
        std::function<void()> give;
    } inputs[] = {{"a click on a tab", click}, {"the wheel on the tabs", wheel}};
    for (const auto& input : inputs)
    {
        SCOPED_TRACE(input.what);
        // The input reaches the tabs of a window that is not busy.
        input.give();
        afx::test::ProcessEvents();
        ASSERT_NE(tabs.GetActiveTab(), first);
        tabs.SetActiveTab(first);
        std::remove((std::string(getenv("HOME")) + "/busy.pdf").c_str());
        int during = -1;
        ASSERT_TRUE(Print(
            [&]
            {
                input.give();
                during = tabs.GetActiveTab();
            }));
        afx::test::ForgetWhenModal(); // the second output's Cancel, unused
        EXPECT_EQ(during, first) << "the page did not switch";
        EXPECT_EQ(tabs.GetActiveTab(), first);
    }
}
} // namespace
