// The register of expected failures and its check against the logs of a self-test run: every failed
// verdict of the logs must be listed, and every listed verdict must still fail.
//
// The register is a text file of tab-separated rows (lines starting with "#" are comments):
//   suite  norm  header  variable  reason
// suite: the suite's label (KRBET, KRBEL, KRLIB, ...); norm: the norm code of the suite's log (0 for the
// suites with one log); header: the test record's header line as the log writes it; variable: the name
// column of the failed check line; reason: "EN ..." (the clause of the Eurocode that decides against the
// case), "refused input: ..." (the rules refuse with NaN or a status what the case expects as a value) or
// "not built: ..." (and why), or, in the suites of the program's own libraries (not KRBET, KRBEL,
// KRPRF), "Linux: ..." (what of Windows the case rests on).
#pragma once

#include <string>
#include <vector>

namespace krunittest
{
// A suite's log file: its label and the file name ("%d": the norm code).
struct SuiteLogName
{
    const char* suite;
    const char* fileFormat;
    bool perNorm; // one log per norm code 2 and 4
};
extern const SuiteLogName kSuiteLogNames[];
extern const int kSuiteLogNameCount;

// One failed check of a log (a record's closing "bTestResult" line only when it is the record's only
// failed line), or a row of the register.
struct FailedCheck
{
    std::string suite;
    int norm = 0;
    std::string header;
    std::string variable;
    std::string reason; // register rows only
    int line = 0;       // in the register or the log
};

// What one suite log holds.
struct SuiteLogContents
{
    std::string suite;
    int norm = 0;
    std::string file;
    bool summary = false; // the summary lines were found
    int passed = 0;
    int failed = 0;
    std::vector<FailedCheck> failures;
    std::vector<std::string> headers;      // every record's header, in order
    std::vector<std::string> passedChecks; // "header\tvariable" of every passed check line
};

// Reads a log's text (CR LF or LF lines).
SuiteLogContents ReadSuiteLog(const std::string& text, const std::string& suite, int norm);
// The tested function of a header "[TESTPROC_<name>-test-<n>...]"; empty when it is none.
std::string HeaderFunction(const std::string& header);

// Reads the register's text; rows that are malformed or without a valid reason go into errors.
std::vector<FailedCheck> ReadRegister(const std::string& text, std::vector<std::string>& errors);

struct RegisterCheck
{
    int run = 0; // verdicts of the suite logs
    int passed = 0;
    int failed = 0;
    int registered = 0;                 // register rows
    int matched = 0;                    // rows whose check failed as listed
    std::vector<std::string> notRunYet; // rows of a function that ran in no record of its log
    std::vector<std::string> errors;    // failed checks not listed, listed ones that pass or are gone,
                                        // missing logs and reports, totals that disagree
    bool Passed() const { return errors.empty(); }
};

// Holds the logs of a result folder (the suite logs and the run's reports of the application code)
// against the register.
RegisterCheck CheckAgainstRegister(const std::string& resultFolder, const std::string& registerText,
                                   const std::string& applicationCode);
// The same on logs already read (tests): the suites' logs and the run's summary totals (-1: no summary).
RegisterCheck CompareWithRegister(const std::vector<SuiteLogContents>& logs,
                                  const std::vector<FailedCheck>& rows);
// The printout of a check: totals, then every row not run yet and every error.
std::string DescribeCheck(const RegisterCheck& check);
} // namespace krunittest
