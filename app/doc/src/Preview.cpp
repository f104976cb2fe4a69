// The cross-section preview of the geometry page.
#include <vlbdoc/Preview.h>

#include <algorithm>
#include <cmath>

// Draws a cross-section, an optional second contour and bands, scaled to fit a fixed pixel box.
// The setters store the shapes and ask for a repaint; the contours also refresh the shared bounds,
// from which each OnDraw derives its transform anew. Points go to the paint context as model
// coordinates relative to the lower bounds, and the area OnDraw adds there carries the scale.
// Without a usable transform a cross is drawn instead.
IMPLEMENT_DYNCREATE(CPreview, CMvAlgPreview)

BEGIN_MESSAGE_MAP(CPreview, CMvAlgPreview)
END_MESSAGE_MAP()

namespace
{
// The drawing box of the model in pixels.
constexpr double kVakBreedte = 200.0;
constexpr double kVakHoogte = 180.0;

// A model coordinate as the paint context takes it: truncated to whole model units.
int Truncated(double v)
{
    // The clamp keeps the cast within the range of int; the fraction drops toward zero, so 12.9
    // becomes 12 and -0.5 becomes 0.
    return static_cast<int>(std::clamp(v, -1e9, 1e9));
}
} // namespace

PreviewTransform BepaalPreviewTransform(int w, int h, double minX, double minY, double maxX, double maxY)
{
    PreviewTransform t;
    const double breedte = maxX - minX;
    const double hoogte = maxY - minY;
    // Written as negated comparisons so that a NaN size is refused too, along with zero and
    // negative ones.
    if (!(breedte > 0.0) || !(hoogte > 0.0) || !std::isfinite(breedte) || !std::isfinite(hoogte))
        return t;
    t.leeg = false;
    // The tighter direction sets one scale for both axes: a 1000 by 300 model gives min(0.2, 0.6)
    // = 0.2 and fills 200 by 60 pixels.
    t.schaal = std::min(kVakBreedte / breedte, kVakHoogte / hoogte);
    t.x0 = (w + 6) * 0.5 - 90.0;
    t.y0 = (h + 6) * 0.5 + 90.0;
    t.minX = minX;
    t.minY = minY;
    t.breedte = breedte;
    t.hoogte = hoogte;
    return t;
}

CPreview::CPreview() = default;

CPreview::~CPreview()
{
    FreeBanden();
    FreeContouren();
}

void CPreview::SetContouren(CPreviewContour doorsnede, CPreviewContour druklaag)
{
    m_doorsnede = std::move(doorsnede);
    m_druklaag = std::move(druklaag);
    BepaalGrenzen();
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
}

void CPreview::SetBanden(std::vector<CPreviewContour> banden)
{
    // Bands leave the bounds as they are, so they never change the scale of the drawing.
    m_banden = std::move(banden);
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
}

void CPreview::FreeContouren()
{
    m_doorsnede.clear();
    m_druklaag.clear();
    BepaalGrenzen();
}

void CPreview::FreeBanden()
{
    m_banden.clear();
}

void CPreview::BepaalGrenzen()
{
    // Inverted start values let the first point set all four bounds; without points the width
    // stays negative, which BepaalPreviewTransform refuses.
    m_minX = m_minY = 1e30;
    m_maxX = m_maxY = -1e30;
    for (const CPreviewContour* contour : {&m_doorsnede, &m_druklaag})
        for (const ContourPunt& p : *contour)
        {
            // By value: the packed point's doubles are not aligned.
            const double x = p.x;
            const double y = p.y;
            m_minX = std::min(m_minX, x);
            m_minY = std::min(m_minY, y);
            m_maxX = std::max(m_maxX, x);
            m_maxY = std::max(m_maxY, y);
        }
}

PreviewTransform CPreview::Transform(int w, int h) const
{
    // The second contour alone is not enough for a drawing, although its points do count in the
    // bounds.
    if (m_doorsnede.empty())
        return PreviewTransform{};
    return BepaalPreviewTransform(w, h, m_minX, m_minY, m_maxX, m_maxY);
}

void CPreview::TekenContour(CMvDC* dc, const PreviewTransform& t, const CPreviewContour& contour,
                            COLORREF kleur)
{
    const size_t n = contour.size();
    if (n == 0)
        return;
    std::vector<POINT> punten(n);
    for (size_t i = 0; i < n; ++i)
        punten[i] = POINT{Truncated(contour[i].x - t.minX), Truncated(contour[i].y - t.minY)};
    // The fill comes first, as it would otherwise paint over the edges.
    dc->FillPolygon(punten.data(), static_cast<int>(n), kleur);
    // The edge from point i to the next: 0 none, 1 in the fill colour, 2 in the dialog colour (hidden),
    // any other value with the current pen.
    for (size_t i = 0; i < n; ++i)
    {
        const INT vlag = contour[i].flag;
        if (vlag == 0)
            continue;
        if (vlag == 1)
            dc->SetPenColor(kleur);
        else if (vlag == 2)
            dc->SetPenColor(GetSysColor(COLOR_BTNFACE));
        const POINT& a = punten[i];
        // The modulo joins the last point to the first: with four points, edge 3 runs from point 3
        // to point 0.
        const POINT& b = punten[(i + 1) % n];
        dc->DrawLine(a.x, a.y, b.x, b.y);
        // Undone per edge, so that a later edge with another flag does not inherit this colour.
        dc->RestorePen();
    }
}

void CPreview::OnDraw(CMvDC* dc)
{
    const int oudeModus = dc->SetBkMode(TRANSPARENT);
    CRect venster;
    GetWindowRect(&venster);
    venster.OffsetRect(-venster.left, -venster.top);
    dc->DPtoLP(&venster);
    dc->m_rcDraw = venster;
    const int w = venster.Width();
    const int h = venster.Height();

    const PreviewTransform t = Transform(w, h);
    if (t.leeg)
    {
        CPen rood(PS_SOLID, 5, kKleurLeeg);
        CPen* oud = dc->SelectObject(&rood);
        dc->CDC::MoveTo(w / 3, h / 3);
        dc->CDC::LineTo(2 * w / 3, 2 * h / 3);
        dc->CDC::MoveTo(2 * w / 3, h / 3);
        dc->CDC::LineTo(w / 3, 2 * h / 3);
        // The old pen goes back before rood is destroyed, since GDI must not lose a pen that is
        // still selected.
        dc->SelectObject(oud);
        dc->SetBkMode(oudeModus);
        return;
    }

    const int bewaard = dc->SaveDC();
    dc->IntersectClipRect(8, 8, w - 6, h - 6);
    // The second y is the smaller one, so the model's y runs upward while pixels count downward.
    dc->AddArea(t.x0, t.y0, t.x0 + t.breedte * t.schaal, t.y0 - t.hoogte * t.schaal, t.schaal, t.schaal);
    TekenContour(dc, t, m_doorsnede, kKleurDoorsnede);
    TekenContour(dc, t, m_druklaag, kKleurDruklaag);
    for (const CPreviewContour& band : m_banden)
    {
        std::vector<POINT> punten;
        punten.reserve(band.size());
        for (const ContourPunt& p : band)
            punten.push_back(POINT{Truncated(p.x - t.minX), Truncated(p.y - t.minY)});
        dc->FillPolygon(punten.data(), static_cast<int>(punten.size()), kKleurBanden);
    }
    // Ends the clipping set after SaveDC.
    dc->RestoreDC(bewaard);
    dc->SetBkMode(oudeModus);
}
