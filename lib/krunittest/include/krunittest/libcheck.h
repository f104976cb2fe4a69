// The library table of the version check and the self-test's reports, and the start and stop of all
// libraries of the program in their fixed order.
#pragma once

#include <win32/types.h>

struct structMvCheckDllEnLib_SingleEntry
{
    float fRelease;
    int iGroep;
    char szNaam[12];
    int iIndex;
    int iAantalMet;
    int iAantalZonder;
    int iAantalGetest;
    int iAantalNietGetest;
    int* piAantalCalls;
};

struct structMvCheckDllEnLib
{
    float fAppVersie;
    float fIniVersie;
    int iMajor;
    int iMinor;
    int iLetter;
    structMvCheckDllEnLib_SingleEntry* pEntries; // 30 entries, null when not built
};

// Frees every entry's run counts and the entry array, and clears the pointer; nothing without them.
void KRUTL_LibCheck_Free(structMvCheckDllEnLib* table);

// Starts (flag not 0) or stops (0) every library, in one fixed order for both; a stop frees the table.
// The first start registers a process-exit handler that stops everything once more. Returns 1.
int KRAPP_Init_of_Exit(const char* applicationCode, int flag, structMvCheckDllEnLib* table);
void KRAPP_Init_of_Exit_AtExit();
