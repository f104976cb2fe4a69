// The print dialog of Qt 6.4 refused every list of pages, and offered none for a PDF. The printout paints
// the sheets of the list itself (PrintSheets), into a PDF as on a printer, so the dialog takes the list.
#include "printdialog.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>
#include <QPageRanges>
#include <QPrinter>

namespace krgrf
{
PrintDialog::PrintDialog(QPrinter* printer) : QPrintDialog(printer)
{
    m_pages = findChild<QAbstractButton*>(QStringLiteral("pagesRadioButton"));
    m_list = findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
    if (m_pages != nullptr)
    {
        m_pages->installEventFilter(this);
        m_pages->setEnabled(true);
    }
}

// Qt checks the list by the ranges the printer holds, which it gives the printer from the list only after
// that check: every list was refused ("1 does not follow the correct syntax"). The printer holds the list
// first; a list that names no pages (empty, "4-2", "0") is refused as before, with Qt's reason.
void PrintDialog::accept()
{
    if (m_pages != nullptr && m_list != nullptr && m_pages->isChecked())
        printer()->setPageRanges(QPageRanges::fromString(m_list->text()));
    QPrintDialog::accept();
}

// Qt takes the list away when the dialog prints into a PDF, which it leaves to CUPS to cut: it stays.
bool PrintDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pages && event->type() == QEvent::EnabledChange &&
        m_pages->testAttribute(Qt::WA_ForceDisabled))
        m_pages->setEnabled(true);
    return QPrintDialog::eventFilter(watched, event);
}
} // namespace krgrf
