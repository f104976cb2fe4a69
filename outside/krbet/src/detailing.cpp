// EN 1992-1-1 sections 8 and 9: bar spacing, bundles, and the detailing of members; EN 1536 7.1.5.
//
// Largest bar spacing: beams 300 mm, slabs 9.3.1.1(3) 2h <= 250 mm, walls 9.6.2(3) 3h <= 400 mm, columns
// 9.5.3(3) min(20 diameters, least side, 400 mm), the other bar arrangements (4, 5) 400 mm. Least clear
// distance 8.2(2): max(k1 diameter, dg + k2, 20 mm). Bored piles 9.8.5(3): at least 6 bars (4 under the Dutch
// annex, which the values given do not decide) at a clear distance of at most 200 mm along the perimeter pi
// D. Bundles 8.9.1: the bars beyond the places of a layer go onto them in turn, thickest first; a bundle is
// as wide as its two thickest bars side by side.
#include <krbet/detailing.h>

#include "annex.h"
#include "util.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using krbet::Annex;
using krbet::AnnexOf;
using krbet::Store;

namespace
{

// Least dimension max(base, 2.5 D) with its detailing error.
void LeastDimension(const NormFnRecord* norm, double actual, double base, double D,
                    Doorsnede_Detaillering error, double* least, Doorsnede_Detaillering* detailError)
{
    // kRefused fails every ordinary comparison, so a negative or unusable input needs no separate
    // error path: the test below comes out as too small.
    const double m = krbet::NonNegative(actual, D)
                         ? krbet::Max(base, AnnexOf(norm).minDimensionPerAggregate * D)
                         : krbet::kRefused;
    Store(least, m);
    // Written as a negated >= so that a refused m also sets the error; a plain actual < m would
    // let it pass as good.
    if (!(actual >= m) && detailError != nullptr)
    {
        *detailError = error;
    }
}

} // namespace

// Turns the refused marker into two plain results: 0 returned with a distance of 0, or 1 with the
// distance in mm. The first argument is ignored.
int KRBET_bepaal_min_tussenruimte(int, double dMaxDiameter, double dGrootsteKorrel, double* pMinAfstand)
{
    double s = krbet::kRefused;
    EN2_P11_NA_8_2_h2(dMaxDiameter, dGrootsteKorrel, &s);
    Store(pMinAfstand, std::isnan(s) ? 0.0 : s);
    return std::isnan(s) ? 0 : 1;
}

void EN2_P11_NA_8_2_h2(double diam, double dg, double* min_tus)
{
    // There is no norm parameter here, so the outcome depends on which norm is started at the time
    // of the call.
    const Annex& a = AnnexOf(KRBET_GetGestarteNorm());
    const bool ok = krbet::Positive(diam) && krbet::NonNegative(dg);
    // With k1 = 1 and k2 = 5 mm, for example, a 16 mm bar and 32 mm aggregate give max(16, 37, 20)
    // = 37 mm.
    Store(min_tus, ok ? krbet::Max(krbet::Max(a.k1Spacing * diam, dg + a.k2Spacing), 20.0) : krbet::kRefused);
}

int KRBET_max_hoh(const NormFnRecord* norm, int iStaafType, double b, double h, double dMinDiameter,
                  int eVoorspanWapening, double* pMaxHoh)
{
    // The two int codes are cast unchecked; a member type that the switch does not know comes back
    // refused and so ends as return value 0.
    const double s = EN2_P11_9_Max_hoh(norm, static_cast<EN2_TYPE>(iStaafType), b, h, dMinDiameter,
                                       static_cast<NEE_JA>(eVoorspanWapening));
    Store(pMaxHoh, std::isnan(s) ? 0.0 : s);
    return std::isnan(s) ? 0 : 1;
}

double EN2_P11_9_Max_hoh(const NormFnRecord* norm, EN2_TYPE type_konstruktiedeel, double b, double h,
                         double MinHoofdDiameter, NEE_JA VoorspanWapening)
{
    // Both b and h must be positive for each member type, although b only matters to columns and
    // beams use neither.
    if (!krbet::Positive(b, h) || !krbet::NonNegative(MinHoofdDiameter))
    {
        return krbet::kRefused;
    }
    switch (static_cast<int>(type_konstruktiedeel))
    {
    case EN2_BALK:
        return 300.0;
    case EN2_PLAAT:
        return EN2_P11_9_3_1_1_h3(norm, h);
    case EN2_KOLOM:
        // A diameter of 0 is accepted and leaves the bar-diameter limit out of the column rule.
        return EN2_P11_NA_9_5_3_h3(norm, MinHoofdDiameter, std::min(b, h), VoorspanWapening);
    case EN2_WAND:
        return EN2_P11_9_6_2_h3(norm, h);
    case 4:
    case 5:
        return 400.0; // the other bar arrangements of the program
    default:
        return krbet::kRefused;
    }
}

// Diameter of one bar with the same area as n equal bars, at most 55 mm. Three bars of 20 give 20
// * sqrt(3) = 34.6 mm; four of 32 under JA give 64, cut to 55.
double EN2_P11_8_9_1_h2_frm_8_14(double dPhi, int nStavenInBundel, NEE_JA eVertDrukStavenOfInOverlap)
{
    if (!krbet::Positive(dPhi) || nStavenInBundel < 1)
    {
        return krbet::kRefused;
    }
    const int most = eVertDrukStavenOfInOverlap == JA ? 4 : 3; // 8.9.1(2)
    // Too many bars are counted as the limit, not refused: five bars of 16 without JA count as
    // three and give 27.7 mm.
    const int nb = std::min(nStavenInBundel, most);
    return std::min(dPhi * std::sqrt(static_cast<double>(nb)), 55.0);
}

// The same for mixed diameters, from the root of the summed squares: 20 and 16 give sqrt(656) =
// 25.6 mm. Only the first 3 (or 4) entries are read, so in a longer array the order decides which
// bars count.
double EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(const double* pDiameters, int nStavenInBundel,
                                                         NEE_JA eVertDrukStavenOfInOverlap)
{
    if (pDiameters == nullptr || nStavenInBundel < 1)
    {
        return krbet::kRefused;
    }
    const int most = eVertDrukStavenOfInOverlap == JA ? 4 : 3;
    const int nb = std::min(nStavenInBundel, most);
    double sum = 0.0;
    for (int i = 0; i < nb; ++i)
    {
        if (!krbet::Positive(pDiameters[i]))
        {
            return krbet::kRefused;
        }
        sum += pDiameters[i] * pDiameters[i];
    }
    return std::min(std::sqrt(sum), 55.0);
}

double KRBET_BepaalFictieveKenmiddellijnBijBundels(const NormFnRecord*, double dDiameter, int nStaven,
                                                   NEE_JA eVertDrukStavenOfInOverlap)
{
    return EN2_P11_8_9_1_h2_frm_8_14(dDiameter, nStaven, eVertDrukStavenOfInOverlap);
}

// Largest ratio of thickest to thinnest bar within one bundle; KRBET_wap_bundel tests its bundles
// against it.
double EN2_P11_8_9_1_h1_diameterVerhouding()
{
    return 1.7;
}

namespace
{

// One bar of a bundle: its diameter [mm] and the group of the combination it belongs to.
struct BundleBar
{
    double diameter;
    // Index into WapComb::groep (0 or 1); it also indexes the rest and size arrays of
    // KRBET_wap_bundel.
    int group;
};

// The bars of the groups of a combination in use, each a whole number of bars of a diameter in range;
// false otherwise.
bool WholeBars(const WapComb& c, int* groups)
{
    *groups = 0;
    // The result is the index of the last group in use plus one, not a count: an empty first group
    // followed by a used second one gives 2.
    for (int i = 0; i < 2; ++i)
    {
        const WapCombGroep& g = c.groep[i];
        if (g.dAantal == 0.0 && g.dDiameter == 0.0)
        {
            continue;
        }
        // The counts are converted to std::size_t and used to fill vectors later, so they must be
        // whole, not negative and bounded. The diameter tests are negated so that a NaN is
        // rejected too.
        if (!krbet::NonNegative(g.dAantal) || g.dAantal > krbet::kMaxBarCount ||
            g.dAantal != std::floor(g.dAantal) || !(g.dDiameter >= krbet::kMinBarDiameter) ||
            !(g.dDiameter <= krbet::kMaxBarDiameter))
        {
            return false;
        }
        *groups = i + 1;
    }
    return true;
}

} // namespace

// Forms bundles by dealing the surplus bars of pComb over the places in pPlaatsen, then checks
// bundle size, diameter ratio, equivalent diameter, room and cover. It does not search for another
// arrangement: one failing check ends it. The five int arguments are ignored.
void KRBET_wap_bundel(WapComb* pComb, const WapComb* pPlaatsen, int, int, int, int, int,
                      NEE_JA eVertDrukStavenOfInOverlap, double dBreedte, double dBeugelDiameter,
                      double dGrootsteKorrel, double dDekkingLinks, double dDekkingRechts, int* pNietGelukt)
{
    // Failure is set first and cleared only on the last line, so each early return reports failure
    // and leaves the bundle fields of pComb as they were.
    Store(pNietGelukt, 1);
    int groups = 0, placeGroups = 0;
    if (pComb == nullptr || pPlaatsen == nullptr || !WholeBars(*pComb, &groups) ||
        !WholeBars(*pPlaatsen, &placeGroups) || !krbet::Positive(dBreedte) ||
        !krbet::NonNegative(dBeugelDiameter, dGrootsteKorrel, dDekkingLinks, dDekkingRechts))
    {
        return;
    }
    // Each place takes one bar of its diameter from the combination; the rest are the bars to bundle.
    double rest[2] = {pComb->groep[0].dAantal, pComb->groep[1].dAantal};
    // Each entry of places starts a bundle of its own; extras holds what the places leave over.
    // Six bars of 20 on four places give four places and two extras.
    std::vector<BundleBar> places, extras;
    for (int i = 0; i < placeGroups; ++i)
    {
        const WapCombGroep& p = pPlaatsen->groep[i];
        int group = -1;
        for (int j = 0; j < groups; ++j)
        {
            // Diameters are compared exactly, so the places must carry the very same value as the
            // combination.
            if (pComb->groep[j].dDiameter == p.dDiameter)
            {
                group = j;
            }
        }
        // Testing before subtracting keeps rest from going negative, which the conversion to
        // std::size_t below relies on.
        if (group < 0 || rest[group] < p.dAantal)
        {
            return; // a place of a bar that the combination does not hold
        }
        rest[group] -= p.dAantal;
        places.insert(places.end(), static_cast<std::size_t>(p.dAantal), BundleBar{p.dDiameter, group});
    }
    for (int j = 0; j < groups; ++j)
    {
        extras.insert(extras.end(), static_cast<std::size_t>(rest[j]),
                      BundleBar{pComb->groep[j].dDiameter, j});
    }
    // Besides having nothing to build on, an empty list would make the modulo below divide by zero
    // and bundles.size() - 1 wrap around.
    if (places.empty())
    {
        return;
    }
    auto thickestFirst = [](const BundleBar& a, const BundleBar& b) { return a.diameter > b.diameter; };
    // Both lists run from thick to thin, so the thickest extras meet the thickest places, which
    // helps to keep the ratio within a bundle low. The stable sort keeps bars of equal diameter in
    // group order.
    std::stable_sort(places.begin(), places.end(), thickestFirst);
    std::stable_sort(extras.begin(), extras.end(), thickestFirst);
    std::vector<std::vector<BundleBar>> bundles;
    for (const BundleBar& p : places)
    {
        bundles.push_back({p});
    }
    for (std::size_t i = 0; i < extras.size(); ++i)
    {
        // Dealing in turn keeps the bundle sizes within one bar of each other: six extras on four
        // places give bundles of 3, 3, 2 and 2.
        bundles[i % bundles.size()].push_back(extras[i]);
    }

    const std::size_t most = eVertDrukStavenOfInOverlap == JA ? 4 : 3; // 8.9.1(2)
    double width = 0.0, largestEquivalent = 0.0;
    for (const auto& bundle : bundles)
    {
        double thickest = 0.0, second = 0.0, thinnest = bundle.front().diameter, squares = 0.0;
        for (const BundleBar& bar : bundle)
        {
            // second must be updated before thickest, or the first bar would count as its own
            // neighbour. For 20, 16, 25 the pair (thickest, second) runs (20, 0), (20, 16), (25,
            // 20).
            second = std::max(second, std::min(thickest, bar.diameter));
            thickest = std::max(thickest, bar.diameter);
            thinnest = std::min(thinnest, bar.diameter);
            squares += bar.diameter * bar.diameter;
        }
        const double equivalent = std::sqrt(squares); // (8.14)
        // Here an equivalent diameter above 55 mm is refused, where the formula function would cut
        // it to 55: three bars of 32 give 55.4 and fail. On the ratio, 25 with 16 passes (limit
        // 27.2) and 32 with 16 does not. The 1e-9 absorbs rounding.
        if (bundle.size() > most || thickest > EN2_P11_8_9_1_h1_diameterVerhouding() * thinnest ||
            equivalent > 55.0 + 1e-9)
        {
            return;
        }
        // A single bar has second = 0 and adds only its own diameter; two or three bars of 20 both
        // add 40 mm.
        width += thickest + second;
        largestEquivalent = std::max(largestEquivalent, equivalent);
    }
    double clear = krbet::kRefused;
    // One clear distance, set by the largest bundle, is used for all gaps. It follows the started
    // norm, as this function receives none.
    EN2_P11_NA_8_2_h2(largestEquivalent, dGrootsteKorrel, &clear);
    // Width left between the link legs: 300 wide with covers of 30 and links of 8 leaves 300 - 60
    // - 16 = 224 mm.
    const double room = dBreedte - dDekkingLinks - dDekkingRechts - 2.0 * dBeugelDiameter;
    const double cover = std::min(dDekkingLinks, dDekkingRechts) + dBeugelDiameter;
    // Four bundles have three gaps. Bars of 20 bundled as 2, 2, 1, 1 are 120 mm wide; with a clear
    // distance of 28.3 mm they need 204.9 and fit in 224, with 37 mm they need 231 and do not. The
    // cover up to the main bars must also reach the largest equivalent diameter. The negated tests
    // make a refused clear distance fail.
    if (!(width + static_cast<double>(bundles.size() - 1) * clear <= room + 1e-9) ||
        !(cover >= largestEquivalent - 1e-9))
    {
        return;
    }
    // For each group, the size of the largest bundle that holds one of its bars; in a mixed bundle
    // the bars of the other group count as well.
    INT size[2] = {0, 0};
    for (const auto& bundle : bundles)
    {
        for (const BundleBar& bar : bundle)
        {
            size[bar.group] = std::max(size[bar.group], static_cast<INT>(bundle.size()));
        }
    }
    // Both groups are written, so a group that is unused or not bundled loses values left by an
    // earlier call.
    for (int j = 0; j < 2; ++j)
    {
        const bool bundled = size[j] > 1;
        pComb->groep[j].nBundel = bundled ? size[j] : 0;
        pComb->groep[j].eBundelSoort = bundled ? 1 : 0;
    }
    Store(pNietGelukt, 0);
}

void EN2_P11_NA_9_2_1_h1(const NormFnRecord* norm, double b, NEE_JA, double D, double* hmin, double* bmin,
                         Doorsnede_Detaillering* detailError)
{
    // Must come before LeastDimension, which writes the error only on failure and would otherwise
    // leave an old value standing.
    Store(detailError, DETAILLERING_OK);
    Store(hmin, 0.0);
    LeastDimension(norm, b, AnnexOf(norm).beamMinWidth, D, DETAILLERING_BREEDTE_TE_KLEIN, bmin, detailError);
}

Ok_or_Not_Ok EN2_P11_NA_9_Minimale_Afmetingen(const NormFnRecord* norm, double h, double b, double,
                                              TYPE_ELEMENT elementtype, NEE_JA dubbel_wapeningsnet, double D,
                                              double* hmin, double* bmin, Doorsnede_Detaillering* detailError)
{
    Store(hmin, 0.0);
    Store(bmin, 0.0);
    Store(detailError, DETAILLERING_OK);
    // The rules write to locals first, so a refused value is caught by the finiteness test and
    // does not reach the caller's hmin and bmin.
    double h0 = 0.0, b0 = 0.0;
    switch (elementtype)
    {
    case ELEMENT_BALK:
    case ELEMENT_POER: // held to the beam's least width by the numbering's convention
        EN2_P11_NA_9_2_1_h1(norm, b, dubbel_wapeningsnet, D, &h0, &b0, detailError);
        break;
    case ELEMENT_VLOER:
        EN2_P11_NA_9_4_h1(norm, h, D, &h0, detailError);
        break;
    case ELEMENT_WAND:
    case ELEMENT_KOLOM:
        // Walls and columns return Ok with both least dimensions 0, provided the inputs are
        // finite.
        break; // no rule here
    default:
        return Not_Ok;
    }
    // Not_Ok means unusable input, and then the error set by the rule is withdrawn. A member that
    // is merely too small still returns Ok, and only detailError tells.
    if (!krbet::Finite(h, b, D, h0, b0))
    {
        Store(detailError, DETAILLERING_OK);
        return Not_Ok;
    }
    Store(hmin, h0);
    Store(bmin, b0);
    return Ok;
}

void EN2_P11_NA_9_4_h1(const NormFnRecord* norm, double h, double D, double* hmin,
                       Doorsnede_Detaillering* detailError)
{
    Store(detailError, DETAILLERING_OK);
    LeastDimension(norm, h, AnnexOf(norm).slabMinThickness, D, DETAILLERING_HOOGTE_TE_KLEIN, hmin,
                   detailError);
}

void EN2_P11_9_3_2_h1(const NormFnRecord*, bool IsDwarsrachtWapeningAanwezig, double h, double* hmin,
                      Doorsnede_Detaillering* errorDetaillering)
{
    const double m = IsDwarsrachtWapeningAanwezig ? 200.0 : 0.0;
    const bool ok = krbet::NonNegative(h);
    Store(hmin, ok ? m : krbet::kRefused);
    // A depth of 180 mm is too small with shear reinforcement (200) and accepted without it (0); a
    // refused depth is reported as too small.
    Store(errorDetaillering, !ok || h < m ? DETAILLERING_HOOGTE_TE_KLEIN : DETAILLERING_OK);
}

// Moves a point of the moment line outwards by the shift al, to the right for POS_RECHTS and to
// the left otherwise, but not past the middle of the support, taken at half its width inside the
// field end.
Ok_or_Not_Ok EN2_P11_9_2_1_3(const NormFnRecord*, EN2_TYPE, double h, double c_trek, double breedte_oplegging,
                             POS_TYPE richting, double positie, double veldoffset, double veldlengte,
                             double alfa_bgl, double theta, double* nieuwe_positie, BOOL)
{
    const double d = h - c_trek;
    if (!krbet::Positive(d) ||
        !krbet::Finite(h, c_trek, breedte_oplegging, positie, veldoffset, veldlengte, alfa_bgl, theta))
    {
        Store(nieuwe_positie, 0.0);
        return Not_Ok;
    }
    // Without a usable strut angle the shift is the full effective depth d.
    double al = d;
    if (theta > 0.0 && theta < 90.0)
    {
        const double rad = std::numbers::pi / 180.0;
        const double cotAlpha = alfa_bgl > 0.0 && alfa_bgl < 180.0 ? 1.0 / std::tan(alfa_bgl * rad) : 0.0;
        // With d = 450, theta 45 and vertical links the shift is 0.9 * 450 * 1 / 2 = 202.5 mm. A
        // link angle outside 0 to 180 degrees counts as vertical. The lower bound of 0 matters
        // when cotAlpha exceeds cot theta, which would reverse the shift.
        al = std::max(0.0, 0.9 * d * (1.0 / std::tan(theta * rad) - cotAlpha) / 2.0);
    }
    double p;
    if (richting == POS_RECHTS)
    {
        p = positie + al;
        // The right-hand limit needs a known field length; with 0 or less the shifted point is not
        // limited. For a field of 6000 from 0 and a support of 300, 5500 + 450 is cut back to
        // 5850.
        if (veldlengte > 0.0)
        {
            p = std::min(p, veldoffset + veldlengte - breedte_oplegging / 2.0);
        }
    }
    else
    {
        p = std::max(positie - al, veldoffset + breedte_oplegging / 2.0);
    }
    Store(nieuwe_positie, p);
    return Ok;
}

double EN2_P11_9_2_1_1_h1_frm_9_1N(double fctm, double fyk, double bt, double d)
{
    if (!krbet::NonNegative(fctm, bt, d) || !krbet::Positive(fyk))
    {
        return krbet::kRefused;
    }
    // For fctm 2.9, fyk 500, bt 300 and d 450 the first term gives 203.6 mm2 and the floor 175.5.
    // The floor governs once fctm / fyk drops below 0.005.
    return std::max(0.26 * fctm / fyk * bt * d, 0.0013 * bt * d);
}

// Columns and walls call this rule as well, so a change here reaches them too. A negative area
// stores the refused marker in both results.
void EN2_P11_NA_9_2_1_1_h3(const NormFnRecord* norm, double Ac, double* Asmax_normaal, double* Asmax_overlap)
{
    const Annex& a = AnnexOf(norm);
    const bool ok = krbet::NonNegative(Ac);
    Store(Asmax_normaal, ok ? a.asMaxFactor * Ac : krbet::kRefused);
    Store(Asmax_overlap, ok ? a.asMaxLapFactor * Ac : krbet::kRefused);
}

double EN2_P11_NA_9_2_1_1_h5(const NormFnRecord* norm)
{
    return AnnexOf(norm).beamAddition5;
}

double EN2_P11_NA_9_2_1_2_h1(const NormFnRecord* norm)
{
    return AnnexOf(norm).beta1Support;
}

double EN2_P11_9_3_1_1_h3(const NormFnRecord* norm, double h)
{
    if (!krbet::Positive(h))
    {
        return krbet::kRefused;
    }
    const Annex& a = AnnexOf(norm);
    // With a factor of 2 and a maximum of 250 mm, a slab of 100 gets 200 mm and one of 200 gets
    // 250 mm.
    return krbet::Min(a.slabSpacingFactor * h, a.slabSpacingMax);
}

double EN2_P11_NA_9_3_1_1_h3(const NormFnRecord* norm, double h)
{
    return EN2_P11_9_3_1_1_h3(norm, h);
}

double EN2_P11_NA_9_3_1_1_h5(const NormFnRecord* norm)
{
    return AnnexOf(norm).slabAddition5;
}

double EN2_P11_NA_9_3_1_1_h6(const NormFnRecord* norm)
{
    return AnnexOf(norm).slabAddition6;
}

void EN2_P11_NA_9_3_1_2_h3(const NormFnRecord* norm, NEE_JA toev_inklemming,
                           BOOL* bIs_EN2_P11_9_2_1_1_h1_VanToepassing)
{
    const Annex& a = AnnexOf(norm);
    Store(bIs_EN2_P11_9_2_1_1_h1_VanToepassing,
          toev_inklemming == JA ? a.ruleMinimumWithRestraint : a.ruleMinimumWithoutRestraint);
}

double EN2_P11_9_3_2_h5(const NormFnRecord*, double d)
{
    return krbet::Positive(d) ? 1.5 * d : krbet::kRefused;
}

double EN2_P11_9_5_1_h1(const NormFnRecord*)
{
    return 4.0;
}

double EN2_P11_NA_9_5_1_h2(const NormFnRecord* norm)
{
    return AnnexOf(norm).columnMinDimension;
}

double EN2_P11_NA_9_5_2_h1(const NormFnRecord* norm)
{
    return AnnexOf(norm).columnBarMinDiameter;
}

Ok_or_Not_Ok EN2_P11_NA_9_5_2_h2(const NormFnRecord* norm, double Nsd, double fyd, double Ac, double* As_min)
{
    const Annex& a = AnnexOf(norm);
    // The sign of Nsd is dropped, so tension and compression ask for the same steel. With factors
    // 0.1 and 0.002, a force of 1000000 N, fyd 435 and Ac 90000 give max(229.9, 180) mm2.
    const double as = krbet::Finite(Nsd) && krbet::Positive(fyd) && krbet::NonNegative(Ac)
                          ? krbet::Max(a.columnAsMinForce * std::fabs(Nsd) / fyd, a.columnAsMinArea * Ac)
                          : krbet::kRefused;
    // A refusal is stored as 0, which looks like no steel needed; the caller has to read the
    // return value to tell them apart.
    Store(As_min, std::isnan(as) ? 0.0 : as);
    return std::isnan(as) ? Not_Ok : Ok;
}

void EN2_P11_NA_9_5_2_h3(const NormFnRecord* norm, double Ac, double* Asmax_normaal, double* Asmax_overlap)
{
    EN2_P11_NA_9_2_1_1_h3(norm, Ac, Asmax_normaal, Asmax_overlap);
}

int EN2_P11_9_5_2_h4(const NormFnRecord*)
{
    return 4;
}

double EN2_P11_9_5_3_h2(const NormFnRecord*, double MaxHoofdDiameter, NEE_JA WapeningsNet)
{
    if (!krbet::NonNegative(MaxHoofdDiameter))
    {
        return krbet::kRefused;
    }
    // Without a mesh the 6 mm floor governs up to main bars of 24 mm; bars of 32 need links of 8
    // mm.
    return WapeningsNet == JA ? 5.0 : std::max(6.0, MaxHoofdDiameter / 4.0);
}

double EN2_P11_NA_9_5_3_h3(const NormFnRecord* norm, double MinHoofdDiameter, double KleinsteKolomAfmeting,
                           NEE_JA)
{
    if (!krbet::Positive(KleinsteKolomAfmeting) || !krbet::NonNegative(MinHoofdDiameter))
    {
        return krbet::kRefused;
    }
    const Annex& a = AnnexOf(norm);
    double s = krbet::Min(KleinsteKolomAfmeting, a.columnLinkSpacingMax);
    // A diameter of 0 means that no bar size is given; multiplying it in would bring the spacing
    // down to 0. With a factor of 20 and a side of 300, bars of 12 give 240 mm and bars of 16 stay
    // at 300.
    if (MinHoofdDiameter > 0.0)
    {
        s = krbet::Min(s, a.columnLinkSpacingFactor * MinHoofdDiameter);
    }
    return s;
}

double EN2_P11_9_5_3_h6(const NormFnRecord*, BOOL bDrukzone)
{
    // Outside the compression zone the result is a large finite number, not kRefused, so a NaN
    // check does not single it out.
    return bDrukzone ? 150.0 : 9999.0;
}

double EN2_P11_9_6_1_h1(const NormFnRecord*)
{
    return 4.0;
}

double EN2_P11_NA_9_6_1_h3(const NormFnRecord* norm)
{
    return AnnexOf(norm).wallAddition3;
}

double EN2_P11_NA_9_6_1_h2d(const NormFnRecord* norm)
{
    return AnnexOf(norm).wallMinThickness;
}

double EN2_P11_NA_9_6_1_h2f(const NormFnRecord* norm, double korrelafmeting)
{
    return krbet::NonNegative(korrelafmeting) ? AnnexOf(norm).wallThicknessPerAggregate * korrelafmeting
                                              : krbet::kRefused;
}

void EN2_P11_NA_9_6_2_h1_Note1(const NormFnRecord* norm, double Ac, double* Asmin)
{
    krbet::Store(Asmin, krbet::NonNegative(Ac) ? AnnexOf(norm).wallAsMinVertical * Ac : krbet::kRefused);
}

void EN2_P11_NA_9_6_2_h1_Note2(const NormFnRecord* norm, double Ac, double* Asmax_normaal,
                               double* Asmax_overlap)
{
    EN2_P11_NA_9_2_1_1_h3(norm, Ac, Asmax_normaal, Asmax_overlap);
}

double EN2_P11_9_6_2_h3(const NormFnRecord*, double h)
{
    if (!krbet::Positive(h))
    {
        return krbet::kRefused;
    }
    // Unlike the slab rule, the factor and the maximum are fixed here and do not follow the annex:
    // 120 mm gives 360, 150 mm gives 400.
    return std::min(3.0 * h, 400.0);
}

void EN2_P11_NA_9_6_3_h2(const NormFnRecord* norm, double Ac, double As_v, double* Asmin)
{
    const Annex& a = AnnexOf(norm);
    // The horizontal steel follows the larger of a share of the vertical steel and a share of the
    // concrete: with 0.25 and 0.001, As_v 800 and Ac 250000 give max(200, 250) mm2.
    Store(Asmin, krbet::NonNegative(Ac, As_v)
                     ? krbet::Max(a.wallAsMinHorizontalFactor * As_v, a.wallAsMinHorizontalAc * Ac)
                     : krbet::kRefused);
}

void EN2_P11_9_8_5_h3(double dPaalDiameter, double Ac, double dStaafDiameter, double* As_bpmin,
                      double* min_stf_diameter, int* min_aantal)
{
    const Annex& a = AnnexOf(KRBET_GetGestarteNorm());
    // An annex with pileMinBars 0 has no rule to apply here and is refused just like bad input,
    // with a bar count of 0.
    if (a.pileMinBars == 0 || !krbet::Positive(Ac, dPaalDiameter) || !krbet::NonNegative(dStaafDiameter))
    {
        Store(As_bpmin, krbet::kRefused);
        Store(min_stf_diameter, krbet::kRefused);
        Store(min_aantal, 0);
        return;
    }
    double as;
    // The steel area grows with Ac up to pileAcSmall, stays constant up to pileAcLarge and grows
    // again at another ratio beyond; both limits belong to the lower branch. A flat-ratio annex
    // uses the first ratio for all areas.
    if (a.pileFlatRatio || Ac <= a.pileAcSmall)
    {
        as = a.pileRatioSmall * Ac;
    }
    else if (Ac <= a.pileAcLarge)
    {
        as = a.pileAsMid;
    }
    else
    {
        as = a.pileRatioLarge * Ac;
    }
    Store(As_bpmin, as);
    Store(min_stf_diameter, a.pileMinDiameter);
    // bars along the perimeter with a clear distance of at most 200 mm
    const double bars =
        std::ceil(std::numbers::pi * dPaalDiameter / (a.pileMaxClearSpacing + dStaafDiameter) - 1e-9);
    // The count is limited before the cast because converting a double beyond the int range is
    // undefined. A pile of 600 with bars of 16 and 200 mm clear gives 1885 / 216 = 8.7, so 9 bars;
    // the 1e-9 above keeps rounding from adding one.
    const int bySpacing = bars < 1e9 ? static_cast<int>(bars) : 1000000000;
    Store(min_aantal, std::max(a.pileMinBars, bySpacing));
}

NEE_JA EN2_P11_9_8_5_h4(NEE_JA eKeuzeBoorPaalOngewapendToestaan, NEE_JA eIsAlleenDrukAanwezig)
{
    return eKeuzeBoorPaalOngewapendToestaan == JA && eIsAlleenDrukAanwezig == JA ? JA : NEE;
}

NEE_JA EN1536_7_1_5(NEE_JA eKeuzeBoorPaalOngewapendToestaan, NEE_JA eIsAlleenDrukAanwezig)
{
    return EN2_P11_9_8_5_h4(eKeuzeBoorPaalOngewapendToestaan, eIsAlleenDrukAanwezig);
}

NEE_JA KRBET_IsOngewapendToegestaanBijBoorpaal(const NormFnRecord*, double, double dNxd, double dMyd,
                                               const double* pAbenodigd, NEE_JA eKeuze)
{
    // A missing area pointer counts as no steel required.
    const bool noArea = pAbenodigd == nullptr || *pAbenodigd == 0.0;
    // Compression is negative here. Zero axial force is not enough, and the moment must be exactly
    // 0: a tiny remainder from a calculation already asks for reinforcement.
    const NEE_JA compressionOnly = dNxd < 0.0 && dMyd == 0.0 && noArea ? JA : NEE;
    return EN1536_7_1_5(eKeuze, compressionOnly);
}

void KRBET_BepaalMinimaleWapeningBoorpaal(const NormFnRecord*, double dDiameter, double dStaafDiameter,
                                          double* pAmin, double* pMinDiameter, int* pAantal)
{
    // Squaring hides a negative diameter, so the called rule has to test the diameter itself and
    // not only Ac.
    const double Ac = 0.25 * std::numbers::pi * dDiameter * dDiameter;
    EN2_P11_9_8_5_h3(dDiameter, Ac, dStaafDiameter, pAmin, pMinDiameter, pAantal);
}

void KRBET_BepaalMinimaleWapeningBoorpaalOfOngewapend(const NormFnRecord* norm, double dDiameter, double dNxd,
                                                      double dMyd, double dStaafDiameter,
                                                      const double* pAbenodigd, NEE_JA eKeuze,
                                                      int* pToepassen, double* pAmin, double* pMinDiameter,
                                                      int* pAantal)
{
    // When the pile may stay unreinforced, all three requirements are set to 0 together with NEE.
    // Otherwise pToepassen is JA even if the minimum rule then refuses its input.
    if (KRBET_IsOngewapendToegestaanBijBoorpaal(norm, dDiameter, dNxd, dMyd, pAbenodigd, eKeuze) == JA)
    {
        Store(pToepassen, NEE);
        Store(pAmin, 0.0);
        Store(pMinDiameter, 0.0);
        Store(pAantal, 0);
        return;
    }
    Store(pToepassen, JA);
    KRBET_BepaalMinimaleWapeningBoorpaal(norm, dDiameter, dStaafDiameter, pAmin, pMinDiameter, pAantal);
}

double KRBET_BepaalMinimaleLengteKopWapeningBoorpaal()
{
    return 2.0;
}

double KRBET_GetDefaultTheta(int eNorm)
{
    // The largest allowed cotangent gives the flattest strut: a cot of 2.5 returns 21.8 degrees.
    const double cot = AnnexOf(static_cast<SHORT>(eNorm)).cotThetaMax; // 6.2.3(2)
    return std::atan(1.0 / cot) * 180.0 / std::numbers::pi;
}

int KRBET_ConvertDwkError2BetonMelding(int eDwkError)
{
    // Only the low byte selects the message, so 0x102 is treated as 2. Code 0 gives -1, codes 1 to
    // 4 give 10 to 13 and the rest share 53.
    const int code = eDwkError & 0xFF;
    if (code == 0)
    {
        return -1;
    }
    return code <= 4 ? 9 + code : 53;
}
