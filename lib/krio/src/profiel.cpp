// The update of the user's section-profile database from the package at start-up.
#include <cstring>
#include <krio/folders.h>
#include <krio/krio.h>
#include <krlib/krlib.h>
#include <krlib/settings.h>
#include <mvmfc/FileFinder.h>
#include <string>
#include <win32/identity.h>
#include <win32/paths.h>

namespace
{
const char* const kGroup = "Morvath-konfiguratie";
const char* const kAvailable = "BibliotheekDirProfielUpdateAvailable";
const char* const kCopied = "BibliotheekDirProfielUpdateCopied";
const int kStampSize = 64;

// Whether two folders (inside paths) are one folder by the file system's word.
bool IsSameFolder(const char* a, const char* b)
{
    std::string na, nb;
    return win32::NativePath(a, na) && win32::NativePath(b, nb) && win32::IsSameFile(na, nb);
}
} // namespace

void GetMvWinXmlMasterEntry(const char* section, const char* key, const char* defaultValue, char* buffer,
                            int size)
{
    MV_SettingGetString(section, key, defaultValue, buffer, static_cast<DWORD>(size), MV_GetMvWinMasterXml(),
                        0);
}

void GetProfBiblDir(const MorvaTestPars*, int, char* folder, char* name)
{
    const int size = 258;
    if (folder != nullptr)
    {
        strncpy_s(folder, size, MV_GetBibliotheekDirProfiel(), _TRUNCATE);
        size_t length = std::strlen(folder);
        if (length > 0 && folder[length - 1] == '\\')
            folder[length - 1] = '\0';
    }
    if (name != nullptr)
        strncpy_s(name, size, "mvprofiel.mdb", _TRUNCATE);
}

bool MV_UpdateProfielDatabase(const char*, const char* libraryFolder, DWORD flags)
{
    char library[MAX_PATH] = {};
    strncpy_s(library, sizeof library, libraryFolder ? libraryFolder : "", _TRUNCATE);
    MV_AddBackslash(library);
    char database[MAX_PATH] = {};
    sprintf_s(database, sizeof database, "%smvprofiel.mdb", library);
    bool databaseExists = MV_FileExists(database);

    char available[kStampSize] = {};
    char copied[kStampSize] = {};
    GetMvWinXmlMasterEntry(kGroup, kAvailable, "1111-11-11 11:11.11", available, kStampSize);
    MV_SettingGetString(kGroup, kCopied, "0000-00-00 00:00.00", copied, kStampSize, MV_GetMvWinXml(), 0);
    if (std::strcmp(available, copied) == 0 && databaseExists)
        return true;

    KRLIB_OpenProgressMessage("Profielendatabase en/of bitmaps kopi\xEBren naar de gebruikersmap", 1, 400, 0);
    char packageDefault[MAX_PATH] = {};
    sprintf_s(packageDefault, sizeof packageDefault, "%sSectedit V6\\", MV_GetBaseDir());
    char package[MAX_PATH] = {};
    MV_SettingGetString("Sectora V6", "PakketDir", packageDefault, package, MAX_PATH, MV_GetMvWinXml(), 0);
    // A library that is the package's own folder (the user's settings are not kept) is read where it is:
    // nothing is copied onto itself, no backup and no bitmap folder is made in the installation.
    if (IsSameFolder(library, package))
    {
        KRLIB_CloseProgressMessage(1);
        return true;
    }

    MV_CreateDirectoryRecursive(library);
    MV_CopyFileIfNeeded("mvprofiel.mdb", package, library, flags | 0x10);
    bool result = MV_CopyFileIfNeeded("usprofiel.mdb", package, library, 0x01);

    if (!MV_IsLimitedSizeRoamingProfile())
    {
        char bitmaps[MAX_PATH] = {};
        sprintf_s(bitmaps, sizeof bitmaps, "%sbmp", library);
        MV_CreateDirectoryRecursive(bitmaps);
        CCPFileFinder finder;
        CCPFindOptions options;
        options.m_folder = package;
        options.m_mask = "*.bmp";
        options.m_subFolders = true;
        options.SetFilesOnly();
        int count = finder.FindFiles(options);
        for (int i = 0; i < count; ++i)
        {
            KRLIB_SetPercProgressMessage(i * 100 / count);
            CString file = finder.GetFile(i);
            char folder[MAX_PATH] = {};
            char name[MAX_PATH] = {};
            MV_SplitDirAndName(file, folder, MAX_PATH, name, MAX_PATH);
            result = MV_CopyFileIfNeeded(name, folder, bitmaps, flags | 0x10);
        }
    }

    MV_SettingSetString(kGroup, kCopied, available, MV_GetMvWinXml());
    MV_SettingSetString(kGroup, kAvailable, available, MV_GetMvWinXml());
    KRLIB_CloseProgressMessage(1);
    return result;
}
