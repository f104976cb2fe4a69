// The concrete rules that are declared and not built (README.md, "Not built"). Each is marked "NOT BUILT"
// and answers with what no rule gives, so that the self-test's verdict on it fails: NaN for a number, an
// impossible code for a status or kind.
#include <krbet/analysis.h>
#include <krbet/bars.h>
#include <krbet/fire.h>
#include <krbet/materials.h>
#include <krbet/precast.h>

#include "util.h"

// NOT BUILT: no public text gives Table NB.1 of 5.8.5 of the Dutch annex
void EN2_P11_5_8_5_table_NB1(const NormFnRecord*, const BETONDRSN*, double, double, double, double,
                             KRBET_TABEL_NB1* pResultaat)
{
    *pResultaat = {krbet::kRefused, krbet::kRefused, krbet::kRefused,
                   krbet::kRefused, krbet::kRefused, krbet::kNotBuiltCode};
}

// NOT BUILT: no public text gives the joint formulas of 10.9.4.3(8) of the Dutch annex
double EN2_P11_NA_NL_10_9_4_3_h8_voegdikte(type_voeg, double)
{
    return krbet::kRefused;
}

// NOT BUILT: no public text gives the joint formulas of 10.9.4.3(8) of the Dutch annex
double EN2_P11_NA_NL_10_9_4_3_h8_f_md(double)
{
    return krbet::kRefused;
}

// NOT BUILT: no public text gives the joint formulas of 10.9.4.3(8) of the Dutch annex
double EN2_P11_NA_NL_10_9_4_3_h8_k2(double, double)
{
    return krbet::kRefused;
}

// NOT BUILT: no public text gives the joint formulas of 10.9.4.3(8) of the Dutch annex
double EN2_P11_NA_NL_10_9_4_3_h8_k3(double, double, double)
{
    return krbet::kRefused;
}

// NOT BUILT: no public text gives the joint formulas of 10.9.4.3(8) of the Dutch annex
double EN2_P11_NA_NL_10_9_4_3_h8_k4(double, double, double)
{
    return krbet::kRefused;
}

// NOT BUILT: no public text gives the joint formulas of 10.9.4.3(8) of the Dutch annex
double EN2_P11_NA_NL_10_9_4_3_h8_f_vd(double, double, double)
{
    return krbet::kRefused;
}

// NOT BUILT: EN 1992-1-2 Figure 4.2b gives ks of class X compression reinforcement as a figure without
// numbers
double EN2_P12_4_2_4_3_ks_Compression_Class_X(double)
{
    return krbet::kRefused;
}

// NOT BUILT: the temperature profiles of EN 1992-1-2 Annex A are figures without numbers
double EN2_P12_Bijlage_A_2_Bepaal_theta(const NormFnRecord*, double, double)
{
    return krbet::kRefused;
}

// NOT BUILT: the temperature profiles of EN 1992-1-2 Annex A are figures without numbers
double EN2_P12_Bijlage_A_16_19_Bepaal_theta(const NormFnRecord*, double, double)
{
    return krbet::kRefused;
}

// NOT BUILT: the temperature profiles of EN 1992-1-2 Annex A are figures without numbers
double EN2_P12_Bijlage_A_Bepaal_a(const NormFnRecord*, TYPE_ELEMENT, SHORT, double, double, double)
{
    return krbet::kRefused;
}

// NOT BUILT: the temperature profiles of EN 1992-1-2 Annex A are figures without numbers
double KRBET_Bep_a_schil_Brand(const NormFnRecord*, TYPE_ELEMENT, SHORT, double, double, double, double)
{
    return krbet::kRefused;
}
