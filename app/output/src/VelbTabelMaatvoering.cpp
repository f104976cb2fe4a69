// The dimension chains of the section figure: covers, stirrups, layer distances and the shape's own
// dimensions, on levels that move outwards from the section on each side.
#include <vlbout/VelbTabelKrg.h>

#include <krgrf/page.h>
#include <krutl/contour.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace
{
// World coordinates of the chains in a wide type: sums of dimensions near the int limits stay exact.
using Maat = long long;

// A length in world units as a whole number, within what the wide type holds.
Maat Whole(double waarde)
{
    constexpr double kGrens = 1e15;
    return static_cast<Maat>(std::isnan(waarde) ? 0.0 : std::clamp(waarde, -kGrens, kGrens));
}

// The dimensions the chains measure (world units): the section, the shape's further dimensions, the side
// cover, the stirrup covers at the top and the bottom, the stirrup diameter, and the larger of b1 and b2.
struct Dimensions
{
    Maat b, h, b1, h1, b2, h2;
    Maat cs, ct, cb, o;
    Maat k;
};

class Maten
{
public:
    Maten(CVelbTabelKrg& r, Maat step, Maat b, Maat h) : m_r(r), m_step(step)
    {
        m_below = -step;
        m_above = h + step;
        m_left = -step;
        m_right = b + step;
    }
    // A horizontal chain on the current level below or above, a vertical one left or right.
    void Below(std::initializer_list<Maat> p) { Chain(0, m_below, p); }
    void Above(std::initializer_list<Maat> p) { Chain(0, m_above, p); }
    void Left(std::initializer_list<Maat> p) { Chain(90, m_left, p); }
    void Right(std::initializer_list<Maat> p) { Chain(90, m_right, p); }
    void NextBelow() { m_below -= m_step; }
    void NextAbove() { m_above += m_step; }
    void NextLeft() { m_left -= m_step; }
    void NextRight() { m_right += m_step; }

private:
    void Chain(int orientation, Maat position, std::initializer_list<Maat> p)
    {
        const std::vector<Maat> points(p);
        m_r.Maatlijn(orientation, position, points.data(), static_cast<int>(points.size()));
    }
    CVelbTabelKrg& m_r;
    Maat m_step;
    Maat m_below, m_above, m_left, m_right;
};

// Below: the side covers, on one level.
void CoversBelow(Maten& m, int vorm, const Dimensions& d)
{
    const auto [b, h, b1, h1, b2, h2, cs, ct, cb, o, k] = d;
    switch (vorm)
    {
    case VORM_RECHTHOEK:
    case VORM_L1:
    case VORM_L2:
    case VORM_T2:
    case VORM_U1:
    case VORM_U3:
    case VORM_U4:
    case VORM_KOKER:
    case VORM_I:
    case VORM_A1:
        m.Below({0, cs, cs + o});
        m.Below({b - cs - o, b - cs, b});
        break;
    case VORM_L3:
        m.Below({0, cs});
        m.Below({b - b1 - cs, b - b1});
        break;
    case VORM_L4:
    case VORM_Z1:
        m.Below({b1, b1 + cs});
        m.Below({b - cs, b});
        break;
    case VORM_T1:
    case VORM_KR2:
    case VORM_A2:
        m.Below({b1, b1 + cs});
        m.Below({b - b2 - cs, b - b2});
        break;
    case VORM_T3:
    case VORM_Z2:
        m.Below({0, cs});
        m.Below({b - b2 - cs, b - b2});
        break;
    case VORM_T4:
        m.Below({b2, b2 + cs});
        m.Below({b - cs, b});
        break;
    case VORM_KR1:
        m.Below({b2, b2 + cs});
        m.Below({b - b2 - cs, b - b2});
        break;
    case VORM_U2:
    case VORM_H:
    {
        const Maat w = vorm == VORM_U2 ? b1 : b2;
        m.Below({0, cs});
        m.Below({(b - w) / 2 - cs, (b - w) / 2});
        m.Below({(b + w) / 2 + cs, (b + w) / 2});
        m.Below({b - cs, b});
        break;
    }
    case VORM_B1:
        m.Below({0, cs});
        m.Below({b - b1 - b2 - cs, b - b1 - b2});
        break;
    case VORM_B2:
        m.Below({b1 + b2, b1 + b2 + cs});
        m.Below({b - cs, b});
        break;
    case VORM_B3:
        m.Below({b1 + b2, b1 + b2 + cs});
        m.Below({b - b1 - b2 - cs, b - b1 - b2});
        break;
    case VORM_I2:
        m.Below({k - b2, k - b2 + cs});
        m.Below({b + b2 - k, b + b2 - k - cs});
        break;
    default:
        break;
    }
    if (vorm <= VORM_I2)
        m.NextBelow();
}

// Above: the side covers, on one level.
void CoversAbove(Maten& m, int vorm, const Dimensions& d)
{
    const auto [b, h, b1, h1, b2, h2, cs, ct, cb, o, k] = d;
    switch (vorm)
    {
    case VORM_L1:
    case VORM_T3:
        m.Above({b - b1 - cs, b - b1});
        break;
    case VORM_L2:
    case VORM_T4:
        m.Above({b1, b1 + cs});
        break;
    case VORM_L3:
    case VORM_B1:
        m.Above({b - cs, b});
        break;
    case VORM_L4:
    case VORM_B2:
        m.Above({0, cs});
        break;
    case VORM_T1:
    case VORM_A2:
    case VORM_B3:
        m.Above({b - cs, b});
        m.Above({0, cs});
        break;
    case VORM_T2:
    case VORM_A1:
        m.Above({b1, b1 + cs});
        m.Above({b - b2 - cs, b - b2});
        break;
    case VORM_KR1:
        m.Above({b - b1 - cs, b - b1});
        m.Above({b1, b1 + cs});
        break;
    case VORM_U1:
    case VORM_H:
        m.Above({(b - b1) / 2 - cs, (b - b1) / 2});
        m.Above({(b + b1) / 2 + cs, (b + b1) / 2});
        break;
    case VORM_Z1:
        m.Above({0, cs});
        m.Above({b - b2 - cs, b - b2});
        break;
    case VORM_Z2:
        m.Above({b - cs, b});
        m.Above({b1, b1 + cs});
        break;
    case VORM_I2:
        m.Above({k - b1, k - b1 + cs});
        m.Above({b + b1 - k, b + b1 - k - cs});
        break;
    default:
        break;
    }
    if (vorm <= VORM_I2)
        m.NextAbove();
}

// Right: the covers of the stirrups, the layer distances and the compression layer.
void RightSide(Maten& m, const CalculationInput& invoer, const Dimensions& d)
{
    const Maat h = d.h, ct = d.ct, cb = d.cb, o = d.o;
    m.Right({0, cb, cb + o});
    m.Right({h - ct - o, h - ct, h});
    if (invoer.vlak[0].wap2eLaag)
    {
        const Maat a = h - o - ct - 5;
        m.Right({a, a - Whole(invoer.vlak[0].afstandTussenLagen)});
    }
    if (invoer.vlak[1].wap2eLaag)
    {
        const Maat a = cb + o + 5;
        m.Right({a, a + Whole(invoer.vlak[1].afstandTussenLagen)});
    }
    m.NextRight();
    if (invoer.druklaag)
    {
        m.Right({0, h - Maat{invoer.hoogteDruklaag}, h});
        m.NextRight();
    }
}

// The shape's own dimensions, in the shape's order of sides: left and above chains move their side out,
// right and below do not.
void ShapeDimensions(Maten& m, int vorm, const Dimensions& d)
{
    const auto [b, h, b1, h1, b2, h2, cs, ct, cb, o, k] = d;
    const Maat hb1 = (b - b1) / 2, hb2 = (b - b2) / 2, hh1 = (h - h1) / 2, hh2 = (h - h2) / 2;
    switch (vorm)
    {
    case VORM_L1:
        m.Right({0, h - h1, h});
        m.Above({0, b - b1, b}), m.NextAbove();
        break;
    case VORM_L2:
        m.Left({0, h - h1, h}), m.NextLeft();
        m.Above({0, b1, b}), m.NextAbove();
        break;
    case VORM_L3:
        m.Right({0, h1, h});
        m.Below({0, b - b1, b});
        break;
    case VORM_L4:
        m.Left({0, h1, h}), m.NextLeft();
        m.Below({0, b1, b});
        break;
    case VORM_T1:
    case VORM_A2:
        m.Left({0, h1, h}), m.NextLeft();
        m.Right({0, h2, h});
        m.Below({0, b1, b - b2, b});
        break;
    case VORM_T2:
    case VORM_A1:
        m.Left({0, h - h1, h}), m.NextLeft();
        m.Right({0, h - h2, h});
        m.Above({0, b1, b - b2, b}), m.NextAbove();
        break;
    case VORM_T3:
        m.Right({0, h2, h - h1, h});
        m.Above({0, b - b1, b}), m.NextAbove();
        break;
    case VORM_T4:
        m.Left({0, h2, h - h1, h}), m.NextLeft();
        m.Above({0, b1, b}), m.NextAbove();
        break;
    case VORM_KR1:
        m.Left({0, h2, h - h1, h}), m.NextLeft();
        m.Above({0, b1, b - b1, b}), m.NextAbove();
        m.Below({0, b2, b - b2, b});
        break;
    case VORM_KR2:
        m.Left({0, h1, h - h1, h}), m.NextLeft();
        m.Right({0, h2, h - h2, h});
        m.Above({0, b1, b - b2, b}), m.NextAbove();
        break;
    case VORM_U1:
        m.Left({0, h - h1, h}), m.NextLeft();
        m.Above({0, hb1, b - hb1, b}), m.NextAbove();
        break;
    case VORM_U2:
        m.Left({0, h1, h}), m.NextLeft();
        m.Below({0, hb1, b - hb1, b});
        break;
    case VORM_U3:
        m.Right({0, hh1, h - hh1, h});
        m.Above({0, b - b1, b}), m.NextAbove();
        break;
    case VORM_U4:
        m.Left({0, hh1, h - hh1, h}), m.NextLeft();
        m.Above({0, b1, b}), m.NextAbove();
        break;
    case VORM_KOKER:
        m.Left({0, h2, h - h1, h}), m.NextLeft();
        m.Above({0, b1, b - b2, b}), m.NextAbove();
        break;
    case VORM_I:
        m.Left({0, hh1, h - hh1, h}), m.NextLeft();
        m.Right({0, hh2, h - hh2, h});
        m.Above({0, b1, b - b2, b}), m.NextAbove();
        break;
    case VORM_H:
        m.Left({0, h2, h - h1, h}), m.NextLeft();
        m.Above({0, hb1, b - hb1, b}), m.NextAbove();
        m.Below({0, hb2, b - hb2, b});
        break;
    case VORM_Z1:
        m.Left({0, h1, h}), m.NextLeft();
        m.Below({0, b1, b});
        m.Right({0, h - h2, h});
        m.Above({0, b - b2, b}), m.NextAbove();
        break;
    case VORM_Z2:
        m.Left({0, h - h1, h}), m.NextLeft();
        m.Above({0, b1, b}), m.NextAbove();
        m.Right({0, h2, h});
        m.Below({0, b - b2, b});
        break;
    case VORM_B1:
        m.Right({0, h1, h});
        m.Below({0, b - b1 - b2, b - b2, b});
        break;
    case VORM_B2:
        m.Left({0, h1, h}), m.NextLeft();
        m.Below({0, b2, b1 + b2, b});
        break;
    case VORM_B3:
        m.Left({0, h1, h}), m.NextLeft();
        m.Below({0, b2, b1 + b2, b - b1 - b2, b - b2, b});
        break;
    case VORM_I2:
        m.Left({0, h2, h - h1, h}), m.NextLeft();
        m.Below({0, k - b2, k, b - k, b - k + b2, b});
        m.Above({0, k - b1, k, b - k, b - k + b1, b}), m.NextAbove();
        break;
    default:
        break;
    }
}
} // namespace

void CVelbTabelKrg::TekenMaatvoering()
{
    if (!m_results || m_pDC->fSchaalX <= 0)
        return;
    // The dimensions and covers the calculation read (b2 is stored as "Hoogte2", h2 as "Breedte2").
    const CalculationInput& invoer = m_results->invoer;
    Dimensions d{};
    d.b = invoer.breedte, d.h = invoer.hoogte, d.b1 = invoer.breedte1, d.h1 = invoer.hoogte1;
    d.b2 = invoer.hoogte2, d.h2 = invoer.breedte2;
    d.cs = invoer.zijDekking;
    d.ct = invoer.dekkingBeugel[0], d.cb = invoer.dekkingBeugel[1];
    d.o = Whole(invoer.beugelDiameter);
    d.k = std::max(d.b1, d.b2);
    const int vorm = invoer.vorm;
    // 5.5 mm between levels, in world units; more where a figure takes more (a large figure font): the
    // figure of a chain stands between it and the next level with half a millimetre and more to spare.
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    const double em = doc != nullptr ? doc->FontOf(1).height : 0;
    Maten m(*this, Whole(std::max(5.5, 1.05 * em + 0.75) * 10 / m_pDC->fSchaalX), d.b, d.h);
    // The chains of one side stand beyond the section on the others: no figure is carried there.
    SetMaatOmtrek(0, 0, static_cast<double>(d.b), static_cast<double>(d.h));
    // The section with its compression layer, whose top bars stand in it.
    std::vector<std::vector<std::array<double, 2>>> sectie;
    for (const CContour* deel : {&m_results->buitenContour, &m_results->laagContour})
    {
        sectie.emplace_back();
        for (const ContourPunt& p : *deel)
            sectie.back().push_back({p.x, p.y});
    }
    SetMaatSectie(std::move(sectie));
    CoversBelow(m, vorm, d);
    CoversAbove(m, vorm, d);
    RightSide(m, invoer, d);
    ShapeDimensions(m, vorm, d);
    // The overall height and width.
    m.Left({0, d.h});
    m.Above({0, d.b});
}
