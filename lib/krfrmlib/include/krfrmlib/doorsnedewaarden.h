// Closed-form section values of the parametrised rectangular sections (shape codes 0-26), in single
// precision: a rectangle H x B from which the shape's rectangular or trapezoidal cut-outs are removed, or a
// circle. Coordinates of pieces: x from the left edge, y up from the bottom edge; any length unit.
#pragma once

#include <krprf/profwaarden.h>

// Flags of KRFRMLIB_CheckSparingen.
enum : INT
{
    SPAR_1_TE_BREED = 1,
    SPAR_1_TE_DIEP = 2,
    SPAR_2_TE_BREED = 4,
    SPAR_2_TE_DIEP = 8,
    SPAR_ONBEKENDE_VORM = 99,
};

extern "C"
{
    // Checks the cut-outs (width and depth of the first and the second) against H and B of the record:
    // 0, the OR of the flags above, or 99 for a shape code it does not know.
    INT KRFRMLIB_CheckSparingen(const ProfWaarden* pWaarden, SHORT nVorm, float w1, float h1, float w2,
                                float h2);

    // Fills A, yc, xc, Ixx, Iyy, It and the gross area (and W for the circle) from H and B of the record.
    // Codes above 26 leave the record as it is; negative codes give the full rectangle with It 0.
    void KRFRMLIB_BerekenDoorsnedeWaarden(ProfWaarden* pWaarden, SHORT nVorm, float w1, float h1, float w2,
                                          float h2);

    // Removes the rectangle x..x+width, y..y+height.
    void KRFRMLIB_TrekRechthoekAf(ProfWaarden* pWaarden, float x, float y, float fBreedte, float fHoogte);
    // Removes the trapezoid over y0..y0+height that starts at x0 with the signed width widthBottom at y0 and
    // widthTop at y0 + height (a negative width reaches to the left of x0).
    void KRFRMLIB_TrekTrapeziumAf(ProfWaarden* pWaarden, float x0, float y0, float fBreedteOnder,
                                  float fHoogte, float fBreedteBoven);
    // Removes a piece of the given area, centroid and own second moments.
    void KRFRMLIB_TrekOppervlakAf(ProfWaarden* pWaarden, float fOpp, float fYStuk, float fEigenIh,
                                  float fXStuk, float fEigenIv);

    // Torsion constant of a rectangle a x b, its factor k(t, l), and of a haunch.
    float KRFRMLIB_ItRechthoek(float a, float b);
    float KRFRMLIB_ItFactorRechthoek(float t, float l);
    float KRFRMLIB_ItDriehoek(float a, float b);
}
