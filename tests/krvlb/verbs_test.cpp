// The program run from the command line: shell verbs, their exit status and messages, and a start-up
// that fails at each of its places without a crash.
#include "../vlbdoc/fixture_writer.h"
#include "../vlbdoc/typed_depth.h"
#include "run.h"

#include <example_projects.h>
#include <gtest/gtest.h>
#include <testkit.h>
#include <win32/win32.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sys/stat.h>

namespace
{
using namespace krvlbtest;

// The installation without one of its files.
std::string InstallationWithout(const User& user, const std::string& missing)
{
    std::string bin = user.Path("bin");
    std::filesystem::create_directories(bin);
    for (const auto& entry : std::filesystem::directory_iterator(KRVLB_BIN_DIR))
        if (entry.is_regular_file() && entry.path().filename() != missing)
            std::filesystem::copy_file(entry.path(), bin + "/" + entry.path().filename().string());
    return bin + "/krvlb";
}

// The text output's "File" line names the project; the page width cuts a long path, so the line holds
// the path's beginning.
::testing::AssertionResult NamesProject(const std::string& text, const std::string& path)
{
    const std::string head = "File              : ";
    const std::size_t at = text.find(head);
    if (at == std::string::npos)
        return ::testing::AssertionFailure() << "no File line";
    const std::size_t from = at + head.size();
    std::string value = text.substr(from, text.find_first_of("\r\n", from) - from);
    value.erase(value.find_last_not_of(' ') + 1);
    if (value.size() < std::min<std::size_t>(path.size(), 40) || path.compare(0, value.size(), value) != 0)
        return ::testing::AssertionFailure() << "File line '" << value << "' for " << path;
    return ::testing::AssertionSuccess();
}

TEST(StartUp, AStepThatFailsEndsTheRunWithItsMessage)
{
    struct Case
    {
        const char* what;
        const char* message; // a part of the message on standard error
    };
    const Case cases[] = {
        {"no text library", "text library 'krvlbtn.dll' cannot be found"},
        {"no profile database", "section profile database"},
        {"no project", "Can not find file"},
        // It said "Can not find file" too.
        {"a project that is a link loop", "Can not open file '"},
        {"damaged project", "beam.vlb"},
        {"CSV output", "CSV is not available"}, // Partial: there is no CSV output
        {"unknown printer", "The printer 'No such printer' is not available"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        User user;
        std::string program, project = Example("beam-300x500.vlb");
        std::string verb = "/txt=" + user.Path("out.txt");
        const std::string what = c.what;
        if (what == "no text library")
            program = InstallationWithout(user, "libkrvlbte.so");
        else if (what == "no profile database")
            program = InstallationWithout(user, "mvprofiel.mdb");
        else if (what == "no project")
            project = user.Path("missing.vlb");
        else if (what == "a project that is a link loop")
        {
            project = user.Path("loop.vlb");
            std::filesystem::create_symlink("loop.vlb", project);
        }
        else if (what == "damaged project")
        {
            std::string bytes = ReadFile(project);
            project = user.Path("beam.vlb");
            std::ofstream(project, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        }
        else if (what == "CSV output")
            verb = "/csv=" + user.Path("out.csv");
        else if (what == "unknown printer")
            verb = "/print=No such printer";
        Result result = RunProgram(user, {project, verb}, program);
        EXPECT_TRUE(result.exited) << result.errors;
        EXPECT_NE(result.status, 0);
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
        if (what == "a project that is a link loop")
        {
            EXPECT_NE(result.errors.find(project + "'. (Too many levels of symbolic links)"),
                      std::string::npos)
                << result.errors;
        }
        EXPECT_FALSE(std::filesystem::exists(user.Path("out.txt")));
    }
}

TEST(StartUp, AnUnusableRuntimeFolderIsLeftAsIfUnsetAndSaidOnce)
{
    // Every run stopped with "Out of memory.", exit 1.
    std::vector<std::pair<std::string, std::string>> kinds = {{"a file", "it is not a folder"}};
    if (geteuid() == 0) // only root can give a folder to another user
        kinds.push_back({"another user's folder", "it belongs to another user"});
    for (const auto& [kind, why] : kinds)
    {
        SCOPED_TRACE(kind);
        User user;
        const std::string runtime = user.Path("unusable-runtime");
        if (kind == "a file")
            std::ofstream(runtime) << "not a folder";
        else
        {
            std::filesystem::create_directory(runtime);
            ASSERT_EQ(chown(runtime.c_str(), 65534, 65534), 0);
        }
        user.extras = {"XDG_RUNTIME_DIR=" + runtime};
        Result result = RunProgram(user, {Example("beam-300x500.vlb"), "/txt=" + user.Path("o.txt"),
                                          "/saveas=" + user.Path("o.vlb")});
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 0) << result.errors;
        const std::string said = "'" + runtime + "' (XDG_RUNTIME_DIR) cannot be used: " + why;
        const size_t at = result.errors.find(said);
        EXPECT_NE(at, std::string::npos) << result.errors;
        EXPECT_EQ(result.errors.find(said, at + 1), std::string::npos) << "said once";
        EXPECT_NE(ReadFile(user.Path("o.txt")).find("Beam 300x500"), std::string::npos);
        EXPECT_EQ(ReadFile(user.Path("o.vlb")), ReadFile(Example("beam-300x500.vlb")));
    }
}

TEST(StartUp, WithoutARuntimeFolderTheLocksAreInAFolderOfTheUsersOwnInATemporaryFolder)
{
    // With $XDG_RUNTIME_DIR unset the locks were in "$TMPDIR/krvlb-locks-UID", whoever had made it (another
    // user, for everyone to use); and a $TMPDIR that could not serve ended every run with "Out of memory.".
    const std::string own = "krvlb-" + std::to_string(geteuid());
    for (const char* tmpdir : {"shared", "a file", "missing", "/proc"})
    {
        SCOPED_TRACE(tmpdir);
        User user;
        const std::string shared = user.Path("shared");
        std::filesystem::create_directories(shared);
        chmod(shared.c_str(), 01777);
        std::ofstream(user.Path("a file")) << "no folder";
        // The folders another user made first in the shared temporary folder, for everyone to use.
        for (const std::string& taken : {own, "krvlb-locks-" + std::to_string(geteuid())})
        {
            std::filesystem::create_directory(shared + "/" + taken);
            chmod((shared + "/" + taken).c_str(), 0777);
            if (geteuid() == 0)
            {
                ASSERT_EQ(chown((shared + "/" + taken).c_str(), 65534, 65534), 0);
            }
        }
        std::filesystem::create_directories(user.Path("system"));
        user.extras = {"XDG_RUNTIME_DIR=", "KRVLB_SYSTEM_TMPDIR=" + user.Path("system"),
                       std::string("TMPDIR=") + (tmpdir[0] == '/' ? tmpdir : user.Path(tmpdir))};
        Result result = RunProgram(user, {Example("beam-300x500.vlb"), "/txt=" + user.Path("o.txt"),
                                          "/saveas=" + user.Path("o.vlb")});
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_NE(ReadFile(user.Path("o.txt")).find("Beam 300x500"), std::string::npos);
        EXPECT_EQ(ReadFile(user.Path("o.vlb")), ReadFile(Example("beam-300x500.vlb")));
        struct stat st
        {
        };
        ASSERT_EQ(lstat(user.Path("system/" + own).c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shared))
            EXPECT_TRUE(entry.is_directory()) << "nothing of the run in another's folder: " << entry.path();
    }
    // No folder serves: which ones and why, said once, never "Out of memory."; the project's guard needs
    // none of them, so the run does its work (it ended with 1 and wrote nothing).
    User user;
    std::ofstream(user.Path("a file")) << "no folder";
    user.extras = {"XDG_RUNTIME_DIR=", "TMPDIR=" + user.Path("a file"),
                   "KRVLB_SYSTEM_TMPDIR=" + user.Path("a file")};
    Result result = RunProgram(user, {Example("beam-300x500.vlb"), "/txt=" + user.Path("o.txt")});
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0) << result.errors;
    const std::string said = "No folder of the user's own can take the program's locks: XDG_RUNTIME_DIR is "
                             "not set; '" +
                             user.Path("a file") + "' (TMPDIR): it is not a folder";
    const size_t at = result.errors.find(said);
    EXPECT_NE(at, std::string::npos) << result.errors;
    EXPECT_EQ(result.errors.find(said, at + 1), std::string::npos) << "said once";
    EXPECT_EQ(result.errors.find("memory"), std::string::npos) << result.errors;
    EXPECT_NE(ReadFile(user.Path("o.txt")).find("Beam 300x500"), std::string::npos);
}

TEST(StartUp, ATextLibraryWithoutItsBitmapEndsTheStart)
{
    // The check that runs last before the window is left to its user: the library's bitmap 20028.
    User user;
    std::string program = InstallationWithout(user, "libkrvlbte.so");
    std::string library = ReadFile(std::string(KRVLB_BIN_DIR) + "/libkrvlbte.so");
    size_t at = library.find("#20028");
    ASSERT_NE(at, std::string::npos);
    library.replace(at, 6, "#20029");
    std::ofstream(user.Path("bin/libkrvlbte.so"), std::ios::binary) << library;
    // A window run on a project of its own: where another run has the example open, it would ask.
    const std::string project = user.Path("p.vlb");
    std::filesystem::copy_file(Example("beam-300x500.vlb"), project);
    Result result = RunProgram(user, {project}, program);
    EXPECT_TRUE(result.exited) << "the program ended by itself";
    EXPECT_NE(result.status, 0);
}

TEST(Verbs, SaveAsWritesTheProjectByteForByteWithTheSwitchBeforeOrAfterIt)
{
    for (bool switchFirst : {false, true})
    {
        User user;
        std::string target = user.Path("copy of beam.vlb");
        std::string project = Example("beam-300x500.vlb");
        std::vector<std::string> args = {project, "/saveas=" + target};
        if (switchFirst)
            std::swap(args[0], args[1]);
        Result result = RunProgram(user, args);
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(ReadFile(target), ReadFile(project));
    }
}

TEST(Verbs, AProjectGivenAloneOpensWithoutAVerb)
{
    // No output is asked: the program would wait for its user, so it runs until it is stopped.
    User user;
    const std::string project = user.Path("p.vlb");
    std::filesystem::copy_file(Example("slab-250.vlb"), project);
    Result result = RunProgram(user, {project}, "", 3);
    EXPECT_FALSE(result.exited);
    EXPECT_EQ(result.errors.find("Error"), std::string::npos) << result.errors;
}
TEST(Verbs, EveryExampleIsSavedByteForByteAndWritesItsText)
{
    for (const char* example : testkit::kExampleProjects)
    {
        SCOPED_TRACE(example);
        User user;
        const std::string project = Example(example), copy = user.Path("copy.vlb"),
                          text = user.Path("out.txt");
        Result result = RunProgram(user, {project, "/saveas=" + copy, "/txt=" + text});
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(ReadFile(copy), ReadFile(project));
        EXPECT_TRUE(NamesProject(ReadFile(text), project));
    }
}

TEST(Verbs, RelativePathsAreInTheCurrentFolderAndSilentRunsSayNothing)
{
    User user;
    const std::string folder = user.Path("home/work");
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(Example("beam-300x500.vlb"), folder + "/beam.vlb");
    Result result = RunProgram(user, {"/silent", "beam.vlb", "/txt=beam.txt"}, "", kRunSeconds, folder);
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(NamesProject(ReadFile(folder + "/beam.txt"), folder + "/beam.vlb"));
}

// A project whose path holds the letters of the program's temporary files is a project like any other:
// opened, its outputs written, and kept (it was deleted as a temporary, and the run ended "Can not find
// file").
TEST(Verbs, AProjectWhosePathHoldsTheTemporarysLettersIsOpenedAndKept)
{
    const struct
    {
        std::string project;
        std::string verb, output;
    } cases[] = {
        {"dir/~krvlbtm-dir/p.vlb", "/silent", ""},
        {"my~krvlbtm-notes.vlb", "/txt=out.txt", "out.txt"},
        {"~krvlbtm-1.vlb", "/txt=one.txt", "one.txt"},
    };
    for (const auto& t : cases)
    {
        SCOPED_TRACE(t.project);
        User user;
        const std::string folder = user.Path("home/work");
        std::filesystem::create_directories(std::filesystem::path(folder + "/" + t.project).parent_path());
        std::filesystem::copy_file(Example("beam-300x500.vlb"), folder + "/" + t.project);
        Result result = RunProgram(user, {t.project, t.verb}, "", kRunSeconds, folder);
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(result.errors, "");
        EXPECT_EQ(ReadFile(folder + "/" + t.project), ReadFile(Example("beam-300x500.vlb")));
        if (!t.output.empty())
        {
            EXPECT_TRUE(NamesProject(ReadFile(folder + "/" + t.output), folder + "/" + t.project));
        }
    }
}

TEST(Verbs, TheRtfAndThePrintoutReadInOtherPrograms)
{
    User user;
    const std::string project = Example("beam-300x500.vlb");
    Result result =
        RunProgram(user, {project, "/rtf=" + user.Path("beam.rtf"), "/print=" + user.Path("beam.pdf")});
    ASSERT_EQ(result.status, 0) << result.errors;
    // LibreOffice lays the RTF out as a PDF; poppler reads both PDFs.
    const std::string convert = "cd '" + user.root + "' && HOME='" + user.Path("home") +
                                "' soffice --headless --convert-to pdf --outdir lo beam.rtf >/dev/null 2>&1";
    ASSERT_EQ(std::system(convert.c_str()), 0);
    for (const std::string& pdf : {user.Path("lo/beam.pdf"), user.Path("beam.pdf")})
    {
        SCOPED_TRACE(pdf);
        ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + pdf + ".txt'").c_str()), 0);
        const std::string text = ReadFile(pdf + ".txt");
        EXPECT_NE(text.find("Beam 300x500"), std::string::npos);
        EXPECT_NE(text.find("-151.9"), std::string::npos);
    }
}

TEST(Verbs, WhatARunCannotDoIsRefusedBeforeAnythingIsWritten)
{
    // Each run ends by itself with status 1 and says why; the project and every other file stay as they
    // were and no output appears.
    const struct
    {
        const char* what;
        std::vector<std::string> args; // "P" is the project, "@" the user's folder
        const char* message;
    } cases[] = {
        {"text into the project", {"P", "/txt=@b.vlb"}, "is the project file being read"},
        {"one file for two outputs", {"P", "/txt=@o.txt", "/rtf=@o.txt"}, "is named by two outputs"},
        {"a second text verb", {"P", "/txt=@o.txt", "/txt=@p.txt"}, "is given twice"},
        {"a second project", {"P", "@c.vlb", "/txt=@o.txt"}, "Two project files are given"},
        {"no project", {"/txt=@o.txt"}, "but none is given"},
        {"an unknown switch",
         {"P", "/bogus", "/txt=@o.txt"},
         "'/bogus' is not one of the program's switches"},
        {"a pipe as project", {"@pipe.vlb", "/txt=@o.txt"}, "is not a file"},
        {"an empty project", {"@empty.vlb", "/txt=@o.txt"}, "is empty: it holds no project"},
        {"a PDF into a folder", {"P", "/print=@folder.pdf"}, "folder.pdf' cannot be written"},
        {"a path too long",
         {"P", "/txt=@" + std::string(300, 'x') + ".txt"},
         "longer than the system allows"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        User user;
        const std::string project = user.Path("b.vlb");
        std::filesystem::copy_file(Example("beam-300x500.vlb"), project);
        std::filesystem::copy_file(Example("slab-250.vlb"), user.Path("c.vlb"));
        std::ofstream(user.Path("empty.vlb")).close();
        std::filesystem::create_directory(user.Path("folder.pdf"));
        ASSERT_EQ(mkfifo(user.Path("pipe.vlb").c_str(), 0644), 0);
        std::vector<std::string> args;
        for (std::string a : c.args)
        {
            if (a == "P")
                a = project;
            else if (const size_t at = a.find('@'); at != std::string::npos)
                a.replace(at, 1, user.root + "/");
            args.push_back(a);
        }
        Result result = RunProgram(user, args);
        EXPECT_TRUE(result.exited) << "the run ended by itself";
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
        EXPECT_EQ(ReadFile(project), ReadFile(Example("beam-300x500.vlb")));
        for (const char* output : {"o.txt", "p.txt", "o.rtf"})
            EXPECT_FALSE(std::filesystem::exists(user.Path(output))) << output;
        EXPECT_TRUE(std::filesystem::is_directory(user.Path("folder.pdf")));
    }
}

TEST(Verbs, WithoutAScreenAndWithoutAVerbTheRunSaysSoAndEnds)
{
    User user;
    user.extras = {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="};
    Result result = RunProgram(user, {Example("slab-250.vlb")});
    EXPECT_TRUE(result.exited) << "the run ended by itself";
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("no screen"), std::string::npos) << result.errors;
    // With an output verb it needs none.
    result = RunProgram(user, {Example("slab-250.vlb"), "/txt=" + user.Path("o.txt")});
    EXPECT_EQ(result.status, 0) << result.errors;
}

TEST(Verbs, ASilentRunOpensItsProjectAndEnds)
{
    User user;
    Result result = RunProgram(user, {Example("slab-250.vlb"), "/silent"});
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    // The run leaves no empty work folder of its own behind.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(user.Path("data")))
        EXPECT_NE(entry.path().filename().string()[0], '~') << entry.path();
}

TEST(Verbs, SavingOntoALinkedProjectKeepsTheLinkAndWritesItsFile)
{
    User user;
    const std::string real = user.Path("real.vlb"), link = user.Path("link.vlb");
    std::filesystem::copy_file(Example("slab-250.vlb"), real);
    std::filesystem::create_symlink(real, link);
    Result result =
        RunProgram(user, {Example("beam-300x500.vlb"), "/saveas=" + link, "/txt=" + user.Path("o.txt")});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(real), ReadFile(Example("beam-300x500.vlb")));
}

TEST(Verbs, AnOutputPathOfAnyLengthTheSystemTakesIsWrittenWhole)
{
    // An output some 2,000 characters deep is written there, and a project there is read, written and
    // saved (a project path of 258 characters or more was refused as "longer than the system allows").
    User user;
    std::string folder = user.root;
    for (int i = 0; i < 9; ++i)
        folder += "/" + std::string(220, static_cast<char>('a' + i));
    std::filesystem::create_directories(folder);
    Result result = RunProgram(user, {Example("beam-300x500.vlb"), "/txt=" + folder + "/out.txt"});
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(NamesProject(ReadFile(folder + "/out.txt"), Example("beam-300x500.vlb")));

    const std::string project = folder + "/" + std::string(250, 'b') + ".vlb";
    std::filesystem::copy_file(Example("beam-300x500.vlb"), project);
    result = RunProgram(user, {project, "/txt=" + user.Path("o.txt"), "/saveas=" + project});
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(NamesProject(ReadFile(user.Path("o.txt")), project));
    EXPECT_EQ(ReadFile(project), ReadFile(Example("beam-300x500.vlb")));
    // Past PATH_MAX or NAME_MAX the system takes no path: refused before anything is written.
    for (const std::string& refused :
         {folder + "/" + std::string(256, 'n') + ".txt",
          folder + "/" + std::string(2000, 'x').replace(1000, 1, "/") + "/o.txt"})
    {
        result = RunProgram(user, {project, "/txt=" + refused});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.errors.find("longer than the system allows"), std::string::npos) << result.errors;
    }
}

TEST(Verbs, AProjectAnotherCopyHasOpenIsReadWithoutAQuestionButNeverSavedOver)
{
    // A run without a user asked "Continue opening/saving?" on standard error and went on: it saved over
    // the project of the other copy, which did not even ask when it was another project's /saveas target.
    // Then the lock was named by the path's text: "./p.vlb", "sub/../p.vlb" or a link to the project
    // replaced it, also when the other copy had opened it by a relative name. An output (text, RTF, a PDF)
    // was written over it.
    const struct
    {
        const char* what;
        std::vector<std::string> args; // "@" is the user's folder "w", where the runs start
        int status;
        const char* said;
        bool relative; // the other copy opened it by its name in "w"
    } cases[] = {
        {"its text", {"@p.vlb", "/txt=@o.txt"}, 0, "", false},
        {"saved over itself",
         {"@p.vlb", "/saveas=@p.vlb"},
         1,
         "A run without a user does not save over it.",
         false},
        {"another project saved over it", {"@q.vlb", "/saveas=@p.vlb"}, 1, "does not save over it.", false},
        {"by its name from its folder", {"@q.vlb", "/saveas=p.vlb"}, 1, "does not save over it.", false},
        {"by ./", {"@q.vlb", "/saveas=./p.vlb"}, 1, "does not save over it.", false},
        {"by a doubled slash", {"@q.vlb", "/saveas=@/p.vlb"}, 1, "does not save over it.", false},
        {"by sub/..", {"@q.vlb", "/saveas=sub/../p.vlb"}, 1, "does not save over it.", false},
        {"by a link to it", {"@q.vlb", "/saveas=link.vlb"}, 1, "does not save over it.", false},
        {"by a linked folder", {"@q.vlb", "/saveas=@../linked/p.vlb"}, 1, "does not save over it.", false},
        {"opened by a relative name, by its path",
         {"@q.vlb", "/saveas=@p.vlb"},
         1,
         "does not save over it.",
         true},
        {"opened by a relative name, by ./",
         {"@q.vlb", "/saveas=./p.vlb"},
         1,
         "does not save over it.",
         true},
        // An output writes over it neither, by any name.
        {"another project's text over it",
         {"@q.vlb", "/txt=@p.vlb"},
         1,
         "is a project that another running copy of the program has open",
         false},
        {"another project's RTF over it by a link",
         {"@q.vlb", "/rtf=link.vlb"},
         1,
         "another running copy",
         false},
        {"another project printed into it by a link",
         {"@q.vlb", "/print=link.pdf"},
         1,
         "another running copy",
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        User user;
        const std::string w = user.Path("w");
        std::filesystem::create_directories(w + "/sub");
        std::filesystem::copy_file(Example("beam-300x500.vlb"), w + "/p.vlb");
        std::filesystem::copy_file(Example("slab-250.vlb"), w + "/q.vlb");
        std::filesystem::create_symlink("p.vlb", w + "/link.vlb");
        std::filesystem::create_symlink("p.vlb", w + "/link.pdf");
        std::filesystem::create_symlink(w, user.Path("linked"));
        // Another copy has p.vlb open: it holds the project file's guard.
        const std::filesystem::path here = std::filesystem::current_path();
        std::filesystem::current_path(w);
        win32::FileGuard other;
        ASSERT_TRUE(other.Hold(c.relative ? "p.vlb" : w + "/p.vlb"));
        std::filesystem::current_path(here);
        std::vector<std::string> args;
        for (std::string a : c.args)
            args.push_back(a.find('@') == std::string::npos ? a : a.replace(a.find('@'), 1, w + "/"));
        Result result = RunProgram(user, args, "", kRunSeconds, w);
        other.Release();
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, c.status) << result.errors;
        EXPECT_EQ(result.errors.find("Continue opening/saving?"), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find(c.said), std::string::npos) << result.errors;
        EXPECT_EQ(ReadFile(w + "/p.vlb"), ReadFile(Example("beam-300x500.vlb")));
    }
}

TEST(Verbs, JustUnderPathMaxEveryVerbWritesAndWithoutRoomForItsTemporarySaysTooLong)
{
    // A target of 4,090 to 4,095 bytes was refused as "disk full or write protected" (its temporary was
    // longer than the system takes), and /saveas said no reason at all.
    User user;
    std::string folder = user.root;
    while (folder.size() < PATH_MAX - 300)
        folder += "/" + std::string(200, 'd');
    const std::string deep = folder + "/" + std::string(PATH_MAX - 20 - folder.size() - 1, 'e');
    folder += "/" + std::string(PATH_MAX - 80 - folder.size() - 1, 'f');
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(deep);
    const std::string project = user.Path("b.vlb");
    std::filesystem::copy_file(Example("beam-300x500.vlb"), project);
    const struct
    {
        const char* verb;
        const char* extension;
        size_t length;
        const char* content;
    } cases[] = {{"/txt=", ".txt", PATH_MAX - 6, "Beam 300x500"},
                 {"/rtf=", ".rtf", PATH_MAX - 4, "{\\rtf1"},
                 {"/saveas=", ".vlb", PATH_MAX - 2, "VLB"},
                 {"/print=", ".pdf", PATH_MAX - 1, "%PDF"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.verb);
        const std::string target = folder + "/" +
                                   std::string(c.length - folder.size() - 1 - std::strlen(c.extension), 'n') +
                                   c.extension;
        ASSERT_EQ(target.size(), c.length);
        Result result = RunProgram(user, {project, c.verb + target});
        EXPECT_EQ(result.status, 0) << result.errors.substr(result.errors.size() -
                                                            std::min<size_t>(result.errors.size(), 300));
        const std::string written = ReadFile(target);
        EXPECT_TRUE(std::string(c.verb) == "/saveas=" ? written == ReadFile(project)
                                                      : written.find(c.content) != std::string::npos);
        std::filesystem::remove(target);

        const std::string refused = deep + "/o" + c.extension;
        result = RunProgram(user, {project, c.verb + refused});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.errors.find("longer than the system allows"), std::string::npos)
            << result.errors.substr(0, 100);
        EXPECT_FALSE(std::filesystem::exists(refused));
    }
    // A save that fails says why, however long its path.
    const std::string missing = folder + "/missing/o.vlb";
    Result result = RunProgram(user, {project, "/saveas=" + missing});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("Failed to save document " + missing + ". The folder " + folder +
                                 "/missing does not exist."),
              std::string::npos)
        << result.errors.substr(result.errors.size() - std::min<size_t>(result.errors.size(), 300));
}

TEST(Settings, ADamagedSettingsFileIsKeptAsideAndTheRunGoesOnTellingItOnce)
{
    User user;
    const std::string project = Example("beam-300x500.vlb"), text = user.Path("o.txt");
    ASSERT_EQ(RunProgram(user, {project, "/txt=" + text}).status, 0); // the user's files are made
    const std::string folder = user.Path("config/Morvath Calcora/");
    const std::vector<std::string> kinds = {"cut",         "empty",
                                            "garbage",     "another root",
                                            "a folder",    "a link that leads nowhere",
                                            "no sections", "without the program's section"};
    for (const std::string& file : {folder + "mvwin.xml", folder + "Velbarn V6/Settings/krvlb.xml"})
        for (const std::string& kind : kinds)
        {
            // The program's own settings file may hold no section at all: a new one is made empty.
            const bool sections = kind == "no sections" || kind == "without the program's section";
            if (sections && file.find("krvlb.xml") != std::string::npos)
                continue;
            SCOPED_TRACE(file + ": " + kind);
            const std::string good = ReadFile(file);
            ASSERT_FALSE(good.empty());
            std::filesystem::remove(file);
            if (kind == "cut")
                std::ofstream(file) << good.substr(0, good.size() / 2);
            else if (kind == "empty")
                std::ofstream(file).close();
            else if (kind == "garbage")
                std::ofstream(file) << "\x7f"
                                    << "ELF settings?";
            else if (kind == "another root")
                std::ofstream(file) << "<Other/>";
            else if (kind == "no sections")
                std::ofstream(file) << "<MvSettings/>";
            else if (kind == "without the program's section")
                std::ofstream(file) << "<MvSettings><Section Name=\"System\"/></MvSettings>";
            else if (kind == "a folder")
                std::filesystem::create_directory(file);
            else
                std::filesystem::create_symlink(user.Path("gone.xml"), file);
            Result result = RunProgram(user, {project, "/txt=" + text});
            EXPECT_EQ(result.status, 0) << result.errors;
            // The file and its copy aside, each in its place of the message, as the user knows them.
            EXPECT_NE(
                result.errors.find("'" + file + "' cannot be read; it is kept as '" + file + ".damaged"),
                std::string::npos)
                << result.errors;
            result = RunProgram(user, {project, "/txt=" + text});
            EXPECT_EQ(result.status, 0) << result.errors;
            EXPECT_EQ(result.errors, "") << "told once";
        }
}

TEST(Settings, ASettingsFileThatCannotBeOpenedNowIsLeftAsItIsAndTheRunSaysWhy)
{
    // With the descriptors used up ("ulimit -n 6"), both settings files were moved aside as damaged: the
    // next run started from the defaults and the recent files were lost.
    const std::string program = std::string(KRVLB_BIN_DIR) + "/krvlb";
    const std::string project = Example("beam-300x500.vlb");
    // How few descriptors leave none for the settings depends on what the run opens before them (the lock
    // on its work folder it holds while it runs among them): at 6 the settings find none, at 7 they are
    // read and only later files find none.
    const struct
    {
        const char* what;
        const char* reason; // said for each settings file, or nullptr where they are read
        const char* limit;  // of descriptors, or nullptr
    } cases[] = {{"no descriptor left for the settings", "Too many open files", "6"},
                 {"no descriptor left after the settings", nullptr, "7"},
                 {"files the user may not read", "Permission denied", nullptr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const bool descriptors = c.limit != nullptr;
#ifdef __SANITIZE_ADDRESS__
        // The sanitizers' own checks need descriptors of their own.
        if (descriptors)
        {
            std::printf("left out under the sanitizers: %s\n", c.what);
            continue;
        }
#endif
        User user;
        ASSERT_EQ(RunProgram(user, {project, "/txt=" + user.Path("o.txt")}).status, 0); // the files are made
        const std::string folder = user.Path("config/Morvath Calcora/");
        const std::vector<std::string> files = {folder + "mvwin.xml",
                                                folder + "Velbarn V6/Settings/krvlb.xml"};
        std::vector<std::string> before;
        for (const std::string& file : files)
            before.push_back(ReadFile(file));
        std::filesystem::remove(user.Path("o.txt"));
        Result result;
        if (descriptors)
            result = RunProgram(user,
                                {"-c", "exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; ulimit -n " +
                                           std::string(c.limit) + "; exec '" + program + "' '" + project +
                                           "' /txt=o.txt"},
                                "/bin/sh", kRunSeconds, user.root);
        else
        {
            for (const std::string& file : files)
                chmod(file.c_str(), 0);
            // Root may read every file unless it runs without the right to.
            if (geteuid() == 0)
                result = RunProgram(user,
                                    {"--bounding-set=-dac_override,-dac_read_search", program, project,
                                     "/txt=" + user.Path("o.txt")},
                                    "setpriv");
            else
                result = RunProgram(user, {project, "/txt=" + user.Path("o.txt")});
            for (const std::string& file : files)
                chmod(file.c_str(), 0644);
        }
        EXPECT_TRUE(result.exited);
        for (size_t i = 0; i < files.size(); ++i)
        {
            SCOPED_TRACE(files[i]);
            if (c.reason)
            {
                const std::string said = "The settings file '" + files[i] + "' cannot be opened (" +
                                         c.reason +
                                         "). The program goes on with its default settings and leaves the "
                                         "file as it is.";
                const size_t at = result.errors.find(said);
                EXPECT_NE(at, std::string::npos) << result.errors;
                EXPECT_EQ(result.errors.find(said, at + 1), std::string::npos) << "said once";
            }
            EXPECT_EQ(ReadFile(files[i]), before[i]);
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(user.Path("config")))
            EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
        // Without a lack of descriptors the run goes on with the defaults and writes its output.
        if (!descriptors)
        {
            EXPECT_EQ(result.status, 0) << result.errors;
            EXPECT_NE(ReadFile(user.Path("o.txt")).find("Beam 300x500"), std::string::npos);
        }
    }
}

TEST(Settings, ASettingsFolderThatCannotBeWrittenRunsWithTheDefaultsAndSaysSoOnce)
{
    // Every run ended at its start ("invalid file handle ... krvlb.xml", then a registry box).
    const std::string said = "cannot be written. The program goes on with its default settings and does not "
                             "keep them.";
    std::vector<std::string> kinds = {"the configuration folder is a file"};
    if (geteuid() != 0) // the owner of every file may write it
        kinds.push_back("a configuration folder without write permission");
    for (const std::string& kind : kinds)
    {
        SCOPED_TRACE(kind);
        User user;
        std::filesystem::remove_all(user.Path("config"));
        if (kind == "the configuration folder is a file")
            std::ofstream(user.Path("config")) << "not a folder";
        else
        {
            std::filesystem::create_directory(user.Path("config"));
            std::filesystem::permissions(user.Path("config"), std::filesystem::perms::owner_read |
                                                                  std::filesystem::perms::owner_exec);
        }
        // An installation of its own: the program reads its package's profile database there and must not
        // write into it (it copied the database onto itself: mvprofiel.mdb.bak and bmp/ in the build).
        const std::string program = InstallationWithout(user, "");
        const std::string installation = program.substr(0, program.rfind('/'));
        auto listing = [&]
        {
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(installation))
                names.push_back(entry.path().string());
            std::sort(names.begin(), names.end());
            return names;
        };
        const std::vector<std::string> installed = listing();
        const std::string text = user.Path("o.txt"), pdf = user.Path("o.pdf");
        Result result =
            RunProgram(user, {Example("beam-300x500.vlb"), "/txt=" + text, "/print=" + pdf}, program);
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 0) << result.errors;
        const size_t at = result.errors.find(said);
        EXPECT_NE(at, std::string::npos) << result.errors;
        EXPECT_EQ(result.errors.find(said, at + 1), std::string::npos) << "said once: " << result.errors;
        EXPECT_NE(ReadFile(text).find("Beam 300x500"), std::string::npos);
        EXPECT_EQ(ReadFile(pdf).rfind("%PDF", 0), 0u);
        EXPECT_EQ(listing(), installed) << "nothing is written into the installation";
    }
}

TEST(Settings, SettingsThatExistButCannotBeWrittenAreSaidOnce)
{
    // The changes were dropped without a word.
    const std::string said = "krvlb.xml' cannot be written. The program goes on and does not keep changes of "
                             "its settings.";
    std::vector<std::string> kinds = {"a full disk"};
    if (geteuid() != 0) // the owner of every file may write it
        kinds.push_back("a write-protected settings folder");
    for (const std::string& kind : kinds)
    {
        SCOPED_TRACE(kind);
        User user;
        ASSERT_EQ(RunProgram(user, {Example("beam-300x500.vlb"), "/silent"}).status, 0);
        const std::string folder = user.Path("config/Morvath Calcora/Velbarn V6/Settings");
        const std::string settings = ReadFile(folder + "/krvlb.xml");
        Result result;
        if (kind == "a full disk")
        {
            testkit::FileSizeLimit full(512);
            result = RunProgram(user, {Example("beam-300x500.vlb"), "/silent"});
        }
        else
        {
            chmod(folder.c_str(), 0555);
            result = RunProgram(user, {Example("beam-300x500.vlb"), "/silent"});
            chmod(folder.c_str(), 0755);
        }
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 0) << result.errors;
        const size_t at = result.errors.find(said);
        EXPECT_NE(at, std::string::npos) << result.errors;
        EXPECT_EQ(result.errors.find(said, at + 1), std::string::npos) << "said once";
        EXPECT_EQ(ReadFile(folder + "/krvlb.xml"), settings);
    }
}

TEST(Settings, PageMarginsOutOfRangePrintAsTheDefaultsDo)
{
    // A top margin of 300 crashed every printout, a left one of 200 ended it with an exception.
    User user;
    const std::string project = Example("beam-300x500.vlb");
    ASSERT_EQ(RunProgram(user, {project, "/print=" + user.Path("default.pdf")}).status, 0);
    const std::string settings = user.Path("config/Morvath Calcora/Velbarn V6/Settings/krvlb.xml");
    const std::string good = ReadFile(settings);
    const std::string section = "<Section Name=\"Settings\">";
    const size_t at = good.find(section);
    ASSERT_NE(at, std::string::npos) << good;
    for (const char* margins :
         {"<Key Name=\"KantlijnBoven\">300</Key>", "<Key Name=\"KantlijnLinks\">200</Key>",
          "<Key Name=\"KantlijnOnder\">-1000000</Key>"})
    {
        SCOPED_TRACE(margins);
        std::string damaged = good;
        // A key read first wins: the range check must see this one.
        damaged.insert(at + section.size(), margins);
        std::ofstream(settings, std::ios::binary) << damaged;
        Result result = RunProgram(user, {project, "/print=" + user.Path("margins.pdf")});
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(std::filesystem::file_size(user.Path("margins.pdf")),
                  std::filesystem::file_size(user.Path("default.pdf")));
    }
}

TEST(RegressionMode, APipeOrAnEmptyFileAmongTheProjectsIsSaidAndTheRunGoesOnAndFails)
{
    // A pipe named like a project blocked the run for ever; an empty file was "Cannot find file"; a
    // project that does not open ended a run well.
    User user;
    user.extras = {"KRVLB_USERLEVEL=4"};
    const std::string tests = user.Path("mv-vlb"), results = user.Path("results");
    std::filesystem::create_directories(tests);
    std::filesystem::copy_file(Example("slab-250.vlb"), tests + "/slab.vlb");
    ASSERT_EQ(mkfifo((tests + "/pipe.vlb").c_str(), 0644), 0);
    std::ofstream(tests + "/empty.vlb").close();
    Result result = RunProgram(user, {"/MVTESTAUTO", "/OVERWRITE=YES", "/BATCH", "/testpath=" + tests + "/",
                                      "/resultpath=" + results + "/"});
    EXPECT_TRUE(result.exited) << "the run ended by itself";
    EXPECT_EQ(result.status, 1) << result.errors;
    EXPECT_NE(result.errors.find("The project " + tests + "/pipe.vlb cannot be opened."), std::string::npos)
        << result.errors;
    EXPECT_NE(ReadFile(results + "/slab.ref").find("Slab"), std::string::npos);
    EXPECT_NE(ReadFile(results + "/pipe.ref").find("is not a file"), std::string::npos);
    EXPECT_NE(ReadFile(results + "/empty.ref").find("is empty"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_fifo(tests + "/pipe.vlb"));
}
} // namespace

TEST(Verbs, AFieldOutsideItsRangeOrAnEmptyTableIsToldAndNothingPrintsNan)
{
    User user;
    const std::string project = user.Path("p.vlb"), text = user.Path("out.txt");
    const std::regex noNumber("\\b(nan|inf)\\b", std::regex::icase);

    // Refused on opening: no output, exit 1, the field named on standard error.
    fixture::Project outside;
    outside.elementType = 99;
    std::ofstream(project, std::ios::binary) << fixture::Writer().Write(outside);
    Result result = RunProgram(user, {project, "/txt=" + text});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("Field \"ElementType\" of the project file holds 99."), std::string::npos)
        << result.errors;
    EXPECT_FALSE(std::filesystem::exists(text));

    // A beam so wide that its stored combination leaves more room between the bars than the detailing
    // rules allow: the top table is empty, and the printout and standard error say why.
    fixture::Project wide;
    wide.vorm = 0;
    wide.breedte = 2000;
    wide.detailleringsEisen = 1;
    wide.filterFlags[0] = 0;
    std::ofstream(project, std::ios::binary) << fixture::Writer().Write(wide);
    result = RunProgram(user, {project, "/txt=" + text});
    EXPECT_EQ(result.status, 0) << result.errors;
    const std::string why = "The table of the top face is empty: no combination meets the detailing";
    EXPECT_NE(result.errors.find(why), std::string::npos) << result.errors;
    const std::string printed = ReadFile(text);
    EXPECT_NE(printed.find(why), std::string::npos) << printed;
    EXPECT_FALSE(std::regex_search(printed, noNumber));
}

TEST(Verbs, AnEffectiveHeightGivenWhereNoBarLiesIsNamedAndTheOneTakenIsPrinted)
{
    User user;
    const std::string project = user.Path("p.vlb"), text = user.Path("out.txt");
    // A beam 600 high, covers 30 and 35, stirrups Ø10: the bars lie from 40 to 555 mm below the top face.
    fixture::Project p;
    p.vorm = 0;
    p.filterFlags[0] = 0;
    p.posLangswapUser = 1;
    for (double outside : {900.0, 5.0})
    {
        p.posLangswapening = outside;
        std::ofstream(project, std::ios::binary) << fixture::Writer().Write(p);
        const Result result = RunProgram(user, {project, "/txt=" + text});
        EXPECT_EQ(result.status, 1) << outside;
        EXPECT_NE(result.errors.find("Effective height must lie between 40 and 555 mm."), std::string::npos)
            << result.errors;
        EXPECT_FALSE(std::filesystem::exists(text)) << outside;
    }
    p.posLangswapening = 555;
    std::ofstream(project, std::ios::binary) << fixture::Writer().Write(p);
    const Result result = RunProgram(user, {project, "/txt=" + text});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_NE(ReadFile(text).find("Effective height               : 555.0 [mm]"), std::string::npos)
        << ReadFile(text);
}

// A run without a user prints the shear block of the effective height the project holds, near both ends of
// its range and either side of half the section's height (the lines by hand: fixture::TypedDepthBlocks).
TEST(Verbs, TheShearBlockIsThatOfTheEffectiveHeightGiven)
{
    User user;
    const std::string project = user.Path("p.vlb"), text = user.Path("out.txt");
    for (const fixture::TypedDepthBlock& b : fixture::TypedDepthBlocks())
    {
        std::ofstream(project, std::ios::binary) << fixture::Writer().Write(fixture::TypedDepthBeam(b.d));
        const Result result = RunProgram(user, {project, "/txt=" + text});
        EXPECT_EQ(result.status, 0) << result.errors;
        const std::string printed = ReadFile(text);
        for (const std::string& line : b.lines)
            EXPECT_NE(printed.find("\n" + line), std::string::npos) << b.d << ": " << line;
    }
}

TEST(Verbs, AStoredSecondLayerCloserThanTheClearDistanceOfBarsIsNamedAndNotComputed)
{
    User user;
    const std::string project = user.Path("p.vlb"), text = user.Path("out.txt");
    // The top face's 2Ø20 + 1Ø16 / 2Ø20 at 30 mm c-to-c, largest grain 16: the layers keep 30 - 20 = 10 mm
    // clear, where EN 1992-1-1 8.2(2) asks max(20, 16 + 5, 20) = 21 mm, so at least 41 mm c-to-c.
    fixture::Project p;
    p.vorm = 0;
    p.filterFlags[0] = 0;
    p.top.afstandLagen = 30;
    p.combinaties[0][1].buiging = 1;
    std::ofstream(project, std::ios::binary) << fixture::Writer().Write(p);
    const Result result = RunProgram(user, {project, "/txt=" + text});
    EXPECT_EQ(result.status, 0) << result.errors;
    const std::string refused =
        "Top face, 2Ø20   + 1Ø16 / 2Ø20: not computed, its 2nd layer lies closer to the 1st "
        "than the clear distance of bars (EN 1992-1-1 8.2(2)): the c-to-c distance "
        "between the layers is 30 mm, it must be at least 41 mm.";
    EXPECT_NE(result.errors.find(refused), std::string::npos) << result.errors;
    // Under its table; the other combination is computed.
    const std::string printed = ReadFile(text);
    EXPECT_NE(printed.find("2Ø20   + 1Ø16 / 2Ø20: not computed, its 2nd layer"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("\n3Ø16                             603"), std::string::npos) << printed;
    // A run without a user keeps the distance as read and says under the table that no diameter of the
    // list keeps it: the smallest, Ø10, at 10 + 21 mm c-to-c.
    EXPECT_NE(printed.find("Top face: no combination has a 2nd layer: at 30 mm c-to-c from the 1st it keeps"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("the smallest, Ø10, needs at least 31 mm."), std::string::npos) << printed;
}

TEST(Verbs, ADimensionErrorOfTheSectionNamesItsFieldsWithTheirValues)
{
    User user;
    const std::string project = user.Path("p.vlb"), text = user.Path("out.txt");
    const struct
    {
        int vorm, b1, h1, h2;
        const char* told;
    } cases[] = {
        // L1 without its cut: a rectangle that the printout called "L1, b1 : 0 h1 : 0".
        {1, 0, 0, 0,
         "Opening error: a cut of the shape is 0 wide or high, so the section is another shape b1 = 0 mm, "
         "h1 = 0 mm."},
        // T1 whose right cut is as high as the section.
        {5, 120, 100, 600, "Opening error: h2> = h h2 = 600 mm, Height h = 600 mm."},
    };
    for (const auto& c : cases)
    {
        fixture::Project p;
        p.vorm = c.vorm;
        p.breedte1 = c.b1;
        p.hoogte1 = c.h1;
        p.breedte2Key = c.h2;
        p.filterFlags[0] = 0;
        std::ofstream(project, std::ios::binary) << fixture::Writer().Write(p);
        const Result result = RunProgram(user, {project, "/txt=" + text});
        EXPECT_EQ(result.status, 1) << c.vorm;
        EXPECT_NE(result.errors.find(c.told), std::string::npos) << result.errors;
        EXPECT_FALSE(std::filesystem::exists(text)) << c.vorm;
    }
}
