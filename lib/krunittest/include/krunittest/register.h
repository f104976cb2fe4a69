// The register of expected failures and its check against the logs of a self-test run: every failed
// verdict of the logs must be listed, and every listed verdict must still fail.
//
// The register is a text file of tab-separated rows (lines starting with "#" are comments):
//   suite  norm  header  variable  reason
// suite: the suite's label (KRBET, KRBEL, KRLIB, ...); norm: the norm code of the suite's log (0 for the
// suites with one log); header: the test record's header line as the log writes it, with " #n" after it
// for the n-th record of a header the log wrote before; variable: the name
// column of the failed check line; reason: "EN ..." (the clause of the Eurocode that decides against the
// case), "refused input: ..." (the rules refuse with NaN or a status what the case expects as a value),
// "not built: ..." (and why), "model: ..." (no clause gives the formula: the one the library uses and
// what it gives against the case's value), or, in the suites of the program's own libraries (not KRBET,
// KRBEL, KRPRF), "Linux: ..." (what of Windows the case rests on).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace krunittest
{
// A suite's log file: its label and the file name ("%d": the norm code).
struct SuiteLogName
{
    const char* suite;
    const char* fileFormat;
    bool perNorm; // one log per norm code the program offers (krlib::IsOfferedNorm)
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
// The kind of a register row's reason: "EN", "refused input", "not built", "model" or "Linux"; empty for
// none of them.
std::string ReasonKind(const std::string& reason);

// Reads the register's text; rows that are malformed or without a valid reason go into errors.
std::vector<FailedCheck> ReadRegister(const std::string& text, std::vector<std::string>& errors);

// The verdicts of one log, its failed ones and the register's rows of it by the kind of their reason.
struct SuiteTally
{
    std::string suite;
    int norm = 0;
    int run = 0;
    int passed = 0;
    int failed = 0;
    std::map<std::string, int> verdictsByKind; // failed verdicts by the kind of their first row's reason
    std::map<std::string, int> rowsByKind;
};

struct RegisterCheck
{
    std::vector<SuiteTally> tallies; // per log in the order read, then logs only the register names
    int run = 0;                     // verdicts of the suite logs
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
// The printout of a check: totals, the totals and rows by kind of each log, then every row not run yet and
// every error.
std::string DescribeCheck(const RegisterCheck& check);

// The suite logs of a result folder; a log that is missing or cut off is said in missing.
std::vector<SuiteLogContents> ReadSuiteLogs(const std::string& resultFolder,
                                            std::vector<std::string>& missing);

// The register written anew after cases were inserted into scenarios: within each tested function of a
// log the register's records and the failing records are paired in order (a failing record pairs with a
// listed one when it fails in some of its variables and no other), and each row takes the header of its
// record's partner, its reason kept. Rows of a check that no longer fails are left out; rows of a function
// that did not run stay. The failing records without a row are listed in missing: their rows need a
// reason written by hand.
struct RegisterUpdate
{
    std::string text; // the register's lines in their order, LF line ends
    int rekeyed = 0;  // rows that took another header
    std::vector<std::string> dropped;
    std::vector<std::string> missing;
};
RegisterUpdate UpdateRegister(const std::vector<SuiteLogContents>& logs, const std::string& registerText);
} // namespace krunittest
