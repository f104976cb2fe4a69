// The library table and the developer version check.
#include <krunittest/libcheck.h>

#include "format.h"
#include "function_names.h"

#include <krbel/krbel.h>
#include <krbet/types.h>
#include <krdlg/identity.h>
#include <krfrmlib/identity.h>
#include <krgrf/krgrf.h>
#include <krio/folders.h>
#include <krio/krio.h>
#include <krlib/krlib.h>
#include <krprf/database.h>
#include <krutl/identity.h>
#include <mvmfc/MvTmpStr.h>
#include <win32/paths.h>
#if KRUNITTEST_LIST_WINDOW
#include <krinv/krinv.h>
#endif

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace
{
struct EntryRow
{
    int group;
    const char* name;
    int index;
    int with;
    int without;
};

// In the order the entries are filled. Index 26 has no entry.
constexpr EntryRow kTableRows[] = {
    {0, "KRPRF    ", 0, 140, 113}, {0, "KRUTL    ", 1, 57, 34},    {0, "KRFRMLIB ", 2, 4, 1},
    {0, "KRVOX    ", 4, 10, 0},    {0, "KRIO     ", 3, 10, 11},    {0, "MDESK    ", 10, 1, 0},
    {0, "MDKAV    ", 11, 4, 4},    {0, "MVMFC    ", 12, 5, 0},     {0, "KRLIB    ", 13, 58, 14},
    {0, "KRINV    ", 5, 0, 0},     {0, "KRGRF    ", 6, 0, 0},      {0, "KRZIM    ", 7, 0, 0},
    {0, "KRZIMLIB ", 8, 0, 0},     {0, "KRPOL    ", 9, 0, 0},      {1, "KRBEL    ", 15, 194, 37},
    {1, "KRNUF    ", 16, 11, 4},   {1, "KRTOBDLL ", 14, 0, 0},     {2, "KRBET    ", 17, 356, 361},
    {2, "KRBET_UI ", 18, 2, 0},    {2, "KRDLGDLL ", 19, 1, 0},     {2, "KRSELVANT", 20, 0, 0},
    {2, "KRDUB    ", 21, 0, 0},    {3, "KRMAJ    ", 22, 526, 696}, {3, "KRFRMMAJ ", 23, 5, 1},
    {4, "KRQES    ", 24, 62, 44},  {5, "KRHOUT   ", 25, 216, 51},  {6, "KRBAZ    ", 27, 60, 8},
    {7, "KRLUN    ", 28, 485, 25}, {7, "KRLUN_UI ", 29, 2, 0},
};
static_assert(sizeof kTableRows / sizeof kTableRows[0] == 29);

// Every library with a function-name table counts as many functions with a test procedure as its table
// names.
constexpr bool CountsAgreeWithNameTables()
{
    for (const EntryRow& row : kTableRows)
        if (krunittest::kFunctionNameCounts[row.index] != 0 &&
            krunittest::kFunctionNameCounts[row.index] != row.with)
            return false;
    return true;
}
static_assert(CountsAgreeWithNameTables());

const size_t kReportSize = 2048;
const size_t kLineSize = 255;

// The report of the running check and the section of its last line.
struct VersionCheckState
{
    std::string groupName;
};

VersionCheckState& VersionCheck()
{
    static VersionCheckState state;
    return state;
}

void Append(char* text, int textSize, const std::string& part)
{
    if (text == nullptr || textSize <= 0)
        return;
    const size_t used = std::strlen(text);
    if (used + 1 >= static_cast<size_t>(textSize))
        return;
    krunittest::CopyText(text + used, static_cast<int>(static_cast<size_t>(textSize) - used), part);
}

std::string FolderOf(const std::string& path)
{
    const size_t at = path.rfind('\\');
    return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

// A float written by anyone: "6,72" or "6.72", in the C locale.
float ReadFloat(const char* text)
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return static_cast<float>(strtod_l(text, nullptr, c));
}
} // namespace

BOOL KRUTL_LibCheck_AddEntry(structMvCheckDllEnLib* table, int group, const char* name, int index, int with,
                             int without)
{
    if (table == nullptr || table->pEntries == nullptr)
        return TRUE;
    if (index < 0 || index >= MVCHECK_LIBRARY_ENTRIES || with < 0)
        return FALSE;
    structMvCheckDllEnLib_SingleEntry& entry = table->pEntries[index];
    if (entry.piAantalCalls != nullptr)
        KRLIB_Free("int *", &entry.piAantalCalls, sizeof(int) * static_cast<size_t>(entry.iAantalMet + 1),
                   __FILE__, __LINE__);
    entry = structMvCheckDllEnLib_SingleEntry{};
    entry.iGroep = group;
    krunittest::CopyText(entry.szNaam, sizeof entry.szNaam, name != nullptr ? name : "");
    entry.iIndex = index;
    entry.iAantalMet = with;
    entry.iAantalZonder = without;
    entry.piAantalCalls = static_cast<int*>(
        KRLIB_calloc("int *", static_cast<size_t>(with) + 1, sizeof(int), __FILE__, __LINE__));
    return entry.piAantalCalls != nullptr ? TRUE : FALSE;
}

BOOL KRUTL_LibCheck_Create(structMvCheckDllEnLib* table)
{
    if (table == nullptr)
        return FALSE;
    KRUTL_LibCheck_Free(table);
    table->pEntries = static_cast<structMvCheckDllEnLib_SingleEntry*>(
        KRLIB_calloc("structMvCheckDllEnLib_SingleEntry *", MVCHECK_LIBRARY_ENTRIES,
                     sizeof(structMvCheckDllEnLib_SingleEntry), __FILE__, __LINE__));
    if (table->pEntries == nullptr)
        return FALSE;
    for (const EntryRow& row : kTableRows)
        if (!KRUTL_LibCheck_AddEntry(table, row.group, row.name, row.index, row.with, row.without))
        {
            KRUTL_LibCheck_Free(table);
            return FALSE;
        }
    return TRUE;
}

std::string KRUTL_LibCheck_GetIniFile()
{
    return std::string(MV_GetAppDataDir()) + "Morvath Calcora\\Developer\\mvlibversies.ini";
}

void KRUTL_ConvertDecimalSeparator(char* text, int mode)
{
    if (text == nullptr)
        return;
    const char from = mode == 2 ? ',' : '.';
    const char to = mode == 2 ? '.' : ',';
    for (char* p = text; *p != '\0'; ++p)
        if (*p == from)
            *p = to;
}

void KRUTL_LibCheck_IniFloat(int write, const char* section, const char* key, float defaultValue,
                             float* value, const char* iniFile)
{
    if (value == nullptr)
        return;
    if (write == 1)
    {
        MV_SettingSetString(section, key, krunittest::Format(64, "%f", static_cast<double>(*value)).c_str(),
                            iniFile);
        return;
    }
    char text[256] = {};
    MV_SettingGetString(section, key, "", text, sizeof text, iniFile, 0);
    if (text[0] == '\0')
    {
        *value = defaultValue;
        return;
    }
    KRUTL_ConvertDecimalSeparator(text, 2);
    *value = ReadFloat(text);
}

int KRUTL_LibCheck_CheckVersion(char* text, int textSize, int writeBack, const char* section, const char* key,
                                float release)
{
    const std::string group = section != nullptr ? section : "";
    const char* name = key != nullptr ? key : "";
    const std::string file = KRUTL_LibCheck_GetIniFile();
    if (group != VersionCheck().groupName)
    {
        VersionCheck().groupName = group;
        Append(text, textSize, krunittest::Format(kLineSize, "\nGroep %s \n", group.c_str()));
    }
    float stored = 0.0f;
    KRUTL_LibCheck_IniFloat(0, group.c_str(), name, 0.0f, &stored, file.c_str());
    const auto r = static_cast<double>(release);
    int result = 0;
    bool upToDate = false;
    if (std::fabs(stored - release) < 0.001f)
    {
        Append(text, textSize, krunittest::Format(kLineSize, "%s (v%4.2f). Up-to-date.\n", name, r));
        upToDate = true;
    }
    else if (stored > release)
    {
        Append(text, textSize,
               krunittest::Format(kLineSize, "Error  : %s (v%4.2f). Niet de NIEUWSTE versie %4.2f.\n", name,
                                  r, static_cast<double>(stored)));
        result = 2;
    }
    else if (stored < 1.0f)
    {
        if (writeBack)
            Append(text, textSize,
                   krunittest::Format(kLineSize, "Warning: %s (v%4.2f). NIEUW. Wordt nu toegevoegd.\n", name,
                                      r));
        else
            Append(text, textSize,
                   krunittest::Format(kLineSize, "Warning: %s (v%4.2f). ONBEKEND. Geen toegang tot %s.\n",
                                      name, r, win32::DisplayPath(FolderOf(file)).c_str()));
        result = 1;
    }
    else
        Append(text, textSize,
               krunittest::Format(kLineSize, "%s (v%4.2f). NIEUWER. Wordt nu toegevoegd.\n", name, r));
    if (writeBack && result != 2 && !upToDate)
        KRUTL_LibCheck_IniFloat(1, group.c_str(), name, 0.0f, &release, file.c_str());
    return result;
}

namespace krunittest
{
std::string GraphicsContextMessage(float release, int reportedSize)
{
    // The record this program is built with, whatever its size on this platform.
    const long own = static_cast<long>(sizeof(tagTHDC));
    if (reportedSize == own)
        return std::string();
    return Format(
        kLineSize,
        "KRGRF bibliotheek versie %5.2f geeft KRG structsize %ld, terwijl %ld wordt gebruikt in deze "
        "applicatie.",
        static_cast<double>(release), static_cast<long>(reportedSize), own);
}
} // namespace krunittest

int KRAPP_Check_DLL_en_LIB(HWND window, const char* title, int major, int minor, int letter, BOOL silent,
                           structMvCheckDllEnLib* table)
{
    if (KRLIB_GetMVUserLevel() <= 3 || table == nullptr)
        return -1;
    // A second check starts from a new table: the previous one is freed, not dropped.
    KRUTL_LibCheck_Free(table);
    *table = structMvCheckDllEnLib{};
    const std::string file = KRUTL_LibCheck_GetIniFile();
    KRUTL_LibCheck_IniFloat(0, "INFO", "Versie", 0.0f, &table->fIniVersie, file.c_str());
    if (table->fIniVersie < 1.0f)
        return -1;
    table->iMajor = major;
    table->iMinor = minor;
    table->iLetter = letter;
    table->fAppVersie = static_cast<float>(minor) / 100.0f + static_cast<float>(major);
    if (!KRUTL_LibCheck_Create(table))
        return -1;

    const std::string letterText =
        letter > 0 ? std::string(1, static_cast<char>(96 + letter)) : std::string();
    static char report[kReportSize];
    krunittest::CopyText(
        report, sizeof report,
        krunittest::Format(kLineSize, "Controles met KRAPP_Check_DLL_en_LIB\nvan programma %s (v%4.2f%s)\n",
                           title != nullptr ? title : "", static_cast<double>(table->fAppVersie),
                           letterText.c_str()));
    VersionCheck().groupName.clear();

    struct Library
    {
        float (*release)();
        int index;
        const char* section;
        const char* key;
    };
    const Library libraries[] = {
#if KRUNITTEST_LIST_WINDOW
        {&Rel_Info_KRINVIEW, 5, "ALGEMEEN", "KRINVxxx"},
#endif
        {&Rel_Info_KRFRMLIB, 2, "ALGEMEEN", "KRFRMLvx"},
        {&Rel_Info_KRLIB, 13, "ALGEMEEN", "KRLIBxxx"},
        {&Rel_Info_KRIO, 3, "ALGEMEEN", "KRIO_xxx"},
        {&Rel_Info_KRPRF, 0, "ALGEMEEN", "KRPRF_vx"},
        {&Rel_Info_KRGRF, 6, "ALGEMEEN", "KRGRFxxx"},
        {&Rel_Info_UTL, 1, "ALGEMEEN", "KRUTLxxx"},
        {&Rel_Info_MVMFC, 12, "ALGEMEEN", "MVMFCxxx"},
        {&Rel_Info_KRBEL, 15, "BELASTING", "KRBEL_vx"},
        {&Rel_Info_KRBET, 17, "BETON", "KRBET_vx"},
        {&Rel_Info_KRBET_UI, 18, "BETON", "KRBET_UI"},
        {&Rel_Info_KRDLGDLL, 19, "BETON", "KRDLG_vx"},
    };
    int sum = 0;
    for (const Library& library : libraries)
    {
        const float release = library.release();
        table->pEntries[library.index].fRelease = release;
        sum += KRUTL_LibCheck_CheckVersion(report, sizeof report, 1, library.section, library.key, release);
        if (library.release == &Rel_Info_KRGRF)
        {
            const std::string message = krunittest::GraphicsContextMessage(release, krg_thDCsize());
            if (!message.empty() && !silent)
                MvMessageBoxRegular(window, message.c_str(), "KRGRF error",
                                    MB_ICONEXCLAMATION | MB_TASKMODAL);
        }
    }
    MV_SettingFlushIniOrXmlFile(file.c_str());
    if (sum > 0 && !silent)
        MvMessageBoxRegular(window, report, win32::DisplayPath(file).c_str(),
                            MB_ICONEXCLAMATION | MB_TASKMODAL);
    return sum;
}
