// The shared folders and settings files, the process work folder and the clean-up of ended processes'
// work folders.
#include <folders_fixture.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <krio/krio.h>
#include <run_holder.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

void Age(const fs::path& folder, double days)
{
    auto when = fs::file_time_type::clock::now() - std::chrono::duration_cast<fs::file_time_type::duration>(
                                                       std::chrono::duration<double>(days * 86400.0));
    fs::last_write_time(folder, when);
}

class WorkFolders : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        KRLIB_SetProcessDependentWorkMap("Velbarn");
        root = fs::path(c.Native("data/Morvath Calcora/Velbarn"));
        fs::create_directories(root);
    }
    fs::path Folder(const std::string& name, double days)
    {
        fs::path p = root / name;
        fs::create_directories(p);
        std::ofstream(p / "left.tmp") << "x";
        Age(p, days);
        return p;
    }
    fs::path root;
};
} // namespace

TEST_F(FreshUser, BaseFolderComesFromTheRegistryOrIsAskedForAndWritten)
{
    SetBaseDir("C:\\base\\");
    c.WriteFile("base/mvwin_master.xml", "<MvSettings/>");
    EXPECT_STREQ(MV_GetBaseDir(), "C:\\base\\");
    EXPECT_STREQ(MV_GetMvWinMasterXml(), "C:\\base\\mvwin_master.xml");

    c.WriteFile("machine.xml", "<MvSettings/>");
    c.WriteFile("picked/mvwin_master.xml", "<MvSettings/>");
    Reset();
    krio::SetFolderPicker(
        [](const char*, const char*, std::string& chosen)
        {
            chosen = "C:\\picked";
            return true;
        });
    EXPECT_STREQ(MV_GetBaseDir(), "C:\\picked\\");
    krio::SetFolderPicker(nullptr);
    char value[MAX_PATH] = {};
    ASSERT_TRUE(MV_ReadRegistryValue(HKEY_LOCAL_MACHINE, "Software\\Morvath Calcora", "MvBaseDir", REG_SZ,
                                     value, MAX_PATH));
    EXPECT_STREQ(value, "C:\\picked\\");
}

// A run without a user cancels the picker; its guess must not stick, nor may a stored folder that went
// away (the stored value is the user's registry file of such a run).
TEST_F(FreshUser, BaseFolderWithoutAnInstallationIsNeitherTrustedNorStored)
{
    const std::string stale =
        "<MvSettings><Section Name=\"HKEY_LOCAL_MACHINE\\Software\\Morvath Calcora\">"
        "<Key Name=\"MvBaseDir\">C:\\gone\\Morvath Calcora\\</Key></Section></MvSettings>";
    c.WriteFile("empty/.keep", "");
    c.WriteFile("picked/mvwin_master.xml", "<MvSettings/>");
    struct Case
    {
        const char* name;
        const char* stored;   // folder in the registry file, or null for the stale field value
        const char* picked;   // null: the picker is cancelled
        const char* expected; // null: program files + the suite folder
        const char* kept;     // the registry value afterwards
    };
    for (const Case& t : {
             Case{"missing folder, cancelled", nullptr, nullptr, nullptr, "C:\\gone\\Morvath Calcora\\"},
             Case{"folder without master, cancelled", "C:\\empty\\", nullptr, nullptr, "C:\\empty\\"},
             Case{"missing folder, picked elsewhere", nullptr, "C:\\picked", "C:\\picked\\", "C:\\picked\\"},
             Case{"nothing stored, picked folder without master", "", "C:\\empty", "C:\\empty\\", ""},
         })
    {
        SCOPED_TRACE(t.name);
        std::string file = stale;
        if (t.stored)
            file.replace(file.find("C:\\gone"), std::strlen("C:\\gone\\Morvath Calcora\\"), t.stored);
        c.WriteFile("registry.xml", file);
        Reset();
        static const char* picked;
        static int asked;
        picked = t.picked;
        asked = 0;
        krio::SetFolderPicker(
            [](const char*, const char*, std::string& chosen)
            {
                ++asked;
                chosen = picked ? picked : "";
                return picked != nullptr;
            });
        std::string expected =
            t.expected ? t.expected : std::string(MV_GetProgramFilesDir()) + "Morvath Calcora\\";
        EXPECT_EQ(MV_GetBaseDir(), expected);
        krio::SetFolderPicker(nullptr);
        EXPECT_EQ(asked, 1);
        char value[MAX_PATH] = {};
        MV_ReadRegistryValue(HKEY_LOCAL_MACHINE, "Software\\Morvath Calcora", "MvBaseDir", REG_SZ, value,
                             MAX_PATH);
        EXPECT_STREQ(value, t.kept);
    }
}

TEST_F(FreshUser, SharedSettingsFileIsMadeFromTheMasterForANewUser)
{
    SetBaseDir("C:\\base\\");
    c.WriteFile(
        "base/mvwin_master.xml",
        "<MvSettings><Section Name=\"Morvath-konfiguratie\">"
        "<Key Name=\"BibliotheekDirProfiel\">%APPDATA%\\Morvath Calcora\\{User}\\Sections\\</Key></Section>"
        "<Section Name=\"Velbarn voor Windows V6\"><Key Name=\"PakketDir\">C:\\pkg</Key>"
        "<Key Name=\"WerkDir\">C:\\work</Key></Section></MvSettings>");
    std::string mvwin = MV_GetMvWinXml();
    EXPECT_NE(mvwin.find("Morvath Calcora\\mvwin.xml"), std::string::npos);
    ASSERT_TRUE(c.Exists("config/Morvath Calcora/mvwin.xml"));
    char user[MAX_PATH];
    KRLIB_GetComputerUserName(user, MAX_PATH);
    std::string profiel = MV_GetBibliotheekDirProfiel();
    EXPECT_NE(profiel.find(std::string("\\") + user + "\\Sections\\"), std::string::npos) << profiel;
    EXPECT_EQ(profiel.find("%APPDATA%"), std::string::npos) << profiel;
    EXPECT_STREQ(MV_GetPakketDir("Velbarn V6"), "C:\\pkg\\");
    EXPECT_STREQ(MV_GetWerkDir(), "C:\\work\\");
    EXPECT_STREQ(MV_GetProfielLibraryBase(),
                 (std::string(MV_GetAppDataDir()) + "Morvath Calcora\\" + user + "\\").c_str());
}

TEST_F(FreshUser, SymbolicPathsAndTheSettingsHandler)
{
    char user[MAX_PATH];
    KRLIB_GetComputerUserName(user, MAX_PATH);
    EXPECT_EQ(std::string(MV_ExpandSymbolicPath("%USER%\\x", MAX_PATH)), std::string(user) + "\\x");
    EXPECT_STREQ(MV_ExpandSymbolicPath("%SRC_DIR%x", MAX_PATH), "%SRC_DIR%x");
    std::string appdata = MV_ExpandSymbolicPath("%APPDATA%\\a.xml", MAX_PATH);
    EXPECT_STREQ(MV_UnExpandSymbolicPath(appdata.c_str(), static_cast<int>(appdata.size())),
                 "%APPDATA%\\a.xml");

    char path[MAX_PATH] = "%APPDATA%\\w";
    MV_GetSymbolicPath_Handler("werkdir", path, MAX_PATH);
    EXPECT_EQ(std::string(path), appdata.substr(0, appdata.size() - 5) + "w");
    char other[MAX_PATH] = "%APPDATA%\\w";
    MV_GetSymbolicPath_Handler("Other", other, MAX_PATH);
    EXPECT_STREQ(other, "%APPDATA%\\w");
    char small[8] = "%USER%";
    MV_GetSymbolicPath_Handler("UserDir", small, sizeof small); // cut, never overrun
    EXPECT_LT(std::strlen(small), sizeof small);
}

TEST_F(FreshUser, WriteProbeFindsAFileThatKeepsItsValue)
{
    c.WriteFile("p.xml", "<MvSettings/>");
    EXPECT_TRUE(MV_IsPakketXmlWritable("C:\\p.xml"));
    c.WriteFile("zero.xml",
                "<MvSettings><Section Name=\"Morvath-special\"><Key Name=\"iTestNr\">0</Key></Section>"
                "</MvSettings>");
    EXPECT_FALSE(MV_IsPakketXmlWritable("C:\\zero.xml"));
}

TEST_F(WorkFolders, EachProcessGetsItsOwnWorkFolder)
{
    std::string mine = MV_GetProcessWerkDir();
    EXPECT_NE(mine.find("\\Velbarn\\~" + std::to_string(getpid()) + "\\"), std::string::npos) << mine;
    EXPECT_TRUE(fs::is_directory(win32::NativePath(mine)));

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    if (child == 0)
    {
        krio::ResetFolderCaches();
        std::string theirs = MV_GetProcessWerkDir();
        ssize_t written = write(pipeEnds[1], theirs.c_str(), theirs.size());
        _exit(written > 0 ? 0 : 1);
    }
    close(pipeEnds[1]);
    char buffer[MAX_PATH] = {};
    ssize_t n = read(pipeEnds[0], buffer, sizeof buffer - 1);
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    ASSERT_GT(n, 0);
    std::string theirs(buffer);
    EXPECT_NE(theirs, mine);
    EXPECT_NE(theirs.find("\\~" + std::to_string(child) + "\\"), std::string::npos) << theirs;
    EXPECT_TRUE(fs::is_directory(win32::NativePath(theirs)));
}

TEST_F(WorkFolders, WithoutProcessFoldersTheBaseFolderServesAndNothingIsMade)
{
    KRLIB_SetProcessDependentWorkMap("");
    fs::remove_all(root);
    EXPECT_STREQ(MV_GetProcessWerkDir(), MV_GetWerkDir());
    EXPECT_FALSE(fs::exists(root));
}

TEST_F(WorkFolders, StaleFoldersGoByAgeButNeverYoungerThanADay)
{
    struct Case
    {
        std::vector<double> ages;
        size_t removed; // the oldest ones
    };
    const Case cases[] = {
        {{0.5, 3, 10}, 1}, {std::vector<double>(20, 2.0), 5}, {std::vector<double>(20, 0.5), 0}};
    for (const Case& t : cases)
    {
        fs::remove_all(root);
        std::vector<fs::path> folders;
        for (size_t i = 0; i < t.ages.size(); ++i)
            // Names without a process number belong to no running process; the older the earlier.
            folders.push_back(
                Folder("~" + std::string(1, char('a' + i)), t.ages[i] + (t.ages.size() - i) * 1e-3));
        MV_CheckOudeWerkMappen();
        std::vector<double> ages = t.ages;
        size_t gone = 0;
        for (size_t i = 0; i < folders.size(); ++i)
            gone += fs::exists(folders[i]) ? 0 : 1;
        EXPECT_EQ(gone, t.removed);
        if (t.removed == 1)
        {
            EXPECT_FALSE(fs::exists(folders[2])); // the 10-day folder
        }
        else
            for (size_t i = 0; i < t.removed; ++i)
                EXPECT_FALSE(fs::exists(folders[i])) << i;
    }
}

// A stale folder goes with everything in it; a link in it goes as a link: what it leads to stays, a folder
// and a file of the user's outside the work folders.
TEST_F(WorkFolders, AStaleFolderGoesWithAllInItButNotWhatItsLinksLeadTo)
{
    const fs::path stale = Folder("~stale", 30);
    fs::create_directories(stale / "sub" / "deeper");
    std::ofstream(stale / "sub" / "deeper" / "notes.txt") << "x";
    c.WriteFile("mine/project.vlb", "the user's");
    fs::create_directory_symlink(c.Native("mine"), stale / "folder-link");
    fs::create_symlink(c.Native("mine/project.vlb"), stale / "sub" / "file-link");
    fs::create_symlink(c.Native("nowhere"), stale / "dangling");
    Age(stale, 30);
    MV_CheckOudeWerkMappen();
    EXPECT_FALSE(fs::exists(fs::symlink_status(stale)));
    EXPECT_EQ(c.ReadFile("mine/project.vlb"), "the user's");

    // A file in the place of the folder goes too, and a place where nothing is is already clean.
    c.WriteFile("plain.txt", "x");
    EXPECT_TRUE(krio::RemoveFolderTree("C:\\plain.txt"));
    EXPECT_FALSE(c.Exists("plain.txt"));
    EXPECT_TRUE(krio::RemoveFolderTree("C:\\not-there\\"));
}

// A folder is in use while a run holds it, whatever number its name holds: a number not found may be a
// living run of another PID namespace, and one found may be a process that took an ended run's number.
TEST_F(WorkFolders, ARunThatHoldsItsFolderKeepsItWhateverItsNumberAndAnEndedRunsGoes)
{
    fs::path own(win32::NativePath(MV_GetProcessWerkDir()));
    Age(own, 30);
    testkit::RunHolder living; // a process that holds nothing
    ASSERT_TRUE(living.Ready());
    // Held by a run whose number the checker cannot see (the name holds a number no process has).
    fs::path unseen = Folder("~" + std::to_string(testkit::EndedProcessNumber()), 30);
    testkit::RunHolder unseenMaker(unseen.string());
    ASSERT_TRUE(unseenMaker.Ready());
    // Left by an ended run whose number a living process has now.
    fs::path reused = Folder("~" + std::to_string(living.Pid()), 30);
    // Held by a run that crashed; its number is a living process's too.
    fs::path crashed = Folder("~00" + std::to_string(living.Pid()), 30);
    {
        testkit::RunHolder maker(crashed.string());
        ASSERT_TRUE(maker.Ready());
        EXPECT_TRUE(MV_IsWerkMapInUse(crashed.string().c_str()));
    } // killed
    EXPECT_TRUE(MV_IsWerkMapInUse(own.string().c_str()));
    EXPECT_TRUE(MV_IsWerkMapInUse(unseen.string().c_str()));
    EXPECT_FALSE(MV_IsWerkMapInUse(reused.string().c_str()));
    EXPECT_FALSE(MV_IsWerkMapInUse(crashed.string().c_str()));
    MV_CheckOudeWerkMappen();
    EXPECT_TRUE(fs::exists(own));
    EXPECT_TRUE(fs::exists(unseen));
    EXPECT_FALSE(fs::exists(reused));
    EXPECT_FALSE(fs::exists(crashed));
    unseenMaker.Kill();
    MV_CheckOudeWerkMappen();
    EXPECT_FALSE(fs::exists(unseen));
}

TEST_F(WorkFolders, CleaningWaitsForNoOtherInstance)
{
    fs::path stale = Folder("~stale", 30);
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t other = fork();
    if (other == 0)
    {
        // Another instance holds the clean-up lock until told to stop.
        HANDLE lock = CreateSemaphoreA(nullptr, 1, 1, "MvWorkClear");
        WaitForSingleObject(lock, INFINITE);
        char c = 1;
        ssize_t w = write(ready[1], &c, 1);
        ssize_t r = read(done[0], &c, 1);
        ReleaseSemaphore(lock, 1, nullptr);
        CloseHandle(lock);
        _exit(w == 1 && r == 1 ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    MV_CheckOudeWerkMappen();
    EXPECT_TRUE(fs::exists(stale)); // skipped: the other instance is cleaning
    ASSERT_EQ(write(done[1], &c, 1), 1);
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_EQ(status, 0);
    MV_CheckOudeWerkMappen();
    EXPECT_FALSE(fs::exists(stale));
}

TEST_F(WorkFolders, MetafilesOfTheProcessFolderAreDeleted)
{
    fs::path mine(win32::NativePath(MV_GetProcessWerkDir()));
    for (const char* name : {"a.wmf", "b.wmfovz", "report.WMF", "keep.txt"})
        std::ofstream(mine / name) << "x";
    fs::create_directories(mine / "sub");
    std::ofstream(mine / "sub" / "c.wmf") << "x";
    MV_Remove_AllWmfFiles();
    EXPECT_FALSE(fs::exists(mine / "a.wmf"));
    EXPECT_FALSE(fs::exists(mine / "b.wmfovz"));
    EXPECT_TRUE(fs::exists(mine / "report.WMF"));
    EXPECT_TRUE(fs::exists(mine / "keep.txt"));
    EXPECT_TRUE(fs::exists(mine / "sub" / "c.wmf"));
}

TEST_F(WorkFolders, AnEmptyProcessFolderGoesAtTheEndAndOneWithFilesStays)
{
    // Every start left an empty "~<pid>" folder behind.
    const fs::path mine(win32::NativePath(MV_GetProcessWerkDir()));
    std::ofstream(mine / "restart.vlb") << "x";
    MV_RemoveProcessWerkDirIfEmpty();
    EXPECT_TRUE(fs::exists(mine / "restart.vlb"));
    fs::remove(mine / "restart.vlb");
    MV_RemoveProcessWerkDirIfEmpty();
    EXPECT_FALSE(fs::exists(mine));
    EXPECT_TRUE(fs::is_directory(mine.parent_path()));

    // Without process folders the shared base folder serves, and it stays.
    krio::ResetFolderCaches();
    KRLIB_SetProcessDependentWorkMap("");
    const fs::path shared(win32::NativePath(MV_GetProcessWerkDir()));
    fs::create_directories(shared);
    MV_RemoveProcessWerkDirIfEmpty();
    EXPECT_TRUE(fs::is_directory(shared));
}
