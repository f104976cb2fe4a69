// The Qt devices of the page engine: painting, PDF files with their titles, the print dialog's proposal
// and the clipboard.
#include "print_dialog.h"

#include <krgrf/qtdevice.h>
#include <krlib/msgbox.h>

#include <mfc/afxqt.h>
#include <mfc/afxtesting.h>
#include <templates.h>
#include <testkit.h>
#include <win32/codepage.h>
#include <win32/paths.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
using krgrftest::App;

krgrf::Document Sample()
{
    krgrf::Document doc;
    doc.fonts.assign(5, krgrf::Font{"Courier New", 3.5f, false, true});
    doc.pages.resize(2);
    doc.pages[1].number = 2;
    krgrf::Polygon solid;
    solid.points = {{10, 10}, {50, 10}, {50, 30}, {10, 30}};
    doc.pages[0].elements.push_back({solid, -1});
    krgrf::Polygon hatched = solid;
    for (auto& p : hatched.points)
        p.y += 40;
    hatched.brush.style = krgrf::Brush::Hatched;
    hatched.brush.hatch = 3;
    doc.pages[0].elements.push_back({hatched, -1});
    krgrf::Text t;
    t.at = {10, 100};
    t.text = "MRd 83.1 q";
    t.attr = " FF      H";
    doc.pages[0].elements.push_back({t, -1});
    return doc;
}

int Dark(const QImage& image, QRect r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}

TEST(KrgrfQt, PagesPaintFillsHatchesAndTextsInTheirPlaces)
{
    App();
    const krgrf::Document doc = Sample();
    const double scale = 4; // pixels per mm
    QImage image(210 * 4, 297 * 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        krgrf::PaintPage(painter, doc, doc.pages[0], scale);
    }
    const QRect filled(45, 45, 150, 70), hatched(45, 205, 150, 70);
    EXPECT_EQ(Dark(image, filled), filled.width() * filled.height());
    const int hatch = Dark(image, hatched);
    EXPECT_GT(hatch, hatched.width() * hatched.height() / 10);
    EXPECT_LT(hatch, hatched.width() * hatched.height() / 2);
    // The text stands on its baseline right of its anchor, ten cells of 2.1 mm long.
    EXPECT_GT(Dark(image, QRect(40, 385, 84, 16)), 50);
    EXPECT_EQ(Dark(image, QRect(40 + 84 + 8, 380, 40, 30)), 0);
    EXPECT_EQ(Dark(image, QRect(40, 410, 200, 30)), 0);
}

TEST(KrgrfQt, PdfPrinterWritesEverySheetAndReplacesTheFileOnlyWhenDone)
{
    App();
    testkit::TempDrive drive;
    drive.WriteFile("out.pdf", "old");
    HDC printer = nullptr;
    ASSERT_TRUE(krg_OpenPdfPrinter("C:\\out.pdf", &printer));
    krg_ClosePrinter(printer); // given up before printing: the old file stays
    EXPECT_EQ(drive.ReadFile("out.pdf"), "old");

    tagTHDC ctx;
    ASSERT_TRUE(krg_MvOpenPrinter(&ctx, nullptr, &printer, 1, 3, "C:\\out.pdf", "Velbarn - beam.vlb"));
    krg_InitthDC(&ctx, "krvlb", "", 1, 0, 2, 0, nullptr);
    krg_InitPrnthDC(&ctx, 7, 20, 10, 20, 10);
    ASSERT_TRUE(krg_Init(&ctx, nullptr, printer, 2));
    EXPECT_NEAR(ctx.fPageWidth, 210, 0.5);
    EXPECT_NEAR(ctx.fPageHeight, 297, 0.5);
    for (int i = 0; i < 100; ++i)
        krg_Printf(&ctx, "row %d", i);
    EXPECT_EQ(ctx.iPage, 8); // two sheets from sheet 7
    ASSERT_TRUE(krg_End(&ctx));
    const std::string pdf = drive.ReadFile("out.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
    EXPECT_FALSE(drive.Exists("out.pdf.krgrf-tmp"));
    // The document's title, as PDF readers show it (UTF-16).
    const QByteArray title = QString("Velbarn - beam.vlb").toUtf8();
    std::string utf16;
    for (char c : title)
        utf16 += std::string(1, '\0') + c;
    EXPECT_NE(pdf.find("/Title"), std::string::npos);
    EXPECT_NE(pdf.find(utf16), std::string::npos) << "the PDF is titled";
}

TEST(KrgrfQt, ThePrintDialogProposesThePdfOfTheProjectWithItsTitle)
{
    App();
    testkit::TempDrive drive;
    QString file, title;
    bool toFile = false;
    // While the dialog is open: what it proposes, then Cancel.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         for (QWidget* w : QApplication::topLevelWidgets())
                             if (auto* dialog = qobject_cast<QPrintDialog*>(w); dialog && dialog->isVisible())
                             {
                                 file = dialog->printer()->outputFileName();
                                 title = dialog->printer()->docName();
                                 toFile = dialog->testOption(QAbstractPrintDialog::PrintToFile);
                                 dialog->reject();
                             }
                     });
    timer.start(10);
    HDC printer = nullptr;
    EXPECT_FALSE(krg_PrintDialog(nullptr, &printer, "C:\\projects\\beam.pdf", "Velbarn - beam.vlb"));
    timer.stop();
    EXPECT_EQ(printer, nullptr);
    EXPECT_TRUE(toFile) << "printing into a file is offered";
    EXPECT_EQ(title, "Velbarn - beam.vlb");
    // The offscreen system has no printer: the dialog starts with the PDF beside the project.
    EXPECT_EQ(file.toStdString(), drive.Native("projects/beam.pdf"));
}

// The print dialog and the print setup run modal over their owner: it is disabled while the dialog is open
// and enabled after, and an owner that was disabled before stays so.
TEST(KrgrfQt, ThePrintDialogsDisableTheirOwnerWhileTheyRun)
{
    App();
    CDialog owner;
    ASSERT_TRUE(
        owner.CreateIndirect(uitest::Dialog(100, 40, {uitest::Item("STATIC", 10, "q", 0, 5, 5, 20, 10)})));
    HDC printer = nullptr;
    const struct
    {
        const char* name;
        std::function<BOOL()> run;
    } dialogs[] = {{"print", [&] { return krg_PrintDialog(owner.m_hWnd, &printer); }},
                   {"print setup", [&] { return krg_PrintSetupDialog(owner.m_hWnd); }}};
    for (const auto& d : dialogs)
        for (const bool enabled : {true, false})
        {
            SCOPED_TRACE(std::string(d.name) + (enabled ? ", owner enabled" : ", owner disabled"));
            owner.EnableWindow(enabled);
            int ownerWhileOpen = -1;
            QTimer timer;
            QObject::connect(
                &timer, &QTimer::timeout,
                [&]
                {
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if ((qobject_cast<QPrintDialog*>(w) || qobject_cast<QPageSetupDialog*>(w)) &&
                            w->isVisible())
                        {
                            ownerWhileOpen = IsWindowEnabled(owner.m_hWnd) ? 1 : 0;
                            static_cast<QDialog*>(w)->reject();
                        }
                });
            timer.start(10);
            EXPECT_FALSE(d.run());
            timer.stop();
            EXPECT_EQ(ownerWhileOpen, 0) << "the dialog ran, its owner disabled";
            EXPECT_EQ(IsWindowEnabled(owner.m_hWnd) != FALSE, enabled);
        }
    EXPECT_EQ(printer, nullptr);
    owner.DestroyWindow();
}

// Prints the sample into the printer's file; false when the output failed.
bool PrintSample(HDC printer)
{
    tagTHDC ctx;
    krg_InitthDC(&ctx, "krvlb", "", 1, 0, 2, 0, nullptr);
    krg_InitPrnthDC(&ctx, 1, 20, 10, 20, 10);
    if (!krg_Init(&ctx, nullptr, printer, 2))
        return false;
    krg_Printf(&ctx, "row");
    return krg_End(&ctx) != FALSE;
}

TEST(KrgrfQt, APdfNameThatIsNoUtf8IsWrittenByItsBytes)
{
    // The name passed through Qt, which holds each such byte as U+FFFD: "Balk\xE9.pdf" replaced an existing
    // "Balk\uFFFD.pdf", and a name of 255 bytes \xFF became one of 765, refused.
    App();
    testkit::TempDrive drive;
    const std::string twin = "Balk\xEF\xBF\xBD.pdf";
    drive.WriteFile(twin, "another file");
    drive.WriteFile("dir\xE9/.keep", "");
    for (const std::string& name : {std::string("Balk\xE9.pdf"), std::string(251, '\xFF') + ".pdf"})
    {
        SCOPED_TRACE(name.size());
        HDC printer = nullptr;
        ASSERT_TRUE(krg_OpenPdfPrinter(("C:\\" + win32::InsideName(name)).c_str(), &printer));
        ASSERT_TRUE(PrintSample(printer));
        EXPECT_EQ(drive.ReadFile(name).rfind("%PDF-", 0), 0u);
    }
    // Printed into a file from the print dialog (the system has no printer: it proposes the PDF), also where
    // the folder's name is no UTF-8, which the dialog cannot show: it proposes the name in the folder above.
    const struct
    {
        std::string proposed, written;
    } proposals[] = {{"Balk\xE9.pdf", "Balk\xE9.pdf"}, {"dir\xE9/D\xE9.pdf", "D\xE9.pdf"}};
    for (const auto& k : proposals)
    {
        SCOPED_TRACE(k.proposed);
        std::filesystem::remove(drive.Native(k.written));
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             for (QWidget* w : QApplication::topLevelWidgets())
                                 if (auto* dialog = qobject_cast<QPrintDialog*>(w);
                                     dialog && dialog->isVisible())
                                     dialog->accept();
                         });
        timer.start(10);
        HDC printer = nullptr;
        const std::string proposed = win32::InsidePath(drive.Native(k.proposed));
        const BOOL chosen = krg_PrintDialog(nullptr, &printer, proposed.c_str(), "Velbarn - Balk.vlb");
        timer.stop();
        ASSERT_TRUE(chosen);
        ASSERT_TRUE(PrintSample(printer));
        EXPECT_EQ(drive.ReadFile(k.written).rfind("%PDF-", 0), 0u);
    }
    EXPECT_EQ(drive.ReadFile(twin), "another file");
}

TEST(KrgrfQt, APdfFromThePrintDialogHoldsTheSheetsChosenInIt)
{
    // The dialog offered its page range for a PDF too, but the print took it from the options for CUPS,
    // which a PDF has none of: every sheet was written. Its list of pages was not let in for a PDF (the
    // click on "Pages" did nothing), and where it was, every list was refused ("1 does not follow the
    // correct syntax"): the dialog checked the printer's ranges before it took them from the list.
    App();
    testkit::TempDrive drive;
    krlib::MessageBoxRecorder boxes;
    krgrftest::PrintChoices range, reversed, copies, beyond, one, list, listReversed, listBeyond, wrong;
    range.from = 2, range.to = 3;
    reversed.reverse = true;
    copies.from = 4, copies.to = 5, copies.copies = 2;
    beyond.from = 7, beyond.to = 9;
    one.pages = "1";
    list.pages = "2,4-5";
    listReversed.pages = "5-6,1", listReversed.reverse = true;
    listBeyond.pages = "7,9";
    wrong.pages = "4-2";
    const struct
    {
        const char* what;
        krgrftest::PrintChoices choices;
        std::vector<int> sheets; // empty: none printed
        const char* refused;     // by the dialog, which stays open
    } cases[] = {
        {"pages 2 to 3", range, {2, 3}, nullptr},
        {"last first", reversed, {6, 5, 4, 3, 2, 1}, nullptr},
        {"two copies of pages 4 to 5", copies, {4, 5, 4, 5}, nullptr},
        {"pages beyond the printout", beyond, {}, nullptr},
        {"the list 1", one, {1}, nullptr},
        {"the list 2,4-5", list, {2, 4, 5}, nullptr},
        {"the list 5-6,1 last first", listReversed, {6, 5, 1}, nullptr},
        {"a list beyond the printout", listBeyond, {}, nullptr},
        {"a list that names no pages", wrong, {}, "refused: 4-2 does not follow the correct syntax"}};
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.what);
        drive.WriteFile("sheets.pdf", "the earlier PDF");
        std::string missing;
        // The offscreen system has no printer: the dialog prints into the PDF it proposes.
        HDC printer = krgrftest::PrintDialogWith(k.choices, missing, "C:\\sheets.pdf");
        if (k.refused)
        {
            EXPECT_EQ(missing.rfind(k.refused, 0), 0u) << missing;
            EXPECT_EQ(printer, nullptr);
            EXPECT_TRUE(drive.ReadFile("sheets.pdf") == "the earlier PDF") << "nothing is written";
            continue;
        }
        ASSERT_NE(printer, nullptr) << missing;
        EXPECT_EQ(missing, "") << "the dialog has every widget";
        EXPECT_EQ(krgrftest::PrintNumberedSheets(printer, 6), !k.sheets.empty());
        if (k.sheets.empty())
            EXPECT_TRUE(drive.ReadFile("sheets.pdf") == "the earlier PDF") << "nothing is written";
        else
            EXPECT_EQ(krgrftest::SheetsOfPdf(drive.Native("sheets.pdf")), k.sheets);
    }
    // Only the pages beyond the printout are said, and why.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_NE(boxes.Boxes()[0].text.find("the pages 7-9 are not in the printout, which has 6 sheets"),
              std::string::npos)
        << boxes.Boxes()[0].text;
    EXPECT_NE(boxes.Boxes()[1].text.find("the pages 7,9 are not in the printout, which has 6 sheets"),
              std::string::npos)
        << boxes.Boxes()[1].text;
}

TEST(KrgrfQt, RtfGoesOnTheClipboardAsRtf)
{
    App();
    testkit::TempDrive drive;
    const std::string rtf = "{\\rtf1\\ansi Table}";
    drive.WriteFile("a.rtf", rtf);
    ASSERT_TRUE(krg_Rtf2Clip(nullptr, "C:\\a.rtf"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data("text/rtf").toStdString(), rtf);
    EXPECT_FALSE(krg_Rtf2Clip(nullptr, "C:\\missing.rtf"));
}
} // namespace

TEST(PrintSetup, ThePrintDialogsPrinterTakesThePaperAndOrientationChosen)
{
    App();
    const QPageLayout voor = krgrf::PrintSetupLayout();
    EXPECT_EQ(QPageSize::A4, voor.pageSize().id());
    krgrf::PrintSetupLayout() = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF());
    QPrinter printer(QPrinter::HighResolution);
    krgrf::ApplyPrintSetup(printer);
    EXPECT_EQ(QPageSize::A5, printer.pageLayout().pageSize().id());
    EXPECT_EQ(QPageLayout::Landscape, printer.pageLayout().orientation());
    krgrf::PrintSetupLayout() = voor;
}

namespace
{
// The sample on many sheets, each numbered.
krgrf::Document LongSample(int sheets)
{
    krgrf::Document doc = Sample();
    doc.pages.resize(static_cast<size_t>(sheets), doc.pages[0]);
    for (int i = 0; i < sheets; ++i)
        doc.pages[static_cast<size_t>(i)].number = i + 1;
    return doc;
}

// The print-abort box, as its template in the text library has it.
bool AbortBoxTemplate(HINSTANCE module, LPCSTR name, win32::DialogTemplate& out)
{
    if (IS_INTRESOURCE(name) || std::string(name) != "ABORTDLGBOX")
        return win32::LoadDialogTemplate(module, name, out);
    out = uitest::Dialog(
        160, 60,
        {uitest::Item("STATIC", 1001, "", SS_CENTER, 7, 12, 146, 10),
         uitest::Item("BUTTON", IDCANCEL, "Cancel", BS_DEFPUSHBUTTON | WS_TABSTOP, 55, 36, 50, 14)},
        WS_POPUP | WS_CAPTION | DS_MODALFRAME);
    out.caption = "Status";
    return true;
}

// The window of the print-abort box that shows, or null.
HWND AbortBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Status")
            return reinterpret_cast<HWND>(w->property("krvlb_hwnd").value<qulonglong>());
    return nullptr;
}

// The jobs handed to the printer of the system.
std::vector<krgrf::PrintJob> g_jobs;
bool RecordJob(const krgrf::PrintJob& job, std::string&)
{
    g_jobs.push_back(job);
    return true;
}
} // namespace

TEST(KrgrfQt, APrintCancelledInItsBoxPrintsNothingAndLeavesAnEarlierPdfAsItWas)
{
    // Cancel broke out of the sheets and ended the print as if it were done: the PDF of the sheets so far
    // replaced the earlier one, and a printer printed them.
    App();
    testkit::TempDrive drive;
    auto loader = afx::SetDialogTemplateLoader(&AbortBoxTemplate);
    const krgrf::PrintSpooler spooler = krgrf::SetPrintSpooler(&RecordJob);
    const krgrf::Document doc = LongSample(12);
    const struct
    {
        const char* what;
        std::function<void(HWND box)> cancel;
    } ways[] = {{"its Cancel button",
                 [](HWND box)
                 {
                     const HWND button = ::GetDlgItem(box, IDCANCEL);
                     afx::test::Click(button, 5, 5);
                 }},
                {"Enter", [](HWND box) { afx::test::PressKey(VK_RETURN, 0, box); }},
                {"its close box", [](HWND box) { afx::QtWidgetOf(box)->window()->close(); }}};
    for (const auto& way : ways)
        for (const bool pdf : {true, false})
        {
            SCOPED_TRACE(std::string(way.what) + (pdf ? ", into a PDF" : ", on a printer"));
            drive.WriteFile("out.pdf", "the earlier PDF");
            g_jobs.clear();
            QPrinter printer(QPrinter::HighResolution);
            if (pdf)
            {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(QString::fromStdString(drive.Native("out.pdf")));
            }
            bool cancelled = false;
            QTimer timer;
            QObject::connect(&timer, &QTimer::timeout,
                             [&]
                             {
                                 const HWND box = AbortBox();
                                 char text[64] = {};
                                 if (!cancelled && box != nullptr &&
                                     ::GetDlgItemTextA(box, 1001, text, sizeof text) > 0 &&
                                     std::string(text) == "Printing sheet 3")
                                 {
                                     cancelled = true;
                                     way.cancel(box);
                                 }
                             });
            timer.start(0);
            std::string error = "unchanged";
            EXPECT_FALSE(krgrf::PrintDocument(printer, doc, error));
            timer.stop();
            EXPECT_TRUE(cancelled);
            EXPECT_EQ(error, "") << "a cancelled print says nothing";
            EXPECT_TRUE(drive.ReadFile("out.pdf") == "the earlier PDF") << "an earlier PDF stays as it was";
            EXPECT_TRUE(g_jobs.empty()) << "nothing reached the printer";
            EXPECT_EQ(AbortBox(), nullptr) << "the box is gone";
        }

    // Not cancelled, the printer gets the whole printout as one job, with what the dialog chose.
    g_jobs.clear();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Velbarn - beam.vlb");
    printer.setCopyCount(2);
    std::string error;
    ASSERT_TRUE(krgrf::PrintDocument(printer, doc, error)) << error;
    ASSERT_EQ(g_jobs.size(), 1u);
    EXPECT_NE(g_jobs[0].pdf.find("/Count 12"), std::string::npos) << "every sheet";
    EXPECT_EQ(g_jobs[0].title, "Velbarn - beam.vlb");
    EXPECT_NE(std::find(g_jobs[0].options.begin(), g_jobs[0].options.end(),
                        std::pair<std::string, std::string>("copies", "2")),
              g_jobs[0].options.end());
    krgrf::SetPrintSpooler(spooler);
    afx::SetDialogTemplateLoader(loader);
}
