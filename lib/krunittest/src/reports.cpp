// The three reports of a self-test run, the table's counts and the function names.
#include <krunittest/unittest.h>

#include "format.h"
#include "function_names.h"
#include "logfiles.h"

#include <krio/krio.h>
#include <krio/mvtest.h>
#include <krlib/krlib.h>
#include <mfc/afxfile.h>
#include <win32/debug.h>
#include <win32/paths.h>
#include <win32/process.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
const std::string kDash59(59, '-');
const std::string kDash61(61, '-');
const std::string kDash65(65, '-');
const std::string kDash67(67, '-');

// The libraries of the coverage summary, in its order (the generated overview leaves out index 26).
struct CoverageRow
{
    // Printed as the first column of a row; it only labels the row and plays no part in finding
    // the library's figures.
    int group;
    const char* name;
    // Position of the library in the table's pEntries and, for the failure count, in the context's
    // aTellers. It is not the row's place in this list: KRVOX (4) stands before KRIO (3).
    int index;
};
// Names reach the report through an 8.8 format, so a name longer than eight characters would be
// cut. The totals under the tables are summed over the table's entries and not over this list, so
// a library missing here still counts in them.
const CoverageRow kCoverageRows[] = {
    {0, "KRPRF", 0},     {0, "KRUTL", 1},     {0, "KRFRMLIB", 2},  {0, "KRVOX", 4},     {0, "KRIO", 3},
    {0, "MDESK", 10},    {0, "MDKAV", 11},    {0, "MVMFC", 12},    {0, "KRLIB", 13},    {1, "KRBEL", 15},
    {1, "KRNUF", 16},    {2, "KRBET", 17},    {2, "KRBET_UI", 18}, {2, "KRDLGDLL", 19}, {3, "KRMAJ", 22},
    {3, "KRFRMMAJ", 23}, {4, "KRQES", 24},    {5, "KRHOUT", 25},   {5, "KRYV", 26},     {6, "KRBAZ", 27},
    {7, "KRLUN", 28},    {7, "KRLUN_UI", 29},
};

// A report file: made anew, written line by line with CR LF, put in place as the object closes it; a write
// that failed is said then.
class ReportFile
{
public:
    ReportFile(HWND window, const std::string& path)
        : m_window(window), m_path(path),
          m_file(MV_OpenFile(path.c_str(), nullptr,
                             CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyNone))
    {
    }
    // Closing happens here, so a report is complete only once its object has gone out of scope. A
    // file that never opened is skipped, because there is no handle to close.
    ~ReportFile()
    {
        if (!IsOpen())
            return;
        krunittest::CloseSayingIfNotWritten(m_window, m_file, m_path);
    }
    // Copying is barred because two objects holding one handle would both close it.
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    bool IsOpen() const { return MV_IsValidHandle(m_file); }
    HANDLE Handle() const { return m_file; }

private:
    HWND m_window;
    std::string m_path;
    HANDLE m_file;
};

void Raw(HANDLE file, const std::string& text)
{
    krunittest::WriteText(file, text);
}

void Line(HANDLE file, const std::string& text)
{
    Raw(file, text + "\r\n");
}

// The one place where table, entry array and index are checked. A null result lets the getters
// answer 0 and the coverage row write nothing, so their callers can loop over indexes without
// checks of their own.
const structMvCheckDllEnLib_SingleEntry* EntryOf(const structMvCheckDllEnLib* table, int index)
{
    if (table == nullptr || table->pEntries == nullptr || index < 0 || index >= MVCHECK_LIBRARY_ENTRIES)
        return nullptr;
    return &table->pEntries[index];
}

// Copies the shared static buffer of the formatter into a string of its own, so that two results
// can be held side by side.
std::string Percentages(int mode, int extra, int with, int without)
{
    return KRAPP_Unit_Test_FormatPercentages(mode, extra, with, without);
}

// Strips spaces only, not tabs or line ends. Null and a name of nothing but spaces both give an
// empty string.
std::string Trimmed(const char* name)
{
    std::string text = name != nullptr ? name : "";
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    // For "  KRIO " first is 2 and the last non-space is 5, so the length is 5 - 2 + 1 = 4.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The failed verdicts counted on a library's functions 1..count.
int FailedVerdicts(const STR_MVLIB_UNITTEST_CONTEXT* context, int index, int count)
{
    if (context == nullptr || index < 0 || index >= MVLIB_UNITTEST_LIBRARIES)
        return 0;
    // Slot 0 is passed over, and the second bound keeps n inside the context's row when count is
    // larger than the row.
    int failed = 0;
    for (int n = 1; n <= count && n < MVLIB_UNITTEST_FUNCTIONS; ++n)
        failed += MvLib_UnitTest_NonNegative(context->aTellers[index][n].iAantalFout);
    return failed;
}

// "Probleem met schrijven van file ...", with the system's reason; in an automatic run too (standard error).
void ReportNotWritten(HWND window, const std::string& path)
{
    // GetLastError is read here, so nothing that may change the thread's last error should be put
    // between the failed open and this call.
    krunittest::SayNotWritten(window, path, GetLastError());
}

// Opens the file with the desktop's program for it; on failure the system's reason in a box.
void ShowReport(HWND window, const std::string& path)
{
    // Both parts are quoted so that a path with spaces stays one argument. The string is not const
    // because CreateProcessA takes a writable command line.
    std::string command = "\"" + win32::InsidePath("/usr/bin/xdg-open") + "\" \"" + path + "\"";
    PROCESS_INFORMATION information{};
    if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr,
                       &information))
        return;
    MV_ShowLastError(
        window, "Unit Testing",
        krunittest::Format(2048, "Kan bestand '%s' niet tonen.", win32::DisplayPath(path).c_str()).c_str());
}

// Folder and file name are joined without a separator, so the folder must end in one: "x/", "AB"
// and ".res.htm" give "x/unittest_AB.res.htm".
std::string ReportPath(const char* folder, const char* code, const char* ending)
{
    return krunittest::Format(MAX_PATH, "%s%s%s%s", folder, "unittest_", code, ending);
}

// Writes a report: the HTML head, its title between two rules, what body writes, the HTML tail. False when
// the file could not be made (said with the reason).
template <typename Body>
bool WriteReport(HWND window, const std::string& path, const std::string& rule, const std::string& title,
                 Body body)
{
    // The object lives until this function returns, so the file is closed before the caller can
    // offer to show it.
    ReportFile report(window, path);
    if (!report.IsOpen())
    {
        ReportNotWritten(window, path);
        return false;
    }
    const HANDLE file = report.Handle();
    MvLib_UnitTest_WriteHtmlHead(file);
    Line(file, rule);
    Line(file, title);
    Line(file, rule);
    body(file);
    MvLib_UnitTest_WriteHtmlTail(file);
    // True means that the file was opened and body has run. A write that failed is reported when
    // the object is destroyed and does not change this result.
    return true;
}
} // namespace

// Mode 1 gives total, with, without and the share of the total; any other mode gives only the
// share of with + without. With extra 50, with 30 and without 20, mode 1 shows 100, 30, 20 and
// 30.0%, the other mode 60.0%. The returned pointer is to one static buffer that the next call
// overwrites.
const char* KRAPP_Unit_Test_FormatPercentages(int mode, int extra, int with, int without)
{
    static char buffer[80];
    const int total = extra + with + without;
    std::string text;
    if (mode == 1)
    {
        // The factor 100.0 comes first so that the division is done in floating point; a total of
        // 0 gives 0.0 instead of a division by zero.
        const double percentage = total > 0 ? 100.0 * with / total : 0.0;
        text = krunittest::Format(80, "     %8d  %8d  %8d  %8.1f%%", total, with, without, percentage);
    }
    else
    {
        // No share of nothing: 0 also when only the extra count is above 0.
        const double percentage = total > 0 && with + without > 0 ? 100.0 * with / (with + without) : 0.0;
        text = krunittest::Format(80, "%5.1f%%", percentage);
    }
    krunittest::CopyText(buffer, sizeof buffer, text);
    return buffer;
}

int KRAPP_Unit_Test_GetAantalMet(const structMvCheckDllEnLib* table, int index)
{
    const structMvCheckDllEnLib_SingleEntry* entry = EntryOf(table, index);
    return entry != nullptr ? entry->iAantalMet : 0;
}

int KRAPP_Unit_Test_GetAantalZonder(const structMvCheckDllEnLib* table, int index)
{
    const structMvCheckDllEnLib_SingleEntry* entry = EntryOf(table, index);
    return entry != nullptr ? entry->iAantalZonder : 0;
}

// A null table gives 0, because each single lookup then gives 0.
int KRAPP_Unit_Test_GetTotaalAantalMet(const structMvCheckDllEnLib* table)
{
    int sum = 0;
    for (int i = 0; i < MVCHECK_LIBRARY_ENTRIES; ++i)
        sum += KRAPP_Unit_Test_GetAantalMet(table, i);
    return sum;
}

int KRAPP_Unit_Test_GetTotaalAantalZonder(const structMvCheckDllEnLib* table)
{
    int sum = 0;
    for (int i = 0; i < MVCHECK_LIBRARY_ENTRIES; ++i)
        sum += KRAPP_Unit_Test_GetAantalZonder(table, i);
    return sum;
}

// The table's count is its highest valid number, not its size: 0 up to and including count are
// accepted. Null is returned for a library without a name table as well as for a number out of
// range, so asking for number 0 also serves as a test whether a library has names.
const char* KRAPP_Unit_Test_GetFunctionName(int libraryIndex, int number)
{
    for (int t = 0; t < krunittest::kFunctionNameTableCount; ++t)
    {
        const krunittest::FunctionNameTable& table = krunittest::kFunctionNameTables[t];
        if (table.libraryIndex == libraryIndex)
            return number >= 0 && number <= table.count ? table.names[number] : nullptr;
    }
    return nullptr;
}

// Changes the caller's counts as well as writing: the runs in the context are added to them first,
// and both lists are made from the sums. A second call with the same array would add the runs
// again. The array needs count + 1 elements, as slots 0 to count are used.
void KRAPP_Unit_Test_WriteFunctionOverview(HANDLE file, STR_MVLIB_UNITTEST_CONTEXT* context, int libraryIndex,
                                           const char* libraryName, int count, int* counts)
{
    if (counts == nullptr || count < 0)
        return;
    const std::string name = Trimmed(libraryName);
    for (int n = 0; n <= count; ++n)
        if (const STR_MVLIB_UNITTEST_COUNTER* slot = MvLib_UnitTest_GetCounter(context, libraryIndex, n))
        {
            // A call that failed is one run: the failures are part of the calls, never added to them.
            const int runs = std::max(slot->iAantalCalls, slot->iAantalFout);
            // Zero or negative runs are left out, so a counter can only raise a count. With 10
            // calls and 2 failures 10 is added; with 0 calls and 2 failures, 2.
            if (runs > 0)
                counts[n] += runs;
        }
    auto functionName = [&](int n)
    {
        // Null is turned into empty text, since a std::string may not be built from a null
        // pointer. A function without a name is still listed with its number.
        const char* text = KRAPP_Unit_Test_GetFunctionName(libraryIndex, n);
        return std::string(text != nullptr ? text : "");
    };

    Raw(file, "\r\n\r\n");
    Line(file, kDash59);
    Line(file, krunittest::Format(200, "Overzicht %s-functies MET UNIT-tests", name.c_str()));
    Line(file, kDash59);
    int listed = 0;
    // Wider than the counts it adds up, so that many large int counts do not overflow the sum.
    long long sum = 0;
    for (int n = 0; n <= count; ++n)
        if (counts[n] > 0)
        {
            // The first column numbers the printed lines, the second is the function's own number;
            // they drift apart as soon as a function without calls is skipped.
            ++listed;
            sum += counts[n];
            Line(file,
                 krunittest::Format(300, "%4d - %4d %4d %s", listed, n, counts[n], functionName(n).c_str()));
        }
    Line(file, kDash59);
    // Kept apart because the average divides by listed. Counts of 4 and 2 give 6 / 2 = 3.00.
    if (listed == 0)
        Line(file, krunittest::Format(100, "Aantal calls = %d  ", listed));
    else
        Line(file, krunittest::Format(100, "Aantal calls = %d  Gem. per functie = %.2f ", listed,
                                      static_cast<double>(sum) / listed));

    Raw(file, "\r\n\r\n");
    Line(file, kDash59);
    Line(file, krunittest::Format(200, "Overzicht %s-functies ZONDER UNIT-tests", name.c_str()));
    Line(file, kDash59);
    // Numbering starts afresh for the second list, and only lines that are printed raise it.
    int running = 0;
    for (int n = 0; n <= count; ++n)
        if (counts[n] == 0)
            Line(file, krunittest::Format(300, "%4d - %4d %4d %s", ++running, n, 0, functionName(n).c_str()));
    Line(file, kDash59);
}

void KRAPP_Unit_Test_WriteGeneratedRow(HANDLE file, const structMvCheckDllEnLib* table, int group,
                                       const char* name, int index)
{
    // With extra at 0 the total is simply both counts together: 30 with and 10 without give 40,
    // 30, 10 and 75.0%.
    const std::string figures = Percentages(1, 0, KRAPP_Unit_Test_GetAantalMet(table, index),
                                            KRAPP_Unit_Test_GetAantalZonder(table, index));
    Line(file,
         krunittest::Format(200, " %d  %8.8s  %s", group, name != nullptr ? name : "", figures.c_str()));
}

void KRAPP_Unit_Test_WriteGeneratedOverview(HANDLE file, const structMvCheckDllEnLib* table)
{
    Raw(file, "\r\n\r\n");
    Line(file, kDash59);
    Line(file, "Overzicht automatisch gegenereerde unit test functies");
    Line(file, kDash59);
    Line(file, "Bibliotheek          TOTAAL       WEL      NIET       PERC");
    Line(file, kDash59);
    for (const CoverageRow& row : kCoverageRows)
        if (row.index != 26)
            KRAPP_Unit_Test_WriteGeneratedRow(file, table, row.group, row.name, row.index);
    Line(file, kDash59);
    // Summed over the whole table, including index 26 that has no row above, so this line can be
    // higher than the sum of the rows. The padded label is 14 characters, the width of group and
    // name in a row, which keeps the figures in their columns.
    Line(file, "Totalen       " + Percentages(1, 0, KRAPP_Unit_Test_GetTotaalAantalMet(table),
                                              KRAPP_Unit_Test_GetTotaalAantalZonder(table)));
}

// Relies on iAantalGetest and iAantalNietGetest, which the coverage summary works out just before
// it calls this. With 10 functions without a test, 30 tested and 10 untested, the row shows a
// total of 50 with 60.0%, then 30 of 40 as 75.0%.
void KRAPP_Unit_Test_WriteCoverageRow(HANDLE file, const STR_MVLIB_UNITTEST_CONTEXT* context,
                                      const structMvCheckDllEnLib* table, int group, const char* name,
                                      int index)
{
    const structMvCheckDllEnLib_SingleEntry* entry = EntryOf(table, index);
    // A library with no tested function gets no row, though its figures still count in the totals
    // line.
    if (entry == nullptr || entry->iAantalGetest < 1)
        return;
    // Both figures kept before the next call reuses the buffer.
    const std::string all =
        Percentages(1, entry->iAantalZonder, entry->iAantalGetest, entry->iAantalNietGetest);
    const std::string ran =
        Percentages(0, entry->iAantalZonder, entry->iAantalGetest, entry->iAantalNietGetest);
    std::string row = krunittest::Format(200, " %d  %-8.8s  %s  %s", group, name != nullptr ? name : "",
                                         all.c_str(), ran.c_str());
    if (const int failed = FailedVerdicts(context, index, entry->iAantalMet); failed > 0)
        row += krunittest::Format(40, "  %5d FAIL(S) !!", failed);
    Line(file, row);
}

// Works in two passes: the first recounts tested and untested functions into the table's entries
// and sums them, the second prints rows from those entries. It reads piAantalCalls, so the runs of
// the context must have been added to it beforehand.
void KRAPP_Unit_Test_WriteCoverageSummary(HANDLE file, const STR_MVLIB_UNITTEST_CONTEXT* context,
                                          structMvCheckDllEnLib* table)
{
    int without = 0, tested = 0, untested = 0;
    for (int i = 0; table != nullptr && table->pEntries != nullptr && i < MVCHECK_LIBRARY_ENTRIES; ++i)
    {
        structMvCheckDllEnLib_SingleEntry& entry = table->pEntries[i];
        // Reset first, so that writing the summary again does not count on top of an earlier
        // result.
        entry.iAantalGetest = 0;
        entry.iAantalNietGetest = 0;
        // Counting starts at function 1, so piAantalCalls must reach index iAantalMet. With
        // iAantalMet 3 and calls 2, 0, 1 for functions 1 to 3, two are tested and one untested.
        // Without a calls array both figures stay 0.
        if (entry.iAantalMet > 0 && entry.piAantalCalls != nullptr)
            for (int n = 1; n <= entry.iAantalMet; ++n)
                ++(entry.piAantalCalls[n] >= 1 ? entry.iAantalGetest : entry.iAantalNietGetest);
        without += entry.iAantalZonder;
        tested += entry.iAantalGetest;
        untested += entry.iAantalNietGetest;
    }
    Raw(file, "\r\n\r\n");
    Line(file, kDash67);
    Line(file, "Samenvatting percentages code met actieve unit testing testset");
    Line(file, std::string(54, ' ') + "PERC. t.o.v. ");
    Line(file, "Bibliotheek          TOTAAL       WEL      NIET     TOTAAL WEL+NIET");
    Line(file, kDash67);
    for (const CoverageRow& row : kCoverageRows)
        KRAPP_Unit_Test_WriteCoverageRow(file, context, table, row.group, row.name, row.index);
    Line(file, kDash67);
    const std::string all = Percentages(1, without, tested, untested);
    const std::string ran = Percentages(0, without, tested, untested);
    Line(file, "Totalen       " + all + "  " + ran);
    Line(file, kDash67);
}

// Start of the report chain: the log file is written and closed first, then WriteResults makes the
// other two reports and asks the user whether to view one.
void KRAPP_Unit_Test_WriteLog(HWND window, STR_MVLIB_UNITTEST_CONTEXT* context, structMvCheckDllEnLib* table,
                              const char* applicationCode, BOOL automatic)
{
    if (context == nullptr)
        return;
    const char* code = applicationCode != nullptr ? applicationCode : "";
    char folder[MAX_PATH] = {};
    MVTEST_GetUnitTestingDir(KRLIB_GetMorvaTestPars(), folder, sizeof folder);
    const std::string path = ReportPath(folder, code, ".log.htm");
    OutputDebugStringA((path + "\n").c_str());
    const bool written = WriteReport(
        window, path, kDash61, krunittest::Format(200, "UNIT TESTING pakket %s - bibliotheken", code),
        [&](HANDLE file)
        {
            Line(file, kDash61);
            Line(file, krunittest::Format(100, "OK    = %5d", context->iTotaalGoed));
            if (context->iTotaalFout > 0)
                Line(file, krunittest::Format(100, "FAIL  = %5d ???? ", context->iTotaalFout));
            Line(file, kDash61);
            Raw(file, context->iTotaalFout != 0 ? "\r\n****** Conclusie: FOUT = FAIL ******\r\n"
                                                : "\r\nConclusie: GOED \r\n");
        });
    // Without a log the chain stops, since WriteResults may offer to open that very file.
    if (!written)
        return;
    KRAPP_Unit_Test_WriteResults(window, code, folder, sizeof folder, context, table,
                                 context->iTotaalFout != 0, automatic);
}

// Order matters here: the detail report adds the context's runs to the table's call counts, and
// the summary in the result report is worked out from those counts. The size that goes with
// folderBuffer is left unnamed because the buffer is only read.
void KRAPP_Unit_Test_WriteResults(HWND window, const char* applicationCode, char* folderBuffer, int,
                                  STR_MVLIB_UNITTEST_CONTEXT* context, structMvCheckDllEnLib* table,
                                  BOOL withFailures, BOOL automatic)
{
    if (table == nullptr || table->pEntries == nullptr || context == nullptr)
        return;
    const char* code = applicationCode != nullptr ? applicationCode : "";
    const char* folder = folderBuffer != nullptr ? folderBuffer : "";
    const std::string resultPath = ReportPath(folder, code, ".res.htm");
    const std::string detailPath = ReportPath(folder, code, "_details.res.htm");
    // In a run with failures the user is asked before the detail and result reports are written;
    // the log shown on Yes already exists by then.
    if (withFailures && !automatic)
    {
        std::string logPath = resultPath;
        // Searching from the end changes the ending and not a ".res" that happens to occur in the
        // folder name: "unittest_AB.res.htm" becomes "unittest_AB.log.htm".
        logPath.replace(logPath.rfind(".res"), 4, ".log");
        const std::string question =
            krunittest::Format(2048,
                               "Zie bestand '%s' voor totaal aantal fouten m.b.t. de zojuist uitgevoerde "
                               "unit testing.\r\n\r\nZoek ook "
                               "in subdirectories naar *.LOG bestanden naar tekst 'FAIL'.\r\n\r\n Wilt u de "
                               "resultaten bekijken?",
                               win32::DisplayPath(logPath).c_str());
        if (MvMessageBoxRegular(window, question.c_str(), "KRAPP_Unit_Test_Main - Unit Testing MET fouten",
                                MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
            ShowReport(window, logPath);
    }
    OutputDebugStringA((resultPath + "\n").c_str());
    const bool details = WriteReport(
        window, detailPath, kDash65,
        krunittest::Format(
            200, "UNIT TESTING pakket %s - aantallen unit testing voor bibliotheken - detailoverzicht", code),
        [&](HANDLE file)
        {
            for (int i = 0; i < MVCHECK_LIBRARY_ENTRIES; ++i)
            {
                structMvCheckDllEnLib_SingleEntry& entry = table->pEntries[i];
                // A library without a name table gets no section, and its call counts are then not
                // raised from the context; the summary uses them as they stand.
                if (entry.piAantalCalls != nullptr && KRAPP_Unit_Test_GetFunctionName(i, 0) != nullptr)
                    KRAPP_Unit_Test_WriteFunctionOverview(file, context, i, entry.szNaam, entry.iAantalMet,
                                                          entry.piAantalCalls);
            }
        });
    // If the detail file could not be opened, its body has not run and the call counts lack the
    // context's runs, so no summary is made from them.
    if (!details)
        return;
    const bool results = WriteReport(
        window, resultPath, kDash65,
        krunittest::Format(
            200, "UNIT TESTING pakket %s - aantallen unit testing voor bibliotheken - samenvatting", code),
        [&](HANDLE file)
        {
            Line(file, "Test overzicht");
            Line(file, krunittest::Format(100, "OK    = %5d", context->iTotaalGoed));
            if (withFailures)
                Line(file, krunittest::Format(100, "FAIL  = %5d ???? ", context->iTotaalFout));
            Line(file, kDash65);
            KRAPP_Unit_Test_WriteGeneratedOverview(file, table);
            KRAPP_Unit_Test_WriteCoverageSummary(file, context, table);
            if (withFailures)
                Line(file, "LET OP: FAILURES! Niet inchecken svp!");
        });
    if (!results)
        return;
    // Asked only when there were no failures, so a run puts at most one of the two viewing
    // questions. Either sign of an automatic run, the library's setting or the parameter,
    // suppresses it, as nobody may be there to answer.
    if (!withFailures && !KRLIB_GetMorvaTestAuto() && !automatic)
    {
        const std::string question = krunittest::Format(
            2048,
            "Zie bestand '%s' voor detail-resultaten en statistieken van de zojuist uitgevoerde unit "
            "testing.\r\n\r\nWilt u de resultaten bekijken?",
            win32::DisplayPath(resultPath).c_str());
        if (MvMessageBoxRegular(window, question.c_str(), "KRAPP_Unit_Test_Main - Unit Testing zonder fouten",
                                MB_YESNO | MB_ICONQUESTION) == IDYES)
            ShowReport(window, resultPath);
    }
}
