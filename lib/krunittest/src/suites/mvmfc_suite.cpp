// The class library's suite: release, compiler and start hook, the archive round trip and extended
// strings, the rounding cases, the bit sets against the integer range reader, and the containers.
#include "mfctests/mfctests.h"

#include <krfrmlib/numberlists.h>
#include <krlib/krlib.h>
#include <krunittest/suites.h>
#include <krunittest/wrappers.h>
#include <mvmfc/MvRangeList.h>
#include <mvmfc/MvTmpStr.h>

#include <cstdio>
#include <cstdlib>

namespace
{
// The program numbers whose programs run the archive and string tests.
bool RunsArchiveTests(int program)
{
    for (int number : {1, 2, 3, 4, 5, 6, 7, 16, 19, 21, 22, 23, 24})
        if (number == program)
            return true;
    return false;
}

bool MANUAL_TESTPROC_MVMFC_BitArray1(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    STR_MVLIB_UNITTEST_COUNTER* slot = BeginClassLibraryRecord(context, "MANUAL_TESTPROC_MVMFC_BitArray1");
    MvRangeList bits;
    bits.Create(100);
    for (unsigned bit : {0u, 55u, 85u})
        bits.Set(bit);
    const bool verdict = !bits.IsSet(54) && bits.IsSet(55) && !bits.IsSet(56) && !bits.IsSet(84) &&
                         bits.IsSet(85) && !bits.IsSet(86) && bits.IsSet(0);
    LogClassLibraryVerdict(context, verdict, slot);
    bits.Free();
    return verdict;
}

// The bit set's reader and the integer range reader agree on one text.
bool MANUAL_TESTPROC_MVMFC_BitArray2(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    STR_MVLIB_UNITTEST_COUNTER* slot = BeginClassLibraryRecord(context, "MANUAL_TESTPROC_MVMFC_BitArray2");
    char text[64] = {};
    std::snprintf(text, sizeof text, "%s", "1,3-5,8,-16,-2, 81-89, 100");
    MvRangeList bits;
    bits.CreateDefault();
    int error = 0;
    bool verdict = bits.Parse(text, 100, &error);
    int* flags = static_cast<int*>(std::calloc(100, sizeof(int)));
    if (flags == nullptr)
        verdict = false;
    else if (ParseIntRangeList(text, flags, 100, &error, FALSE, FALSE) != 1)
        verdict = false;
    else
        for (unsigned i = 0; i < 100; ++i)
            verdict = verdict && (bits.IsSet(i) ? 1 : 0) == flags[i];
    std::free(flags);
    LogClassLibraryVerdict(context, verdict, slot);
    bits.Free();
    return verdict;
}

void TESTMAIN_MVMFC(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const double tol = 0.001;
    char path[260] = {};
    MvLib_UnitTest_GetLogPath("mvmfc-unittest.log.htm", 0, path, sizeof path);
    int saved = 0;
    MvLib_UnitTest_OpenLog(context, path, &saved);
    TESTPROC_Rel_Info_MVMFC(context, Rel_Info_MVMFC(), tol);
    TESTPROC_MVMFC_MSVS_CheckVersie(context, 17);
    TESTPROC_Init_of_Exit_MVMFC(context, "MVTEST", 1);
    // The program number is the family the program registered (23).
    if (RunsArchiveTests(MV_SettingGetCurrentFamilie()))
    {
        MANUAL_TESTPROC_MVMFC_MV_Serialize(context);
        MANUAL_TESTPROC_MVMFC_MV_CStringEx(context);
        MANUAL_TESTPROC_MVMFC_MV_CStringExCG(context);
    }

    struct Rounding
    {
        double value;
        int decimals;
        double expected;
        double tolerance;
    };
    const Rounding roundings[] = {
        {1.2345678, 3, 1.235, tol / 10}, {1.2345678, 2, 1.23, tol}, {1.2345678, 1, 1.2, tol},
        {1.2345678, 0, 1, tol},          {1.2345678, -1, 0, tol},   {8.7654321, 3, 8.765, tol / 10},
        {8.7654321, 2, 8.77, tol},       {8.7654321, 1, 8.8, tol},  {8.7654321, 0, 9, tol},
        {8.7654321, -1, 10, tol},
    };
    for (const Rounding& r : roundings)
        TESTPROC_dRound(context, r.value, r.decimals, r.expected, r.tolerance);
    TESTPROC_dRound(context, 8765.4321, -1, 8770, tol);
    TESTPROC_dRound(context, 8765.4321, -2, 8800, tol);
    TESTPROC_dRound(context, 8765.4321, -3, 9000, tol);
    for (const Rounding& r : roundings)
        TESTPROC_fRound(context, static_cast<float>(r.value), r.decimals, static_cast<float>(r.expected),
                        r.tolerance);

    MANUAL_TESTPROC_MVMFC_BitArray1(context);
    MANUAL_TESTPROC_MVMFC_BitArray2(context);
    TEST_MVMFC_CStringArraySort(context);
    TEST_MVMFC_Vector(context);
    MvLib_UnitTest_CloseLog(context, &saved);
}
} // namespace

int MVMFC_Unit_Test(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    TESTMAIN_MVMFC(context);
    return context->iAantalFout;
}
