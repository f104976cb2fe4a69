// The dialog library's texts: lines of the current text library's lists and boxes built from them.
#pragma once

#include <mfc/afxdialog.h>

namespace krdlg
{
// Line n of a text list of the current text library (empty when missing).
CString Regel(const char* lijst, int n);
// A box of a list: line 0 the caption, line 1 the message, filled with the two numbers when its
// format takes them. The button chosen.
int Bericht(HWND owner, const char* lijst, UINT type, int a = 0, int b = 0);

// Dialog templates from the given module for the life of the object (none given: the current one).
class Hulpbron
{
public:
    explicit Hulpbron(HINSTANCE module);
    ~Hulpbron();
    Hulpbron(const Hulpbron&) = delete;
    Hulpbron& operator=(const Hulpbron&) = delete;

private:
    HINSTANCE m_vorige;
};
} // namespace krdlg
