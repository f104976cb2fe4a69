// Printers and PDF files through QPrinter, the print-abort box, and RTF on the clipboard.
#include <krgrf/qtdevice.h>

#include <mfc/afxwin.h>
#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/paths.h>
#include <win32/replace.h>
#include <win32/window.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <krlib/texts.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <unistd.h>

namespace krgrf
{
namespace
{
// Printer handles: numbers, never pointers into anything. A PDF is printed into a temporary of its own
// beside the target, which the output writer then puts in the target's place when every sheet is in it.
struct Job
{
    std::unique_ptr<QPrinter> printer;
    std::string pdfTarget;    // native path
    std::string pdfTemporary; // native path, removed with the handle
};
std::map<std::uintptr_t, Job>& Printers()
{
    static std::map<std::uintptr_t, Job> printers;
    return printers;
}

void EnsureApplication()
{
    if (QCoreApplication::instance() == nullptr)
    {
        static int argc = 1;
        static char name[] = "krvlb";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives as long as the process
    }
}

Job* JobOf(HDC handle)
{
    auto it = Printers().find(reinterpret_cast<std::uintptr_t>(handle));
    return it == Printers().end() ? nullptr : &it->second;
}

QPrinter* PrinterOf(HDC handle)
{
    Job* job = JobOf(handle);
    return job == nullptr ? nullptr : job->printer.get();
}

bool Paper(HDC handle, float& width, float& height)
{
    QPrinter* printer = PrinterOf(handle);
    if (printer == nullptr)
        return false;
    const QSizeF size = printer->pageLayout().fullRect(QPageLayout::Millimeter).size();
    width = static_cast<float>(size.width());
    height = static_cast<float>(size.height());
    return true;
}

std::string File(HDC handle)
{
    Job* job = JobOf(handle);
    return job == nullptr || job->pdfTarget.empty() ? std::string() : win32::InsidePath(job->pdfTarget);
}

bool Print(HDC handle, const Document& doc, std::string& error)
{
    Job* job = JobOf(handle);
    if (job == nullptr)
    {
        error = "the printer is not open";
        return false;
    }
    bool ok = PrintDocument(*job->printer, doc, error);
    if (ok && !job->pdfTarget.empty())
    {
        QFile printed(QString::fromUtf8(job->pdfTemporary.c_str()));
        const QByteArray bytes = printed.open(QIODevice::ReadOnly) ? printed.readAll() : QByteArray();
        if (printed.error() != QFileDevice::NoError ||
            !win32::WriteOutputFile(job->pdfTarget, std::string(bytes.constData(), bytes.size())))
        {
            error = std::strerror(errno);
            ok = false;
        }
    }
    krg_ClosePrinter(handle);
    return ok;
}

HDC Keep(std::unique_ptr<QPrinter> printer, std::string pdfTarget = {}, std::string pdfTemporary = {})
{
    static std::uintptr_t next = 0x4B520001;
    SetPrinterDevice({&Paper, &Print, &krg_ClosePrinter, &File});
    // The sheet is the whole paper: the model holds its own margins.
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const std::uintptr_t id = next++;
    Job job;
    job.printer = std::move(printer);
    job.pdfTarget = std::move(pdfTarget);
    job.pdfTemporary = std::move(pdfTemporary);
    Printers().emplace(id, std::move(job));
    return reinterpret_cast<HDC>(id);
}

// The print-abort box: the sheet being printed and Cancel.
class CAbortDlg : public CDialog
{
public:
    bool m_bCancel = false;
    void OnCancel() override { m_bCancel = true; }
};

bool EndsWithPdf(const std::string& name)
{
    return name.size() > 4 &&
           QString::fromLatin1(name.substr(name.size() - 4).c_str()).compare(".pdf", Qt::CaseInsensitive) ==
               0;
}
} // namespace

bool PrintDocument(QPrinter& printer, const Document& doc, std::string& error)
{
    EnsureApplication();
    QPainter painter;
    if (!painter.begin(&printer))
    {
        error = "the printer cannot be started";
        return false;
    }
    CAbortDlg box;
    const bool shown = box.Create("ABORTDLGBOX") != FALSE;
    char format[64] = {};
    GetResTekst(nullptr, "KRGRF", 3, format, sizeof format);
    const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
    const double scale = paper.width() / static_cast<double>(doc.pageWidth);
    bool first = true;
    for (const Page& page : doc.pages)
    {
        if (shown)
        {
            char text[96];
            std::snprintf(text, sizeof text, *format ? format : "Printing sheet %d", page.number);
            box.SetDlgItemText(1001, text);
            QCoreApplication::processEvents();
            if (box.m_bCancel)
                break;
        }
        if (!first && !printer.newPage())
        {
            error = "the printer refused a new sheet";
            painter.end();
            return false;
        }
        first = false;
        PaintPage(painter, doc, page, scale);
    }
    if (shown)
        box.DestroyWindow();
    if (!painter.end())
    {
        error = "the printer failed";
        return false;
    }
    return true;
}
} // namespace krgrf

BOOL krg_PrintDialog(HWND owner, HDC* printer, const char* pdfFile, const char* title)
{
    if (!printer)
        return FALSE;
    *printer = nullptr;
    krgrf::EnsureApplication();
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    krgrf::ApplyPrintSetup(*p);
    if (title && *title)
        p->setDocName(QString::fromUtf8(win32::Utf8FromAnsi(title).c_str()));
    // Without a printer of the system the PDF is the only way to print: the dialog starts with the
    // project's own name and folder (it would propose print.pdf in the home folder).
    std::string native;
    if (pdfFile && *pdfFile && QPrinterInfo::defaultPrinter().isNull() && win32::NativePath(pdfFile, native))
        p->setOutputFileName(QString::fromUtf8(native.c_str()));
    QPrintDialog dialog(p.get());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    const bool enabled = owner && IsWindowEnabled(owner);
    if (enabled)
        EnableWindow(owner, FALSE);
    const int result = dialog.exec();
    if (enabled)
        EnableWindow(owner, TRUE);
    if (result != QDialog::Accepted)
        return FALSE;
    *printer = krgrf::Keep(std::move(p));
    return TRUE;
}

BOOL krg_MvOpenPrinter(tagTHDC*, HWND, HDC* printer, int, int, const char* name, const char* title)
{
    if (!printer)
        return FALSE;
    *printer = nullptr;
    const std::string wanted = name ? name : "";
    if (krgrf::EndsWithPdf(wanted))
        return krg_OpenPdfPrinter(wanted.c_str(), printer, title);
    krgrf::EnsureApplication();
    const QPrinterInfo info = wanted.empty()
                                  ? QPrinterInfo::defaultPrinter()
                                  : QPrinterInfo::printerInfo(QString::fromLocal8Bit(wanted.c_str()));
    if (info.isNull())
        return FALSE;
    auto p = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!p->isValid())
        return FALSE;
    if (title && *title)
        p->setDocName(QString::fromUtf8(win32::Utf8FromAnsi(title).c_str()));
    *printer = krgrf::Keep(std::move(p));
    return TRUE;
}

BOOL krg_OpenPdfPrinter(const char* file, HDC* printer, const char* title)
{
    if (!printer)
        return FALSE;
    *printer = nullptr;
    std::string native;
    if (!file || !*file || !win32::NativePath(file, native))
        return FALSE;
    std::string temporary;
    const int fd = win32::CreateTemporaryBeside(native, temporary);
    if (fd < 0)
        return FALSE;
    ::close(fd);
    krgrf::EnsureApplication();
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(QString::fromUtf8(temporary.c_str()));
    p->setPageSize(QPageSize(QPageSize::A4));
    if (title && *title)
        p->setDocName(QString::fromUtf8(win32::Utf8FromAnsi(title).c_str()));
    *printer = krgrf::Keep(std::move(p), native, temporary);
    return TRUE;
}

void krg_ClosePrinter(HDC printer)
{
    auto it = krgrf::Printers().find(reinterpret_cast<std::uintptr_t>(printer));
    if (it == krgrf::Printers().end())
        return;
    const std::string temporary = it->second.pdfTemporary;
    krgrf::Printers().erase(it);
    if (!temporary.empty())
        std::remove(temporary.c_str());
}

BOOL krg_Rtf2Clip(HWND, const char* rtfFile)
{
    std::string native;
    if (!rtfFile || !win32::NativePath(rtfFile, native))
        return FALSE;
    QFile file(QString::fromUtf8(native.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return FALSE;
    const QByteArray rtf = file.readAll();
    krgrf::EnsureApplication();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return FALSE;
    auto* data = new QMimeData; // the clipboard takes it over
    data->setData(QStringLiteral("text/rtf"), rtf);
    data->setData(QStringLiteral("application/rtf"), rtf);
    clipboard->setMimeData(data);
    return TRUE;
}
