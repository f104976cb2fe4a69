// Command strings of the text library: prompts, tool tips and help ids.
#include <krlib/krlib.h>
#include <mvmfc/MvResString.h>

namespace
{
MvToolTipHook g_toolTipHook = nullptr;
MvHelpIdHook g_helpIdHook = nullptr;

// The string of the id; false when the module has none (or it is empty).
bool LoadCommandString(UINT id, CString& text)
{
    const char* data = nullptr;
    int length = LoadStringA(KRLIB_GetTxtLib(), id, reinterpret_cast<LPSTR>(&data), 0);
    if (length <= 0 || data == nullptr)
        return false;
    text = CString(data, length);
    return true;
}

CString ToolTipOrEmpty(UINT id)
{
    const char* tip = GetToolTipText(id);
    return tip ? CString(tip) : CString();
}
} // namespace

MvToolTipHook MvSetToolTipHook(MvToolTipHook hook)
{
    MvToolTipHook previous = g_toolTipHook;
    g_toolTipHook = hook;
    return previous;
}

MvHelpIdHook MvSetHelpIdHook(MvHelpIdHook hook)
{
    MvHelpIdHook previous = g_helpIdHook;
    g_helpIdHook = hook;
    return previous;
}

int MvGetDialogHelpId(const CString& name)
{
    return g_helpIdHook ? g_helpIdHook(name) : 0;
}

const char* GetToolTipText(UINT id)
{
    // The program carries no tool-tip table of its own: only the application's hook answers.
    return g_toolTipHook ? g_toolTipHook(id) : nullptr;
}

CString MvGetResStringPrompt(UINT id)
{
    CString text;
    if (!LoadCommandString(id, text))
        return ToolTipOrEmpty(id);
    int feed = text.Find('\n');
    return feed < 0 ? CString() : text.Left(feed);
}

CString MvGetResStringPart(UINT id)
{
    CString text;
    if (!LoadCommandString(id, text))
        return ToolTipOrEmpty(id);
    int feed = text.Find('\n');
    if (feed < 0)
        return CString();
    CString tip = text.Mid(feed + 1);
    return tip.IsEmpty() ? text.Left(feed) : tip;
}
