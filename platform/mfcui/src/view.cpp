// Views and form views.
#include "classes.h"

#include <mfc/afxdocview.h>

// Connects a window to a document and a frame. On creation a view joins the document named in its
// create context, on destruction it leaves the frame's active slot, and after its last message it
// deletes itself, which also takes it off the document's list. Painting prepares a device context
// and then calls OnDraw, and commands the view leaves unhandled go to the document. The form view
// builds its controls from a dialog template instead, scrolls them when it is smaller than the
// template, and returns the focus to the control that had it.
IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView()
{
    // The document must forget the view before its memory goes, or it would go on updating a dead
    // object.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = "AfxFrameOrView";
    cs.style |= WS_CLIPSIBLINGS;
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    // Any non-null creation parameter is taken for a CCreateContext, so code that creates a view
    // must pass that type or null.
    auto* context = cs ? static_cast<CCreateContext*>(cs->lpCreateParams) : nullptr;
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    // The frame lets go before the base handles the message, so it does not keep a pointer to a
    // view about to delete itself.
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    // Views therefore have to be created with new, and nothing may touch the object after this.
    delete this;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    // Comes before OnDraw so that a derived view can set mapping mode and origin for all its
    // drawing.
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnPrepareDC(CDC*, void*) {}

void CView::OnActivateView(BOOL activate, CView* activateView, CView*)
{
    // The focus is taken only if no child of the view has it; otherwise activating the view would
    // pull it out of the control in use.
    if (activate && activateView == this && m_hWnd && !IsChild(GetFocus()))
        SetFocus();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The view's own handlers come first; the document is asked only about what they leave.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// CFormView
// --------------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CFormView, CView)

BEGIN_MESSAGE_MAP(CFormView, CView)
ON_MESSAGE(WM_INITDIALOG, &CFormView::HandleInitDialog)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CFormView::CFormView(UINT templateId)
{
    m_lpszTemplateName = MAKEINTRESOURCEA(templateId);
}

CFormView::CFormView(LPCTSTR templateName)
{
    // A real string is copied, since the caller's buffer may not last until Create. A numeric id
    // only looks like a pointer and must not be read as text.
    if (templateName && !IS_INTRESOURCE(templateName))
    {
        m_strTemplateName = templateName;
        m_lpszTemplateName = m_strTemplateName;
    }
    else
        m_lpszTemplateName = templateName;
}

afx::WndState* CFormView::NewState() const
{
    return afx::NewDialogState().release();
}

BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       CCreateContext* context)
{
    // The template is loaded on the first call and kept. A failed load stores nothing, so a later
    // call tries again.
    if (!m_template)
    {
        auto t = std::make_unique<win32::DialogTemplate>();
        if (!afx::LoadDialogTemplate(AfxGetResourceHandle(), m_lpszTemplateName, *t))
            return FALSE;
        m_template = std::move(t);
    }
    // Works on a copy, so the changes of style below do not reach the kept template.
    win32::DialogTemplate t = *m_template;
    t.style = (t.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE)) | WS_CHILD | DS_CONTROL;
    CREATESTRUCT cs{};
    cs.style = static_cast<LONG>(style);
    // Only the yes or no counts here; the dialog is built from the template's copy, not from cs.
    if (!PreCreateWindow(cs))
        return FALSE;
    HWND h = afx::BuildDialog(this, t, parent ? parent->m_hWnd : nullptr, false, context);
    if (!h)
        return FALSE;
    SetDlgCtrlID(static_cast<int>(id));
    // The template's size is the inside the view scrolls when it is smaller.
    CRect made;
    // Measured before the view is moved to its place, while it still has the size the template
    // gave it.
    GetWindowRect(&made);
    SetScrollSizes(MM_TEXT, made.Size());
    CRect r(rect);
    // An empty rectangle leaves the view at the template's size.
    if (!r.IsRectEmpty())
        ::SetWindowPos(h, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    ::SendMessageA(h, WM_INITDIALOG, 0, 0);
    // OnInitDialog has run by now and may have destroyed the window, so the handle is asked before
    // the object is used.
    if (IsWindow(h) && (style & WS_VISIBLE))
        ShowWindow(SW_SHOW);
    return IsWindow(h);
}

void CFormView::SetScrollSizes(int, SIZE total)
{
    auto* s = dynamic_cast<afx::FormViewState*>(State());
    if (s == nullptr)
        return;
    // Negative sizes become 0. Without a window the size is only stored.
    s->scrollSize = SIZE{std::max<LONG>(0, total.cx), std::max<LONG>(0, total.cy)};
    if (!m_hWnd)
        return;
    CRect before;
    GetClientRect(&before);
    s->Resized(m_hWnd);
    CRect after;
    GetClientRect(&after);
    // The new scroll size can change the client area without the window itself changing, so the
    // view is told here, and only if the area did change.
    if (after.Size() != before.Size())
        SendMessage(WM_SIZE, SIZE_RESTORED, MAKELONG(after.Width(), after.Height()));
}

CSize CFormView::GetTotalSize() const
{
    auto* s = dynamic_cast<const afx::FormViewState*>(State());
    return s != nullptr ? CSize(s->scrollSize.cx, s->scrollSize.cy) : CSize(0, 0);
}

LRESULT CFormView::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CFormView::OnInitDialog()
{
    return FALSE;
}

void CFormView::OnInitialUpdate()
{
    // Brings the members' values into the controls before the first update.
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

void CFormView::OnDraw(CDC*) {}

BOOL CFormView::SaveFocusControl(HWND focus)
{
    // Only a window inside the view is remembered; OnSetFocus returns the focus to it later.
    if (focus == nullptr || !::IsChild(m_hWnd, focus))
        return FALSE;
    m_hWndFocus = focus;
    return TRUE;
}

void CFormView::OnSetFocus(CWnd*)
{
    // The view passes the focus on to the control that had it, as long as the user can still reach it.
    if (m_hWndFocus != nullptr && ::IsWindow(m_hWndFocus) && ::IsChild(m_hWnd, m_hWndFocus) &&
        ::IsWindowVisible(m_hWndFocus) && ::IsWindowEnabled(m_hWndFocus))
        ::SetFocus(m_hWndFocus);
}

BOOL CFormView::PreTranslateMessage(MSG* msg)
{
    // The frames' accelerators come before the dialog keys, which would take them.
    for (CFrameWnd* frame = GetParentFrame(); frame; frame = frame->GetParentFrame())
        if (frame->PreTranslateMessage(msg))
            return TRUE;
    // Only messages in this range go to the dialog keys; the rest are left to normal dispatch.
    if (msg->message >= WM_KEYDOWN && msg->message <= 0x0109u)
        return afx::DialogKeyboard(this, msg);
    return FALSE;
}
