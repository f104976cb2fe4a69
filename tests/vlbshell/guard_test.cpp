// The window's guard of its project, as runs of the program in other environments meet it, and its save
// over a project that another writer changed since the window read or saved it.
#include "../krvlb/run.h"
#include "shell_fixture.h"

#include <krlib/msgbox.h>
#include <mfc/afxdlgs.h>
#include <pictures.h>

#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;
using shelltest::Command;
using shelltest::Document;

std::string Home()
{
    return getenv("HOME");
}

CString Inside(const std::string& native)
{
    return win32::InsidePath(native).c_str();
}

// A shell run in an environment of its own (its own runtime and temporary folders): /saveas of the
// slab example onto target.
int SaveSlabOver(const std::string& target)
{
    krvlbtest::User shell;
    return krvlbtest::RunProgram(shell, {krvlbtest::Example("slab-250.vlb"), "/saveas=" + target}).status;
}

// The next box is shown as the user sees it, and its picture kept; it closes as Escape closes it.
class PictureOfTheNextBox : public krlib::MessageBoxPresenter
{
public:
    explicit PictureOfTheNextBox(const std::string& name)
        : m_path(testkit::PicturePath(name)), m_shown(krlib::SetMessageBoxPresenter(this))
    {
    }
    ~PictureOfTheNextBox() override { krlib::SetMessageBoxPresenter(m_shown); }
    PictureOfTheNextBox(const PictureOfTheNextBox&) = delete;
    PictureOfTheNextBox& operator=(const PictureOfTheNextBox&) = delete;
    int Show(HWND owner, const char* text, const char* caption, UINT type) override
    {
        ++boxes;
        afx::test::SaveNextMessageBoxPng(m_path.c_str());
        return m_shown->Show(owner, text, caption, type);
    }
    int boxes = 0;

private:
    std::string m_path;
    krlib::MessageBoxPresenter* m_shown;
};

// The window's project changed, as typed.
void ChangeInTheWindow(const char* name)
{
    Document()->algemeen.project = name;
    Document()->RefreshPages();
    Document()->SetModifiedFlag(TRUE);
}

TEST(ProjectGuard, TheWindowsProjectIsGuardedAndASaveOverAnotherWritersChangeAsksFirst)
{
    // A run without XDG_RUNTIME_DIR or with another one replaced the project a window had open; and the
    // window then saved over what another writer had saved meanwhile without a question.
    const std::string project = Home() + "/guarded.vlb", other = Home() + "/other.vlb";
    fs::copy_file(krvlbtest::Example("beam-300x500.vlb"), project, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(TheApp().OpenProjectFile(Inside(project)));
    const std::string read = krvlbtest::ReadFile(project);
    EXPECT_EQ(SaveSlabOver(project), 1);
    EXPECT_EQ(krvlbtest::ReadFile(project), read);

    // Another program replaces it (it knows no guard): the window's guard stays on the file it read, and
    // a shell /saveas lands on the new one between the window's read and its save.
    fs::copy_file(krvlbtest::Example("beam-300x500.vlb"), Home() + "/theirs.vlb");
    fs::rename(Home() + "/theirs.vlb", project);
    EXPECT_EQ(SaveSlabOver(project), 0);
    const std::string theirs = krvlbtest::ReadFile(project);
    ASSERT_EQ(theirs, krvlbtest::ReadFile(krvlbtest::Example("slab-250.vlb")));

    // The window's save asks (the question as the user sees it: Escape cancels); nothing is saved.
    ChangeInTheWindow("Changed in the window");
    {
        PictureOfTheNextBox picture("project-changed-on-disk.png");
        Command(ID_FILE_SAVE);
        EXPECT_EQ(picture.boxes, 1);
    }
    EXPECT_TRUE(fs::exists(testkit::PicturePath("project-changed-on-disk.png")));
    EXPECT_EQ(krvlbtest::ReadFile(project), theirs);
    EXPECT_TRUE(Document()->IsModified());
    {
        // No: saved as another file, which the window now has open; theirs stays.
        krlib::MessageBoxRecorder boxes;
        afx::FileDialogScript files;
        files.Choose(Inside(other));
        boxes.Answer(IDNO);
        Command(ID_FILE_SAVE);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_NE(
            boxes.Boxes()[0].text.find("Another window, user or program has changed or removed this project"),
            std::string::npos)
            << boxes.Boxes()[0].text;
        EXPECT_NE(boxes.Boxes()[0].text.find(project), std::string::npos);
        EXPECT_EQ(krvlbtest::ReadFile(project), theirs);
        EXPECT_NE(krvlbtest::ReadFile(other).find("Changed in the window"), std::string::npos);
        EXPECT_STREQ(Document()->GetPathName(), Inside(other));
        EXPECT_FALSE(Document()->IsModified());
    }
    // The guard went with the save.
    EXPECT_EQ(SaveSlabOver(other), 1);
    EXPECT_EQ(SaveSlabOver(project), 0);
}

TEST(ProjectGuard, AWindowWhoseFolderWasRenamedGuardsTheFileItReadAndAsksBeforeSavingOverTheNewOne)
{
    // The window's guard followed the folder's old inode and its save replaced the new job/p.vlb without
    // a question.
    const std::string job = Home() + "/job", old = Home() + "/job-old";
    fs::create_directories(job);
    fs::copy_file(krvlbtest::Example("beam-300x500.vlb"), job + "/p.vlb");
    ASSERT_TRUE(TheApp().OpenProjectFile(Inside(job + "/p.vlb")));
    fs::rename(job, old);
    fs::create_directories(job);
    fs::copy_file(krvlbtest::Example("slab-250.vlb"), job + "/p.vlb");
    const std::string theirs = krvlbtest::ReadFile(job + "/p.vlb");
    EXPECT_EQ(SaveSlabOver(old + "/p.vlb"), 1) << "the file it read, wherever it is now";
    ChangeInTheWindow("Saved over the new one");
    krlib::MessageBoxRecorder boxes;
    boxes.Answer(IDCANCEL);
    Command(ID_FILE_SAVE);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(krvlbtest::ReadFile(job + "/p.vlb"), theirs);
    // Yes: saved over it, and the window guards the file it saved.
    boxes.Answer(IDYES);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_NE(krvlbtest::ReadFile(job + "/p.vlb").find("Saved over the new one"), std::string::npos);
    EXPECT_EQ(SaveSlabOver(job + "/p.vlb"), 1);
    EXPECT_EQ(SaveSlabOver(old + "/p.vlb"), 0);
}
TEST(ProjectGuard, AWindowOnAProjectThroughALinkAsksBeforeSavingWhereTheLinkNowLeads)
{
    // A "current" link that another program moved on to the next version: the save compared the file only
    // while the name led to the place it read, and Ctrl+S wrote over the other project without a question.
    for (const bool toTheFile : {true, false})
    {
        SCOPED_TRACE(toTheFile ? "a link to the file" : "a link to a folder of its path");
        // linked/current.vlb -> v1.vlb, then -> v2.vlb; or linked/current -> v1, then -> v2, with p.vlb in
        // each.
        const std::string home = Home() + "/linked", link = home + (toTheFile ? "/current.vlb" : "/current");
        const std::string read = home + (toTheFile ? "/v1.vlb" : "/v1/p.vlb");
        const std::string theirs = home + (toTheFile ? "/v2.vlb" : "/v2/p.vlb");
        fs::remove_all(home);
        fs::create_directories(home + "/v1");
        fs::create_directories(home + "/v2");
        fs::copy_file(krvlbtest::Example("beam-300x500.vlb"), read);
        fs::copy_file(krvlbtest::Example("slab-250.vlb"), theirs);
        fs::create_symlink(toTheFile ? "v1.vlb" : "v1", link);
        ASSERT_TRUE(TheApp().OpenProjectFile(Inside(toTheFile ? link : link + "/p.vlb")));
        fs::remove(link);
        fs::create_symlink(toTheFile ? "v2.vlb" : "v2", link);
        const std::string readBytes = krvlbtest::ReadFile(read), theirBytes = krvlbtest::ReadFile(theirs);
        ChangeInTheWindow("Saved where the link leads now");
        krlib::MessageBoxRecorder boxes;
        boxes.Answer(IDCANCEL);
        Command(ID_FILE_SAVE);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_NE(boxes.Boxes()[0].text.find("has changed or removed this project"), std::string::npos)
            << boxes.Boxes()[0].text;
        EXPECT_EQ(krvlbtest::ReadFile(theirs), theirBytes);
        EXPECT_EQ(krvlbtest::ReadFile(read), readBytes);
        Document()->SetModifiedFlag(FALSE);
    }
}

TEST(ProjectGuard, TheOpenProjectStaysGuardedUntilAnotherProjectHasTakenItsPlace)
{
    // While File > Open's or the recent files' question about the change stood, the guard was on the file
    // being opened and the open project's file was free: another run's /saveas replaced it. After Yes the
    // save put the guard back on the open project's file, and the project then opened had none.
    const std::string mine = Home() + "/open.vlb";
    const std::string whole = krvlbtest::ReadFile(krvlbtest::Example("slab-250.vlb"));
    for (const auto& [way, open] : shelltest::WaysIn())
        for (const int answer : {IDYES, IDNO, IDCANCEL})
            for (const bool readable : {true, false})
            {
                if (!readable && answer == IDCANCEL)
                    continue; // nothing is read
                SCOPED_TRACE(std::string(way) + (readable ? ", a project" : ", a project cut short") +
                             ", answered " +
                             (answer == IDYES  ? "Yes"
                              : answer == IDNO ? "No"
                                               : "Cancel"));
                fs::copy_file(krvlbtest::Example("beam-300x500.vlb"), mine,
                              fs::copy_options::overwrite_existing);
                if (Document() != nullptr)
                    Document()->SetModifiedFlag(FALSE);
                ASSERT_TRUE(TheApp().OpenProjectFile(Inside(mine)));
                ChangeInTheWindow("Changed before another opens");
                const std::string read = krvlbtest::ReadFile(mine);
                const std::string other = Home() + "/other.vlb";
                std::ofstream(other, std::ios::binary | std::ios::trunc)
                    << (readable ? whole : whole.substr(0, 1000));
                // While the question stands: the open project's file is guarded, and once for each way
                // another run's /saveas onto it is refused.
                bool guarded = false;
                int saved = -2;
                shelltest::WhileAsked asked(
                    [&]
                    {
                        guarded = win32::IsGuardedElsewhere(mine);
                        if (answer == IDYES && readable)
                            saved = SaveSlabOver(mine);
                    });
                asked.Answer(answer);
                open(Inside(other));
                ASSERT_FALSE(asked.Boxes().empty()) << "the question about the change";
                EXPECT_TRUE(guarded) << "the open project is guarded while the question stands";
                if (answer == IDYES && readable)
                {
                    EXPECT_EQ(saved, 1) << "another run's /saveas onto it is refused";
                }
                if (answer == IDYES)
                {
                    EXPECT_NE(krvlbtest::ReadFile(mine).find("Changed before another opens"),
                              std::string::npos)
                        << "the user's Yes saved the change";
                }
                else
                {
                    EXPECT_EQ(krvlbtest::ReadFile(mine), read);
                }
                // The project that is open now is the one guarded.
                const bool opened = readable && answer != IDCANCEL;
                EXPECT_STREQ(Document()->GetPathName(), Inside(opened ? other : mine));
                EXPECT_EQ(win32::IsGuardedElsewhere(other), opened);
                EXPECT_EQ(win32::IsGuardedElsewhere(mine), !opened);
                Document()->SetModifiedFlag(FALSE);
            }
}
} // namespace
