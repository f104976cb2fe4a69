// CMvPropertyViewPage: the base of the input pages that a form view shows as tabs. A page is a modeless
// child dialog built from a template, without caption bar; it takes part in page switching (activate,
// deactivate, refresh, apply), knows its owner and leaves the page-switching keys (Ctrl+Tab, Ctrl+PgUp,
// Ctrl+PgDn, Ctrl+F4, Ctrl+F6) to the windows around it. Enter and Escape do nothing in a page.
#pragma once

#include <kit/kitcontrols.h>

class CMvPropertyViewPage : public CBCGPDialog
{
    DECLARE_DYNAMIC(CMvPropertyViewPage)
public:
    // captionId: string id of the page's window text, 0 for none.
    CMvPropertyViewPage(UINT templateId, UINT captionId);
    ~CMvPropertyViewPage() override;

    virtual void SetOwner(void* owner) { m_pOwner = owner; }
    virtual void* GetOwner() { return m_pOwner; }
    // Copies the data into the controls and marks the page active.
    virtual BOOL OnSetActive();
    // Reads and validates the controls; FALSE (and still active) when that fails.
    virtual BOOL OnKillActive();
    virtual BOOL IsActive() { return m_bActive; }
    // Copies the data into the controls, then OnRefresh(0, 0, 0).
    virtual void Refresh();
    virtual void OnRefresh(int, int, int) {}
    // Reads and validates the controls, then OnOK; the result of the data exchange.
    virtual BOOL Apply();

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    DECLARE_MESSAGE_MAP()

    void* m_pOwner = nullptr;
    UINT m_nCaptionId = 0;
    BOOL m_bActive = FALSE;
};
