// Pages painted with Qt: the list window, the printer and PDF files.
#include <krgrf/qtdevice.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <map>
#include <tuple>

namespace krgrf
{
namespace
{
// Red sits in the lowest byte, then green, then blue: 0x00FF8000 gives red 0, green 128, blue 255.
// The top byte is ignored, so the colour is opaque.
QColor Colour(std::uint32_t c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// The face to paint with: the font's own when it is installed, else the fixed-pitch face at hand.
QString Face(const std::string& face)
{
    // A face is looked up among the installed fonts once and the choice kept for the run, so a
    // font installed later is not seen for a name already asked for.
    static std::map<std::string, QString> known;
    auto it = known.find(face);
    if (it != known.end())
        return it->second;
    const QString wanted = QString::fromLatin1(face.c_str());
    QString chosen = QStringLiteral("DejaVu Sans Mono");
    // An installed face that is not fixed-pitch is passed over too: its wide glyphs would not fit
    // the equal cells of DrawCells.
    if (QFontDatabase::families().contains(wanted, Qt::CaseInsensitive) &&
        QFontDatabase::isFixedPitch(wanted))
        chosen = wanted;
    known.emplace(face, chosen);
    return chosen;
}

// The raw font of a face at a pixel size (kept: the same few fonts serve every page).
QRawFont Raw(const Font& f, double em)
{
    static std::map<std::tuple<std::string, bool, int>, QRawFont> fonts;
    // Qt takes only pixel sizes above zero. Rounding also lets near sizes share one font: 9.6 and
    // 10.4 both use 10.
    const int pixels = std::max(1, static_cast<int>(std::lround(em)));
    const auto key = std::make_tuple(f.face, f.bold, pixels);
    auto it = fonts.find(key);
    if (it == fonts.end())
    {
        QFont font(Face(f.face));
        font.setPixelSize(pixels);
        font.setBold(f.bold);
        font.setStyleHint(QFont::Monospace);
        it = fonts.emplace(key, QRawFont::fromFont(font)).first;
    }
    return it->second;
}

// Draws a text with every character in its own cell: glyphs placed one by one, whatever the font's advance.
void DrawCells(QPainter& painter, const QPointF& at, const QString& text, const QRawFont& raw, double cell)
{
    // The glyphs are looked up without shaping, so no ligature joins two characters and index i is
    // the cell number.
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        positions.append(QPointF(cell * static_cast<double>(i), 0));
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(at, run);
}

// Scale is device dots per document unit: at 10, the point (2, 3.5) lands on (20, 35).
QPointF P(Point p, double scale)
{
    return {p.x * scale, p.y * scale};
}

QPen MakePen(const Pen& p, double scale)
{
    QPen pen(Colour(p.color));
    // A thin line never falls below one dot: width 0.1 at scale 4 would be 0.4 and becomes 1.
    pen.setWidthF(std::max(1.0, static_cast<double>(p.width) * scale));
    pen.setStyle(p.style == Pen::Dash ? Qt::DashLine : p.style == Pen::Dot ? Qt::DotLine : Qt::SolidLine);
    // A flat cap ends the line exactly at its end point; Qt's default square cap would run half a
    // width past it.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void PaintText(QPainter& painter, const Document& doc, const Text& t, double scale)
{
    const Font& f = doc.FontOf(t.font);
    float dx = 0, dy = 0;
    TextOffset(t, f, dx, dy);
    const double cell = f.height * kMonoAdvance * scale;
    painter.save();
    // Moving to the anchor before turning makes the text turn about its anchor, and the offsets
    // below run along and across the turned baseline.
    painter.translate(P(t.at, scale));
    // Qt turns clockwise for a positive angle, so the sign is changed: an angle of 90 reads
    // upwards.
    painter.rotate(-t.angle);
    painter.setPen(Colour(t.color));
    for (const Run& r : SplitRuns(t.text, t.attr))
    {
        const double size = r.kind == Run::Plain ? 1.0 : 0.7;
        // Lift is upwards and is subtracted because y grows downwards: at height 4 a subscript
        // drops by 1 and a superscript rises by 1.6.
        const double lift = r.kind == Run::Sub ? -0.25 * f.height : r.kind == Run::Super ? 0.4 * f.height : 0;
        // The column counts full-size cells, even for a run whose own characters step by 0.7 of a
        // cell.
        const QPointF at((dx + f.height * kMonoAdvance * static_cast<float>(r.column)) * scale,
                         (dy - lift) * scale);
        // A sub- or superscript starts in its cell and keeps its smaller characters together.
        DrawCells(painter, at, QString::fromUtf8(r.utf8.c_str()), Raw(f, f.height * size * scale),
                  cell * size);
    }
    painter.restore();
}
} // namespace

// Elements are painted in the page's order, so a later one covers an earlier one. The painter's
// state is put back at the end, as one painter serves all sheets of a printout.
void PaintPage(QPainter& painter, const Document& doc, const Page& page, double scale)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Element& e : page.elements)
    {
        if (const auto* l = std::get_if<Line>(&e.item))
        {
            painter.setPen(MakePen(l->pen, scale));
            painter.drawLine(P(l->a, scale), P(l->b, scale));
        }
        else if (const auto* p = std::get_if<Polygon>(&e.item))
        {
            QPolygonF poly;
            for (const Point& q : p->points)
                poly << P(q, scale);
            QPainterPath path;
            path.addPolygon(poly);
            // Joins the last point to the first; without it the outline would lack that edge.
            path.closeSubpath();
            if (p->brush.style == Brush::Solid)
                painter.fillPath(path, Colour(p->brush.color));
            else if (p->brush.style == Brush::Hatched)
                for (const Line& l : HatchLines(p->points, p->brush.hatch, kHatchSpacing, p->brush.color))
                {
                    // The hatching is worked out in document units and scaled here, so its spacing
                    // keeps its proportion to the drawing at any resolution.
                    painter.setPen(MakePen(l.pen, scale));
                    painter.drawLine(P(l.a, scale), P(l.b, scale));
                }
            if (p->outline)
            {
                painter.setPen(MakePen(p->pen, scale));
                // drawPath also fills with the current brush, which could cover the fill or
                // hatching just painted.
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(path);
            }
        }
        else if (const auto* t = std::get_if<Text>(&e.item))
        {
            PaintText(painter, doc, *t, scale);
        }
    }
    painter.restore();
}
} // namespace krgrf
