// The top and bottom table sections and the shear section.
#include <vlbout/VelbTabelKrg.h>

#include "Tekst.h"

#include <krbet/messages.h>
#include <krbet/printmeldingen.h>
#include <krbet/shear.h>
#include <krgrf/page.h>
#include <krlib/krlib.h>
#include <mvmfc/MvRct.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
double SortKey(int selectie, const structUitvoerRegel& r)
{
    switch (selectie)
    {
    case 0:
        return r.As;
    case 1:
        return std::fabs(r.scheurWaarde);
    case 2:
        return std::fabs(r.MRd);
    case 3:
        return std::fabs(r.MR);
    case 5:
        return r.kx;
    default:
        return 0;
    }
}

// The text of the concrete rules' message 101 (hc,ef raised to c + Ø).
CString Message101(short norm)
{
    char tekst[400] = {};
    KRBET_GetMeldingTekst(KRBET_MELDING_OPMERKING, KRBETMLD_HCEF_VERHOOGD, tekst, sizeof tekst, norm, "");
    return tekst;
}
} // namespace

void CVelbTabelKrg::VergelijkRegels(int selectie, structUitvoerRegel& a, structUitvoerRegel& b)
{
    if (selectie < 0 || selectie > 5 || selectie == 4)
        return;
    if (SortKey(selectie, a) > SortKey(selectie, b))
        std::swap(a, b);
}

void CVelbTabelKrg::SorteerTabel(int selectie, std::vector<structUitvoerRegel>& regels)
{
    for (size_t i = 0; i < regels.size(); ++i)
        for (size_t j = i + 1; j < regels.size(); ++j)
            VergelijkRegels(selectie, regels[i], regels[j]);
}

void CVelbTabelKrg::PrintTabel(int face)
{
    if (Computed() == nullptr)
        return;
    const CalculationInput& invoer = m_results->invoer;
    const int f = face == 0 ? 0 : 1;
    const short norm = invoer.norm;
    const CMvRct t("VELBTAB_TABEL", norm);
    const CMvRct opm("VELBTAB_OPMERKINGEN");
    SetTabelGeg(18006, "%s", t.GetText(f).GetString());
    const std::vector<structUitvoerRegel>& rijen = m_results->regels[f];
    if (rijen.empty())
    {
        PrintLegeTabel(t, f);
        return;
    }
    // A stored combination may hold a second layer while the face's switch is off: its bars count in the
    // row's area and capacity, so the row shows them too.
    const bool tweedeLaag = invoer.vlak[f].wap2eLaag != 0 ||
                            std::any_of(rijen.begin(), rijen.end(),
                                        [](const structUitvoerRegel& r) { return !r.laag2.IsEmpty(); });

    // The remarks of the face.
    m_opmerkingen.Reset();
    m_opmerkingen.SetLijnNaTitel(1);
    m_opmerkingen.SetTitel("%s", opm.GetText(0).GetString());
    const int bits = m_results->opmerkingBits[f];
    if (bits & 0x02)
        m_opmerkingen.AddRegel(vlbout::Fill(opm.GetText(17), m_results->kxMax), opm.GetText(3));
    if (bits & 0x04)
        m_opmerkingen.AddRegel(opm.GetText(20), opm.GetText(5));
    if (bits & 0x08)
        m_opmerkingen.AddRegel(opm.GetText(invoer.elementType == 0 ? 18 : 19), "");
    if (bits & 0x10)
        m_opmerkingen.AddRegel(opm.GetText(12), opm.GetText(11));
    if (bits & 0x20)
        m_opmerkingen.AddRegel(
            vlbout::Fill(opm.GetText(13), f == 0 ? m_results->McrBoven : m_results->McrOnder),
            opm.GetText(14));
    if (bits & 0x40)
        m_opmerkingen.AddRegel(vlbout::Fill(opm.GetText(15), m_results->wapRes.dAsMin), opm.GetText(16));
    if (bits & 0x80)
        m_opmerkingen.AddRegel(opm.GetText(8), opm.GetText(9));
    if (std::any_of(rijen.begin(), rijen.end(),
                    [](const structUitvoerRegel& r) { return r.melding101 != 0; }))
        m_opmerkingen.AddRegel(Message101(norm), "");
    // The marked combinations left out because their bars do not lie within the concrete, each named, and
    // a 2nd layer that no combination holds.
    for (const CString& regel : m_results->geweigerd[f])
        m_opmerkingen.AddRegel(regel, "");
    if (!m_results->tweedeLaagReden[f].IsEmpty())
        m_opmerkingen.AddRegel(m_results->tweedeLaagReden[f], "");
    if (m_opmerkingen.GetAantalRegels() == 0)
    {
        m_opmerkingen.Reset();
        m_opmerkingen.SetHeeftTitel(0);
    }

    // The head of the table.
    m_kop.Reset();
    m_kop.SetLijnNaTitel(1);
    m_kop.SetTitel("%s", t.GetText(2 + f).GetString());
    m_kop.AddRegel(t.GetText(13), t.GetText(12));
    m_kop.AddRegel(t.GetText(tweedeLaag ? 14 : 15), t.GetText(tweedeLaag ? 6 : 8));

    // The rows in the user's order; the result keeps its own.
    std::vector<structUitvoerRegel> gesorteerd = rijen;
    SorteerTabel(m_sorteerSelectie, gesorteerd);
    const CString regel = t.GetText(tweedeLaag ? 16 : invoer.elementType == 0 ? 17 : 18);
    std::vector<CString> regels;
    for (const structUitvoerRegel& r : gesorteerd)
        regels.push_back(tweedeLaag ? vlbout::Fill(regel, r.laag1.GetString(), r.laag2.GetString(), r.As,
                                                   r.MRd, r.MR, r.z, r.kx, r.wapeningsPercentage / 100,
                                                   r.opmerkingen.GetString())
                                    : vlbout::Fill(regel, r.laag1.GetString(), r.As, r.MRd, r.MR, r.z, r.kx,
                                                   r.wapeningsPercentage / 100, r.opmerkingen.GetString()));
    // Head and rows in one font, narrowed where the sheet holds fewer characters than their lines.
    std::vector<CString> breedte = regels;
    breedte.push_back(m_kop.GetRegel(0));
    breedte.push_back(m_kop.GetRegel(1));
    const TabelBreedte tabel(m_pDC, Breedste(breedte));
    // The heights of the head and of the remarks in lines of the table's font. A row is printed only where
    // the remarks still fit below it, so that a page the table leaves ends with them whole; the head begins
    // where it has two rows and the remarks below it.
    const float tekstRegel = krg_PrintNeed(m_pDC, 0, 2, 1) - krg_PrintNeed(m_pDC, 0, 2, 0);
    const float kop = tekstRegel > 0 ? TekstBlokHoogte(m_pDC, m_kop, false) / tekstRegel : 0;
    const float opmerkingen = tekstRegel > 0 ? TekstBlokHoogte(m_pDC, m_opmerkingen, true) / tekstRegel : 0;
    const size_t aantal = regels.size();
    for (size_t i = 0; i < aantal; ++i)
    {
        if (i == 0)
            PrintVrij(std::max(8.0f, kop + 1 + opmerkingen), 0, &PrintTekstBlok, &m_kop, 1, 1);
        else
            PrintBlokNodig(0, opmerkingen, &PrintTekstBlok, &m_kop, false, &PrintTekstBlokMelding,
                           &m_opmerkingen, false);
        Printf("%s", regels[i].GetString());
        if (i + 1 == aantal)
            PrintBlokNodig(0, 0, nullptr, nullptr, false, &PrintTekstBlokMelding, &m_opmerkingen, true);
    }
}

void CVelbTabelKrg::PrintLegeTabel(const CMvRct& t, int face)
{
    // A requested face without rows: the table's title and why it is empty, as the calculation says.
    const CString& reden = m_results->leegReden[face];
    if (reden.IsEmpty())
        return;
    PrintVrij(4.0f, 0, nullptr, nullptr, 0, 1);
    PrintSkipLine(1);
    krg_Sel_font(m_pDC, 3);
    Printf("%s", t.GetText(2 + face).GetString());
    krg_Sel_font(m_pDC, 2);
    PrintUnderLine();
    krg_PrintMultiLineMelding(m_pDC, "%s", "", reden, 7, MeldingBreedte(m_pDC));
    for (const CString& regel : m_results->geweigerd[face])
        krg_PrintMultiLineMelding(m_pDC, "%s", "", regel, 7, MeldingBreedte(m_pDC));
    if (!m_results->tweedeLaagReden[face].IsEmpty())
        krg_PrintMultiLineMelding(m_pDC, "%s", "", m_results->tweedeLaagReden[face], 7,
                                  MeldingBreedte(m_pDC));
}

// ---- shear ----

void CVelbTabelKrg::PrintDwarskracht()
{
    if (Computed() == nullptr || (m_results->regels[0].empty() && m_results->regels[1].empty()))
        return;
    const CMvRct t("VELBTAB_DWARSKRACHT_EN");
    SetTabelGeg(18004, "%s", t.GetText(0).GetString());
    const bool vloer = m_results->invoer.elementType != 0;
    PrintVrij(vloer ? 4.0f : 12.0f, 0, nullptr, nullptr, 0, 1);
    PrintSkipLine(1);
    krg_Sel_font(m_pDC, 3);
    Printf("%s", t.GetText(0).GetString());
    krg_Sel_font(m_pDC, 2);
    PrintUnderLine();
    m_schetsBlad = 0;
    // The rules under the norm of the result's input (the process's norm record may be another project's by
    // now).
    NormFnRecord norm;
    norm.sNorm = m_results->invoer.norm;
    if (vloer)
        PrintDwarskrachtVloer(t);
    else
        PrintDwarskrachtBalk(&norm, t);
    // The sketch stands beside the lines; what follows them begins below it.
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    if (doc != nullptr && doc->pages.size() == m_schetsBlad && m_pDC->fYPos < m_schetsOnder)
        m_pDC->fYPos = m_schetsOnder;
    if (vloer)
        PrintDwarskrachtVloerBeton(&norm);
}

void CVelbTabelKrg::PrintDwarskrachtVloerBeton(const NormFnRecord* norm)
{
    // A floor has no stirrups: of the result's messages only the remark on the concrete its vRd,c takes,
    // as the beam's block prints it.
    KRBET_MELDINGEN meldingen{};
    const KRBET_MELDINGEN* eigen = m_results->meldingen.Lijst();
    for (int i = 0; i < eigen->nAantal; ++i)
    {
        const KRBET_MELDING& m = eigen->pMeldingen[i];
        if (m.iSoort == KRBET_MELDING_OPMERKING && m.iNummer == KRBETMLD_TWEE_BETONSOORTEN)
            KRBET_AddMeldingA(norm, &meldingen, m.iSoort, m.iNummer, m.iVlag, m.iIndex, m.iReserve, m.d1,
                              m.d2, m.d3, m.iReserve2);
    }
    KRBET_PrintMeldingen(norm, m_pDC, 0, 0, &meldingen);
    KRBET_FreeMeldingen(norm, &meldingen);
}

void CVelbTabelKrg::PrintDwarskrachtVloer(const CMvRct& t)
{
    const structAfschuiving& a = m_results->afschuiving;
    Printf("%s", vlbout::Fill(t.GetText(3), a.bw).GetString());
    Printf("%s", vlbout::Fill(t.GetText(4), a.h).GetString());
    const vlbout::GemaskeerdeTekst asMin =
        vlbout::FillMasked(t.GetText(6), t.GetText(5), m_results->wapRes.dAsMin);
    PrintMetAttribuut(m_pDC, asMin.tekst, asMin.masker);
    const CString vRdc = vlbout::Fill(t.GetText(10), a.vRdc);
    const CString VRdc =
        vlbout::Fill(t.GetText(25), static_cast<double>(static_cast<float>(a.VRdc) / 1000.0f));
    // The area's field prints as wide as its value: its mask goes along with it.
    const vlbout::GemaskeerdeTekst oppervlak =
        vlbout::FillMasked(t.GetText(46), t.GetText(45), a.Asl, a.langswapeningTekst.GetString());
    const CString beside[] = {oppervlak.tekst, vlbout::Fill(t.GetText(47), a.dEffectief),
                              vlbout::Fill(t.GetText(12), vRdc.GetString()),
                              vlbout::Fill(t.GetText(27), VRdc.GetString())};
    // The sketch beside the lines that follow it, as the beam's, not below the last of them.
    float width = 0;
    for (const CString& line : beside)
    {
        CString letters = line;
        letters.TrimRight(); // a row's blanks to the width of its picture
        width = std::max(width, krg_Text_Afm(m_pDC, letters.GetString()));
    }
    TekenAfschuifSchets(width);
    PrintMetAttribuut(m_pDC, beside[0], oppervlak.masker);
    Printf("%s", beside[1].GetString());
    PrintMetAttribuut(m_pDC, beside[2], t.GetText(11));
    PrintMetAttribuut(m_pDC, beside[3], t.GetText(26));
}

void CVelbTabelKrg::PrintDwarskrachtBalk(const NormFnRecord* norm, const CMvRct& t)
{
    const structAfschuiving& a = m_results->afschuiving;
    const CalculationInput& invoer = m_results->invoer;
    double smax = 0, sb = 0, st = 0;
    KRBET_bep_max_hoh_bgl(norm, a.h, a.bw, a.h - a.dEffectief, 1, 90.0, 45.0, 0, 0.0, 9999.0, 9999.0, &smax,
                          &sb, &st);
    if (std::fabs(a.Asw) > 2.22e-16 && m_results->AswMin > 0)
    {
        const double s = a.Asw * 1000 / m_results->AswMin;
        if (s <= smax)
            smax = s;
    }
    // The mask of the stirrup line (its unit's power raised) stands at the end of the list.
    const vlbout::GemaskeerdeTekst beugel =
        vlbout::FillMasked(t.GetText(1), t.GetText(61), a.aantalSneden, invoer.beugelDiameter, a.Asw);
    PrintMetAttribuut(m_pDC, beugel.tekst, beugel.masker);
    Printf("%s", vlbout::Fill(t.GetText(2), invoer.staalSoortBeugel.GetString()).GetString());
    Printf("%s", vlbout::Fill(t.GetText(3), a.bw).GetString());
    Printf("%s", vlbout::Fill(t.GetText(4), a.h).GetString());
    const vlbout::GemaskeerdeTekst asMin =
        vlbout::FillMasked(t.GetText(6), t.GetText(5), m_results->wapRes.dAsMin);
    PrintMetAttribuut(m_pDC, asMin.tekst, asMin.masker);
    const int gebruikt = a.hefboomsarm.iGebruikt;
    const CString herkomst = gebruikt == 1 ? t.GetText(56) : gebruikt == 3 ? t.GetText(57) : CString();
    const vlbout::GemaskeerdeTekst oppervlak =
        vlbout::FillMasked(t.GetText(46), t.GetText(45), a.Asl, a.langswapeningTekst.GetString());
    const CString beside[] = {oppervlak.tekst, vlbout::Fill(t.GetText(47), a.dEffectief),
                              vlbout::Fill(t.GetText(55), a.hefboomsarm.z, herkomst.GetString()),
                              vlbout::Fill(t.GetText(60), invoer.theta)};
    float width = 0;
    for (const CString& line : beside)
        width = std::max(width, krg_Text_Afm(m_pDC, line.GetString()));
    TekenAfschuifSchets(width);
    PrintMetAttribuut(m_pDC, beside[0], oppervlak.masker);
    Printf("%s", beside[1].GetString());
    Printf("%s", beside[2].GetString());
    PrintMetAttribuut(m_pDC, beside[3], t.GetText(59));
    PrintSkipLine(1);

    // Forces in kN, divided in single precision.
    auto kN = [](double n) { return static_cast<double>(static_cast<float>(n) / 1000.0f); };
    const CString vRdc = vlbout::Fill(t.GetText(10), a.vRdc), vRdmax = vlbout::Fill(t.GetText(20), a.vRdmax);
    const CString VRdc = vlbout::Fill(t.GetText(25), kN(a.VRdc)),
                  VRdmax = vlbout::Fill(t.GetText(40), kN(a.VRdmax));
    CString rij[8];
    double kleinsteTeGroot = 9999.0;
    bool teGroot = false;
    for (const structBeugel& b : a.beugels)
    {
        const double VRd = std::min(std::max(a.VRdc, b.VRds), a.VRdmax);
        rij[0] += vlbout::Fill(t.GetText(7), b.s);
        rij[1] += vRdc;
        rij[2] += vlbout::Fill(t.GetText(15), b.vRds);
        rij[3] += vRdmax;
        rij[4] += VRdc;
        rij[5] += vlbout::Fill(t.GetText(30), kN(b.VRds));
        rij[6] += vlbout::Fill(t.GetText(35), kN(VRd));
        rij[7] += VRdmax;
        if (b.s > smax)
        {
            teGroot = true;
            kleinsteTeGroot = std::min(kleinsteTeGroot, b.s);
        }
    }
    // The messages of this printout join a copy of the result's list: printing never changes the result.
    KRBET_MELDINGEN meldingen{};
    const KRBET_MELDINGEN* eigen = m_results->meldingen.Lijst();
    for (int i = 0; i < eigen->nAantal; ++i)
    {
        const KRBET_MELDING& m = eigen->pMeldingen[i];
        KRBET_AddMeldingA(norm, &meldingen, m.iSoort, m.iNummer, m.iVlag, m.iIndex, m.iReserve, m.d1, m.d2,
                          m.d3, m.iReserve2);
    }
    if (teGroot)
        KRBET_AddMeldingA(norm, &meldingen, KRBET_MELDING_WAARSCHUWING, KRBETMLD_BEUGELAFSTAND, 1, -1, 0,
                          kleinsteTeGroot, smax, 0.0, 0);
    if (gebruikt != a.hefboomsarm.iGevraagd && (gebruikt == 1 || gebruikt == 3))
        KRBET_AddMeldingA(norm, &meldingen, KRBET_MELDING_WAARSCHUWING,
                          gebruikt == 1 ? KRBETMLD_HEFBOOMSARM_MRD : KRBETMLD_HEFBOOMSARM_09D, 0, -1, 0, 0.0,
                          0.0, 0.0, 0);
    // The rows of the spacings in one font, narrowed where the sheet holds fewer characters than they take.
    std::vector<CString> tabel = {vlbout::Fill(t.GetText(8), rij[0].GetString())};
    const int regels[] = {12, 17, 22, 27, 32, 37, 42};
    for (int k = 0; k < 7; ++k)
        tabel.push_back(vlbout::Fill(t.GetText(regels[k]), rij[k + 1].GetString()));
    {
        const TabelBreedte breedte(m_pDC, Breedste(tabel));
        // The spacings head the rows of their values: the table stays whole on one sheet.
        PrintVrij(static_cast<float>(tabel.size()), 0, nullptr, nullptr, 0, 0);
        Printf("%s", tabel[0].GetString());
        for (int k = 0; k < 7; ++k)
            PrintMetAttribuut(m_pDC, tabel[static_cast<size_t>(k) + 1], t.GetText(regels[k] - 1));
    }
    PrintUnderLine();
    KRBET_PrintMeldingen(norm, m_pDC, 0, 0, &meldingen);
    KRBET_FreeMeldingen(norm, &meldingen);
}
