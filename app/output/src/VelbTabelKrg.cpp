// The renderer: the project block, the dispatch of the sections, the page head of printed sheets and the
// print routines of the print blocks.
#include <vlbout/VelbTabelKrg.h>

#include "Tekst.h"

#include <krfrmlib/normprint.h>
#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <mvmfc/CPPath.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvRct.h>
#include <win32/resources.h>

namespace
{
// The renderer whose output runs: the page head of printed sheets prints its project.
CVelbTabelKrg* g_actief = nullptr;

// Makes a renderer the active one for the life of the object.
struct Actief
{
    explicit Actief(CVelbTabelKrg* r) : previous(g_actief) { g_actief = r; }
    ~Actief() { g_actief = previous; }
    CVelbTabelKrg* previous;
};

void PrintBlock(tagTHDC* ctx, void* data, bool melding)
{
    auto* block = static_cast<CTekstBlok*>(data);
    if (ctx == nullptr || block == nullptr)
        return;
    krg_PrintSkipLine(ctx, 1);
    if (block->HeeftTitel())
    {
        krg_Sel_font(ctx, block->GroteTitel() ? 4 : 3);
        krg_SetAttrib(ctx, nullptr);
        PrintBinnenRegels(ctx, block->GetTitel(), block->GroteTitel() ? 4 : 3);
        if (block->LijnNaTitel())
            krg_PrintUnderLine(ctx);
        krg_Sel_font(ctx, 2);
    }
    for (int i = 0; i < block->GetAantalRegels(); ++i)
    {
        if (melding)
            krg_PrintMultiLineMelding(ctx, "%s", block->GetAttribuut(i), block->GetRegel(i), 7,
                                      MeldingBreedte(ctx));
        else if (block->GetAttribuut(i).IsEmpty())
            PrintBinnenRegels(ctx, block->GetRegel(i), 2);
        else
            PrintMetAttribuut(ctx, block->GetRegel(i), block->GetAttribuut(i));
    }
    if (block->LijnAanEinde())
        krg_PrintUnderLine(ctx);
}
} // namespace

float TekstBlokHoogte(tagTHDC* ctx, const CTekstBlok& block, bool melding)
{
    // The height of a line of a font, as the page-need test counts it.
    auto regel = [ctx](int font) { return krg_PrintNeed(ctx, 0, font, 1) - krg_PrintNeed(ctx, 0, font, 0); };
    const float tekst = regel(2);
    float hoogte = tekst; // the line skipped before the block
    if (block.HeeftTitel())
    {
        const int font = block.GroteTitel() ? 4 : 3;
        const float titel = regel(font);
        hoogte += titel * static_cast<float>(RegelsBinnenRegels(ctx, block.GetTitel(), font));
        if (block.LijnNaTitel())
            hoogte += titel / 2;
    }
    for (int i = 0; i < block.GetAantalRegels(); ++i)
        hoogte += tekst * static_cast<float>(melding ? krg_MultiLineMeldingRegels("%s", block.GetRegel(i), 7,
                                                                                  MeldingBreedte(ctx))
                                                     : RegelsBinnenRegels(ctx, block.GetRegel(i), 2));
    if (block.LijnAanEinde())
        hoogte += tekst / 2;
    return hoogte;
}

void PrintTekstBlok(tagTHDC* ctx, void* block)
{
    PrintBlock(ctx, block, false);
}

void PrintTekstBlokMelding(tagTHDC* ctx, void* block)
{
    PrintBlock(ctx, block, true);
}

void PrintPaginaKop(tagTHDC* ctx)
{
    if (g_actief == nullptr || g_actief->GetResults() == nullptr)
        return;
    const CMvRct tekst("VELBTAB_UITVOER_PROJECTGEGEVENS");
    const CalculationInput& invoer = g_actief->GetResults()->invoer;
    krg_PrintSkipLine(ctx, 1);
    krg_Sel_font(ctx, 2);
    PrintBinnenRegels(ctx, vlbout::Fill(tekst.GetText(2), invoer.project.GetString()), 2);
    PrintBinnenRegels(ctx, vlbout::Fill(tekst.GetText(3), invoer.onderdeel.GetString()), 2);
}

CVelbTabelKrg::CVelbTabelKrg(CMvApplicationInfo* info) : CAlgKrg(info)
{
    m_strOverzicht = "KRVLBOUT.wmfovz";
    m_strProgramCode = "KRVB";
    m_strDeskOverzicht = "MDVLBOUT.wmfovz";
    m_strDeskProgramCode = "MDVB";
    m_pPaginaKop = &PrintPaginaKop;
    // The first sheet's head is printed while the device is set up, before the header runs.
    g_actief = this;
}

CVelbTabelKrg::~CVelbTabelKrg()
{
    if (g_actief == this)
        g_actief = nullptr;
    FreeResults();
}

void CVelbTabelKrg::PrintHeader(int mode)
{
    if (!m_results)
        return;
    const Actief actief(this);
    const CMvRct tekst("VELBTAB_UITVOER_PROJECTGEGEVENS");
    const CalculationInput& a = m_results->invoer;
    const int periode = a.referentiePeriode;
    if (mode == OUTPUT_LINK_OVERVIEW)
    {
        PrintfOleMeta("%s", vlbout::Fill(tekst.GetText(1), m_szHeaderName).GetString());
        PrintfOleMeta("%s", vlbout::Fill(tekst.GetText(2), a.project.GetString()).GetString());
        PrintfOleMeta("%s", vlbout::Fill(tekst.GetText(3), a.onderdeel.GetString()).GetString());
        PrintfOleMeta("%s", vlbout::Fill(tekst.GetText(4), a.dimensies.GetString()).GetString());
        PrintfOleMeta("%s", vlbout::Fill(tekst.GetText(5), a.datum.GetString()).GetString());
        PrintfOleMeta("%s", vlbout::Fill(tekst.GetText(6), periode).GetString());
        return;
    }
    SetTabelGeg(18001, "%s", tekst.GetText(0).GetString());
    krg_Sel_font(m_pDC, 2);
    if (mode != OUTPUT_PRINTER)
    {
        PrintSkipLine(1);
        PrintBinnenRegels(m_pDC, vlbout::Fill(tekst.GetText(2), a.project.GetString()), 2);
        PrintBinnenRegels(m_pDC, vlbout::Fill(tekst.GetText(3), a.onderdeel.GetString()), 2);
    }
    PrintBinnenRegels(m_pDC, vlbout::Fill(tekst.GetText(4), a.dimensies.GetString()), 2);
    PrintBinnenRegels(m_pDC, vlbout::Fill(tekst.GetText(5), a.datum.GetString()), 2);
    CCPPath pad(a.bestand);
    char nieuw[128] = {};
    LoadStringA(KRLIB_GetTxtLib(), 1129, nieuw, sizeof nieuw);
    const CString nieuwProject = CString(nieuw) + pad.GetFileName();
    const CString vol = a.bestand.IsEmpty() ? CString() : pad.GetFullPath();
    krg_PrintBestandsnaam(m_pDC, vol, nieuwProject, tekst.GetText(8), 20, 73);
    Printf("%s", vlbout::Fill(tekst.GetText(6), periode).GetString());
    const SHORT norm = a.norm;
    std::vector<structToegepasteNorm> normen(30);
    int aantal = 0;
    AddAppliedNormEntries(norm, DOMEIN_BETON, 1, 30, normen.data(), &aantal);
    PrintAppliedNorms(m_pDC, KRLIB_GetTxtLib(), norm, normen.data(), aantal, 0, NormenUitvoerSoort(mode));
    m_pDC->bAborted |= IsProcAborted() ? 1 : 0;
    krg_SetAttrib(m_pDC, nullptr);
}

void CVelbTabelKrg::PrintBody(int)
{
    const Actief actief(this);
    for (int sectie : m_secties)
    {
        switch (sectie)
        {
        case SECTION_INPUT_TEXT:
            PrintInvoer();
            break;
        case SECTION_INPUT_FIGURE:
            PrintInvoerGrafisch();
            break;
        case SECTION_SHEAR:
            PrintDwarskracht();
            break;
        case SECTION_TOP_TABLE:
            PrintTabel(0);
            break;
        case SECTION_BOTTOM_TABLE:
            PrintTabel(1);
            break;
        case SECTION_DETAILS:
            PrintDetails();
            break;
        default:
            break;
        }
    }
}
