// The load rules that are declared and not built (README.md, "Not built"). Each is marked "NOT BUILT" and
// answers with what no rule gives, NaN, so that the self-test's verdict on it fails.
#include <krbel/combinations.h>
#include <krbel/snow.h>
#include <krbel/wind.h>

#include <limits>

namespace
{
constexpr double kStandInNaN = std::numeric_limits<double>::quiet_NaN();
constexpr float kStandInNaNf = std::numeric_limits<float>::quiet_NaN();
} // namespace

// NOT BUILT: EN 1990 A1.4.3 leaves the limits to the annex; the Dutch tables are not available
void NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(DRBTYP_NORM, float* delta_v_max_eind, float* delta_v_max_bij)
{
    *delta_v_max_eind = kStandInNaNf;
    *delta_v_max_bij = kStandInNaNf;
}

// NOT BUILT: EN 1990 A1.4.3 leaves the limits to the annex; the Dutch tables are not available
void NA0_Bijlage_A_1_4_3_Eisen_Hor_Verpl(float* delta_h_max_portal_frame, float* delta_h_max_single_storey,
                                         float* delta_h_max_multi_storey, float* delta_h_max_multi_total)
{
    *delta_h_max_portal_frame = kStandInNaNf;
    *delta_h_max_single_storey = kStandInNaNf;
    *delta_h_max_multi_storey = kStandInNaNf;
    *delta_h_max_multi_total = kStandInNaNf;
}

// NOT BUILT: the rain-water ponding rules of the Dutch annex to EN 1991-1-3 are not available
double NA1_P13_7_2_h2()
{
    return kStandInNaN;
}

// NOT BUILT: the rain-water ponding rules of the Dutch annex to EN 1991-1-3 are not available
double KRBEL_BepaalMateriaalFactorVoorRegenwaterIteratie(BOOL)
{
    return kStandInNaN;
}

// NOT BUILT: the rain-water ponding rules of the Dutch annex to EN 1991-1-3 are not available
double NA1_P13_7_2_h4(int)
{
    return kStandInNaN;
}

// NOT BUILT: the rain-water ponding rules of the Dutch annex to EN 1991-1-3 are not available
float KRBEL_WaterAccumulatie_RegenIntensiteit(int)
{
    return kStandInNaNf;
}

// NOT BUILT: the rain-water ponding rules of the Dutch annex to EN 1991-1-3 are not available
float NA1_P13_7_2_h5(float, float, float)
{
    return kStandInNaNf;
}

// NOT BUILT: the rain-water ponding rules of the Dutch annex to EN 1991-1-3 are not available
float KRBEL_WaterAccumulatie_GrensHoek()
{
    return kStandInNaNf;
}

// NOT BUILT: Table 7.4 of the Dutch annex to EN 1991-1-4 is not available
BOOL NA1_P14_T7_4(theta_types, double, double* F_Cpe10, double* F_Cpe1, double* G_Cpe10, double* G_Cpe1,
                  double* H_Cpe10, double* H_Cpe1, double* I_Cpe10, double* I_Cpe1, double* J_Cpe10,
                  double* J_Cpe1)
{
    for (double* value :
         {F_Cpe10, F_Cpe1, G_Cpe10, G_Cpe1, H_Cpe10, H_Cpe1, I_Cpe10, I_Cpe1, J_Cpe10, J_Cpe1})
        *value = kStandInNaN;
    return FALSE;
}
