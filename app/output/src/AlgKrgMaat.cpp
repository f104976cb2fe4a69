// The dimension chains of a figure: their lines and ticks, and where each segment's figure stands.
#include <vlbout/AlgKrg.h>

#include <krgrf/page.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
// Whether a segment crosses a box (Liang-Barsky: the part of the segment inside the box).
bool SnijdtVak(double ax, double ay, double bx, double by, double x0, double y0, double x1, double y1)
{
    const double dx = bx - ax, dy = by - ay;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
    for (int i = 0; i < 4; ++i)
    {
        if (p[i] == 0)
        {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

// Whether a point lies inside a polygon (even-odd).
bool Binnen(const std::vector<std::array<double, 2>>& veelhoek, double x, double y)
{
    bool binnen = false;
    for (size_t i = 0, j = veelhoek.size() - 1; i < veelhoek.size(); j = i++)
    {
        const auto& a = veelhoek[i];
        const auto& b = veelhoek[j];
        if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
            binnen = !binnen;
    }
    return binnen;
}
} // namespace

void CAlgKrg::Maatlijn(int orientation, int position, const int* points, int count)
{
    if (points == nullptr || count < 2)
        return;
    const std::vector<long long> wide(points, points + count);
    Maatlijn(orientation, static_cast<long long>(position), wide.data(), count);
}

void CAlgKrg::Maatlijn(int orientation, long long position, const long long* points, int count)
{
    if ((orientation != 0 && orientation != 90) || points == nullptr || count < 2 || m_pDC->fSchaalX == 0)
        return;
    // In a wide type: the sums and differences of world coordinates near the int limits stay exact.
    const double unit = 1.0 / m_pDC->fSchaalX;
    const double pos = static_cast<double>(position);
    const int keten = ++m_maatKetens;
    auto at = [&](long long p, double& x, double& y)
    {
        x = orientation == 0 ? static_cast<double>(p) : pos;
        y = orientation == 0 ? pos : static_cast<double>(p);
    };
    // The ticks and the line, which the figures of the other chains keep clear of.
    const double across = std::trunc(15 * unit), along = std::trunc(10 * unit);
    for (int i = 0; i < count; ++i)
    {
        const double p = static_cast<double>(points[i]);
        if (orientation == 0)
            MaatStukErbij(p - along, pos - across, p + along, pos + across, keten, true);
        else
            MaatStukErbij(pos - across, p - along, pos + across, p + along, keten, true);
    }
    const auto [lo, hi] = std::minmax_element(points, points + count);
    m_maatKetenLijnen.push_back({orientation, pos, static_cast<double>(*lo), static_cast<double>(*hi)});
    if (orientation == 0)
        MaatStukErbij(static_cast<double>(*lo), pos, static_cast<double>(*hi), pos, keten, false);
    else
        MaatStukErbij(pos, static_cast<double>(*lo), pos, static_cast<double>(*hi), keten, false);
    // Whether the strokes of a segment's ticks cross the letters of its figure (a quarter of a millimetre
    // inside its box): in a short segment they reach into it.
    auto opStrepen = [&](const MaatVak& v, double a, double b)
    {
        const double kx = MaatMm(0, 0.25), ky = MaatMm(90, 0.25);
        for (double p : {a, b})
        {
            const double ax = orientation == 0 ? p - along : pos - across,
                         ay = orientation == 0 ? pos - across : p - along;
            if (SnijdtVak(ax, ay, 2 * (orientation == 0 ? p : pos) - ax,
                          2 * (orientation == 0 ? pos : p) - ay, v.x0 + kx, v.y0 + ky, v.x1 - kx, v.y1 - ky))
                return true;
        }
        return false;
    };
    // The figures between their ticks where every one fits there clear of the figures placed; else all are
    // placed with the chain once the figure's chains are drawn (a short segment's figure carried beyond an
    // end may take its neighbours with it, so that they keep their order).
    std::vector<MaatTekst> stukken;
    std::vector<MaatVak> vakken;
    bool allen = true;
    for (int i = 1; i < count; ++i)
    {
        if (points[i] == points[i - 1])
            continue;
        CString label;
        label.Format("%lld", std::llabs(points[i] - points[i - 1]));
        const double a = static_cast<double>(std::min(points[i - 1], points[i])),
                     b = static_cast<double>(std::max(points[i - 1], points[i]));
        const double w = MaatLengte(orientation, label), mid = (a + b) / 2;
        const MaatVak vak = MaatTekstVak(orientation, pos, mid, w, 1);
        const bool past = w == 0 || (b - a >= w + 2 * MaatMm(orientation, 0.6) && !MaatVakOpSectie(vak) &&
                                     !opStrepen(vak, a, b));
        allen = allen && past && MaatVakVrij(vak, keten);
        m_maatVakken.push_back(vak); // (held while the others are measured)
        vakken.push_back(vak);
        stukken.push_back(
            {orientation, pos, static_cast<double>(*lo), static_cast<double>(*hi), a, b, label, keten, past});
    }
    m_maatVakken.resize(m_maatVakken.size() - vakken.size());
    double x = 0, y = 0;
    at(points[0], x, y);
    MaatStreep(x, y, orientation, unit);
    for (int i = 1, k = 0; i < count; ++i)
    {
        if (points[i] == points[i - 1])
            continue;
        const MaatTekst& t = stukken[static_cast<size_t>(k)];
        if (allen)
            MaatTekstUit(orientation, pos, (t.a + t.b) / 2, (t.a + t.b) / 2, 1, t.text,
                         vakken[static_cast<size_t>(k)]);
        else
            m_maatWachtrij.push_back(t);
        ++k;
        double x0 = 0, y0 = 0;
        at(points[i - 1], x0, y0);
        at(points[i], x, y);
        MoveTo(x0, y0);
        LineTo(x, y);
        MaatStreep(x, y, orientation, unit);
    }
}

void CAlgKrg::SetMaatOmtrek(double x0, double y0, double x1, double y1)
{
    m_bMaatOmtrek = true;
    m_maatOmtrek[0] = std::min(x0, x1);
    m_maatOmtrek[1] = std::min(y0, y1);
    m_maatOmtrek[2] = std::max(x0, x1);
    m_maatOmtrek[3] = std::max(y0, y1);
}

void CAlgKrg::MaatStukErbij(double x0, double y0, double x1, double y1, int keten, bool streep)
{
    m_maatStukken.push_back(
        {{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)}, keten, streep});
}

double CAlgKrg::MaatMm(int orientation, double mm) const
{
    const float schaal = orientation == 0 ? m_pDC->fSchaalX : m_pDC->fSchaalY; // tenths of mm per unit
    return schaal > 0 ? mm * 10 / schaal : 0;
}

double CAlgKrg::MaatLengte(int orientation, const CString& text) const
{
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    if (doc == nullptr)
        return 0;
    return MaatMm(orientation, doc->CharWidth(1) * text.GetLength());
}

CAlgKrg::MaatVak CAlgKrg::MaatTekstVak(int orientation, double position, double c, double w, int side,
                                       double further) const
{
    // Across the chain in world units towards the top of the text: the figure's letters from 0.05 to 1.05
    // em beside the line (anchored 0.3 em from it), on the other side from 0.3 to 1.3 em.
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    const double em = doc != nullptr ? MaatMm(orientation == 0 ? 90 : 0, doc->FontOf(1).height) : 0;
    const double a0 = side > 0 ? 0.05 * em + further : -1.3 * em - further,
                 a1 = side > 0 ? 1.05 * em + further : -0.3 * em - further;
    // A vertical chain's text reads upwards: its top points to -x.
    if (orientation == 0)
        return {c - w / 2, position + a0, c + w / 2, position + a1, 0};
    return {position - a1, c - w / 2, position - a0, c + w / 2, 90};
}

bool CAlgKrg::MaatVakVrij(const MaatVak& v, int keten, bool eigenStrepen) const
{
    // A millimetre between two figures, half of one between a figure and another chain's tick or line; two
    // figures of one direction on one line stand two blanks apart along it, as the columns of a table: a
    // millimetre apart, a cover 25 and a stirrup 10 read as one number "10 25".
    auto vrij = [&v](const MaatVak& o, double gx, double gy)
    { return !(v.x0 < o.x1 + gx && o.x0 < v.x1 + gx && v.y0 < o.y1 + gy && o.y0 < v.y1 + gy); };
    const double gx = MaatMm(0, 1.0), gy = MaatMm(90, 1.0);
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    // (and a unit more: a figure stands at the whole unit nearest its box)
    const double blanks = doc != nullptr ? 2 * doc->CharWidth(1) : 0;
    const double langsX = std::max(gx, MaatMm(0, blanks) + 1), langsY = std::max(gy, MaatMm(90, blanks) + 1);
    auto figuurVrij = [&](const MaatVak& o)
    {
        if (!vrij(o, gx, gy))
            return false;
        if (o.richting != v.richting || v.richting < 0)
            return true;
        // on one line: their boxes overlap across it
        return v.richting == 0 ? !(v.y0 < o.y1 && o.y0 < v.y1) || vrij(o, langsX, 0)
                               : !(v.x0 < o.x1 && o.x0 < v.x1) || vrij(o, 0, langsY);
    };
    return std::all_of(m_maatVakken.begin(), m_maatVakken.end(), figuurVrij) &&
           std::all_of(m_maatStukken.begin(), m_maatStukken.end(),
                       [&](const MaatStuk& o) {
                           return (o.keten == keten && !(eigenStrepen && o.streep)) ||
                                  vrij(o.vak, gx / 2, gy / 2);
                       });
}

void CAlgKrg::MaatTekstUit(int orientation, double position, double c, double midden, int side,
                           const CString& text, const MaatVak& vak, double further)
{
    m_maatGeplaatst.push_back({orientation, position, midden, c});
    const double along = std::round(c);
    if (side > 0)
    {
        // the top of a vertical chain's text points to -x
        const double across = orientation == 0 ? position + further : position - further;
        TextOut(orientation == 0 ? along : across, orientation == 0 ? across : along, orientation, -2, text);
    }
    else
    {
        // centred on a point 0.7 em on the other side of the line
        const krgrf::Document* doc = krg_GetDocument(m_pDC);
        const double em = doc != nullptr ? MaatMm(orientation == 0 ? 90 : 0, doc->FontOf(1).height) : 0;
        const double across =
            std::round(orientation == 0 ? position - 0.7 * em - further : position + 0.7 * em + further);
        TextOut(orientation == 0 ? along : across, orientation == 0 ? across : along, orientation, 4, text);
    }
    m_maatVakken.push_back(vak);
}

namespace
{
// Two chains on one line: of one direction and standing at one place across it.
bool OpEenLijn(int o1, double p1, int o2, double p2)
{
    return o1 == o2 && std::fabs(p1 - p2) < 0.5;
}
} // namespace

bool CAlgKrg::MaatInVolgorde(const MaatTekst& t, double c) const
{
    const double midden = (t.a + t.b) / 2;
    return std::all_of(m_maatGeplaatst.begin(), m_maatGeplaatst.end(),
                       [&](const MaatGeplaatst& p)
                       {
                           return !OpEenLijn(p.orientation, p.position, t.orientation, t.position) ||
                                  p.midden == midden || (p.midden < midden) == (p.c < c);
                       });
}

bool CAlgKrg::MaatBijEigenLijn(const MaatTekst& t, const MaatVak& v, int side, double further) const
{
    const int o = t.orientation;
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    const double em = doc != nullptr ? MaatMm(o == 0 ? 90 : 0, doc->FontOf(1).height) : 0;
    const double reik = m_pDC->fSchaalX > 0 ? std::trunc(10 / m_pDC->fSchaalX) : 0;
    const double langs0 = o == 0 ? v.x0 : v.y0, langs1 = o == 0 ? v.x1 : v.y1;
    // the middle of the letters as MaatTekstUit prints them: 0.55 em beside the line on the side of the
    // text's top, 0.7 em on the other (a vertical chain's text reads upwards, its top to -x)
    const double naast = side > 0 ? 0.55 * em + further : -(0.7 * em + further);
    const double midden = o == 0 ? t.position + naast : t.position - naast;
    // (by half a millimetre at least: midway it reads as either's)
    const double eigen = std::fabs(midden - t.position) + MaatMm(o == 0 ? 90 : 0, 0.5);
    return std::none_of(m_maatKetenLijnen.begin(), m_maatKetenLijnen.end(),
                        [&](const MaatKeten& l)
                        {
                            return l.orientation == o && std::fabs(l.position - t.position) >= 0.5 &&
                                   std::fabs(midden - l.position) <= eigen && l.lo - reik < langs1 &&
                                   l.hi + reik > langs0;
                        });
}

bool CAlgKrg::MaatLangsVrij(const MaatTekst& t, double eind, double tot) const
{
    // (with the reach of the other chain's ticks along the line)
    const double reik =
        m_pDC->fSchaalX > 0 ? std::trunc(10 / m_pDC->fSchaalX) + MaatMm(t.orientation, 0.5) : 0;
    const double van = std::min(eind, tot), naar = std::max(eind, tot);
    for (size_t k = 0; k < m_maatKetenLijnen.size(); ++k)
    {
        const MaatKeten& l = m_maatKetenLijnen[k];
        if (static_cast<int>(k) + 1 != t.keten &&
            OpEenLijn(l.orientation, l.position, t.orientation, t.position) && l.lo - reik < naar &&
            l.hi + reik > van)
            return false;
    }
    return true;
}

void CAlgKrg::SetMaatSectie(std::vector<std::vector<std::array<double, 2>>> delen)
{
    m_maatSectie = std::move(delen);
    std::erase_if(m_maatSectie, [](const auto& deel) { return deel.size() < 3; });
}

bool CAlgKrg::MaatVakOpSectie(const MaatVak& v) const
{
    // Half a millimetre around the figure's box.
    const double gx = MaatMm(0, 0.5), gy = MaatMm(90, 0.5);
    const double x0 = v.x0 - gx, y0 = v.y0 - gy, x1 = v.x1 + gx, y1 = v.y1 + gy;
    if (m_maatSectie.empty())
        return m_bMaatOmtrek && x0 < m_maatOmtrek[2] && m_maatOmtrek[0] < x1 && y0 < m_maatOmtrek[3] &&
               m_maatOmtrek[1] < y1;
    for (const std::vector<std::array<double, 2>>& deel : m_maatSectie)
    {
        for (size_t i = 0; i < deel.size(); ++i)
        {
            const auto& a = deel[i];
            const auto& b = deel[(i + 1) % deel.size()];
            if (SnijdtVak(a[0], a[1], b[0], b[1], x0, y0, x1, y1))
                return true;
        }
        if (Binnen(deel, (x0 + x1) / 2, (y0 + y1) / 2))
            return true;
    }
    return false;
}

bool CAlgKrg::MaatPlekNaastStuk(const MaatTekst& t, MaatPlek& plek) const
{
    const int o = t.orientation, dwars = o == 0 ? 90 : 0;
    const double w = MaatLengte(o, t.text);
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    if (doc == nullptr || w == 0 || m_pDC->fSchaalX <= 0)
        return false;
    const double midden = (t.a + t.b) / 2;
    // (a figure rows out from its line with its leader to its segment)
    auto vrij = [&](const MaatVak& vak, double c, int side, double further)
    {
        return MaatVakGoed(t, vak, c, side, further, side < 0 || further > 0) &&
               (!MaatVerAf(o, side, further) || MaatLeiderVrij(MaatLeider(t, vak)));
    };
    // Between its ticks where it fits; else on the other side of the line.
    if (t.past)
    {
        const MaatVak vak = MaatTekstVak(o, t.position, midden, w, 1);
        if (vrij(vak, midden, 1, 0))
        {
            plek = {midden, 1, 0, vak};
            return true;
        }
    }
    if (const MaatVak vak = MaatTekstVak(o, t.position, midden, w, -1); vrij(vak, midden, -1, 0))
    {
        plek = {midden, -1, 0, vak};
        return true;
    }
    const double em = MaatMm(dwars, doc->FontOf(1).height), rij = em + MaatMm(dwars, 1.0);
    // The letters start half a millimetre and a bit beyond the reach of the ticks across the line.
    const double buiten = std::trunc(15 / m_pDC->fSchaalX) + MaatMm(dwars, 0.6);
    double c = midden;
    const double omLo = m_maatOmtrek[o == 0 ? 0 : 1], omHi = m_maatOmtrek[o == 0 ? 2 : 3];
    // Within the outline, at the whole unit the figure is printed at.
    if (m_bMaatOmtrek && std::floor(omHi - w / 2) >= std::ceil(omLo + w / 2))
        c = std::clamp(std::round(c), std::ceil(omLo + w / 2), std::floor(omHi - w / 2));
    // On the side of the text's top as far as three rows out, then on the other side; never on the
    // section.
    const struct
    {
        int side;
        double further;
    } plaatsen[] = {{1, buiten - 0.05 * em},
                    {1, buiten - 0.05 * em + rij},
                    {1, buiten - 0.05 * em + 2 * rij},
                    {-1, buiten - 0.3 * em}};
    // (beside its own segment: a figure moved off it reads as its neighbour's)
    if (c < t.a || c > t.b)
        return false;
    for (const auto& p : plaatsen)
    {
        const double further = std::max(0.0, p.further);
        const MaatVak vak = MaatTekstVak(o, t.position, c, w, p.side, further);
        if (vrij(vak, c, p.side, further))
        {
            plek = {c, p.side, further, vak, MaatVerAf(o, p.side, further)};
            return true;
        }
    }
    return false;
}

void CAlgKrg::MaatPlekUit(const MaatTekst& t, const MaatPlek& plek)
{
    MaatTekstUit(t.orientation, t.position, plek.c, (t.a + t.b) / 2, plek.side, t.text, plek.vak,
                 plek.further);
    if (plek.leider)
        MaatLeiderUit(MaatLeider(t, plek.vak));
}

bool CAlgKrg::MaatVakGoed(const MaatTekst& t, const MaatVak& vak, double c, int side, double further,
                          bool eigenStrepen) const
{
    return MaatVakVrij(vak, t.keten, eigenStrepen) && !MaatVakOpSectie(vak) && MaatInVolgorde(t, c) &&
           MaatBijEigenLijn(t, vak, side, further);
}

bool CAlgKrg::MaatVerAf(int orientation, int side, double further) const
{
    // The letters' near side from the line (MaatTekstVak) against the nearest row past the ticks, which
    // starts half a millimetre and a bit beyond their reach.
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    if (doc == nullptr || m_pDC->fSchaalX <= 0)
        return false;
    const int dwars = orientation == 0 ? 90 : 0;
    const double em = MaatMm(dwars, doc->FontOf(1).height);
    const double naast = (side > 0 ? 0.05 * em : 0.3 * em) + further;
    return naast > std::trunc(15 / m_pDC->fSchaalX) + MaatMm(dwars, 0.7);
}

std::array<double, 4> CAlgKrg::MaatLeider(const MaatTekst& t, const MaatVak& vak) const
{
    const double gap = MaatMm(0, 0.4);
    if (t.orientation == 0)
    {
        const double c = (vak.x0 + vak.x1) / 2;
        return {std::clamp(c, t.a, t.b), t.position, c, vak.y0 > t.position ? vak.y0 - gap : vak.y1 + gap};
    }
    const double c = (vak.y0 + vak.y1) / 2;
    return {t.position, std::clamp(c, t.a, t.b), vak.x0 > t.position ? vak.x0 - gap : vak.x1 + gap, c};
}

bool CAlgKrg::MaatLeiderVrij(const std::array<double, 4>& l) const
{
    const double gx = MaatMm(0, 0.2), gy = MaatMm(90, 0.2);
    for (const MaatVak& v : m_maatVakken)
        if (SnijdtVak(l[0], l[1], l[2], l[3], v.x0 - gx, v.y0 - gy, v.x1 + gx, v.y1 + gy))
            return false;
    // (points along it, each with the half millimetre around it the section keeps)
    for (int k = 0; k <= 20; ++k)
    {
        const double x = l[0] + (l[2] - l[0]) * k / 20, y = l[1] + (l[3] - l[1]) * k / 20;
        if (MaatVakOpSectie({x, y, x, y}))
            return false;
    }
    return true;
}

void CAlgKrg::MaatLeiderUit(const std::array<double, 4>& l)
{
    const KRG_PEN oud = krg_SelectPen(m_pDC, KRG_PEN{0, 0.1f, RGB(0, 0, 0)});
    MoveTo(l[0], l[1]);
    LineTo(l[2], l[3]);
    krg_SelectPen(m_pDC, oud);
    // (as no chain's: the figures of its own chain keep clear of it too)
    MaatStukErbij(l[0], l[1], l[2], l[3], 0, false);
}

bool CAlgKrg::MaatMetLeider(const MaatTekst& t)
{
    const int o = t.orientation, dwars = o == 0 ? 90 : 0;
    const double w = MaatLengte(o, t.text);
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    if (doc == nullptr || w == 0 || m_pDC->fSchaalX <= 0)
        return false;
    const double em = MaatMm(dwars, doc->FontOf(1).height), rij = em + MaatMm(dwars, 1.0);
    const double buiten = std::trunc(15 / m_pDC->fSchaalX) + MaatMm(dwars, 0.6), stap = MaatMm(o, 0.5);
    const double midden = (t.a + t.b) / 2;
    for (int rijen = 0; rijen < 4; ++rijen)
        for (int side : {-1, 1})
        {
            const double further = std::max(0.0, buiten - (side > 0 ? 0.05 : 0.3) * em + rijen * rij);
            for (int i = 0; i <= 100; ++i)
                for (double richting : {-1.0, 1.0})
                {
                    const double c = std::round(midden + richting * i * stap);
                    const MaatVak vak = MaatTekstVak(o, t.position, c, w, side, further);
                    if (!MaatVakGoed(t, vak, c, side, further, true))
                        continue;
                    const std::array<double, 4> leider = MaatLeider(t, vak);
                    if (!MaatLeiderVrij(leider))
                        continue;
                    MaatTekstUit(o, t.position, c, midden, side, t.text, vak, further);
                    MaatLeiderUit(leider);
                    return true;
                }
        }
    return false;
}

bool CAlgKrg::MaatNaastStukken(const std::vector<MaatTekst>& stukken)
{
    // Tried one after the other, each held as placed while the next is tried; all or none.
    std::vector<MaatPlek> plekken;
    const size_t stukken0 = m_maatStukken.size();
    for (const MaatTekst& t : stukken)
    {
        MaatPlek plek{};
        if (!MaatPlekNaastStuk(t, plek))
            break;
        plekken.push_back(plek);
        m_maatVakken.push_back(plek.vak);
        m_maatGeplaatst.push_back({t.orientation, t.position, (t.a + t.b) / 2, plek.c});
        if (plek.leider)
        {
            const std::array<double, 4> l = MaatLeider(t, plek.vak);
            MaatStukErbij(l[0], l[1], l[2], l[3], 0, false);
        }
    }
    m_maatVakken.resize(m_maatVakken.size() - plekken.size());
    m_maatGeplaatst.resize(m_maatGeplaatst.size() - plekken.size());
    m_maatStukken.resize(stukken0);
    if (plekken.size() != stukken.size())
        return false;
    for (size_t k = 0; k < stukken.size(); ++k)
        MaatPlekUit(stukken[k], plekken[k]);
    return true;
}

bool CAlgKrg::MaatDragen(const MaatTekst& t, bool vanafBegin, bool binnenOmtrek, int stappen, bool streng)
{
    const int o = t.orientation;
    const double w = MaatLengte(o, t.text), tick = MaatMm(o, 1.0), stap = MaatMm(o, 0.5),
                 eps = MaatMm(o, 0.01);
    const double omLo = m_maatOmtrek[o == 0 ? 0 : 1], omHi = m_maatOmtrek[o == 0 ? 2 : 3];
    auto binnen = [&](double c)
    { return !m_bMaatOmtrek || (c - w / 2 >= omLo - eps && c + w / 2 <= omHi + eps); };
    const double richting = vanafBegin ? -1 : 1, eind = vanafBegin ? t.lo : t.hi;
    double c = eind + richting * (tick + w / 2);
    for (int i = 0; i <= stappen; ++i, c += richting * stap)
    {
        if (binnenOmtrek && !binnen(c))
            return false;
        if (streng && !MaatLangsVrij(t, eind, c + richting * w / 2))
            return false;
        const MaatVak vak = MaatTekstVak(o, t.position, c, w, 1);
        if (!MaatVakVrij(vak, t.keten) || (streng && !MaatInVolgorde(t, c)))
            continue;
        MaatTekstUit(o, t.position, c, (t.a + t.b) / 2, 1, t.text, vak);
        // the chain's line carried on beneath it
        const double van = std::round(eind), tot = std::round(c + richting * w / 2);
        MoveTo(o == 0 ? van : t.position, o == 0 ? t.position : van);
        LineTo(o == 0 ? tot : t.position, o == 0 ? t.position : tot);
        if (o == 0)
            MaatStukErbij(van, t.position, tot, t.position, t.keten, false);
        else
            MaatStukErbij(t.position, van, t.position, tot, t.keten, false);
        return true;
    }
    return false;
}

bool CAlgKrg::MaatOpEind(const MaatTekst& t, bool vanafBegin)
{
    const int o = t.orientation;
    const double eps = MaatMm(o, 0.01);
    const double omLo = m_maatOmtrek[o == 0 ? 0 : 1], omHi = m_maatOmtrek[o == 0 ? 2 : 3];
    const double eind = vanafBegin ? t.lo : t.hi;
    return m_bMaatOmtrek && (eind <= omLo + eps || eind >= omHi - eps);
}

void CAlgKrg::MaatTekstLos(const MaatTekst& t, bool voor)
{
    // Right at its end; else on the other side of the line at its segment; else beside its segment clear of
    // the ticks; else beyond the end, as near as it is free; else beyond the other end; inside the outline
    // first; further beyond the first end, whatever it passes; as the last way out rows out from its line,
    // joined to its segment by a leader.
    const bool eindBinnen = !MaatOpEind(t, voor), anderBinnen = !MaatOpEind(t, !voor);
    if (eindBinnen && MaatDragen(t, voor, true, 0, true))
        return;
    if (MaatPlek plek{}; MaatPlekNaastStuk(t, plek))
    {
        MaatPlekUit(t, plek);
        return;
    }
    if ((eindBinnen && MaatDragen(t, voor, true, 100, true)) ||
        (anderBinnen && MaatDragen(t, !voor, true, 100, true)) || MaatDragen(t, voor, false, 100, true) ||
        MaatDragen(t, !voor, false, 100, true) || MaatDragen(t, voor, false, 100, false))
        return;
    // (where nothing is free along its line, a figure left out said nothing of its segment)
    MaatMetLeider(t);
}

void CAlgKrg::MaatKetenPlaatsen(const std::vector<MaatTekst>& stukken)
{
    // The figures of a chain's segments, in the order of the segments along it: those that fit between
    // their ticks stand there; those of short segments at either end are carried beyond that end in the
    // segments' order (the segment farthest from the end takes the place nearest it), the dimension line
    // carried on beneath them. In the chain's first half they go before its start (a chain of one segment:
    // on the side of the figure's middle it stands); not from an end on the outline of what the chains
    // measure (where the chains across stand) when all can go beyond the other, inside it; never past another
    // chain of its line: where one stands close beyond an end, all the chain's figures go beyond the other, a
    // figure that fits with them, so that they keep their order. A short segment between segments that fit,
    // or a figure with no room where it should go, stands on its own (MaatTekstLos).
    const MaatTekst& e = stukken.front();
    const int o = e.orientation;
    const size_t n = stukken.size();
    double ruimte = MaatMm(o, 1.0);
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    const double blanks = doc != nullptr ? MaatMm(o, 2 * doc->CharWidth(1)) : 0;
    for (const MaatTekst& t : stukken)
        ruimte += MaatLengte(o, t.text) + blanks;
    const bool vrijLo = MaatLangsVrij(e, e.lo, e.lo - ruimte), vrijHi = MaatLangsVrij(e, e.hi, e.hi + ruimte);
    // [0, p) beyond the start, [p, q) between their ticks, [q, n) beyond the end
    size_t p = 0, q = n;
    while (p < n && !stukken[p].past)
        ++p;
    while (q > p && !stukken[q - 1].past)
        --q;
    if (p == n)
    {
        // none fits: by halves
        const double midden = m_maatMidden[o == 0 ? 0 : 1];
        p = n == 1 ? (e.lo + e.hi < 2 * midden ? 1 : 0)
                   : static_cast<size_t>(std::count_if(stukken.begin(), stukken.end(),
                                                       [&](const MaatTekst& t)
                                                       { return t.a + t.b < e.lo + e.hi; }));
        q = p;
        if (p > 0 && MaatOpEind(e, true) && !MaatOpEind(e, false))
            p = q = 0;
        else if (p < n && MaatOpEind(e, false) && !MaatOpEind(e, true))
            p = q = n;
    }
    if (p > 0 && !vrijLo && vrijHi)
        p = q = 0;
    else if (q < n && !vrijHi && vrijLo)
        p = q = n;
    for (size_t k = p; k < q; ++k)
    {
        const MaatTekst& t = stukken[k];
        const double mid = (t.a + t.b) / 2;
        const MaatVak vak = MaatTekstVak(o, t.position, mid, MaatLengte(o, t.text), 1);
        if (MaatVakVrij(vak, t.keten) && MaatInVolgorde(t, mid))
            MaatTekstUit(o, t.position, mid, mid, 1, t.text, vak);
        else
            MaatTekstLos(t, k < n / 2);
    }
    // Beyond an end on the outline only where they cannot all stand beside their segments inside it.
    auto dragen = [&](size_t van, size_t tot, bool vanafBegin)
    {
        if (van == tot)
            return;
        if (MaatOpEind(e, vanafBegin) &&
            MaatNaastStukken({stukken.begin() + static_cast<std::ptrdiff_t>(van),
                              stukken.begin() + static_cast<std::ptrdiff_t>(tot)}))
            return;
        // the segment farthest from the end takes the place nearest it
        for (size_t i = 0; i < tot - van; ++i)
        {
            const MaatTekst& t = stukken[vanafBegin ? tot - 1 - i : van + i];
            if (!MaatDragen(t, vanafBegin, !MaatOpEind(e, vanafBegin), 100, true) &&
                !MaatDragen(t, vanafBegin, false, 100, true))
                MaatTekstLos(t, vanafBegin);
        }
    };
    dragen(0, p, true);
    dragen(q, n, false);
}

void CAlgKrg::MaatTekstenPlaatsen()
{
    // The chains whose figures do not all fit between their ticks, once all chains are drawn, chain by chain.
    std::vector<MaatTekst> wachtrij;
    wachtrij.swap(m_maatWachtrij);
    std::vector<bool> gedaan(wachtrij.size(), false);
    for (size_t i = 0; i < wachtrij.size(); ++i)
    {
        if (gedaan[i])
            continue;
        std::vector<MaatTekst> stukken;
        for (size_t j = i; j < wachtrij.size(); ++j)
            if (wachtrij[j].keten == wachtrij[i].keten)
            {
                stukken.push_back(wachtrij[j]);
                gedaan[j] = true;
            }
        std::stable_sort(stukken.begin(), stukken.end(),
                         [](const MaatTekst& x, const MaatTekst& y) { return x.a < y.a; });
        MaatKetenPlaatsen(stukken);
    }
}

void CAlgKrg::MaatStreep(double x, double y, int orientation, double unit)
{
    const double a = std::trunc(15 * unit), b = std::trunc(10 * unit);
    if (orientation == 0)
    {
        MoveTo(x - b, y - a);
        LineTo(x + b, y + a);
        MoveTo(x, y - a);
        LineTo(x, y + a);
    }
    else if (orientation == 90)
    {
        MoveTo(x - a, y - b);
        LineTo(x + a, y + b);
        MoveTo(x - a, y);
        LineTo(x + a, y);
    }
}
