// Printers and PDF files through QPrinter (the printout made whole in memory as a PDF, then handed to the
// file or the printer), the print-abort box, and RTF on the clipboard.
#include <krgrf/qtdevice.h>

#include <krgrf/devices.h>

#include "printdialog.h"

#include <mfc/afxbusy.h>
#include <mfc/afxqt.h>
#include <mfc/afxwin.h>
#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/paths.h>
#include <win32/replace.h>
#include <win32/window.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageLayout>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrintEngine>
#include <QPrinterInfo>

#include <krlib/texts.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace krgrf
{
namespace
{
// A printer of a handle, and the file (native path) it prints into: a PDF, or empty for a printer of the
// system. The file's bytes are kept here: Qt holds a name that is no UTF-8 only in a lossy form.
struct KeptPrinter
{
    std::unique_ptr<QPrinter> printer;
    std::string pdf;
};

// Printer handles: numbers, never pointers into anything.
std::map<std::uintptr_t, KeptPrinter>& Printers()
{
    static std::map<std::uintptr_t, KeptPrinter> printers;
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

KeptPrinter* PrinterOf(HDC handle)
{
    auto it = Printers().find(reinterpret_cast<std::uintptr_t>(handle));
    return it == Printers().end() ? nullptr : &it->second;
}

// The file (native path) a printer prints into: a PDF, chosen in the print dialog or given by name; empty
// for a printer of the system. given are the native paths the printer was given (its proposed file and
// folder), whose bytes a name that Qt gives back keeps.
std::string PdfTarget(const QPrinter& printer, const std::vector<std::string>& given = {})
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return {};
    return afx::NativePathOf(printer.outputFileName(), given);
}

bool Paper(HDC handle, float& width, float& height)
{
    KeptPrinter* kept = PrinterOf(handle);
    QPrinter* printer = kept != nullptr ? kept->printer.get() : nullptr;
    if (printer == nullptr)
        return false;
    const QSizeF size = printer->pageLayout().fullRect(QPageLayout::Millimeter).size();
    width = static_cast<float>(size.width());
    height = static_cast<float>(size.height());
    return true;
}

std::string File(HDC handle)
{
    const KeptPrinter* kept = PrinterOf(handle);
    return kept == nullptr || kept->pdf.empty() ? std::string() : win32::InsidePath(kept->pdf);
}

bool PrintInto(QPrinter& printer, const std::string& pdf, const Document& doc, std::string& error);

bool Print(HDC handle, const Document& doc, std::string& error)
{
    KeptPrinter* kept = PrinterOf(handle);
    if (kept == nullptr)
    {
        error = "the printer is not open";
        return false;
    }
    const bool ok = PrintInto(*kept->printer, kept->pdf, doc, error);
    krg_ClosePrinter(handle);
    return ok;
}

// Names the printer's document by the title (the project's name, as the user knows it) when one is given;
// before the print dialog, which proposes its file name from it.
void NameDocument(QPrinter& printer, const char* title)
{
    if (title != nullptr && *title != '\0')
        printer.setDocName(QString::fromUtf8(win32::NativeName(title)));
}

// A handle of the printer, which prints into the file pdf (native path) or, when that is empty, on paper.
HDC Keep(std::unique_ptr<QPrinter> printer, const std::string& pdf)
{
    static std::uintptr_t next = 0x4B520001;
    SetPrinterDevice({&Paper, &Print, &krg_ClosePrinter, &File});
    // The sheet is the whole paper: the model holds its own margins.
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const std::uintptr_t id = next++;
    Printers().emplace(id, KeptPrinter{std::move(printer), pdf});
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

// Paints the sheets (indexes into the document's pages, in the order given) on a paged device whose sheet
// is the whole paper of the layout, at resolution dots per inch. Between sheets the window's events come
// in: its main window takes no input meanwhile. Cancel in the print-abort box (its button, Enter, its close
// box) and a close of the main window (its close box, a signal that ends the run) end the print there:
// false with no error.
bool PaintDocument(QPagedPaintDevice& device, const QPageLayout& layout, int resolution, const Document& doc,
                   const std::vector<size_t>& sheets, std::string& error)
{
    afx::BusyWork busy;
    QPainter painter;
    if (!painter.begin(&device))
    {
        error = "the printer cannot be started";
        return false;
    }
    CAbortDlg box;
    const bool shown = box.Create("ABORTDLGBOX") != FALSE;
    if (shown)
        box.ShowWindow(SW_SHOWNORMAL);
    char format[64] = {};
    GetResTekst(nullptr, "KRGRF", 3, format, sizeof format);
    const QRectF paper = layout.fullRectPixels(resolution);
    const double scale = paper.width() / static_cast<double>(doc.pageWidth);
    bool first = true;
    for (const size_t sheet : sheets)
    {
        const Page& page = doc.pages[sheet];
        if (shown)
        {
            char text[96];
            std::snprintf(text, sizeof text, *format ? format : "Printing sheet %d", page.number);
            box.SetDlgItemText(1001, text);
            QCoreApplication::processEvents();
        }
        if ((shown && box.m_bCancel) || afx::BusyWork::EndAsked())
        {
            painter.end();
            error.clear();
            return false;
        }
        if (!first && !device.newPage())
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

// Where Qt's print dialog keeps the options it chose for CUPS (its engine's CUPS options, QCUPSSupport).
constexpr auto kCupsOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

// The sheets to print of a printout of count sheets, as indexes in the order to print them: those of the
// page range the print dialog chose (the printout's first sheet is page 1), last first where it chose so,
// and into a file as many copies as it chose (a printer of the system makes its copies itself). False with
// the reason when the range holds none of the sheets.
bool PrintSheets(const QPrinter& printer, size_t count, bool intoFile, std::vector<size_t>& sheets,
                 std::string& error)
{
    const QPageRanges ranges =
        printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    std::vector<size_t> chosen;
    for (size_t i = 0; i < count; ++i)
        if (ranges.isEmpty() || ranges.contains(static_cast<int>(i + 1)))
            chosen.push_back(i);
    if (chosen.empty() && !ranges.isEmpty())
    {
        error = "the pages " + ranges.toString().toStdString() + " are not in the printout, which has " +
                std::to_string(count) + " sheets";
        return false;
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(chosen.begin(), chosen.end());
    const size_t copies = intoFile ? static_cast<size_t>(std::max(1, printer.copyCount())) : 1;
    sheets.clear();
    sheets.reserve(chosen.size() * copies);
    if (printer.collateCopies())
        for (size_t c = 0; c < copies; ++c)
            sheets.insert(sheets.end(), chosen.begin(), chosen.end());
    else
        for (const size_t sheet : chosen)
            sheets.insert(sheets.end(), copies, sheet);
    return true;
}

// The job of a printer of the system for a whole printout: what the print dialog chose, as CUPS takes it.
PrintJob JobOf(const QPrinter& printer, std::string pdf)
{
    PrintJob job;
    // An instance of a printer ("name/instance") prints on its printer.
    job.printer = printer.printerName().section(QLatin1Char('/'), 0, 0).toStdString();
    job.title = printer.docName().toStdString();
    job.pdf = std::move(pdf);
    const QPageLayout layout = printer.pageLayout();
    job.options.emplace_back("media", layout.pageSize().key().toStdString());
    const int copies = printer.copyCount();
    if (copies > 1)
        job.options.emplace_back("copies", std::to_string(copies));
    if (copies > 1 && printer.collateCopies())
        job.options.emplace_back("Collate", "True");
    const bool portrait = layout.orientation() == QPageLayout::Portrait;
    switch (printer.duplex())
    {
    case QPrinter::DuplexAuto:
        job.options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        job.options.emplace_back("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        job.options.emplace_back("sides", "two-sided-short-edge");
        break;
    default:
        job.options.emplace_back("sides", "one-sided");
        break;
    }
    if (!portrait)
        job.options.emplace_back("landscape", "");
    // The rest of what the dialog chose for CUPS, names and values in turn: pages per sheet, the job's hold,
    // priority, billing and banners, and the printer's own options of its properties. A page range among
    // them is left out: the job holds only the sheets of the range already (PrintSheets).
    if (QPrintEngine* engine = printer.printEngine())
    {
        const QStringList more = engine->property(kCupsOptions).toStringList();
        for (qsizetype i = 0; i + 1 < more.size(); i += 2)
            if (more[i] != QLatin1String("page-ranges"))
                job.options.emplace_back(more[i].toStdString(), more[i + 1].toStdString());
    }
    return job;
}

PrintSpooler& Spooler()
{
    static PrintSpooler spooler = &SpoolToCups;
    return spooler;
}

// Prints on the printer, or into the PDF file target (native path) when it is not empty. The printout is
// made whole in memory, a PDF, before anything leaves the program: a PDF file is handed to the output
// writer, which replaces the target only when every byte is on disk (a write that fails, on a full disk or
// a write-protected file, leaves it as it was and says why); a printer gets it as one job. A print that
// ends before its last sheet prints nothing and writes nothing.
bool PrintInto(QPrinter& printer, const std::string& target, const Document& doc, std::string& error)
{
    EnsureApplication();
    std::vector<size_t> sheets;
    if (!PrintSheets(printer, doc.pages.size(), !target.empty(), sheets, error))
        return false;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(printer.resolution());
        QPageLayout layout = printer.pageLayout();
        layout.setMode(QPageLayout::FullPageMode);
        writer.setPageLayout(layout);
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        if (!PaintDocument(writer, layout, writer.resolution(), doc, sheets, error))
            return false;
    }
    std::string pdf(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (target.empty())
        return Spooler()(JobOf(printer, std::move(pdf)), error);
    if (!win32::WriteOutputFile(target, pdf))
    {
        error = win32::WriteFailureReason(win32::LastWriteFailure());
        return false;
    }
    return true;
}
} // namespace

bool PrintDocument(QPrinter& printer, const Document& doc, std::string& error)
{
    return PrintInto(printer, PdfTarget(printer), doc, error);
}

PrintSpooler SetPrintSpooler(PrintSpooler spooler)
{
    return std::exchange(Spooler(), spooler != nullptr ? spooler : &SpoolToCups);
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
    krgrf::NameDocument(*p, title);
    // Without a printer of the system the PDF is the only way to print: the dialog starts with the
    // project's own name and folder (it would propose print.pdf in the home folder).
    // A folder whose name Qt cannot hold gives way to the nearest one above it that it can.
    std::string native;
    if (pdfFile && *pdfFile && QPrinterInfo::defaultPrinter().isNull() && win32::NativePath(pdfFile, native))
    {
        const size_t slash = native.rfind('/');
        if (slash != std::string::npos && slash > 0)
            native = afx::FolderQtCanShow(native.substr(0, slash)) + native.substr(slash);
        p->setOutputFileName(afx::QtPathOf(native));
    }
    krgrf::PrintDialog dialog(p.get());
    // The page range and the list of pages are the print's to honour (on the printer, not as an option for
    // CUPS): so they hold for a PDF as for a printer of the system.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintPageRange);
    if (afx::RunModal(owner, dialog) != QDialog::Accepted)
        return FALSE;
    std::vector<std::string> given;
    if (!native.empty())
        given = {native, native.substr(0, native.rfind('/'))};
    const std::string pdf = krgrf::PdfTarget(*p, given);
    *printer = krgrf::Keep(std::move(p), pdf);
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
                                  : QPrinterInfo::printerInfo(QString::fromUtf8(win32::NativeName(wanted)));
    if (info.isNull())
        return FALSE;
    auto p = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!p->isValid())
        return FALSE;
    krgrf::NameDocument(*p, title);
    *printer = krgrf::Keep(std::move(p), {});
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
    // Nothing is written before the document is printed whole (krgrf::PrintDocument).
    krgrf::EnsureApplication();
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    // Qt's form of the name only marks the printer as one of a file: the file is the native bytes.
    p->setOutputFileName(afx::QtPathOf(native));
    p->setPageSize(QPageSize(QPageSize::A4));
    krgrf::NameDocument(*p, title);
    *printer = krgrf::Keep(std::move(p), native);
    return TRUE;
}

std::string krg_GetPrinterFile(HDC printer)
{
    return krgrf::File(printer);
}

void krg_ClosePrinter(HDC printer)
{
    krgrf::Printers().erase(reinterpret_cast<std::uintptr_t>(printer));
}

BOOL krg_Rtf2Clip(HWND, const char* rtfFile)
{
    if (!rtfFile || !*rtfFile)
        return FALSE;
    // What the RTF output just wrote is taken from memory; another file is read back only when it is a
    // regular file (a pipe or a device would wait for ever, or give other bytes).
    QByteArray rtf;
    if (const std::string written = krgrf::LastRtfOutput(rtfFile); !written.empty())
        rtf = QByteArray(written.data(), static_cast<qsizetype>(written.size()));
    else
    {
        std::string native;
        struct stat st
        {
        };
        if (!win32::NativePath(rtfFile, native) || ::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return FALSE;
        QFile file(QFile::decodeName(native.c_str()));
        if (!file.open(QIODevice::ReadOnly))
            return FALSE;
        rtf = file.readAll();
    }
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
