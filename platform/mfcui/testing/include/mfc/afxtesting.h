// Test support of the window layer: user input as the window system delivers it (through the same
// translation into window messages as real input), pictures of windows, and hooks into modal loops.
// Tests run with QT_QPA_PLATFORM=offscreen.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <mfc/afxwnd.h>

namespace afx::test
{
// Key modifiers of the input functions.
enum : UINT
{
    Shift = 1,
    Control = 2,
    Alt = 4
};

// Lets queued events (posted messages, repaints, deferred deletes) run.
void ProcessEvents();

// A key press and release (a virtual key) on the window that has the focus, or on window when given.
void PressKey(UINT virtualKey, UINT modifiers = 0, HWND window = nullptr);
// Types the characters (code page 1252) on the window that has the focus, or on window when given.
void Type(const char* text, HWND window = nullptr);
// A click (press and release) at a point of a window's client area.
void Click(HWND window, int x, int y, UINT modifiers = 0, bool right = false);
void DoubleClick(HWND window, int x, int y);
// Press at from, move through the points between, release at to (left button).
void Drag(HWND window, POINT from, POINT to, int steps = 4);
// The middle of a window's client area.
POINT Center(HWND window);

// Beeps (MessageBeep) so far.
int Beeps();

// Saves the picture of a window (with its children) as a PNG file; scale renders it as at that
// display scaling (2 for 200 %). FALSE when the window has no widget or the file cannot be written.
BOOL SavePng(HWND window, const char* nativePath, double scale = 1.0);
// The colour of a pixel of a window's picture (client coordinates at scale 1), CLR_NONE outside.
COLORREF PixelAt(HWND window, int x, int y);
// The colour of a pixel as the screen shows it now (client coordinates): what has been painted there so far,
// so that a part that changed but was not repainted still shows as before; CLR_NONE outside.
COLORREF ShownPixelAt(HWND window, int x, int y);
// Windows whose rectangles (in their parent's client area) overlap or leave the parent's client area:
// the ids of such pairs, for layout checks. Group boxes may hold other windows; a window may not cross a
// group box's frame.
struct LayoutProblem
{
    int id1;
    int id2; // 0: window 1 leaves the parent's area
    CString what;
};
std::vector<LayoutProblem> CheckLayout(HWND parent);
// The tool tip the mouse resting at a point of a window's client area shows ("" for none).
CString ToolTipAt(HWND window, int x, int y);
// The text a control shows on screen (as its widget holds it); of a status bar its panes' texts as they
// are shown (cut with "…" where a pane is too narrow), "|" between them.
CString ShownText(HWND window);
// The width in pixels the shown text of a control (a label, button, group box, edit, or the widest line of
// a list box) needs, and the width it has for it.
int NeededTextWidth(HWND window);
int AvailableTextWidth(HWND window);

// Saves the picture of the next message box the window system shows (a box of the Qt boxes' service) as
// a PNG file, then closes it as Escape does.
void SaveNextMessageBoxPng(const char* nativePath);
// Runs the function once the next modal loop (DoModal of a dialog) has started, with the dialog's window.
void WhenModal(std::function<void(HWND dialog)> action);
// Drops the functions no modal loop has run yet (a dialog that was not shown); how many there were.
size_t ForgetWhenModal();
// From now on a modal dialog (of the window layer or of Qt: a file, print or message dialog, also one over a
// window of the layer) that stays open for the limit is reported (its title, and a message box's text) and
// cancelled, as Escape cancels it; one that is still open as long again (a second at most) is reported
// again and its modal run ended. So a test that waits for a dialog nobody answers goes on to fail, saying
// so. A later call replaces the watch; a limit of 0 ends it.
void ReportDialogsLeftOpen(std::chrono::milliseconds limit,
                           std::function<void(const std::string& what)> report);
} // namespace afx::test
