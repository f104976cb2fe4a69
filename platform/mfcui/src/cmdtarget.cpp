// Command routing: the message maps of command targets, command updates and the wait cursor.
#include "wndimpl.h"

#include <QGuiApplication>

namespace
{
// Routes commands through message maps and counts nested wait cursors. OnCmdMsg turns an ID and a
// code into a map lookup by FindMessageEntry, then either calls the handler or only reports who
// has one. CCmdUI::DoUpdate uses both ways: it first asks for an update handler, then, if there is
// none, whether the command itself can be handled. This counter holds the open BeginWaitCursor
// calls, so only the outermost pair changes Qt's cursor.
int g_waitCursor = 0;
} // namespace

using namespace afx;

// CCmdTarget ---------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

// Searches the class's own map first, then each base map, so a derived entry hides the base's. An
// entry without a function ends each map.
const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e)
        {
            if (e->pRegistered)
            {
                // A registered message gets its number at run time, so it is read through the
                // pointer; 0 means it has none yet.
                if (*e->pRegistered == message && message != 0)
                    return e;
                continue;
            }
            if (e->nMessage == message && e->nCode == code && id >= e->nID && id <= e->nLastID)
                return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    UINT message;
    UINT code;
    if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI))
    {
        message = WM_COMMAND;
        code = 0xFFFFu;
    }
    else
    {
        // A notification may carry its message in the high word: 0x004E0005 gives message 0x4E,
        // code 5. A plain code has 0 there and means WM_COMMAND.
        message = HIWORD(static_cast<UINT>(nCode));
        code = LOWORD(static_cast<UINT>(nCode));
        if (message == 0)
            message = WM_COMMAND;
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(message, code, nID);
    if (!e)
        return FALSE;
    // With pHandlerInfo this is only a question: the handler is not run.
    if (pHandlerInfo)
    {
        pHandlerInfo->pTarget = this;
        return TRUE;
    }
    MsgCall call{message, 0, 0, nID, pExtra, 0};
    if (message == WM_COMMAND && code == 0xFFFFu)
    {
        auto* ui = static_cast<CCmdUI*>(pExtra);
        // An update handler can set this again to pass the command on as if unhandled.
        ui->m_bContinueRouting = FALSE;
        e->pfn(this, call);
        return !ui->m_bContinueRouting;
    }
    return e->pfn(this, call);
}

void CCmdTarget::BeginWaitCursor()
{
    if (g_waitCursor++ == 0 && QCoreApplication::instance())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void CCmdTarget::EndWaitCursor()
{
    // An End without a Begin is ignored, so the count cannot go below zero.
    if (g_waitCursor > 0 && --g_waitCursor == 0 && QCoreApplication::instance())
        QGuiApplication::restoreOverrideCursor();
}

void CCmdTarget::RestoreWaitCursor()
{
    if (g_waitCursor > 0 && QCoreApplication::instance() && !QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

// CCmdUI -------------------------------------------------------------------------------------------------

void CCmdUI::Enable(BOOL)
{
    // Records that a handler has decided, which keeps DoUpdate from enabling or disabling by
    // itself.
    m_bEnableChanged = TRUE;
}

// Partial: the base updates nothing; menus and bars update through their own CCmdUI classes.
void CCmdUI::SetCheck(int) {}

void CCmdUI::SetRadio(BOOL on)
{
    SetCheck(on ? 1 : 0);
}

// Partial: as SetCheck.
void CCmdUI::SetText(LPCTSTR) {}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler)
{
    // Separators and items without a usable ID have nothing to update.
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF)
        return TRUE;
    m_bEnableChanged = FALSE;
    BOOL handled = target->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), this, nullptr);
    if (!handled && disableIfNoHandler && !m_bEnableChanged)
    {
        AFX_CMDHANDLERINFO info{nullptr};
        // Example: a command with only an ON_COMMAND handler is enabled, one with no handler is
        // disabled.
        BOOL hasHandler = target->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(hasHandler);
    }
    return handled;
}
