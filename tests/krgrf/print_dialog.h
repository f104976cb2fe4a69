// The print dialog run as a person runs it: the choices made in its own widgets (and those of its
// Properties), then Print; a printout of numbered sheets on the printer it gives, and the sheets of a PDF.
#pragma once

#include <krgrf/qtdevice.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace krgrftest
{
// The application of the test program: made once and kept for the process, as the program keeps its own
// (the print dialog's clean-up must not outlive it).
inline QApplication& App()
{
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    return *app;
}

struct PrintChoices
{
    int from = 0, to = 0; // Pages from … to (0: all)
    std::string pages;    // the list of Pages ("1,3-4"), typed into its field (empty: none)
    bool reverse = false;
    int copies = 1;
    // Properties: pages per sheet, the job's hold, a choice of one of the printer's own options (its text).
    int pagesPerSheet = 1;
    bool hold = false;
    std::string printerOption;

    bool Properties() const { return pagesPerSheet != 1 || hold || !printerOption.empty(); }
};

// Picks the item of a combo box whose text starts with the given one; false when there is none.
inline bool Pick(QComboBox* box, const QString& text)
{
    for (int i = 0; box != nullptr && i < box->count(); ++i)
        if (box->itemText(i).startsWith(text))
        {
            box->setCurrentIndex(i);
            return true;
        }
    return false;
}

// A click of the left button in the middle of a widget, as the mouse gives it.
inline void ClickOn(QWidget* widget)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0), global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Types the characters (digits, ',' and '-': their keys are their codes) into a field key by key.
inline void TypeInto(QWidget* field, const std::string& text)
{
    for (const char c : text)
    {
        const QString typed(QChar::fromLatin1(c));
        QKeyEvent press(QEvent::KeyPress, c, Qt::NoModifier, typed);
        QKeyEvent release(QEvent::KeyRelease, c, Qt::NoModifier, typed);
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

// Presses a dialog's button of its button box, once the event loop runs again (the button may open a
// dialog of its own).
inline void Press(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    for (auto* box : dialog->findChildren<QDialogButtonBox*>())
        if (QPushButton* button = box->button(which))
        {
            QTimer::singleShot(0, button, &QAbstractButton::click);
            return;
        }
}

// Runs krg_PrintDialog and makes the choices in it; the printer it gives (null when it was not accepted).
// missing names a widget the dialog did not have (or did not let in), the dialog that was still open after a
// minute, or a box that refused the choices ("refused: " and its text), after which the dialog is cancelled.
inline HDC PrintDialogWith(const PrintChoices& c, std::string& missing, const char* pdfFile = nullptr)
{
    bool properties = !c.Properties(), opened = false, pressed = false, refused = false, expanded = false;
    const QMessageBox* answered = nullptr;
    QElapsedTimer waited;
    waited.start();
    QTimer timer;
    QObject::connect(
        &timer, &QTimer::timeout,
        [&]
        {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible())
                return;
            // A dialog that does not go as it should is given up within a minute.
            if (waited.hasExpired(60000))
            {
                if (missing.empty())
                    missing = std::string("a minute passed in ") + modal->metaObject()->className();
                if (auto* open = qobject_cast<QDialog*>(modal))
                    open->reject();
                return;
            }
            // Notes the first widget that is not there; whether it is.
            const auto need = [&](bool there, const char* name)
            {
                if (!there && missing.empty())
                    missing = name;
                return there;
            };
            // Printing into a file that is there: "Do you want to overwrite it?" Yes. A box that asks nothing
            // refused the choices: it is said, and closed.
            if (auto* box = qobject_cast<QMessageBox*>(modal))
            {
                if (box == answered)
                    return;
                answered = box;
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                {
                    QTimer::singleShot(0, yes, &QAbstractButton::click);
                    return;
                }
                if (missing.empty())
                    missing = "refused: " + box->text().toStdString();
                refused = true;
                QTimer::singleShot(0, box, &QDialog::reject);
                return;
            }
            if (modal->inherits("QPrintPropertiesDialog"))
            {
                if (properties)
                    return; // chosen, closing
                if (c.pagesPerSheet != 1)
                    need(Pick(modal->findChild<QComboBox*>("pagesPerSheetCombo"),
                              QString::number(c.pagesPerSheet) + " ("),
                         "pagesPerSheetCombo");
                if (c.hold)
                    need(Pick(modal->findChild<QComboBox*>("jobHoldComboBox"), "Hold Indefinitely"),
                         "jobHoldComboBox");
                if (!c.printerOption.empty())
                {
                    bool found = false;
                    for (auto* box : modal->findChildren<QComboBox*>())
                        if (box->objectName().isEmpty() && box->findText(c.printerOption.c_str()) >= 0)
                            found = Pick(box, c.printerOption.c_str());
                    need(found, "the printer's option");
                }
                properties = true;
                Press(modal, QDialogButtonBox::Ok);
                return;
            }
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            if (dialog != nullptr && refused)
            {
                dialog->reject();
                return;
            }
            if (dialog == nullptr || pressed)
                return;
            if (!properties)
            {
                if (opened)
                    return; // opening
                opened = true;
                auto* button = dialog->findChild<QAbstractButton*>("properties");
                if (need(button != nullptr && button->isVisible(), "properties"))
                    QTimer::singleShot(0, button, &QAbstractButton::click);
                else
                    properties = true; // said missing: prints without
                return;
            }
            if (c.from > 0)
            {
                auto* range = dialog->findChild<QAbstractButton*>("printRange");
                auto* from = dialog->findChild<QSpinBox*>("from");
                auto* to = dialog->findChild<QSpinBox*>("to");
                if (need(range && from && to, "the page range"))
                {
                    range->setChecked(true);
                    from->setValue(c.from);
                    to->setValue(c.to);
                }
            }
            if (!c.pages.empty())
            {
                // The list is among the options, shown with "Options >>"; a click on "Pages", then the list.
                auto* radio = dialog->findChild<QAbstractButton*>("pagesRadioButton");
                auto* list = dialog->findChild<QLineEdit*>("pagesLineEdit");
                if (!need(radio && list, "the list of pages"))
                    return;
                if (!radio->isVisible())
                {
                    for (auto* button : dialog->findChildren<QPushButton*>())
                        if (!expanded && button->text().startsWith("&Options"))
                            QTimer::singleShot(0, button, &QAbstractButton::click);
                    expanded = true;
                    return;
                }
                ClickOn(radio);
                need(radio->isChecked(), "the list of pages taking a click");
                list->setFocus();
                TypeInto(list, c.pages);
            }
            if (auto* reverse = dialog->findChild<QAbstractButton*>("reverse"); need(reverse, "reverse"))
                reverse->setChecked(c.reverse);
            if (auto* copies = dialog->findChild<QSpinBox*>("copies"); need(copies, "copies"))
                copies->setValue(c.copies);
            pressed = true;
            Press(dialog, QDialogButtonBox::Ok);
        });
    timer.start(10);
    HDC printer = nullptr;
    if (!krg_PrintDialog(nullptr, &printer, pdfFile, "Velbarn - sheets.vlb"))
        printer = nullptr;
    timer.stop();
    return printer;
}

// Prints sheets numbered "sheet 1" … on the printer; false when the output failed.
inline bool PrintNumberedSheets(HDC printer, int sheets)
{
    tagTHDC ctx;
    krg_InitthDC(&ctx, "krvlb", "", 1, 0, 2, 0, nullptr);
    krg_InitPrnthDC(&ctx, 1, 20, 10, 20, 10);
    if (!krg_Init(&ctx, nullptr, printer, 2))
        return false;
    for (int i = 1; i <= sheets; ++i)
    {
        if (i > 1)
            krg_NextPage(&ctx);
        krg_Printf(&ctx, "sheet %d", i);
    }
    return krg_End(&ctx) != FALSE;
}

// The sheets of a PDF as pdftotext reads them: the number of each "sheet N" on its page, 0 where none.
inline std::vector<int> SheetsOfPdf(const std::string& pdf)
{
    std::vector<int> sheets;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("pdftotext '" + pdf + "' -").c_str(), "r"), &pclose);
    if (!pipe)
        return sheets;
    std::string text;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        text.append(buffer, n);
    // Each page ends with a form feed.
    size_t start = 0;
    for (size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
    {
        const std::string page = text.substr(start, end - start);
        int number = 0;
        const size_t at = page.find("sheet ");
        if (at != std::string::npos)
            std::sscanf(page.c_str() + at, "sheet %d", &number);
        sheets.push_back(number);
    }
    return sheets;
}
} // namespace krgrftest
