// The concrete rules' scenario of durability and cover: the exposure-class limits of EN 206-1 Table F.1,
// the partial factors of EN 1992-1-1 Table 2.1N, the minimum cover of Table 4.5N and the allowances of
// 4.4.1 with the national annex, and the conversion of the older code's exposure classes.
#include "TEST_EN2_4.h"

#include "frame.h"

BOOL TEST_EN2_4(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace krbet_scenarios;
    BOOL verdict = 1;

    // EN 206-1 Table F.1 by exposure class (1000 X0 ... 1017 XA3, 0 none); not under the older code.
    if (NormCode(norm) != 1)
    {
        struct Exposure
        {
            int klasse;
            double wcf, cement;
            const char* strength;
            int rcode;
        };
        static const Exposure kExposure[] = {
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
        for (const Exposure& c : kExposure)
            verdict &= TESTPROC_EN_206_1_Tabel_F1_Bepaal_WCF_Cement(context, norm, c.klasse, c.wcf, c.cement,
                                                                    c.strength, 20, c.rcode, kTol);
    }

    // Table 2.1N, with the answer for a code without a table.
    switch (NormCode(norm))
    {
    case 2:
    case 3:
    case 4:
    {
        const double gammaP = NormCode(norm) == 2 ? 1.1 : 1.15;
        verdict &= TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N(context, norm, -1, 1.0, 1.0, 1.0, 0, kTol);
        verdict &= TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N(context, norm, 0, 1.5, 1.15, gammaP, 1, kTol);
        verdict &= TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N(context, norm, 1, 1.2, 1.0, 1.0, 1, kTol);
        break;
    }
    default:
        verdict &= TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N(context, norm, 0, 1.0, 1.0, 1.0, 0, kTol);
        break;
    }

    // cmin,dur of Table 4.5N by structural class and exposure class, with the answer for a code without
    // a table.
    switch (NormCode(norm))
    {
    case 2:
    case 3:
    case 4:
    {
        struct Cover
        {
            int structural, exposure;
            double dutch, recommended;
        };
        static const Cover kCover[] = {
            {3, 1000, 10, 10}, {1, 1001, 15, 15}, {2, 1002, 20, 25}, {3, 1003, 25, 30}, {4, 1004, 35, 40},
            {5, 1005, 45, 50}, {6, 1006, 55, 60}, {4, 1007, 45, 55}, {5, 1005, 45, 50}, {6, 1009, 55, 60},
        };
        for (const Cover& c : kCover)
            verdict &= TESTPROC_EN2_P11_4_4_1_2_table_4_5_N(
                context, norm, c.structural, c.exposure, NormCode(norm) == 2 ? c.dutch : c.recommended, kTol);
        break;
    }
    default:
        verdict &= TESTPROC_EN2_P11_4_4_1_2_table_4_5_N(context, norm, 2, 1002, 0, kTol);
        break;
    }

    // cmin of 4.4.1.2(2) is at least 10 mm.
    verdict &= TESTPROC_EN2_P11_4_4_1_h4_2_Min(context, 10, kTol);

    // Delta c,dev of 4.4.1.3 without and with quality control.
    switch (NormCode(norm))
    {
    case 2:
        verdict &= TESTPROC_EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(context, norm, 0, 5, kTol);
        verdict &= TESTPROC_EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(context, norm, 1, 5, kTol);
        break;
    case 3:
    case 4:
        verdict &= TESTPROC_EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(context, norm, 0, 10, kTol);
        verdict &= TESTPROC_EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(context, norm, 1, 5, kTol);
        break;
    default:
        break;
    }

    verdict &= TESTPROC_EN2_P11_4_4_1_2_h9_min_sterkte(context, norm, 25, kTol);
    verdict &= TESTPROC_EN2_P11_NA_4_4_1_2(context, norm, 0, 0, 0, kTol);
    // Exposure classes stay as they are; the older code's classes "1" and "5A" become XC1 and XA1.
    verdict &= TESTPROC_EN2_P11_4_2_h3_milieu_oud2nieuw(context, norm, 1001, 1001);
    verdict &= TESTPROC_EN2_P11_4_2_h3_milieu_oud2nieuw(context, norm, 1007, 1007);
    verdict &= TESTPROC_EN2_P11_4_2_h3_milieu_oud2nieuw(context, norm, 1, 1001);
    verdict &= TESTPROC_EN2_P11_4_2_h3_milieu_oud2nieuw(context, norm, 7, 1015);
    return verdict;
}
