// The dialog of Win32-style callbacks, the generic figure control and the button-face colours.
#include <krfrmlib/dlgitems.h>

IMPLEMENT_DYNAMIC(CMvWin32Dialog, CBCGPDialog)

BEGIN_MESSAGE_MAP(CMvWin32Dialog, CBCGPDialog)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CMvWin32Dialog::CMvWin32Dialog(UINT templateId, HWND parent, MvDlgInitProc init, MvDlgCommandProc command,
                               MvDlgNotifyProc notify, MvDlgDestroyProc destroy)
    : CBCGPDialog(templateId, parent ? CWnd::FromHandle(parent) : nullptr), m_pfnInit(init),
      m_pfnCommand(command), m_pfnNotify(notify), m_pfnDestroy(destroy)
{
    EnableVisualManagerStyle(TRUE, TRUE);
}

BOOL CMvWin32Dialog::OnInitDialog()
{
    CBCGPDialog::OnInitDialog();
    if (m_pfnInit)
        m_pfnInit(m_hWnd);
    return TRUE;
}

BOOL CMvWin32Dialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_pfnCommand)
    {
        HWND window = m_hWnd;
        int goOn = 1;
        m_pfnCommand(window, LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam), &goOn);
        if (!goOn || !IsWindow(window))
            return TRUE;
    }
    return CBCGPDialog::OnCommand(wParam, lParam);
}

BOOL CMvWin32Dialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (m_pfnNotify)
        m_pfnNotify(m_hWnd, static_cast<int>(wParam), reinterpret_cast<NMHDR*>(lParam), 0);
    return CBCGPDialog::OnNotify(wParam, lParam, result);
}

void CMvWin32Dialog::OnDestroy()
{
    if (m_pfnDestroy)
        m_pfnDestroy(m_hWnd);
    CBCGPDialog::OnDestroy();
}

void EndDialogEx(HWND dialog, int result)
{
    if (auto* d = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(dialog)))
        d->EndDialog(result);
    else if (IsWindow(dialog))
        DestroyWindow(dialog);
}

IMPLEMENT_DYNAMIC(CGenFiguur, CBCGPStatic)

BEGIN_MESSAGE_MAP(CGenFiguur, CBCGPStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CGenFiguur::OnDraw(CDC*) {}

afx::WndState* CGenFiguur::NewState() const
{
    return CWnd::NewState();
}

void CGenFiguur::OnPaint()
{
    Default();
    CPaintDC dc(this);
    OnDraw(&dc);
}

namespace
{
COLORREF g_btnFace = 0;
HBRUSH g_btnFaceBrush = nullptr;
} // namespace

void UpdateBtnFaceColors()
{
    g_btnFace = GetSysColor(COLOR_BTNFACE);
    g_btnFaceBrush = GetSysColorBrush(COLOR_BTNFACE);
}

HBRUSH GetBtnFaceBrush()
{
    if (!g_btnFaceBrush)
        UpdateBtnFaceColors();
    return g_btnFaceBrush;
}

COLORREF GetBtnFaceColor()
{
    if (!g_btnFaceBrush)
        UpdateBtnFaceColors();
    return g_btnFace;
}
