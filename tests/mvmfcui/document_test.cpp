// The document base: where a document is named and saved, the modified mark of the main frame, the save
// question, and the reports of a failed save or load.
#include "fixture.h"
#include "testkit.h"

#include <krlib/krlib.h>
#include <krlib/msgbox.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvDocument.h>
#include <mvmfc/MvException.h>
#include <win32/replace.h>

#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
// The application base and its main frame as the document base sees them.
class LockingApp : public CWinApp, public IMvProjectFileLock
{
public:
    // Logs both calls in one list, a path for an acquire and "(released)" for a release, so that a
    // test can compare the calls and their order with one expected vector.
    std::vector<CString> locks;
    bool refuse = false;
    BOOL AcquireProjectFileLock(LPCTSTR path, BOOL) override
    {
        locks.push_back(path);
        return !refuse;
    }
    void ReleaseProjectFileLock() override { locks.push_back("(released)"); }
};
// One object serves the whole test program, so its log runs on from test to test. A test that
// compares the log has to clear it first.
LockingApp theApp;

class Frame : public CFrameWnd, public IMvDocumentFrame
{
public:
    // The "(unset)" start values tell a setter that was not called from one called with an empty
    // text: the new-document test expects "" here, which a missing call would not give.
    CString titleText = "(unset)", titlePath, frameTitle = "(unset)";
    std::vector<CString> panes;
    int statusRefreshes = 0;
    void SetDocumentTitleText(LPCTSTR text) override { titleText = text; }
    void SetDocumentTitleFromPath(LPCTSTR path) override { titlePath = path; }
    void UpdateFrameTitleFor(LPCTSTR path) override { frameTitle = path; }
    void UpdateStatusPanes(CDocument*) override { ++statusRefreshes; }
    void SetStatusPaneText(UINT id, LPCTSTR text) override
    {
        // Joins text and pane id into one entry: a "*" for pane 34000 is logged as "*@34000", and
        // clearing that pane as "@34000".
        panes.push_back(CString(text) + "@" + CString(std::to_string(id).c_str()));
    }
};

class Doc : public CMvDocument
{
public:
    // This one int is the whole content of a stored document, so a test can make a project file
    // from the raw bytes of an int. The 7 differs from the values the tests store, so a load that
    // did nothing would show.
    int value = 7;
    bool failStore = false;
    short GetNorm() override { return NORM_EC_NL; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            // The value goes into the archive before the exception, so the failure strikes in the
            // middle of a store and not before it has begun.
            ar << value;
            if (failStore)
                AfxThrowArchiveException(CArchiveException::genericException);
        }
        else
            ar >> value;
    }
};

// The application-info object and the main frame for one test.
class Surroundings
{
public:
    // Connects the globals through which a document finds its surroundings: the static
    // application-info pointer and the main window of the application object. A test therefore
    // makes this object before it uses a document. The project folder starts as C:\projects\,
    // taken from the path of old.vlb.
    Surroundings()
    {
        MV_SettingSetCurrentFamilie(23);
        CMvDocument::SetApplicationInfo(&info);
        theApp.m_pMainWnd = &frame;
        info.SetProjektDirFromFile("C:\\projects\\old.vlb");
    }
    // The body runs before the members are destroyed, so both global pointers are cleared while
    // info and frame still exist. Resetting the automatic-test flag here lets a test leave it on
    // without changing the next one.
    ~Surroundings()
    {
        theApp.m_pMainWnd = nullptr;
        CMvDocument::SetApplicationInfo(nullptr);
        KRLIB_SetMorvaTestAuto(FALSE);
    }
    // Declared first, so it is constructed before info and frame and destroyed after them.
    testkit::TempDrive drive;
    CMvApplicationInfo info;
    Frame frame;
};
} // namespace

TEST(MvDocument, ThePathNameFollowsTheMode)
{
    struct Case
    {
        const char* mode;
        // Changes the application information after Surroundings has set it up, so a case that
        // does nothing here keeps the project folder C:\projects\.
        std::function<void(CMvApplicationInfo&)> set;
        const char* given;
        const char* stored;
    };
    const Case cases[] = {
        {"a full path", [](CMvApplicationInfo&) {}, "C:\\work\\beam.vlb", "C:\\work\\beam.vlb"},
        {"nothing is the default name in the project folder", [](CMvApplicationInfo&) {}, "",
         "C:\\projects\\Untitled.vlb"},
        {"library mode keeps the file name in the library",
         [](CMvApplicationInfo& i)
         {
             i.SetBibliotheekMode(1);
             i.SetBibliotheekDirFromFile("C:\\library\\x.vlb");
         },
         "C:\\work\\beam.vlb", "C:\\library\\beam.vlb"},
        {"a host link names its own file",
         [](CMvApplicationInfo& i)
         {
             i.SetKoppeling(1);
             i.SetKoppelingProjectBestand("C:\\host\\link.vlb");
         },
         "C:\\work\\beam.vlb", "C:\\host\\link.vlb"},
    };
    for (const Case& c : cases)
    {
        Surroundings s;
        // The mode has to be set before SetPathName, since the stored name is worked out in that
        // call. In library mode C:\work\beam.vlb gives up its folder and becomes
        // C:\library\beam.vlb.
        c.set(s.info);
        Doc doc;
        doc.SetPathName(c.given, FALSE);
        EXPECT_STREQ(c.stored, doc.GetPathName()) << c.mode;
        // The frame must be given the path as stored, not as passed in; in the host link case that
        // is C:\host\link.vlb.
        EXPECT_STREQ(c.stored, s.frame.titlePath) << c.mode;
    }
}

TEST(MvDocument, TheModifiedMarkShowsInTheStatusBarOutsideTheAutomaticTest)
{
    Surroundings s;
    Doc doc;
    doc.SetModifiedFlag(TRUE);
    doc.SetModifiedFlag(FALSE);
    KRLIB_SetMorvaTestAuto(TRUE);
    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(doc.IsModified());
    // Three calls leave two entries: the third ran with the automatic-test flag on, so it set the
    // document's flag but wrote no pane.
    EXPECT_EQ((std::vector<CString>{"*@34000", "@34000"}), s.frame.panes);
}

TEST(MvDocument, ANewDocumentReleasesTheLockAndClearsTheTitleText)
{
    Surroundings s;
    Doc doc;
    // Any version other than 0 will do: it makes the reset to 0 visible.
    doc.SetFileVersion(517);
    theApp.locks.clear();
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(0, doc.GetFileVersion());
    EXPECT_EQ((std::vector<CString>{"(released)"}), theApp.locks);
    EXPECT_EQ("", s.frame.titleText);
    EXPECT_EQ(1, s.frame.statusRefreshes);
}

TEST(MvDocument, TheSaveQuestionDecides)
{
    struct Case
    {
        int answer;
        BOOL result;
        BOOL modifiedAfter;
    };
    // Cancel returns FALSE, which stops the caller, and leaves the document modified. No returns
    // TRUE and also clears the modified flag, since the changes are given up.
    for (Case c : {Case{IDCANCEL, FALSE, TRUE}, Case{IDNO, TRUE, FALSE}})
    {
        Surroundings s;
        krlib::MessageBoxRecorder boxes;
        boxes.Answer(c.answer);
        Doc doc;
        doc.SetModifiedFlag(TRUE);
        EXPECT_EQ(c.result, doc.SaveModified());
        EXPECT_EQ(c.modifiedAfter, doc.IsModified());
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Do you want to save changes in Untitled?", boxes.Boxes()[0].text);
    }
    // A fresh set, because those of the loop are gone. No answer is prepared for the recorder:
    // with the flag on, SaveModified has to return TRUE without opening a box.
    Surroundings s;
    krlib::MessageBoxRecorder boxes;
    Doc doc;
    doc.SetModifiedFlag(TRUE);
    KRLIB_SetMorvaTestAuto(TRUE);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(boxes.Boxes().empty()) << "the automatic test asks nothing";
}

TEST(MvDocument, AProjectOpenedByAShellVerbAsksUnlessNoUserRunsIt)
{
    const struct
    {
        const char* line;
        bool asks;
    } cases[] = {{"krvlb /open=C:\\a.vlb", true}, {"krvlb /open=C:\\a.vlb /txt=C:\\a.txt", false}};
    for (const auto& c : cases)
    {
        Surroundings s;
        krlib::MessageBoxRecorder boxes;
        boxes.Answer(IDNO);
        KRLIB_SHELLVERBS verbs{};
        ASSERT_TRUE(KRLIB_DetectShellVerbs(c.line, &verbs)) << c.line;
        // Both command lines must be recognised as an open, so the differing outcome comes from
        // /txt alone. The checks stand before the Init call, so a failure here returns with no
        // verbs set.
        ASSERT_EQ(1, verbs.flags[KRLIB_SHELLVERB_OPEN]) << c.line;
        KRLIB_SetShellVerbs_Init(&verbs);
        Doc doc;
        doc.SetModifiedFlag(TRUE);
        EXPECT_TRUE(doc.SaveModified()) << c.line;
        EXPECT_EQ(c.asks ? 1u : 0u, boxes.Boxes().size()) << c.line;
        // Ends the verbs before the local structure goes out of scope and before the next pass
        // sets its own.
        KRLIB_SetShellVerbs_Exit();
    }
}

TEST(MvDocument, AFailedSaveRemovesOnlyAFileItMadeAndNamesTheFile)
{
    Surroundings s;
    krlib::MessageBoxRecorder boxes;
    Doc doc;
    doc.failStore = true;
    // No new.vlb exists yet, so what the failed save leaves behind would be its own making and has
    // to be gone.
    EXPECT_FALSE(doc.SaveDocumentTo("", "C:\\new.vlb"));
    EXPECT_FALSE(s.drive.Exists("new.vlb"));
    s.drive.WriteFile("old.vlb", "old");
    EXPECT_FALSE(doc.SaveDocumentTo("", "C:\\old.vlb"));
    // Here the file was there first: the failed save may neither remove it nor change its bytes.
    EXPECT_EQ("old", s.drive.ReadFile("old.vlb"));
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[1].text.find(s.drive.Native("old.vlb")));

    KRLIB_SetMorvaTestAuto(TRUE);
    EXPECT_FALSE(doc.SaveDocumentTo("", "C:\\old.vlb"));
    EXPECT_EQ(2u, boxes.Boxes().size()) << "the automatic test only traces";
}

TEST(MvDocument, OpeningTakesTheProjectFolderAndTheTitleOfTheFile)
{
    Surroundings s;
    Doc doc;
    int value = 42;
    // The raw bytes of an int are what Serialize reads back with ar >> value, so this makes a
    // valid project without saving one.
    s.drive.WriteFile("jobs/beam.vlb", std::string(reinterpret_cast<const char*>(&value), sizeof value));
    // A save that was killed left its temporary: opening the project clears it away.
    const std::string stale = win32::TemporaryPrefix("jobs/beam.vlb") + "LeftByAKilledRun";
    s.drive.WriteFile(stale, "half a project");
    ASSERT_TRUE(doc.OnOpenDocument("C:\\jobs\\beam.vlb"));
    EXPECT_FALSE(s.drive.Exists(stale));
    EXPECT_EQ(42, doc.value);
    EXPECT_STREQ("C:\\jobs\\", s.info.GetProjektDir());
    EXPECT_STREQ("C:\\jobs\\beam.vlb", s.frame.titlePath);

    // What holds no project says what it is.
    s.drive.WriteFile("jobs/empty.vlb", "");
    std::filesystem::create_directories(s.drive.Native("jobs/folder.vlb"));
    const std::pair<const char*, const char*> refused[] = {
        {"empty.vlb", "The file '%s' is empty: it holds no project."},
        {"folder.vlb", "'%s' is not a file (a folder, a pipe or a device): it holds no project."},
    };
    for (const auto& [name, message] : refused)
    {
        SCOPED_TRACE(name);
        try
        {
            doc.OnOpenDocument(CString("C:\\jobs\\") + name);
            // Reached only when the open returned instead of throwing, whatever it returned.
            ADD_FAILURE() << "refused";
        }
        catch (CMvException* e)
        {
            CString expected;
            expected.Format(message, s.drive.Native(std::string("jobs/") + name).c_str());
            EXPECT_STREQ(expected, e->GetMessageText());
            // Any handler of exceptions can say it.
            char text[512] = {};
            // Reads the text through MFC's general exception interface into a caller's buffer, as
            // a handler does that knows nothing of the derived class.
            EXPECT_TRUE(e->GetErrorMessage(text, sizeof text));
            EXPECT_STREQ(expected, text);
            // An MFC exception caught by pointer is released by its handler, after the last use of
            // its text.
            e->Delete();
        }
    }
}

TEST(MvDocument, SavingUnderAPathTakesItsNameOrTheHostLinksFile)
{
    {
        // The inner block ends the life of these surroundings, which sets the application
        // information back to null for the last check below.
        Surroundings s;
        Doc doc;
        ASSERT_TRUE(doc.DoSave("C:\\beam.vlb", TRUE));
        EXPECT_TRUE(s.drive.Exists("beam.vlb"));
        EXPECT_STREQ("C:\\beam.vlb", doc.GetPathName());
        s.info.SetKoppeling(1);
        s.info.SetKoppelingProjectBestand("C:\\link.vlb");
        // With the host link on, the given path does not count: link.vlb is written and other.vlb
        // is never made.
        ASSERT_TRUE(doc.DoSave("C:\\other.vlb", FALSE));
        EXPECT_TRUE(s.drive.Exists("link.vlb"));
        EXPECT_FALSE(s.drive.Exists("other.vlb"));
    }
    Doc doc;
    EXPECT_FALSE(doc.DoSave("C:\\beam.vlb", TRUE))
        << "nothing is saved without the application's information";
}

TEST(MvDocument, ASaveOverAFileAnotherWriterChangedSinceItWasReadOrSavedAsksFirst)
{
    // Two windows on one project: the second saved a change, then the first saved over it without a
    // question, and the second's work was gone.
    Surroundings s;
    Doc seed;
    seed.value = 1;
    ASSERT_TRUE(seed.DoSave("C:\\p.vlb", TRUE));
    // Reads the file through a new document each time, so the check leaves what first and second
    // know of the file untouched. It gives -1 when the open fails.
    auto stored = [&]
    {
        Doc read;
        return read.OnOpenDocument("C:\\p.vlb") ? read.value : -1;
    };
    Doc first, second;
    // Both documents now know the file with the value 1. The save by second below makes that
    // knowledge out of date for first alone.
    ASSERT_TRUE(first.OnOpenDocument("C:\\p.vlb"));
    ASSERT_TRUE(second.OnOpenDocument("C:\\p.vlb"));
    krlib::MessageBoxRecorder boxes;
    second.value = 2;
    ASSERT_TRUE(second.DoSave("C:\\p.vlb", TRUE));
    ASSERT_TRUE(boxes.Boxes().empty()) << "the file was as it read it";
    EXPECT_FALSE(second.IsChangedOnDisk("C:\\p.vlb")) << "its own save is what it saved last";
    EXPECT_TRUE(first.IsChangedOnDisk("C:\\p.vlb"));
    EXPECT_FALSE(first.IsChangedOnDisk("C:\\q.vlb")) << "another file is not the one it read";

    // Cancel: nothing is saved; the question names the file as the user knows it.
    first.value = 3;
    boxes.Answer(IDCANCEL);
    EXPECT_FALSE(first.DoSave("C:\\p.vlb", TRUE));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The mask strips the icon and default-button bits, leaving the set of buttons to compare.
    EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
    EXPECT_NE(boxes.Boxes()[0].text.find(
                  "has changed or removed this project since it was opened or last saved here"),
              std::string::npos)
        << boxes.Boxes()[0].text;
    EXPECT_NE(boxes.Boxes()[0].text.find(s.drive.Native("p.vlb")), std::string::npos);
    EXPECT_EQ(stored(), 2);
    // Changed in place (not replaced) is changed too.
    {
        Doc third;
        ASSERT_TRUE(third.OnOpenDocument("C:\\p.vlb"));
        // The unnamed stream closes at the end of the statement, so the extra byte is in the file
        // before the check. It follows the int, so stored() still reads 2 afterwards.
        std::ofstream(s.drive.Native("p.vlb"), std::ios::binary | std::ios::app) << '\0';
        EXPECT_TRUE(third.IsChangedOnDisk("C:\\p.vlb"));
    }
    // A run without a user never asks: it does not save over it, and says why.
    static std::vector<std::string> unshown;
    // The list is static so that the lambda below can fill it without a capture; being static, it
    // also outlives one run of the test and is cleared first.
    unshown.clear();
    const krlib::UnshownMessageSink sink =
        krlib::SetUnshownMessageSink([](const char* text, const char*, UINT) { unshown.push_back(text); });
    KRLIB_SetMorvaTestAuto(TRUE);
    EXPECT_FALSE(first.DoSave("C:\\p.vlb", TRUE));
    KRLIB_SetMorvaTestAuto(FALSE);
    // Puts back the sink that was installed before, so later tests do not write into this list.
    krlib::SetUnshownMessageSink(sink);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    ASSERT_EQ(unshown.size(), 1u);
    EXPECT_NE(unshown[0].find("A run without a user does not save over it."), std::string::npos)
        << unshown[0];
    EXPECT_EQ(stored(), 2);
    // Yes: saved over it, and from then on its own save is the file it knows.
    boxes.Answer(IDYES);
    EXPECT_TRUE(first.DoSave("C:\\p.vlb", TRUE));
    // The second box is the question just answered with Yes; the refused run without a user added
    // none.
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(stored(), 3);
    EXPECT_FALSE(first.IsChangedOnDisk("C:\\p.vlb"));
    EXPECT_TRUE(first.DoSave("C:\\p.vlb", TRUE));
    // Still two: the save answered with Yes renewed what first knows, so saving again raises no
    // question.
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

TEST(MvDocument, WhatTheFileHoldsDecidesWhetherASaveOverItAsks)
{
    // The check compared identity, size and change time: a backup tool's hard link, chmod, touch, a rename
    // away and back or the same bytes written again made the window ask about "their changes"; other text
    // of the same size written in place with the times put back (a file system of whole seconds) was saved
    // over without a question.
    namespace fs = std::filesystem;
    // Writes a neighbour file and renames it over the target, so the name then leads to a
    // different file. The stream is closed before the rename, so the bytes are complete.
    auto replaceBy = [](const std::string& file, const std::string& bytes)
    {
        std::ofstream(file + ".new", std::ios::binary) << bytes;
        fs::rename(file + ".new", file);
    };
    auto inPlaceTimesKept = [](const std::string& file, const std::string& bytes)
    {
        struct stat before
        {
        };
        stat(file.c_str(), &before);
        // Opening for both reading and writing does not truncate, so the same file stays and its
        // bytes are overwritten from the start. The stream closes here, before the times are put
        // back; a later write would move them again.
        std::fstream(file, std::ios::binary | std::ios::in | std::ios::out) << bytes;
        const timespec times[2] = {before.st_atim, before.st_mtim};
        utimensat(AT_FDCWD, file.c_str(), times, 0);
    };
    // A file that does not exist gives an empty string. In the "removed" case both reads are
    // therefore empty, and equality shows that Cancel did not create the file again.
    auto bytesOf = [](const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const struct
    {
        const char* change;
        std::function<void(const std::string&)> make; // of the file the window has open
        bool asks;
    } cases[] = {
        {"a hard link made", [](const std::string& f) { fs::create_hard_link(f, f + ".backup"); }, false},
        {"its mode changed", [](const std::string& f) { chmod(f.c_str(), 0640); }, false},
        {"touched", [](const std::string& f) { utimensat(AT_FDCWD, f.c_str(), nullptr, 0); }, false},
        {"renamed away and back",
         [](const std::string& f)
         {
             fs::rename(f, f + ".away");
             fs::rename(f + ".away", f);
         },
         false},
        {"the same bytes written in place",
         [&](const std::string& f)
         {
             // The bytes must be read first, because opening the output stream empties the file.
             const std::string bytes = bytesOf(f);
             std::ofstream(f, std::ios::binary) << bytes;
         },
         false},
        {"the same bytes put in its place", [&](const std::string& f) { replaceBy(f, bytesOf(f)); }, false},
        {"other bytes of the same size in place, the times put back",
         [&](const std::string& f)
         {
             std::string bytes = bytesOf(f);
             // Changes one byte and keeps the length, so neither the size nor the restored
             // modification time gives the change away.
             bytes[0] = static_cast<char>(bytes[0] + 1);
             inPlaceTimesKept(f, bytes);
         },
         true},
        {"another file put in its place", [&](const std::string& f) { replaceBy(f, bytesOf(f) + "x"); },
         true},
        {"removed", [](const std::string& f) { fs::remove(f); }, true},
    };
    // Runs the cases twice, because what the window knows of the file comes either from opening it
    // or from its own last save.
    for (const bool afterOwnSave : {false, true})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(c.change) + (afterOwnSave ? ", after the window's own save" : ""));
            Surroundings s;
            const std::string file = s.drive.Native("p.vlb");
            Doc seed;
            seed.value = 1;
            ASSERT_TRUE(seed.DoSave("C:\\p.vlb", TRUE));
            Doc window;
            ASSERT_TRUE(window.OnOpenDocument("C:\\p.vlb"));
            if (afterOwnSave)
            {
                window.value = 2;
                ASSERT_TRUE(window.DoSave("C:\\p.vlb", TRUE));
            }
            c.make(file);
            const std::string theirs = bytesOf(file);
            krlib::MessageBoxRecorder boxes;
            // Prepared in the quiet cases too: a question raised there by mistake would be
            // cancelled, and the save would return FALSE instead of TRUE.
            boxes.Answer(IDCANCEL);
            // Differs from the 1 and 2 stored before, so reading 5 back below proves that this
            // save reached the file.
            window.value = 5;
            EXPECT_EQ(window.DoSave("C:\\p.vlb", TRUE), c.asks ? FALSE : TRUE);
            EXPECT_EQ(boxes.Boxes().size(), c.asks ? 1u : 0u);
            if (c.asks)
                EXPECT_TRUE(bytesOf(file) == theirs) << "Cancel saves nothing";
            else
            {
                Doc read;
                ASSERT_TRUE(read.OnOpenDocument("C:\\p.vlb"));
                EXPECT_EQ(read.value, 5);
            }
        }
}
