// What the output tests share: the English text library, a temporary drive C: with a work folder, the
// application information pointing there, the shell verbs and text-list overrides.
#pragma once

#include <gtest/gtest.h>
#include <krgrf/krgrf.h>
#include <krio/projectfile.h>
#include <krlib/krlib.h>
#include <krlib/morvatest.h>
#include <krlib/texts.h>
#include <mfc/afxdialog.h>
#include <mvmfc/MvApplicationInfo.h>
#include <testkit.h>
#include <win32/resources.h>

#include <filesystem>
#include <string>

namespace vlbtest
{
class TextLibraryEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        module = LoadLibraryA("krvlbte.dll");
        ASSERT_NE(module, nullptr) << "the English text library is built beside the tests";
        KRLIB_SetTxtLib(module);
        AfxSetResourceHandle(module);
        MV_SettingSetCurrentFamilie(23); // the program's family: its projects' records
    }
    HMODULE module = nullptr;
};

// A drive C: with the work folder C:\work\ and the automatic test's file C:\test.txt.
struct Setting
{
    Setting()
    {
        drive.WriteFile("work/.keep", "");
        info.SetWerkDir("C:\\work\\");
        info.SetMorvaTestOutputFile("C:\\test.txt");
    }
    ~Setting() { Automatic(false); }
    void Automatic(bool on)
    {
        info.SetMorvaTestAuto(on ? 1 : 0);
        KRLIB_SetMorvaTestAuto(on ? TRUE : FALSE);
    }
    testkit::TempDrive drive;
    CMvApplicationInfo info;
};

// A shell verb (3 print, 4 RTF, 5 text) with its printer or file while the object lives.
struct ShellVerbs
{
    ShellVerbs(int verb, const char* target)
    {
        KRLIB_SHELLVERBS verbs{};
        verbs.flags[verb] = 1;
        KRLIB_SetShellVerbs_Init(&verbs);
        if (verb == 3)
            MvShellVerbsProjectFile().SetShellVerbsPrinter(target);
        else
            MvShellVerbsProjectFile().SetShellVerbsOutputFile(verb, target);
    }
    ~ShellVerbs()
    {
        KRLIB_SetShellVerbs_Exit();
        MvShellVerbsProjectFile().SetShellVerbsPrinter("");
        MvShellVerbsProjectFile().SetShellVerbsOutputFile(4, "");
        MvShellVerbsProjectFile().SetShellVerbsOutputFile(5, "");
    }
};

// Replaces a text list of the text library while the object lives (lines separated by "\n"); an empty text
// keeps the library's own.
struct ListOverride
{
    ListOverride(const char* name, const std::string& lines) : m_lines(lines)
    {
        if (!m_lines.empty())
            win32::RegisterResource(KRLIB_GetTxtLib(), "MV-TEKST", name, m_lines.c_str(),
                                    static_cast<DWORD>(m_lines.size() + 1));
    }
    ~ListOverride()
    {
        if (!m_lines.empty())
            win32::UnregisterResources(KRLIB_GetTxtLib());
    }
    ListOverride(const ListOverride&) = delete;
    ListOverride& operator=(const ListOverride&) = delete;
    std::string m_lines; // the entry's data, kept while it is registered
};
} // namespace vlbtest
