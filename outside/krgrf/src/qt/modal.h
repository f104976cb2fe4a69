// A dialog of the printer devices run modal over the window that asked for it.
#pragma once

#include <win32/window.h>

#include <QDialog>

namespace krgrf
{
// Runs the dialog; its owner (may be null) is disabled while it runs and enabled after, unless it was
// disabled before. The dialog's result.
inline int RunModal(HWND owner, QDialog& dialog)
{
    const bool enabled = owner && IsWindowEnabled(owner);
    if (enabled)
        EnableWindow(owner, FALSE);
    const int result = dialog.exec();
    if (enabled)
        EnableWindow(owner, TRUE);
    return result;
}
} // namespace krgrf
