// The profile database: opening and closing, its search filter, the theme of its dialogs, and the
// library's identity.
#pragma once

#include <win32/types.h>

extern "C"
{
    // Opens the database file "folder\name" (mvprofiel.mdb): 0 when open, 1 when the file cannot be read
    // or is not a database of this library. The profiles and materials are the library's own tables;
    // the file marks the installed database.
    INT KRPRF_Opendb(const char* folder, const char* name, INT family);
    void KRPRF_Closedb();
    BOOL KRPRF_IsDbOpen();
    void KRPRF_SetZoekFilter(INT kind, INT filter);
    INT KRPRF_GetZoekFilter(INT kind);
    void KRPRF_SetBcgStyle(int theme);
    int KRPRF_GetBcgStyle();

    int Init_of_Exit_KRPRF(const char* application, int init);
    float Rel_Info_KRPRF();
    int KRPRF_MSVS_CheckVersie();
}
