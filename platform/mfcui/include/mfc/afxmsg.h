// Command targets and message maps. A message map is a static table of entries; each entry holds the
// message (or WM_COMMAND with a notification code and an id range) and a thunk that unpacks the message
// values into the handler's own arguments, as MFC's message-map macros do. Handlers are named with their
// class: ON_BN_CLICKED(IDC_X, &CMyDlg::OnX). The window messages of ON_WM_... take the handler of the
// class the map belongs to (or the one it inherits), with MFC's signature.
#pragma once

#include <mfc/afx.h>
#include <mfc/afxrect.h>

class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
class CMenu;
class CScrollBar;

// Command codes of OnCmdMsg besides the control notifications.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (static_cast<UINT>(-1))
#define CN_EVENT (static_cast<UINT>(-2))
// A reflected message: the parent hands a control's notification back to the control.
#define WM_REFLECT_BASE 0xBC00u

struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
};

struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

namespace afx
{
// One message on its way to a handler.
struct MsgCall
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    UINT id;        // the command or control id of WM_COMMAND and WM_NOTIFY entries
    void* extra;    // CCmdUI* of an update, AFX_NOTIFY* of a notification
    LRESULT result; // the result of a window message
};
// Calls the handler; FALSE when the handler declined the message (ON_COMMAND_EX).
using MsgThunk = BOOL (*)(CCmdTarget* target, MsgCall& call);

template <class T>
struct MemberOf;
template <class R, class C, class... A>
struct MemberOf<R (C::*)(A...)>
{
    using Class = C;
};
template <class R, class C, class... A>
struct MemberOf<R (C::*)(A...) const>
{
    using Class = C;
};
template <auto F>
auto* Obj(CCmdTarget* target)
{
    return static_cast<typename MemberOf<decltype(F)>::Class*>(target);
}

CWnd* WndFromHandle(HWND window);
CDC* DCFromHandle(HDC dc);
CMenu* MenuFromHandle(HMENU menu);
CCmdUI* CmdUI(void* extra);

template <auto F>
BOOL Cmd(CCmdTarget* t, MsgCall&)
{
    (Obj<F>(t)->*F)();
    return TRUE;
}
template <auto F>
BOOL CmdEx(CCmdTarget* t, MsgCall& c)
{
    return (Obj<F>(t)->*F)(c.id);
}
template <auto F>
BOOL CmdRange(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(c.id);
    return TRUE;
}
template <auto F>
BOOL UpdateUI(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(static_cast<CCmdUI*>(c.extra));
    return TRUE;
}
template <auto F>
BOOL Notify(CCmdTarget* t, MsgCall& c)
{
    auto* n = static_cast<AFX_NOTIFY*>(c.extra);
    (Obj<F>(t)->*F)(n->pNMHDR, n->pResult);
    return TRUE;
}
template <auto F>
BOOL NotifyRange(CCmdTarget* t, MsgCall& c)
{
    auto* n = static_cast<AFX_NOTIFY*>(c.extra);
    (Obj<F>(t)->*F)(c.id, n->pNMHDR, n->pResult);
    return TRUE;
}
template <auto F>
BOOL NotifyEx(CCmdTarget* t, MsgCall& c)
{
    auto* n = static_cast<AFX_NOTIFY*>(c.extra);
    return (Obj<F>(t)->*F)(n->pNMHDR, n->pResult);
}
template <auto F>
BOOL Message(CCmdTarget* t, MsgCall& c)
{
    c.result = (Obj<F>(t)->*F)(c.wParam, c.lParam);
    return TRUE;
}
// Window messages: void handler without arguments.
template <auto F>
BOOL Wm_v(CCmdTarget* t, MsgCall&)
{
    (Obj<F>(t)->*F)();
    return TRUE;
}
template <auto F>
BOOL WmCreate(CCmdTarget* t, MsgCall& c)
{
    c.result = (Obj<F>(t)->*F)(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL WmSize(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(static_cast<UINT>(c.wParam), static_cast<SHORT>(LOWORD(c.lParam)),
                    static_cast<SHORT>(HIWORD(c.lParam)));
    return TRUE;
}
template <auto F>
BOOL WmMove(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(static_cast<SHORT>(LOWORD(c.lParam)), static_cast<SHORT>(HIWORD(c.lParam)));
    return TRUE;
}
template <auto F>
BOOL WmWnd(CCmdTarget* t, MsgCall& c) // OnSetFocus, OnKillFocus
{
    (Obj<F>(t)->*F)(WndFromHandle(reinterpret_cast<HWND>(c.wParam)));
    return TRUE;
}
template <auto F>
BOOL WmKey(CCmdTarget* t, MsgCall& c) // OnChar, OnKeyDown, OnKeyUp
{
    (Obj<F>(t)->*F)(static_cast<UINT>(c.wParam), static_cast<UINT>(LOWORD(c.lParam)),
                    static_cast<UINT>(HIWORD(c.lParam)));
    return TRUE;
}
template <auto F>
BOOL WmMouse(CCmdTarget* t, MsgCall& c) // OnLButtonDown and the other mouse messages
{
    (Obj<F>(t)->*F)(static_cast<UINT>(c.wParam), CPoint(c.lParam));
    return TRUE;
}
template <auto F>
BOOL WmMouseWheel(CCmdTarget* t, MsgCall& c)
{
    c.result = (Obj<F>(t)->*F)(static_cast<UINT>(LOWORD(c.wParam)), static_cast<short>(HIWORD(c.wParam)),
                               CPoint(c.lParam));
    return TRUE;
}
template <auto F>
BOOL WmContextMenu(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(WndFromHandle(reinterpret_cast<HWND>(c.wParam)), CPoint(c.lParam));
    return TRUE;
}
template <auto F>
BOOL WmEraseBkgnd(CCmdTarget* t, MsgCall& c)
{
    c.result = (Obj<F>(t)->*F)(DCFromHandle(reinterpret_cast<HDC>(c.wParam)));
    return TRUE;
}
template <auto F>
BOOL WmTimer(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(static_cast<UINT_PTR>(c.wParam));
    return TRUE;
}
template <auto F>
BOOL WmHelpInfo(CCmdTarget* t, MsgCall& c)
{
    c.result = (Obj<F>(t)->*F)(reinterpret_cast<HELPINFO*>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL WmCopyData(CCmdTarget* t, MsgCall& c)
{
    c.result = (Obj<F>(t)->*F)(WndFromHandle(reinterpret_cast<HWND>(c.wParam)),
                               reinterpret_cast<COPYDATASTRUCT*>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL WmDrawItem(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(static_cast<int>(c.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL WmMeasureItem(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(static_cast<int>(c.wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL WmScroll(CCmdTarget* t, MsgCall& c) // OnHScroll, OnVScroll
{
    (Obj<F>(t)->*F)(static_cast<UINT>(LOWORD(c.wParam)),
                    static_cast<UINT>(static_cast<SHORT>(HIWORD(c.wParam))),
                    reinterpret_cast<CScrollBar*>(WndFromHandle(reinterpret_cast<HWND>(c.lParam))));
    return TRUE;
}
template <auto F>
BOOL WmShowWindow(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL WmActivate(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(static_cast<UINT>(LOWORD(c.wParam)), WndFromHandle(reinterpret_cast<HWND>(c.lParam)),
                    static_cast<BOOL>(HIWORD(c.wParam)));
    return TRUE;
}
template <auto F>
BOOL WmEnable(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(static_cast<BOOL>(c.wParam));
    return TRUE;
}
template <auto F>
BOOL WmGetDlgCode(CCmdTarget* t, MsgCall& c)
{
    c.result = (Obj<F>(t)->*F)();
    return TRUE;
}
template <auto F>
BOOL WmInitMenuPopup(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(MenuFromHandle(reinterpret_cast<HMENU>(c.wParam)), static_cast<UINT>(LOWORD(c.lParam)),
                    static_cast<BOOL>(HIWORD(c.lParam)));
    return TRUE;
}
template <auto F>
BOOL WmGetMinMaxInfo(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(reinterpret_cast<MINMAXINFO*>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL WmSysCommand(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(static_cast<UINT>(c.wParam), c.lParam);
    return TRUE;
}
template <auto F>
BOOL WmCtlColor(CCmdTarget* t, MsgCall& c)
{
    c.result = reinterpret_cast<LRESULT>((Obj<F>(t)->*F)(DCFromHandle(reinterpret_cast<HDC>(c.wParam)),
                                                         WndFromHandle(reinterpret_cast<HWND>(c.lParam)),
                                                         static_cast<UINT>(c.message - WM_CTLCOLOREDIT + 1)));
    return TRUE;
}
template <auto F>
BOOL WmInitDialog(CCmdTarget* t, MsgCall& c)
{
    c.result = (Obj<F>(t)->*F)();
    return TRUE;
}
// A reflected WM_DRAWITEM (ON_WM_DRAWITEM_REFLECT): void DrawItem(LPDRAWITEMSTRUCT)
template <auto F>
BOOL ReflectDrawItem(CCmdTarget* t, MsgCall& c)
{
    (Obj<F>(t)->*F)(reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam));
    return TRUE;
}
} // namespace afx

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage; // window message, WM_COMMAND or WM_NOTIFY (+ WM_REFLECT_BASE when reflected); 0 ends
    UINT nCode;    // notification or command code (16 bits)
    UINT nID;      // first control or command id
    UINT nLastID;  // last id
    afx::MsgThunk pfn;
    const UINT* pRegistered; // a registered message: its id, read when the entry is looked at
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                        \
    {                                                                                                        \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                          \
    {                                                                                                        \
        using ThisClass [[maybe_unused]] = theClass;                                                         \
        using TheBaseClass = baseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                    \
    {                                                                                                        \
        0, 0, 0, 0, nullptr, nullptr                                                                         \
    }                                                                                                        \
    }                                                                                                        \
    ;                                                                                                        \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};            \
    return &messageMap;                                                                                      \
    }

// Commands and notifications
#define ON_COMMAND(id, memberFxn)                                                                            \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), &afx::Cmd<memberFxn>, nullptr},
#define ON_COMMAND_EX(id, memberFxn)                                                                         \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), &afx::CmdEx<memberFxn>, nullptr},
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                           \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(idLast), &afx::CmdEx<memberFxn>,       \
     nullptr},
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                              \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(idLast), &afx::CmdRange<memberFxn>,    \
     nullptr},
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                  \
    {WM_COMMAND, 0xFFFFu, static_cast<UINT>(id), static_cast<UINT>(id), &afx::UpdateUI<memberFxn>, nullptr},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                    \
    {WM_COMMAND, 0xFFFFu, static_cast<UINT>(id), static_cast<UINT>(idLast), &afx::UpdateUI<memberFxn>,       \
     nullptr},
#define ON_CONTROL(code, id, memberFxn)                                                                      \
    {                                                                                                        \
        WM_COMMAND,                                                                                          \
        static_cast<WORD>(code),                                                                             \
        static_cast<UINT>(id),                                                                               \
        static_cast<UINT>(id),                                                                               \
        &afx::Cmd<memberFxn>,                                                                                \
        nullptr},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                                        \
    {WM_COMMAND,                                                                                             \
     static_cast<WORD>(code),                                                                                \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(idLast),                                                                              \
     &afx::CmdRange<memberFxn>,                                                                              \
     nullptr},
#define ON_CONTROL_REFLECT(code, memberFxn)                                                                  \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<WORD>(code), 0, 0, &afx::Cmd<memberFxn>, nullptr},
#define ON_CONTROL_REFLECT_EX(code, memberFxn)                                                               \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<WORD>(code), 0, 0, &afx::CmdEx<memberFxn>, nullptr},
#define ON_NOTIFY(code, id, memberFxn)                                                                       \
    {WM_NOTIFY,                                                                                              \
     static_cast<WORD>(code),                                                                                \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(id),                                                                                  \
     &afx::Notify<memberFxn>,                                                                                \
     nullptr},
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                         \
    {WM_NOTIFY,                                                                                              \
     static_cast<WORD>(code),                                                                                \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(idLast),                                                                              \
     &afx::NotifyRange<memberFxn>,                                                                           \
     nullptr},
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                                   \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(code), 0, 0, &afx::Notify<memberFxn>, nullptr},
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                                \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(code), 0, 0, &afx::NotifyEx<memberFxn>, nullptr},
#define ON_MESSAGE(message, memberFxn)                                                                       \
    {static_cast<UINT>(message), 0, 0, 0, &afx::Message<memberFxn>, nullptr},
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                   \
    {0xC000u, 0, 0, 0, &afx::Message<memberFxn>, &(nMessageVariable)},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_CLBN_CHKCHANGE(id, memberFxn) ON_CONTROL(CLBN_CHKCHANGE, id, memberFxn)

// Window messages with MFC's handler names and signatures.
#define ON_AFX_WM(msg, thunk, fn) {msg, 0, 0, 0, &afx::thunk<&ThisClass::fn>, nullptr},
#define ON_WM_CREATE() ON_AFX_WM(WM_CREATE, WmCreate, OnCreate)
#define ON_WM_DESTROY() ON_AFX_WM(WM_DESTROY, Wm_v, OnDestroy)
#define ON_WM_NCDESTROY() ON_AFX_WM(WM_NCDESTROY, Wm_v, OnNcDestroy)
#define ON_WM_CLOSE() ON_AFX_WM(WM_CLOSE, Wm_v, OnClose)
#define ON_WM_PAINT() ON_AFX_WM(WM_PAINT, Wm_v, OnPaint)
#define ON_WM_NCPAINT() ON_AFX_WM(WM_NCPAINT, Wm_v, OnNcPaint)
#define ON_WM_ERASEBKGND() ON_AFX_WM(WM_ERASEBKGND, WmEraseBkgnd, OnEraseBkgnd)
#define ON_WM_SIZE() ON_AFX_WM(WM_SIZE, WmSize, OnSize)
#define ON_WM_MOVE() ON_AFX_WM(WM_MOVE, WmMove, OnMove)
#define ON_WM_SETFOCUS() ON_AFX_WM(WM_SETFOCUS, WmWnd, OnSetFocus)
#define ON_WM_KILLFOCUS() ON_AFX_WM(WM_KILLFOCUS, WmWnd, OnKillFocus)
#define ON_WM_CHAR() ON_AFX_WM(WM_CHAR, WmKey, OnChar)
#define ON_WM_KEYDOWN() ON_AFX_WM(WM_KEYDOWN, WmKey, OnKeyDown)
#define ON_WM_KEYUP() ON_AFX_WM(WM_KEYUP, WmKey, OnKeyUp)
#define ON_WM_LBUTTONDOWN() ON_AFX_WM(WM_LBUTTONDOWN, WmMouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() ON_AFX_WM(WM_LBUTTONUP, WmMouse, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() ON_AFX_WM(WM_LBUTTONDBLCLK, WmMouse, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() ON_AFX_WM(WM_RBUTTONDOWN, WmMouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() ON_AFX_WM(WM_RBUTTONUP, WmMouse, OnRButtonUp)
#define ON_WM_MOUSEMOVE() ON_AFX_WM(WM_MOUSEMOVE, WmMouse, OnMouseMove)
#define ON_WM_MOUSEWHEEL() ON_AFX_WM(WM_MOUSEWHEEL, WmMouseWheel, OnMouseWheel)
#define ON_WM_CONTEXTMENU() ON_AFX_WM(WM_CONTEXTMENU, WmContextMenu, OnContextMenu)
#define ON_WM_TIMER() ON_AFX_WM(WM_TIMER, WmTimer, OnTimer)
#define ON_WM_HELPINFO() ON_AFX_WM(WM_HELP, WmHelpInfo, OnHelpInfo)
#define ON_WM_COPYDATA() ON_AFX_WM(WM_COPYDATA, WmCopyData, OnCopyData)
#define ON_WM_DRAWITEM() ON_AFX_WM(WM_DRAWITEM, WmDrawItem, OnDrawItem)
#define ON_WM_MEASUREITEM() ON_AFX_WM(WM_MEASUREITEM, WmMeasureItem, OnMeasureItem)
#define ON_WM_HSCROLL() ON_AFX_WM(WM_HSCROLL, WmScroll, OnHScroll)
#define ON_WM_VSCROLL() ON_AFX_WM(WM_VSCROLL, WmScroll, OnVScroll)
#define ON_WM_SHOWWINDOW() ON_AFX_WM(WM_SHOWWINDOW, WmShowWindow, OnShowWindow)
#define ON_WM_ACTIVATE() ON_AFX_WM(WM_ACTIVATE, WmActivate, OnActivate)
#define ON_WM_ENABLE() ON_AFX_WM(WM_ENABLE, WmEnable, OnEnable)
#define ON_WM_GETDLGCODE() ON_AFX_WM(WM_GETDLGCODE, WmGetDlgCode, OnGetDlgCode)
#define ON_WM_INITMENUPOPUP() ON_AFX_WM(WM_INITMENUPOPUP, WmInitMenuPopup, OnInitMenuPopup)
#define ON_WM_GETMINMAXINFO() ON_AFX_WM(WM_GETMINMAXINFO, WmGetMinMaxInfo, OnGetMinMaxInfo)
#define ON_WM_INITDIALOG() ON_AFX_WM(WM_INITDIALOG, WmInitDialog, OnInitDialog)
#define ON_WM_SYSCOMMAND() ON_AFX_WM(WM_SYSCOMMAND, WmSysCommand, OnSysCommand)
#define ON_WM_CTLCOLOR()                                                                                     \
    ON_AFX_WM(WM_CTLCOLOREDIT, WmCtlColor, OnCtlColor)                                                       \
    ON_AFX_WM(WM_CTLCOLORLISTBOX, WmCtlColor, OnCtlColor)                                                    \
    ON_AFX_WM(WM_CTLCOLORBTN, WmCtlColor, OnCtlColor)                                                        \
    ON_AFX_WM(WM_CTLCOLORDLG, WmCtlColor, OnCtlColor)                                                        \
    ON_AFX_WM(WM_CTLCOLORSTATIC, WmCtlColor, OnCtlColor)
#define ON_WM_DRAWITEM_REFLECT()                                                                             \
    {WM_REFLECT_BASE + WM_DRAWITEM, 0, 0, 0, &afx::ReflectDrawItem<&ThisClass::DrawItem>, nullptr},

// CTLCOLOR kinds of OnCtlColor
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // Looks for a handler of the command or notification in the message map (and, in derived classes,
    // along the command route). nCode is CN_COMMAND, CN_UPDATE_COMMAND_UI, a control notification code,
    // or MAKELONG(code, WM_NOTIFY) for a WM_NOTIFY notification.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The wait cursor, counted.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // The first entry of the map chain for a window message (0xC000: a registered message); null if none.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The state of a user-interface element (menu item, toolbar button, ...) being updated for a command.
class CCmdUI
{
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1); // 0 unchecked, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL on = TRUE);
    virtual void SetText(LPCTSTR text);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks the target to update this element; without a handler, the element is disabled when asked to.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr;
    CWnd* m_pOther = nullptr;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
    UINT m_nIndexMax = 0;
    CMenu* m_pParentMenu = nullptr;
};
