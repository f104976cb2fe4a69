// The dialog library's identity and what the program hands it: the application information and the
// text library with the visual theme of its dialogs.
#pragma once

#include <win32/types.h>

class CMvApplicationInfo;

int Init_of_Exit_KRDLGDLL(const char* application, int init);
float Rel_Info_KRDLGDLL();
int KRDLGDLL_MSVS_CheckVersie();
// Kept for the life of the process.
void KRDLGDLL_SetAppInfo(CMvApplicationInfo* info);
CMvApplicationInfo* KRDLGDLL_GetAppInfo();
void KRDLGDLL_SetBcgStyle(HINSTANCE resources, int theme);
HINSTANCE KRDLGDLL_GetResources();
int KRDLGDLL_GetBcgStyle();
