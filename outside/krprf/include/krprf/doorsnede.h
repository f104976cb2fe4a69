// Section values from dimensions: rolled I, T and angle sections with their root radii, castellated and
// integrated beams, hollow sections with the corner radii of EN 10210-2 and EN 10219-2, simple shapes,
// rectangles in torsion, openings, and the weight of a section. Millimetres and their powers unless a
// unit text says otherwise; a dimension that is not a finite number gives NaN.
#pragma once

#include <krprf/profiel.h>
#include <win32/types.h>

enum : INT
{
    // The torsion constant of an I section (KRPRF_IT_FORMULE).
    KRPRF_IT_DUNWANDIG = 1,   // three thin plates
    KRPRF_IT_MET_STRALEN = 2, // the flanges' free edges and the root fillets counted
};

extern "C"
{
    // I sections (h height, b width, tf flange, tw web, r root radius): area, painted surface per length,
    // second moments, first moments of half the section (half the plastic moduli), torsion constant, its
    // modulus It / t_max, and the warping constant of a type (doubly symmetric I sections and channels
    // with parallel flanges; 0 for other types).
    float KRPRF_I_Opp(float h, float b, float tf, float tw, float r);
    float KRPRF_I_Averf(float h, float b, float tf, float tw, float r);
    float KRPRF_I_Iy(float h, float b, float tf, float tw, float r);
    float KRPRF_I_Iz(float h, float b, float tf, float tw, float r);
    float KRPRF_I_It(float h, float b, float tf, float tw, float r, INT eBerFormule);
    double KRPRF_I_Sy(double h, double b, double tf, double tw, double r);
    double KRPRF_I_Sz(double h, double b, double tf, double tw, double r);
    double KRPRF_I_Wt(float h, float b, float tf, float tw, float r);
    double KRPRF_I_WelvingX(KRPRF_TYPE ePrfType, float h, float b, float tw, float tf);

    // Torsion constants: a T section (flange b x tf, web to the height h), an angle (legs h and b,
    // thickness t, root radius r), an open thin plate, the section of a castellated beam through a hole
    // (two tees of depth a), integrated floor beams (the rolled part with its fillets on a bottom plate bu
    // x tu; THQ: a closed box of two webs with the outstanding plate parts; Sigmabeam: three welded plates).
    double KRPRF_Tprof_It(double h, double b, double tf, double tw, double r);
    double KRPRF_Hoekstaal_It(double h, double b, double t, double r);
    double KRPRF_OpenSection_It(double d, double t);
    double KRPRF_Raat_It(double a, double b, double tf, double tw, double r);
    double KRPRF_IFB_It(double h, double b, double tf, double tw, double r, double bu, double tu);
    double KRPRF_SFB_It(double h, double b, double tf, double tw, double r, double bu, double tu);
    double KRPRF_THQ_It(double h_vloer, double tw, double bo, double to, double bu1, double bu2, double tu);
    double KRPRF_XS_Sigmabeam_It(double h_tot, double tw, double bo, double to, double bu1, double bu2,
                                 double tu);
    // Saint-Venant's factors of a rectangle b x t in torsion: tau_max = T / (alpha b t^2), It = beta b t^3
    // (t the smaller side).
    void KRPRF_GetRoarkTorsionalFactorsOTW(double b, double t, double* alpha, double* beta);
    // A solid rectangular beam: torsion constant and painted surface.
    double KRPRF_Balk_It(double b, double h);
    double KRPRF_Balk_Averf(double b, double h);

    // Hollow sections h x b x tw with the inner radius r1 and the outer radius r2 of their corners: the
    // first moment of half the section about its y axis, the torsion modulus of EN 10210-2 annex A, the
    // area inside.
    double KRPRF_K_Sy(double h, double b, double tw, double r1, double r2);
    double KRPRF_K_Wt(float h, float b, float tw, float r1, float r2);
    double KRPRF_K_A_intern(double h, double b, double tw, double r1, double r2);
    // The polar moment of a box (dimension 1 with the walls t1 along it, dimension 2 with t2), the simple
    // stand-in for its torsion constant; a box whose walls meet is solid.
    float KRPRF_Koker_It_Simpel(float h1, float t1, float h2, float t2);
    // Corner radii for calculating the values of hollow sections: cold-formed after EN 10219-2 annex A,
    // hot-finished after EN 10210-2 annex A.
    void KRPRF_EN_10219_2_A2_KokerStralenKoud(float t, float* rinw, float* ruiw);
    void KRPRF_EN_10210_2_A2_KokerStralenWarm(float t, float* rinw, float* ruiw);

    // Circle, tube (a wall of half the diameter is the solid circle), square and rectangle.
    double KRPRF_Rond_A(double dDiameter);
    double KRPRF_Rond_Omtrek(double dDiameter);
    double KRPRF_Rond_I(double dDiameter);
    double KRPRF_Buis_A(double dDiameter, double dWandDikte);
    double KRPRF_Buis_Omtrek(double dDiameter);
    double KRPRF_Buis_I(double dDiameter, double dWandDikte);
    double KRPRF_Vierkant_A(double dAfmeting);
    double KRPRF_Vierkant_Omtrek(double dAfmeting);
    double KRPRF_Vierkant_I(double dAfmeting);
    double KRPRF_Rechthoek_A(double dHoogte, double dBreedte);
    double KRPRF_Rechthoek_Omtrek(double dHoogte, double dBreedte);
    double KRPRF_Rechthoek_Iy(double dHoogte, double dBreedte);
    double KRPRF_Rechthoek_Iz(double dHoogte, double dBreedte);
    // A concrete-filled tube in steel units: the concrete counted with Ec / Es.
    double KRPRF_StaalBetonBuis_A(double dDiameter, double dWandDikte, double dEModulusStaal,
                                  double dEModulusBeton);
    double KRPRF_StaalBetonBuis_I(double dDiameter, double dWandDikte, double dEModulusStaal,
                                  double dEModulusBeton);

    // The height of a section from posDrsnOnder to posDrsnBoven that an opening from posGatOnder to
    // posGatBoven leaves; *HoogteIsGereduceerd whether the opening overlaps it. A section or an opening
    // given top below bottom is not reduced (a section so given has height 0).
    double KRPRF_ReduceerHoogteMetSparing(double posDrsnOnder, double posDrsnBoven, double posGatOnder,
                                          double posGatBoven, BOOL* HoogteIsGereduceerd);

    // Castellated beams (types 22 to 25) with holes cut at 45 degrees: the width sn of the welded part
    // (2a when 0) and the pitch of the holes 2 (sn + a). Ok (1), or Not_Ok (0) and 0s for another type.
    INT KRPRF_Raatligger_Steek_Gaten(KRPRF_TYPE ePrfType, double a_Tstuk, double sn_Tstuk, double* s_netto,
                                     double* s);

    // The mean area along a castellated beam of height h (b, tf, tw, r its I section, A its area through an
    // opening, hs the height of the plate between its halves): the hexagonal holes with their web posts of
    // 2a take half the web over their sloped height, the plate's part of the hole two thirds, so
    // (A_I + A) / 2 - tw hs / 6 with A_I the full section. NaN for an opening of no or negative height or
    // lower than hs.
    float KRPRF_raat_ber_Agemiddeld(float h, float b, float tf, float tw, float r, float A, float hs);

    // The weight per length of an area ("[mm2]", "[cm2]", "[m2]") of a specific weight ("[kN/m3]",
    // "[N/mm3]") in "[kN/mm]", "[kN/m]", "[N/mm]", "[N/m]" or "[kg/m]" (1 kN = 100 kg, the weight of steel
    // 78.5 kN/m3 being its density 7850 kg/m3); NaN for a unit it does not know.
    double KRPRF_BepaalProfielGewicht(double dA, double dSG, const char* szEenheidA, const char* szEenheidSG,
                                      const char* szEenheidG);
}
