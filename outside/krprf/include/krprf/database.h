// The profile database: opening and closing, its search filter, the theme of its dialogs, and the
// library's identity.
#pragma once

#include <win32/types.h>

// Statuses of the library's calls.
enum : INT
{
    KRPRF_OK = 0,
    KRPRF_FOUT = 1,           // a refused argument, or a result that does not fit
    KRPRF_ONBEKEND = 600,     // a name the library does not know
    KRPRF_GEEN_WAARDEN = 601, // a profile the library has no values of
};

extern "C"
{
    // Opens the database file "bibdir\mvprofiel.mdb": 0 when open, 1 when the file cannot be read or is
    // not a database of this library. The profiles and materials are the library's own tables; the file
    // marks the installed database. The folder may name the application-data and program-files folders
    // as "%APPDATA%\" and "%PROGRAMFILES%\". The second text, the user's folder (or the file's name), is
    // not read: the library keeps no profiles of the user.
    INT KRPRF_Opendb(const char* bibdir, const char* bibdir_user, INT eMvfFamilie);
    // Closes the database: status 0, also when it was not open.
    INT KRPRF_Closedb();
    BOOL KRPRF_IsOpendb();
    // Whether the open database holds the Sigmabeam sections of their maker: 0, the library has no
    // Sigmabeam table of the maker.
    INT KRPRF_IsMDBmetSigmabeam();
    // The library's error-reporting flag: kept for its callers; the library shows no messages itself.
    void KRPRF_SetReportStatus(BOOL bReportStatus);
    BOOL KRPRF_GetReportStatus();
    void KRPRF_SetZoekFilter(INT kind, INT filter);
    INT KRPRF_GetZoekFilter(INT kind);
    void KRPRF_SetBcgStyle(int theme);
    int KRPRF_GetBcgStyle();

    int Init_of_Exit_KRPRF(const char* application, int init);
    float Rel_Info_KRPRF();
    int KRPRF_MSVS_CheckVersie();
}
