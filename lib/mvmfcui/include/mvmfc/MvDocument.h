// CMvDocument: the base of the project document. It decides where a document is saved and under which
// name (project folder, library folder, host link, timed backup), guards the project file through the
// application, saves over no file that another writer changed since it was read or saved without asking,
// shows "*" in the status bar while the document is modified, asks nothing in the automatic test mode, and
// keeps the file version that the derived document's Serialize read or wrote.
#pragma once

#include <mfc/afxwin.h>
#include <win32/guard.h>

#include <string>

class CMvApplicationInfo;

// What the document base asks of the main frame of the class library; the frame implements it.
class IMvDocumentFrame
{
public:
    virtual ~IMvDocumentFrame() = default;
    virtual void SetDocumentTitleText(LPCTSTR text) = 0;
    // Keeps the file name (with extension) of the path as the document title text.
    virtual void SetDocumentTitleFromPath(LPCTSTR path) = 0;
    // Rebuilds the window title for a document path (MvUpdateFrameTitle).
    virtual void UpdateFrameTitleFor(LPCTSTR path) = 0;
    virtual void UpdateStatusPanes(CDocument* document) = 0;
    virtual void SetStatusPaneText(UINT paneId, LPCTSTR text) = 0;
    // The document's project goes (a new one or one being read takes its place, or the document closes):
    // what the window shows of it goes too.
    virtual void OnProjectGone() {}
};

// Posted to the window that shows a document once it has opened a file: the window then tells the
// document (OnDocumentOpened), after the opening is done and the window shows the project under its name.
constexpr UINT kMvDocumentOpenedMessage = WM_APP + 0x158;

// The application base's guard of the open project file.
class IMvProjectFileLock
{
public:
    virtual ~IMvProjectFileLock() = default;
    virtual BOOL AcquireProjectFileLock(LPCTSTR path, BOOL ask) = 0;
    virtual void ReleaseProjectFileLock() = 0;
};

// A form view of the class library: takes over what its controls hold.
class IMvCommitView
{
public:
    virtual ~IMvCommitView() = default;
    virtual BOOL CommitControls() = 0;
};

class CMvDocument : public CDocument
{
    DECLARE_DYNAMIC(CMvDocument)
public:
    CMvDocument();
    ~CMvDocument() override;

    // The application's information object (null until the application sets it).
    static void SetApplicationInfo(CMvApplicationInfo* info);
    static CMvApplicationInfo* GetApplicationInfo();

    void SetTitle(LPCTSTR title) override;
    void SetPathName(LPCTSTR path, BOOL addToMru = TRUE) override;
    void SetModifiedFlag(BOOL modified = TRUE) override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR path) override;
    void ReportSaveLoadException(LPCTSTR path, CException* e, BOOL saving, UINT defaultId) override;
    BOOL SaveModified() override;
    BOOL DoSave(LPCTSTR path, BOOL replace = TRUE) override;

    // The document's norm code (NORM_TYPE of <krlib/norm.h>).
    virtual short GetNorm() = 0;
    virtual CString GetProjectName();
    virtual CString GetPartName();
    // The name (no folder, no extension) under which the save and output dialogs propose the project: its
    // file's; for a project not saved yet its project name fit for a file name, else "Untitled".
    CString GetProposedName();
    // Saves to newPath; when that fails and no path was requested, the new file is removed.
    virtual BOOL SaveDocumentTo(LPCTSTR requestedPath, LPCTSTR newPath);
    // The file is read (GetReadPath); the pages are not shown yet.
    virtual void OnDocumentLoaded() {}
    // The file that OnOpenDocument read last (empty before).
    const CString& GetReadPath() const { return m_strReadPath; }
    // Whether the file a save to path would replace is the one this document read or last saved, or the
    // name it read or saved by now leads to another file (a link pointed elsewhere), and another writer
    // changed what it holds since, put another file in its place or removed it (its bytes decide, not its
    // times).
    BOOL IsChangedOnDisk(LPCTSTR path) const;
    // The changes that the save question was told to drop are marked again: no other project took their
    // place.
    void KeepDroppedChanges();
    // Every view takes over what its controls hold.
    virtual void CommitViews();
    // The opening is done: the window that shows the document has its path in its title (at start-up it
    // is shown). Without a window, at the end of OnOpenDocument.
    virtual void OnDocumentOpened() {}
    void DeleteContents() override;

    // The path to open for path: a timed backup goes back to the location recorded for it.
    CString RestoreOriginalLocation(LPCTSTR path);

    int GetFileVersion() const { return m_nFileVersion; }
    void SetFileVersion(int version) { m_nFileVersion = version; }

protected:
    DECLARE_MESSAGE_MAP()

    int m_nFileVersion = 0;
    CString m_strReadPath;
    // The file this document read or last saved, as it was then, where it is (WritePlace) and the name it
    // was read or saved by (absolute, its links not followed).
    win32::FileStamp m_fileStamp;
    std::string m_stampedPlace;
    std::string m_stampedName;
    // The save question was answered No, and no project has taken this one's place since.
    bool m_changesDropped = false;
    // A file is being read: the project shown so far stays until it has been read.
    bool m_reading = false;
    // Whether the project shown had changes when the reading began.
    BOOL m_modifiedBeforeReading = FALSE;
};
