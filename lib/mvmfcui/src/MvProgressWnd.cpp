// The progress window.
#include <mvmfc/MvProgressWnd.h>

#include "uiutil.h"

#include <cstdarg>
#include <cstdio>

IMPLEMENT_DYNAMIC(CMvProgressWnd, CBCGPProgressDlg)

CMvProgressWnd::CMvProgressWnd(CWnd* parent, LPCTSTR caption, int noForeground, int rangeMin, int rangeMax,
                               int step)
    : m_nRangeMin(rangeMin), m_nRangeMax(rangeMax), m_nStep(step), m_bNoForeground(noForeground),
      m_pOwner(parent ? parent : AfxGetMainWnd())
{
    EnableVisualManagerStyle(TRUE, TRUE);
    m_Params.m_strCaption = caption && *caption ? CString(caption) : mvmfc::RctLine("IDTXT_MVPROGRESSWND", 0);
    m_Params.m_strMessage = ".";
    m_Params.m_strMessage2 = ".";
    m_Params.m_bDisableParentWnd = TRUE;
    m_Params.m_bShowPercentage = TRUE;
    m_Params.m_bShowCancel = TRUE;
}

CMvProgressWnd::~CMvProgressWnd()
{
    Close(TRUE);
    m_pOwner = nullptr;
}

void CMvProgressWnd::Start()
{
    m_Params.m_nRangeMin = m_nRangeMin;
    m_Params.m_nRangeMax = m_nRangeMax;
    m_Params.m_nStep = m_nStep;
    m_bStarted = 1;
    Create(m_Params, m_pOwner);
    if (!m_bNoForeground && m_hWnd)
        SetForegroundWindow();
}

int CMvProgressWnd::SetPos(int pos)
{
    if (!m_hWnd)
        return m_nCurPos;
    m_nCurPos = pos;
    return CBCGPProgressDlg::SetPos(pos);
}

void CMvProgressWnd::SetStatusFormat(LPCTSTR format, ...)
{
    if (!m_hWnd)
        return;
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    SetMessage(text);
}

void CMvProgressWnd::EnsureVisible()
{
    if (m_hWnd && !(GetStyle() & WS_VISIBLE))
        ShowWindow(SW_SHOWNA);
}

void CMvProgressWnd::SetMessage(LPCTSTR text)
{
    m_Params.m_strMessage = text ? text : "";
    if (m_bStarted)
        SetMessageText(m_Params.m_strMessage);
}

void CMvProgressWnd::SetMessage2(LPCTSTR text)
{
    m_Params.m_strMessage2 = text ? text : "";
    if (m_bStarted)
        SetMessage2Text(m_Params.m_strMessage2);
}

void CMvProgressWnd::Close(BOOL restoreForeground)
{
    if (m_bStarted)
    {
        m_bStarted = 0;
        // The owner's handle as the window was made (the owner object may be gone).
        HWND owner = m_hOwner;
        if (owner && ::IsWindow(owner))
        {
            ::EnableWindow(owner, TRUE);
            if (!m_bNoForeground && restoreForeground)
                ::SetForegroundWindow(owner);
        }
    }
    if (m_hWnd)
        DestroyWindow();
}
