// The dialog library's texts.
#include "texts.h"

#include <krlib/msgbox.h>
#include <krlib/texts.h>

namespace krdlg
{
CString Regel(const char* lijst, int n)
{
    char buffer[256] = {};
    GetResTekst(KRLIB_GetTxtLib(), lijst, n, buffer, sizeof buffer);
    return buffer;
}

int Bericht(HWND owner, const char* lijst, UINT type, int a, int b)
{
    const CString caption = Regel(lijst, 0);
    const CString formaat = Regel(lijst, 1);
    CString tekst = formaat;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    // The format comes from the text library: filled only when it takes the two numbers.
    if (krlib::FormatFits(formaat, "dd"))
        tekst.Format(formaat.GetString(), a, b);
#pragma GCC diagnostic pop
    return krlib::ShowMessageBox(owner, tekst, caption, type);
}

Hulpbron::Hulpbron(HINSTANCE module) : m_vorige(AfxGetResourceHandle())
{
    if (module != nullptr)
        AfxSetResourceHandle(module);
}

Hulpbron::~Hulpbron()
{
    AfxSetResourceHandle(m_vorige);
}
} // namespace krdlg
