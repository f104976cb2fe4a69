// Shared helpers of the self-test's tests: a context and a log folder on drive C:, the lines of a log,
// and two test procedures written by hand in the form every generated one takes.
#pragma once

#include <krunittest/context.h>
#include <krunittest/slots.h>

#include <krio/folders.h>
#include <krio/mvtest.h>
#include <krlib/morvatest.h>
#include <krlib/norm.h>
#include <krutl/utl.h>
#include <win32/paths.h>
#include <testkit.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace selftest
{
// The lines of a log whose lines all end in CR LF (a line without CR fails the test).
inline std::vector<std::string> LogLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size())
    {
        const size_t end = text.find('\n', from);
        if (end == std::string::npos)
        {
            ADD_FAILURE() << "a last line without CR LF: " << text.substr(from);
            break;
        }
        EXPECT_TRUE(end > from && text[end - 1] == '\r')
            << "a line without CR: " << text.substr(from, end - from);
        lines.push_back(text.substr(from, end > from ? end - from - 1 : 0));
        from = end + 1;
    }
    return lines;
}

// "%30s %30s %18s %s".
inline std::string Columns(const char* type, const char* name, const char* value, const char* last)
{
    char line[1000];
    std::snprintf(line, sizeof line, "%30s %30s %18s %s", type, name, value, last);
    return line;
}

// The automatic test mode of a developer's self-test run, its test folder "C:\mv-vlb\unit_testing\" and
// its results written into "C:\results\".
inline void StartAutomaticTestMode()
{
    MorvaTestPars* pars = KRLIB_GetMorvaTestPars();
    MVTEST_ResetPars(pars);
    std::snprintf(pars->szTestPath, sizeof pars->szTestPath, "C:\\mv-vlb\\unit_testing\\");
    std::snprintf(pars->szResultPath, sizeof pars->szResultPath, "C:\\results\\");
    pars->iOverwrite = 1;
    KRLIB_SetMorvaTestPars(pars);
    KRLIB_SetMorvaTestAuto(TRUE);
}

// The installed profile database in the user's library folder, as the program's start-up copies it.
inline void InstallProfileDatabase()
{
    const std::filesystem::path folder = win32::NativePath(MV_GetBibliotheekDirProfiel());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "mvprofiel.mdb") << "KRPRF profile database\n";
}

// A fresh context and drive C: for the logs ("C:\logs\").
class LogTest : public ::testing::Test
{
protected:
    testkit::TempDrive drive{'C'};
    std::unique_ptr<STR_MVLIB_UNITTEST_CONTEXT> context = std::make_unique<STR_MVLIB_UNITTEST_CONTEXT>();
    int flag = 7;

    void Open(const std::string& name = "suite.log.htm")
    {
        MvLib_UnitTest_OpenLog(context.get(), ("C:\\logs\\" + name).c_str(), &flag);
    }
    // Closes the log and gives its lines.
    std::vector<std::string> Close(const std::string& name = "suite.log.htm")
    {
        MvLib_UnitTest_CloseLog(context.get(), &flag);
        return LogLines(drive.ReadFile("logs/" + name));
    }
    // The lines between the banner (HTML head, dash, name, dash) and the summary (eight lines from its
    // dash line on, then the HTML tail).
    static std::vector<std::string> Body(const std::vector<std::string>& lines)
    {
        if (lines.size() < 10 + 8 + 3)
            return {};
        return std::vector<std::string>(lines.begin() + 10, lines.end() - 8 - 3);
    }
};

// A test procedure of a function with two outputs by reference and a result, as generated ones are:
// counted on function 56 of the utility library (BepaalLijnLengte), which it calls.
inline bool TESTPROC_BepaalLijnLengte(STR_MVLIB_UNITTEST_CONTEXT* context, double x1, double y1, double x2,
                                      double y2, double expected, double tolerance)
{
    STR_MVLIB_UNITTEST_COUNTER* slot =
        MvLib_UnitTest_GetCounter(context, krunittest::slots::BepaalLijnLengte);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "BepaalLijnLengte", 0);
    MvLib_UnitTest_WriteLine(context, "[input]");
    MvLib_UnitTest_LogDouble(context, "double", "var_x1", x1, "i x1");
    MvLib_UnitTest_LogDouble(context, "double", "var_y1", y1, "i y1");
    MvLib_UnitTest_LogDouble(context, "double", "var_x2", x2, "i x2");
    MvLib_UnitTest_LogDouble(context, "double", "var_y2", y2, "i y2");
    const double length = BepaalLijnLengte(x1, y1, x2, y2);
    MvLib_UnitTest_WriteLine(context, "[output]");
    bool verdict = true;
    verdict &= MvLib_UnitTest_CheckDouble(context, "double", "test_rcode", expected, length, tolerance,
                                          "u Test returncode");
    MvLib_UnitTest_LogTestResult(context, verdict);
    MvLib_UnitTest_CountResult(context, verdict, slot);
    return verdict;
}

// A procedure of a text output in a buffer of a given size and a status result (a stand-in function that
// writes "<prefix>-<number>"), counted on function 0 of the section library.
inline bool TESTPROC_MakeName(STR_MVLIB_UNITTEST_CONTEXT* context, const char* prefix, int number, int size,
                              const char* expectedName, int expectedStatus)
{
    std::vector<char> name(static_cast<size_t>(size > 0 ? size : 1), '\0');
    STR_MVLIB_UNITTEST_COUNTER* slot =
        MvLib_UnitTest_GetCounter(context, krunittest::slots::KRFRMLIB_Handwritten);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "MakeName", NORM_EC_NL);
    MvLib_UnitTest_WriteLine(context, "[input]");
    MvLib_UnitTest_LogText(context, "char", "var_prefix", prefix, "i prefix");
    MvLib_UnitTest_LogEnum(context, "int", "var_number", number, "i number");
    MvLib_UnitTest_LogEnum(context, "int", "var_size", size, "i {[size]}");
    const int written = std::snprintf(name.data(), name.size(), "%s-%d", prefix, number);
    const int status = written >= 0 && written < size ? 1 : 0;
    MvLib_UnitTest_WriteLine(context, "[output]");
    bool verdict = true;
    verdict &= MvLib_UnitTest_CheckText(context, "char", "var_name", expectedName, name.data(), "u name");
    verdict &=
        MvLib_UnitTest_CheckEnum(context, "int", "test_rcode", expectedStatus, status, "u Test returncode");
    MvLib_UnitTest_LogTestResult(context, verdict);
    MvLib_UnitTest_CountResult(context, verdict, slot);
    return verdict;
}
} // namespace selftest
