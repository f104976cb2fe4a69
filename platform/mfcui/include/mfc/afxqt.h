// Qt's side of a window, for the layers that may use Qt themselves (platform/, outside/krgrf,
// outside/krinv): a window whose content they paint with their own widgets.
#pragma once

#include <win32/types.h>

#include <QString>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace afx
{
// The widget of a window (its client area for a frame), or null.
QWidget* QtWidgetOf(HWND window);

// A native path as Qt holds it (QFile::decodeName), and back. Qt holds a name that is no UTF-8 in a lossy
// form (each such byte becomes U+FFFD) and lists no such name in a folder, so a path that Qt hands back is
// the path of its bytes (QFile::encodeName) unless it is, or lies under, one of the native paths given to
// Qt: then those bytes are kept.
QString QtPathOf(const std::string& native);
std::string NativePathOf(const QString& path, const std::vector<std::string>& given);
// Runs a dialog of Qt's modal, as a modal dialog of the window layer runs: its owner (the top-level window of
// owner, else the main window) takes no input while it runs, unless it took none before, so that neither
// the user nor a command sent to it (a project handed by a second start) reaches it meanwhile. The dialog's
// result.
int RunModal(HWND owner, QDialog& dialog);

// The folder (native path) itself, or the nearest folder above it, whose path Qt holds as it is: a dialog
// of Qt can show no other.
std::string FolderQtCanShow(const std::string& folder);
} // namespace afx
