// Links in a folder that every user may write with the sticky bit (/tmp, a shared scratch folder): the
// program follows one only where the kernel's rule for such folders would, whatever the machine's setting:
// another user's link is refused for every output and for the project read, the user's own and the folder
// owner's are followed.
#include "run.h"

#include <gtest/gtest.h>
#include <shared_folder.h>

#include <filesystem>
#include <string>

namespace
{
using namespace krvlbtest;
namespace fs = std::filesystem;
using testkit::kFolderOwner;
using testkit::kOtherUser;

const std::string kDocument = "the user's document";

// Whether the run's message names the link, its owner and its folder.
bool NamesTheLink(const std::string& errors, const std::string& link)
{
    return errors.find("symbolic link '" + link + "' belongs to another user (65534) in the folder '" +
                       fs::path(link).parent_path().string() + "'") != std::string::npos;
}

TEST(SharedFolderLinks, AnotherUsersLinkIsRefusedByEveryOutputAndTheOwnOneIsFollowed)
{
    // Another user put a link at the output's name in /tmp that led to a file of the user's: /txt, /rtf,
    // /print and /saveas replaced that file and ended with 0, nothing said.
    const struct
    {
        const char* verb;
        const char* name;
    } outputs[] = {{"/txt=", "report.txt"},
                   {"/rtf=", "report.rtf"},
                   {"/print=", "report.pdf"},
                   {"/saveas=", "copy.vlb"}};
    for (const auto& o : outputs)
    {
        User user;
        const std::string project = user.Path("b.vlb"), document = user.Path("mine/document");
        fs::create_directories(user.Path("mine/dir"));
        fs::copy_file(Example("beam-300x500.vlb"), project);
        const std::string shared = user.Path("shared"), theirs = user.Path("theirs");
        if (!testkit::MakeSharedFolder(shared) || !testkit::MakeSharedFolder(theirs, kFolderOwner))
            GTEST_SKIP() << testkit::kCannotGiveLinks;
        const struct
        {
            const char* what;
            std::string output, link, target;
            uid_t owner;
        } ways[] = {
            {"another user's link at its name", shared + "/" + o.name, shared + "/" + o.name, document,
             kOtherUser},
            {"another user's link as a folder of its path", shared + "/dir/" + o.name, shared + "/dir",
             user.Path("mine/dir"), kOtherUser},
            {"the user's own link", shared + "/own-" + o.name, shared + "/own-" + o.name, document,
             geteuid()},
            {"the folder owner's link", theirs + "/" + o.name, theirs + "/" + o.name, document, kFolderOwner},
        };
        for (const auto& w : ways)
        {
            SCOPED_TRACE(std::string(o.verb) + ", " + w.what);
            std::ofstream(document) << kDocument;
            if (!testkit::PlantLink(w.target, w.link, w.owner))
                GTEST_SKIP() << testkit::kCannotGiveLinks;
            const Result result = RunProgram(user, {project, o.verb + w.output});
            EXPECT_TRUE(result.exited);
            EXPECT_TRUE(fs::is_symlink(w.link));
            if (w.owner != kOtherUser)
            {
                EXPECT_EQ(result.status, 0) << result.errors;
                EXPECT_NE(ReadFile(document), kDocument) << "written where the link leads";
                continue;
            }
            EXPECT_EQ(result.status, 1);
            EXPECT_NE(result.errors.find(o.verb == std::string("/saveas=")
                                             ? "Failed to save document " + w.output
                                             : "'" + w.output + "' cannot be written"),
                      std::string::npos)
                << result.errors;
            EXPECT_TRUE(NamesTheLink(result.errors, w.link)) << result.errors;
            EXPECT_TRUE(ReadFile(document) == kDocument) << "the user's document was replaced";
            EXPECT_TRUE(fs::is_empty(user.Path("mine/dir")));
            for (const auto& entry : fs::directory_iterator(shared))
                EXPECT_TRUE(fs::is_symlink(entry.symlink_status())) << "nothing new: " << entry.path();
        }
    }
}

TEST(SharedFolderLinks, AProjectBehindAnotherUsersLinkIsNotReadAndBehindTheOwnOneIs)
{
    // The project was read through another user's link as through any other.
    User user;
    const std::string project = user.Path("b.vlb"), shared = user.Path("shared"), text = user.Path("out.txt");
    fs::copy_file(Example("beam-300x500.vlb"), project);
    if (!testkit::MakeSharedFolder(shared) ||
        !testkit::PlantLink(project, shared + "/theirs.vlb", kOtherUser) ||
        !testkit::PlantLink(project, shared + "/own.vlb", geteuid()))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    Result result = RunProgram(user, {shared + "/theirs.vlb", "/txt=" + text});
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("The project '" + shared + "/theirs.vlb' cannot be read: "),
              std::string::npos)
        << result.errors;
    EXPECT_TRUE(NamesTheLink(result.errors, shared + "/theirs.vlb")) << result.errors;
    EXPECT_FALSE(fs::exists(text));
    result = RunProgram(user, {shared + "/own.vlb", "/txt=" + text});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_NE(ReadFile(text).find("Beam 300x500"), std::string::npos);
}
} // namespace
