// The profile database's opening, search filter, theme and the library's identity.
#include "helpers.h"

#include <krprf/database.h>

#include <krlib/trace.h>
#include <win32/files.h>

#include <cstring>
#include <string>

namespace
{
// The first line of a database file of this library.
const char kSignature[] = "KRPRF profile database";

struct Database
{
    bool open = false;
    std::string folder; // ends in a backslash
    int filter[2] = {0, 0};
    int theme = 0;
};

Database& Db()
{
    static Database db;
    return db;
}
} // namespace

INT KRPRF_Opendb(const char* bibdir, const char* /*bibdir_user*/, INT)
{
    Db().open = false;
    std::string path = krprf::WithoutPlaceholders(bibdir != nullptr ? bibdir : "");
    if (!path.empty() && path.back() != '\\')
        path += '\\';
    path += "mvprofiel.mdb";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    char head[sizeof kSignature] = {};
    DWORD read = 0;
    BOOL ok = ReadFile(file, head, sizeof kSignature - 1, &read, nullptr);
    CloseHandle(file);
    if (!ok || read != sizeof kSignature - 1 || std::memcmp(head, kSignature, sizeof kSignature - 1) != 0)
        return 1;
    Db().open = true;
    Db().folder = path.substr(0, path.rfind('\\') + 1);
    return 0;
}

INT KRPRF_Closedb()
{
    Db().open = false;
    Db().folder.clear();
    return 0;
}

std::string krprf::DatabaseFolder()
{
    return Db().open ? Db().folder : std::string();
}

BOOL KRPRF_IsOpendb()
{
    return Db().open ? TRUE : FALSE;
}

void KRPRF_SetZoekFilter(INT kind, INT filter)
{
    if (kind == 0 || kind == 1)
        Db().filter[kind] = filter;
}

INT KRPRF_GetZoekFilter(INT kind)
{
    return kind == 0 || kind == 1 ? Db().filter[kind] : 0;
}

void KRPRF_SetBcgStyle(int theme)
{
    Db().theme = theme;
}

int KRPRF_GetBcgStyle()
{
    return Db().theme;
}

int Init_of_Exit_KRPRF(const char* application, int init)
{
    return KRAPP_Init_of_Exit_Trace(application, "KRPRF", init);
}

float Rel_Info_KRPRF()
{
    return 6.40f;
}

int KRPRF_MSVS_CheckVersie()
{
    return 17;
}
