// CVelbTabelKrg: the renderer of one table calculation. It prints the project block and the sections the
// user chose (PrintSection), in the user's order, from the result record alone: its input is the one the
// calculation read. It owns the record from the calculation to the end of the output run.
#pragma once

#include <vlbcalc/Records.h>
#include <vlbout/AlgKrg.h>
#include <vlbout/TekstBlok.h>

#include <vector>

class CMvRct;
struct EN_DEKKING_PRINT;

// The sections of the printout, as the output selection numbers them (its lines and the kept choice).
enum PrintSection : int
{
    SECTION_INPUT_TEXT = 0,
    SECTION_INPUT_FIGURE = 1,
    SECTION_SHEAR = 2,
    SECTION_TOP_TABLE = 3,
    SECTION_BOTTOM_TABLE = 4,
    SECTION_DETAILS = 5,
};
constexpr int kPrintSections = 6;

class CVelbTabelKrg : public CAlgKrg
{
public:
    explicit CVelbTabelKrg(CMvApplicationInfo* info);
    ~CVelbTabelKrg() override;

    void PrintBody(int mode) override;
    void PrintHeader(int mode) override;

    // The chosen sections in their order (the main frame's list) and the sort selection of the tables (0..5):
    // the output selection's, which the user may change after the calculation.
    void SetSecties(std::vector<int> secties) { m_secties = std::move(secties); }
    const std::vector<int>& GetSecties() const { return m_secties; }
    void SetSorteerSelectie(int selectie) { m_sorteerSelectie = selectie; }

    // The result of the last calculation, with the input it read: the renderer owns it until FreeResults.
    // Without one nothing prints.
    void SetResults(CBerekeningResultaat results) { m_results = std::move(results); }
    structBerekeningResultaat* GetResults() const { return m_results.get(); }
    void FreeResults() { m_results.reset(); }

    // Sections.
    void PrintInvoer();
    void PrintInvoerGrafisch();
    void PrintTabel(int face);
    void PrintDwarskracht();
    void PrintDetails();

    // Parts of the sections.
    // A line of the input within the columns the text lists are laid out in: the blanks that pad it past
    // them go (trailing ones first, then those of its last run of blanks, so that the columns of equally
    // long lines move together); a line whose words alone are too long stays as it is.
    static CString WithinColumns(const CString& regel);
    // A face's part of the cover printout's record: the exposure class, the chosen covers and the stirrup
    // diameter of the input.
    static void VulDekkingRecord(EN_DEKKING_PRINT& record, const CalculationInput& invoer, int face);
    void TekenContouren();
    void TekenWapening();
    void TekenMaatvoering();
    // In place of a requested face's table without rows: its title and why it is empty.
    void PrintLegeTabel(const CMvRct& tekst, int face);
    // The little section beside the text, left at 100 mm or clear of the text beside it (mm).
    void TekenAfschuifSchets(float textWidth = 0);
    void PrintDwarskrachtBalk(const NormFnRecord* norm, const CMvRct& tekst);
    void PrintDwarskrachtVloer(const CMvRct& tekst);
    // A floor's remark on the concrete its shear values take where two lie within d.
    void PrintDwarskrachtVloerBeton(const NormFnRecord* norm);
    void PrintDetail(int kind, int index, int face, const CMvRct& tekst, const KRG_PEN& blauw,
                     const KRG_PEN& zwart);
    // A detail's strain diagram, which begins the figure (returns the pen selected before it), and the
    // stress diagram beside it (the caller ends the figure); h the section height, breedte each box's width.
    KRG_PEN DrawStrainDiagram(const structDetail& det, double h, double breedte, const KRG_PEN& blauw,
                              const KRG_PEN& zwart);
    void DrawStressDiagram(const structDetail& det, double h, double breedte);

    // Sorts a face's rows by the sort selection (0..5), ascending; equal keys keep their order.
    static void SorteerTabel(int selectie, std::vector<structUitvoerRegel>& regels);
    static void VergelijkRegels(int selectie, structUitvoerRegel& a, structUitvoerRegel& b);

private:
    // The input section's parts: geometry, reinforcement, and the covers with their printout.
    void PrintInputGeometry(const CMvRct& tekst, const CalculationInput& invoer);
    void PrintInputReinforcement(const CMvRct& tekst, const CalculationInput& invoer);
    void PrintInputCovers(const CMvRct& tekst);
    // The result of a calculation that ran (not of a refused project), or null.
    const structBerekeningResultaat* Computed() const
    {
        return m_results && m_results->berekend ? m_results.get() : nullptr;
    }
    // A detail's parts: the state line and the figure of its strains and stresses, the strains and
    // stresses per level, the internal forces with xu, d and z, the kx check of a strength detail and the
    // checks of 7.3.3 of a crack detail.
    void PrintDetailState(const structDetail& det, const CMvRct& tekst, const KRG_PEN& blauw,
                          const KRG_PEN& zwart);
    void PrintDetailLevels(const structDetail& det, int kind, const CMvRct& tekst);
    void PrintDetailForces(const structDetail& det, const CMvRct& tekst);
    void PrintKxCheck(const structDetail& det, const CMvRct& tekst);
    void PrintCrackCheck(const KRBET_SCHEUR_TUSSEN& r, const CMvRct& tekst);

    std::vector<int> m_secties;
    int m_sorteerSelectie = 0;
    CBerekeningResultaat m_results;
    CTekstBlok m_kop; // the head block of a table, kept for the page breaks
    CTekstBlok m_opmerkingen;
    // Where the last shear sketch ends: its sheet (the number of sheets then) and its lowest position.
    size_t m_schetsBlad = 0;
    float m_schetsOnder = 0;
};

// The page head of printed sheets (project and component of the renderer that prints).
void PrintPaginaKop(tagTHDC* ctx);
// The print routines of a print block (data: the CTekstBlok): plain lines with their masks, and the message
// form that wraps long lines.
void PrintTekstBlok(tagTHDC* ctx, void* block);
void PrintTekstBlokMelding(tagTHDC* ctx, void* block);
// The height (mm) that PrintTekstBlok, or with melding PrintTekstBlokMelding, takes for the block.
float TekstBlokHoogte(tagTHDC* ctx, const CTekstBlok& block, bool melding);
