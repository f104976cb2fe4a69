// Pages painted with Qt: the list window, the printer and PDF files.
#include <krgrf/qtdevice.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <map>

namespace krgrf
{
namespace
{
constexpr double kHatchStep = 1.5; // mm

QColor Colour(std::uint32_t c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// The face to paint with: the font's own when it is installed, else the fixed-pitch face at hand.
QString Face(const std::string& face)
{
    static std::map<std::string, QString> known;
    auto it = known.find(face);
    if (it != known.end())
        return it->second;
    const QString wanted = QString::fromLatin1(face.c_str());
    QString chosen = QStringLiteral("DejaVu Sans Mono");
    if (QFontDatabase::families().contains(wanted, Qt::CaseInsensitive) &&
        QFontDatabase::isFixedPitch(wanted))
        chosen = wanted;
    known.emplace(face, chosen);
    return chosen;
}

// A font whose every character advances by exactly cell pixels.
QFont CellFont(const Font& f, double em, double cell)
{
    QFont font(Face(f.face));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
    font.setBold(f.bold);
    font.setStyleHint(QFont::Monospace);
    const double advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, cell - advance);
    return font;
}

QPointF P(Point p, double scale)
{
    return {p.x * scale, p.y * scale};
}

QPen MakePen(const Pen& p, double scale)
{
    QPen pen(Colour(p.color));
    pen.setWidthF(std::max(1.0, static_cast<double>(p.width) * scale));
    pen.setStyle(p.style == Pen::Dash ? Qt::DashLine : p.style == Pen::Dot ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void Hatch(QPainter& painter, const QPainterPath& path, const Brush& b, double scale)
{
    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    QPen pen(Colour(b.color));
    pen.setWidthF(std::max(1.0, 0.15 * scale));
    painter.setPen(pen);
    const QRectF r = path.boundingRect();
    const double step = kHatchStep * scale;
    const bool horizontal = b.hatch == 0 || b.hatch == 4, vertical = b.hatch == 1 || b.hatch == 4;
    const bool falling = b.hatch == 2 || b.hatch == 5, rising = b.hatch == 3 || b.hatch == 5;
    if (horizontal)
        for (double y = r.top(); y <= r.bottom(); y += step)
            painter.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    if (vertical)
        for (double x = r.left(); x <= r.right(); x += step)
            painter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    const double span = r.width() + r.height();
    if (rising)
        for (double d = 0; d <= span; d += step * std::sqrt(2.0))
            painter.drawLine(QPointF(r.left() + d, r.bottom()),
                             QPointF(r.left() + d - r.height(), r.bottom() - r.height()));
    if (falling)
        for (double d = 0; d <= span; d += step * std::sqrt(2.0))
            painter.drawLine(QPointF(r.left() + d, r.top()),
                             QPointF(r.left() + d - r.height(), r.top() + r.height()));
    painter.restore();
}

void PaintText(QPainter& painter, const Document& doc, const Text& t, double scale)
{
    const Font& f = doc.FontOf(t.font);
    float dx = 0, dy = 0;
    TextOffset(t, f, dx, dy);
    const double cell = f.height * kMonoAdvance * scale;
    painter.save();
    painter.translate(P(t.at, scale));
    painter.rotate(-t.angle);
    painter.setPen(Colour(t.color));
    for (const Run& r : SplitRuns(t.text, t.attr))
    {
        const double size = r.kind == Run::Plain ? 1.0 : 0.7;
        const double lift = r.kind == Run::Sub ? -0.25 * f.height : r.kind == Run::Super ? 0.4 * f.height : 0;
        painter.setFont(CellFont(f, f.height * size * scale, cell * size));
        const QPointF at((dx + f.height * kMonoAdvance * static_cast<float>(r.column)) * scale,
                         (dy - lift) * scale);
        // Smaller characters of a sub- or superscript still take whole cells.
        if (r.kind == Run::Plain)
        {
            painter.drawText(at, QString::fromUtf8(r.utf8.c_str()));
        }
        else
        {
            const QString s = QString::fromUtf8(r.utf8.c_str());
            for (qsizetype i = 0; i < s.size(); ++i)
                painter.drawText(at + QPointF(cell * static_cast<double>(i), 0), s.mid(i, 1));
        }
    }
    painter.restore();
}
} // namespace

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
            path.closeSubpath();
            if (p->brush.style == Brush::Solid)
                painter.fillPath(path, Colour(p->brush.color));
            else if (p->brush.style == Brush::Hatched)
                Hatch(painter, path, p->brush, scale);
            if (p->outline)
            {
                painter.setPen(MakePen(p->pen, scale));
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
