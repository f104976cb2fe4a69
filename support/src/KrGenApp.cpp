// The library's application object and its message box on top of all windows.
#include "KrGenApp.h"

BOOL CKrGenApp::InitInstance()
{
    CBCGPWinApp::InitInstance();
    return TRUE;
}

int CKrGenApp::ExitInstance()
{
    globalData.m_bAppExiting = TRUE;
    CBCGPWinApp::ExitInstance();
    return 1;
}

CKrGenApp& KrGenApp()
{
    static CKrGenApp app;
    return app;
}

BOOL CMvBcgMessageBox::OnInitDialog()
{
    CBCGPMessageBox::OnInitDialog();
    SetWindowPos(CWnd::FromHandle(HWND_TOP), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return TRUE;
}
