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
    // The file another user's link led to (a document of the user's) was replaced, and nothing was said.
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
    for (const auto& u : uses)
        for (const uid_t owner : {testkit::kOtherUser, geteuid()})
        {
            const bool refused = owner != geteuid();
            SCOPED_TRACE(std::string(u.what) + (refused ? ", another user's link" : ", the user's own link"));
            ASSERT_TRUE(TheApp().OpenProjectFile(open));
            const std::string link = shared + "/" + u.name;
            fs::remove(link);
            std::ofstream(document) << "the user's document";
            if (!testkit::PlantLink(document, link, owner))
                GTEST_SKIP() << testkit::kCannotGiveLinks;
            krlib::MessageBoxRecorder boxes;
            u.use(win32::InsidePath(link).c_str());
            EXPECT_TRUE(fs::is_symlink(link));
            if (!refused)
            {
                EXPECT_NE(ReadBytes(document), "the user's document") << "written where the link leads";
                for (const auto& box : boxes.Boxes())
                    EXPECT_EQ(box.text.find("symbolic link"), std::string::npos) << box.text;
                continue;
            }
            EXPECT_TRUE(ReadBytes(document) == "the user's document") << "the user's document was replaced";
            EXPECT_EQ(boxes.Boxes().size(), 1u);
            const std::string said = boxes.Boxes().empty() ? std::string() : boxes.Boxes()[0].text;
            EXPECT_NE(said.find("symbolic link '" + link +
                                "' belongs to another user (65534) in the folder '" + shared + "'"),
                      std::string::npos)
                << said;
            EXPECT_STREQ(Document()->GetPathName(), open) << "the window keeps its project";
        }
}
} // namespace
