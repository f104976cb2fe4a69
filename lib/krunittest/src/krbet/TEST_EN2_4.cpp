// The concrete rules' scenario of durability and cover: the exposure-class limits of EN 206-1 Table F.1,
// the partial factors of EN 1992-1-1 Table 2.1N, the minimum cover of Table 4.5N and the allowances of
// 4.4.1 with the national annex, and the conversion of the older code's exposure classes.
#include "TEST_EN2_4.h"

#include "scenario_frame.h"

namespace scenarios::en2_4
{
// EN 206-1 Table F.1 by exposure class (1000 X0 ... 1017 XA3, 0 none), in a buffer of 20; not under the
// older code.
bool ExposureLimits(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Exposure
    {
        int klasse;
        double wcf, cement;
        const char* strength;
        int rcode;
    };
    static constexpr Exposure exposures[] = {
        {1000, 0.7, 200, "C12/15", 1},
        {1001, 0.65, 260, "C20/25", 1},
        {1002, 0.6, 280, "C25/30", 1},
        {1003, 0.55, 280, "C30/37", 1},
        {1004, 0.5, 300, "C30/37", 1},
        {1005, 0.55, 300, "C30/37", 1},
        {1006, 0.55, 300, "C30/37", 1},
        {1007, 0.45, 320, "C35/45", 1},
        {1008, 0.5, 300, "C30/37", 1},
        {1009, 0.45, 300, "C35/45", 1},
        {1010, 0.45, 340, "C35/45", 1},
        {1011, 0.55, 300, "C30/37", 1},
        {1012, 0.55, 300, "C25/30", 1},
        {1013, 0.5, 320, "C30/37", 1},
        {1014, 0.45, 340, "C30/37", 1},
        {1015, 0.55, 300, "C30/37", 1},
        {1016, 0.5, 320, "C30/37", 1},
        {1017, 0.45, 360, "C35/45", 1},
        {0, 0, 0, "", 0},
    };
    if (NormCode(norm) == NORM_NEN)
        return true;
    bool ok = true;
    for (const Exposure& c : exposures)
        ok &= TESTPROC_EN_206_1_Tabel_F1_Bepaal_WCF_Cement(context, norm, c.klasse, c.wcf, c.cement,
                                                           c.strength, 20, c.rcode, kTolerance);
    return ok;
}

// Table 2.1N under codes 2 to 4, with the answer for a code without a table.
bool PartialFactors(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    const SHORT code = NormCode(norm);
    if (!IsEurocodeNorm(code))
        return TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N(context, norm, 0, 1.0, 1.0, 1.0, 0, kTolerance);
    const double gammaP = IsDutch(code) ? 1.1 : 1.15;
    bool ok = true;
    ok &= TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N(context, norm, -1, 1.0, 1.0, 1.0, 0, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N(context, norm, 0, 1.5, 1.15, gammaP, 1, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N(context, norm, 1, 1.2, 1.0, 1.0, 1, kTolerance);
    return ok;
}

// cmin,dur of Table 4.5N by structural class and exposure class under codes 2 to 4, with the answer for a
// code without a table.
bool MinimumCover(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Cover
    {
        int structural, exposure;
        double dutch, recommended;
    };
    static constexpr Cover covers[] = {
        {3, 1000, 10, 10}, {1, 1001, 15, 15}, {2, 1002, 20, 25}, {3, 1003, 25, 30}, {4, 1004, 35, 40},
        {5, 1005, 45, 50}, {6, 1006, 55, 60}, {4, 1007, 45, 55}, {5, 1005, 45, 50}, {6, 1009, 55, 60},
    };
    const SHORT code = NormCode(norm);
    if (!IsEurocodeNorm(code))
        return TESTPROC_EN2_P11_4_4_1_2_table_4_5_N(context, norm, 2, 1002, 0, kTolerance);
    bool ok = true;
    for (const Cover& c : covers)
        ok &= TESTPROC_EN2_P11_4_4_1_2_table_4_5_N(context, norm, c.structural, c.exposure,
                                                   IsDutch(code) ? c.dutch : c.recommended, kTolerance);
    return ok;
}
} // namespace scenarios::en2_4

BOOL TEST_EN2_4(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    using namespace scenarios::en2_4;
    // the exposure class of the older code and the one it becomes
    struct OlderClass
    {
        int older, exposure;
    };
    // Exposure classes stay as they are; the older code's classes "1" and "5A" become XC1 and XA1.
    static constexpr OlderClass olderClasses[] = {{1001, 1001}, {1007, 1007}, {1, 1001}, {7, 1015}};
    bool ok = true;
    ok &= ExposureLimits(context, norm);
    ok &= PartialFactors(context, norm);
    ok &= MinimumCover(context, norm);
    // cmin of 4.4.1.2(2) is at least 10 mm.
    ok &= TESTPROC_EN2_P11_4_4_1_h4_2_Min(context, 10, kTolerance);
    // Delta c,dev of 4.4.1.3 without and with quality control under codes 2 to 4.
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
    {
        ok &= TESTPROC_EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(context, norm, 0, IsDutch(code) ? 5 : 10,
                                                           kTolerance);
        ok &= TESTPROC_EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(context, norm, 1, 5, kTolerance);
    }
    ok &= TESTPROC_EN2_P11_4_4_1_2_h9_min_sterkte(context, norm, 25, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_4_4_1_2(context, norm, 0, 0, 0, kTolerance);
    for (const OlderClass& c : olderClasses)
        ok &= TESTPROC_EN2_P11_4_2_h3_milieu_oud2nieuw(context, norm, c.older, c.exposure);
    return ok;
}
