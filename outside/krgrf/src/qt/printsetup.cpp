// The page set-up of printing: the paper and orientation the user chose in the print setup, which every
// print dialog starts from.
#include <krgrf/qtdevice.h>

#include <mfc/afxdocview.h>
#include <mfc/afxqt.h>

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>

namespace krgrf
{
QPageLayout& PrintSetupLayout()
{
    static QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    return layout;
}

void ApplyPrintSetup(QPrinter& printer)
{
    const QPageLayout& layout = PrintSetupLayout();
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
}
} // namespace krgrf

BOOL krg_PrintSetupDialog(HWND owner)
{
    if (QApplication::instance() == nullptr)
        return FALSE;
    QPrinter printer(QPrinter::HighResolution);
    krgrf::ApplyPrintSetup(printer);
    QPageSetupDialog dialog(&printer);
    if (afx::RunModal(owner, dialog) != QDialog::Accepted)
        return FALSE;
    krgrf::PrintSetupLayout() = printer.pageLayout();
    return TRUE;
}

namespace
{
// The framework's print setup runs this library's.
const bool g_installed = [] { return afx::SetPrintSetupHandler(&krg_PrintSetupDialog), true; }();
} // namespace
