// The page model of a project's whole printout as its device gets it, at the font heights of the output
// settings, and pictures of its sheets.
#pragma once

#include "example.h"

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

// The page model of a project's whole printout on the printer (a PDF by the print verb) or the screen, with
// the table, heading and figure fonts of the screen and of the printer at these heights.
inline krgrf::Document Model(CVelbarnDoc& doc, int mode, int screen, int printer,
                             std::vector<int> secties = {0, 1, 2, 3, 4, 5})
{
    Setting setting;
    setting.info.SetFonthoogteTabel(screen, 0);
    setting.info.SetFonthoogteTabelKop(screen, 0);
    setting.info.SetFonthoogteTabel(printer, 1);
    setting.info.SetFonthoogteTabelKop(printer, 1);
    setting.info.SetFonthoogteGrafiek(screen, 0);
    setting.info.SetFonthoogteGrafiek(printer, 1);
    KeptModel renderer(&setting.info);
    renderer.SetSecties(std::move(secties));
    renderer.SetSorteerSelectie(doc.SorteerSelectie);
    renderer.SetResults(Calculate(doc));
    std::optional<ShellVerbs> verbs;
    if (mode == OUTPUT_PRINTER)
        verbs.emplace(3, "C:\\out.pdf");
    EXPECT_EQ(renderer.RunOutput(mode, 0, nullptr, nullptr), 0);
    renderer.FreeResults();
    QCoreApplication::processEvents(); // the list window's own start, before it goes
    renderer.DestroyLstoutWindow();
    return renderer.model;
}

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
