// krunittest_check RESULTS REGISTER [CODE] [--update]: holds the logs of a self-test run in the folder
// RESULTS against the register of expected failures; prints the totals and every difference and ends with
// 1 when there is one. With --update the register is first written anew from the logs (its rows re-keyed
// to the records they belong to after cases were inserted, rows that no longer fail left out); failures
// without a row are printed and still fail the check.
#include <krunittest/register.h>
#include <win32/replace.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char** argv)
{
    bool update = false;
    std::vector<const char*> args;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--update") == 0)
            update = true;
        else
            args.push_back(argv[i]);
    }
    if (args.size() < 2 || args.size() > 3)
    {
        std::cerr << "usage: krunittest_check RESULTS REGISTER [CODE] [--update]\n";
        return 2;
    }
    const char* results = args[0];
    const char* registerFile = args[1];
    std::string text;
    {
        std::ifstream in(registerFile, std::ios::binary);
        if (!in)
        {
            std::cerr << "the register " << registerFile << " cannot be read\n";
            return 2;
        }
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (update)
    {
        std::vector<std::string> missing;
        const std::vector<krunittest::SuiteLogContents> logs = krunittest::ReadSuiteLogs(results, missing);
        if (!missing.empty())
        {
            for (const std::string& m : missing)
                std::cerr << m << "\n";
            std::cerr << "the register is not written from an incomplete run\n";
            return 2;
        }
        const krunittest::RegisterUpdate u = krunittest::UpdateRegister(logs, text);
        if (u.text != text)
        {
            // whole or not at all: a failed write leaves the register as it was
            if (!win32::WriteFileReplacing(registerFile, u.text))
            {
                std::cerr << "the register " << registerFile << " cannot be written\n";
                return 2;
            }
            text = u.text;
        }
        std::cout << "Register updated: " << u.rekeyed << " rows re-keyed, " << u.dropped.size()
                  << " left out, " << u.missing.size() << " failures without a row\n";
        for (const std::string& d : u.dropped)
            std::cout << "  left out (fails no more): " << d << "\n";
        for (const std::string& m : u.missing)
            std::cout << "  needs a row with its reason: " << m << "\n";
    }
    const krunittest::RegisterCheck check =
        krunittest::CheckAgainstRegister(results, text, args.size() > 2 ? args[2] : "KRVLB");
    std::cout << krunittest::DescribeCheck(check);
    return check.Passed() ? 0 : 1;
}
