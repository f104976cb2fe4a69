// EN 1991-1-3: snow on the ground and on roofs. Slopes in degrees (negative: the roof slopes the other
// way, read as its magnitude), loads in kN/m2, heights in m, periods in years.
#pragma once

#include <krbel/types.h>

extern "C"
{

    // 5.2(3) (5.7) times the spacing: line load mu Ce Ct sk hoh [kN/m for sk in kN/m2, hoh in m].
    double KRBEL_SneeuwBerekenQLast(double cx, double ce, double ct, double hoh, double p_sn_rep);
    // 4.1(1), Annex D (D.1) and EN 1990 Table A1.1: sk, the ground snow load sn of the reference period and
    // psi0 of snow under the started norm; NaN for a value the norm does not give.
    void KRBEL_SneeuwBelastingOpGrond(double ReferentiePeriode, short SneeuwZone, double AfstandTotNaasteZone,
                                      double HoogteMaaiveldTovZee, double HoogteDak, double* sk, double* sn,
                                      double* psi);
    // 5.3.2 Figure 5.2: mu1 of a flat or monopitch roof [-].
    void KRBEL_SneeuwPlatEnEenzijdig(double alpha, double* c1);
    // 5.3.3 Figure 5.3 case (i): mu1 of both slopes of a duopitch roof of slope alpha [-].
    void KRBEL_SneeuwZadeldak(double alpha, double* c1, double* c2);
    // 5.3.3 Table 5.2: mu1 [-].
    void EN1_P13_T5_2(double alpha, double* c1);
    // 5.3.3 Table 5.2: mu1 and mu2 [-]; mu2 is NaN from 60 degrees on, where the table gives none.
    void EN1_P13_T5_2_Mu1_Mu2(double alpha, double* c1, double* c2);
    // 5.3.4 Figure 5.4: mu1 of a slope alpha and mu2 of the mean slope of a multi-span roof [-].
    void EN1_P13_7_2_h7_8(double alpha_gemiddeld, double alpha, double* c1, double* c2);
    // 5.2(7) Table 5.1: Ce, the windswept value ce for a roof exposed to wind, else 1.0 [-].
    double EN1_P13_5_2_h7(BOOL AangeblazenDak, double ce);
    // 5.2(7) Table 5.1: Ce of the roof, as EN1_P13_5_2_h7; its thermal coefficient ct does not enter Ce [-].
    double KRBEL_SneeuwAangeblazen(BOOL AangeblazenDak, double ce, double ct);
    // 5.3.6(1): the slope of the upper roof up to which no snow slides off it, mu_s = 0 [degrees].
    double KRBEL_SneeuwAfglijdenEnOpwaaien_Cmax_hoek();
    double EN1_P13_7_4_Cmax_hoek();
    // 5.3.6(1) Note 1: the upper limit of the drift coefficient mu_w under the started norm [-].
    double NA1_P13_7_4_cw_max();

    // The program's slope class of a roof of slope alpha: level from -2 to 2 degrees (exclusive), else the
    // sign of alpha; -99 (refused) beyond 90 degrees or for no number.
    BELGEN_DAKHELLING KRBEL_Sneeuw_BepaalHelling(double dDakhoek_Graden);

    // Not built (README.md, src/notbuilt.cpp): the Dutch annex's rain-water ponding rules.
    double NA1_P13_7_2_h2();
    double KRBEL_BepaalMateriaalFactorVoorRegenwaterIteratie(BOOL bNieuwbouw);
    double NA1_P13_7_2_h4(int referentieperiode);
    float KRBEL_WaterAccumulatie_RegenIntensiteit(int referentieperiode);
    float NA1_P13_7_2_h5(float A, float b, float i_r);
    float KRBEL_WaterAccumulatie_GrensHoek();
}
