// The window's saves and outputs into a folder that every user may write with the sticky bit (/tmp): a link
// another user put there at the chosen name is not followed, as the kernel's rule for such folders has it.
#include "shell_fixture.h"

#include <krlib/msgbox.h>
#include <mfc/afxdlgs.h>
#include <shared_folder.h>

#include <filesystem>
#include <functional>
#include <string>

namespace
{
using namespace shelltest;
namespace fs = std::filesystem;

TEST(SharedFolderLinks, TheWindowsSaveAsAndOutputsRefuseAnotherUsersLinkAndSayWhy)
{
    // The file another user's link led to (a document of the user's) was replaced, and nothing was said;
    // later still through a ".." after such a link, or after /proc/self/root.
    const std::string home = getenv("HOME"), shared = home + "/shared", document = home + "/document.odt";
    if (!testkit::MakeSharedFolder(shared))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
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
    const struct
    {
        const char* what;
        const char* name;
        std::function<void(const CString& file)> use;
    } uses[] = {
        {"File > Save As", "saved.vlb", chosenBy(ID_FILE_SAVE_AS, false)},
        {"File > Output to RTF", "output.rtf", chosenBy(31771, true)},
        {"the text output", "output.txt", chosenBy(31772, true)},
    };
    const CString open = CopyOfExample("beam-300x500.vlb", "shared-links.vlb");
    std::filesystem::create_directories(home + "/mine/sub");
    for (const auto& u : uses)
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
                EXPECT_EQ(boxes.Boxes().size(), 1u);
                const std::string said = boxes.Boxes().empty() ? std::string() : boxes.Boxes()[0].text;
                EXPECT_NE(said.find("symbolic link '" + w.link +
                                    "' belongs to another user (65534) in the folder '" + shared + "'"),
                          std::string::npos)
                    << said;
                EXPECT_STREQ(Document()->GetPathName(), open) << "the window keeps its project";
            }
    }
}
} // namespace
