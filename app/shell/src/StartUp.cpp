// The settings of a run before the window system starts.
#include <vlbshell/StartUp.h>

#include <krlib/krlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <win32/codepage.h>

namespace
{
// The verbs that write output without a user.
const char* const kOutputVerbs[] = {"print", "rtf", "txt", "csv", "saveas", "silent"};

void ToStandardError(const char* text, const char* caption, UINT)
{
    std::string line = win32::Utf8FromAnsi(caption != nullptr && *caption != '\0' ? caption : "krvlb");
    line += ": ";
    line += win32::Utf8FromAnsi(text != nullptr ? text : "");
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    std::fprintf(stderr, "%s\n", line.c_str());
}
} // namespace

bool IsRunWithoutUser(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        if (argv[i] == nullptr || !krlib::IsSwitchArgument(argv[i]))
            continue;
        std::string name = argv[i] + 1;
        name = name.substr(0, name.find('='));
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* verb : kOutputVerbs)
            if (name == verb)
                return true;
    }
    return false;
}

void PrepareRun(int argc, char** argv)
{
    // A test run shows no box either: what it says outside a project (a wrong folder, a file it cannot
    // make) goes to standard error.
    for (int i = 1; i < argc; ++i)
        if (argv[i] != nullptr &&
            (strcasecmp(argv[i], "/mvtest") == 0 || strcasecmp(argv[i], "/mvtestauto") == 0))
            krlib::SetUnshownMessageSink(&ToStandardError);
    if (!IsRunWithoutUser(argc, argv))
        return;
    // No window shows: the window system draws off screen unless the caller chose otherwise.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    KRLIB_SetQuestionsAllowed(FALSE);
    krlib::SetUnshownMessageSink(&ToStandardError);
}
