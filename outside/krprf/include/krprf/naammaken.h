// Making profile names from dimensions, and numbers as text.
#pragma once

#include <krprf/profiel.h>
#include <win32/types.h>

extern "C"
{
    // A number as text without trailing zeros: with method 0 (bExacteDecimalen 0) n_digits counts the
    // digits after the first significant one, but the integer part is written whole; with method 1 it
    // counts the decimals. Cut to the buffer.
    void KRPRF_ConvertDoubleToText(char* string, INT lenstring, double waarde, INT n_digits,
                                   double bExacteDecimalen);

    // Names of one, two and three values ("ROND25", "B200/20", "K300/200/25"), each value with at most
    // n_digits decimals and none when it is whole. KRPRF_OK, or KRPRF_FOUT (an empty buffer) when the name
    // does not fit or a value is not finite.
    INT KRPRF_MakeProfName1(char* szProfiel, INT dimProfiel, const char* szType, float v1, INT n_digits);
    INT KRPRF_MakeProfName2(char* szProfiel, INT dimProfiel, const char* szType, float v1,
                            const char* szSeparator, float v2, INT n_digits);
    INT KRPRF_MakeProfName3(char* szProfiel, INT dimProfiel, const char* szType, float v1, float v2, float v3,
                            INT n_digits);
    // Tubes "<prefix>d/t" and boxes "<prefix>h/b/t" (with the corner radii "/r1/r2"), followed by "HF" for
    // the production method 1 and "CF" for 2.
    INT KRPRF_MakeProfNameBuis(char* szProfiel, INT dimProfiel, const char* strProfielTypeNaam, double v1,
                               double v2, INT n_digits, INT eProductieMethode);
    INT KRPRF_MakeProfNameKoker(char* szProfiel, INT dimProfiel, const char* strProfielTypeNaam, double v1,
                                double v2, double v3, INT n_digits, INT eProductieMethode);
    INT KRPRF_MakeProfNameKoker5(char* szProfiel, INT dimProfiel, const char* strProfielTypeNaam, double v1,
                                 double v2, double v3, double v4, double v5, INT n_digits,
                                 INT eProductieMethode);
    // A castellated beam "RAAT-<series><h>-a-hs-sn" of type 22 to 25, the trailing values that are 0 left
    // out. KRPRF_FOUT for another type.
    INT KRPRF_MakeProfNameRaat(char* szProfiel, INT dimProfiel, KRPRF_TYPE ePrfType, double h, double a_Tstuk,
                               double hs_Tstuk, double sn_Tstuk);
    // A tapered I section at the relative place lengtefactor (0 at its begin, 1 at its end), its
    // dimensions times verm_factor: "I=h/b/tw/tf/r" with one decimal each. The buffer stays empty when the
    // name does not fit.
    void KRPRF_MakeProfNameVerlI(char* szProfnaam, INT dim_ProfNaam, double hi, double hj, double bi,
                                 double bj, double lengtefactor, double tw, double tf, double r,
                                 double verm_factor);
    void KRPRF_MakeProfNameVerlopendI(char* szProfNaam, INT dim_ProfNaam, double h, double b, double tw,
                                      double tf, double r, double verm_factor);
}
