// What the window layer's core files share beyond the layer's inner records: the focus and the message
// being handled.
#pragma once

#include "classes.h"

namespace afx
{
// The window that has the keyboard focus; null when none of ours has it.
HWND& FocusWindow();
// The dialogs around a control remember it as the control that had the focus last.
void NoteFocus(HWND hwnd);
// A top-level window refuses input while it (the owner of a modal dialog) is disabled.
bool InputBlocked(HWND hwnd);
// The innermost message being handled, or null.
const MSG* CurrentMessage();
} // namespace afx
