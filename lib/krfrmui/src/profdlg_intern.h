// What the profile-type dialog's sources share: control ids, the state, and the helpers of the pages and
// the sub-dialog.
#pragma once

#include <krfrmlib/mvtabel.h>
#include <krfrmlib/profieldlg.h>

#include <cstdio>

namespace profdlg
{
enum : int
{
    IDC_HELP_KNOP = 9,
    IDC_BIBLIOTHEEK = 13000,
    IDC_BIBLIOTHEEK_TITEL = 13001,
    IDC_UITBREIDEN = 13015,
    IDC_NAAM = 13021,
    IDC_TAB = 13301,
    IDC_DXF = 13935,
    IDC_STDMAT = 13936,
    IDC_INVOEGEN = 13965,
    IDC_TOEVOEGEN = 13966,
    IDC_VERWIJDEREN = 13967,
    IDC_PROFIEL = 60001,
    // sub-dialogs
    IDC_FIGUUR = 1047,
    IDC_B = 13017,
    IDC_H = 13018,
    IDC_MATERIAAL = 13019,
    IDC_DRUKLAAG = 13020,
    IDC_H1 = 13022,
    IDC_ZS = 13023,
    IDC_YS = 13024,
    IDC_REKENAS = 13026,
    IDC_REKENAS_YS = 13716, // the calculation axis through the centroid
    IDC_A = 13027, // area, second moment and torsion constant: the user's for a profile described by them
    IDC_IXX = 13028,
    IDC_IT = 13030,
    IDC_H2 = 13035,
    IDC_W1 = 13039,
    IDC_W2 = 13041,
    IDC_VORM = 13062,
    IDC_DRUKLAAG_MATERIAAL = 13073,
    IDC_WARM = 13740, // hot rolled and cold formed: the production mark of a round tube's or box's name
    IDC_KOUD = 13741,
    IDC_LIGGEND = 13034, // a profile laid down or stood up
    IDC_STAAND = 13038,
    IDC_SIGMA_SERIE = 13958, // a Sigmabeam's section and reinforcement plate, with their labels
    IDC_SIGMA_VERSTERKING = 13959,
    IDC_SIGMA_SERIE_TITEL = 13968,
    IDC_SIGMA_VERSTERKING_TITEL = 13969,
    IDC_TYPE = 13059, // the element type and the description of a concrete section
    IDC_OMSCHRIJVING = 13060,
    IDC_MELDING = 14113, // the page's line for the element's description (option code 6)
    IDC_EIGEN_H0 = 13742,
    IDC_H0 = 13743,
    IDC_REFERENTIE = 13746,
    IDC_ELEMENT_AAN = 13744, // the reinforcement of another profile
    IDC_ELEMENT = 13745,
    IDC_BIBNAAM = 13799,
    IDC_DELEN = 13809, // the parts of a stacked profile: placeholder, grid, changed
    IDC_DELEN_TABEL = 13810,
    IDC_DELEN_GEWIJZIGD = 13811,
    IDC_ELEMENTEN = 13505, // the element table: placeholder, grid, changed
    IDC_ELEMENTEN_TABEL = 13506,
    IDC_ELEMENTEN_GEWIJZIGD = 13507,
    IDC_VORM_WISSEL = 13812,   // posted to the page: the shape asks for another sub-dialog
    IDC_TABEL_INVOEGEN = 1128, // a table's menu
    IDC_TABEL_VERWIJDEREN = 1129,
    IDC_RICHTING0 = 13954,
    IDC_RICHTING3 = 13957,
    // reinforcement page
    IDC_TREKDRUK = 13090,
    IDC_REF_NIVEAU = 13091,
    IDC_ELEMENTTYPE = 13092,
    IDC_STAAL = 13093,
    IDC_DIAMETER = 13094,
    IDC_BEUGEL = 13095,
    IDC_AANTAL = 13096,
    IDC_PERLAAG = 13097,
};

extern ProfDlgContext g_ctx;
extern const int REFERENTIE_DATA[3];

inline structDlgItemDef Def(int iType, int iSoort, const char* szFormaat, float fMin, float fMax, int iId,
                            const char* szNaam, void* pVar, int iExtra = 0, double dSchaal = 0)
{
    structDlgItemDef d{};
    d.iValueType = iType;
    d.iKind = iSoort;
    d.pszFormat = szFormaat;
    d.fMin = fMin;
    d.fMax = fMax;
    d.iId = iId;
    std::snprintf(d.szName, sizeof d.szName, "%s", szNaam);
    d.pVar = pVar;
    d.iExtra = iExtra;
    d.dScale = dSchaal;
    return d;
}

inline structDlgItemDef Einde()
{
    structDlgItemDef d{};
    d.iId = -1;
    return d;
}

// A length in metres shown in millimetres.
inline structDlgItemDef Maat(int iId, const char* szNaam, double* pVar, float fMin = 0.0f)
{
    return Def(DLGVAL_DOUBLE, DLGITEM_EDIT, "%.1f", fMin, 100.0f, iId, szNaam, pVar, 0, 1000.0);
}

inline structDlgItemDef Uitkomst(int iId, double* pVar, const char* szFormaat, double dSchaal)
{
    return Def(DLGVAL_DOUBLE, DLGITEM_TEXT, szFormaat, 0, 0, iId, "", pVar, 0, dSchaal);
}

bool IsBeton(const ProfielData& p);
bool IsPlaat(const ProfielData& p);
// A profile described by its values (no material, free steel, timber, stiff): the library has no shape of
// it, so its area, second moment and torsion constant are the user's.
bool HeeftEigenWaarden(const ProfielData& p);
// A sheet pile or roof sheet: its name is not edited.
bool NaamVast(const ProfielData& p);
HWND SubVenster();
CString Regel(const char* szLijst, int n);
void BepaalWaarden(ProfielData& p);
void VulProfielCombo(HWND page);
void Ververs();
void VerversBibliotheek(HWND sub);
void ZetElementOmschrijving();
void LaadProfiel(int i);
ProfielData NieuwProfiel();
bool LijstVol(HWND owner);
bool LeesEnBewaar(HWND window);
void KiesBibliotheekProfiel(HWND page, bool bToevoegen);
void MaakSubItems(UINT uTemplate);
void SubInit(HWND sub);
void VulSubCombos(HWND sub);
// The sub-dialog a profile is edited on.
UINT SubTemplate(const ProfielData& p);
// Whether the current profile may become `nieuw` under the reference rules; a refusal is reported.
bool VerwijzingToegestaan(HWND owner, const ProfielData& nieuw);
// The tables: made in their page, filled again from the profile's parts or the elements, closed with it.
void MaakDelenTabel(HWND sub);
void VerversDelenTabel();
// A change of the parts: from the table (IDC_DELEN_GEWIJZIGD) or its menu (insert, delete).
void DelenCommando(int id);
void SluitDelenTabel();
const MVTABEL* DelenTabel();
void MaakElementTabel(HWND page);
void VerversElementTabel();
void SluitElementTabel();
const MVTABEL* ElementTabel();
// Whether the profile library refuses a name for a library profile; a refusal is reported.
bool NaamGeweigerd(HWND owner, const char* szNaam);
// Rewrites the reference controls of the sub-dialog.
void SchrijfElementKeuze(HWND sub);
} // namespace profdlg
