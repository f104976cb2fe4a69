// The figure of a profile: its rings filled (hatched for the materials, the dialog's colour for holes) and
// outlined, centred in the figure control, with the bars of a steel-concrete profile.
#include <krfrmlib/profieldlg.h>
#include <krprf/sigmabeam.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace
{
// The base colour of the hatched materials; the top layer takes the second colour. (Black, the hatch
// lines' colour, would leave the hatch invisible.)
constexpr COLORREF BASISKLEUR = RGB(200, 200, 200);
constexpr int ARCERINGEN[] = {HS_BDIAGONAL, HS_FDIAGONAL, HS_HORIZONTAL, HS_VERTICAL, HS_CROSS, HS_DIAGCROSS};

// A ring split into its sub-polygons: a point that repeats the start of the current one closes it.
std::vector<std::vector<POINT>> SubPolygons(const ProfielRing& ring, double dSchaal, int ox, int oy)
{
    std::vector<std::vector<POINT>> uit(1);
    const ProfielRingPunt* pStart = nullptr;
    for (const ProfielRingPunt& p : ring.punten)
    {
        const POINT q{static_cast<LONG>(p.x * dSchaal) + ox, oy - static_cast<LONG>(p.y * dSchaal)};
        if (pStart != nullptr && std::fabs(p.x - pStart->x) < 1e-5 && std::fabs(p.y - pStart->y) < 1e-5)
        {
            uit.back().push_back(q);
            uit.emplace_back();
            pStart = nullptr;
            continue;
        }
        if (pStart == nullptr)
            pStart = &p;
        uit.back().push_back(q);
    }
    std::erase_if(uit, [](const std::vector<POINT>& v) { return v.size() < 3; });
    return uit;
}
// A Sigmabeam's web in nine bands over its height, the bands 0, 2, 4, 6 and 8 openings.
void DrawSigmabeamBands(CDC* dc, const ProfielData& p, double dSchaal, int ox, int oy)
{
    XS_Sigmabeam d{};
    INT iFout = 0;
    if (!KRPRF_XS_Sigmabeam_GetData(p.szNaam, &d, &iFout) || !(d.h > d.tu + d.to))
        return;
    // millimetres from the bottom centre, as the shape
    const double y1 = d.tv + d.tu, y2 = d.tv + d.h - d.to, band = (y2 - y1) / 9;
    const double s = dSchaal / 1000.0;
    CBrush achtergrond(GetBtnFaceColor());
    CBrush* pOud = dc->SelectObject(&achtergrond);
    for (int k = 0; k < 9; k += 2)
    {
        const double yo = y1 + k * band, yb = yo + band;
        dc->Rectangle(static_cast<int>(-d.tw / 2 * s) + ox, oy - static_cast<int>(yb * s),
                      static_cast<int>(d.tw / 2 * s) + ox + 1, oy - static_cast<int>(yo * s) + 1);
    }
    dc->SelectObject(pOud);
}
} // namespace

double ProfDlg_BepaalSchaal(const ProfielData& p, int iBreedte, int iHoogte)
{
    double b = p.dB, h = p.dH;
    if (p.nSoort != KRPRF_SOORT_BETON && p.nRichting % 2 == 1)
        std::swap(b, h);
    if (b <= 1e-5 || h <= 1e-5)
        return 1.0;
    return std::min(iBreedte / b, iHoogte / h);
}

INT ProfDlg_TekenDoorsnede(CDC* dc, const ProfielData& profiel, const ProfielElementLijst& elementen,
                           double dSchaal, int iBreedte, int iHoogte)
{
    std::vector<ProfielRing> ringen;
    const INT r = ProfDlg_VerzamelRingen(profiel, elementen.elementen.data(),
                                         static_cast<INT>(elementen.elementen.size()), ringen);
    if (r != PROFRINGEN_OK || dc == nullptr)
        return r == PROFRINGEN_GEEN_SOORT ? 1 : 0;
    std::vector<ProfielRingPunt> alle;
    for (const ProfielRing& ring : ringen)
        alle.insert(alle.end(), ring.punten.begin(), ring.punten.end());
    INT ox = 0, oy = 0;
    ProfDlg_BepaalTekenOorsprong(alle.data(), static_cast<INT>(alle.size()), dSchaal, iBreedte, iHoogte, &ox,
                                 &oy);

    const int iBewaard = dc->SaveDC();
    dc->IntersectClipRect(-2, -2, iBreedte + 2, iHoogte + 2);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOudePen = dc->SelectObject(&pen);
    const COLORREF tweede = ProfDlg_TweedeKleur(BASISKLEUR);
    int iArcering = 0;
    const bool bStaalBeton = KRPRF_IsStaalBetonProfiel(profiel.nSoort) != 0;
    for (const ProfielRing& ring : ringen)
    {
        const auto delen = SubPolygons(ring, dSchaal, ox, oy);
        if (delen.empty())
            continue;
        // a hatched ring: its colour first, then the black hatch over it
        CBrush kleur(ring.iStijl == PROFRING_DRUKLAAG ? tweede : BASISKLEUR);
        CBrush arcering;
        if (ring.iStijl != PROFRING_GAT)
            arcering.CreateHatchBrush(ARCERINGEN[iArcering++ % std::size(ARCERINGEN)], RGB(0, 0, 0));
        CBrush gat(GetBtnFaceColor());
        for (size_t i = 0; i < delen.size(); ++i)
        {
            // further sub-polygons of a ring lie inside its first: holes, or a steel-concrete profile's
            // core, solid in the ring's colour
            const bool bGat = i > 0 || ring.iStijl == PROFRING_GAT;
            CBrush* pVlak = !bGat ? &kleur : i > 0 && bStaalBeton ? &kleur : &gat;
            for (CBrush* pBrush : {pVlak, bGat ? nullptr : &arcering})
            {
                if (pBrush == nullptr)
                    continue;
                CBrush* pOud = dc->SelectObject(pBrush);
                dc->Polygon(delen[i].data(), static_cast<int>(delen[i].size()));
                dc->SelectObject(pOud);
            }
        }
    }
    if (bStaalBeton && !profiel.wapening.bGeenStaven)
        ProfDlg_TekenCirkels(dc, ProfDlg_LegStaven(profiel, ringen), dSchaal, ox, oy);
    if (profiel.nSoort == PRF_SIGMABEAM)
        DrawSigmabeamBands(dc, profiel, dSchaal, ox, oy);
    dc->SelectObject(pOudePen);
    dc->RestoreDC(iBewaard);
    return 1;
}

std::vector<ProfielStaaf> ProfDlg_LegStaven(const ProfielData& profiel,
                                            const std::vector<ProfielRing>& ringen)
{
    std::vector<ProfielStaaf> staven;
    const ProfielWapening& w = profiel.wapening;
    if (ringen.empty() || w.nAantal < 1 || !(w.dDiameter > 0))
        return staven;
    // the core: the second part of the first ring, from its start to where that repeats
    const auto& p = ringen.front().punten;
    auto zelfde = [](const ProfielRingPunt& a, const ProfielRingPunt& b)
    { return std::fabs(a.x - b.x) < 1e-5 && std::fabs(a.y - b.y) < 1e-5; };
    size_t j = 1;
    while (j < p.size() && !zelfde(p[j], p[0]))
        ++j;
    if (++j >= p.size())
        return staven;
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (size_t i = j; i < p.size() && (i == j || !zelfde(p[i], p[j])); ++i)
    {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    // the bars' centres: the cover and half a bar inside the core
    const double rand = std::max(w.dDekking, 0.0) + w.dDiameter / 2;
    const double bx = (x1 - x0) / 2 - rand, by = (y1 - y0) / 2 - rand;
    if (!(bx >= 0 && by >= 0))
        return staven;
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const int n = w.nAantal;
    if (KRPRF_IsRondProfiel(profiel.nSoort))
    {
        // evenly round the circle, symmetric about both axes for an even number
        const double r = std::min(bx, by);
        for (int k = 0; k < n; ++k)
        {
            const double a = std::numbers::pi * (2 * k + 1) / n;
            staven.push_back({cx + r * std::cos(a), cy + r * std::sin(a), w.dDiameter});
        }
        return staven;
    }
    // a box: a layer along the bottom and the top face (the bars per layer, at most half; half when not
    // given), the rest shared between the sides
    if (n == 1)
    {
        staven.push_back({cx, cy - by, w.dDiameter});
        return staven;
    }
    const int m = std::clamp(w.nPerLaag > 1 ? w.nPerLaag : n / 2, 1, n / 2);
    for (const double y : {cy - by, cy + by})
        for (int k = 0; k < m; ++k)
            staven.push_back({m == 1 ? cx : cx - bx + 2 * bx * k / (m - 1), y, w.dDiameter});
    const int rest = n - 2 * m, links = (rest + 1) / 2;
    for (int k = 0; k < links; ++k)
        staven.push_back({cx - bx, cy - by + 2 * by * (k + 1) / (links + 1), w.dDiameter});
    for (int k = 0; k < rest - links; ++k)
        staven.push_back({cx + bx, cy - by + 2 * by * (k + 1) / (rest - links + 1), w.dDiameter});
    return staven;
}

void ProfDlg_TekenCirkels(CDC* dc, const std::vector<ProfielStaaf>& staven, double dSchaal, int ox, int oy)
{
    if (dc == nullptr)
        return;
    CBrush zwart(RGB(0, 0, 0));
    CBrush* pOud = dc->SelectObject(&zwart);
    for (const ProfielStaaf& s : staven)
        dc->Ellipse(static_cast<int>((s.x - s.d / 2) * dSchaal) + ox,
                    oy - static_cast<int>((s.y + s.d / 2) * dSchaal),
                    static_cast<int>((s.x + s.d / 2) * dSchaal) + ox,
                    oy - static_cast<int>((s.y - s.d / 2) * dSchaal));
    dc->SelectObject(pOud);
}

INT ProfDlg_TekenPlaatje(CDC* dc, const KRG_DIB& plaatje, int iBreedte, int iHoogte)
{
    const int w = plaatje.iBreedte, h = plaatje.iHoogte;
    if (dc == nullptr || plaatje.pBeeld == nullptr || w <= 0 || h <= 0)
        return 0;
    double dSchaal = std::min((iHoogte - 1.0) / h, (iBreedte - 1.0) / w);
    if (dSchaal >= 1.0 && dSchaal < 1.5)
        dSchaal = 1.0; // no enlargement that would blur it
    const bool bOnveranderd = dSchaal >= 0.99 && dSchaal <= 1.01;
    const int sw = bOnveranderd ? w : std::max(1, static_cast<int>(std::lround(w * dSchaal)));
    const int sh = bOnveranderd ? h : std::max(1, static_cast<int>(std::lround(h * dSchaal)));
    const int x = (iBreedte - sw) / 2;
    const BOOL bGeschilderd = bOnveranderd ? krg_AppPaint(dc->GetSafeHdc(), &plaatje, x, 1)
                                           : krg_PrintDIB(dc->GetSafeHdc(), &plaatje, x, 1, sw, sh);
    if (!bGeschilderd)
        return 0;
    const RECT kader{x - 1, 0, x + sw + 1, sh + 2};
    dc->Draw3dRect(&kader, RGB(0, 0, 0), RGB(0, 0, 0));
    return 1;
}

INT ProfDlg_TekenBitmap(CDC* dc, const ProfielData& profiel, int iBreedte, int iHoogte)
{
    // the picture last read, released and read again when another file is asked for
    struct Plaatje
    {
        std::string bestand;
        KRG_DIB dib{};
        ~Plaatje() { krg_FreeDib(&dib); }
    };
    static Plaatje s_plaatje;
    char bestand[260]{};
    if (!KRPRF_GetBitmapFileName(nullptr, profiel.szNaam, profiel.nSoort, bestand, sizeof bestand))
        return 0;
    if (s_plaatje.bestand != bestand)
    {
        krg_FreeDib(&s_plaatje.dib);
        krg_InitDIB_structure(&s_plaatje.dib);
        s_plaatje.bestand = bestand;
        if (!krg_InitDIB(&s_plaatje.dib, bestand))
            return 0;
    }
    return ProfDlg_TekenPlaatje(dc, s_plaatje.dib, iBreedte, iHoogte);
}

void ProfDlg_TekenBalkAssen(CDC* dc, int x, int y)
{
    if (dc == nullptr)
        return;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOudePen = dc->SelectObject(&pen);
    CBrush zwart(RGB(0, 0, 0));
    CBrush* pOudeBrush = dc->SelectObject(&zwart);
    // Z up and Y to the left, 25 pixels with arrowheads of 5
    dc->MoveTo(x, y);
    dc->LineTo(x, y - 25);
    const POINT z[] = {{x, y - 25}, {x - 3, y - 20}, {x + 3, y - 20}};
    dc->Polygon(z, 3);
    dc->MoveTo(x, y);
    dc->LineTo(x - 25, y);
    const POINT yPijl[] = {{x - 25, y}, {x - 20, y - 3}, {x - 20, y + 3}};
    dc->Polygon(yPijl, 3);
    const int iOudeModus = dc->SetBkMode(TRANSPARENT);
    dc->TextOut(x + 5, y - 33, "Z", 1);
    dc->TextOut(x - 33, y + 2, "Y", 1);
    dc->SetBkMode(iOudeModus);
    // the beam's axis towards the viewer: a circle with a cross
    dc->SelectStockObject(NULL_BRUSH);
    dc->Ellipse(x - 7, y - 7, x + 8, y + 8);
    dc->MoveTo(x - 5, y - 5);
    dc->LineTo(x + 6, y + 6);
    dc->MoveTo(x - 5, y + 5);
    dc->LineTo(x + 6, y - 6);
    dc->SelectObject(pOudeBrush);
    dc->SelectObject(pOudePen);
}

void ProfDlg_TekenFiguurIn(CDC* dc, const ProfDlgContext& ctx, int w, int h)
{
    if (dc == nullptr || w <= 0 || h <= 0)
        return;
    // profiles without a kind, sheet piles and roof sheets show their picture
    const WORD nSoort = ctx.huidig.nSoort;
    if (nSoort == KRPRF_SOORT_GEEN || KRPRF_IsProfielEenheidPerMeter(nSoort))
    {
        ProfDlg_TekenBitmap(dc, ctx.huidig, w, h);
        return;
    }
    if (ctx.nOptieCode != PROFDLG_BALKMODUS)
    {
        ProfDlg_TekenDoorsnede(dc, ctx.huidig, ctx.elementen, ProfDlg_BepaalSchaal(ctx.huidig, w, h), w, h);
        return;
    }
    // the beam mode: room for the local axes right of and below the section, and a scale at which twice the
    // eccentricity of the calculation axis fits in the width less 20 pixels
    const int wf = w - 45, hf = h - 27;
    if (wf <= 0 || hf <= 0)
        return;
    double dSchaal = ProfDlg_BepaalSchaal(ctx.huidig, wf, hf);
    const double e = std::fabs(ctx.huidig.dRekenAs);
    if (e > 1e-9)
        dSchaal = std::min(dSchaal, (w - 20) / (2 * e));
    ProfDlg_TekenDoorsnede(dc, ctx.huidig, ctx.elementen, dSchaal, wf, hf);
    // the axes from 25 pixels right of and 20 below the section
    std::vector<ProfielRing> ringen;
    double xMax = 0;
    if (ProfDlg_VerzamelRingen(ctx.huidig, ctx.elementen.elementen.data(),
                               static_cast<INT>(ctx.elementen.elementen.size()), ringen) == PROFRINGEN_OK)
    {
        std::vector<ProfielRingPunt> alle;
        for (const ProfielRing& r : ringen)
            alle.insert(alle.end(), r.punten.begin(), r.punten.end());
        INT ox = 0, oy = 0;
        ProfDlg_BepaalTekenOorsprong(alle.data(), static_cast<INT>(alle.size()), dSchaal, wf, hf, &ox, &oy);
        xMax = -1e300;
        for (const ProfielRingPunt& q : alle)
            xMax = std::max(xMax, q.x * dSchaal + ox);
    }
    ProfDlg_TekenBalkAssen(dc, static_cast<int>(std::lround(std::clamp(xMax, 0.0, double(wf)))) + 25,
                           hf + 20);
}

void ProfDlg_TekenFiguur(HWND control, CDC* dc)
{
    if (dc == nullptr || control == nullptr)
        return;
    RECT rc{};
    GetClientRect(control, &rc);
    dc->FillSolidRect(&rc, GetBtnFaceColor());
    dc->Draw3dRect(&rc, RGB(128, 128, 128), RGB(128, 128, 128));
    constexpr int MARGE = 8;
    const CPoint oud = dc->SetViewportOrg(rc.left + MARGE, rc.top + MARGE);
    ProfDlg_TekenFiguurIn(dc, *ProfDlg_GetContext(), rc.right - rc.left - 2 * MARGE,
                          rc.bottom - rc.top - 2 * MARGE);
    dc->SetViewportOrg(oud);
}

IMPLEMENT_DYNAMIC(CProfielFiguur, CGenFiguur)

void CProfielFiguur::OnDraw(CDC* dc)
{
    ProfDlg_TekenFiguur(m_hWnd, dc);
}
