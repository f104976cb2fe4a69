// The main window while an output runs: a command that another window sends it in the middle of a print.
#include "shell_fixture.h"

#include <krlib/msgbox.h>
#include <mfc/afxqt.h>

#include <cstdio>
#include <functional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QTimer>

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
