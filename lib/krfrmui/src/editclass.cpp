// The numeric edit window class "MV-EDIT-CLASS": the system edit class with a key filter by the
// descriptor of the field that has the focus.
#include <krfrmlib/dlgitems.h>
#include <krfrmlib/numberlists.h>
#include <krfrmlib/units.h>

#include "texts.h"

#include <cstring>
#include <string>

namespace
{
// Zero means the class is not registered. RegisterEditClass tests it to run only once, and
// UnregisterEditClass zeroes it so that a later registration starts afresh.
ATOM g_atom = 0;
// The system's edit procedure. EditFilterWndProc hands on every message it doesn't swallow, so
// this must be set before a window of the class exists.
WNDPROC g_editProc = nullptr;
BOOL g_messagesOn = TRUE;
// Until a field has the focus no filter applies.
structDlgItemDef NoField()
{
    structDlgItemDef def{};
    def.iValueType = DLGVAL_CHARS;
    return def;
}
structDlgItemDef g_focusDef = NoField();
structDlgItemName g_focusName{};

// The characters the focused field takes; null: any.
std::string AllowedCharacters()
{
    switch (g_focusDef.iValueType)
    {
    case DLGVAL_DOUBLE:
    case DLGVAL_FLOAT:
    {
        std::string set = GetRealCharSet();
        // The extra characters need all three: the full unit flag, the dimension length and length
        // unit 6. Any other real field takes the plain set.
        if ((g_focusDef.iFlags & DLGITEM_UNIT) == DLGITEM_UNIT && g_focusDef.uDimension == DIM_LENGTH &&
            g_Eenheden.iLength == 6)
            set += "/'\"";
        return set;
    }
    case DLGVAL_SHORT:
    case DLGVAL_INT:
        return GetIntCharSet();
    default:
        // Empty means "no filter", not "nothing allowed"; EditFilterWndProc tests for this before
        // it searches the set.
        return std::string();
    }
}
} // namespace

ATOM RegisterEditClass(HINSTANCE instance)
{
    if (g_atom)
        return 1;
    WNDCLASSA wc{};
    if (!GetClassInfoA(nullptr, "edit", &wc))
        return 0;
    g_editProc = wc.lpfnWndProc;
    // Only procedure, instance and name are replaced. The rest, such as the extra window bytes the
    // system procedure relies on, stays as the system class has it.
    wc.lpfnWndProc = EditFilterWndProc;
    wc.hInstance = instance;
    wc.lpszClassName = "MV-EDIT-CLASS";
    g_atom = RegisterClassA(&wc);
    return g_atom ? 1 : 0;
}

int LoadEditClassTexts(HINSTANCE textModule)
{
    int count = 0;
    if (g_atom && krfrmui::LoadEditClassList(textModule, count))
        return count;
    return g_atom;
}

void UnregisterEditClass(HINSTANCE instance)
{
    krfrmui::FreeEditClassList();
    UnregisterClassA("MV-EDIT-CLASS", instance);
    g_atom = 0;
    g_editProc = nullptr;
}

LRESULT EditFilterWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Control characters (Backspace, and the clipboard keys) always pass.
    if (message == WM_CHAR && wParam >= 32)
    {
        const std::string set = AllowedCharacters();
        // Codes above 255 are refused before the cast, which would cut off the high bits: 0x131
        // would otherwise pass as 0x31, the digit 1.
        if (!set.empty() && (wParam > 255 || std::strchr(set.c_str(), static_cast<char>(wParam)) == nullptr))
            return 0;
    }
    return CallWindowProcA(g_editProc, window, message, wParam, lParam);
}

void SetCurrentEditDescriptor(const structDlgItemDef* def, const structDlgItemName* name)
{
    g_focusDef = def ? *def : NoField();
    g_focusName = name ? *name : structDlgItemName{};
}

int SelectCurrentEditDescriptor(int id, const structDlgItemDef* defs, const structDlgItemName* names)
{
    const int i = FindDlgItemIndex(id, defs);
    // An id that is not found leaves the descriptor of the previous field in force.
    if (i >= 0)
        SetCurrentEditDescriptor(&defs[i], names ? &names[i] : nullptr);
    return i;
}

BOOL AreEditMessagesOn()
{
    return g_messagesOn;
}

BOOL SetEditMessagesOn(BOOL on)
{
    // The old state is returned so that a caller can switch the messages off for a while and then
    // restore what it found.
    const BOOL previous = g_messagesOn;
    g_messagesOn = on;
    return previous;
}
