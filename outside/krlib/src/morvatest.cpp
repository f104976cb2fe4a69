// The automatic test mode's block and run state, the command line and the shell verbs.
#include "internal.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <krlib/krlib.h>
#include <krlib/shellverbs.h>
#include <string>
#include <vector>
#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/guard.h>
#include <win32/identity.h>
#include <win32/paths.h>
#include <win32/process.h>
#include <win32/replace.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
MorvaTestPars MakePars()
{
    MorvaTestPars p{};
    p.iOverwrite = -1;
    return p;
}

MorvaTestPars g_pars = MakePars();
BOOL g_auto = FALSE;
BOOL g_unit = FALSE;
BOOL g_csv = FALSE;
std::string g_prjFile;
std::string g_refFile;
HANDLE g_refOutput = nullptr;
std::string g_messages;

std::vector<std::string> g_args;
bool g_argsSet = false;
std::string g_commandLine;

KRLIB_SHELLVERBS g_verbs{};
BOOL g_silent = FALSE;
krlib::ShellVerbsError g_error;
CMvProjectFile* g_projectFile = nullptr;
krlib::ShellVerbsTarget* g_target = nullptr;

std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(win32::AnsiToLower(static_cast<unsigned char>(c)));
    return s;
}

std::string Unquote(std::string s)
{
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        return s.substr(1, s.size() - 2);
    return s;
}

// The program's own arguments, read once from the process when no one has set them.
void EnsureArgs()
{
    if (g_argsSet)
        return;
    g_argsSet = true;
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t start = 0;
    while (start < all.size())
    {
        size_t end = all.find('\0', start);
        if (end == std::string::npos)
            end = all.size();
        g_args.push_back(krlib::InsideCommandLineArgument(all.substr(start, end - start)));
        start = end + 1;
    }
}

std::string Join(const std::vector<std::string>& args)
{
    std::string text;
    for (const std::string& a : args)
    {
        if (!text.empty())
            text += ' ';
        bool quote = a.find(' ') != std::string::npos && a.front() != '"';
        text += quote ? "\"" + a + "\"" : a;
    }
    return text;
}

// A token that begins as a switch does but names none of the program's switches, and is no path: "/bogus",
// "-x". An absolute path that does not exist yet ("/home/ann/new.vlb") has a folder part and stays a path.
bool IsUnknownSwitch(const std::string& token)
{
    if (token.size() < 2 || (token[0] != '/' && token[0] != '-'))
        return false;
    if (token[0] == '-')
        return true;
    if (token.find_first_of("/\\", 1) != std::string::npos)
        return false;
    struct stat st
    {
    };
    return ::stat(token.c_str(), &st) != 0;
}

// The native absolute form of an inside path, or empty when it has none.
std::string AbsoluteNative(const std::string& inside)
{
    std::string native;
    if (inside.empty() || !win32::NativePath(inside, native) || native.empty())
        return {};
    native = win32::AbsolutePath(native);
    return native[0] == '/' ? native : std::string();
}

// Longer than the system allows: the whole path (PATH_MAX), or one of its names (NAME_MAX), as Linux
// counts them, in the native bytes.
bool IsTooLong(const std::string& inside)
{
    const std::string native = AbsoluteNative(inside);
    if (native.size() >= PATH_MAX)
        return true;
    size_t from = 0;
    for (size_t slash; (slash = native.find('/', from)) != std::string::npos; from = slash + 1)
        if (slash - from > NAME_MAX)
            return true;
    return native.size() - from > NAME_MAX;
}

// An output replaced through a temporary beside it whose folder leaves the temporary no room within
// PATH_MAX: too long to be written whole. A pipe or a device is written in place.
bool LeavesNoRoomForTemporary(const std::string& inside)
{
    const std::string native = AbsoluteNative(inside);
    struct stat st
    {
    };
    if (native.empty() || (::stat(native.c_str(), &st) == 0 && !S_ISREG(st.st_mode)))
        return false;
    return !win32::TemporaryFits(native);
}

// Whether two inside paths name one file: the same file (device and inode) when both exist, else the
// same place (a name exactly as given: two names that differ in case are two files).
bool IsSameFile(const std::string& a, const std::string& b)
{
    const std::string na = AbsoluteNative(a), nb = AbsoluteNative(b);
    if (na.empty() || nb.empty())
        return a == b;
    return win32::IsSameFile(na, nb);
}

// The file an output verb given without a name writes: the project's path with the output's extension
// (the project file object derives it so: PROJECT.txt, PROJECT.rtf, PROJECT.csv).
std::string DefaultOutput(const std::string& project, int verb)
{
    const char* extension = verb == KRLIB_SHELLVERB_RTF    ? ".rtf"
                            : verb == KRLIB_SHELLVERB_TEXT ? ".txt"
                                                           : ".csv";
    // Only the file name has an extension (as MvReplaceExtension takes it).
    const size_t slash = project.find_last_of("\\/");
    const size_t name = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = project.rfind('.');
    return (dot != std::string::npos && dot > name ? project.substr(0, dot) : project) + extension;
}

bool IsPdfName(const std::string& name)
{
    return name.size() > 4 && win32::AnsiCompareNoCase(name.substr(name.size() - 4), ".pdf") == 0;
}

BOOL Detect(const std::vector<std::string>& tokens, KRLIB_SHELLVERBS* verbs)
{
    if (verbs == nullptr)
        return FALSE;
    KRLIB_SHELLVERBS v{};
    krlib::ShellVerbsError error;
    auto fail =
        [&error](krlib::ShellVerbsProblem problem, const std::string& first, const std::string& second = {})
    {
        if (error.problem == krlib::ShellVerbsProblem::None)
            error = {problem, first, second};
    };
    std::string project, printer, saveAs;
    std::string outputs[KRLIB_SHELLVERB_CSV + 1]; // by verb
    std::vector<std::string> seen;
    g_silent = FALSE;
    for (size_t i = 1; i < tokens.size(); ++i)
    {
        const std::string& t = tokens[i];
        std::string low = Lower(t);
        if (!krlib::IsSwitchArgument(t.c_str()))
        {
            if (IsUnknownSwitch(t))
                fail(krlib::ShellVerbsProblem::UnknownSwitch, t);
            else if (project.empty())
                project = t;
            else
                fail(krlib::ShellVerbsProblem::SecondProject, project, t);
            continue;
        }
        std::string name = low.substr(1), value;
        size_t eq = name.find('=');
        if (eq != std::string::npos)
        {
            value = Unquote(t.substr(eq + 2));
            name.resize(eq);
        }
        static const char* const kVerbs[] = {"open", "print", "rtf", "txt", "csv", "saveas", "silent"};
        if (std::find(std::begin(kVerbs), std::end(kVerbs), name) != std::end(kVerbs))
        {
            if (std::find(seen.begin(), seen.end(), name) != seen.end())
                fail(krlib::ShellVerbsProblem::RepeatedSwitch, t);
            seen.push_back(name);
        }
        if (name == "open")
        {
            v.flags[KRLIB_SHELLVERB_OPEN] = 1;
            if (!value.empty())
            {
                if (!project.empty() && project != value)
                    fail(krlib::ShellVerbsProblem::SecondProject, project, value);
                project = value;
            }
        }
        else if (name == "print")
        {
            v.flags[KRLIB_SHELLVERB_PRINT] = 1;
            printer = value;
        }
        else if (name == "rtf")
        {
            v.flags[KRLIB_SHELLVERB_RTF] = 1;
            outputs[KRLIB_SHELLVERB_RTF] = value;
        }
        else if (name == "txt")
        {
            v.flags[KRLIB_SHELLVERB_TEXT] = 1;
            outputs[KRLIB_SHELLVERB_TEXT] = value;
        }
        else if (name == "csv")
        {
            v.flags[KRLIB_SHELLVERB_CSV] = 1;
            outputs[KRLIB_SHELLVERB_CSV] = value;
        }
        else if (name == "saveas")
        {
            if (value.empty())
                fail(krlib::ShellVerbsProblem::NoFile, t);
            else
            {
                v.flags[KRLIB_SHELLVERB_SAVEAS] = 1;
                saveAs = value;
            }
        }
        else if (name == "silent")
            g_silent = TRUE;
    }
    // A run with an output verb, or a silent one, has no user: what it cannot do is an error, before
    // anything is written.
    const bool withoutUser =
        std::any_of(seen.begin(), seen.end(), [](const std::string& n) { return n != "open"; });
    if (withoutUser)
    {
        if (project.empty())
            fail(krlib::ShellVerbsProblem::NoProject, "");
        struct File
        {
            std::string name;
            bool mayBeProject; // a save of the project over itself
            bool output;       // an output, not the project saved
        };
        std::vector<File> files;
        for (int verb : {KRLIB_SHELLVERB_RTF, KRLIB_SHELLVERB_TEXT, KRLIB_SHELLVERB_CSV})
            if (!outputs[verb].empty())
                files.push_back({outputs[verb], false, true});
            else if (v.flags[verb] && !project.empty())
                files.push_back({DefaultOutput(project, verb), false, true});
        if (IsPdfName(printer))
            files.push_back({printer, false, true});
        // Saving a project over itself replaces that file with the project; a descriptor of the project's
        // file would take the project in where it stands, after the project. (A save over a project that
        // another copy has open is refused when it is saved.)
        if (!saveAs.empty())
            files.push_back({saveAs, win32::DescriptorOf(AbsoluteNative(saveAs)) < 0, false});
        if (!project.empty() && IsTooLong(project))
            fail(krlib::ShellVerbsProblem::PathTooLong, project);
        for (size_t a = 0; a < files.size(); ++a)
        {
            const std::string& name = files[a].name;
            if (IsTooLong(name) || LeavesNoRoomForTemporary(name))
                fail(krlib::ShellVerbsProblem::PathTooLong, name);
            if (!project.empty() && !files[a].mayBeProject && IsSameFile(name, project))
                fail(krlib::ShellVerbsProblem::OutputIsProject, name);
            // An output writes over no project that another copy of the program has open (its guard).
            else if (files[a].output && win32::IsGuardedElsewhere(AbsoluteNative(name)))
                fail(krlib::ShellVerbsProblem::OutputIsOpenProject, name);
            for (size_t b = a + 1; b < files.size(); ++b)
                if (IsSameFile(name, files[b].name))
                    fail(krlib::ShellVerbsProblem::SharedOutput, name);
        }
        if (!project.empty())
            v.flags[KRLIB_SHELLVERB_OPEN] = 1;
    }
    g_error = withoutUser ? error : krlib::ShellVerbsError{};
    if (!v.flags[KRLIB_SHELLVERB_OPEN] && g_error.problem == krlib::ShellVerbsProblem::None)
        return FALSE;
    if (withoutUser)
        v.flags[KRLIB_SHELLVERB_PENDING] = 1;
    v.flags[KRLIB_SHELLVERB_DETECTED] = 1;
    *verbs = v;
    if (g_target != nullptr && !project.empty())
    {
        g_target->SetShellVerbsProject(project.c_str());
        // The project file's kind of an output file is its verb's number.
        for (int verb : {KRLIB_SHELLVERB_RTF, KRLIB_SHELLVERB_TEXT, KRLIB_SHELLVERB_CSV})
            if (!outputs[verb].empty())
                g_target->SetShellVerbsOutputFile(verb, outputs[verb].c_str());
        g_target->SetShellVerbsPrinter(printer.c_str());
        g_target->SetShellVerbsOutputProject(saveAs.c_str());
    }
    return TRUE;
}

void Record(const std::string& resultPath, const char* key, int value)
{
    if (resultPath.empty())
        return;
    const std::string file = krlib::MorvaTestStatusFile(resultPath);
    MV_SettingSetInt("MorvaTest", key, value, file.c_str());
    MV_SettingEndXML(file.c_str(), TRUE);
}
} // namespace

namespace krlib
{
bool IsSwitchArgument(const char* argument)
{
    if (argument == nullptr || (argument[0] != '/' && argument[0] != '-') || argument[1] == '\0')
        return false;
    std::string text = Lower(argument + 1);
    // A letter option: one letter, then "=" or ":" and its value.
    if (text.size() >= 3 && (text[1] == '=' || text[1] == ':') &&
        std::isalpha(static_cast<unsigned char>(text[0])))
        return true;
    std::string name = text.substr(0, text.find('='));
    static const char* const kNames[] = {// shell verbs
                                         "open", "print", "rtf", "txt", "csv", "saveas", "silent",
                                         // host link, language, frame programs, tracing
                                         "w", "i", "o", "taal", "frm", "frmklein", "debug",
                                         // automatic test mode
                                         "mvtest", "mvtestauto", "mvtestio", "mvtestgui", "mvtestreinit",
                                         "mvtestextra", "mvtestlistonly", "nomvtestauto", "nmvtestauto",
                                         "overwrite", "batch"};
    for (const char* known : kNames)
        if (name == known)
            return true;
    return name.find("testpath") != std::string::npos || name.find("resultpath") != std::string::npos;
}

std::string InsideCommandLineArgument(const std::string& native)
{
    if (IsSwitchArgument(native.c_str()))
    {
        // The value of a switch that names a file: "/txt=/tmp/beam.txt". A printer's is a file only when it
        // names a PDF: any other value is a printer's name and is said as it was given.
        size_t separator = native.find_first_of("=:");
        if (separator == std::string::npos || separator + 1 >= native.size())
            return win32::AnsiFromUtf8(native);
        const std::string name = Lower(native.substr(1, separator - 1));
        const std::string head = win32::AnsiFromUtf8(native.substr(0, separator + 1));
        const std::string value = native.substr(separator + 1);
        const bool printer = name == "print" && !IsPdfName(native);
        if (!printer && value[0] == '/')
            return head + win32::InsidePath(value);
        // A relative file name, or a printer's name, is any bytes a name may be: it keeps them all.
        return head + win32::InsideName(value);
    }
    // A token like "/bogus" names no file and none of the switches: it stays as given, so that it is told
    // as an unknown switch.
    if (!native.empty() && native[0] == '/' && !IsUnknownSwitch(native))
        return win32::InsidePath(native);
    // A relative name of an existing file (a link too, also one that leads nowhere) is made absolute, so
    // that it stays the same file: its folder as the kernel resolves it, its own name as given. A link is
    // not followed, so that what is named after the project lands beside the name given.
    const size_t slash = native.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : native.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
    struct stat st
    {
    };
    const std::string absolute =
        name.empty() || name == "." || name == ".." || ::lstat(native.c_str(), &st) != 0
            ? std::string()
            : win32::ResolvedPath(folder);
    if (!absolute.empty())
        return win32::InsidePath((absolute == "/" ? "" : absolute) + ("/" + name));
    return win32::InsideName(native);
}

std::string MorvaTestStatusFile(const std::string& resultPath)
{
    std::string file = resultPath;
    if (!file.empty() && file.back() != '\\')
        file += '\\';
    return file + "MorvaTest.status";
}

bool ShellVerbsSilent()
{
    return g_silent != FALSE;
}

const ShellVerbsError& GetShellVerbsError()
{
    return g_error;
}

void RegisterShellVerbsProjectFile(CMvProjectFile* object, ShellVerbsTarget* target)
{
    g_projectFile = object;
    g_target = target;
}
} // namespace krlib

MorvaTestPars* KRLIB_GetMorvaTestPars()
{
    return &g_pars;
}

void KRLIB_SetMorvaTestPars(const MorvaTestPars* pars)
{
    if (pars != nullptr && pars != &g_pars)
        std::memcpy(&g_pars, pars, sizeof g_pars);
}

BOOL KRLIB_GetMorvaTestAuto()
{
    return g_auto;
}

void KRLIB_SetMorvaTestAuto(BOOL on)
{
    g_auto = on ? TRUE : FALSE;
}

BOOL KRLIB_GetMorvaTestGUI()
{
    return g_pars.bGui;
}

BOOL KRLIB_GetMorvaTestReinit()
{
    return g_pars.bReinit;
}

BOOL KRLIB_GetMorvaTestExtra()
{
    return g_pars.bExtra;
}

void KRLIB_SetMorvaTestExtra(BOOL on)
{
    g_pars.bExtra = on ? 1 : 0;
}

BOOL KRLIB_GetMorvaTestListOnly()
{
    return g_pars.bListOnly;
}

BOOL KRLIB_GetMorvaTestIO()
{
    return g_pars.bIO;
}

void KRLIB_SetMorvaTestIO(BOOL on)
{
    g_pars.bIO = on ? 1 : 0;
}

int KRLIB_GetMorvaTestOverwriteMode()
{
    return g_pars.iOverwrite;
}

BOOL KRLIB_GetMorvaTestUnit()
{
    return g_unit;
}

void KRLIB_SetMorvaTestUnit(BOOL on)
{
    g_unit = on;
}

void KRLIB_SetMorvaTestCSV(BOOL on)
{
    g_csv = on;
}

BOOL KRLIB_GetMorvaTestCSV()
{
    return g_csv;
}

void KRLIB_SetMorvaTestPrjFile(LPCSTR file)
{
    g_prjFile = file ? file : "";
}

LPCSTR KRLIB_GetMorvaTestPrjFile()
{
    return g_prjFile.c_str();
}

void KRLIB_SetMorvaTestRefFile(LPCSTR file)
{
    std::string f = file ? file : "";
    if (f != g_refFile)
        KRLIB_CloseMorvaTestRefOutput();
    g_refFile = f;
}

LPCSTR KRLIB_GetMorvaTestRefFile()
{
    return g_refFile.c_str();
}

HANDLE KRLIB_GetMorvaTestRefOutputHandle()
{
    // Kept aside in memory: the test mode writes it into the reference file, whole, when the project is
    // done (krlib::TakeMorvaTestRefOutput).
    if (g_refOutput == nullptr && !g_refFile.empty())
    {
        HANDLE h = win32::CreateMemoryFile("krvlb-reference");
        if (h != INVALID_HANDLE_VALUE)
            g_refOutput = h;
    }
    return g_refOutput;
}

namespace krlib
{
std::string TakeMorvaTestRefOutput()
{
    std::string bytes;
    if (g_refOutput != nullptr)
        win32::ReadWholeFile(g_refOutput, bytes);
    KRLIB_CloseMorvaTestRefOutput();
    return bytes;
}
} // namespace krlib

void KRLIB_CloseMorvaTestRefOutput()
{
    if (g_refOutput != nullptr)
        CloseHandle(g_refOutput);
    g_refOutput = nullptr;
}

void KRLIB_MorvaTest_Status(LPCSTR resultPath, int status)
{
    Record(resultPath ? resultPath : "", "Status", status);
}

void KRLIB_MorvaTest_Count(LPCSTR resultPath, int files, int run)
{
    Record(resultPath ? resultPath : "", "Files", files);
    Record(resultPath ? resultPath : "", "Run", run);
}

LPCSTR KRLIB_MorvaTest_GetIniFile()
{
    static std::string file;
    char folder[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, folder);
    file = std::string(folder) + "\\Morvath Calcora\\MorvaTest\\MorvTest.ini";
    return file.c_str();
}

BOOL KRLIB_IsMorvaTestXmlDirectory(LPCSTR folder)
{
    if (folder == nullptr || *folder == '\0')
        return FALSE;
    std::string name(GetProgramXmlFile());
    name = name.substr(name.find_last_of("\\/") + 1);
    std::string path(folder);
    if (path.back() != '\\')
        path += '\\';
    return !name.empty() && GetFileAttributesA((path + name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void KRLIB_MvTest_InitTekstMeldingen()
{
    g_messages.clear();
}

void KRLIB_MvTest_AddTekstMelding(LPCSTR text)
{
    if (text == nullptr)
        return;
    g_messages += text;
    if (g_messages.empty() || g_messages.back() != '\n')
        g_messages += '\n';
}

LPCSTR KRLIB_MvTest_GetTekstMeldingen()
{
    return g_messages.c_str();
}

// ---- command line ----

LPCSTR KRLIB_SetCommandLine(int count, char** args)
{
    g_args.clear();
    g_argsSet = true;
    for (int i = 0; i < count && args != nullptr; ++i)
        g_args.emplace_back(args[i] != nullptr ? args[i] : "");
    g_commandLine = Join(g_args);
    return g_commandLine.c_str();
}

int KRLIB_SetCommandLineAsText(int count, char args[][260], LPSTR buffer, int size)
{
    g_args.clear();
    g_argsSet = true;
    for (int i = 0; i < count && args != nullptr; ++i)
        g_args.emplace_back(args[i], strnlen(args[i], 260));
    g_commandLine = Join(g_args);
    if (buffer != nullptr && size > 0)
        std::snprintf(buffer, static_cast<size_t>(size), "%s", g_commandLine.c_str());
    return static_cast<int>(g_commandLine.size());
}

LPCSTR KRLIB_GetCommandLineAsText()
{
    EnsureArgs();
    g_commandLine = Join(g_args);
    return g_commandLine.c_str();
}

int KRLIB_GetCommandLine_argc()
{
    EnsureArgs();
    return static_cast<int>(g_args.size());
}

const char* KRLIB_GetCommandLine_strArg(int index)
{
    EnsureArgs();
    if (index < 0 || index >= static_cast<int>(g_args.size()))
        return "";
    return g_args[static_cast<size_t>(index)].c_str();
}

BOOL KRLIB_IsItemInCommandLine(LPCSTR item)
{
    EnsureArgs();
    if (item == nullptr)
        return FALSE;
    for (size_t i = 1; i < g_args.size(); ++i)
        if (win32::AnsiCompareNoCase(g_args[i], item) == 0)
            return TRUE;
    return FALSE;
}

// ---- shell verbs ----

KRLIB_SHELLVERBS* KRLIB_GetShellVerbs()
{
    return &g_verbs;
}

BOOL KRLIB_DetectShellVerbs(LPCSTR commandLine, KRLIB_SHELLVERBS* verbs)
{
    std::vector<std::string> tokens = win32::SplitCommandLine(commandLine ? commandLine : "");
    return Detect(tokens, verbs);
}

BOOL KRLIB_DetectShellVerbs_byArg(int count, char** args, KRLIB_SHELLVERBS* verbs)
{
    std::vector<std::string> tokens;
    for (int i = 0; i < count && args != nullptr; ++i)
        tokens.emplace_back(args[i] ? args[i] : "");
    return Detect(tokens, verbs);
}

BOOL KRLIB_GetShellVerbsAnyOutput()
{
    return g_verbs.flags[KRLIB_SHELLVERB_PRINT] || g_verbs.flags[KRLIB_SHELLVERB_RTF] ||
           g_verbs.flags[KRLIB_SHELLVERB_TEXT] || g_verbs.flags[KRLIB_SHELLVERB_CSV] ||
           g_verbs.flags[KRLIB_SHELLVERB_SAVEAS];
}

void KRLIB_SetShellVerbs_Init(const KRLIB_SHELLVERBS* verbs)
{
    if (verbs != nullptr && verbs != &g_verbs)
        g_verbs = *verbs;
}

void KRLIB_SetShellVerbs_Exit()
{
    g_verbs = KRLIB_SHELLVERBS{};
    g_silent = FALSE;
    g_error = krlib::ShellVerbsError{};
}

void KRLIB_SetShellVerbsSilent(BOOL silent)
{
    g_silent = silent;
}

BOOL KRLIB_GetShellVerbsSilent()
{
    return g_silent;
}

void KRLIB_GetShellVerbs_DebugPrint()
{
    std::string line = "Shell verbs:";
    for (int i = 0; i < 16; ++i)
        if (g_verbs.flags[i])
            line += " " + std::to_string(i);
    KRFRMLIB_DebugPrint("%s\n", line.c_str());
}

CMvProjectFile* KRLIB_GetShellVerbsProjectFile()
{
    return g_projectFile;
}
