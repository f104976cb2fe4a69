// The support library's state and exports.
#include <krgen/krgen.h>

#include "KrGenApp.h"

#include <mfc/afxdocview.h>
#include <win32/msgbox.h>
#include <win32/resources.h>

namespace
{
// Process-wide state, used from the user-interface thread only.
struct State
{
    // The caption of the boxes until KRLIB_SetProductName is called.
    CString productName = "KRLIB";
    // Any value but 0 lets MvMessageBoxAfx show its boxes in the automatic test mode.
    int forceOn = 0;
    // KRLIB_GetMorvaTestAuto tests for "not 0", so until a program stores 0 here MvMessageBoxAfx
    // shows nothing, unless forceOn is set.
    int morvaTestAuto = -1;
    HINSTANCE txtLib = nullptr;
    // Kept apart from txtLib: set by KRGEN_SetBcgStyle, or copied from txtLib when
    // KRLIB_Intern_BCG_MessageBox runs.
    HINSTANCE resources = nullptr;
    CMvApplicationInfo* appInfo = nullptr;
};

// Built at the first call, so the state is ready even when another static object's constructor
// calls an export.
State& Lib()
{
    static State state;
    return state;
}

// The resources of the boxes: the text library handed over, else the library's own module.
HINSTANCE ResourceModule()
{
    return Lib().resources != nullptr ? Lib().resources : GetModuleHandleA("krgen.dll");
}

HWND MainWindow()
{
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

void RemoveAll(CString& text, const char* part)
{
    text.Replace(part, "");
}

// The common end of both MvMessageBoxAfx forms. A help id of 0 leads to the kit's box, any other
// to the Windows box, which can offer a Help button.
int ShowAfx(const char* text, UINT type, UINT helpId)
{
    // Leaves before any window is made, so an unattended run cannot hang on a box. No button has
    // the id 0, so the caller can see that nobody answered.
    if (krgen::KRLIB_GetMorvaTestAuto() && Lib().forceOn == 0)
        return 0;
    if (helpId == 0)
        return BCGPMessageBox(MainWindow(), text, Lib().productName, type);
    return krgen::MvMessageBoxRegular(MainWindow(), 0, ResourceModule(), text, Lib().productName, type,
                                      helpId);
}

// The library's entry at load: its application object is made before the program's.
__attribute__((constructor)) void Attach()
{
    KrGenApp();
}
} // namespace

void KRGEN_SetAppInfo(CMvApplicationInfo* info)
{
    Lib().appInfo = info;
}

void KRGEN_SetBcgStyle(HINSTANCE resources, int theme)
{
    // A null module keeps the one stored earlier, so the theme can be changed by itself.
    if (resources != nullptr)
        Lib().resources = resources;
    KrGenApp().SetVisualTheme(theme);
}

int KrGen_GetMorvaTestAuto()
{
    return Lib().morvaTestAuto;
}

void KrGen_SetMorvaTestAuto(int on)
{
    Lib().morvaTestAuto = on;
}

void KrGen_SetCurrentTxtLib(HINSTANCE library)
{
    Lib().txtLib = library;
}

int KrGen_MSVS_CheckVersie()
{
    return 17;
}

float KrGen_RelInfo()
{
    return 1.20f;
}

void Init_of_Exit_KRGEN(int, int) {}

namespace krgen
{
const CString& KRLIB_GetProductName()
{
    return Lib().productName;
}

void KRLIB_SetProductName(const CString& name)
{
    // Works on a copy, so the caller may even pass the reference that KRLIB_GetProductName
    // returned.
    CString text = name;
    // The search is case-sensitive and accepts the word anywhere in the name, not only in front.
    if (text.Find("Morvath ") < 0)
        text = "Morvath " + text;
    // Each part is removed wherever it stands: "Plan V6 voor Windows" loses " V6", then " voor
    // Windows", and "Plan" remains behind the prefix.
    for (const char* part : {" V5", " V6", "_V6", " voor Windows"})
        RemoveAll(text, part);
    Lib().productName = text;
}

int MvMessageBoxAfx(UINT textId, UINT type, UINT helpId)
{
    // Zeroed, so that an id found in neither module gives an empty text. Longer strings are cut to
    // 1023 characters.
    char text[1024] = {};
    // The current resource module is asked first, then the program's own.
    if (LoadStringA(AfxGetResourceHandle(), textId, text, sizeof text) == 0)
        LoadStringA(nullptr, textId, text, sizeof text);
    return ShowAfx(text, type, helpId);
}

int MvMessageBoxAfx(const char* text, UINT type, UINT helpId)
{
    return ShowAfx(text != nullptr ? text : "", type, helpId);
}

int MvMessageBoxRegular(HWND owner, UINT icon, HINSTANCE module, const char* text, const char* caption,
                        UINT type, UINT helpId)
{
    MSGBOXPARAMSA params{};
    params.cbSize = 40;
    params.hwndOwner = owner;
    params.hInstance = module;
    params.lpszText = text;
    params.lpszCaption = caption;
    // The Help button appears only when there is a help id to go with it.
    params.dwStyle = (type & ~MB_ICONMASK) | (helpId != 0 ? MB_HELP : 0u);
    params.lpszIcon = MAKEINTRESOURCEA(icon & 0xFFFF);
    params.dwContextHelpId = helpId;
    return MessageBoxIndirectA(&params);
}

int MvMessageBoxRegular(HWND owner, const char* text, const char* caption, UINT type)
{
    return BCGPMessageBox(owner, text, caption, type);
}

int MvMessageBoxRegular(const char* text, const char* caption, UINT type)
{
    return BCGPMessageBox(nullptr, text, caption, type);
}

int MvMessageBoxRegularA(const char* text, const char* caption, UINT type)
{
    return BCGPMessageBox(nullptr, text, caption, type);
}

// Does not look at the test flag, unlike MvMessageBoxAfx, so this box is shown in an automatic
// test too.
int KRLIB_Intern_BCG_MessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    // The kit's box is built in code here: it needs no dialog template of the text library.
    if (Lib().txtLib != nullptr)
    {
        // From here on ResourceModule also returns the text library, so later boxes with a help id
        // take their resources from it.
        Lib().resources = Lib().txtLib;
        MSGBOXPARAMS params{};
        params.cbSize = 40;
        params.hwndOwner = owner;
        params.lpszText = text;
        params.lpszCaption = caption;
        params.dwStyle = type;
        CMvBcgMessageBox box(&params);
        return static_cast<int>(box.DoModal());
    }
    return MessageBoxA(owner, text, caption, type);
}

// Returns the value just stored, not the one before it.
int ForceMessageBoxOnOff(int on)
{
    Lib().forceOn = on;
    return Lib().forceOn;
}

int isMessageBoxOn()
{
    return Lib().forceOn;
}

BOOL KRLIB_GetMorvaTestAuto()
{
    return Lib().morvaTestAuto != 0;
}

HINSTANCE KRLIB_GetTxtLib()
{
    return Lib().txtLib;
}
} // namespace krgen
