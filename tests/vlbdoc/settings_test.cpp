// What the document keeps in the program's settings: the norm of the last project, and the project that a
// restart for another language left behind.
#include "environment.h"
#include "examples.h"
#include "folders_fixture.h"

#include <krio/krio.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvRegKey.h>
#include <run_holder.h>

using namespace doctest;

namespace
{
const char* const kKey = "Software\\Morvath Calcora\\Velbarn V6\\Settings";

class ProgramSettings : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        ReSetProgramXmlFileLocation("C:\\krvlb.xml");
        info.SetRegistryKey(kKey);
        CMvDocument::SetApplicationInfo(&info);
    }
    void TearDown() override
    {
        CMvDocument::SetApplicationInfo(nullptr);
        FreshUser::TearDown();
    }
    void Write(const CString& key, const char* name, const char* value)
    {
        CMvRegKey k;
        ASSERT_EQ(0, k.Create(HKEY_CURRENT_USER, key, GetProgramXmlFile()));
        k.SetString(name, value, REG_SZ);
    }
    CMvApplicationInfo info;
};
} // namespace

TEST_F(ProgramSettings, ANewProjectStartsWithTheNormOfTheLastOne)
{
    {
        CVelbarnDoc doc;
        doc.ResetPages();
        EXPECT_EQ(NORM_EC_NL, doc.GetNorm());
        doc.algemeen.norm = NORM_EC_CEN;
    }
    CVelbarnDoc next;
    next.ResetPages();
    EXPECT_EQ(NORM_EC_CEN, next.GetNorm());

    Write(kKey, "Norm", "3");
    next.ResetPages();
    EXPECT_EQ(NORM_EC_NL, next.GetNorm()) << "only a norm that can be calculated";
}

TEST_F(ProgramSettings, ARestartForAnotherLanguageBringsBackTheProjectAndItsFile)
{
    CVelbarnDoc beam;
    examples::Beam(beam);
    const std::string bytes = Store(beam);
    const CString temp = info.GetTempFilePath(0);
    ASSERT_TRUE(MV_CreateDirectoryRecursive(MV_GetWerkDir()));
    {
        CFile file(temp, CFile::modeCreate | CFile::modeWrite);
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    }
    Write(CString(kKey) + "\\TaalHerstart", "Projectfile", "C:\\jobs\\beam.vlb");
    {
        // A living run holds a file of that name (one of another PID namespace with the same number): it
        // is left alone.
        testkit::RunHolder other(win32::NativePath(temp.GetString()));
        ASSERT_TRUE(other.Ready());
        CVelbarnDoc held;
        ASSERT_TRUE(held.OnNewDocument());
        EXPECT_STREQ("", held.algemeen.project);
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(temp));
    } // it ends

    CVelbarnDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(bytes, Store(doc));
    EXPECT_STREQ("C:\\jobs\\beam.vlb", doc.GetPathName()) << "the project's own file, not the temporary copy";
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(temp)) << "the temporary file goes";

    CVelbarnDoc fresh;
    ASSERT_TRUE(fresh.OnNewDocument());
    EXPECT_STREQ("Examples", beam.algemeen.project);
    EXPECT_STREQ("", fresh.algemeen.project) << "without a temporary file a new project is new";
}
