// The sub-dialog of the profile-type dialog: the fields of the current profile's type and its figure.
#include <krfrmlib/profieldlg.h>

IMPLEMENT_DYNAMIC(CProfielenSubDlg, CMvWin32Dialog)

BEGIN_MESSAGE_MAP(CProfielenSubDlg, CMvWin32Dialog)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CProfielenSubDlg::CProfielenSubDlg(UINT templateId, HWND parent, MvDlgInitProc init, MvDlgCommandProc command,
                                   MvDlgNotifyProc notify, MvDlgDestroyProc destroy)
    : CMvWin32Dialog(templateId, parent, init, command, notify, destroy)
{
}

void CProfielenSubDlg::DoDataExchange(CDataExchange* dx)
{
    CMvWin32Dialog::DoDataExchange(dx);
}

BOOL CProfielenSubDlg::OnInitDialog()
{
    // The figure paints itself: a window of its own in the place the template gives control 1047 (a static
    // of the window layer draws only its text).
    if (CWnd* plek = GetDlgItem(1047))
    {
        CRect rc;
        plek->GetWindowRect(&rc);
        ScreenToClient(&rc);
        plek->DestroyWindow();
        if (m_figuur.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, rc.left, rc.top, rc.Width(), rc.Height(),
                              m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(1047))))
            m_figuur.ShowWindow(SW_SHOW);
    }
    ProfDlgContext* ctx = ProfDlg_GetContext();
    if (!ctx->subItems.empty())
        SubclassDlgItemControls(m_hWnd, ctx->subItems.data(), 2);
    return CMvWin32Dialog::OnInitDialog();
}

void CProfielenSubDlg::OnDestroy()
{
    ProfDlgContext* ctx = ProfDlg_GetContext();
    if (!ctx->subItems.empty())
        DestroyDlgItemControls(ctx->subItems.data(), 2);
    CMvWin32Dialog::OnDestroy();
}

void CProfielenSubDlg::PostNcDestroy()
{
    ProfDlgContext* ctx = ProfDlg_GetContext();
    if (ctx->pSubDlg == this)
    {
        ctx->pSubDlg = nullptr;
        ctx->uSubTemplate = 0;
    }
    delete this;
}
