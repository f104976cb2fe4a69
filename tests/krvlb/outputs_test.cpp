// The files the output verbs write: every output goes through the one output writer, so a full disk or a
// write-protected target leaves the old file whole and the run says why; a pipe is written and never read.
#include "run.h"

#include <gtest/gtest.h>
#include <testkit.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>

namespace
{
using namespace krvlbtest;

// Every verb that writes a file, with the name of its target in the user's folder.
const struct
{
    const char* verb;
    const char* target;
} kOutputs[] = {{"/txt=", "out.txt"}, {"/rtf=", "out.rtf"}, {"/saveas=", "out.vlb"}, {"/print=", "out.pdf"}};

// The files in the user's folder besides the project, the target, the run's standard error and the
// registry.
std::vector<std::string> Leftovers(const User& user, const std::string& target)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(user.root))
    {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name != "b.vlb" && name != "stderr.txt" && name != "registry.xml" &&
            name != target)
            names.push_back(name);
    }
    return names;
}

// The message of an output that could not be written names the file as the user gave it, never in the
// program's own form ("Z:\...").
bool SaysCannotWrite(const std::string& errors, const std::string& target)
{
    return (errors.find("'" + target + "' cannot be written") != std::string::npos ||
            errors.find("Failed to save document " + target + ".") != std::string::npos) &&
           errors.find("Z:\\") == std::string::npos;
}

TEST(OutputFiles, OnAFullDiskTheOldFileStaysWholeAndTheRunSaysWhy)
{
    // A PDF was replaced by what fitted on the disk (nothing), and the run ended with 0.
    for (const auto& o : kOutputs)
    {
        SCOPED_TRACE(o.verb);
        User user;
        const std::string project = user.Path("b.vlb"), target = user.Path(o.target);
        std::filesystem::copy_file(Example("beam-300x500.vlb"), project);
        const std::string old(2000, 'o');
        std::ofstream(target, std::ios::binary) << old;
        // The user's settings are made before the disk is full.
        ASSERT_EQ(RunProgram(user, {project, "/silent"}).status, 0);
        Result result;
        {
            testkit::FileSizeLimit full(1024); // the disk is full for every new file
            result = RunProgram(user, {project, o.verb + target});
        }
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(SaysCannotWrite(result.errors, target)) << result.errors;
        EXPECT_EQ(ReadFile(target), old);
        EXPECT_EQ(Leftovers(user, o.target), std::vector<std::string>()) << "no temporary stays";
    }
}

TEST(OutputFiles, AWriteProtectedTargetIsRefusedAlikeByEveryVerb)
{
    // /print emptied a write-protected PDF; the other verbs replaced theirs through a new file.
    for (const auto& o : kOutputs)
    {
        SCOPED_TRACE(o.verb);
        User user;
        const std::string project = user.Path("b.vlb"), target = user.Path(o.target);
        std::filesystem::copy_file(Example("beam-300x500.vlb"), project);
        std::ofstream(target) << "old";
        ASSERT_EQ(chmod(target.c_str(), 0444), 0);
        Result result = RunProgram(user, {project, o.verb + target});
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(SaysCannotWrite(result.errors, target)) << result.errors;
        EXPECT_EQ(ReadFile(target), "old");
    }
}

TEST(OutputFiles, AnRtfIntoAPipeIsWrittenOnceAndNeverReadBack)
{
    // The RTF went on the clipboard by opening its file again: on a pipe the run waited for ever.
    User user;
    const std::string pipe = user.Path("out.rtf");
    ASSERT_TRUE(testkit::MakePipe(pipe));
    std::string received;
    std::thread reader([&] { received = ReadFile(pipe); });
    Result result = RunProgram(user, {Example("beam-300x500.vlb"), "/rtf=" + pipe});
    // A reader still waiting for a writer is let go.
    if (const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0)
        close(fd);
    reader.join();
    EXPECT_TRUE(result.exited) << "the run ended by itself";
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(received.rfind("{\\rtf1", 0), 0u) << received.substr(0, 40);
}

TEST(OutputFiles, StandardOutputIntoAPipeIsWrittenInPlaceByAnyName)
{
    // "/txt=/dev/stdout" into a pipe was refused: the link leads to "pipe:[...]", which names no file.
    for (const auto& [verb, start] : {std::pair<std::string, std::string>{"/txt=/dev/stdout", "File"},
                                      std::pair<std::string, std::string>{"/rtf=/proc/self/fd/1", "{\\rtf1"}})
    {
        SCOPED_TRACE(verb);
        User user;
        int ends[2] = {-1, -1};
        ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
        std::string received;
        std::thread reader(
            [&]
            {
                char buffer[4096];
                for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
                    received.append(buffer, static_cast<size_t>(n));
            });
        Result result = RunProgram(user, {Example("beam-300x500.vlb"), verb}, "", kRunSeconds, "", ends[1]);
        close(ends[1]);
        reader.join();
        close(ends[0]);
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_NE(received.find(start), std::string::npos) << received.substr(0, 80);
        EXPECT_NE(received.find("300"), std::string::npos);
    }
}

TEST(OutputFiles, ANameOfAnOpenDescriptorIsWrittenWhereItStandsByEveryVerb)
{
    // Into a file, "/txt=/dev/stdout >> log" erased the earlier log, and in "{ echo a; krvlb ...
    // /txt=/dev/fd/1; echo b; } > log" both echoed lines were lost: the descriptor's file was replaced.
    const std::string program = std::string(KRVLB_BIN_DIR) + "/krvlb";
    const std::string project = Example("beam-300x500.vlb");
    const struct
    {
        const char* verb;
        std::string start; // of what the verb writes
    } verbs[] = {{"/txt=", "\nProject           :"}, {"/rtf=", "{\\rtf1"}, {"/saveas=", ReadFile(project)}};
    const struct
    {
        const char* shell; // %V is the verb, %P the program and its project
        const char* before;
        const char* after;
    } lines[] = {
        {"echo earlier > log; %P %V/dev/stdout >> log", "earlier\n", ""},
        {"echo earlier > log; %P %V/proc/self/fd/1 >> log", "earlier\n", ""},
        {"{ echo a; %P %V/dev/fd/1; echo b; } > log", "a\n", "b\n"},
        {"echo earlier > log; %P %V/dev/stderr 2>> log", "earlier\n", ""},
        {"echo earlier > log; %P %V/dev/fd/4 4>> log", "earlier\n", ""},
    };
    for (const auto& v : verbs)
        for (const auto& l : lines)
        {
            SCOPED_TRACE(std::string(v.verb) + ": " + l.shell);
            User user;
            std::string line = l.shell;
            line.replace(line.find("%P"), 2, "'" + program + "' '" + project + "'");
            line.replace(line.find("%V"), 2, v.verb);
            Result result = RunProgram(user, {"-c", line}, "/bin/sh", kRunSeconds, user.root);
            EXPECT_TRUE(result.exited);
            EXPECT_EQ(result.status, 0) << result.errors;
            const std::string log = ReadFile(user.Path("log"));
            const std::string before = l.before, after = l.after;
            EXPECT_EQ(log.substr(0, before.size() + v.start.size()), before + v.start) << log.substr(0, 80);
            EXPECT_GE(log.size(), before.size() + v.start.size() + after.size());
            EXPECT_EQ(log.substr(log.size() - std::min(log.size(), after.size())), after);
        }
}

TEST(OutputFiles, ADescriptorOfTheProjectIsRefusedByEveryVerb)
{
    // "/saveas=/dev/fd/4 4>> p.vlb" appended the project to itself and ended with 0; /txt and /rtf were
    // refused so.
    const std::string program = std::string(KRVLB_BIN_DIR) + "/krvlb";
    const char* lines[] = {
        "%P p.vlb %V/dev/fd/4 4>> p.vlb",
        "%P p.vlb %V/dev/stdout >> p.vlb",
        "%P link.vlb %V/dev/fd/4 4>> p.vlb", // the project named through a link
        "%P p.vlb %V/proc/self/fd/1 >> link.vlb",
    };
    for (const char* verb : {"/txt=", "/rtf=", "/saveas="})
        for (const char* shell : lines)
        {
            SCOPED_TRACE(std::string(verb) + ": " + shell);
            User user;
            std::filesystem::copy_file(Example("beam-300x500.vlb"), user.Path("p.vlb"));
            std::filesystem::create_symlink("p.vlb", user.Path("link.vlb"));
            std::string line = shell;
            line.replace(line.find("%P"), 2, "'" + program + "'");
            line.replace(line.find("%V"), 2, verb);
            Result result = RunProgram(user, {"-c", line}, "/bin/sh", kRunSeconds, user.root);
            EXPECT_TRUE(result.exited);
            EXPECT_EQ(result.status, 1);
            EXPECT_NE(result.errors.find("is the project file being read"), std::string::npos)
                << result.errors;
            EXPECT_TRUE(ReadFile(user.Path("p.vlb")) == ReadFile(Example("beam-300x500.vlb")))
                << "the project byte for byte as it was";
        }
}

// The regular files under the user's folder, but the run's standard error, that hold the text.
std::vector<std::string> FilesHolding(const User& user, const std::string& text)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(user.root))
        if (entry.is_regular_file() && entry.path() != user.Path("stderr.txt") &&
            ReadFile(entry.path().string()).find(text) != std::string::npos)
            files.push_back(entry.path().string());
    return files;
}

TEST(OutputFiles, ANameOfADescriptorTheRunWasNotGivenIsRefusedByEveryVerb)
{
    // With descriptor 4 closed by the shell, or not passed on by a script, "/txt=/dev/fd/4" wrote the
    // printout into the program's own lock file, which had taken that number, and ended with 0.
    const std::string program = std::string(KRVLB_BIN_DIR) + "/krvlb";
    const std::string project = Example("beam-300x500.vlb");
    const struct
    {
        const char* verb;
        std::string mark;   // a part of what the verb writes
        const char* reason; // of the refusal
    } verbs[] = {{"/txt=", "\nProject           :", "(Bad file descriptor)"},
                 {"/rtf=", "{\\rtf1", "(Bad file descriptor)"},
                 {"/saveas=", ReadFile(project).substr(0, 64), "The handle is invalid."}};
    const std::string closed = "exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; exec %P %V";
    const std::string script = "exec python3 -c 'import os, subprocess, sys\n"
                               "os.dup2(os.open(\"mine\", os.O_WRONLY | os.O_CREAT, 0o644), 4)\n"
                               "sys.exit(subprocess.run(sys.argv[1:]).returncode)' %P %V";
    const struct
    {
        const char* how;
        std::string shell; // %P is the program and its project, %V the verb and the name
        const char* name;
    } callers[] = {
        {"closed by the shell", closed, "/dev/fd/4"},
        {"closed by the shell", closed, "/proc/self/fd/4"},
        {"not passed on by a script", script, "/dev/fd/4"},
    };
    for (const auto& v : verbs)
        for (const auto& c : callers)
        {
            SCOPED_TRACE(std::string(v.verb) + c.name + ", " + c.how);
            User user;
            std::ofstream(user.Path("mine"));
            std::string line = c.shell;
            line.replace(line.find("%P"), 2, "'" + program + "' '" + project + "'");
            line.replace(line.find("%V"), 2, v.verb + std::string(c.name));
            Result result = RunProgram(user, {"-c", line}, "/bin/sh", kRunSeconds, user.root);
            EXPECT_TRUE(result.exited);
            EXPECT_EQ(result.status, 1);
            EXPECT_TRUE(SaysCannotWrite(result.errors, c.name)) << result.errors;
            EXPECT_NE(result.errors.find(v.reason), std::string::npos) << result.errors;
            EXPECT_EQ(ReadFile(user.Path("mine")), "");
            EXPECT_EQ(FilesHolding(user, v.mark), std::vector<std::string>());
        }
}

TEST(OutputFiles, WhatCannotBeWrittenIsSaidForWhatItIsWithTheDiskAdviceOnlyWhereItFits)
{
    // "Check whether the disk is full or the file is write protected" stood before a link loop, a folder,
    // a socket and a link that leads nowhere, and /saveas onto a folder said "Access is denied.".
    const std::string advice = "Check whether the disk is full or the file is write protected.";
    const struct
    {
        const char* what;
        const char* reason;     // of /txt, /rtf and /print
        const char* saveReason; // of /saveas
    } targets[] = {
        {"folder", "(it is a folder)", "It is a folder."},
        {"loop", "(Too many levels of symbolic links)",
         "The name of the file cannot be resolved by the system."},
        {"socket", "(it is a socket)", "It is a socket."},
        {"dangling", "(it is a symbolic link that leads to no file)",
         "It is a symbolic link that leads to no file."},
        {"protected", "(Permission denied)", "Access is denied."},
    };
    for (const auto& o : kOutputs)
        for (const auto& t : targets)
        {
            SCOPED_TRACE(std::string(o.verb) + " " + t.what);
            User user;
            const std::string extension = std::filesystem::path(o.target).extension().string();
            const std::string target = user.Path(t.what + extension);
            const std::string what = t.what;
            int listener = -1;
            if (what == "folder")
                std::filesystem::create_directory(target);
            else if (what == "loop")
                std::filesystem::create_symlink(t.what + extension, target);
            else if (what == "dangling")
                std::filesystem::create_symlink("missing/target" + extension, target);
            else if (what == "socket")
            {
                listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                ASSERT_LT(target.size(), sizeof address.sun_path);
                std::memcpy(address.sun_path, target.c_str(), target.size() + 1);
                ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            }
            else
            {
                std::ofstream(target) << "old";
                chmod(target.c_str(), 0444);
            }
            Result result = RunProgram(user, {Example("beam-300x500.vlb"), o.verb + target});
            if (listener >= 0)
                close(listener);
            EXPECT_TRUE(result.exited);
            EXPECT_EQ(result.status, 1);
            EXPECT_TRUE(SaysCannotWrite(result.errors, target)) << result.errors;
            const bool save = std::string(o.verb) == "/saveas=";
            EXPECT_NE(result.errors.find(save ? t.saveReason : t.reason), std::string::npos) << result.errors;
            EXPECT_EQ(result.errors.find(advice) != std::string::npos, what == "protected" && !save)
                << result.errors;
        }
}

TEST(OutputFiles, APdfNameThatIsNoUtf8IsWrittenByItsBytesAndNoOtherFile)
{
    // The PDF's name passed through Qt, which holds such a byte as U+FFFD: another file was replaced, a
    // project was overwritten by its own printout, a name of 255 bytes was refused.
    const struct
    {
        const char* what;
        std::string project, pdf, other; // other: a file that stays as it is
    } cases[] = {
        {"beside its twin", "b.vlb", "Balk\xE9.pdf", "Balk\xEF\xBF\xBD.pdf"},
        {"the project its twin", "p\xEF\xBF\xBD.pdf", "p\xE9.pdf", ""},
        {"a name of 255 bytes", "b.vlb", std::string(251, '\xFF') + ".pdf", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        User user;
        const std::string project = user.Path(c.project);
        std::filesystem::copy_file(Example("beam-300x500.vlb"), project);
        if (!c.other.empty())
            std::ofstream(user.Path(c.other)) << "another file";
        Result result = RunProgram(user, {project, "/print=" + user.Path(c.pdf)});
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(ReadFile(user.Path(c.pdf)).rfind("%PDF-", 0), 0u);
        EXPECT_EQ(ReadFile(project), ReadFile(Example("beam-300x500.vlb")));
        if (!c.other.empty())
        {
            EXPECT_EQ(ReadFile(user.Path(c.other)), "another file");
        }
    }
}

TEST(OutputFiles, AnOutputWithoutANameGoesBesideTheProjectButNeverOverIt)
{
    // "/txt=" wrote PROJECT.txt without a check: a project named b.txt was overwritten by its own text.
    const struct
    {
        const char* project;
        std::vector<std::string> args; // "@" is the user's folder
        const char* written;           // the output file written, or null when the run is refused
        const char* message;
    } cases[] = {
        {"b.vlb", {"/txt="}, "b.txt", ""},
        {"b.vlb", {"/rtf="}, "b.rtf", ""},
        {"b.txt", {"/txt="}, nullptr, "is the project file being read"},
        {"b.vlb", {"/rtf=", "/saveas=@b.rtf"}, nullptr, "is named by two outputs"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.project) + " " + c.args[0]);
        User user;
        const std::string project = user.Path(c.project);
        std::filesystem::copy_file(Example("beam-300x500.vlb"), project);
        std::vector<std::string> args = {project};
        for (std::string a : c.args)
        {
            if (const size_t at = a.find('@'); at != std::string::npos)
                a.replace(at, 1, user.root + "/");
            args.push_back(a);
        }
        Result result = RunProgram(user, args);
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, c.written != nullptr ? 0 : 1) << result.errors;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
        EXPECT_EQ(ReadFile(project), ReadFile(Example("beam-300x500.vlb")));
        if (c.written != nullptr)
            EXPECT_NE(ReadFile(user.Path(c.written)).find("Beam 300x500"), std::string::npos);
        else
            EXPECT_FALSE(std::filesystem::exists(user.Path("b.rtf")));
    }
}

TEST(OutputFiles, EveryNameALinuxUserCanGiveIsWrittenAndShownAsGiven)
{
    // The names were taken as code page 1252 and Windows paths: a CJK name became "??" (overwriting another
    // file), a backslash made a folder, a quote was dropped, a tab split the argument, a name of 244 to
    // 255 bytes was refused (its temporary's name was longer).
    const std::string names[] = {"plan \xE5\xB7\xA5\xE7\xA8\x8B",
                                 "\xC5\x81\xC3\xB3"
                                 "d\xC5\xBA \xF0\x9F\x98\x80",
                                 "x\\y",
                                 "a\"b",
                                 "t\tb",
                                 "n\nb",
                                 "-lead",
                                 "c:d*e?f",
                                 std::string(250, 'L')}; // with ".copy", NAME_MAX bytes
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        User user;
        // The project under that name, the outputs under it too, given as relative paths in its folder.
        const std::string project = name + ".vlb";
        std::filesystem::copy_file(Example("beam-300x500.vlb"), user.Path(project));
        std::ofstream(user.Path("plan ??.txt")) << "another file";
        Result result = RunProgram(user, {project, "/txt=" + name + ".txt", "/saveas=" + name + ".copy"}, "",
                                   kRunSeconds, user.root);
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 0) << result.errors;
        const std::string text = ReadFile(user.Path(name + ".txt"));
        EXPECT_NE(text.find("Beam 300x500"), std::string::npos);
        // The head names the project as it is; a control character as its picture.
        std::string shown = user.Path(project);
        for (const auto& [control, picture] : {std::pair<std::string, std::string>{"\t", "\xE2\x90\x89"},
                                               std::pair<std::string, std::string>{"\n", "\xE2\x90\x8A"}})
            for (size_t at; (at = shown.find(control)) != std::string::npos;)
                shown.replace(at, 1, picture);
        EXPECT_EQ(HeadPath(text), shown);
        EXPECT_EQ(ReadFile(user.Path(name + ".copy")), ReadFile(Example("beam-300x500.vlb")));
        EXPECT_EQ(ReadFile(user.Path("plan ??.txt")), "another file");
        // A message names the file as it was given.
        result = RunProgram(user, {project, "/txt=missing/" + name + ".txt"}, "", kRunSeconds, user.root);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.errors.find("'missing/" + name + ".txt' cannot be written"), std::string::npos)
            << result.errors;
    }
}
} // namespace
