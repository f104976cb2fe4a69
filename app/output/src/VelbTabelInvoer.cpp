// The input section (an echo of the input the calculation read, with the cover printout) and the section
// figure, both from the result record.
#include <vlbout/VelbTabelKrg.h>

#include "Tekst.h"

#include <krdlg/printdekking.h>
#include <krfrmlib/utilbet.h>
#include <krgrf/page.h>
#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <krutl/contour.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvRct.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The name of a main steel grade by its row of the grade table (1..10).
const char* SteelGradeName(int row)
{
    static const char* const names[] = {"B400A", "B400B", "B400C", "B500A", "B500B",
                                        "B500C", "B600A", "B600B", "B600C", "User"};
    return row >= 1 && row <= 10 ? names[row - 1] : "";
}

// A list of numbers, each with a picture, joined by ",".
CString JoinNumbers(const std::vector<double>& values, const CString& picture)
{
    CString out;
    for (size_t i = 0; i < values.size(); ++i)
    {
        if (i > 0)
            out += ",";
        out += vlbout::Fill(picture, values[i]);
    }
    return out;
}

bool Eurocode(short norm)
{
    return krlib::IsEurocodeNorm(norm);
}

const char* MaterialName(short norm, double sterkte)
{
    const MateriaalSoort* m =
        KRFRMLIB_GetMateriaalUitSterkte(norm, KRPRF_MAT_BETON, static_cast<float>(sterkte), nullptr);
    return m ? m->szNaam : nullptr;
}
} // namespace

CString CVelbTabelKrg::WithinColumns(const CString& regel)
{
    CString tekst = regel;
    if (tekst.GetLength() > kRegelBreedte)
        tekst.TrimRight(' ');
    while (tekst.GetLength() > kRegelBreedte)
    {
        // The last run of two or more blanks gives up one.
        int blank = tekst.GetLength() - 1;
        while (blank > 0 && !(tekst[blank] == ' ' && tekst[blank - 1] == ' '))
            --blank;
        if (blank <= 0)
            break;
        tekst.Delete(blank);
    }
    return tekst;
}

void CVelbTabelKrg::VulDekkingRecord(EN_DEKKING_PRINT& record, const CalculationInput& invoer, int face)
{
    const int f = face == 0 ? 0 : 1;
    record.iMilieuKlasse = invoer.milieuKlasse[f];
    record.iDekkingBeugel = invoer.dekkingBeugel[f];
    record.iZijDekking = invoer.elementType == 0 ? invoer.zijDekking : -1;
    record.iReserve1 = record.iReserve2 = -1;
    record.dBeugelDiameter = invoer.beugelDiameter;
}

void CVelbTabelKrg::PrintInvoer()
{
    if (!m_results)
        return;
    const CalculationInput& invoer = m_results->invoer;
    const CMvRct t("VELBTAB_INVOER");
    SetTabelGeg(18002, "%s", t.GetText(0).GetString());
    PrintVrij(26, 0, nullptr, nullptr, 0);
    PrintSkipLine(1);
    krg_Sel_font(m_pDC, 3);
    Printf("%s", t.GetText(0).GetString());
    krg_Sel_font(m_pDC, 2);
    PrintUnderLine();
    PrintInputGeometry(t, invoer);
    PrintUnderLine();
    PrintInputReinforcement(t, invoer);
    PrintInputCovers(t);
}

void CVelbTabelKrg::PrintInputGeometry(const CMvRct& t, const CalculationInput& invoer)
{
    const short norm = invoer.norm;
    const CMvRct vormen("PROFTDLG_VORMEN");
    krg_Sel_font(m_pDC, 4);
    Printf("%s", t.GetText(1).GetString());
    krg_Sel_font(m_pDC, 2);
    Printf("%s",
           vlbout::Fill(t.GetText(2), t.GetText(invoer.elementType == 0 ? 3 : 4).GetString()).GetString());
    const int vorm = invoer.vorm;
    const CString vormNaam = vorm < vormen.GetCount() ? vormen.GetText(vorm) : CString();
    Printf("%s", vlbout::Fill(t.GetText(5), vormNaam.GetString()).GetString());
    Printf("%s", vlbout::Fill(t.GetText(6), invoer.breedte, invoer.hoogte).GetString());
    if (vorm >= VORM_L1 && vorm <= VORM_I2)
    {
        // b2 is stored as "Hoogte2", h2 as "Breedte2".
        Printf("%s", vlbout::Fill(t.GetText(7), invoer.breedte1, invoer.hoogte1).GetString());
        if ((vorm >= VORM_T1 && vorm <= VORM_KR2) || (vorm >= VORM_KOKER && vorm <= VORM_A2) ||
            vorm == VORM_I2)
            Printf("%s", vlbout::Fill(t.GetText(8), invoer.hoogte2, invoer.breedte2).GetString());
        else if (vorm >= VORM_B1 && vorm <= VORM_B3)
            Printf("%s", vlbout::Fill(t.GetText(9), invoer.hoogte2).GetString());
    }
    if (const char* naam = MaterialName(norm, invoer.betonKwaliteit))
        Printf("%s", vlbout::Fill(t.GetText(10), naam).GetString());
    if (Eurocode(norm))
    {
        Printf("%s",
               vlbout::Fill(t.GetText(13), t.GetText(invoer.typeSpanRekBeton == 3 ? 14 : 15).GetString())
                   .GetString());
        Printf("%s",
               vlbout::Fill(t.GetText(18), t.GetText(invoer.scheurBerekeningsType == 2 ? 20 : 19).GetString())
                   .GetString());
    }
    if (invoer.druklaag)
    {
        Printf("%s", vlbout::Fill(t.GetText(11), invoer.hoogteDruklaag).GetString());
        if (const char* naam = MaterialName(norm, invoer.betonKwaliteitDruklaag))
            Printf("%s", vlbout::Fill(t.GetText(12), naam).GetString());
    }
}

void CVelbTabelKrg::PrintInputReinforcement(const CMvRct& t, const CalculationInput& invoer)
{
    const CMvRct neeJa("TXT_NEEJA");
    const CalculationInput::Vlak(&vlak)[2] = invoer.vlak;
    krg_Sel_font(m_pDC, 4);
    Printf("%s", t.GetText(35).GetString());
    krg_Sel_font(m_pDC, 2);
    Printf("%s", vlbout::Fill(t.GetText(36), SteelGradeName(invoer.staalSoort)).GetString());
    if (Eurocode(invoer.norm))
        Printf("%s",
               WithinColumns(
                   vlbout::Fill(t.GetText(13), t.GetText(invoer.typeSpanRekStaal == 2 ? 16 : 17).GetString()))
                   .GetString());
    Printf("%s", vlbout::Fill(t.GetText(37), neeJa.GetText(invoer.detailleringsEisen ? 1 : 0).GetString())
                     .GetString());
    // The values of both faces side by side: a table, narrowed where the sheet holds fewer characters.
    const CString picture = t.GetText(39);
    std::vector<CString> lijst = {
        t.GetText(38),
        vlbout::Fill(t.GetText(40), JoinNumbers(vlak[0].diameters, picture).GetString(),
                     JoinNumbers(vlak[1].diameters, picture).GetString()),
        vlbout::Fill(t.GetText(41), vlak[0].diamVariatie, vlak[1].diamVariatie),
        vlbout::Fill(t.GetText(42), vlak[0].tussenruimte, vlak[1].tussenruimte),
        vlbout::Fill(t.GetText(43), neeJa.GetText(vlak[0].wap2eLaag ? 1 : 0).GetString(),
                     neeJa.GetText(vlak[1].wap2eLaag ? 1 : 0).GetString())};
    if (vlak[0].wap2eLaag || vlak[1].wap2eLaag)
    {
        // A distance as it is, with its decimal where it has one: the least distance of bars may have one.
        auto afstand = [&](const CalculationInput::Vlak& v)
        {
            const double a = v.afstandTussenLagen;
            return !v.wap2eLaag         ? CString(" ")
                   : a == std::floor(a) ? vlbout::Fill(picture, a)
                                        : vlbout::Fill(t.GetText(48), a);
        };
        lijst.push_back(
            vlbout::Fill(t.GetText(44), afstand(vlak[0]).GetString(), afstand(vlak[1]).GetString()));
    }
    if (invoer.elementType != 0)
        lijst.push_back(vlbout::Fill(t.GetText(45), JoinNumbers(vlak[0].hohAfstanden, picture).GetString(),
                                     JoinNumbers(vlak[1].hohAfstanden, picture).GetString()));
    for (CString& regel : lijst)
        regel = WithinColumns(regel);
    {
        const TabelBreedte tabel(m_pDC, Breedste(lijst));
        for (const CString& regel : lijst)
            Printf("%s", regel.GetString());
    }
    if (invoer.elementType != 0)
        Printf("%s", vlbout::Fill(t.GetText(46), invoer.beugelDiameter).GetString());
    // The largest grain, which the least distances of bars depend on, and an effective height the user gives.
    Printf("%s", vlbout::Fill(t.GetText(47), invoer.grootsteKorrel).GetString());
    if (invoer.posLangswapUser)
        Printf("%s", vlbout::Fill(t.GetText(49), invoer.posLangswapening).GetString());
    if (invoer.elementType == 0 &&
        std::find(m_secties.begin(), m_secties.end(), SECTION_SHEAR) != m_secties.end())
    {
        krg_Sel_font(m_pDC, 4);
        Printf("%s", t.GetText(50).GetString());
        krg_Sel_font(m_pDC, 2);
        Printf("%s", vlbout::Fill(t.GetText(51), invoer.beugelDiameter).GetString());
        Printf("%s", vlbout::Fill(t.GetText(53), invoer.staalSoortBeugel.GetString()).GetString());
        Printf("%s", vlbout::Fill(t.GetText(54), JoinNumbers(invoer.beugelAfstanden, picture).GetString())
                         .GetString());
    }
    if (invoer.detailleringsEisen)
    {
        krg_Sel_font(m_pDC, 4);
        Printf("%s", t.GetText(57).GetString());
        krg_Sel_font(m_pDC, 2);
        Printf("%s", vlbout::Fill(t.GetText(58), invoer.stortSleuf).GetString());
    }
}

void CVelbTabelKrg::PrintInputCovers(const CMvRct& t)
{
    // The covers the calculation computed with: those of the smallest and the largest diameter of each
    // face, and the covers chosen, under the norm of the result's input (the process's norm record may be
    // another project's by now).
    const CalculationInput& invoer = m_results->invoer;
    EN_DEKKING_PRINT print[2];
    for (int face = 0; face < 2; ++face)
        VulDekkingRecord(print[face], invoer, face);
    if (invoer.elementType == 0)
        Printf("%s", vlbout::Fill(t.GetText(63), invoer.zijDekking).GetString());
    PrintUnderLine();
    const EN_min_dekking_inv(&klein)[2] = m_results->dekkingen.klein;
    const EN_min_dekking_inv(&groot)[2] = m_results->dekkingen.groot;
    const bool gelijk =
        klein[0].staaf.dCnom == groot[0].staaf.dCnom && klein[1].staaf.dCnom == groot[1].staaf.dCnom;
    if (!gelijk)
        EN_PrintDekking(m_pDC, KRLIB_GetTxtLib(), 23, invoer.norm, print, klein, 2, 0, 1);
    EN_PrintDekking(m_pDC, KRLIB_GetTxtLib(), 23, invoer.norm, print, groot, 2, 0, 1);
}

// ---- the section figure ----

void CVelbTabelKrg::TekenContouren()
{
    if (!m_results)
        return;
    for (const CContour* c : {&m_results->buitenContour, &m_results->laagContour})
    {
        const int n = static_cast<int>(c->size());
        if (n == 0)
            continue;
        // An edge the contour walks there and back is the bridge between an outer and an inner ring (a box's
        // hole): no edge of the section, though only one way of it may be marked.
        auto heenEnTerug = [&](const ContourPunt& a, const ContourPunt& b)
        {
            for (int j = 0; j < n; ++j)
            {
                const ContourPunt& p = (*c)[static_cast<size_t>(j)];
                const ContourPunt& q = (*c)[static_cast<size_t>((j + 1) % n)];
                if (p.x == b.x && p.y == b.y && q.x == a.x && q.y == a.y && (a.x != b.x || a.y != b.y))
                    return true;
            }
            return false;
        };
        const ContourPunt& last = (*c)[static_cast<size_t>(n - 1)];
        MoveTo(static_cast<int>(last.x), static_cast<int>(last.y));
        for (int i = 0; i < n; ++i)
        {
            const ContourPunt& p = (*c)[static_cast<size_t>(i)];
            const ContourPunt& prev = (*c)[static_cast<size_t>((i - 1 + n) % n)];
            if (prev.flag || heenEnTerug(prev, p))
                MoveTo(static_cast<int>(p.x), static_cast<int>(p.y));
            else
                LineTo(static_cast<int>(p.x), static_cast<int>(p.y));
        }
    }
}

void CVelbTabelKrg::TekenWapening()
{
    if (!m_results || m_results->lagen.empty())
        return;
    std::vector<KRG_PUNT> punten;
    std::vector<int> aantallen;
    for (const CContour& laag : m_results->lagen)
    {
        if (laag.size() != 4 || aantallen.size() >= 8)
            continue;
        for (const ContourPunt& p : laag)
            punten.push_back({p.x, p.y});
        aantallen.push_back(4);
    }
    krg_PolyPolyFill(m_pDC, punten.data(), aantallen.data(), static_cast<int>(aantallen.size()), 0, 0, 0,
                     1.0f);
}

void CVelbTabelKrg::TekenAfschuifSchets(float textWidth)
{
    if (!m_results)
        return;
    // The sketch stands right of the lines where the sheet has room for it within the rules (a large font
    // fills their width); else it stands above them, and they begin below it.
    constexpr float kSide = 15, kGap = 2;
    const float room = m_pDC->fPageWidth - m_pDC->fLeftOffset - m_pDC->fRightOffset;
    float x = std::max(100.0f, textWidth + 5);
    if (x + kSide > room)
        x = room - kSide;
    const bool beside = x >= textWidth + kGap;
    if (!beside)
    {
        x = 0;
        PrintVrij(0, kSide + 2 * kGap, nullptr, nullptr, 0);
        m_pDC->fYPos += kGap; // clear of the line above's lowered letters
    }
    const float y = m_pDC->fYPos;
    const double b = m_results->invoer.breedte, h = m_results->invoer.hoogte;
    krg_FigStart(m_pDC, 0);
    x += m_pDC->iDevice != 0 ? m_pDC->fLeftOffset : 0;
    krg_Init_Fig(m_pDC, x, y, kSide, kSide, 0, -1, -1, static_cast<float>(b + 1), static_cast<float>(h + 1),
                 TRUE, 1);
    TekenContouren();
    const KRG_BRUSH oud = krg_SelectBrush(m_pDC, {2, 3, RGB(0, 0, 0)});
    for (const CContour& rechthoek : m_results->afschuiving.afschuifContouren)
    {
        std::vector<KRG_PUNT> punten;
        for (const ContourPunt& p : rechthoek)
            if (punten.size() < 10)
                punten.push_back({p.x, p.y});
        const int n = static_cast<int>(punten.size());
        krg_PolyPolyFill(m_pDC, punten.data(), &n, 1, 0, 0, 0, 1.0f);
    }
    krg_SelectBrush(m_pDC, oud);
    krg_FigEnd(m_pDC);
    krg_Set_Schaal(m_pDC, 0);
    m_pDC->fYPos = beside ? y : y + kSide + kGap;
    const krgrf::Document* doc = krg_GetDocument(m_pDC);
    m_schetsBlad = doc != nullptr ? doc->pages.size() : 0;
    m_schetsOnder = y + kSide;
}

void CVelbTabelKrg::PrintInvoerGrafisch()
{
    if (!m_results)
        return;
    const CMvRct t("VELBTAB_INVOER_GRAFISCH");
    SetTabelGeg(18003, "%s", t.GetText(0).GetString());
    const double maxHoogte = m_pInfo ? m_pInfo->GetMaxHoogteGrafiek() : 150.0;
    PrintVrij(2, static_cast<float>(maxHoogte), nullptr, nullptr, 0);
    PrintSkipLine(1);
    krg_Sel_font(m_pDC, 3);
    Printf("%s", t.GetText(0).GetString());
    krg_Sel_font(m_pDC, 2);
    PrintUnderLine();
    const double b = m_results->invoer.breedte, h = m_results->invoer.hoogte;
    // The chains and their figures stand within the rules and the figure's height: where a large figure font
    // or a narrow page puts them beyond, the figure is drawn again with more room around the section.
    double rand[4] = {100, 100, 100, 200}; // left, below, right, above
    for (int poging = 0;; ++poging)
    {
        InitFiguur(0, 0, 150, maxHoogte, -rand[0], -rand[1], b + rand[2], h + rand[3], true, true, 2);
        const KRG_BRUSH oud = krg_SelectBrush(m_pDC, {0, 0, RGB(0, 0, 0)});
        TekenContouren();
        TekenWapening();
        TekenMaatvoering();
        krg_SelectBrush(m_pDC, oud);
        const double schaal = m_pDC->fSchaalX / 10; // mm per world unit
        EindFiguur();
        if (poging == 8 || !FiguurVerruimen(schaal, rand))
            break;
    }
    krg_Sel_font(m_pDC, 2);
}
