// Internals of menus.
#pragma once

#include "wndimpl.h"

class QMenu;

namespace afx
{
struct MenuItem
{
    UINT flags = 0; // MF_ flags; MF_POPUP with sub
    UINT id = 0;
    CString text;
    HMENU sub = nullptr; // owned by the menu
};
} // namespace afx

struct HMENU__
{
    bool popup = false;
    std::vector<afx::MenuItem> items;
};

namespace afx
{
HMENU NewMenu(bool popup);
bool IsMenu(HMENU menu);
void FreeMenu(HMENU menu);
// Fills a Qt menu from a menu; chosen commands go to the owner as WM_COMMAND, and each sub-menu sends
// the owner WM_INITMENUPOPUP before it opens.
void FillQMenu(QMenu* qmenu, HMENU menu, HWND owner);
} // namespace afx
