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
    // One message a line: the text's own line breaks become blanks; a name in it is shown as it is (a
    // newline in a file name too).
    std::string line = caption != nullptr && *caption != '\0' ? caption : "krvlb";
    line += ": ";
    line += text != nullptr ? text : "";
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    std::fprintf(stderr, "%s\n", win32::NativeName(line).c_str());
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

bool HasScreen()
{
    auto set = [](const char* name)
    {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const std::string platforms = chosen != nullptr ? chosen : "";
    if (platforms.empty())
        return set("DISPLAY") || set("WAYLAND_DISPLAY");
    // A list of platforms ("wayland;xcb"): the first that can show windows. Any other platform (offscreen,
    // vnc) is the caller's own choice.
    size_t from = 0;
    for (;;)
    {
        const size_t end = platforms.find(';', from);
        const std::string platform = platforms.substr(from, end == std::string::npos ? end : end - from);
        if (platform.rfind("xcb", 0) == 0       ? set("DISPLAY")
            : platform.rfind("wayland", 0) == 0 ? set("WAYLAND_DISPLAY")
                                                : !platform.empty())
            return true;
        if (end == std::string::npos)
            return false;
        from = end + 1;
    }
}

bool PrepareRun(int argc, char** argv)
{
    // A test run shows no box either: what it says outside a project (a wrong folder, a file it cannot
    // make) goes to standard error; without a screen it draws off screen.
    bool test = false;
    for (int i = 1; i < argc; ++i)
        if (argv[i] != nullptr &&
            (strcasecmp(argv[i], "/mvtest") == 0 || strcasecmp(argv[i], "/mvtestauto") == 0))
            test = true;
    if (test)
    {
        krlib::SetUnshownMessageSink(&ToStandardError);
        if (!HasScreen())
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    if (!IsRunWithoutUser(argc, argv))
    {
        // The main window needs a screen: without one the run would wait for ever for a user it cannot
        // show itself to.
        if (test || HasScreen())
            return true;
        std::fprintf(stderr, "krvlb: there is no screen to show the main window on (DISPLAY is not set); "
                             "give an output such as /txt=FILE to run without a window\n");
        return false;
    }
    // No window shows: the window system draws off screen unless the caller chose otherwise.
    setenv("QT_QPA_PLATFORM", "offscreen", HasScreen() ? 0 : 1);
    KRLIB_SetQuestionsAllowed(FALSE);
    krlib::SetUnshownMessageSink(&ToStandardError);
    return true;
}
