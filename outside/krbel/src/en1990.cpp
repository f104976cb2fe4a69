// EN 1990: default partial factors of the fundamental combination (A1.3.1 Table A1.2(B), Annex B KFI) and of
// the serviceability combinations (A1.4.1), the combinations of the deflection and crack-width checks, xi
// and the design working life.
//
// "Permanent dominant" chooses expression (6.10a), where permanent actions take gammaG,sup, over (6.10b),
// where they take xi gammaG,sup; variable actions take gammaQ in both. KFI multiplies unfavourable actions
// only (B3.3, Table B3). Existing structures are not assessed by these rules: such a load case is refused.
#include "annex.h"
#include "util.h"

#include <krbel/combinations.h>
#include <krbel/krbel.h>

namespace
{

// EN 1990 6.5.3: the serviceability combinations.
bool IsServiceability(BCT_TYPE type)
{
    return type == BCT_KARAKTERISTIEK || type == BCT_FREQUENT || type == BCT_QUASI_BLIJVEND ||
           type == BCT_QUASI_BLIJVEND_SCHEUR;
}

} // namespace

BOOL KRBEL_BepaalDefaultBelastingFactor(BCT_TYPE BelcomType, BGT_TYPE BelgevalType,
                                        EC_BETROUWBAARHEIDSKLASSE eBetrouwbaarheidsklasse, BOOL bOngunstig,
                                        BOOL bPermanentDominant, BOOL bBestaandeBouw, BOOL bBouwBesluit2003,
                                        BestBouwType eBestBouwType, double* dFactor)
{
    // The decree level and the kind qualify an existing building only.
    (void)bBouwBesluit2003;
    (void)eBestBouwType;
    krbel::Store(dFactor, 0.0);
    const krbel::LoadAnnex& annex = krbel::StartedAnnex();
    if (annex.code == 0 || bBestaandeBouw != FALSE || eBetrouwbaarheidsklasse < RC1 ||
        eBetrouwbaarheidsklasse > RC3)
    {
        return FALSE;
    }
    const bool unfavourable = bOngunstig != FALSE;
    double factor = krbel::kNaN;
    if (BelcomType == BCT_FUNDAMENTEEL)
    {
        const double kFI = annex.kFI[eBetrouwbaarheidsklasse - RC1];
        if (BelgevalType == BGT_PERMANENT)
        {
            const double gammaG = bPermanentDominant != FALSE ? annex.gammaGSup : annex.xi * annex.gammaGSup;
            factor = unfavourable ? gammaG * kFI : annex.gammaGInf;
        }
        else if (BelgevalType == BGT_VERANDERLIJK)
        {
            factor = unfavourable ? annex.gammaQ * kFI : 0.0; // Table A1.2(B): gammaQ = 0 where favourable
        }
    }
    else if (IsServiceability(BelcomType))
    {
        // A1.4.1(1): partial factors 1.0; a favourable variable action is left out (6.5.3)
        if (BelgevalType == BGT_PERMANENT)
        {
            factor = 1.0;
        }
        else if (BelgevalType == BGT_VERANDERLIJK)
        {
            factor = unfavourable ? 1.0 : 0.0;
        }
    }
    if (!krbel::Finite(factor))
    {
        return FALSE;
    }
    krbel::Store(dFactor, factor);
    return TRUE;
}

BOOL KRBEL_IsScheurvormingsCombinatie(BCT_TYPE belcomtype)
{
    const BCT_TYPE crack = krbel::StartedAnnex().crackCombination;
    return crack != BCT_GEEN && belcomtype == crack ? TRUE : FALSE;
}

BCT_TYPE KRBEL_ScheurvormingsCombinatie()
{
    return krbel::StartedAnnex().crackCombination;
}

BOOL KRBEL_IsCombTypeDoorbuiging(NORM_TYPE e2NormType, BCT_TYPE eBCT_Type)
{
    // The Eurocode variants share EN 1990; the older Dutch codes are not among these rules.
    if (!krlib::IsEurocodeNorm(e2NormType))
    {
        return FALSE;
    }
    return IsServiceability(eBCT_Type) ? TRUE : FALSE;
}

double NA0_Ksi_direct(NORM_TYPE e2NormType)
{
    return krbel::AnnexOf(e2NormType).xi;
}

int EN0_GetDefaultReferentiePeriode()
{
    return 50;
}
