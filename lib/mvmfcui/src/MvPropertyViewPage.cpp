// The tab-page base.
#include <mvmfc/MvPropertyViewPage.h>

#include <win32/resources.h>

IMPLEMENT_DYNAMIC(CMvPropertyViewPage, CBCGPDialog)

BEGIN_MESSAGE_MAP(CMvPropertyViewPage, CBCGPDialog)
ON_WM_CREATE()
END_MESSAGE_MAP()

CMvPropertyViewPage::CMvPropertyViewPage(UINT templateId, UINT captionId)
    : CBCGPDialog(templateId, nullptr), m_nCaptionId(captionId)
{
    EnableVisualManagerStyle(TRUE, FALSE);
    m_nIDHelp = 0;
}

CMvPropertyViewPage::~CMvPropertyViewPage() = default;

int CMvPropertyViewPage::OnCreate(LPCREATESTRUCT cs)
{
    cs->style &= ~static_cast<LONG>(WS_CAPTION | WS_SYSMENU);
    if (CBCGPDialog::OnCreate(cs) == -1)
        return -1;
    ModifyStyle(WS_CAPTION | WS_SYSMENU, 0);
    if (m_nCaptionId != 0)
    {
        char text[256];
        if (LoadStringA(AfxGetResourceHandle(), m_nCaptionId, text, sizeof text) > 0)
            SetWindowText(text);
    }
    return 0;
}

BOOL CMvPropertyViewPage::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && (GetAsyncKeyState(VK_CONTROL) & 0x8000))
        switch (msg->wParam)
        {
        case VK_TAB:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_F4:
        case VK_F6:
            return FALSE;
        default:
            break;
        }
    return CBCGPDialog::PreTranslateMessage(msg);
}

BOOL CMvPropertyViewPage::OnSetActive()
{
    UpdateData(FALSE);
    m_bActive = TRUE;
    return TRUE;
}

BOOL CMvPropertyViewPage::OnKillActive()
{
    if (!UpdateData(TRUE))
        return FALSE;
    m_bActive = FALSE;
    return TRUE;
}

void CMvPropertyViewPage::Refresh()
{
    UpdateData(FALSE);
    OnRefresh(0, 0, 0);
}

BOOL CMvPropertyViewPage::Apply()
{
    BOOL result = UpdateData(TRUE);
    OnOK();
    return result;
}
