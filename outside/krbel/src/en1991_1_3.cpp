// EN 1991-1-3: snow load on the ground (4.1, Annex D) and on roofs (5.2, 5.3).
//
// Roof slopes: Table 5.2 reads the pitch; a negative slope (the roof falling the other way) is read by its
// magnitude, a slope beyond 90 degrees is no roof and is refused. The ground snow load of a reference
// period n is that of the return period n years (annual probability 1/n) by (D.1), which Annex D does not
// apply below 5 years (annual probability above 0.2). A norm without a value gives NaN (the recommended
// values have no sk: Annex C needs the climatic region).
#include "annex.h"
#include "util.h"

#include <krbel/snow.h>

#include <cmath>
#include <numbers>

namespace
{

using krbel::kNaN;

// The magnitude of a roof slope, or NaN.
double Pitch(double alpha)
{
    return krbel::Finite(alpha) && std::fabs(alpha) <= 90.0 ? std::fabs(alpha) : kNaN;
}

// Table 5.2: mu1 [-].
double Mu1(double pitch)
{
    if (std::isnan(pitch))
    {
        return kNaN;
    }
    if (pitch <= 30.0)
    {
        return 0.8;
    }
    return pitch < 60.0 ? 0.8 * (60.0 - pitch) / 30.0 : 0.0;
}

// Table 5.2: mu2 [-]; none from 60 degrees on (5.3.4(4): special consideration).
double Mu2(double pitch)
{
    if (std::isnan(pitch) || pitch >= 60.0)
    {
        return kNaN;
    }
    return pitch <= 30.0 ? 0.8 + 0.8 * pitch / 30.0 : 1.6;
}

// Annex D (D.1): the ground snow load of return period n years from sk of 50 years [kN/m2].
double SnowOfReturnPeriod(double sk, double V, double n)
{
    if (!krbel::Finite(sk, V, n) || n < 5.0)
    {
        return kNaN;
    }
    const double p = 1.0 / n;
    const double gumbel = std::log(-std::log(1.0 - p)) + 0.57722;
    return sk * (1.0 - V * std::sqrt(6.0) / std::numbers::pi * gumbel) / (1.0 + 2.5923 * V);
}

} // namespace

BELGEN_DAKHELLING KRBEL_Sneeuw_BepaalHelling(double dDakhoek_Graden)
{
    // the program's numbering, as its cases state it; no clause gives these classes
    constexpr double kLevel = 2.0;
    constexpr auto kRefused = static_cast<BELGEN_DAKHELLING>(-99);
    if (std::isnan(Pitch(dDakhoek_Graden)))
    {
        return kRefused;
    }
    if (std::fabs(dDakhoek_Graden) < kLevel)
    {
        return DAKHELLING_VLAK;
    }
    return dDakhoek_Graden < 0.0 ? DAKHELLING_NEGATIEF : DAKHELLING_POSITIEF;
}

double KRBEL_SneeuwBerekenQLast(double cx, double ce, double ct, double hoh, double p_sn_rep)
{
    // 5.2(8): Ct reduces the load only
    if (!krbel::Finite(cx, ce, ct, hoh, p_sn_rep) || cx < 0.0 || ce <= 0.0 || ct <= 0.0 || ct > 1.0 ||
        hoh < 0.0 || p_sn_rep < 0.0)
    {
        return kNaN;
    }
    return cx * ce * ct * p_sn_rep * hoh;
}

void KRBEL_SneeuwBelastingOpGrond(double ReferentiePeriode, short SneeuwZone, double AfstandTotNaasteZone,
                                  double HoogteMaaiveldTovZee, double HoogteDak, double* sk, double* sn,
                                  double* psi)
{
    // The Dutch annex has one sk for the whole country: zone, distance and roof height do not enter.
    (void)SneeuwZone;
    (void)AfstandTotNaasteZone;
    (void)HoogteDak;
    const krbel::LoadAnnex& annex = krbel::StartedAnnex();
    krbel::Store(sk, annex.sk);
    krbel::Store(sn, SnowOfReturnPeriod(annex.sk, annex.snowVariation, ReferentiePeriode));
    double psi0 = kNaN;
    if (krbel::Finite(HoogteMaaiveldTovZee))
    {
        psi0 = HoogteMaaiveldTovZee > 1000.0 ? annex.psi0SnowHigh : annex.psi0SnowLow;
    }
    krbel::Store(psi, psi0);
}

void KRBEL_SneeuwPlatEnEenzijdig(double alpha, double* c1)
{
    krbel::Store(c1, Mu1(Pitch(alpha)));
}

void KRBEL_SneeuwZadeldak(double alpha, double* c1, double* c2)
{
    const double mu1 = Mu1(Pitch(alpha));
    krbel::Store(c1, mu1);
    krbel::Store(c2, mu1);
}

void EN1_P13_T5_2(double alpha, double* c1)
{
    krbel::Store(c1, Mu1(Pitch(alpha)));
}

void EN1_P13_T5_2_Mu1_Mu2(double alpha, double* c1, double* c2)
{
    const double pitch = Pitch(alpha);
    krbel::Store(c1, Mu1(pitch));
    krbel::Store(c2, Mu2(pitch));
}

void EN1_P13_7_2_h7_8(double alpha_gemiddeld, double alpha, double* c1, double* c2)
{
    krbel::Store(c1, Mu1(Pitch(alpha)));
    krbel::Store(c2, Mu2(Pitch(alpha_gemiddeld)));
}

double EN1_P13_5_2_h7(BOOL AangeblazenDak, double ce)
{
    if (AangeblazenDak == FALSE)
    {
        return 1.0; // normal topography
    }
    return krbel::Finite(ce) && ce > 0.0 && ce <= 1.0 ? ce : kNaN;
}

double KRBEL_SneeuwAangeblazen(BOOL AangeblazenDak, double ce, double ct)
{
    (void)ct;
    return EN1_P13_5_2_h7(AangeblazenDak, ce);
}

double KRBEL_SneeuwAfglijdenEnOpwaaien_Cmax_hoek()
{
    return EN1_P13_7_4_Cmax_hoek();
}

double EN1_P13_7_4_Cmax_hoek()
{
    return 15.0;
}

double NA1_P13_7_4_cw_max()
{
    return krbel::StartedAnnex().muWMax;
}
