// The detail section: per marked layout the strength detail and the crack detail, with their diagrams,
// the strains and stresses per level, the internal forces, the kx check and the crack checks.
#include <vlbout/VelbTabelKrg.h>

#include "Tekst.h"

#include <krgrf/page.h>
#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <mvmfc/MvRct.h>
#include <vlbout/KrbetUi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
constexpr double kRek = -10000; // world units of the strain diagram per unit of strain

// A coordinate of a stress outline that is no stress or height of the section is drawn as 0: a stress beyond
// 100 N/mm2, a height more than 1000 below or above the section (not above 1000: the outline of a section
// taller than a metre ran from there down to its bottom fibre).
double ZeroOutside(double v, double lo = -1000, double hi = 1000)
{
    return v < lo || v > hi ? 0.0 : v;
}

// The diagrams' room above the section's top and below its bottom (world units, 80 mm for the section and
// twice this): 10, or as much as a value centred on the top or bottom level takes in the figure font.
double DiagramMargin(tagTHDC* dc, double h)
{
    const krgrf::Document* doc = krg_GetDocument(dc);
    const double halve = doc != nullptr ? 0.6 * doc->FontOf(1).height : 0; // mm
    return halve > 0 && halve < 40 ? std::max(10.0, halve * h / (80 - 2 * halve) + 1) : 10.0;
}

// A rule of 7.3.3 is met when its value is within its limit (s <= smax, Ø <= Økm), or on it. The table's
// crack check finds MR where ss reaches the stress limit of the table that allows more (either suffices,
// 7.3.3(2)), and the detail is the state at that MR found again, to a billionth of its moment: there the
// value and its limit agree only up to their last digits (106 against 105.99999987). That tie is read on
// the values the check compares, ss against the rule's limit stress (the stress its table allows at s, or
// at Ø*): ss within a millionth of it is on the limit, and the rule is met whatever those digits say.
bool Meets(double value, double limit, double sigmaS, double limitStress)
{
    return value <= limit || (limitStress > 0 && std::fabs(sigmaS - limitStress) <= 1e-6 * limitStress);
}

void PrintMasked(tagTHDC* dc, const vlbout::GemaskeerdeTekst& regel)
{
    PrintMetAttribuut(dc, regel.tekst, regel.masker);
}

// (7.6N) as it computes: Ø*s of Table 7.2N at ss, times the factor, gives Økm. The operands print with the
// digits of the line, and Økm is computed from them as printed, so that the line's arithmetic holds on
// paper; a section in tension before cracking takes (7.7N), whose Økm prints as the rules give it.
CString Formule76N(const CMvRct& t, const KRBET_SCHEUR_TUSSEN& r, bool klein)
{
    auto geprint = [](double waarde, int decimalen)
    {
        char tekst[64];
        std::snprintf(tekst, sizeof tekst, "%.*f", decimalen, waarde);
        return std::strtod(tekst, nullptr);
    };
    const double phiStar = geprint(r.phiStarSigma, 2), fct = geprint(r.fctEff, 3), kc = geprint(r.kc, 3),
                 hcr = geprint(r.hcr, 1), h = geprint(r.h, 1), d = geprint(r.d, 1);
    const double phiKm =
        r.hcr < r.h && h - d > 0 ? phiStar * (fct / 2.9) * (kc * hcr) / (2 * (h - d)) : r.phiKm;
    return vlbout::Fill(t.GetText(78), r.phi, klein ? "<=" : ">", phiStar, fct, kc, hcr, h, d, phiKm);
}
} // namespace

void CVelbTabelKrg::PrintDetails()
{
    if (Computed() == nullptr)
        return;
    const CMvRct t("VELBTAB_DETAIL", m_results->invoer.norm);
    const KRG_PEN blauw{2, 0.2f, RGB(0, 0, 255)}, zwart{2, 0.2f, RGB(0, 0, 0)}; // dotted
    for (int face = 0; face < 2; ++face)
    {
        const size_t n = m_results->details[face * 2].size();
        for (size_t i = 0; i < n; ++i)
        {
            PrintDetail(0, static_cast<int>(i), face, t, blauw, zwart);
            if (i < m_results->details[face * 2 + 1].size())
                PrintDetail(1, static_cast<int>(i), face, t, blauw, zwart);
        }
    }
}

void CVelbTabelKrg::PrintDetail(int kind, int index, int face, const CMvRct& t, const KRG_PEN& blauw,
                                const KRG_PEN& zwart)
{
    const structDetail& det = m_results->details[face * 2 + kind][static_cast<size_t>(index)];
    const CString lagen = det.laag2.IsEmpty()
                              ? det.laag1
                              : vlbout::Fill(t.GetText(4), det.laag1.GetString(), det.laag2.GetString());
    CTekstBlok titel;
    titel.Reset();
    if (kind == 0)
    {
        titel.SetTitel("%s", vlbout::Fill(t.GetText(15 + face), lagen.GetString()).GetString());
        SetTabelGeg(18007, "%s", titel.GetTitel().GetString());
    }
    else
    {
        titel.SetTitel("%s", vlbout::Fill(t.GetText(17 + face), lagen.GetString()).GetString());
    }

    // A title that goes on below (a long list of bars) keeps the room of its further lines too.
    const float verder = static_cast<float>(RegelsBinnenRegels(m_pDC, titel.GetTitel(), 3) - 1);
    if (det.toestand == 0)
    {
        PrintVrij((kind == 0 ? 5.0f : 12.0f) + verder, 0, &PrintTekstBlok, &titel, 1, 1);
        PrintSkipLine(1);
        PrintMetAttribuut(m_pDC, vlbout::Fill(t.GetText(101), det.MR), t.GetText(100));
    }
    else
    {
        // The title, the condition (its line and the line at the right) and the diagrams on one sheet: a
        // title at the foot of a sheet stood apart from the diagrams of its values.
        PrintVrij(2, 80 + TekstBlokHoogte(m_pDC, titel, false), &PrintTekstBlok, &titel, 1, 0);
        PrintDetailState(det, t, blauw, zwart);
        PrintDetailLevels(det, kind, t);
        PrintDetailForces(det, t);
    }

    if (kind == 0)
        PrintKxCheck(det, t);
    else if (m_results->invoer.scheurBerekeningsType == 2)
    {
        KRBET_UI_OPTIES opties;
        opties.iProgramma = 23;
        opties.sNorm = m_results->invoer.norm;
        KRBET_TUSSENRESULTATEN handle{};
        handle.pScheur = const_cast<KRBET_SCHEUR_TUSSEN*>(det.tussenResultaten.Scheur());
        KRBET_UI_PrintScheurwijdteDetail(m_pDC, &opties, &det.scheurRecord, &handle);
    }
    else if (const KRBET_SCHEUR_TUSSEN* r = det.tussenResultaten.Scheur())
        PrintCrackCheck(*r, t);
}

void CVelbTabelKrg::PrintDetailState(const structDetail& det, const CMvRct& t, const KRG_PEN& blauw,
                                     const KRG_PEN& zwart)
{
    char toestand[128] = {};
    if (det.toestand >= 1000)
        GetResTekst(KRLIB_GetTxtLib(), "BETVERIF_VW", det.toestand - 999, toestand, sizeof toestand);
    else
        std::snprintf(toestand, sizeof toestand, "%s", t.GetText(50).GetString());
    Printf("%s", toestand);
    PrintRight(det.toestandTekst);

    // The strain diagram and the stress diagram beside it, in one figure.
    const double h = m_results->invoer.hoogte;
    const double breedte = (m_fPageWidth - 45) / 2;
    const KRG_PEN oud = DrawStrainDiagram(det, h, breedte, blauw, zwart);
    DrawStressDiagram(det, h, breedte);
    krg_SelectPen(m_pDC, oud);
    EindFiguur();
    krg_Sel_font(m_pDC, 2);
}

void CVelbTabelKrg::PrintDetailLevels(const structDetail& det, int kind, const CMvRct& t)
{
    std::vector<CString> rijen;
    for (const structDetailNivo& n : det.niveaus)
    {
        if (n.soort == 1)
        {
            const double heel = std::round(n.aantal);
            const CString staven = std::fabs(n.aantal - heel) < 1e-6
                                       ? vlbout::Fill(t.GetText(13), static_cast<int>(heel), n.diameter)
                                       : vlbout::Fill(t.GetText(14), n.aantal, n.diameter);
            const double procent = n.aantal != 0 ? n.aantal2 / n.aantal * 100 : 0;
            rijen.push_back(vlbout::Fill(t.GetText(10), n.positie, staven.GetString(), procent, n.As,
                                         n.rek * 1000, n.spanning));
        }
        else
        {
            rijen.push_back(vlbout::Fill(t.GetText(11), n.positie, n.rek * 1000, n.spanning));
        }
    }
    // The column names, the units and the rows in one font, narrowed where the sheet holds fewer
    // characters than they take.
    std::vector<CString> kolommen = rijen;
    kolommen.push_back(t.GetText(12));
    kolommen.push_back(t.GetText(9));
    const TabelBreedte breedte(m_pDC, Breedste(kolommen));
    CTekstBlok tabel;
    tabel.Reset();
    tabel.SetHeeftTitel(0);
    tabel.AddRegel(t.GetText(5 + kind), "");
    tabel.AddRegel(vlbout::Fill(t.GetText(7), det.toestandTekst.GetString(), det.vezel), "");
    tabel.AddRegel(t.GetText(12), "");
    tabel.AddRegel(t.GetText(9), t.GetText(8));
    // A head line wider than the rules goes on below (the condition with its fibre).
    float verder = 0;
    for (int i = 0; i < tabel.GetAantalRegels(); ++i)
        verder += static_cast<float>(RegelsBinnenRegels(m_pDC, tabel.GetRegel(i), 2) - 1);
    PrintVrij(static_cast<float>(det.niveaus.size()) + 7 + verder, 0, &PrintTekstBlok, &tabel, 1, 0);
    for (const CString& rij : rijen)
        Printf("%s", rij.GetString());
    PrintUnderLine();
}

namespace
{
// A force or moment of the table that rounds to zero at its three decimals prints 0.000, not "-0.000".
double Nul(double waarde)
{
    return std::fabs(waarde) < 0.0005 ? 0.0 : waarde;
}
} // namespace

void CVelbTabelKrg::PrintDetailForces(const structDetail& det, const CMvRct& t)
{
    std::vector<CString> rijen;
    double somKracht = 0, somMoment = 0;
    for (const structDetailNivo& n : det.niveaus)
    {
        const double arm = n.krachtPositie - det.zwaartelijn;
        const double F = n.kracht / 1000, M = arm * n.kracht / 1e6;
        somKracht += F;
        somMoment += M;
        rijen.push_back(
            vlbout::Fill(t.GetText(n.soort == 1 ? 23 : 24), n.krachtPositie, Nul(F), arm, Nul(F), Nul(M)));
    }
    if (std::fabs(somKracht) < 0.001)
        somKracht = 0;
    const CString intern = vlbout::Fill(t.GetText(27), somKracht, Nul(somMoment));
    const CString extern_ = vlbout::Fill(t.GetText(28), 0.0, Nul(-somMoment));
    // The column names, the units, the rows and the totals in one font, narrowed where the sheet holds
    // fewer characters than they take.
    std::vector<CString> kolommen = rijen;
    kolommen.insert(kolommen.end(), {t.GetText(21), t.GetText(22), intern, extern_});
    {
        const TabelBreedte breedte(m_pDC, Breedste(kolommen));
        CTekstBlok krachten;
        krachten.Reset();
        krachten.SetHeeftTitel(0);
        krachten.AddRegel(t.GetText(19), "");
        krachten.AddRegel(vlbout::Fill(t.GetText(20), det.zwaartelijn), "");
        krachten.AddRegel(t.GetText(21), "");
        krachten.AddRegel(t.GetText(22), "");
        // The head (a line skipped, four lines and a rule), the levels, a rule and the two totals stay on
        // one sheet: a total alone at the top of the next sheet reads as no part of the table.
        PrintVrij(static_cast<float>(det.niveaus.size()) + 8, 0, &PrintTekstBlok, &krachten, 1, 0);
        for (const CString& rij : rijen)
            Printf("%s", rij.GetString());
        PrintUnderLine();
        Printf("%s", intern.GetString());
        Printf("%s", extern_.GetString());
    }
    // x, d and z after a skipped line, and a strength detail's kx check with them.
    PrintVrij(0, 0, nullptr, nullptr, 0, 5);
    PrintSkipLine(1);
    Printf("%s", vlbout::Fill(t.GetText(29), det.xu).GetString());
    Printf("%s", vlbout::Fill(t.GetText(30), det.d).GetString());
    Printf("%s", vlbout::Fill(t.GetText(31), det.z).GetString());
}

void CVelbTabelKrg::PrintKxCheck(const structDetail& det, const CMvRct& t)
{
    // The line belongs to the lines above it (x, d and z, or the cracking moment), which kept its room: a
    // larger room here would put it alone at the top of the next sheet.
    PrintVrij(1, 0, nullptr, nullptr, 0, 0);
    const double kx = det.d != 0 ? det.xu / det.d : 0;
    const double kxMax = m_results->kxMax;
    const bool nl = m_results->invoer.norm == NORM_EC_NL, voldoet = kx <= kxMax;
    const CString regel = nl ? vlbout::Fill(t.GetText(voldoet ? 33 : 35), det.xu, det.d, kx, kxMax)
                             : vlbout::Fill(t.GetText(36), det.xu, det.d, kx);
    // A formula reads whole on its line: narrowed where the sheet holds fewer characters.
    const TabelBreedte breedte(m_pDC, Breedste({regel}));
    PrintMetAttribuut(m_pDC, regel, t.GetText(nl && !voldoet ? 34 : 32));
}

void CVelbTabelKrg::PrintCrackCheck(const KRBET_SCHEUR_TUSSEN& r, const CMvRct& t)
{
    PrintVrij(11, 0, nullptr, nullptr, 0, 1);
    PrintSkipLine(1);
    Printf("%s", t.GetText(86).GetString());
    // 7.3.1(5): the crack width the tables of 7.3.3 are read at (their column "wk"), kx wmax of Table 7.1N;
    // a width computed by 7.3.4 has no place in a check without calculation.
    {
        // kx and wk side by side, in the columns of the lines below: one line, narrowed where need be.
        const vlbout::GemaskeerdeTekst regel = vlbout::FillMasked(t.GetText(88), t.GetText(87), r.kx, r.wmax);
        const TabelBreedte breedte(m_pDC, Breedste({regel.tekst}));
        PrintMasked(m_pDC, regel);
    }
    PrintSkipLine(1);
    Printf("%s", t.GetText(75).GetString());
    PrintMasked(m_pDC, vlbout::FillMasked(t.GetText(97), t.GetText(96), r.sigmaS));
    // Either table suffices (7.3.3(2)).
    const bool diameterKlein = Meets(r.phi, r.phiKm, r.sigmaS, r.sigmaLim72N);
    {
        // The formula and its values below it in one font, so that they read together.
        const CString waarden = Formule76N(t, r, diameterKlein);
        const TabelBreedte breedte(m_pDC, Breedste({t.GetText(77), waarden}));
        PrintMetAttribuut(m_pDC, t.GetText(77), t.GetText(76));
        Printf("%s", waarden.GetString());
    }
    PrintMetAttribuut(m_pDC, t.GetText(84), t.GetText(83));
    // Past its last row Table 7.3N gives no largest spacing at ss: that table does not hold, and the line
    // says so rather than print a limit of 0.
    const bool afstandInTabel = r.sMax73N > 0;
    const bool afstandKlein = afstandInTabel && Meets(r.s, r.sMax73N, r.sigmaS, r.sigmaLim73N);
    // On a tie s and smax are one number, and print as one (101.5 against 101.4999996 printed "102 <= 101").
    if (afstandInTabel)
        Printf("%s", vlbout::Fill(t.GetText(85), r.s, afstandKlein ? "<=" : ">",
                                  afstandKlein ? std::max(r.sMax73N, r.s) : r.sMax73N)
                         .GetString());
    else
        PrintMasked(m_pDC, vlbout::FillMasked(t.GetText(82), t.GetText(81), r.s, r.sigmaS));
    Printf("%s", t.GetText(afstandKlein || diameterKlein ? 56 : 57).GetString());
}

KRG_PEN CVelbTabelKrg::DrawStrainDiagram(const structDetail& det, double h, double breedte,
                                         const KRG_PEN& blauw, const KRG_PEN& zwart)
{
    double xMin = std::min(kRek * det.rek2, kRek * det.rek1),
           xMax = std::max(kRek * det.rek2, kRek * det.rek1);
    if (xMax - xMin < 1)
    {
        xMin -= 1;
        xMax += 1;
    }
    const double rand = DiagramMargin(m_pDC, h);
    InitFiguur(5, 0, breedte, 80, xMin, -rand, xMax, h + rand, false, true, 0);
    InitTxtCol(10);
    const KRG_PEN oud = krg_SelectPen(m_pDC, zwart);
    MoveTo(0.0, 0.0);
    LineTo(0.0, h);
    // The values stand 5 units beside the axis, at most a millimetre: where the strains are small a unit is
    // millimetres wide, and a value that far off stood by the stress diagram's arrows.
    const double naast = m_pDC->fSchaalX > 0 ? std::min(5.0, 10.0 / m_pDC->fSchaalX) : 5.0;
    const structDetailNivo* vorige = nullptr;
    for (const structDetailNivo& n : det.niveaus)
    {
        krg_SelectPen(m_pDC, n.soort == 1 ? blauw : zwart);
        MoveTo(0.0, n.positie);
        LineTo(kRek * n.rek, n.positie);
        // Two levels at one height with one strain (the boundary of two concrete parts) show it once: a
        // second label would be pushed out of the diagram.
        const bool dubbel = vorige != nullptr && std::fabs(vorige->positie - n.positie) < 1e-6 &&
                            std::fabs(vorige->rek - n.rek) < 5e-6;
        vorige = &n;
        if (dubbel)
            continue;
        const bool negatief = n.rek < 0;
        FloatOutDoel(negatief ? -naast : naast, n.positie, 0, n.positie, negatief ? 3 : 2,
                     static_cast<float>(n.rek * 1000), 2);
    }
    krg_SelectPen(m_pDC, KRG_PEN{0, 0.2f, RGB(0, 0, 0)});
    MoveTo(0.0, 0.0);
    LineTo(kRek * det.rek1, 0.0);
    LineTo(kRek * det.rek2, h);
    LineTo(0.0, h);
    TxtColPlot();
    return oud;
}

void CVelbTabelKrg::DrawStressDiagram(const structDetail& det, double h, double breedte)
{
    // 170 wide, or as wide as the outline of a concrete stress above 17 N/mm2: the diagram holds it.
    double xMax = 170;
    for (const structBetonSpanningContour& c : det.spanningsContouren)
        for (const structSpanningsPunt& p : c)
            xMax = std::max(xMax, ZeroOutside(-std::round(10 * p.sigma)));
    const double rand = DiagramMargin(m_pDC, h);
    InitFiguurZonderStart(breedte + 30, 0, breedte, 80, 0, -rand, xMax, h + rand, false, false, 0);
    InitTxtCol(10);
    std::vector<std::array<double, 4>> omtrek; // the outline's strokes as drawn
    for (const structBetonSpanningContour& c : det.spanningsContouren)
    {
        bool eerste = true;
        double vx = 0, vy = 0;
        std::vector<KRG_PUNT> blok;
        for (const structSpanningsPunt& p : c)
        {
            const double x = ZeroOutside(-std::round(10 * p.sigma)),
                         y = ZeroOutside(std::round(p.z), -1000, h + 1000);
            if (eerste)
                MoveTo(x, y);
            else
            {
                LineTo(x, y);
                omtrek.push_back({vx, vy, x, y});
            }
            eerste = false;
            vx = x;
            vy = y;
            blok.push_back({x, y});
        }
        // The values keep out of the block, closed along the axis: within it, or on its outline, a value
        // reads as a stress of the block.
        krg_TxtColArea(m_pDC, blok.data(), static_cast<int>(blok.size()));
    }
    // The stress block's edge at a height: the outline's outermost stroke there.
    auto blokRand = [&omtrek](double y)
    {
        double x = 0;
        for (const auto& [x0, y0, x1, y1] : omtrek)
        {
            if (y < std::min(y0, y1) || y > std::max(y0, y1))
                continue;
            x = std::max(x, y0 == y1 ? std::max(x0, x1) : x0 + (x1 - x0) * (y - y0) / (y1 - y0));
        }
        return x;
    };
    const double pijl = m_pDC->fSchaalX > 0 ? 15 / m_pDC->fSchaalX : 1;
    for (const structDetailNivo& n : det.niveaus)
    {
        // A compressed concrete's arrow stands at its stress block's edge, pointing out of it: at the
        // diagram's right edge it stood apart from a small block (a crack detail's) with nothing joining
        // them.
        const double richting = n.kracht >= 0 ? -1 : 1;
        const double x0 = n.soort == 1 ? 0 : n.kracht < 0 ? blokRand(n.krachtPositie) : 0;
        const double y = n.krachtPositie;
        const double lengte = 3 * pijl;
        const double x1 = x0 + richting * lengte;
        MoveTo(x0, y);
        LineTo(x1, y);
        MoveTo(x1 - richting * pijl, y + pijl / 2);
        LineTo(x1, y);
        LineTo(x1 - richting * pijl, y - pijl / 2);
        // The value inside the diagram beside the arrow's foot, the arrow pointing out of it: beyond the
        // arrow it would stand over the strain diagram's values or off the sheet. Values of arrows a few
        // millimetres apart are set a line apart by the page engine, in their arrows' order, and joined to
        // their arrows by leaders. A compressed concrete's stands at the diagram's right edge, in one column
        // with the other parts' (beside its foot where its block reaches there, else joined to it): set by
        // their feet, the values of a layer and the section below it stood swapped, their leaders crossed.
        // It names its arrow's head, which points at it: named by its foot, its leader ran along the arrow's
        // shaft, hidden there. No other value stands on an arrow or at its head: there, the arrow read as
        // that value's.
        const bool beton = n.soort != 1 && n.kracht < 0;
        const double xWaarde = beton ? xMax : x0;
        FloatOutDoel(xWaarde - richting * pijl, y, beton ? x1 : x0, y, richting < 0 ? 2 : 3,
                     static_cast<float>(n.kracht / 1000), 1);
        if (m_bTxtCol)
            krg_TxtColPijl(m_pDC, static_cast<float>(x0), static_cast<float>(y), static_cast<float>(x1),
                           static_cast<float>(y));
    }
    krg_SelectPen(m_pDC, KRG_PEN{0, 0.2f, RGB(0, 0, 0)});
    MoveTo(0.0, -10.0);
    LineTo(0.0, h);
    TxtColPlot();
}
