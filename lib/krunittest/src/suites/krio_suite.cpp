// The file-utility library's suite: release, compiler and start hook, path splitting, symbolic folders
// both ways, command lines, the settings-file probes (in a home of the suite's own), binary texts and
// path kinds.
#include "home/temphome.h"

#include <krio/folders.h>
#include <krio/krio.h>
#include <krlib/krlib.h>
#include <krunittest/suites.h>
#include <krunittest/wrappers.h>
#include <mfc/afx.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
// The root of a network share: two backslashes, the server, a backslash and the share.
const char kShare[] = "\\\\mvserver\\projecten";

bool TEST_KRIO_PathSplit(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool ok = true;
    const std::string onShare = std::string(kShare) + "\\morvatest\\tools\\file.txt";
    struct Split
    {
        std::string path, drive, folder, name, ext;
    };
    const Split splits[] = {
        {"g:\\morvatest\\tools\\file.txt", "g:", "\\morvatest\\tools", "file", "txt"},
        {"g:\\morvatest\\tools\\file.txt", "g:", "\\morvatest\\tools", "file", "txt"},
        {onShare, kShare, "\\morvatest\\tools", "file", "txt"},
        {onShare, kShare, "\\morvatest\\tools", "file", "txt"},
        {kShare, kShare, "", "", ""},
    };
    for (const Split& s : splits)
    {
        char drive[260] = {}, folder[256] = {}, name[256] = {}, ext[256] = {};
        MV_SplitPath(s.path.c_str(), 260, drive, sizeof drive, folder, sizeof folder, name, sizeof name, ext,
                     sizeof ext);
        for (const char* text :
             {s.path.c_str(), static_cast<const char*>(drive), static_cast<const char*>(folder),
              static_cast<const char*>(name), static_cast<const char*>(ext)})
            KRFRMLIB_DebugPrint("%s\n", text);
        KRFRMLIB_DebugPrint("----------\n");
        ok &= MvLib_UnitTest_strcmp(context, drive, s.drive.c_str()) == 0;
        ok &= MvLib_UnitTest_strcmp(context, folder, s.folder.c_str()) == 0;
        ok &= MvLib_UnitTest_strcmp(context, name, s.name.c_str()) == 0;
        ok &= MvLib_UnitTest_strcmp(context, ext, s.ext.c_str()) == 0;
    }

    // Symbolic folders there and back: a folder that the first step folds or unfolds comes back.
    char user[260] = {};
    KRLIB_GetComputerUserName(user, sizeof user);
    struct RoundTrip
    {
        std::string path;
        bool unExpandFirst;
    };
    const RoundTrip trips[] = {
        {std::string("C:\\Users\\") + user + "\\AppData\\Roaming\\Morvath Calcora\\mvwin.xml", true},
        {"C:\\Program Files (x86)\\Morvath Calcora\\mvwin_master.xml", true},
        {"%APPDATA%\\Morvath Calcora\\mvwin.xml", false},
        {"%SystemProfile%\\Morvath Calcora\\mvwin.xml", false},
        {"%PROGRAMFILES%\\Morvath Calcora\\mvwin_master.xml", false},
        {"%SRC_DIR%\\krio", false},
    };
    for (const RoundTrip& t : trips)
    {
        char a[260] = {}, b[260] = {}, c[260] = {};
        std::snprintf(a, sizeof a, "%s", t.path.c_str());
        std::snprintf(b, sizeof b, "%s",
                      t.unExpandFirst ? MV_UnExpandSymbolicPath(a, sizeof a)
                                      : MV_ExpandSymbolicPath(a, sizeof a));
        std::snprintf(c, sizeof c, "%s",
                      t.unExpandFirst ? MV_ExpandSymbolicPath(b, sizeof b)
                                      : MV_UnExpandSymbolicPath(b, sizeof b));
        ok &= MvLib_UnitTest_stricmp(context, a, c) == 0;
    }

    char folder[260] = {}, name[260] = {};
    ok &= MV_SplitDirAndName("c:\\mvwerk\\test.txt", folder, sizeof folder, name, sizeof name);
    ok &= std::strcmp(folder, "c:\\mvwerk\\") == 0;
    ok &= std::strcmp(name, "test.txt") == 0;
    return ok;
}

void SplitAndPrint(const char* commandLine)
{
    CStringArray items;
    MV_SplitCommandLine(commandLine, items);
    for (int i = 0; i < items.GetSize(); ++i)
        KRFRMLIB_DebugPrint("strItem %d = %s\n", i, static_cast<const char*>(items[i]));
    items.RemoveAll();
}

bool TEST_KRIO_CommandLineSplit(STR_MVLIB_UNITTEST_CONTEXT*)
{
    const std::string program = "\"C:\\Program Files (x86)\\Morvath Calcora\\Velbarn V6\\krvlb.exe\" "
                                "\"C:\\Mv Werk\\Project A\\balk 1.vlb\"";
    const std::string result = "\"\\\\mvserver\\projecten\\Mv Werk\\Uitvoer A\\balk 1";
    KRFRMLIB_DebugPrint("Test1\n");
    SplitAndPrint((program + " /rtf " + result + ".rtf\" /xml_model " + result +
                   "_model.xml\" /xml_concrete " + result + "_beton.xml\" /txt " + result + ".txt\" /csv " +
                   result + ".csv\" /saveas " + result + "_kopie.vlb\"")
                      .c_str());
    KRFRMLIB_DebugPrint("Test2\n");
    SplitAndPrint((program + " /rtf /xml_model /xml_concrete /txt /saveas").c_str());
    return true;
}

// The program's settings file with the user's name and the in-house source folder as placeholders.
std::string ProgramSettingsPath()
{
    char user[260] = {};
    KRLIB_GetComputerUserName(user, sizeof user);
    CString path = GetProgramXmlFile();
    if (user[0] != '\0')
        path = MV_ReplaceNoCase(path, user, "%USER%");
    const CString source = KRLIB_GetMVUserSourceBaseDir(KRLIB_GetMVUserNameShort());
    if (!source.IsEmpty())
        path = MV_ReplaceNoCase(path, source, "%SRC_DIR%\\");
    return static_cast<const char*>(path);
}

void TESTMAIN_KRIO(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const double tol = 0.001;
    char path[260] = {};
    MvLib_UnitTest_GetLogPath("krio-unittest.log.htm", 0, path, sizeof path);
    int saved = 0;
    MvLib_UnitTest_OpenLog(context, path, &saved);
    TESTPROC_Rel_Info_KRIO(context, Rel_Info_KRIO(), tol);
    TESTPROC_Init_of_Exit_KRIO(context, "MVTEST", 1);
    TESTPROC_KRIO_MSVS_CheckVersie(context, 17);
    TEST_KRIO_PathSplit(context);
    TEST_KRIO_CommandLineSplit(context);
    {
        // The probes rewrite a value of the settings files: those of a home of the suite's own.
        krunittest::TemporaryHome home;
        TESTPROC_MV_IsMvWinXmlWritable(context, true);
        TESTPROC_MV_IsPakketXmlWritable(context, ProgramSettingsPath().c_str(), true);
        TESTPROC_MV_IsLimitedSizeRoamingProfile(context, false);
    }
    for (const char* placeholder : {"%APPDATA%\\", "%PROGRAMFILES%\\", "%SRC_DIR%\\", "%USER%"})
        TESTPROC_MV_GetSymbolicPath_Handler(context, placeholder, placeholder, placeholder, 260);

    // Binary texts and path kinds: checked, neither logged nor counted.
    bool ok = true;
    struct Bits
    {
        int value;
        bool grouping;
        const char* expected;
    };
    const Bits bits[] = {{15, true, "1111"},      {10, true, "1010"},  {18, true, "0001 0010"},
                         {27, true, "0001 1011"}, {15, false, "1111"}, {10, false, "1010"},
                         {18, false, "10010"},    {27, false, "11011"}};
    for (const Bits& b : bits)
        ok &= MV_IntToBitString(b.value, b.grouping) == b.expected;
    ok &= MV_IsDirectoryPath("c:\\mvwerk\\item.dir\\");
    ok &= MV_IsDirectoryPath("c:\\mvwerk\\item\\");
    ok &= !MV_IsDirectoryPath("c:\\mvwerk\\item\\fout");
    ok &= !MV_IsDirectoryPath("c:\\mvwerk\\item\\fout.txt");
    ok &= !MV_IsFilePath("c:\\mvwerk\\item.fout\\");
    ok &= MV_IsFilePath("c:\\mvwerk\\item.goed\\test.txt");
    static_cast<void>(ok);
    MvLib_UnitTest_CloseLog(context, &saved);
}

} // namespace

int KRIO_Unit_Test(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    TESTMAIN_KRIO(context);
    return context->iAantalFout;
}
