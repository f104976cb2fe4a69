// The class library's archive round trip through a test document.
#include "mfctests.h"

#if KRUNITTEST_LIST_WINDOW
#include <mvmfc/TestSerializeDoc.h>

namespace
{
// The round-trip file is no project of the user's: while it is saved and loaded the document notes no
// project folder, which the program would store in the user's settings at its end.
class NoProjectFolder
{
public:
    NoProjectFolder() : m_info(CMvDocument::GetApplicationInfo())
    {
        CMvDocument::SetApplicationInfo(nullptr);
    }
    ~NoProjectFolder() { CMvDocument::SetApplicationInfo(m_info); }
    NoProjectFolder(const NoProjectFolder&) = delete;
    NoProjectFolder& operator=(const NoProjectFolder&) = delete;

private:
    CMvApplicationInfo* m_info;
};
} // namespace
#endif

bool MANUAL_TESTPROC_MVMFC_MV_Serialize(STR_MVLIB_UNITTEST_CONTEXT* context)
{
#if KRUNITTEST_LIST_WINDOW
    char path[260] = {};
    STR_MVLIB_UNITTEST_COUNTER* slot = BeginClassLibraryRecord(context, "MANUAL_TESTPROC_MVMFC_MV_Serialize");
    MvLib_UnitTest_GetLogPath("mvmfc-unittest-MV_Serialize-IO-test.prj", 0, path, sizeof path);
    CTestSerializeDoc& document = CTestSerializeDoc::Instance();
    const NoProjectFolder noProjectFolder;
    if (!LogClassLibraryVerdict(context, document.OnSaveDocument(path) != FALSE, slot))
        return false;
    return LogClassLibraryVerdict(context, document.OnOpenDocument(path) != FALSE, slot);
#else
    static_cast<void>(context);
    return true;
#endif
}
