// CVelbarnDoc: the project. It owns every input page, in the order in which the project file stores them,
// resets them for a new project, reads and writes the project file and migrates projects of withdrawn
// norms after loading.
#pragma once

#include <functional>
#include <mvmfc/MvDocument.h>
#include <vlbdoc/Algemeen.h>
#include <vlbdoc/Combinaties.h>
#include <vlbdoc/Dekking.h>
#include <vlbdoc/Filter.h>
#include <vlbdoc/Geometrie.h>
#include <vlbdoc/InstellingBerekening.h>
#include <vlbdoc/Wapening.h>

// A view of the document that shows the pages as tabs (the program's form view).
class IVelbarnPageView
{
public:
    virtual ~IVelbarnPageView() = default;
    // The active page exchanges its data (save: controls to data, with validation); 0 when that fails.
    virtual int UpdateActivePage(BOOL save) = 0;
    virtual void ShowFirstTab() = 0;
    // The tab shown (-1: none), and a tab shown again.
    virtual int ShownTab() const = 0;
    virtual void ShowTab(int index) = 0;
};

// What the document asks of the application; the application installs its own.
struct VelbarnDocHooks
{
    // Starts the rule libraries for a norm (owner: the window of their messages, may be null); without it
    // the document starts the concrete rules itself.
    std::function<int(HWND owner, int norm)> initNormDlls;
    // The application's current document.
    std::function<void(CVelbarnDoc* document)> setDocument;
    // Opens a project file as the current document (the restart after a language change).
    std::function<BOOL(LPCTSTR path)> openProjectFile;
    // Marks the pages of the output list window as out of date.
    std::function<void(int flag)> markOutputOutOfDate;
};

class CVelbarnDoc : public CMvDocument
{
    DECLARE_SERIAL(CVelbarnDoc)
public:
    static constexpr UINT kVersie = 517;
    static constexpr UINT kOudsteVersie = 256;

    CVelbarnDoc();
    ~CVelbarnDoc() override;

    static void SetHooks(VelbarnDocHooks hooks);

    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;
    short GetNorm() override { return algemeen.GetNorm(); }
    // The project and part of the general page.
    CString GetProjectName() override { return algemeen.project; }
    CString GetPartName() override { return algemeen.onderdeel; }

    void ResetPages();
    int UpdateViews(BOOL save);
    void ShowFirstTab();
    // The tab the first view shows (-1: none), and that tab shown again.
    int ShownTab() const;
    void ShowTab(int index);
    // The pages' controls show the project (after a new project or a load), then the status panes.
    void RefreshPages();
    int UpdateAllPages();
    BOOL IsScheurBerekeningsType2() const { return instellingBerekening.scheurBerekeningsType == 2; }
    void MigreerNormNEN();
    void MigreerNormBelgie();
    void HerstelNaTaalWissel();
    // Starts the rule libraries for the document's norm.
    int InitNormDlls(HWND owner);

    // What the pages report of a change of their input: the modified flag, and with rebuild the
    // combination lists to be generated anew.
    void DocumentGewijzigd(BOOL rebuild);
    // The modified flag and the output list window's pages out of date.
    void MarkeerInvoerGewijzigd();
    // As MarkeerInvoerGewijzigd, and the main window's status panes refreshed.
    void MeldInvoerGewijzigd();
    void MarkeerUitvoerVerouderd(int flag);
    // The window that owns the pages' message boxes (the main window, when there is one).
    static HWND BerichtVenster();

    CAlgemeen algemeen;
    CGeometrie geometrie;
    CWapening wapening;
    CDekking dekking;
    CCombinaties combinaties;
    CFilter filter;
    int SorteerSelectie = 0; // sort column of the tables, 0..5
    CInstellingBerekening instellingBerekening;
    int normMigratie = 0;

protected:
    // Replaces what the pages refuse (VervangGeweigerd), then shows the pages; the user is told which once
    // the main window shows the opened project (OnDocumentOpened).
    void OnDocumentLoaded() override;
    void OnDocumentOpened() override;

private:
    void SerializeRecords(CArchive& ar);
    void MeldVervangen();
    CString m_vervangen; // what the last opening replaced, until the user is told
    void LoadKeepingProject(CArchive& ar);
};
