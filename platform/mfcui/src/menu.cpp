// Menus: bars and popups of items kept by the layer and shown as Qt menus.
#include "menuimpl.h"

#include <mfc/afxdocview.h>
#include <win32/resources.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>

#include <unordered_map>
#include <unordered_set>

namespace
{
std::unordered_set<HMENU> g_menus;
struct ForgetMenu
{
    void operator()(CMenu* m) const
    {
        m->m_hMenu = nullptr;
        delete m;
    }
};
std::unordered_map<HMENU, std::unique_ptr<CMenu, ForgetMenu>> g_tempMenus;
UINT g_scriptedChoice = 0;
bool g_scripted = false;
} // namespace

namespace afx
{
HMENU NewMenu(bool popup)
{
    auto* m = new HMENU__;
    m->popup = popup;
    g_menus.insert(m);
    return m;
}

bool IsMenu(HMENU menu)
{
    return g_menus.count(menu) != 0;
}

void FreeMenu(HMENU menu)
{
    if (!g_menus.erase(menu))
        return;
    for (MenuItem& it : menu->items)
        if (it.sub)
            FreeMenu(it.sub);
    g_tempMenus.erase(menu);
    delete menu;
}

namespace
{
HMENU FromTemplate(const std::vector<win32::MenuItemTemplate>& items, bool popup)
{
    HMENU m = NewMenu(popup);
    for (const win32::MenuItemTemplate& t : items)
    {
        MenuItem it;
        it.flags = t.flags;
        it.id = t.id;
        it.text = t.text.c_str();
        if (t.flags & MF_POPUP)
            it.sub = FromTemplate(t.items, true);
        m->items.push_back(it);
    }
    return m;
}

// The position of an item by command (searching sub-menus) or by position.
bool Find(HMENU menu, UINT item, UINT flags, HMENU& owner, size_t& index)
{
    if (!IsMenu(menu))
        return false;
    if (flags & MF_BYPOSITION)
    {
        if (item >= menu->items.size())
            return false;
        owner = menu;
        index = item;
        return true;
    }
    for (size_t i = 0; i < menu->items.size(); ++i)
    {
        MenuItem& it = menu->items[i];
        if (!(it.flags & (MF_POPUP | MF_SEPARATOR)) && it.id == item)
        {
            owner = menu;
            index = i;
            return true;
        }
        if (it.sub && Find(it.sub, item, flags, owner, index))
            return true;
    }
    return false;
}

MenuItem MakeItem(UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    MenuItem it;
    it.flags = flags & ~MF_BYPOSITION;
    if (flags & MF_POPUP)
        it.sub = reinterpret_cast<HMENU>(idOrPopup);
    else
        it.id = static_cast<UINT>(idOrPopup);
    it.text = text ? text : "";
    return it;
}
} // namespace

QString MenuText(const CString& text)
{
    // "&File\tCtrl+F": Qt takes the mnemonic as it is; the accelerator text after the tab is shown too.
    return ToQt(text);
}

// An item's text with the key of its command among the owner frame's accelerators, as menus show it.
QString MenuText(const CString& text, UINT id, HWND owner)
{
    QString shown = MenuText(text);
    auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(owner));
    const CFrameWnd::Accel* a =
        frame != nullptr && !shown.contains('\t') ? frame->FindAccelerator(id) : nullptr;
    if (a == nullptr || QtKey(a->key) == 0)
        return shown;
    int key = QtKey(a->key);
    if (a->flags & FCONTROL)
        key |= Qt::ControlModifier;
    if (a->flags & FSHIFT)
        key |= Qt::ShiftModifier;
    if (a->flags & FALT)
        key |= Qt::AltModifier;
    return shown + '\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

void FillQMenu(QMenu* qmenu, HMENU menu, HWND owner)
{
    qmenu->clear();
    if (!IsMenu(menu))
        return;
    for (const MenuItem& it : menu->items)
    {
        if (it.flags & MF_SEPARATOR)
        {
            qmenu->addSeparator();
            continue;
        }
        if (it.sub)
        {
            QMenu* sub = qmenu->addMenu(MenuText(it.text));
            sub->setEnabled(!(it.flags & (MF_GRAYED | MF_DISABLED)));
            HMENU subMenu = it.sub;
            QObject::connect(sub, &QMenu::aboutToShow, sub,
                             [sub, subMenu, owner]
                             {
                                 if (IsLive(owner))
                                     SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(subMenu),
                                                  0);
                                 FillQMenu(sub, subMenu, owner);
                             });
            FillQMenu(sub, subMenu, owner);
            continue;
        }
        QAction* a = qmenu->addAction(MenuText(it.text, it.id, owner));
        a->setEnabled(!(it.flags & (MF_GRAYED | MF_DISABLED)));
        if (it.flags & MF_CHECKED)
        {
            a->setCheckable(true);
            a->setChecked(true);
        }
        a->setData(it.id);
        const UINT id = it.id;
        QObject::connect(a, &QAction::triggered, a,
                         [owner, id]
                         {
                             if (IsLive(owner))
                                 PostMessageA(owner, WM_COMMAND, MAKELONG(static_cast<WORD>(id), 0), 0);
                         });
    }
}
} // namespace afx

using namespace afx;

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu* afx::MenuFromHandle(HMENU menu)
{
    return CMenu::FromHandle(menu);
}

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    if (!IsMenu(menu))
        return nullptr;
    auto it = g_tempMenus.find(menu);
    if (it != g_tempMenus.end())
        return it->second.get();
    std::unique_ptr<CMenu, ForgetMenu> w(new CMenu);
    w->m_hMenu = menu;
    CMenu* p = w.get();
    g_tempMenus.emplace(menu, std::move(w));
    return p;
}

BOOL CMenu::Attach(HMENU menu)
{
    if (!IsMenu(menu) || m_hMenu)
        return FALSE;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU m = m_hMenu;
    m_hMenu = nullptr;
    return m;
}

BOOL CMenu::CreateMenu()
{
    return Attach(NewMenu(false));
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(NewMenu(true));
}

BOOL CMenu::LoadMenu(LPCTSTR name)
{
    win32::MenuTemplate t;
    if (!win32::LoadMenuTemplate(AfxGetResourceHandle(), name, t))
        return FALSE;
    return Attach(FromTemplate(t.items, false));
}

BOOL CMenu::LoadMenu(UINT id)
{
    return LoadMenu(MAKEINTRESOURCEA(id));
}

BOOL CMenu::DestroyMenu()
{
    // The object the layer made for a handle (FromHandle) only stands for the menu; its owner destroys it,
    // also while such an object exists.
    if (auto it = g_tempMenus.find(m_hMenu); it != g_tempMenus.end() && it->second.get() == this)
        return FALSE;
    HMENU m = Detach();
    if (!m)
        return FALSE;
    FreeMenu(m);
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    if (!IsMenu(m_hMenu))
        return FALSE;
    m_hMenu->items.push_back(MakeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    HMENU owner = nullptr;
    size_t index = 0;
    if (!IsMenu(m_hMenu))
        return FALSE;
    if (position == 0xFFFFFFFFu || !Find(m_hMenu, position, flags, owner, index))
        return AppendMenu(flags, idOrPopup, text);
    owner->items.insert(owner->items.begin() + static_cast<std::ptrdiff_t>(index),
                        MakeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    HMENU owner = nullptr;
    size_t index = 0;
    if (!Find(m_hMenu, position, flags, owner, index))
        return FALSE;
    owner->items[index] = MakeItem(flags, idOrPopup, text);
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags)
{
    HMENU owner = nullptr;
    size_t index = 0;
    if (!Find(m_hMenu, position, flags, owner, index))
        return FALSE;
    owner->items.erase(owner->items.begin() + static_cast<std::ptrdiff_t>(index));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags)
{
    HMENU owner = nullptr;
    size_t index = 0;
    if (!Find(m_hMenu, position, flags, owner, index))
        return FALSE;
    HMENU sub = owner->items[index].sub;
    owner->items.erase(owner->items.begin() + static_cast<std::ptrdiff_t>(index));
    if (sub)
        FreeMenu(sub);
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable)
{
    HMENU owner = nullptr;
    size_t index = 0;
    if (!Find(m_hMenu, item, enable, owner, index))
        return 0xFFFFFFFFu;
    UINT old = owner->items[index].flags & (MF_GRAYED | MF_DISABLED);
    owner->items[index].flags =
        (owner->items[index].flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check)
{
    HMENU owner = nullptr;
    size_t index = 0;
    if (!Find(m_hMenu, item, check, owner, index))
        return 0xFFFFFFFFu;
    UINT old = owner->items[index].flags & MF_CHECKED;
    owner->items[index].flags = (owner->items[index].flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags)
{
    for (UINT i = first; i <= last; ++i)
        CheckMenuItem(i, (flags & MF_BYPOSITION) | (i == item ? MF_CHECKED : MF_UNCHECKED));
    return TRUE;
}

UINT CMenu::GetMenuItemCount() const
{
    return IsMenu(m_hMenu) ? static_cast<UINT>(m_hMenu->items.size()) : 0xFFFFFFFFu;
}

UINT CMenu::GetMenuItemID(int position) const
{
    if (!IsMenu(m_hMenu) || position < 0 || position >= static_cast<int>(m_hMenu->items.size()))
        return 0xFFFFFFFFu;
    const MenuItem& it = m_hMenu->items[static_cast<size_t>(position)];
    if (it.sub)
        return 0xFFFFFFFFu;
    return (it.flags & MF_SEPARATOR) ? 0 : it.id;
}

UINT CMenu::GetMenuState(UINT id, UINT flags) const
{
    HMENU owner = nullptr;
    size_t index = 0;
    if (!Find(m_hMenu, id, flags, owner, index))
        return 0xFFFFFFFFu;
    return owner->items[index].flags & ~MF_POPUP;
}

int CMenu::GetMenuString(UINT id, CString& text, UINT flags) const
{
    HMENU owner = nullptr;
    size_t index = 0;
    text.Empty();
    if (!Find(m_hMenu, id, flags, owner, index))
        return 0;
    text = owner->items[index].text;
    return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int position) const
{
    if (!IsMenu(m_hMenu) || position < 0 || position >= static_cast<int>(m_hMenu->items.size()))
        return nullptr;
    return FromHandle(m_hMenu->items[static_cast<size_t>(position)].sub);
}

void CMenu::ScriptNextChoice(UINT id)
{
    g_scripted = true;
    g_scriptedChoice = id;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT)
{
    if (!IsMenu(m_hMenu) || !owner)
        return FALSE;
    HWND ownerHwnd = owner->m_hWnd;
    SendMessageA(ownerHwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_hMenu), 0);
    UINT chosen = 0;
    if (g_scripted)
    {
        g_scripted = false;
        chosen = g_scriptedChoice;
    }
    else
    {
        EnsureApplication();
        QMenu menu;
        FillQMenu(&menu, m_hMenu, nullptr);
        QAction* a = menu.exec(QPoint(x, y));
        chosen = a ? a->data().toUInt() : 0;
    }
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    if (chosen && IsLive(ownerHwnd))
        SendMessageA(ownerHwnd, WM_COMMAND, MAKELONG(static_cast<WORD>(chosen), 0), 0);
    return TRUE;
}
