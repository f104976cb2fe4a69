// The window's outputs land on no project: not on the one it has open, nor on one another copy has open,
// also where the file chosen is a link to it.
#include "shell_fixture.h"

#include <krlib/msgbox.h>
#include <mfc/afxdlgs.h>
#include <win32/guard.h>

#include <filesystem>
#include <functional>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>

namespace
{
using namespace shelltest;

// Prints (File > Print) into the PDF file of that name, typed into the print dialog (and its question
// whether to replace the file answered Yes).
void PrintInto(const std::string& native)
{
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         for (QWidget* w : QApplication::topLevelWidgets())
                             if (!w->isVisible())
                                 continue;
                             else if (auto* box = qobject_cast<QMessageBox*>(w))
                             {
                                 if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                                     yes->click();
                             }
                             else if (auto* dialog = qobject_cast<QPrintDialog*>(w))
                             {
                                 if (auto* name = dialog->findChild<QLineEdit*>("filename"))
                                     name->setText(QString::fromStdString(native));
                                 dialog->accept();
                             }
                     });
    timer.start(1);
    ConfirmSelection();
    Command(ID_FILE_PRINT);
}

// A link in the home folder to the file, by the name (the output dialogs give their own extension to a
// name without it); its path.
CString LinkTo(const CString& file, const char* name)
{
    const std::string link = std::string(getenv("HOME")) + "/" + name;
    std::filesystem::remove(link);
    std::filesystem::create_symlink(win32::NativePath(file.GetString()), link);
    return win32::InsidePath(link).c_str();
}

// An output of the command (after the output selection) into a link of that name to the target, chosen in
// its file dialog; the file chosen.
std::function<CString(const CString& target)> IntoALinkBy(UINT command, const char* name)
{
    return [command, name](const CString& t)
    {
        afx::FileDialogScript files;
        const CString link = LinkTo(t, name);
        files.Choose(link);
        ConfirmSelection();
        Command(command);
        return link;
    };
}

TEST(OutputTarget, AnOutputIntoTheOpenProjectOrOneAnotherCopyHasOpenIsRefusedAndLeavesItAsItWas)
{
    // Before, the print dialog's file was printed into as asked: the open project became the printout, and
    // the window ended without a question, as nothing was changed.
    const struct
    {
        const char* what;
        std::function<CString(const CString& target)> output; // the file chosen
    } outputs[] = {{"File > Print into a PDF",
                    [](const CString& t)
                    {
                        PrintInto(win32::NativePath(t.GetString()));
                        return t;
                    }},
                   {"File > Output to RTF, into a link to it", IntoALinkBy(31771, "link.rtf")},
                   {"the text output, into a link to it", IntoALinkBy(31772, "link.txt")}};
    const CString open = CopyOfExample("beam-300x500.vlb", "target.vlb");
    const CString other = CopyOfExample("slab-250.vlb", "other.vlb");
    for (const auto& o : outputs)
        for (const bool own : {true, false})
        {
            SCOPED_TRACE(std::string(o.what) + (own ? ", the open project" : ", another copy's project"));
            ASSERT_TRUE(TheApp().OpenProjectFile(open));
            win32::FileGuard otherCopy;
            ASSERT_TRUE(otherCopy.Hold(win32::NativePath(other.GetString())));
            const CString target = own ? open : other;
            const std::string before = ReadBytes(win32::NativePath(target.GetString()));
            krlib::MessageBoxRecorder boxes;
            const CString chosen = o.output(target);
            afx::test::ForgetWhenModal();
            EXPECT_EQ(ReadBytes(win32::NativePath(target.GetString())), before) << "the project is as it was";
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            const std::string said = boxes.Boxes()[0].text;
            EXPECT_NE(said.find("'" + win32::NativePath(chosen.GetString()) + "'"), std::string::npos)
                << said;
            EXPECT_NE(said.find(own ? "is the project file being read: give the output a file of its own"
                                    : "is a project that another running copy of the program has open"),
                      std::string::npos)
                << said;
            EXPECT_STREQ(Document()->GetPathName(), open) << "the window keeps its project";
            EXPECT_FALSE(Document()->IsModified());
        }
}
} // namespace
