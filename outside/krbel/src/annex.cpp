// Nationally determined parameters of EN 1990 and EN 1991 parts 1-3 and 1-4: the recommended values (4) and
// the Dutch annex (2). Codes 1 (the older Dutch codes) and 3 (Belgian annex) have no table here.
//
// Dutch annex values: the partial factors of NEN-EN 1990 NB Table A1.2(B) for consequence class CC2 with
// KFI for CC1 and CC3; sk = 0.7 kN/m2 everywhere; the wind areas I to III with vb,0 and K of the annex
// to EN 1991-1-4, cdir = cseason = 1 and no altitude factor. V of Annex D, psi0 of snow and the limit of
// mu_w are not confirmed from a public copy of the annex (README.md).
#include "annex.h"

namespace krbel
{
namespace
{

SHORT g_startedNorm = 0;

LoadAnnex MakeRecommended()
{
    LoadAnnex a;
    a.code = NORM_EC_CEN;
    a.gammaGSup = 1.35;
    a.gammaGInf = 1.0;
    a.gammaQ = 1.5;
    a.xi = 0.85;
    a.kFI[0] = 0.9;
    a.kFI[1] = 1.0;
    a.kFI[2] = 1.1;
    a.crackCombination = BCT_QUASI_BLIJVEND; // Table 7.1N: reinforced members
    // EN 1991-1-3: sk and V come from a national map and climate (Annex C needs the climatic region)
    a.psi0SnowLow = 0.5;
    a.psi0SnowHigh = 0.7;
    a.muWMax = 4.0;
    // EN 1991-1-4: vb,0 is a national value only
    a.windAreas = false;
    for (double& k : a.kProb)
    {
        k = 0.2;
    }
    a.nProb = 0.5;
    a.cDir = 1.0;
    a.cSeason = 1.0;
    a.cAlt = 1.0; // EN 1991-1-4 has no altitude factor
    return a;
}

LoadAnnex MakeDutch()
{
    LoadAnnex a = MakeRecommended();
    a.code = NORM_EC_NL;
    a.gammaGInf = 0.9;
    a.xi = 1.20 / 1.35; // the annex gives xi gammaG,sup = 1.20
    a.crackCombination = BCT_QUASI_BLIJVEND_SCHEUR;
    a.floorUseOfCategory8 = 17;
    a.sk = 0.7;
    a.snowVariation = 0.8;
    a.psi0SnowLow = 0.0;
    a.psi0SnowHigh = 0.0;
    a.muWMax = 4.0;
    a.windAreas = true;
    a.vb0[0] = 29.5;
    a.vb0[1] = 27.0;
    a.vb0[2] = 24.5;
    a.kProb[0] = 0.2;
    a.kProb[1] = 0.234;
    a.kProb[2] = 0.281;
    return a;
}

const LoadAnnex kRecommended = MakeRecommended();
const LoadAnnex kDutch = MakeDutch();
const LoadAnnex kNone{};

} // namespace

const LoadAnnex& AnnexOf(SHORT code)
{
    switch (code)
    {
    case NORM_EC_CEN:
        return kRecommended;
    case NORM_EC_NL:
        return kDutch;
    default:
        return kNone;
    }
}

SHORT StartedNorm()
{
    return g_startedNorm;
}

const LoadAnnex& StartedAnnex()
{
    return AnnexOf(g_startedNorm);
}

void SetStartedNorm(SHORT code)
{
    g_startedNorm = code;
}

} // namespace krbel
