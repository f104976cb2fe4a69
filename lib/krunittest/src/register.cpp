// The register of expected failures held against the logs of a self-test run.
#include <krunittest/register.h>

#include <krlib/norm.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace krunittest
{
const SuiteLogName kSuiteLogNames[] = {
    {"KRFRMLIB", "krfrmlib-unittest.log.htm", false}, {"KRLIB", "krlib-unittest.log.htm", false},
    {"KRIO", "krio-unittest.log.htm", false},         {"KRPRF", "krprf-unittest.log.htm", false},
    {"KRUTL", "krutl-unittest.log.htm", false},       {"MVMFC", "mvmfc-unittest.log.htm", false},
    {"KRBEL", "1bel-unittest-%d.log.htm", true},      {"KRBET", "2bet-unittest-%d.log.htm", true},
    {"KRBET_UI", "2bet_ui-unittest.log.htm", false},  {"KRDLGDLL", "krdlgdll-unittest.log.htm", false},
};
const int kSuiteLogNameCount = static_cast<int>(sizeof kSuiteLogNames / sizeof kSuiteLogNames[0]);
} // namespace krunittest

namespace
{
using krunittest::FailedCheck;
using krunittest::SuiteLogContents;

std::string TrimmedText(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool StartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

// The name column of a check line "%30s %30s %18s %s"; a type or name wider than its column moves the
// columns, and then the second blank-separated word is the name.
std::string CheckVariable(const std::string& line)
{
    if (line.size() > 62 && line[30] == ' ' && line[61] == ' ' && line[60] != ' ')
        return TrimmedText(line.substr(31, 30));
    std::istringstream words(line);
    std::string type, name;
    words >> type >> name;
    return name;
}

// The value after a summary label, or -1.
int SummaryCount(const std::string& line, const std::string& label)
{
    const size_t at = line.find(label);
    if (at == std::string::npos)
        return -1;
    try
    {
        return std::stoi(line.substr(at + label.size()));
    }
    catch (const std::exception&)
    {
        return -1;
    }
}

std::string Key(const std::string& suite, int norm, const std::string& header, const std::string& variable)
{
    return suite + "\t" + std::to_string(norm) + "\t" + header + "\t" + variable;
}

std::string Describe(const FailedCheck& check)
{
    return check.suite + " " + std::to_string(check.norm) + " " + check.header + " " + check.variable;
}

std::string ReadWhole(const std::filesystem::path& path, bool& found)
{
    std::ifstream in(path, std::ios::binary);
    found = static_cast<bool>(in);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The suites of the program's own libraries, where a case may rest on Windows alone; the rule and
// profile libraries' cases are the Eurocode's and the tables'.
bool IsOwnLibrarySuite(const std::string& suite)
{
    for (const char* own : {"KRFRMLIB", "KRLIB", "KRIO", "KRUTL", "MVMFC", "KRBET_UI", "KRDLGDLL"})
        if (suite == own)
            return true;
    return false;
}

// The kinds of a register row's reason, each with the words a reason of it begins with.
struct ReasonStart
{
    const char* kind;
    const char* start;
};
constexpr ReasonStart kReasonStarts[] = {
    {"EN", "EN "},        {"refused input", "refused input: "}, {"not built", "not built: "},
    {"model", "model: "}, {"rounding", "rounding: "},           {"Linux", "Linux: "}};

const ReasonStart* ReasonStartOf(const std::string& reason)
{
    for (const ReasonStart& r : kReasonStarts)
        if (StartsWith(reason, r.start))
            return &r;
    return nullptr;
}

std::string LogFileName(const krunittest::SuiteLogName& name, int norm)
{
    std::string file = name.fileFormat;
    if (const size_t at = file.find("%d"); at != std::string::npos)
        file.replace(at, 2, std::to_string(norm));
    return file;
}
} // namespace

namespace krunittest
{
std::string ReasonKind(const std::string& reason)
{
    const ReasonStart* start = ReasonStartOf(reason);
    return start != nullptr ? start->kind : std::string();
}

std::string HeaderFunction(const std::string& header)
{
    const std::string start = "[TESTPROC_";
    if (!StartsWith(header, start))
        return std::string();
    const size_t end = header.rfind("-test-");
    return end == std::string::npos || end < start.size() ? std::string()
                                                          : header.substr(start.size(), end - start.size());
}

SuiteLogContents ReadSuiteLog(const std::string& text, const std::string& suite, int norm)
{
    SuiteLogContents log;
    log.suite = suite;
    log.norm = norm;
    std::string header;
    std::vector<FailedCheck> checks; // failed checks of the current record
    FailedCheck closing;             // its failed closing line
    bool closingFailed = false;
    bool inResult = false;
    int passedCount = -1, failedCount = -1;
    std::map<std::string, int> seen; // records per header
    auto endRecord = [&]
    {
        if (!checks.empty())
            log.failures.insert(log.failures.end(), checks.begin(), checks.end());
        else if (closingFailed)
            log.failures.push_back(closing);
        checks.clear();
        closingFailed = false;
        inResult = false;
    };
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const std::string& line = lines[i];
        const std::string trimmed = TrimmedText(line);
        if (StartsWith(trimmed, "[TESTPROC_") && trimmed.back() == ']')
        {
            endRecord();
            // a header the log wrote before names its n-th record "<header> #n"
            const int n = ++seen[trimmed];
            header = n == 1 ? trimmed : trimmed + " #" + std::to_string(n);
            log.headers.push_back(header);
            continue;
        }
        if (trimmed == "[result]")
        {
            inResult = true;
            continue;
        }
        if (const int n = SummaryCount(line, "Aantal GOED doorlopen testen:"); n >= 0)
            passedCount = n;
        if (const int n = SummaryCount(line, "Aantal FOUT doorlopen testen:"); n >= 0)
            failedCount = n;
        const bool ok = line.size() >= 12 && line.compare(line.size() - 12, 12, " (result=OK)") == 0;
        const bool failed = line.find(" (result=FAIL, should be=") != std::string::npos;
        if (!ok && !failed)
            continue;
        FailedCheck check{suite, norm, header, CheckVariable(line), "", static_cast<int>(i + 1)};
        if (ok)
        {
            if (!inResult)
                log.passedChecks.push_back(header + "\t" + check.variable);
        }
        else if (inResult)
        {
            closing = check;
            closingFailed = true;
        }
        else
            checks.push_back(check);
    }
    endRecord();
    log.summary = passedCount >= 0 && failedCount >= 0;
    log.passed = passedCount < 0 ? 0 : passedCount;
    log.failed = failedCount < 0 ? 0 : failedCount;
    return log;
}

std::vector<FailedCheck> ReadRegister(const std::string& text, std::vector<std::string>& errors)
{
    std::vector<FailedCheck> rows;
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const std::string& line = lines[i];
        if (TrimmedText(line).empty() || line[0] == '#')
            continue;
        const std::string where = "register line " + std::to_string(i + 1) + ": ";
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        if (fields.size() != 5)
        {
            errors.push_back(where + "not the five columns suite, norm, header, variable, reason");
            continue;
        }
        FailedCheck row;
        row.suite = fields[0];
        row.header = fields[2];
        row.variable = fields[3];
        row.reason = TrimmedText(fields[4]);
        row.line = static_cast<int>(i + 1);
        try
        {
            size_t used = 0;
            row.norm = std::stoi(fields[1], &used);
            if (used != fields[1].size())
                throw std::invalid_argument(fields[1]);
        }
        catch (const std::exception&)
        {
            errors.push_back(where + "the norm code '" + fields[1] + "' is no number");
            continue;
        }
        if (HeaderFunction(row.header).empty() || row.variable.empty())
        {
            errors.push_back(where + "'" + row.header +
                             "' is no test record header, or the variable is empty");
            continue;
        }
        // A reason says why: the clause, the refused input, what is not built, the model used or the
        // clause's own rounding; for the suites of the program's own libraries also what cannot hold on
        // Linux.
        const ReasonStart* start = ReasonStartOf(row.reason);
        if (start == nullptr || TrimmedText(row.reason.substr(std::strlen(start->start))).size() <= 1)
        {
            errors.push_back(where + "the reason '" + row.reason +
                             "' is none of 'EN <clause>: ...', 'refused input: ...', 'not built: ...', "
                             "'model: ...', 'rounding: ...', 'Linux: ...'");
            continue;
        }
        if (std::strcmp(start->kind, "Linux") == 0 && !IsOwnLibrarySuite(row.suite))
        {
            errors.push_back(
                where + "a Linux reason stands only in the suites of the program's own libraries, not in " +
                row.suite);
            continue;
        }
        rows.push_back(row);
    }
    return rows;
}

RegisterCheck CompareWithRegister(const std::vector<SuiteLogContents>& logs,
                                  const std::vector<FailedCheck>& rows)
{
    RegisterCheck check;
    check.registered = static_cast<int>(rows.size());
    const auto tally = [&](const std::string& suite, int norm) -> SuiteTally&
    {
        for (SuiteTally& t : check.tallies)
            if (t.suite == suite && t.norm == norm)
                return t;
        check.tallies.push_back(SuiteTally{suite, norm, 0, 0, 0, {}, {}});
        return check.tallies.back();
    };
    std::map<std::string, const FailedCheck*> listed;
    for (const FailedCheck& row : rows)
        if (!listed.emplace(Key(row.suite, row.norm, row.header, row.variable), &row).second)
            check.errors.push_back("listed twice (register line " + std::to_string(row.line) +
                                   "): " + Describe(row));
    std::set<std::string> failing;
    for (const SuiteLogContents& log : logs)
    {
        check.run += log.passed + log.failed;
        check.passed += log.passed;
        check.failed += log.failed;
        SuiteTally& t = tally(log.suite, log.norm);
        t.run += log.passed + log.failed;
        t.passed += log.passed;
        t.failed += log.failed;
        std::set<std::string> counted; // a failed verdict counts once, by the kind of its first row
        for (const FailedCheck& failure : log.failures)
        {
            const std::string key = Key(failure.suite, failure.norm, failure.header, failure.variable);
            failing.insert(key);
            if (counted.insert(failure.header).second)
            {
                const auto row = listed.find(key);
                ++t.verdictsByKind[row != listed.end() ? ReasonKind(row->second->reason) : "unlisted"];
            }
            if (listed.count(key) == 0)
                check.errors.push_back("fails and is not in the register (" + log.file + " line " +
                                       std::to_string(failure.line) + "): " + Describe(failure));
        }
    }
    for (const FailedCheck& row : rows)
    {
        ++tally(row.suite, row.norm).rowsByKind[ReasonKind(row.reason)];
        if (failing.count(Key(row.suite, row.norm, row.header, row.variable)) != 0)
        {
            ++check.matched;
            continue;
        }
        const SuiteLogContents* log = nullptr;
        for (const SuiteLogContents& l : logs)
            if (l.suite == row.suite && l.norm == row.norm)
                log = &l;
        const std::string where = " (register line " + std::to_string(row.line) + "): " + Describe(row);
        bool ran = false;
        for (const std::string& header : log != nullptr ? log->headers : std::vector<std::string>())
            ran = ran || HeaderFunction(header) == HeaderFunction(row.header);
        if (log != nullptr && std::find(log->passedChecks.begin(), log->passedChecks.end(),
                                        row.header + "\t" + row.variable) != log->passedChecks.end())
            check.errors.push_back("passes now: take it out of the register" + where);
        else if (ran)
            check.errors.push_back("is not in its log, though its function ran there" + where);
        else
            check.notRunYet.push_back(Describe(row));
    }
    return check;
}

std::vector<SuiteLogContents> ReadSuiteLogs(const std::string& resultFolder,
                                            std::vector<std::string>& missing)
{
    namespace fs = std::filesystem;
    std::vector<SuiteLogContents> logs;
    for (int s = 0; s < kSuiteLogNameCount; ++s)
    {
        const SuiteLogName& name = kSuiteLogNames[s];
        for (int norm : name.perNorm ? std::vector<int>{NORM_EC_NL, NORM_EC_CEN} : std::vector<int>{0})
        {
            const std::string file = LogFileName(name, norm);
            bool found = false;
            const std::string text = ReadWhole(fs::path(resultFolder) / file, found);
            if (!found)
            {
                missing.push_back("the suite log " + file + " is missing");
                continue;
            }
            SuiteLogContents log = ReadSuiteLog(text, name.suite, norm);
            log.file = file;
            if (!log.summary)
                missing.push_back("the suite log " + file + " has no summary (the suite did not end)");
            logs.push_back(std::move(log));
        }
    }
    return logs;
}

RegisterCheck CheckAgainstRegister(const std::string& resultFolder, const std::string& registerText,
                                   const std::string& applicationCode)
{
    namespace fs = std::filesystem;
    std::vector<std::string> registerErrors;
    const std::vector<FailedCheck> rows = ReadRegister(registerText, registerErrors);
    std::vector<std::string> missing;
    const std::vector<SuiteLogContents> logs = ReadSuiteLogs(resultFolder, missing);
    RegisterCheck check = CompareWithRegister(logs, rows);
    check.errors.insert(check.errors.begin(), missing.begin(), missing.end());
    check.errors.insert(check.errors.begin(), registerErrors.begin(), registerErrors.end());

    const std::string stem = "unittest_" + applicationCode;
    for (const char* ending : {".res.htm", "_details.res.htm"})
        if (!fs::exists(fs::path(resultFolder) / (stem + ending)))
            check.errors.push_back("the report " + stem + ending + " is missing");
    bool found = false;
    const std::string summary = ReadWhole(fs::path(resultFolder) / (stem + ".log.htm"), found);
    if (!found)
    {
        check.errors.push_back("the report " + stem + ".log.htm is missing: the self-test did not run");
        return check;
    }
    int ok = -1, failed = 0;
    for (const std::string& line : SplitLines(summary))
    {
        if (StartsWith(line, "OK    = "))
            ok = SummaryCount(line, "OK    = ");
        if (StartsWith(line, "FAIL  = "))
            failed = SummaryCount(line, "FAIL  = ");
    }
    if (ok != check.passed || failed != check.failed)
        check.errors.push_back("the report " + stem + ".log.htm counts " + std::to_string(ok) +
                               " passed and " + std::to_string(failed) + " failed, the suite logs " +
                               std::to_string(check.passed) + " and " + std::to_string(check.failed));
    return check;
}

namespace
{
// One test record of a function: its header, its failed variables and the register rows that list them.
struct RecordRows
{
    std::string header;
    std::vector<std::string> variables; // sorted
    std::vector<size_t> rows;           // indexes into the register's rows
};

// A tested function in one log: the suite, its norm code and the function its headers name.
using FunctionGroup = std::tuple<std::string, int, std::string>;

FunctionGroup GroupOf(const std::string& suite, int norm, const std::string& header)
{
    return {suite, norm, HeaderFunction(header)};
}

RecordRows& RecordOf(std::vector<RecordRows>& records, const std::string& header)
{
    for (RecordRows& r : records)
        if (r.header == header)
            return r;
    records.push_back(RecordRows{header, {}, {}});
    return records.back();
}

// Where a record stands among its function's records in a log: the header's occurrence (" #n"), then its
// number ("-test-<n>").
std::pair<int, int> RecordOrder(const std::string& header)
{
    const auto number = [&](size_t at)
    {
        int n = 0;
        while (at < header.size() && header[at] >= '0' && header[at] <= '9')
            n = n * 10 + (header[at++] - '0');
        return n;
    };
    const size_t test = header.rfind("-test-");
    const size_t occurrence = header.rfind("] #");
    return {occurrence == std::string::npos ? 1 : number(occurrence + 3),
            test == std::string::npos ? 0 : number(test + 6)};
}

// Whether a failing record may be a listed one: it fails in some of the listed variables and in no other.
bool MayBe(const RecordRows& listed, const RecordRows& failing)
{
    return !failing.variables.empty() && std::includes(listed.variables.begin(), listed.variables.end(),
                                                       failing.variables.begin(), failing.variables.end());
}

// Pairs the register's records of a function with its failing records in order, a pair being a listed
// record and one that fails in some of its variables and no other (longest common subsequence); -1 where a
// record has no partner.
std::vector<int> PairInOrder(const std::vector<RecordRows>& listed, const std::vector<RecordRows>& failing)
{
    const size_t n = listed.size(), m = failing.size();
    std::vector<std::vector<int>> length(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            length[i][j] = MayBe(listed[i], failing[j]) ? length[i + 1][j + 1] + 1
                                                        : std::max(length[i + 1][j], length[i][j + 1]);
    std::vector<int> partner(n, -1);
    for (size_t i = 0, j = 0; i < n && j < m;)
    {
        if (MayBe(listed[i], failing[j]) && length[i][j] == length[i + 1][j + 1] + 1)
            partner[i++] = static_cast<int>(j++);
        else if (length[i + 1][j] >= length[i][j + 1])
            ++i;
        else
            ++j;
    }
    return partner;
}
} // namespace

RegisterUpdate UpdateRegister(const std::vector<SuiteLogContents>& logs, const std::string& registerText)
{
    RegisterUpdate update;
    std::vector<std::string> ignored;
    const std::vector<FailedCheck> rows = ReadRegister(registerText, ignored);
    std::map<FunctionGroup, std::vector<RecordRows>> listed, failing;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        RecordRows& r =
            RecordOf(listed[GroupOf(rows[i].suite, rows[i].norm, rows[i].header)], rows[i].header);
        r.variables.push_back(rows[i].variable);
        r.rows.push_back(i);
    }
    std::set<FunctionGroup> ran; // the functions that ran in their logs
    for (const SuiteLogContents& log : logs)
    {
        for (const std::string& header : log.headers)
            ran.insert(GroupOf(log.suite, log.norm, header));
        for (const FailedCheck& f : log.failures)
            RecordOf(failing[GroupOf(f.suite, f.norm, f.header)], f.header).variables.push_back(f.variable);
    }
    for (auto* groups : {&listed, &failing})
        for (auto& [group, records] : *groups)
            for (RecordRows& r : records)
                std::sort(r.variables.begin(), r.variables.end());
    // the register's records in the order their log wrote them (the register groups rows by reason)
    for (auto& [group, records] : listed)
        std::stable_sort(records.begin(), records.end(),
                         [](const RecordRows& a, const RecordRows& b)
                         { return RecordOrder(a.header) < RecordOrder(b.header); });

    std::vector<std::string> header(rows.size());
    std::vector<bool> drop(rows.size(), false);
    for (size_t i = 0; i < rows.size(); ++i)
        header[i] = rows[i].header;
    const std::vector<RecordRows> none;
    std::map<FunctionGroup, std::vector<bool>> taken; // by function, the failing records a row stands for
    for (const auto& [group, records] : listed)
    {
        if (ran.count(group) == 0)
            continue; // its function did not run: the rows stay as they are
        const auto found = failing.find(group);
        const std::vector<RecordRows>& now = found != failing.end() ? found->second : none;
        const std::vector<int> partner = PairInOrder(records, now);
        std::vector<bool>& paired = taken[group];
        paired.assign(now.size(), false);
        for (size_t i = 0; i < records.size(); ++i)
        {
            if (partner[i] >= 0)
                paired[static_cast<size_t>(partner[i])] = true;
            for (size_t k : records[i].rows)
            {
                const std::vector<std::string>* still =
                    partner[i] < 0 ? nullptr : &now[static_cast<size_t>(partner[i])].variables;
                if (still == nullptr || !std::binary_search(still->begin(), still->end(), rows[k].variable))
                {
                    drop[k] = true;
                    update.dropped.push_back(Describe(rows[k]) + " (" + rows[k].reason + ")");
                }
                else if (now[static_cast<size_t>(partner[i])].header != rows[k].header)
                {
                    header[k] = now[static_cast<size_t>(partner[i])].header;
                    ++update.rekeyed;
                }
            }
        }
    }
    // the failing records no row stands for
    for (const auto& [group, records] : failing)
    {
        const auto paired = taken.find(group);
        const auto& [suite, norm, function] = group;
        for (size_t j = 0; j < records.size(); ++j)
            if (paired == taken.end() || !paired->second[j])
                for (const std::string& variable : records[j].variables)
                    update.missing.push_back(suite + " " + std::to_string(norm) + " " + records[j].header +
                                             " " + variable);
    }

    // the register's text again: its lines in their order, a row with its new header or left out
    std::map<int, size_t> rowOfLine;
    for (size_t i = 0; i < rows.size(); ++i)
        rowOfLine[rows[i].line] = i;
    const std::vector<std::string> lines = SplitLines(registerText);
    for (size_t n = 0; n < lines.size(); ++n)
    {
        const auto row = rowOfLine.find(static_cast<int>(n + 1));
        if (row == rowOfLine.end())
        {
            update.text += lines[n] + "\n";
            continue;
        }
        const FailedCheck& r = rows[row->second];
        if (drop[row->second])
            continue;
        if (header[row->second] == r.header)
        {
            update.text += lines[n] + "\n";
            continue;
        }
        update.text += r.suite + "\t" + std::to_string(r.norm) + "\t" + header[row->second] + "\t" +
                       r.variable + "\t" + r.reason + "\n";
    }
    return update;
}

std::string DescribeCheck(const RegisterCheck& check)
{
    std::ostringstream out;
    out << "Self-test: " << check.run << " verdicts run, " << check.passed << " passed, " << check.failed
        << " failed; " << check.registered << " registered (" << check.matched << " failing as listed, "
        << check.notRunYet.size() << " not run yet)\n";
    // per log: its verdicts, and the register's rows by the kind of their reason
    for (const SuiteTally& t : check.tallies)
    {
        out << "  " << t.suite << " " << t.norm << ": " << t.run << " run, " << t.passed << " passed, "
            << t.failed << " failed";
        for (const auto& [kind, n] : t.verdictsByKind)
            out << ", " << (kind.empty() ? "?" : kind) << " " << n;
        out << "; rows";
        int rows = 0;
        for (const auto& [kind, n] : t.rowsByKind)
            rows += n;
        out << " " << rows;
        for (const auto& [kind, n] : t.rowsByKind)
            out << ", " << (kind.empty() ? "?" : kind) << " " << n;
        out << "\n";
    }
    for (const std::string& row : check.notRunYet)
        out << "  not run yet: " << row << "\n";
    for (const std::string& error : check.errors)
        out << "  ERROR " << error << "\n";
    return out.str();
}
} // namespace krunittest
