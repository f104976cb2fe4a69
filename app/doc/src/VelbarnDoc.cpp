// The project document: pages, new project, the frame of the project file and the norm migrations.
#include <vlbdoc/VelbarnDoc.h>

#include "Record.h"

#include <krbet/types.h>
#include <krdlg/dekking.h>
#include <krfrmlib/normteksten.h>
#include <krlib/krlib.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvMsgBox.h>
#include <mvmfc/MvRct.h>
#include <mvmfc/MvRegKey.h>
#include <mvmfc/MvSerialize.h>
#include <win32/paths.h>

using namespace vlbdoc;

IMPLEMENT_SERIAL(CVelbarnDoc, CMvDocument, CVelbarnDoc::kVersie)

namespace
{
VelbarnDocHooks g_hooks;

// The Eurocode norm that takes the place of the withdrawn norms, the older Dutch code and the Belgian annex.
const short kVervangendeNorm = NORM_EC_NL;

HWND MainWindow()
{
    CWnd* main = AfxGetMainWnd();
    return main ? main->GetSafeHwnd() : nullptr;
}
} // namespace

CVelbarnDoc::CVelbarnDoc()
    : algemeen(this), geometrie(this), wapening(this), dekking(this), combinaties(this),
      instellingBerekening(this)
{
    filter.SetDocument(this);
    // What the pages' defaults could not compute before the pages they read existed.
    wapening.BerekenEffectieveHoogte();
    dekking.InitMinDekking();
}

CVelbarnDoc::~CVelbarnDoc()
{
    // The next new project starts with this norm.
    CMvApplicationInfo* info = GetApplicationInfo();
    if (info == nullptr || info->GetRegistryKey().IsEmpty())
        return;
    CMvRegKey key;
    if (key.Create(HKEY_CURRENT_USER, info->GetRegistryKey(), GetProgramXmlFile()) == 0)
        key.SetInt("Norm", GetNorm());
}

void CVelbarnDoc::SetHooks(VelbarnDocHooks hooks)
{
    g_hooks = std::move(hooks);
}

HWND CVelbarnDoc::BerichtVenster()
{
    return MainWindow();
}

void CVelbarnDoc::DocumentGewijzigd(BOOL rebuild)
{
    SetModifiedFlag(TRUE);
    if (rebuild)
        combinaties.SetGegenereerd(0);
}

void CVelbarnDoc::MarkeerUitvoerVerouderd(int flag)
{
    if (g_hooks.markOutputOutOfDate)
        g_hooks.markOutputOutOfDate(flag);
}

void CVelbarnDoc::MarkeerInvoerGewijzigd()
{
    SetModifiedFlag(TRUE);
    MarkeerUitvoerVerouderd(1);
}

void CVelbarnDoc::MeldInvoerGewijzigd()
{
    SetModifiedFlag(TRUE);
    if (auto* frame = dynamic_cast<IMvDocumentFrame*>(AfxGetMainWnd()))
        frame->UpdateStatusPanes(this);
    MarkeerUitvoerVerouderd(1);
}

int CVelbarnDoc::InitNormDlls(HWND owner)
{
    if (g_hooks.initNormDlls)
        return g_hooks.initNormDlls(owner, GetNorm());
    return Init_Beton_Dlls(owner, GetNorm(), KRLIB_GetNormFnPointer(DOMEIN_BETON));
}

BOOL CVelbarnDoc::OnNewDocument()
{
    if (!CMvDocument::OnNewDocument())
        return FALSE;
    ResetPages();
    CMvApplicationInfo* info = GetApplicationInfo();
    if (info != nullptr)
    {
        // Only a file no living run holds: one of that name may be another PID namespace's run's.
        const CString restart = info->GetTempFilePath(0);
        if (!restart.IsEmpty() && GetFileAttributesA(restart) != INVALID_FILE_ATTRIBUTES &&
            info->TakeOverTempFile(restart))
            HerstelNaTaalWissel();
    }
    return TRUE;
}

void CVelbarnDoc::ResetPages()
{
    if (g_hooks.setDocument)
        g_hooks.setDocument(this);
    algemeen.SetDefaults();
    InitNormDlls(nullptr);
    geometrie.SetDefaults();
    dekking.SetDefaults();
    wapening.SetDefaults();
    // The minimum-cover records take the new reinforcement input, not the previous project's.
    dekking.InitMinDekking();
    combinaties.SetDefaults();
    combinaties.ClearLists();
    filter.SetDefaults();
    SorteerSelectie = 0;
    normMigratie = 0;
    combinaties.SetGegenereerd(0);
    // The pages' windows show the new project at once: a page left or saved before the next refresh (the
    // view's first tab shown again) would hand the previous project's values back to it. The combination
    // lists are made once the settings' defaults are in (RefreshPages).
    algemeen.UpdateNormControls();
    geometrie.UpdateControls();
    wapening.UpdateControls();
    dekking.UpdateControls();
}

void CVelbarnDoc::OnDocumentLoaded()
{
    // What an earlier version let through and the pages refuse is replaced before any page shows it, so
    // that no page takes another value in its place unasked; the user is told which. A run without a user
    // keeps the project as it is read, and its calculation names the field.
    m_vervangen.Empty();
    if (KRLIB_AreQuestionsAllowed())
    {
        m_vervangen = VervangGeweigerd(*this);
        if (!m_vervangen.IsEmpty())
        {
            // Everything that follows from the values is made anew with them.
            DocumentGewijzigd(TRUE);
            wapening.BerekenEffectieveHoogte();
            dekking.LeegTeksten();
        }
    }
    RefreshPages();
}

void CVelbarnDoc::OnDocumentOpened()
{
    MeldVervangen();
}

void CVelbarnDoc::MeldVervangen()
{
    if (m_vervangen.IsEmpty())
        return;
    // The file first: the report comes over the main window, which names the project opened.
    const CString vervangen =
        CString(win32::DisplayPath(GetReadPath().GetString()).c_str()) + "\n\n" + m_vervangen;
    m_vervangen.Empty();
    const CMvRct teksten("IDTXT_INVOER_BEREIK");
    AppMessageBox(MainWindow(), vervangen, teksten.GetCount() > 0 ? teksten.GetText(0) : CString(),
                  MB_ICONEXCLAMATION);
}

int CVelbarnDoc::UpdateViews(BOOL save)
{
    POSITION pos = GetFirstViewPosition();
    while (pos != nullptr)
        if (auto* view = dynamic_cast<IVelbarnPageView*>(GetNextView(pos)))
            if (int result = view->UpdateActivePage(save); result == 0)
                return 0;
    return 1;
}

void CVelbarnDoc::ShowFirstTab()
{
    POSITION pos = GetFirstViewPosition();
    while (pos != nullptr)
        if (auto* view = dynamic_cast<IVelbarnPageView*>(GetNextView(pos)))
        {
            view->ShowFirstTab();
            return;
        }
}

int CVelbarnDoc::ShownTab() const
{
    POSITION pos = GetFirstViewPosition();
    while (pos != nullptr)
        if (auto* view = dynamic_cast<IVelbarnPageView*>(GetNextView(pos)))
            return view->ShownTab();
    return -1;
}

void CVelbarnDoc::ShowTab(int index)
{
    POSITION pos = GetFirstViewPosition();
    while (pos != nullptr)
        if (auto* view = dynamic_cast<IVelbarnPageView*>(GetNextView(pos)))
        {
            if (index >= 0 && view->ShownTab() != index)
                view->ShowTab(index);
            return;
        }
}

void CVelbarnDoc::RefreshPages()
{
    if (IsTestAuto())
        for (CMvPropertyViewPage* page : std::initializer_list<CMvPropertyViewPage*>{
                 &algemeen, &geometrie, &wapening, &dekking, &combinaties})
            if (page->GetSafeHwnd() != nullptr)
                page->UpdateData(FALSE);
    UpdateAllPages();
    if (auto* frame = dynamic_cast<IMvDocumentFrame*>(AfxGetMainWnd()))
        frame->UpdateStatusPanes(this);
}

int CVelbarnDoc::UpdateAllPages()
{
    algemeen.UpdateNormControls();
    geometrie.UpdateControls();
    wapening.UpdateControls();
    dekking.UpdateControls();
    combinaties.VulLijsten();
    return 1;
}

void CVelbarnDoc::Serialize(CArchive& ar)
{
    // A page that refuses its input has told the user; nothing is written or read.
    if (!UpdateViews(TRUE))
        AfxThrowUserException();
    if (ar.IsStoring())
        SerializeRecords(ar);
    else
        LoadKeepingProject(ar);
}

void CVelbarnDoc::LoadKeepingProject(CArchive& ar)
{
    // The project as it is, to come back to when the file cannot be read.
    CMemFile snapshot;
    {
        CArchive keep(&snapshot, CArchive::store);
        SerializeRecords(keep);
        keep.Close();
    }
    const int version = m_nFileVersion;
    const int tab = ShownTab();
    try
    {
        ShowFirstTab();
        SerializeRecords(ar);
    }
    catch (...)
    {
        try
        {
            snapshot.SeekToBegin();
            CArchive back(&snapshot, CArchive::load);
            SerializeRecords(back);
        }
        catch (CException* e)
        {
            e->Delete();
            ResetPages();
        }
        m_nFileVersion = version;
        // The pages show the project again: what the reading put there would be saved with it. The tab
        // the user was on shows again before the reason is said.
        RefreshPages();
        ShowTab(tab);
        throw;
    }
}

void CVelbarnDoc::SerializeRecords(CArchive& ar)
{
    if (ar.IsLoading())
        ResetPages();
    if (g_hooks.setDocument)
        g_hooks.setDocument(this);

    int version = static_cast<int>(kVersie);
    MV_Serialize(ar, "VersieNummer", version, true);
    const UINT fileVersion = static_cast<UINT>(version);
    ar.SetObjectSchema(fileVersion);
    m_nFileVersion = version;
    // The versions this program and its forerunners wrote: 256..262 and 512..517; none wrote 263..511.
    const bool known = (fileVersion >= kOudsteVersie && fileVersion <= 262) ||
                       (fileVersion >= 512 && fileVersion <= kVersie);
    // Said once, where the opening reports why it failed.
    if (ar.IsLoading() && !known)
        FailRecord("VELBARN_ONBEKENDE_VERSIE");

    MV_Serialize(ar, "SorteerSelectie", SorteerSelectie, true);
    if (ar.IsLoading())
        ControleerGelezen(InvoerVeld::SorteerSelectie, SorteerSelectie);

    algemeen.Serialize(ar);
    // The records after it convert their values under the project's norm.
    InitNormDlls(nullptr);
    geometrie.Serialize(ar);
    wapening.Serialize(ar);
    dekking.Serialize(ar);
    combinaties.Serialize(ar);
    filter.Serialize(ar);
    instellingBerekening.Serialize(ar);
    if (ar.IsLoading())
    {
        MigreerNormNEN();
        MigreerNormBelgie();
    }
    InitNormDlls(MainWindow());
    if (ar.IsLoading())
        geometrie.UpdateGradeName();
    EndRecord(ar, fileVersion);
}

namespace
{
// The environment records of a project that leaves the old Dutch code as a project of the new norm reads
// them (the old code's load leaves their attacks unset): its first save writes what every later one does.
void CompleteEnvironmentRecords(CDekking& dekking)
{
    for (int face = 0; face < 2; ++face)
    {
        KRDLGDLL_BetonMilieuklasseConverter_Simpel(1, &dekking.milieuKlasse[face],
                                                   &dekking.milieugegevens[face]);
        dekking.milieugegevens[face].iKlasse = dekking.milieuKlasse[face];
        dekking.minDekking[face].iMilieuklasse = dekking.milieuKlasse[face];
    }
}
} // namespace

void CVelbarnDoc::MigreerNormNEN()
{
    if (algemeen.norm > NORM_NEN)
        return;
    const short oud = GetNorm();
    algemeen.converteerBeton = -1;
    algemeen.ConverteerStaalSoort(oud, kVervangendeNorm);
    algemeen.ConverteerBetonKwaliteit(oud, kVervangendeNorm);
    algemeen.ConverteerFilterPercentages(oud, kVervangendeNorm);
    algemeen.norm = kVervangendeNorm;
    algemeen.PasMilieuklassenAan();
    CompleteEnvironmentRecords(dekking);
    if (!IsTestAuto())
        ResTekstMessageBox(MainWindow(), KRLIB_GetTxtLib(), "BEST_TGB_V6", MB_ICONEXCLAMATION);
}

void CVelbarnDoc::MigreerNormBelgie()
{
    if (algemeen.norm == NORM_EC_B)
        normMigratie = 1;
    if (!normMigratie)
        return;
    algemeen.norm = kVervangendeNorm;
    char naam[20] = {};
    GetNormAbbreviation(kVervangendeNorm, naam, sizeof naam);
    if (!IsTestAuto())
        ResTekstMessageBox(MainWindow(), KRLIB_GetTxtLib(), "HSP_EC_NA_B_TIJDELIJK_NIET", MB_ICONEXCLAMATION,
                           static_cast<const char*>(naam));
}

void CVelbarnDoc::HerstelNaTaalWissel()
{
    CMvApplicationInfo* info = GetApplicationInfo();
    if (info == nullptr)
        return;
    const CString temp = info->GetTempFilePath(0);
    if (g_hooks.openProjectFile)
        g_hooks.openProjectFile(temp);
    else
        OnOpenDocument(temp);
    CMvRegKey key;
    if (key.Create(HKEY_CURRENT_USER, info->GetRegistryKey() + "\\TaalHerstart", GetProgramXmlFile()) == 0)
    {
        SetTitle(key.QueryString("Projecttitel", ""));
        // The project's own file, as it was before the restart (not the temporary copy).
        const CString project = key.QueryString("Projectfile", "");
        if (!project.IsEmpty() && project != temp)
            SetPathName(project, TRUE);
    }
    ::DeleteFileA(temp);
}
