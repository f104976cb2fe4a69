// Dialogs built from dialog templates, and the dialog data exchange (DDX/DDV).
//
// A dialog's window is made from its template: one control per item, in template order (which is the
// tab order and the order of GetNextDlgTabItem), positions converted from dialog units with the
// dialog's font, ids kept, radio groups from WS_GROUP, up-down controls joined to their buddies.
// Keyboard: Tab and Shift+Tab walk the WS_TABSTOP controls, arrow keys walk a group, Enter presses the
// default button (IDOK without one), Escape sends IDCANCEL.
#pragma once

#include <functional>
#include <memory>
#include <mfc/afxctl.h>
#include <win32/dlgtemplate.h>

// The module whose resources dialogs, menus, strings and bitmaps come from.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);
HINSTANCE AfxGetInstanceHandle();

namespace afx
{
// Finds the dialog template of a resource id (MAKEINTRESOURCE) or name in a module; false when there is
// none. The resource reader of the text library is installed here; tests may install their own.
using DialogTemplateLoader = std::function<bool(HINSTANCE module, LPCSTR name, win32::DialogTemplate& out)>;
DialogTemplateLoader SetDialogTemplateLoader(DialogTemplateLoader loader);
bool LoadDialogTemplate(HINSTANCE module, LPCSTR name, win32::DialogTemplate& out);

// Dialog units of a font: the average character width and the character height in pixels.
struct DialogUnits
{
    double baseX;
    double baseY;
};
DialogUnits DialogBaseUnits(const CString& fontFace, int pointSize);
} // namespace afx

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);
    ~CDialog() override;

    // Modeless
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr);
    BOOL CreateIndirect(const win32::DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    // Modal: DoModal runs the dialog until EndDialog and returns its result (-1 when the template is
    // missing or the window cannot be made).
    BOOL InitModalIndirect(const win32::DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnSetFont(CFont* font);
    virtual void OnOK();
    virtual void OnCancel();
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;
    // Dialog units to pixels with this dialog's font.
    void MapDialogRect(LPRECT rect) const;
    void SetHelpID(UINT id) { m_nIDHelp = id; }

    // The keyboard of a dialog (Tab, arrows, Enter, Escape); TRUE when the message was used.
    BOOL IsDialogMessage(MSG* msg);
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Makes the dialog window from a template; the parent may be null (a top-level window). Used by
    // Create, DoModal and the form views.
    BOOL CreateFromTemplate(const win32::DialogTemplate& dialogTemplate, CWnd* parent, bool modal);
    // The template this dialog is built from (loaded on first use); null when missing.
    const win32::DialogTemplate* GetTemplate();

    UINT m_nIDHelp = 0;
    LPCTSTR m_lpszTemplateName = nullptr;
    CWnd* m_pParentWnd = nullptr;

protected:
    afx::WndState* NewState() const override;
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg void OnClose();
    afx_msg LRESULT OnNextDlgCtl(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()

    CString m_strTemplateName;
    std::unique_ptr<win32::DialogTemplate> m_template;
    HWND m_hWndTop = nullptr;
    BOOL m_bOwnerDisabled = FALSE;
};

#define AFX_IDS_HELP 0xE146

class CDataExchange
{
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    // The control of an id as the last control of the exchange (the one a failure puts the focus on).
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Puts the focus on the last prepared control (selecting an edit's text) and ends the exchange.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_idLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
};

// Binds a control object to the dialog's control (the first exchange subclasses it).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, LPTSTR value, int maxLength);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, short& value);
void DDX_Text(CDataExchange* dx, int id, BYTE& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// The first radio button of a group (WS_GROUP); value is the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);

// Validation: a value outside the range shows the standard message and fails the exchange.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue);
void DDV_MinMaxShort(CDataExchange* dx, short value, short minValue, short maxValue);
void DDV_MinMaxByte(CDataExchange* dx, BYTE value, BYTE minValue, BYTE maxValue);
void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minValue, double maxValue);
void DDV_MinMaxFloat(CDataExchange* dx, const float& value, float minValue, float maxValue);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
