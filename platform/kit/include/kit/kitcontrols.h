// The UI kit's dialog, form view and control classes. On Qt they are the layer's own classes with the
// kit's member functions; the kit's visual managers and themes are one look (Qt's), so the calls that
// choose them are kept and change nothing visible.
#pragma once

#include <mfc/afxcmn.h>
#include <mfc/afxwin.h>
#include <mfc/afxtempl.h>

// The kit's drawing of frames and backgrounds; one look here.
class CBCGPVisualManager : public CObject
{
    DECLARE_DYNCREATE(CBCGPVisualManager)
public:
    // The current visual manager (a default one is made on first use).
    static CBCGPVisualManager* GetInstance();
    // Draws the non-client area of a window; FALSE: the window's default painting applies.
    virtual BOOL OnNcPaint(CWnd* window, const CObList& bars, CRect rectRedraw);
    virtual COLORREF GetDlgBackgroundColor() const;
};

class CBCGPDialog : public CDialog
{
    DECLARE_DYNAMIC(CBCGPDialog)
public:
    CBCGPDialog() = default;
    explicit CBCGPDialog(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
    explicit CBCGPDialog(LPCTSTR templateName, CWnd* parent = nullptr) : CDialog(templateName, parent) {}

    // The kit's visual-manager look of the dialog's controls (client area) and frame (non-client area).
    void EnableVisualManagerStyle(BOOL enable = TRUE, BOOL nonClientArea = FALSE,
                                  const CList<UINT, UINT>* excludedIds = nullptr);
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL IsVisualManagerNCArea() const { return m_bVisualManagerNCArea; }
    // The kit's dynamic layout (controls following the dialog's size); the dialogs here keep their size.
    void EnableLayout(BOOL enable = TRUE, CRuntimeClass* layoutClass = nullptr, BOOL resizeBox = TRUE);
    void SetBackgroundColor(COLORREF color, BOOL repaint = TRUE);

protected:
    BOOL m_bVisualManagerStyle = FALSE;
    BOOL m_bVisualManagerNCArea = FALSE;
    BOOL m_bLayout = FALSE;
    COLORREF m_clrBackground = CLR_DEFAULT;
};

class CBCGPFormView : public CFormView
{
    DECLARE_DYNAMIC(CBCGPFormView)
public:
    explicit CBCGPFormView(UINT templateId) : CFormView(templateId) {}
    explicit CBCGPFormView(LPCTSTR templateName) : CFormView(templateName) {}
    void EnableVisualManagerStyle(BOOL enable = TRUE) { m_bVisualManagerStyle = enable; }
    void EnableLayout(BOOL enable = TRUE) { m_bLayout = enable; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

    BOOL m_bVisualManagerStyle = FALSE;
    BOOL m_bLayout = FALSE;
};

class CBCGPEdit : public CEdit
{
    DECLARE_DYNAMIC(CBCGPEdit)
public:
    CBCGPEdit() = default;
};

class CBCGPButton : public CButton
{
    DECLARE_DYNAMIC(CBCGPButton)
public:
    CBCGPButton() = default;
    void SetTooltip(LPCTSTR text) { m_strTooltip = text ? text : ""; }
    CString m_strTooltip;
    BOOL m_bDrawFocus = TRUE; // the kit's focus rectangle (the one look here always shows Qt's)
};

class CBCGPComboBox : public CComboBox
{
    DECLARE_DYNAMIC(CBCGPComboBox)
public:
    CBCGPComboBox() = default;
};

class CBCGPSpinButtonCtrl : public CSpinButtonCtrl
{
    DECLARE_DYNAMIC(CBCGPSpinButtonCtrl)
public:
    CBCGPSpinButtonCtrl() = default;
};

// A static whose text colour the owner sets (m_clrText; CLR_DEFAULT: the window text colour).
class CBCGPStatic : public CStatic
{
    DECLARE_DYNAMIC(CBCGPStatic)
public:
    CBCGPStatic() = default;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    COLORREF m_clrText = CLR_DEFAULT;
};

// A list box that can show an image before the text of each line (from an image list, by the line's
// image index). An owner-drawn list of the template draws through it.
class CBCGPListBox : public CListBox
{
    DECLARE_DYNAMIC(CBCGPListBox)
public:
    CBCGPListBox() = default;
    // The images (not owned); cx is the width of one image.
    void SetImageList(CImageList* images, int cx = 0);
    void SetImageList(HIMAGELIST images, int cx = 0);
    void SetItemImage(int index, int image);
    int GetItemImage(int index) const;
    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override;

protected:
    CImageList* m_pImages = nullptr;
    int m_nImageWidth = 0;
};
