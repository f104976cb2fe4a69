// The devices of the page engine on Qt: painting pages (screen, printer, PDF), printers and the
// clipboard. Target krgrfqt (GUI build only).
#pragma once

#include <krgrf/krgrf.h>
#include <krgrf/page.h>

#include <string>
#include <utility>
#include <vector>

class QPageLayout;
class QPainter;
class QPrinter;

namespace krgrf
{
// Paints a page with the painter, scale pixels per millimetre of the sheet, the sheet's top left at
// the painter's origin.
void PaintPage(QPainter& painter, const Document& doc, const Page& page, double scale);
// Prints every page of a document on the printer (the sheet fills the paper). The printout is made whole
// in memory as a PDF first: a printer that prints into a PDF file (by name, or "Print to file" of the
// print dialog) hands it to the one output writer, a printer of the system gets it as one job. A print
// that the user's Cancel in the abort box or a close of the main window ends prints and writes nothing
// (false, no error). False with the reason when the printer or the file failed.
bool PrintDocument(QPrinter& printer, const Document& doc, std::string& error);
// A whole printout for a printer of the system: the printer, the job's title, the options the print
// dialog chose (CUPS names and values) and the PDF.
struct PrintJob
{
    std::string printer;
    std::string title;
    std::vector<std::pair<std::string, std::string>> options;
    std::string pdf;
};
// Hands a job to its printer; false with the reason.
using PrintSpooler = bool (*)(const PrintJob& job, std::string& error);
// The job into the printer's queue of CUPS, as one PDF document; cancelled again when it cannot be sent
// whole.
bool SpoolToCups(const PrintJob& job, std::string& error);
// The spooler the prints hand their jobs to (CUPS; null sets it again); returns the one before.
PrintSpooler SetPrintSpooler(PrintSpooler spooler);
// The paper and orientation of the print setup (A4 portrait until the user chooses), and a printer set to
// them.
QPageLayout& PrintSetupLayout();
void ApplyPrintSetup(QPrinter& printer);
} // namespace krgrf

// Printers: handles that krg_Init takes as its printer. The print dialog (owner disabled while it
// runs), a printer by name (CUPS; the system's default printer for an empty name) and a PDF file.
// FALSE when cancelled or not available. A handle is released by the krg_End of the output it was used
// for, or by krg_ClosePrinter. title names the printed document (the PDF's title, the printer's job);
// pdfFile is the file the dialog proposes for printing into a PDF (program path; when the system has no
// printer the dialog starts with it).
BOOL krg_PrintDialog(HWND owner, HDC* printer, const char* pdfFile = nullptr, const char* title = nullptr);
// The print setup: the paper and orientation the print dialog starts from (owner disabled while it runs);
// FALSE when cancelled. The framework's print-setup command runs it.
BOOL krg_PrintSetupDialog(HWND owner);
BOOL krg_MvOpenPrinter(tagTHDC* ctx, HWND owner, HDC* printer, int flags, int verb, const char* name,
                       const char* title = nullptr);
BOOL krg_OpenPdfPrinter(const char* file, HDC* printer, const char* title = nullptr);
void krg_ClosePrinter(HDC printer);
// The file (program path) a printer prints into: its PDF; empty for a printer of the system.
std::string krg_GetPrinterFile(HDC printer);
// Puts an RTF file on the clipboard as "text/rtf" (and its text as plain text).
BOOL krg_Rtf2Clip(HWND owner, const char* rtfFile);
