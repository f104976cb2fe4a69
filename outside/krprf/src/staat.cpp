// The library's state besides the open database: the error-reporting flag, the versions of the databases,
// the maker's Sigmabeam table, and the folder texts with placeholders.
#include "helpers.h"

#include <krprf/database.h>
#include <krprf/materiaal.h>
#include <win32/crt.h>
#include <win32/env.h>

#include <string>

namespace
{
struct LibraryState
{
    BOOL bReport = FALSE;
    INT iVersie[2] = {13, 2}; // the profiles (1) and the materials (2)
};

LibraryState& State()
{
    static LibraryState s;
    return s;
}

std::string WithBackslash(std::string s)
{
    if (!s.empty() && s.back() != '\\')
        s += '\\';
    return s;
}

std::string KnownFolder(int csidl)
{
    char map[MAX_PATH] = {};
    return SUCCEEDED(SHGetFolderPathA(nullptr, csidl, nullptr, 0, map)) ? WithBackslash(map) : std::string();
}

void ReplaceFirst(std::string& s, const char* szPlaatsvervanger, const std::string& sMap)
{
    const std::string p = szPlaatsvervanger;
    for (size_t i = 0; i + p.size() <= s.size(); ++i)
        if (_strnicmp(s.c_str() + i, p.c_str(), p.size()) == 0)
        {
            s.replace(i, p.size(), sMap);
            return;
        }
}
} // namespace

std::string krprf::WithoutPlaceholders(const std::string& sMap)
{
    std::string s = sMap;
    if (s.find('%') == std::string::npos)
        return s;
    ReplaceFirst(s, "%APPDATA%\\", KnownFolder(CSIDL_APPDATA));
    ReplaceFirst(s, "%PROGRAMFILES%\\", KnownFolder(CSIDL_PROGRAM_FILES));
    return s;
}

extern "C" void KRPRF_SetReportStatus(BOOL bReportStatus)
{
    State().bReport = bReportStatus ? TRUE : FALSE;
}

extern "C" BOOL KRPRF_GetReportStatus()
{
    return State().bReport;
}

extern "C" INT KRPRF_IsMDBmetSigmabeam()
{
    return 0;
}

extern "C" INT KRPRF_GetAlgemeen(INT iDatabase, INT* piVersie)
{
    if (piVersie == nullptr || (iDatabase != 1 && iDatabase != 2))
        return KRPRF_FOUT;
    *piVersie = State().iVersie[iDatabase - 1];
    return KRPRF_OK;
}

extern "C" INT KRPRF_SetAlgemeen(INT iDatabase, INT iVersie)
{
    if (iDatabase != 1 && iDatabase != 2)
        return KRPRF_FOUT;
    State().iVersie[iDatabase - 1] = iVersie;
    return KRPRF_OK;
}
