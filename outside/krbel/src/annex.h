// Nationally determined parameters of EN 1990 and EN 1991, one table per norm code.
#pragma once

#include <krbel/types.h>

#include <limits>

namespace krbel
{

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The parameters of one norm code. A parameter the code does not have is NaN, so that what reads it refuses.
struct LoadAnnex
{
    SHORT code = 0;

    // EN 1990 A1.3.1(4) Table A1.2(B), persistent and transient situations [-]
    double gammaGSup = kNaN, gammaGInf = kNaN, gammaQ = kNaN;
    double xi = kNaN;                   // (6.10b) reduction of unfavourable permanent actions
    double kFI[3] = {kNaN, kNaN, kNaN}; // B3.3 Table B3, RC1 to RC3, on unfavourable actions
    // EN 1992-1-1 7.3.1(5) Table 7.1N: the combination of the crack-width check
    BCT_TYPE crackCombination = BCT_GEEN;
    // EN 1991-1-1 Table 6.1: the program's use number of a floor of building-area category 8
    int floorUseOfCategory8 = 16;

    // EN 1991-1-3
    double sk = kNaN;            // 4.1(1) characteristic ground snow load [kN/m2]
    double snowVariation = kNaN; // Annex D (D.1): V, coefficient of variation of annual maxima [-]
    double psi0SnowLow = kNaN;   // EN 1990 Table A1.1: psi0 of snow up to 1000 m above sea level [-]
    double psi0SnowHigh = kNaN;  // the same above 1000 m [-]
    double muWMax = kNaN;        // 5.3.6(1) Note 1: upper limit of mu_w [-]

    // EN 1991-1-4
    double vb0[3] = {kNaN, kNaN, kNaN};   // 4.2(1)P Note 2: vb,0 of the wind areas I to III [m/s]
    double kProb[3] = {kNaN, kNaN, kNaN}; // 4.2(2)P Note 5: K of cprob per wind area [-]
    double nProb = kNaN;                  // 4.2(2)P Note 5: n of cprob [-]
    bool windAreas = false;               // vb,0 and K depend on a wind area
    double cDir = kNaN, cSeason = kNaN;   // 4.2(2)P Notes 2, 3 [-]
    double cAlt = kNaN;                   // altitude factor [-]
};

// The table of a norm code: 4 recommended values, 2 Dutch annex; any other code gives a table of NaN.
const LoadAnnex& AnnexOf(SHORT code);
// The norm code the library was started with (0 when stopped) and its table.
SHORT StartedNorm();
const LoadAnnex& StartedAnnex();
// Set by the start and stop of the library.
void SetStartedNorm(SHORT code);

} // namespace krbel
