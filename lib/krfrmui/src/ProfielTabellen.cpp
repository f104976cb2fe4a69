// The tables of the profile-type dialog: the parts of a stacked profile on its sub-dialog, and the elements
// (the materials of the profiles' parts) on the profile page.
#include "profdlg_intern.h"

#include <krfrmlib/meldingen.h>
#include <krfrmlib/mvtabel.h>
#include <krfrmlib/profielelement.h>
#include <krfrmlib/utilbet.h>
#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <mvmfc/MvMsgBox.h>

#include <algorithm>
#include <cstring>

namespace
{
using namespace profdlg;

// A table over a block of rows of type Rij, with N columns.
template <class Rij, int N>
struct Tabel
{
    structGlobalBlock blok;
    // The cell descriptors point into this buffer, so a table must stay at one address once its
    // defs are set.
    Rij buffer{};
    TBX_COLUMN kolommen[N]{};
    TBX_DEFINITION definitie{};
    TBX_SETTINGS instellingen{};
    // One more than the columns, for the end mark.
    structDlgItemDef defs[N + 1]{};
    MVTABEL t{};

    // Columns of kind, width (pixels) and text length in the row text; then the descriptors.
    void Zet(int iTabelNr, int iPlaats, int iMenu, const int (&soort)[N], const int (&breedte)[N],
             const int (&lengte)[N], const char* szDefinitie)
    {
        // Each column starts where the previous one ends. For the parts, six of 12, one of 4 and
        // one of 30 give offsets 0, 12, 24, 36, 48, 60, 72 and 76, with 106 as the length of the
        // row text.
        int offset = 0;
        for (int k = 0; k < N; ++k)
        {
            kolommen[k] = TBX_COLUMN{soort[k], 0, breedte[k], offset, lengte[k], ""};
            offset += lengte[k];
        }
        definitie = TBX_DEFINITION{TBX_HASSETTINGS, nullptr, nullptr, offset, N, kolommen};
        defs[N] = Einde();
        // This clears callbacks, flags and handles of an earlier use, and the columns above are
        // new as well. Callers therefore set read-only columns, callbacks and bInsertDelete after
        // Zet.
        t = MVTABEL{};
        t.iTabelNr = iTabelNr;
        t.pRows = &blok;
        t.pColumns = kolommen;
        t.pDefinition = &definitie;
        t.pSettings = &instellingen;
        t.pColumnDefs = defs;
        std::snprintf(t.szDefinition, sizeof t.szDefinition, "%s", szDefinitie);
        t.iPlaceholderId = iPlaats;
        t.iMenuId = iMenu;
        t.iBufferedRow = -1;
        t.pRowBuffer = &buffer;
    }
    // The rows from a list of records.
    template <class Bron, class F>
    void Vul(const std::vector<Bron>& bron, F naarRij)
    {
        blok.nElementSize = sizeof(Rij);
        blok.nMaximum = 65000;
        // Ten rows more than the list has are reserved. The element size and maximum must be set
        // before this call.
        if (GlobalBlock_Reset(&blok, static_cast<int>(bron.size()) + 10, 0) != 0)
            OutOfMemoryAbort();
        Rij* rijen = static_cast<Rij*>(blok.pData);
        for (size_t i = 0; i < bron.size(); ++i)
            rijen[i] = naarRij(bron[i]);
        blok.nCount = static_cast<int>(bron.size());
        // The current row is kept where possible: row 5 in a list of 3 becomes 2, and an empty
        // list gives 0.
        blok.nCurrent = std::clamp(blok.nCurrent, 0, std::max(blok.nCount - 1, 0));
    }
    // The list box of a list column.
    HWND Lijst(int kolom) const
    {
        // There is no list box before the grid exists, so callers fill it after creating the
        // table.
        return t.pGrid != nullptr
                   ? reinterpret_cast<HWND>(t.pGrid->SendMessage(TBM_GETLISTBOX, static_cast<WPARAM>(kolom)))
                   : nullptr;
    }
    void Sluit()
    {
        // The refresh functions take a null hWnd as a closed table and do nothing. The grid must
        // be gone before its rows are freed here.
        t.hWnd = nullptr;
        t.pGrid = nullptr;
        GlobalBlock_Free(&blok);
    }
};

void AddItem(HWND lijst, const char* tekst, LPARAM data)
{
    // The data goes to the index LB_ADDSTRING returned, so it stays with its text wherever the
    // list box puts it.
    const auto k = SendMessageA(lijst, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(tekst));
    SendMessageA(lijst, LB_SETITEMDATA, static_cast<WPARAM>(k), data);
}

// The elements as "<number>:<name>" (item data: the 1-based number).
void FillElementList(HWND lijst)
{
    // Tabel::Lijst gives null while there is no grid.
    if (lijst == nullptr)
        return;
    SendMessageA(lijst, LB_RESETCONTENT, 0, 0);
    const auto& e = g_ctx.elementen.elementen;
    for (size_t i = 0; i < e.size(); ++i)
    {
        char tekst[40];
        std::snprintf(tekst, sizeof tekst, "%d:%.23s", static_cast<int>(i + 1), e[i].szNaam);
        AddItem(lijst, tekst, static_cast<LPARAM>(i + 1));
    }
}

structDlgItemDef NumberItem(int iId, double* pVar, float fMin, float fMax)
{
    return Def(DLGVAL_DOUBLE, DLGITEM_EDIT, "%.1f", fMin, fMax, iId, "", pVar, 0, 1.0);
}

// ---- the parts of a stacked profile ----

Tabel<GestapeldDeel, 8> g_delen;
// Row of the last accepted cell change. PartChanged sets it, and DelenCommando uses it later to
// write that row again; -1 means none yet.
int g_iGewijzigdeRij = -1;

// Element numbers are 1-based, so 0 and numbers past the list are not concrete. The range is
// tested before the lookup.
bool IsConcreteElement(INT iElement)
{
    const auto& e = g_ctx.elementen.elementen;
    return iElement >= 1 && iElement <= static_cast<INT>(e.size()) &&
           (e[static_cast<size_t>(iElement - 1)].nSoort == KRPRF_MAT_BETON ||
            e[static_cast<size_t>(iElement - 1)].nSoort == KRPRF_MAT_LICHTBETON);
}

// A changed cell: a part of another material than concrete is refused; the profile takes the part.
int PartChanged(HWND grid, MVTABEL*, int row, int)
{
    GestapeldDeel& d = g_delen.buffer;
    // A row without a material takes the profile's main element, or element 1 if there is none,
    // before the material is checked.
    if (d.iMateriaal == 0)
        d.iMateriaal = std::max<INT>(g_ctx.huidig.nHoofdElement, 1);
    if (!IsConcreteElement(d.iMateriaal))
    {
        AppMessageBox(grid, Regel("PROFTDLG_ALG_DIV", 2), nullptr, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    auto& delen = g_ctx.huidig.delen;
    // A row equal to the number of parts is the new row below the list and is appended. Anything
    // beyond would leave a gap and is refused.
    if (row < 0 || row > static_cast<int>(delen.size()))
        return 0;
    if (row == static_cast<int>(delen.size()))
        delen.push_back(d);
    else
        delen[static_cast<size_t>(row)] = d;
    g_iGewijzigdeRij = row;
    // the values and the figure follow when the grid is done with the cell
    PostMessageA(GetParent(grid), WM_COMMAND, MAKELONG(IDC_DELEN_GEWIJZIGD, 0), 0);
    return 1;
}

// ---- the elements ----

struct ElementRij
{
    char szNaam[24];
    INT iMateriaal; // 1-based entry of the material list, 0 for a name it does not hold
    double dE;
    double dSterkte;
    double dGewicht;
};

Tabel<ElementRij, 4> g_elementTabel;
// ToRow looks up names here, so this list must be filled before the rows are made.
std::vector<MateriaalSoort> g_materialen;

ElementRij ToRow(const ProfielElement& e)
{
    ElementRij r{};
    std::memcpy(r.szNaam, e.szNaam, sizeof r.szNaam);
    // A name that fills the field gets its last character replaced by the terminator.
    r.szNaam[sizeof r.szNaam - 1] = '\0';
    // Name, ignoring case, and kind must both match. Without a match iMateriaal stays 0.
    for (size_t k = 0; k < g_materialen.size(); ++k)
        if (_stricmp(g_materialen[k].szNaam, r.szNaam) == 0 && g_materialen[k].nSoort == e.nSoort)
            r.iMateriaal = static_cast<INT>(k + 1);
    r.dE = e.dE;
    r.dSterkte = e.dSterkte;
    r.dGewicht = e.dGewicht;
    return r;
}

// Another quality for an element, of the kind it has; no new rows.
int ElementChanged(HWND grid, MVTABEL*, int row, int)
{
    auto& e = g_ctx.elementen.elementen;
    // An unknown material, 0, becomes -1 here and is refused by the range check below.
    const int k = g_elementTabel.buffer.iMateriaal - 1;
    if (row < 0 || row >= static_cast<int>(e.size()) || k < 0 || k >= static_cast<int>(g_materialen.size()))
        return 0;
    ProfielElement& el = e[static_cast<size_t>(row)];
    // Profiles refer to elements by number, so a change of kind here would also change the
    // material of the parts that use it.
    if (g_materialen[static_cast<size_t>(k)].nSoort != el.nSoort)
    {
        ResTekstMessageBox(grid, KRLIB_GetTxtLib(), "PROFTDLG_INV", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    KRFRMLIB_KopieerMateriaal(&el, &g_materialen[static_cast<size_t>(k)], FALSE);
    // The row is built again from the element, so E, strength and weight in the buffer belong to
    // the new material.
    g_elementTabel.buffer = ToRow(el);
    g_ctx.bGewijzigd = TRUE;
    PostMessageA(GetParent(grid), WM_COMMAND, MAKELONG(IDC_ELEMENTEN_GEWIJZIGD, 0), 0);
    return 1;
}

// Only the material column takes input.
int ElementColumn(HWND, MVTABEL*, int, int, int*, int* nieuweKolom)
{
    // A move to another column is sent back to column 0, and the result 1 tells that the target
    // was altered.
    if (*nieuweKolom == 0)
        return 0;
    *nieuweKolom = 0;
    return 1;
}
} // namespace

namespace profdlg
{
void MaakElementTabel(HWND page)
{
    // Room for 300 materials is made first because the library writes into it; the list is then
    // cut to the number returned. A negative result leaves it empty.
    g_materialen.assign(300, MateriaalSoort{});
    const INT n = KRFRMLIB_GetMaterialenLijstStd(-1, KRLIB_GetNormBeton(), g_materialen.data(), 300);
    g_materialen.resize(static_cast<size_t>(std::max<INT>(n, 0)));
    auto& t = g_elementTabel;
    ElementRij& b = t.buffer;
    t.Zet(13503, IDC_ELEMENTEN, IDC_ELEMENTEN_TABEL, {TBX_LIST, TBX_NUMBER, TBX_NUMBER, TBX_NUMBER},
          {130, 100, 110, 110}, {30, 12, 12, 12},
          "Elements;elements of the profiles;Material;E [N/mm2];Strength [N/mm2];Weight [kN/m3]");
    for (int k = 1; k < 4; ++k)
        t.kolommen[k].bReadOnly = 1;
    // The cell stores the list entry's item data, so iMateriaal and the numbers given to the list
    // box below must both count from 1.
    t.defs[0] = Def(DLGVAL_INT, DLGITEM_LISTDATA, "%d", 0, 0, 1, "", &b.iMateriaal);
    t.defs[1] = Def(DLGVAL_DOUBLE, DLGITEM_TEXT, "%.0f", 0, 0, 2, "", &b.dE, 0, 1.0);
    t.defs[2] = Def(DLGVAL_DOUBLE, DLGITEM_TEXT, "%.1f", 0, 0, 3, "", &b.dSterkte, 0, 1.0);
    t.defs[3] = Def(DLGVAL_DOUBLE, DLGITEM_TEXT, "%.1f", 0, 0, 4, "", &b.dGewicht, 0, 1.0);
    t.t.pfnRowChanged = ElementChanged;
    t.t.pfnCellMoved = ElementColumn;
    // Comes after the material list has been read, since each row searches it for its name.
    t.Vul(g_ctx.elementen.elementen, ToRow);
    if (MvTabel_CreateInPlace(page, &t.t) != 1)
        return;
    HWND lijst = t.Lijst(0);
    SendMessageA(lijst, LB_RESETCONTENT, 0, 0);
    for (size_t k = 0; k < g_materialen.size(); ++k)
        AddItem(lijst, g_materialen[k].szNaam, static_cast<LPARAM>(k + 1));
    // The rows hold material numbers, and their names can be shown only now that the list box has
    // them.
    MvTabel_Refresh(&t.t, 0, 0, FALSE);
}

void VerversElementTabel()
{
    auto& t = g_elementTabel;
    if (t.t.hWnd == nullptr)
        return;
    t.Vul(g_ctx.elementen.elementen, ToRow);
    MvTabel_Reload(&t.t);
}

void SluitElementTabel()
{
    g_elementTabel.Sluit();
}

const MVTABEL* ElementTabel()
{
    return &g_elementTabel.t;
}

void MaakDelenTabel(HWND sub)
{
    auto& t = g_delen;
    GestapeldDeel& b = t.buffer;
    t.Zet(13808, IDC_DELEN, IDC_DELEN_TABEL,
          {TBX_NUMBER, TBX_NUMBER, TBX_NUMBER, TBX_NUMBER, TBX_NUMBER, TBX_NUMBER, TBX_CHECK, TBX_LIST},
          {48, 50, 64, 56, 60, 48, 62, 72}, {12, 12, 12, 12, 12, 12, 4, 30},
          "Parts;stacked parts;Level;Height;Bottom w.;Top w.;x bottom;x top;Top layer;Material");
    t.defs[0] = NumberItem(1, &b.y0, -1e5f, 1e5f);
    // A part has a height of at least 0.1, whereas widths may be 0, which allows a triangle.
    t.defs[1] = NumberItem(2, &b.d, 0.1f, 1e5f);
    t.defs[2] = NumberItem(3, &b.c, 0, 1e5f);
    t.defs[3] = NumberItem(4, &b.e, 0, 1e5f);
    t.defs[4] = NumberItem(5, &b.h, -1e5f, 1e5f);
    t.defs[5] = NumberItem(6, &b.g, -1e5f, 1e5f);
    t.defs[6] = Def(DLGVAL_INT, DLGITEM_CHECK, "%d", 0, 0, 7, "", &b.bDruklaag, 1);
    t.defs[7] = Def(DLGVAL_INT, DLGITEM_LISTDATA, "%d", 0, 0, 8, "", &b.iMateriaal);
    t.t.bInsertDelete = 1;
    t.t.pfnRowChanged = PartChanged;
    // The table works on copies of the parts. An edit reaches the profile through PartChanged, not
    // through these rows.
    t.Vul(g_ctx.huidig.delen, [](const GestapeldDeel& d) { return d; });
    if (MvTabel_CreateInPlace(sub, &t.t) != 1)
        return;
    FillElementList(t.Lijst(7));
    MvTabel_Refresh(&t.t, 0, 0, FALSE);
}

void VerversDelenTabel()
{
    auto& t = g_delen;
    if (t.t.hWnd == nullptr)
        return;
    t.Vul(g_ctx.huidig.delen, [](const GestapeldDeel& d) { return d; });
    // The element names may have changed since the list was filled, so it is made again before the
    // rows are reloaded.
    FillElementList(t.Lijst(7));
    MvTabel_Reload(&t.t);
}

// Inserts or deletes a part, or finishes a cell change that PartChanged has already stored. A
// command that cannot be carried out returns before anything is marked as changed.
void DelenCommando(int id)
{
    auto& delen = g_ctx.huidig.delen;
    const int r = g_delen.blok.nCurrent;
    // The copy goes in at the position of the current part, which moves down with all that follow
    // it.
    if (id == IDC_TABEL_INVOEGEN && r >= 0 && r < static_cast<int>(delen.size()))
        delen.insert(delen.begin() + r, delen[static_cast<size_t>(r)]); // a copy of the current part
    else if (id == IDC_TABEL_VERWIJDEREN && r >= 0 && r < static_cast<int>(delen.size()) && delen.size() > 1)
        delen.erase(delen.begin() + r);
    else if (id != IDC_DELEN_GEWIJZIGD)
        return;
    g_ctx.bGewijzigd = TRUE;
    // The values are computed before the commit, so the profile list gets them together with the
    // parts.
    BepaalWaarden(g_ctx.huidig);
    ProfDlg_CommitProfiel(SubVenster());
    // Inserting and deleting shift rows, so the whole table is loaded again. After a cell change
    // one row is enough.
    if (id != IDC_DELEN_GEWIJZIGD)
        VerversDelenTabel();
    else if (g_delen.t.hWnd != nullptr && g_iGewijzigdeRij >= 0 && g_iGewijzigdeRij < g_delen.blok.nCount)
        MvTabel_WriteRow(&g_delen.t, g_iGewijzigdeRij, FALSE); // its numbers as the table writes them
    Ververs();
}

void SluitDelenTabel()
{
    g_delen.Sluit();
}

const MVTABEL* DelenTabel()
{
    return &g_delen.t;
}
} // namespace profdlg
