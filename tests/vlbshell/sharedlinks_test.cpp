// The window's saves and outputs into a folder that every user may write with the sticky bit (/tmp): a link
// another user put there at the chosen name is not followed, as the kernel's rule for such folders has it.
#include "shell_fixture.h"

#include <krlib/msgbox.h>
#include <mfc/afxdlgs.h>
#include <shared_folder.h>
#include <step_race.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace shelltest;
namespace fs = std::filesystem;

// A save or an output of the window into a file the user chooses in its dialog.
struct WindowWrite
{
    const char* what;
    const char* name; // the name chosen
    std::function<void(const CString& file)> use;
};

std::vector<WindowWrite> WindowWrites()
{
    const auto chosenBy = [](UINT command, bool selection)
    {
        return [command, selection](const CString& file)
        {
            afx::FileDialogScript files;
            files.Choose(file);
            if (selection)
                ConfirmSelection();
            Command(command);
            afx::test::ForgetWhenModal();
        };
    };
    return {
        {"File > Save As", "saved.vlb", chosenBy(ID_FILE_SAVE_AS, false)},
        {"File > Output to RTF", "output.rtf", chosenBy(31771, true)},
        {"the text output", "output.txt", chosenBy(31772, true)},
    };
}

// Whether the window's one box says the refusal at another user's link: the link, its owner, its folder.
void ExpectOneBoxNamingTheLink(const krlib::MessageBoxRecorder& boxes, const std::string& link)
{
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    const std::string said = boxes.Boxes().empty() ? std::string() : boxes.Boxes()[0].text;
    EXPECT_NE(said.find("symbolic link '" + link + "' belongs to another user (65534) in the folder '" +
                        fs::path(link).parent_path().string() + "'"),
              std::string::npos)
        << said;
}

TEST(SharedFolderLinks, TheWindowsSaveAsAndOutputsRefuseAnotherUsersLinkAndSayWhy)
{
    // The file another user's link led to (a document of the user's) was replaced, and nothing was said;
    // later still through a ".." after such a link, or after /proc/self/root.
    const std::string home = getenv("HOME"), shared = home + "/shared", document = home + "/document.odt";
    if (!testkit::MakeSharedFolder(shared))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    const CString open = CopyOfExample("beam-300x500.vlb", "shared-links.vlb");
    std::filesystem::create_directories(home + "/mine/sub");
    for (const WindowWrite& u : WindowWrites())
    {
        const std::string name = u.name, above = home + "/mine/" + name;
        // The link and where it leads, the name chosen, and the user's file the output would replace.
        const struct
        {
            const char* what;
            std::string link, target, chosen, victim;
        } ways[] = {
            {"at its name", shared + "/" + name, document, shared + "/" + name, document},
            {"before a \"..\"", shared + "/up", home + "/mine/sub", shared + "/up/../" + name, above},
            {"after /proc/self/root", shared + "/" + name, document, "/proc/self/root" + shared + "/" + name,
             document},
        };
        for (const auto& w : ways)
            for (const uid_t owner : {testkit::kOtherUser, geteuid()})
            {
                const bool refused = owner != geteuid();
                SCOPED_TRACE(std::string(u.what) + ", a link " + w.what +
                             (refused ? ", another user's" : ", the user's own"));
                ASSERT_TRUE(TheApp().OpenProjectFile(open));
                fs::remove(w.link);
                std::ofstream(w.victim) << "the user's document";
                if (!testkit::PlantLink(w.target, w.link, owner))
                    GTEST_SKIP() << testkit::kCannotGiveLinks;
                krlib::MessageBoxRecorder boxes;
                u.use(win32::InsidePath(w.chosen).c_str());
                EXPECT_TRUE(fs::is_symlink(w.link));
                if (!refused)
                {
                    EXPECT_NE(ReadBytes(w.victim), "the user's document") << "written where the link leads";
                    for (const auto& box : boxes.Boxes())
                        EXPECT_EQ(box.text.find("symbolic link"), std::string::npos) << box.text;
                    continue;
                }
                EXPECT_TRUE(ReadBytes(w.victim) == "the user's document")
                    << "the user's document was replaced";
                ExpectOneBoxNamingTheLink(boxes, w.link);
                EXPECT_STREQ(Document()->GetPathName(), open) << "the window keeps its project";
            }
    }
}
// Runs use with another user's change made at each step on a path in the shared folder in turn, one step
// a run, the user without the right over other users' names there; prepare readies each run, changed
// checks each that made the change, unchanged one in which it could not be made (the name is the user's
// file by then) and the last, which ended before its step. The number of steps at which the change was
// made.
int AtEachStep(const std::string& shared, const testkit::OtherUsersChange& change,
               const std::function<void()>& prepare, const std::function<void()>& use,
               const std::function<void(const krlib::MessageBoxRecorder&)>& changed,
               const std::function<void(const krlib::MessageBoxRecorder&)>& unchanged)
{
    int made = 0;
    for (int at = 1;; ++at)
    {
        prepare();
        krlib::MessageBoxRecorder boxes;
        bool reached = false, done = false;
        std::string where;
        {
            const testkit::ChangeAtStep step(shared, change, at);
            const testkit::WithoutRightOverOthersNames user;
            use();
            reached = step.Reached();
            done = step.Made();
            where = step.Where();
        }
        if (!reached || !done)
        {
            SCOPED_TRACE("without the change");
            unchanged(boxes);
            if (!reached)
                return made;
            continue;
        }
        ++made;
        SCOPED_TRACE("the change made " + where);
        changed(boxes);
    }
}

TEST(SharedFolderLinks, AnotherUsersChangeAtEachStepOfASaveOutputOrOpenIsNeverFollowedAndARefusalSaysWhy)
{
    // A link another user made at the chosen name after the walk had the save refused with "Access is
    // denied.", an output with "… (Operation not permitted)"; a project read through a folder swapped for
    // a link said "Access is denied.". None named the link. The shared folder belongs to a third user, and
    // the user is no root there: it may not replace the other user's link.
    const std::string home = getenv("HOME"), shared = home + "/shared", mine = home + "/mine",
                      document = mine + "/document.odt";
    fs::create_directories(shared + "/dir");
    fs::create_directories(mine);
    fs::permissions(shared + "/dir", fs::perms::all);
    if (!testkit::MakeSharedFolder(shared, testkit::kFolderOwner) ||
        chown((shared + "/dir").c_str(), testkit::kOtherUser, testkit::kOtherUser) != 0 ||
        !testkit::PlantLink(mine, shared + "/dir-link", testkit::kOtherUser))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    const CString open = CopyOfExample("beam-300x500.vlb", "race-links.vlb");
    for (const WindowWrite& u : WindowWrites())
    {
        SCOPED_TRACE(std::string(u.what) + ", a link made at the name");
        const std::string chosen = shared + "/" + u.name;
        const int steps = AtEachStep(
            shared, {testkit::OtherUsersChange::MakeLink, chosen, document},
            [&]
            {
                ASSERT_TRUE(TheApp().OpenProjectFile(open));
                fs::remove(chosen);
                std::ofstream(document) << "the user's document";
            },
            [&] { u.use(win32::InsidePath(chosen).c_str()); },
            [&](const krlib::MessageBoxRecorder& boxes)
            {
                EXPECT_TRUE(ReadBytes(document) == "the user's document")
                    << "the user's document was replaced";
                // Written at the name in place of the link, or refused with the link named.
                if (!fs::is_regular_file(fs::symlink_status(chosen)))
                    ExpectOneBoxNamingTheLink(boxes, chosen);
            },
            [&](const krlib::MessageBoxRecorder&)
            { EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(chosen))) << "not written"; });
        EXPECT_GT(steps, 0) << "no step at which the other user could act";
    }
    // The other user's folder, which it swaps for a link to the user's folder, where a file of the name
    // chosen is: Save As writes in the folder the walk reached, or is refused with the link named.
    const testkit::OtherUsersChange swap{testkit::OtherUsersChange::Swap, shared + "/dir",
                                         shared + "/dir-link"};
    const auto swapBack = [&]
    {
        if (fs::is_symlink(shared + "/dir"))
            renameat2(AT_FDCWD, (shared + "/dir").c_str(), AT_FDCWD, (shared + "/dir-link").c_str(),
                      RENAME_EXCHANGE);
    };
    {
        SCOPED_TRACE("File > Save As, its folder swapped for a link");
        const std::string chosen = shared + "/dir/saved.vlb", victim = mine + "/saved.vlb";
        const int steps = AtEachStep(
            shared, swap,
            [&]
            {
                swapBack();
                ASSERT_TRUE(TheApp().OpenProjectFile(open));
                fs::remove(chosen);
                std::ofstream(victim) << "the user's document";
            },
            [&] { WindowWrites()[0].use(win32::InsidePath(chosen).c_str()); },
            [&](const krlib::MessageBoxRecorder& boxes)
            {
                swapBack();
                EXPECT_TRUE(ReadBytes(victim) == "the user's document") << "written through the link";
                if (!fs::is_regular_file(fs::symlink_status(chosen)))
                    ExpectOneBoxNamingTheLink(boxes, shared + "/dir");
            },
            [&](const krlib::MessageBoxRecorder&)
            { EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(chosen))) << "not written"; });
        EXPECT_GT(steps, 0) << "no step at which the other user could act";
    }
    // File > Open of a project in the other user's folder, where the link it swaps in leads to another
    // project of that name.
    SCOPED_TRACE("File > Open, its folder swapped for a link");
    const std::string project = shared + "/dir/b.vlb";
    swapBack();
    std::ofstream(project, std::ios::binary) << ReadBytes(Example("beam-300x500.vlb"));
    std::ofstream(mine + "/b.vlb", std::ios::binary) << ReadBytes(Example("slab-250.vlb"));
    const auto opened = [&](const krlib::MessageBoxRecorder& boxes)
    {
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_STREQ(Document()->GetPathName(), win32::InsidePath(project).c_str());
        EXPECT_STREQ(Document()->algemeen.onderdeel, "Beam 300x500") << "not the project chosen";
    };
    const int steps = AtEachStep(
        shared, swap,
        [&]
        {
            swapBack();
            ASSERT_TRUE(TheApp().OpenProjectFile(open));
        },
        [&]
        {
            afx::FileDialogScript files;
            files.Choose(win32::InsidePath(project).c_str());
            Command(ID_FILE_OPEN);
        },
        [&](const krlib::MessageBoxRecorder& boxes)
        {
            if (boxes.Boxes().empty())
                return opened(boxes);
            ExpectOneBoxNamingTheLink(boxes, shared + "/dir");
            EXPECT_STREQ(Document()->GetPathName(), open) << "the window keeps its project";
        },
        opened);
    EXPECT_GT(steps, 0) << "no step at which the other user could act";
    swapBack();
}
} // namespace
