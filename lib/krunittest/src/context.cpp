// The log core: the suite log, test records, value and verdict lines, and the counting.
#include <krunittest/context.h>
#include <krunittest/slots.h>

#include "format.h"
#include "logfiles.h"

#include <krio/folders.h>
#include <krio/krio.h>
#include <krio/mvtest.h>
#include <krlib/krlib.h>
#include <krutl/utl.h>
#include <mfc/afxfile.h>
#include <mvmfc/CPPath.h>

#include <cmath>
#include <cstring>
#include <string>

namespace
{
// The caller's flag kept between OpenLog and CloseLog (suite logs never nest).
int g_keptCallerFlag = 0;

const char kDashLine[] = "-------------------------------------------------------------";
static_assert(sizeof kDashLine == 62);

// Line limits of the log, CR LF included.
const size_t kLineLimit = 1000;
const size_t kValueLimit = 300;
const size_t kBannerLimit = 200;

bool IsOpen(const STR_MVLIB_UNITTEST_CONTEXT* context)
{
    return MV_IsValidHandle(context->hLogFile);
}

HANDLE CreateLogFile(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return INVALID_HANDLE_VALUE;
    HANDLE file = MV_OpenFile(path, nullptr, CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyNone);
    return MV_IsValidHandle(file) ? file : INVALID_HANDLE_VALUE;
}

// The text and CR LF in one write, cut to the line limit.
void WriteToFile(HANDLE file, const std::string& text)
{
    krunittest::WriteText(file, text.substr(0, kLineLimit - 3) + "\r\n");
}

// The log named by its file name in the automatic test mode, else by its full path.
const char* LogName(const STR_MVLIB_UNITTEST_CONTEXT* context)
{
    return KRLIB_GetMorvaTestAuto() ? MV_GetFileNamePart(context->szLogPath) : context->szLogPath;
}

std::string Text(const char* text)
{
    return text != nullptr ? text : "";
}

void WriteValueLine(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                    const std::string& value, const char* comment)
{
    MvLib_UnitTest_WriteLine(context,
                             krunittest::Format(kLineLimit - 2, "%30s %30s %18s %s", Text(type).c_str(),
                                                Text(name).c_str(), value.c_str(), Text(comment).c_str())
                                 .c_str());
}

std::string IntText(int value)
{
    return krunittest::Format(kValueLimit, "%18d", value);
}

std::string DoubleText(double value)
{
    return krunittest::Format(kValueLimit, "%18.6f", value);
}

bool Check(STR_MVLIB_UNITTEST_CONTEXT* context, bool verdict, const char* type, const char* name,
           const std::string& expected, const std::string& actual)
{
    MvLib_UnitTest_WriteVerdict(context, verdict, type, name, expected.c_str(), actual.c_str());
    return verdict;
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

// Every occurrence of what in text replaced by with.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with)
{
    if (what.empty())
        return;
    std::string result;
    size_t from = 0;
    for (size_t at; (at = text.find(what, from)) != std::string::npos; from = at + what.size())
        result += text.substr(from, at - from) + with;
    text = result + text.substr(from);
}

// Shared by strcmp and stricmp: one record, one verdict line, counted on function 0 of KRIO.
int CompareRecord(STR_MVLIB_UNITTEST_CONTEXT* context, const char* procedure, const char* variable,
                  const char* expected, const char* actual, bool caseSensitive)
{
    STR_MVLIB_UNITTEST_COUNTER* slot =
        MvLib_UnitTest_GetCounter(context, krunittest::slots::KRIO_Handwritten);
    if (slot != nullptr)
        ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, procedure, 0);
    std::string shown;
    const bool equal = MvLib_UnitTest_ComparePath(expected, actual, caseSensitive, &shown);
    MvLib_UnitTest_WriteVerdict(context, equal, "char *", variable, Text(expected).c_str(),
                                caseSensitive ? shown.c_str() : Text(actual).c_str());
    MvLib_UnitTest_CountResult(context, equal, slot);
    return equal ? 0 : -1;
}
} // namespace

STR_MVLIB_UNITTEST_CONTEXT* MvLib_UnitTest_GetContext()
{
    static STR_MVLIB_UNITTEST_CONTEXT context{};
    return &context;
}

STR_MVLIB_UNITTEST_COUNTER* MvLib_UnitTest_GetCounter(STR_MVLIB_UNITTEST_CONTEXT* context, int libraryIndex,
                                                      int number)
{
    if (context == nullptr || libraryIndex < 0 || libraryIndex >= MVLIB_UNITTEST_LIBRARIES || number < 0 ||
        number >= MVLIB_UNITTEST_FUNCTIONS)
        return nullptr;
    return &context->aTellers[libraryIndex][number];
}

void MvLib_UnitTest_GetLogPath(const char* fileFormat, SHORT norm, char* buffer, int bufferSize)
{
    if (buffer == nullptr || bufferSize <= 0)
        return;
    char folder[MAX_PATH] = {};
    MVTEST_GetUnitTestingDir(KRLIB_GetMorvaTestPars(), folder, sizeof folder);
    // The norm goes in place of the format's "%d"; any other text of the format stands as it is.
    std::string name = Text(fileFormat);
    if (norm != 0)
        if (const size_t at = name.find("%d"); at != std::string::npos)
            name.replace(at, 2, std::to_string(norm));
    name = name.substr(0, MAX_PATH - 1);
    krunittest::CopyText(buffer, bufferSize, std::string(folder) + name);
}

void MvLib_UnitTest_OpenLog(STR_MVLIB_UNITTEST_CONTEXT* context, const char* path, int* callerFlag)
{
    if (callerFlag != nullptr)
    {
        g_keptCallerFlag = *callerFlag;
        *callerFlag = 1;
    }
    if (context == nullptr)
        return;
    krunittest::CopyText(context->szLogPath, sizeof context->szLogPath, Text(path));
    if (IsOpen(context))
        MV_CloseFile(context->hLogFile);
    const CString folder = CCPPath(CString(context->szLogPath)).GetDirectoryPath();
    if (!folder.IsEmpty())
        MV_CreateDirectoryRecursive(folder);
    context->hLogFile = CreateLogFile(context->szLogPath);
    // Counted from 0 whether or not the log could be made: a suite never counts the last suite's verdicts.
    context->iAantalGoed = 0;
    context->iAantalFout = 0;
    if (!IsOpen(context))
    {
        // The suite runs all the same, its log said to be lost.
        if (context->szLogPath[0] != '\0')
            krunittest::SayNotWritten(nullptr, context->szLogPath, GetLastError());
        return;
    }
    MvLib_UnitTest_WriteHtmlHead(context->hLogFile);
    WriteToFile(context->hLogFile, kDashLine);
    WriteToFile(context->hLogFile,
                krunittest::Format(kBannerLimit, "Logfile unit-testing: %s", LogName(context)));
    WriteToFile(context->hLogFile, kDashLine);
}

STR_MVLIB_UNITTEST_CONTEXT* MvLib_UnitTest_CloseLog(STR_MVLIB_UNITTEST_CONTEXT* context, int* callerFlag)
{
    if (context != nullptr)
    {
        if (IsOpen(context))
        {
            HANDLE file = context->hLogFile;
            WriteToFile(file, kDashLine);
            WriteToFile(file, krunittest::Format(kBannerLimit, "Samenvatting van : %s", LogName(context)));
            WriteToFile(file, krunittest::Format(kBannerLimit, "     Aantal GOED doorlopen testen:%5d",
                                                 context->iAantalGoed));
            WriteToFile(file, krunittest::Format(kBannerLimit, "     Aantal FOUT doorlopen testen:%5d",
                                                 context->iAantalFout));
            WriteToFile(file, krunittest::Format(kBannerLimit, "   Totaal aantal doorlopen testen:%5d",
                                                 context->iAantalGoed + context->iAantalFout));
            WriteToFile(file, kDashLine);
            WriteToFile(file, "");
            WriteToFile(file,
                        context->iAantalFout == 0 ? "Conclusie: GOED " : "****** Conclusie: FOUT ******");
            MvLib_UnitTest_WriteHtmlTail(file);
        }
        context->iTotaalGoed += MvLib_UnitTest_Identity(context->iAantalGoed);
        context->iTotaalFout += MvLib_UnitTest_NonNegative(context->iAantalFout);
    }
    if (callerFlag != nullptr)
        *callerFlag = g_keptCallerFlag;
    if (context != nullptr)
    {
        if (IsOpen(context))
        {
            krunittest::CloseSayingIfNotWritten(nullptr, context->hLogFile, context->szLogPath);
        }
        context->hLogFile = nullptr;
    }
    return context;
}

void MvLib_UnitTest_WriteLine(STR_MVLIB_UNITTEST_CONTEXT* context, const char* text)
{
    // Only into an open log: a line after CloseLog would otherwise empty the suite's log it re-creates.
    if (context != nullptr && IsOpen(context))
        WriteToFile(context->hLogFile, Text(text));
}

void MvLib_UnitTest_WriteHtmlHead(HANDLE file)
{
    for (const char* line : {"<html>", "<head>", "<title>", "</title>", "</head>", "<body>", "<pre>"})
        WriteToFile(file, line);
}

void MvLib_UnitTest_WriteHtmlTail(HANDLE file)
{
    for (const char* line : {"</pre>", "</body>", "</html>"})
        WriteToFile(file, line);
}

void MvLib_UnitTest_BeginTest(STR_MVLIB_UNITTEST_CONTEXT* context, const char* name, int norm)
{
    if (context == nullptr)
        return;
    // Compared as kept (79 characters), so that a long name also numbers its repetitions.
    const std::string kept = Text(name).substr(0, sizeof context->szTestProc - 1);
    if (kept != context->szTestProc)
    {
        krunittest::CopyText(context->szTestProc, sizeof context->szTestProc, kept);
        context->iTestNr = 1;
    }
    else
        ++context->iTestNr;
    MvLib_UnitTest_WriteLine(context, " ");
    MvLib_UnitTest_WriteLine(context, kDashLine);
    const auto code = static_cast<SHORT>(norm);
    const std::string normText = code > 0 ? krunittest::Format(30, " (Norm=%d)", code) : "";
    MvLib_UnitTest_WriteLine(context, krunittest::Format(300, "[TESTPROC_%s-test-%d%s]", context->szTestProc,
                                                         context->iTestNr, normText.c_str())
                                          .c_str());
}

void MvLib_UnitTest_LogBOOL(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                            int value, const char* comment)
{
    WriteValueLine(context, type, name, IntText(value), comment);
}

void MvLib_UnitTest_LogBool(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                            int value, const char* comment)
{
    WriteValueLine(context, type, name, IntText(value), comment);
}

void MvLib_UnitTest_LogEnum(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                            int value, const char* comment)
{
    WriteValueLine(context, type, name, IntText(value), comment);
}

void MvLib_UnitTest_LogEnum2(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                             int value, const char* comment)
{
    WriteValueLine(context, type, name, IntText(static_cast<SHORT>(value)), comment);
}

void MvLib_UnitTest_LogDouble(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                              double value, const char* comment)
{
    WriteValueLine(context, type, name, DoubleText(value), comment);
}

void MvLib_UnitTest_LogFloat(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                             float value, const char* comment)
{
    WriteValueLine(context, type, name, DoubleText(value), comment);
}

void MvLib_UnitTest_LogText(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                            const char* value, const char* comment)
{
    WriteValueLine(context, type, name, Text(value).substr(0, kValueLimit - 1), comment);
}

void MvLib_UnitTest_LogDoubleArray(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                                   const double* values, int count, const char* comment)
{
    if (values == nullptr)
        return;
    for (int i = 0; i < count; ++i)
        MvLib_UnitTest_LogDouble(context, type, name, values[i],
                                 krunittest::Format(40, "[%3d] %s", i, Text(comment).c_str()).c_str());
}

bool MvLib_UnitTest_CheckBOOL(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                              int expected, int actual, const char*)
{
    return Check(context, expected == actual, type, name, IntText(expected), IntText(actual));
}

bool MvLib_UnitTest_CheckBool(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                              int expected, int actual, const char*)
{
    return Check(context, expected == actual, type, name, IntText(expected), IntText(actual));
}

bool MvLib_UnitTest_CheckEnum(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                              int expected, int actual, const char*)
{
    return Check(context, expected == actual, type, name, IntText(expected), IntText(actual));
}

bool MvLib_UnitTest_CheckEnum2(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                               int expected, int actual, const char*)
{
    const auto e = static_cast<SHORT>(expected);
    const auto a = static_cast<SHORT>(actual);
    return Check(context, e == a, type, name, IntText(e), IntText(a));
}

bool MvLib_UnitTest_CheckDouble(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                                double expected, double actual, double tolerance, const char*)
{
    return Check(context, KRUTL_dTestEqualRel(expected, actual, tolerance) != FALSE, type, name,
                 DoubleText(expected), DoubleText(actual));
}

bool MvLib_UnitTest_CheckFloat(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                               float expected, float actual, double tolerance, const char*)
{
    return Check(context, KRUTL_fTestEqualRel(expected, actual, static_cast<float>(tolerance)) != FALSE, type,
                 name, DoubleText(expected), DoubleText(actual));
}

bool MvLib_UnitTest_CheckText(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                              const char* expected, const char* actual, const char*)
{
    std::string shown;
    const bool equal = MvLib_UnitTest_ComparePath(expected, actual, true, &shown);
    return Check(context, equal, type, name, Text(expected).substr(0, kValueLimit - 1),
                 shown.substr(0, kValueLimit - 1));
}

void MvLib_UnitTest_WriteVerdict(STR_MVLIB_UNITTEST_CONTEXT* context, bool verdict, const char* type,
                                 const char* name, const char* expectedText, const char* actualText)
{
    const std::string result =
        verdict ? std::string("(result=OK)") : "(result=FAIL, should be=" + Text(expectedText) + ")";
    MvLib_UnitTest_WriteLine(context,
                             krunittest::Format(kLineLimit - 2, "%30s %30s %18s %s", Text(type).c_str(),
                                                Text(name).c_str(), Text(actualText).c_str(), result.c_str())
                                 .c_str());
}

bool MvLib_UnitTest_LogTestResult(STR_MVLIB_UNITTEST_CONTEXT* context, bool verdict)
{
    MvLib_UnitTest_WriteLine(context, "[result]");
    MvLib_UnitTest_CheckBOOL(context, "BOOL", "bTestResult", 1, verdict ? 1 : 0, "");
    return verdict;
}

int MvLib_UnitTest_CountResult(STR_MVLIB_UNITTEST_CONTEXT* context, int verdict,
                               STR_MVLIB_UNITTEST_COUNTER* slot)
{
    if (context == nullptr)
        return 0;
    if (verdict != 0)
        return ++context->iAantalGoed;
    ++context->iAantalFout;
    if (slot == nullptr)
        return context->iAantalFout;
    return ++slot->iAantalFout;
}

bool MvLib_UnitTest_ComparePath(const char* expected, const char* actual, bool caseSensitive,
                                std::string* shownActual)
{
    // A path compares with case, its folders and the user's name replaced only as they are written: two
    // names that differ in case are two files.
    const std::string wanted = Text(expected);
    std::string found = Text(actual);
    bool placeholder = true;
    if (wanted.find("%APPDATA%\\") != std::string::npos)
        ReplaceAll(found, Text(MV_GetAppDataDir()), "%APPDATA%\\");
    else if (wanted.find("%PROGRAMFILES%\\") != std::string::npos)
        ReplaceAll(found, Text(MV_GetProgramFilesDir()), "%PROGRAMFILES%\\");
    else if (wanted.find("%SRC_DIR%\\") != std::string::npos)
        ReplaceAll(found, Text(KRLIB_GetMVUserSourceBaseDir(KRLIB_GetMVUserNameShort())), "%SRC_DIR%\\");
    else if (wanted.find("%USER%") != std::string::npos)
    {
        char user[MAX_PATH] = {};
        KRLIB_GetComputerUserName(user, sizeof user);
        ReplaceAll(found, user, "%USER%");
    }
    else
        placeholder = false;
    if (shownActual != nullptr)
        *shownActual = found;
    if (placeholder)
        return wanted == found;
    const CCPPath path{CString(found.c_str())};
    const bool isPath = path.HasFileName() && !path.GetDrive().IsEmpty();
    return isPath || caseSensitive ? wanted == found : EqualNoCase(wanted, found);
}

int MvLib_UnitTest_strcmp(STR_MVLIB_UNITTEST_CONTEXT* context, const char* expected, const char* actual)
{
    return CompareRecord(context, "MvLib_UnitTest_strcmp", "strcmp test", expected, actual, true);
}

int MvLib_UnitTest_stricmp(STR_MVLIB_UNITTEST_CONTEXT* context, const char* expected, const char* actual)
{
    return CompareRecord(context, "MvLib_UnitTest_stricmp", "stricmp test", expected, actual, false);
}

int MvLib_UnitTest_NonNegative(int n)
{
    return n > 0 ? n : 0;
}

int MvLib_UnitTest_Identity(int n)
{
    return n;
}

double MvLib_UnitTest_RoundHalfAway(double value, int decimals)
{
    // Finer than any double's fraction, or coarser than any double's magnitude.
    if (!std::isfinite(value) || decimals > 300)
        return value;
    if (decimals < -300)
        return 0.0;
    const double shifted = value * std::pow(10.0, decimals + 1);
    // Beyond 2^53 a double has no fraction left to round (and an integer type would overflow).
    if (std::fabs(shifted) >= 9007199254740992.0)
        return value;
    return std::trunc((shifted + (value < 0 ? -5.0 : 5.0)) / 10.0) / std::pow(10.0, decimals);
}
