// CMvProgressWnd: a modeless progress window (caption, two message lines, a ranged bar, Cancel) on the
// kit's progress dialog. The object lives without its window: range and texts are kept and shown when the
// window is started.
#pragma once

#include <kit/kitprogress.h>

class CMvProgressWnd : public CBCGPProgressDlg
{
    DECLARE_DYNAMIC(CMvProgressWnd)
public:
    // An empty caption is line 0 of the text list IDTXT_MVPROGRESSWND ("Progress"); no parent: the main
    // window.
    CMvProgressWnd(CWnd* parent, LPCTSTR caption, int noForeground, int rangeMin, int rangeMax, int step);
    ~CMvProgressWnd() override;

    // Makes and shows the window (the owner is disabled while it exists).
    void Start();
    // Without a window: the stored position, unchanged; else the kit's result.
    int SetPos(int pos);
    // Only when the window exists: the formatted text (cut at 511 characters) becomes the message.
    void SetStatusFormat(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
    // Shows a hidden window without activating it.
    void EnsureVisible();

    virtual void SetMessage(LPCTSTR text);
    virtual void SetMessage2(LPCTSTR text);
    // Ends the window (also one never started); when started, enables the owner again and, unless the
    // no-foreground flag is set and when asked to, brings the owner to the foreground.
    virtual void Close(BOOL restoreForeground);

    BOOL IsStarted() const { return m_bStarted; }
    // The user pressed Cancel since the last question (the answer clears it).
    BOOL IsCancelRequested() { return CheckCancelButton(); }
    const CBCGPProgressDlgParams& Params() const { return m_Params; }

protected:
    int m_bStarted = 0;
    int m_nCurPos = 0;
    int m_nRangeMin;
    int m_nRangeMax;
    int m_nStep;
    int m_bNoForeground;
    CWnd* m_pOwner;
};
