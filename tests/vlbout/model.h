// The page model of a project's whole printout as its device gets it, at the font heights of the output
// settings, and pictures of its sheets.
#pragma once

#include "example.h"
#include "rtf_pictures.h"

#include <krgrf/qtdevice.h>
#include <pictures.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <optional>
#include <string>
#include <vector>

namespace vlbtest
{
// A renderer that keeps the page model of its output, as the device gets it.
class KeptModel : public CVelbTabelKrg
{
public:
    using CVelbTabelKrg::CVelbTabelKrg;
    void PrintBody(int mode) override
    {
        CVelbTabelKrg::PrintBody(mode);
        if (const krgrf::Document* doc = krg_GetDocument(GetDC()))
            model = *doc;
    }
    krgrf::Document model;
};

// Runs a renderer's output on the printer (a PDF by the print verb), the screen or into an RTF file (by the
// RTF verb, C:\\out.rtf), with the table, heading and figure fonts of the screen and of the printer at these
// heights; the page model is the renderer's.
inline void RunModel(KeptModel& renderer, CMvApplicationInfo& info, int mode, int screen, int printer)
{
    info.SetFonthoogteTabel(screen, 0);
    info.SetFonthoogteTabelKop(screen, 0);
    info.SetFonthoogteTabel(printer, 1);
    info.SetFonthoogteTabelKop(printer, 1);
    info.SetFonthoogteGrafiek(screen, 0);
    info.SetFonthoogteGrafiek(printer, 1);
    std::optional<ShellVerbs> verbs;
    if (mode == OUTPUT_PRINTER)
        verbs.emplace(3, "C:\\out.pdf");
    else if (mode == OUTPUT_RTF)
        verbs.emplace(4, "C:\\out.rtf");
    EXPECT_EQ(renderer.RunOutput(mode, 0, nullptr, nullptr), 0);
    QCoreApplication::processEvents(); // the list window's own start, before it goes
    renderer.DestroyLstoutWindow();
}

// The page model of a project's whole printout on the printer (a PDF by the print verb) or the screen, with
// the table, heading and figure fonts of the screen and of the printer at these heights.
inline krgrf::Document Model(CVelbarnDoc& doc, int mode, int screen, int printer,
                             std::vector<int> secties = {0, 1, 2, 3, 4, 5})
{
    Setting setting;
    KeptModel renderer(&setting.info);
    renderer.SetSecties(std::move(secties));
    renderer.SetSorteerSelectie(doc.SorteerSelectie);
    renderer.SetResults(Calculate(doc));
    RunModel(renderer, setting.info, mode, screen, printer);
    renderer.FreeResults();
    return renderer.model;
}

// A project's printouts of some sections on the printer, the screen and into an RTF, its calculation made
// once: the page model of each at a font height (the screen's and the printer's alike), the RTF's as its
// pictures show it.
class Printouts
{
public:
    explicit Printouts(CVelbarnDoc& doc, std::vector<int> secties = {1, 5}) : renderer_(&setting_.info)
    {
        renderer_.SetSecties(std::move(secties));
        renderer_.SetSorteerSelectie(doc.SorteerSelectie);
        renderer_.SetResults(Calculate(doc));
    }
    ~Printouts() { renderer_.FreeResults(); }
    Printouts(const Printouts&) = delete;
    Printouts& operator=(const Printouts&) = delete;

    const structBerekeningResultaat* Result() const { return renderer_.GetResults(); }
    // The page model of the output made last, and the RTF written last.
    const krgrf::Document& PageModel() const { return renderer_.model; }
    std::string Rtf() const { return setting_.drive.ReadFile("out.rtf"); }

    krgrf::Document Model(int mode, int height, const std::string& name)
    {
        RunModel(renderer_, setting_.info, mode, height, height);
        if (mode != OUTPUT_RTF)
            return renderer_.model;
        return AsItsPicturesShowIt(renderer_.model, Rtf(), name);
    }

private:
    Setting setting_;
    KeptModel renderer_;
};

// Pictures of sheets of a model in the build's picture folder, "<name>-<sheet>.png" (from 1), 4 pixels to
// the millimetre (or as many as asked).
inline void SaveSheets(const krgrf::Document& doc, const std::string& name, size_t first, size_t count,
                       double scale = 4)
{
    for (size_t i = first; i < first + count && i < doc.pages.size(); ++i)
    {
        QImage image(static_cast<int>(doc.pageWidth * scale), static_cast<int>(doc.pageHeight * scale),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        krgrf::PaintPage(painter, doc, doc.pages[i], scale);
        painter.end();
        image.save(QString::fromStdString(testkit::PicturePath(name + "-" + std::to_string(i + 1) + ".png")));
    }
}
} // namespace vlbtest
