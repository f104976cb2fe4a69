// The automatic test's folders, files and command line.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <krio/folders.h>
#include <krio/krio.h>
#include <krio/mvtest.h>
#include <krio/projectfile.h>
#include <krlib/krlib.h>
#include <mvmfc/CPPath.h>
#include <optional>
#include <string>
#include <win32/paths.h>
#include <win32/win32.h>

namespace
{
std::optional<CString>& SourceTests()
{
    static std::optional<CString> folder;
    return folder;
}

std::optional<CString>& SharedResults()
{
    static std::optional<CString> folder;
    return folder;
}

CString Lower(CString s)
{
    s.MakeLower();
    return s;
}

CString WithTrailingSlash(CString s)
{
    if (!s.IsEmpty() && s.Right(1) != "\\" && s.Right(1) != "/")
        s += "\\";
    return s;
}

void Copy(char* buffer, int size, const char* text)
{
    if (buffer != nullptr && size > 0)
        std::snprintf(buffer, static_cast<size_t>(size), "%s", text ? text : "");
}

bool SameNoCase(const CString& a, const char* b)
{
    return a.CompareNoCase(b) == 0;
}

CString Setting(const char* key)
{
    char value[MAX_PATH] = {};
    MV_SettingGetString(KRLIB_GetAppName(0), key, "", value, MAX_PATH, MV_GetMorvaTestIni(), 0);
    return value;
}

CString ComputerName()
{
    char name[MAX_PATH] = {};
    DWORD n = sizeof name;
    if (!GetComputerNameA(name, &n))
        name[0] = '\0';
    return name;
}

CString LoginName()
{
    char name[MAX_PATH] = {};
    KRLIB_GetComputerUserName(name, sizeof name);
    return name;
}

// The folder of the maker's test file server; here a folder of the user's local data, unless the
// environment names another ($KRVLB_TEST_SHARE).
CString TestShare()
{
    std::string share;
    if (win32::GetEnvironment("KRVLB_TEST_SHARE", share) && !share.empty())
        return CString(win32::InsidePath(share).c_str());
    CString local = MV_GetLocalAppDataDir();
    return local + "Morvath Calcora";
}

CString SharedFolder(const char* version, const char* subFolder)
{
    CString text;
    text.Format("%s%s%s#%s\\%s\\%s\\%s\\%s", TestShare().GetString(), "\\morvatest\\currenttest_",
                ComputerName().GetString(), LoginName().GetString(), version,
                KRLIB_FamilyBaseName(MV_SettingGetCurrentFamilie()), "testresults", subFolder);
    return WithTrailingSlash(text);
}

// The shared results folder of a version, computed once.
CString SharedResultsFolder(const char* version, const char* subFolder)
{
    if (!SharedResults())
    {
        CString folder = SharedFolder(version, subFolder);
        int at = folder.Find("\\testresults\\");
        if (at >= 0)
            folder = folder.Left(at + static_cast<int>(std::strlen("\\testresults\\")));
        SharedResults() = folder;
    }
    CString folder = *SharedResults();
    if (subFolder != nullptr && *subFolder != '\0')
        folder += CString(subFolder) + "\\";
    return folder;
}

// The command line with a native absolute path after "/testpath=" or "/resultpath=" ("/home/ann/mv-vlb/",
// as a Linux user types it) in its inside form, before "/" splits the line into parts.
CString WithInsideTestPaths(CString line)
{
    for (const char* name : {"/testpath=", "/resultpath="})
    {
        const int length = static_cast<int>(std::strlen(name));
        for (int at = Lower(line).Find(name); at >= 0; at = Lower(line).Find(name, at + length))
        {
            const int start = at + length;
            if (start >= line.GetLength() || line[start] != '/')
                continue;
            int end = line.Find(at > 0 && line[at - 1] == '"' ? '"' : ' ', start);
            if (end < 0)
                end = line.GetLength();
            const std::string inside = win32::InsidePath(static_cast<LPCTSTR>(line.Mid(start, end - start)));
            line = line.Left(start) + inside.c_str() + line.Mid(end);
        }
    }
    return line;
}

// The command line's parts, the way the test switches are read.
void CommandLineParts(const char* commandLine, CStringArray& parts)
{
    MV_SplitCommandLine(WithInsideTestPaths(commandLine ? commandLine : ""), parts);
}

// The text behind "/testpath" (or "/resultpath", in any case) and one separator character, as given.
bool PathSwitch(const CString& part, const char* name, CString& value)
{
    int at = Lower(part).Find(name);
    if (at < 0)
        return false;
    value = part.Mid(at + static_cast<int>(std::strlen(name)) + 1);
    return true;
}

} // namespace

void MVTEST_ResetPars(MorvaTestPars* pars)
{
    if (pars == nullptr)
        return;
    std::memset(pars, 0, 9);
    pars->iOverwrite = -1;
    pars->szFirstPath[0] = '\0';
    pars->szOutputFile[0] = '\0';
    pars->iLast = 0;
    KRLIB_SetMorvaTestPars(pars);
}

void MVTEST_SetParPath(char* field, int size, const char* text)
{
    if (field == nullptr || size <= 0)
        return;
    Copy(field, size, text);
    if (field[0] == '"')
        MV_StripQuotes(field, size);
    DWORD attributes = GetFileAttributesA(field);
    if (field[0] != '\0' && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) && std::strlen(field) + 1 < static_cast<size_t>(size))
        MV_AddBackslash(field);
}

namespace
{
// The settings file's title less its first two characters: "vlb" for krvlb.xml.
CString TestFolderCode(const char* settingsFile)
{
    CString name = Lower(CCPPath(CString(settingsFile ? settingsFile : "")).GetFileTitle());
    return name.GetLength() > 2 ? name.Mid(2) : CString();
}
} // namespace

bool MVTEST_CheckCorrecteDirectoryBijPakket(const char* folder, const char* settingsFile)
{
    CCPPath path(CString(folder ? folder : ""), true);
    CString part = path.GetDirectoryPath().Mid(path.GetDrive().GetLength());
    part.MakeLower();
    char marker[10];
    std::snprintf(marker, sizeof marker, "\\mv-%s\\", TestFolderCode(settingsFile).GetString());
    return part.Find(marker) >= 0;
}

BOOL MVTEST_DetectMorvaTestRun(const char* commandLine, const char* settingsFile, int family,
                               const char* subFolder, MorvaTestPars* pars)
{
    KRFRMLIB_DebugPrint("MVTEST_DetectMorvaTestRun ()\n");
    BOOL result = TRUE;
    MV_SettingSetCurrentFamilie(family);
    MV_SettingSetCurrentPakketSubDir(subFolder);
    CStringArray parts;
    CommandLineParts(commandLine, parts);
    MVTEST_ResetPars(pars);
    bool frame = false, link = false;
    // A path the block's 260-character fields cannot hold is refused: cut, it would name another folder.
    CString tooLong;
    auto store = [&tooLong](char* field, int size, const CString& value)
    {
        if (value.GetLength() >= size)
        {
            if (tooLong.IsEmpty())
                tooLong = value;
            return;
        }
        MVTEST_SetParPath(field, size, value);
    };
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
    {
        const CString& part = parts[i];
        KRFRMLIB_DebugPrint("MVTEST_DetectMorvaTestRun () %d = %s\n", static_cast<int>(i), part.GetString());
        if (SameNoCase(part, "/MVTEST") || SameNoCase(part, "/MVTESTAUTO"))
            pars->bAuto = 1;
        if (pars->bAuto)
        {
            if (SameNoCase(part, "/MVTESTREINIT"))
                pars->bReinit = 1;
            else if (SameNoCase(part, "/MVTESTEXTRA"))
                pars->bExtra = 1;
            else if (SameNoCase(part, "/MVTESTLISTONLY"))
            {
                pars->bListOnly = 1;
                pars->iOverwrite = 2;
            }
            else if (SameNoCase(part, "/MVTESTGUI"))
                pars->bGui = 1;
            else if (SameNoCase(part, "/MVTESTIO"))
                pars->bIO = 1;
            else if (SameNoCase(part, "/FRM"))
                frame = true;
            else if (SameNoCase(part, "/W"))
                link = true;
            else if ((frame || link) && part.Left(3).CompareNoCase("/I=") == 0)
            {
                char host[MAX_PATH];
                Copy(host, MAX_PATH, part.Mid(3));
                if (host[0] == '"')
                    MV_StripQuotes(host, MAX_PATH);
                CString project = CCPPath(CString(host)).GetLongPath();
                store(pars->szTestPath, sizeof pars->szTestPath, project);
                CMvProjectFile& file = MvShellVerbsProjectFile();
                file.SetProjectFile(project, TRUE);
                store(pars->szResultPath, sizeof pars->szResultPath, file.GetFileName(2));
            }
            if (SameNoCase(part, "/OVERWRITE=YES"))
                pars->iOverwrite = 1;
            else if (SameNoCase(part, "/OVERWRITE=NO"))
                pars->iOverwrite = 0;
            CString value;
            if (PathSwitch(part, "/testpath", value))
                store(pars->szTestPath, sizeof pars->szTestPath, value);
            if (PathSwitch(part, "/resultpath", value))
                store(pars->szResultPath, sizeof pars->szResultPath, value);
        }
        if (SameNoCase(part, "/BATCH"))
            pars->bBatch = 1;
    }
    if (pars->bAuto && KRLIB_GetMVUserLevel() >= 4)
    {
        KRLIB_SetMorvaTestAuto(TRUE);
        char folder[MAX_PATH] = {};
        if (link)
            Copy(folder, MAX_PATH, CCPPath(CString(pars->szTestPath)).GetDirectoryPath());
        else
            MVTEST_GetTestsDir(pars, family, folder, MAX_PATH);
        if (!tooLong.IsEmpty())
        {
            MVTEST_ResetPars(pars);
            CString text;
            text.Format("The path %s is longer than the test mode holds (259 characters).",
                        win32::DisplayPath(static_cast<LPCTSTR>(tooLong)).c_str());
            MvMessageBoxRegular(nullptr, text, "MorvaTest", MB_ICONEXCLAMATION);
            result = FALSE;
        }
        else if (!MVTEST_CheckCorrecteDirectoryBijPakket(folder, settingsFile))
        {
            MVTEST_ResetPars(pars);
            KRFRMLIB_DebugPrint("MVTEST_CheckCorrecteDirectoryBijPakket () bRet = false!?\n");
            // Start-up ends here: say why (the box is not shown in a test run; its text goes to the run's
            // message sink).
            CString text;
            text.Format("The test folder %s does not lie in a folder named mv-%s.",
                        win32::DisplayPath(folder).c_str(), TestFolderCode(settingsFile).GetString());
            MvMessageBoxRegular(nullptr, text, "MorvaTest", MB_ICONEXCLAMATION);
            result = FALSE;
        }
        KRLIB_SetMorvaTestPars(pars);
    }
    else
        MVTEST_ResetPars(pars);
    if (!pars->bAuto)
        KRLIB_DetectShellVerbs(commandLine, KRLIB_GetShellVerbs());
    return result;
}

BOOL MVTEST_InitFromCommandLine(int count, char** args, const char* settingsFile, int family,
                                const char* subFolder, MorvaTestPars* pars)
{
    // The whole command line, however many and however long its arguments: a cut one would lose the
    // switches behind the cut or name a shorter path.
    std::string commandLine;
    if (count < 0)
        commandLine = KRLIB_GetCommandLineAsText();
    else
    {
        for (int i = 0; i < count; ++i)
            KRFRMLIB_DebugPrint("strArg[%d] = %s\n", i, args && args[i] ? args[i] : "");
        commandLine = KRLIB_SetCommandLine(count, args);
    }
    KRFRMLIB_DebugPrint("szCmdLine = %s\n", commandLine.c_str());
    BOOL result = MVTEST_DetectMorvaTestRun(commandLine.c_str(), settingsFile, family, subFolder, pars);
    if (!pars->bAuto && KRLIB_GetShellVerbs()->flags[KRLIB_SHELLVERB_DETECTED] == 0 && count > 0)
        KRLIB_DetectShellVerbs_byArg(count, args, KRLIB_GetShellVerbs());
    return result;
}

void MVTEST_GetTestsDir(MorvaTestPars* pars, int family, char* buffer, int size)
{
    if (pars != nullptr && pars->szTestPath[0] != '\0')
    {
        Copy(buffer, size, pars->szTestPath);
        return;
    }
    CString folder = Setting("Tests");
    if (folder.IsEmpty())
        folder = MVTEST_GetSourceTestsDir(family);
    Copy(buffer, size, folder.IsEmpty() ? "" : WithTrailingSlash(folder).GetString());
}

void MVTEST_GetResultsDir(MorvaTestPars* pars, char* buffer, int size)
{
    if (pars != nullptr && pars->szResultPath[0] != '\0')
    {
        Copy(buffer, size, pars->szResultPath);
        return;
    }
    CString folder = Setting("Results");
    if (folder.IsEmpty())
        folder = SharedResultsFolder("v6", "");
    Copy(buffer, size, WithTrailingSlash(folder));
}

void MVTEST_GetDefaultTestDirs(MorvaTestPars* pars, CString& tests, CString& results)
{
    char t[MAX_PATH] = {}, r[MAX_PATH] = {};
    MVTEST_GetTestsDir(pars, MV_SettingGetCurrentFamilie(), t, MAX_PATH);
    MVTEST_GetResultsDir(pars, r, MAX_PATH);
    if (std::strlen(t) < 4 || std::strlen(r) < 4)
    {
        tests.Empty();
        results.Empty();
        return;
    }
    tests = WithTrailingSlash(t);
    results = WithTrailingSlash(r);
}

void MVTEST_StoreTestsDir(MorvaTestPars* pars, const char* folder)
{
    if (pars != nullptr && pars->szResultPath[0] != '\0')
        return;
    MV_SettingSetString(KRLIB_GetAppName(0), "Tests", folder ? folder : "", MV_GetMorvaTestIni());
    MV_SettingFlushIniOrXmlFile(MV_GetMorvaTestIni());
}

void MVTEST_StoreResultsDir(MorvaTestPars* pars, const char* folder)
{
    if (pars != nullptr && pars->szResultPath[0] != '\0')
        return;
    MV_SettingSetString(KRLIB_GetAppName(0), "Results", folder ? folder : "", MV_GetMorvaTestIni());
    MV_SettingFlushIniOrXmlFile(MV_GetMorvaTestIni());
}

void MVTEST_GetReferenceFilePath(CString& result, const char* project, const char* tests, const char* results)
{
    CCPPath path{CString(project ? project : "")};
    result = path.GetDirectoryPath() + path.GetFileTitle() + ".ref";
    const CString from(tests ? tests : ""), to(results ? results : "");
    if (!from.IsEmpty())
        result.Replace(from, to);
}

void MVTEST_GetResultsForTestsDir(CString& result, const char* tests)
{
    CString shared = SharedFolder("v6", "");
    CString given(tests ? tests : "");
    CString title;
    if (!given.IsEmpty() && given.Right(1) != "\\")
        title = given.Mid(given.ReverseFind('\\') + 1);
    result = shared + title;
}

CString MVTEST_GetSourceTestsDir(int family, const char* subFolder)
{
    if (!SourceTests())
    {
        char base[MAX_PATH] = {};
        KRLIB_GetUser_SrcBaseDir(LoginName(), base, MAX_PATH);
        CString folder;
        // Only the in-house developers have a source tree; everyone else has no such folder.
        if (base[0] != '\0' && family == 23)
            folder.Format("%sVelbarn\\Main\\MV-VLB\\Tests\\MorvaTests\\tests\\",
                          WithTrailingSlash(base).GetString());
        SourceTests() = WithTrailingSlash(folder);
    }
    CString folder = *SourceTests();
    if (folder.IsEmpty() || subFolder == nullptr || *subFolder == '\0')
        return folder;
    return folder + subFolder + "\\";
}

BOOL MVTEST_GetTestProgramXmlFile(MorvaTestPars* pars, int family, CString& file, BOOL force)
{
    char tests[MAX_PATH] = {};
    MVTEST_GetTestsDir(pars, family, tests, MAX_PATH);
    CString name = CCPPath(file).GetFileName();
    CString candidate = CString(tests) + name;
    bool exists = MV_FileExists(candidate);
    if (force || exists)
        file = candidate;
    return exists ? TRUE : FALSE;
}

int MVTEST_GetUnitTestingDir(MorvaTestPars* pars, char* buffer, int size)
{
    char folder[MAX_PATH] = {};
    if (KRLIB_GetMorvaTestAuto() && KRLIB_GetMorvaTestOverwriteMode() != -1)
        MVTEST_GetResultsDir(pars, folder, MAX_PATH);
    else
        std::snprintf(folder, sizeof folder, "%sunit_testing\\", MV_GetProcessWerkDir());
    bool made = MV_CreateDirectoryRecursive(folder);
    Copy(buffer, size, folder);
    if (!made && !KRLIB_GetMorvaTestAuto())
    {
        CString text;
        text.Format("Probleem met maken van directory %s.", win32::DisplayPath(folder).c_str());
        MvMessageBoxRegular(nullptr, text, "KRAPP_Unit_Test_Main - Fout", MB_ICONEXCLAMATION);
    }
    return made ? 1 : 0;
}

bool MVTEST_IsUnitTestDue(const char* application)
{
    char section[64];
    std::snprintf(section, 51, "UnitTesting_%s", application ? application : "");
    const char* ini = MV_GetMorvaTestIni();
    int interval = MV_SettingGetInt(section, "TestHoursInterval", 24, ini);
    int failures = MV_SettingGetInt(section, "LastRunErrorCount", 0, ini);
    char last[64] = {};
    MV_SettingGetString(section, "LastRunTime", "", last, sizeof last, ini, 0);
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    int year = t.tm_year < 1900 ? t.tm_year + 1900 : t.tm_year;
    int ly = year - 1, lm = 0, ld = 0, lh = 0, lmin = 0, ls = 0;
    if (std::strlen(last) >= 19 &&
        std::sscanf(last, "%4d-%2d-%2d/%2d:%2d.%2d", &ly, &lm, &ld, &lh, &lmin, &ls) == 6)
        --lm;
    else
    {
        ly = year - 1;
        lm = ld = lh = 0;
    }
    long hours = (year - ly) * 8760L + (t.tm_mon - lm) * 744L + (t.tm_mday - ld) * 24L + (t.tm_hour - lh);
    return hours >= interval || failures > 0;
}

void MVTEST_StoreUnitTestRun(const char* application, int failures)
{
    char section[64];
    std::snprintf(section, 51, "UnitTesting_%s", application ? application : "");
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char text[64];
    std::snprintf(text, sizeof text, "%4.4d-%2.2d-%2.2d/%2.2d:%2.2d.%2.2d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    const char* ini = MV_GetMorvaTestIni();
    MV_SettingSetString(section, "LastRunTime", text, ini);
    MV_SettingSetInt(section, "LastRunErrorCount", failures, ini);
    MV_SettingFlushIniOrXmlFile(ini);
}

namespace krio
{
void ResetTestFolders()
{
    SourceTests().reset();
    SharedResults().reset();
}
} // namespace krio
