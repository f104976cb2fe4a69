// The support library KRGEN: the product caption, message boxes in the program's style, the message-box
// force switch of the automatic test mode, the current text library, and the hand-over of the
// application information and the visual theme.
//
// The functions that carry the general library's names (product name, message boxes, test flag, text
// library) live in namespace krgen, so that they never take the place of the general library's
// functions of the same name in the program, which takes those from the general library.
#pragma once

#include <mfc/afx.h>

class CMvApplicationInfo;

extern "C"
{
    // Stores the application information (the library only keeps it).
    void KRGEN_SetAppInfo(CMvApplicationInfo* info);
    // The text library becomes this library's resource module (when given); the library's application
    // object takes the visual theme.
    void KRGEN_SetBcgStyle(HINSTANCE resources, int theme);
    // The automatic-test flag as stored: -1 until a program sets it (counts as on).
    int KrGen_GetMorvaTestAuto();
    void KrGen_SetMorvaTestAuto(int on);
    void KrGen_SetCurrentTxtLib(HINSTANCE library);
    int KrGen_MSVS_CheckVersie();
    float KrGen_RelInfo();
    void Init_of_Exit_KRGEN(int application, int init);
}

namespace krgen
{
const CString& KRLIB_GetProductName();
// "Morvath " in front unless the name holds it; " V5", " V6", "_V6" and " voor Windows" removed.
void KRLIB_SetProductName(const CString& name);

// A box of a string resource or a text, with the product name as caption and the main window as owner;
// in the automatic test mode (unless forced on) nothing is shown and 0 returned.
int MvMessageBoxAfx(UINT textId, UINT type, UINT helpId);
int MvMessageBoxAfx(const char* text, UINT type, UINT helpId);
// A Windows box with context help: the icon bits of type give way to the module's icon.
int MvMessageBoxRegular(HWND owner, UINT icon, HINSTANCE module, const char* text, const char* caption,
                        UINT type, UINT helpId);
// The kit's message box.
int MvMessageBoxRegular(HWND owner, const char* text, const char* caption, UINT type);
int MvMessageBoxRegular(const char* text, const char* caption, UINT type);
int MvMessageBoxRegularA(const char* text, const char* caption, UINT type);
// The kit's box on top of all windows when a text library is set, else a Windows box.
int KRLIB_Intern_BCG_MessageBox(HWND owner, const char* text, const char* caption, UINT type);

int ForceMessageBoxOnOff(int on);
int isMessageBoxOn();
BOOL KRLIB_GetMorvaTestAuto();
HINSTANCE KRLIB_GetTxtLib();
} // namespace krgen
