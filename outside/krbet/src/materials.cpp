// EN 1992-1-1 sections 2 and 3: partial factors, concrete and steel properties, material records.
//
// Concrete: Table 3.1 with the formulas above C50/60; eps_c2 is capped at eps_cu2 (the formulas cross just
// above 2.6 per mille at C90/105). fcd = alpha_cc fck / gamma_c with gamma_c of the persistent situation. Law
// 3 (or 0) is the parabola-rectangle of 3.1.7(1), law 2 the bilinear law of Fig. 3.4.
//
// Steel (3.2.7(2), Fig. 3.8): law 2 (or 0) the inclined top branch, the line through (eps_yd, fyd) and
// (eps_uk, k fyd) with k of the Annex C class that eps_uk gives (A 1.05, B 1.08, C 1.15), used up to eps_ud =
// 0.9 eps_uk; law 1 the horizontal branch without strain limit. Es = 200 000 N/mm2.
//
// The stress-strain diagram of a concrete under a diagram kind is drawn from the law the section takes for
// that kind (section.cpp), the one its points' stresses come from; the design diagram of a material is that
// of the ultimate kinds.
#include <krbet/materials.h>

#include <krbel/types.h>

#include "annex.h"
#include "engine.h"
#include "util.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

using krbet::Annex;
using krbet::AnnexOf;

namespace
{

constexpr double kEs = 200000.0;

void AddSegment(KRBET_PARABOLEN& d, double e0, double e1, double a, double b, double c)
{
    const int n = d.nPunten > 0 ? d.nPunten - 1 : 0;
    if (n < KRBET_PARABOLEN::kMaxSegmenten && e1 > e0)
    {
        KRBET_PARABOOL_SEGMENT& s = d.segmenten[n];
        s = KRBET_PARABOOL_SEGMENT{};
        s.epsBegin = e0;
        s.epsEind = e1;
        s.a = a;
        s.b = b;
        s.c = c;
        d.nPunten = n + 2;
    }
}

// Quadratic through three points of the parabola branch sigma = -fcd (1 - (1 + eps/eps_c2)^n).
void AddPowerPieces(KRBET_PARABOLEN& d, double fcd, double epsC2, double n, int pieces)
{
    auto sigma = [&](double e) { return -fcd * (1.0 - std::pow(1.0 + e / epsC2, n)); };
    for (int i = 0; i < pieces; ++i)
    {
        const double e0 = -epsC2 + epsC2 * i / pieces;
        const double e2 = -epsC2 + epsC2 * (i + 1) / pieces;
        const double e1 = 0.5 * (e0 + e2);
        const double s0 = sigma(e0), s1 = sigma(e1), s2 = sigma(e2);
        // Lagrange form expanded to a e^2 + b e + c
        const double d0 = (e0 - e1) * (e0 - e2), d1 = (e1 - e0) * (e1 - e2), d2 = (e2 - e0) * (e2 - e1);
        const double a = s0 / d0 + s1 / d1 + s2 / d2;
        const double b = -(s0 * (e1 + e2) / d0 + s1 * (e0 + e2) / d1 + s2 * (e0 + e1) / d2);
        const double c = s0 * e1 * e2 / d0 + s1 * e0 * e2 / d1 + s2 * e0 * e1 / d2;
        AddSegment(d, e0, e2, a, b, c);
    }
}

// The branches of a concrete law: the plateau from eps_cu to eps_c, then the parabola (in quadratic pieces
// where n is not 2) or the line to 0, and none in tension.
void BuildConcreteDiagram(const krbet::ConcreteLaw& law, KRBET_PARABOLEN& d)
{
    d = KRBET_PARABOLEN{};
    d.pSegmenten = d.segmenten;
    d.iSoort = law.parabola ? SPAN_REK_BETON_PARABOOL : SPAN_REK_BETON_BILINEAIR;
    krbet::CopyText(d.szNaam, sizeof d.szNaam,
                    law.parabola ? "concrete, parabola-rectangle" : "concrete, bilinear");
    AddSegment(d, -law.epsCu, -law.epsC, 0.0, 0.0, -law.fcd);
    if (!law.parabola)
    {
        AddSegment(d, -law.epsC, 0.0, 0.0, law.fcd / law.epsC, 0.0);
    }
    else if (law.squareN)
    {
        AddSegment(d, -law.epsC, 0.0, law.fcd / (law.epsC * law.epsC), 2.0 * law.fcd / law.epsC, 0.0);
    }
    else
    {
        AddPowerPieces(d, law.fcd, law.epsC, law.n, 8);
    }
    AddSegment(d, 0.0, 1.0, 0.0, 0.0, 0.0);
}

void BuildSteelDiagram(Materiaal& m)
{
    KRBET_PARABOLEN& d = m.sigmaEps;
    d.nPunten = 0;
    d.pSegmenten = d.segmenten;
    d.iSoort = m.eDiagramStaal;
    krbet::CopyText(d.szNaam, sizeof d.szNaam,
                    m.eDiagramStaal == SPAN_REK_STAAL_STIJGEND ? "reinforcing steel, inclined top branch"
                                                               : "reinforcing steel, horizontal top branch");
    const double eyd = m.fyd / m.Es;
    if (m.eDiagramStaal == SPAN_REK_STAAL_STIJGEND && m.eps_ud > eyd)
    {
        // Fig. 3.8: k fyk / gamma_s at eps_uk, the diagram ends at eps_ud
        const double slope = m.eps_uk > eyd ? (m.k - 1.0) * m.fyd / (m.eps_uk - eyd) : 0.0;
        AddSegment(d, -m.eps_ud, -eyd, 0.0, slope, -m.fyd + slope * eyd);
        AddSegment(d, -eyd, eyd, 0.0, m.Es, 0.0);
        AddSegment(d, eyd, m.eps_ud, 0.0, slope, m.fyd - slope * eyd);
    }
    else
    {
        AddSegment(d, -1.0, -eyd, 0.0, 0.0, -m.fyd);
        AddSegment(d, -eyd, eyd, 0.0, m.Es, 0.0);
        AddSegment(d, eyd, 1.0, 0.0, 0.0, m.fyd);
    }
}

bool IsHighStrength(double fck)
{
    return fck > 50.0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Section 2

Ok_or_Not_Ok EN2_P11_NA_2_4_2_4_tabel_2_1N(Combinatie eComb, double* gammac, double* gammas, double* gammap)
{
    const Annex& a = AnnexOf(KRBET_GetGestarteNorm());
    double gc = 0.0, gs = 0.0, gp = 0.0;
    Ok_or_Not_Ok rc = Not_Ok;
    if (eComb == COMB_BLIJVEND && std::isfinite(a.gammaC))
    {
        gc = a.gammaC, gs = a.gammaS, gp = a.gammaP, rc = Ok;
    }
    else if (eComb == COMB_BUITENGEWOON && std::isfinite(a.gammaCAcc))
    {
        gc = a.gammaCAcc, gs = a.gammaSAcc, gp = a.gammaPAcc, rc = Ok;
    }
    krbet::Store(gammac, gc);
    krbet::Store(gammas, gs);
    krbet::Store(gammap, gp);
    return rc;
}

void EN2_P11_NA_2_4_2_2_h1(OntwerpSituatie eSituatie, double* gamma_P_fav)
{
    const bool known = eSituatie >= SITUATIE_BLIJVEND && eSituatie <= SITUATIE_VERMOEIING;
    krbet::Store(gamma_P_fav, known ? AnnexOf(KRBET_GetGestarteNorm()).gammaPFav : krbet::kRefused);
}

double EN2_P11_2_4_2_5_h2_gamma_c(const NormFnRecord* norm, BOOL bKfToepassen, double gammac)
{
    if (!krbet::Positive(gammac))
    {
        return krbet::kRefused;
    }
    return bKfToepassen ? gammac * EN2_P11_2_4_2_5_h2_k_f(norm) : gammac;
}

double EN2_P11_2_4_2_5_h2_k_f(const NormFnRecord* norm)
{
    return AnnexOf(norm).kF;
}

double EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(BOOL bReductie, double dNominaal)
{
    if (!krbet::Positive(dNominaal) || (bReductie && dNominaal <= 20.0))
    {
        return krbet::kRefused;
    }
    if (!bReductie)
    {
        return dNominaal;
    }
    if (dNominaal < 400.0)
    {
        return dNominaal - 20.0;
    }
    if (dNominaal <= 1000.0)
    {
        return 0.95 * dNominaal;
    }
    return dNominaal - 50.0;
}

// ---------------------------------------------------------------------------------------------------------
// Section 3.1: concrete

double EN2_P11_3_1_1_fcm(double fck)
{
    return krbet::Positive(fck) ? fck + 8.0 : krbet::kRefused;
}

double EN2_P11_3_1_1_fctm(double fck)
{
    if (!krbet::Positive(fck))
    {
        return krbet::kRefused;
    }
    return IsHighStrength(fck) ? 2.12 * std::log(1.0 + EN2_P11_3_1_1_fcm(fck) / 10.0)
                               : 0.30 * std::cbrt(fck * fck);
}

double EN2_P11_3_1_1_fctk05(double fck)
{
    return 0.7 * EN2_P11_3_1_1_fctm(fck);
}

double EN2_P11_3_1_1_fctk95(double fck)
{
    return 1.3 * EN2_P11_3_1_1_fctm(fck);
}

double EN2_P11_3_1_1_Ecm(double fck)
{
    return krbet::Positive(fck) ? 22000.0 * std::pow(EN2_P11_3_1_1_fcm(fck) / 10.0, 0.3) : krbet::kRefused;
}

namespace
{

// fck of Table 3.1 and a design law of concrete (unknown is the parabola-rectangle).
bool ConcreteArguments(double fck, EN2_SPAN_REK_BETON eType)
{
    return krbet::Positive(fck) && (eType == SPAN_REK_BETON_ONBEKEND || eType == SPAN_REK_BETON_BILINEAIR ||
                                    eType == SPAN_REK_BETON_PARABOOL);
}

} // namespace

double EN2_P11_3_1_1_eps_c23(double fck, EN2_SPAN_REK_BETON eType)
{
    if (!ConcreteArguments(fck, eType))
    {
        return krbet::kRefused;
    }
    if (eType == SPAN_REK_BETON_BILINEAIR)
    {
        return IsHighStrength(fck) ? (1.75 + 0.55 * (fck - 50.0) / 40.0) / 1000.0 : 1.75e-3;
    }
    return IsHighStrength(fck) ? (2.0 + 0.085 * std::pow(fck - 50.0, 0.53)) / 1000.0 : 2.0e-3;
}

double EN2_P11_3_1_1_eps_cu23(double fck, EN2_SPAN_REK_BETON eType)
{
    if (!ConcreteArguments(fck, eType))
    {
        return krbet::kRefused;
    }
    if (!IsHighStrength(fck))
    {
        return 3.5e-3;
    }
    const double r = (90.0 - std::fmin(fck, 90.0)) / 100.0;
    return (2.6 + 35.0 * r * r * r * r) / 1000.0;
}

double EN2_P11_3_1_1_n(double fck)
{
    if (!krbet::Positive(fck))
    {
        return krbet::kRefused;
    }
    if (!IsHighStrength(fck))
    {
        return 2.0;
    }
    const double r = (90.0 - std::fmin(fck, 90.0)) / 100.0;
    return 1.4 + 23.4 * r * r * r * r;
}

double EN2_P11_3_1_1_Poisson(const NormFnRecord*, NEE_JA eGescheurd)
{
    return eGescheurd == JA ? 0.0 : eGescheurd == NEE ? 0.2 : krbet::kRefused;
}

double EN2_P11_3_1_2_Rho_Sterkte(KRMAT_TYPE eMatType)
{
    switch (eMatType)
    {
    case KRMAT_BETON:
        return 2400.0;
    case KRMAT_LICHTBETON:
        return 2000.0;
    default:
        return krbet::kRefused;
    }
}

double EN2_P11_3_1_2_h9_Bepaal_s(EC_CEMENT_KLASSE eCement)
{
    switch (eCement)
    {
    case CEMENT_S:
        return 0.38;
    case CEMENT_N:
        return 0.25;
    case CEMENT_R:
        return 0.20;
    default:
        return krbet::kRefused;
    }
}

double EN2_P11_3_1_4_h6_epscs(double fck, double h0, double RH, double ts, EC_CEMENT_KLASSE eCement, double t,
                              KRBET_KRIMP* pTussen)
{
    KRBET_KRIMP r{};
    if (!krbet::Positive(fck, h0) || !krbet::NonNegative(RH, ts, t) || RH > 100.0 ||
        (eCement != CEMENT_S && eCement != CEMENT_N && eCement != CEMENT_R))
    {
        r = KRBET_KRIMP{krbet::kRefused, krbet::kRefused, krbet::kRefused, krbet::kRefused, krbet::kRefused,
                        krbet::kRefused, krbet::kRefused, krbet::kRefused, krbet::kRefused, krbet::kRefused};
        if (pTussen != nullptr)
        {
            *pTussen = r;
        }
        return krbet::kRefused;
    }
    // B.2: coefficients of the cement class
    double alphaDs1 = 0.0, alphaDs2 = 0.0;
    switch (eCement)
    {
    case CEMENT_S:
        alphaDs1 = 3.0, alphaDs2 = 0.13;
        break;
    case CEMENT_N:
        alphaDs1 = 4.0, alphaDs2 = 0.12;
        break;
    case CEMENT_R:
        alphaDs1 = 6.0, alphaDs2 = 0.11;
        break;
    default:
        break;
    }
    r.fcm = EN2_P11_3_1_1_fcm(fck);
    const double rh = RH / 100.0;
    r.betaRH = 1.55 * (1.0 - rh * rh * rh); // (B.12)
    r.eps_cd0 =
        0.85 * (220.0 + 110.0 * alphaDs1) * std::exp(-alphaDs2 * r.fcm / 10.0) * 1e-6 * r.betaRH; // (B.11)
    const double dt = t - ts;
    const double h0c = std::fmax(h0, 0.0);
    r.beta_ds = dt > 0.0 ? dt / (dt + 0.04 * std::sqrt(h0c * h0c * h0c)) : 0.0; // (3.10)
    // Table 3.3: k_h by h0
    if (h0 <= 100.0)
        r.kh = 1.0;
    else if (h0 <= 200.0)
        r.kh = 1.0 - 0.15 * (h0 - 100.0) / 100.0;
    else if (h0 <= 300.0)
        r.kh = 0.85 - 0.10 * (h0 - 200.0) / 100.0;
    else if (h0 <= 500.0)
        r.kh = 0.75 - 0.05 * (h0 - 300.0) / 200.0;
    else
        r.kh = 0.70;
    r.eps_cd = r.beta_ds * r.kh * r.eps_cd0;                         // (3.9)
    r.eps_ca_inf = 2.5 * (fck - 10.0) * 1e-6;                        // (3.12)
    r.beta_as = t > 0.0 ? 1.0 - std::exp(-0.2 * std::sqrt(t)) : 0.0; // (3.13)
    r.eps_ca = r.beta_as * r.eps_ca_inf;                             // (3.11)
    r.eps_cs = r.eps_cd + r.eps_ca;                                  // (3.8)
    if (pTussen != nullptr)
    {
        *pTussen = r;
    }
    return r.eps_cs;
}

double EN2_P11_Bijlage_B1_tbv_3_1_4_h4(double fck, double h0, double RH, double t0, EC_CEMENT_KLASSE eCement,
                                       double t, KRBET_KRUIP* pTussen)
{
    KRBET_KRUIP r{fck, h0, RH, t0, eCement, t, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (!krbet::Positive(fck, h0, t0) || !krbet::NonNegative(RH, t) || RH > 100.0 ||
        (eCement != CEMENT_S && eCement != CEMENT_N && eCement != CEMENT_R))
    {
        const double x = krbet::kRefused;
        r.t0_corr = r.fcm = r.alpha1 = r.alpha2 = r.alpha3 = r.phi_RH = x;
        r.beta_fcm = r.beta_t0 = r.beta_H = r.phi_0 = r.beta_c = r.phi = x;
    }
    else
    {
        const double alpha = eCement == CEMENT_S ? -1.0 : eCement == CEMENT_R ? 1.0 : 0.0;
        r.t0_corr = std::fmax(t0 * std::pow(9.0 / (2.0 + std::pow(t0, 1.2)) + 1.0, alpha), 0.5); // (B.9)
        r.fcm = EN2_P11_3_1_1_fcm(fck);
        r.alpha1 = std::pow(35.0 / r.fcm, 0.7); // (B.8c)
        r.alpha2 = std::pow(35.0 / r.fcm, 0.2);
        r.alpha3 = std::pow(35.0 / r.fcm, 0.5);
        const double dry = (1.0 - RH / 100.0) / (0.1 * std::cbrt(h0));
        r.phi_RH = r.fcm <= 35.0 ? 1.0 + dry : (1.0 + dry * r.alpha1) * r.alpha2; // (B.3a), (B.3b)
        r.beta_fcm = 16.8 / std::sqrt(r.fcm);                                     // (B.4)
        r.beta_t0 = 1.0 / (0.1 + std::pow(r.t0_corr, 0.20));                      // (B.5)
        r.phi_0 = r.phi_RH * r.beta_fcm * r.beta_t0;                              // (B.2)
        const double wet = 1.5 * (1.0 + std::pow(0.012 * RH, 18.0)) * h0;
        r.beta_H = r.fcm <= 35.0 ? std::fmin(wet + 250.0, 1500.0)
                                 : std::fmin(wet + 250.0 * r.alpha3, 1500.0 * r.alpha3); // (B.8a), (B.8b)
        const double dt = t - t0;
        r.beta_c = dt > 0.0 ? std::pow(dt / (r.beta_H + dt), 0.3) : 0.0; // (B.7)
        r.phi = r.phi_0 * r.beta_c;                                      // (B.1)
    }
    if (pTussen != nullptr)
    {
        *pTussen = r;
    }
    return r.phi;
}

void EN2_P11_3_1_8_Bep_fctm_fl(double h, double fctm, double* fctm_fl_formule, double* fctm_fl)
{
    if (!krbet::Positive(h) || !krbet::NonNegative(fctm))
    {
        krbet::Store(fctm_fl_formule, krbet::kRefused);
        krbet::Store(fctm_fl, krbet::kRefused);
        return;
    }
    const double formule = (1.6 - h / 1000.0) * fctm; // (3.23)
    krbet::Store(fctm_fl_formule, formule);
    krbet::Store(fctm_fl, std::fmax(formule, fctm));
}

namespace
{

struct ClassName
{
    double fck;
    double second;
};

// Table 3.1 and the intermediate classes C28/35 and C53/65
constexpr ClassName kNormalClasses[] = {{12, 15}, {16, 20}, {20, 25}, {25, 30}, {28, 35}, {30, 37},
                                        {35, 45}, {40, 50}, {45, 55}, {50, 60}, {53, 65}, {55, 67},
                                        {60, 75}, {70, 85}, {80, 95}, {90, 105}};
// Table 11.3.1
constexpr ClassName kLightClasses[] = {{12, 13}, {16, 18}, {20, 22}, {25, 28}, {30, 33}, {35, 38}, {40, 44},
                                       {45, 50}, {50, 55}, {55, 60}, {60, 66}, {70, 77}, {80, 88}};

// Reads an unsigned decimal number; returns the position after it or null.
const char* ReadNumber(const char* p, double* value)
{
    const char* start = p;
    double v = 0.0;
    while (*p >= '0' && *p <= '9')
    {
        v = v * 10.0 + (*p - '0');
        ++p;
    }
    if (*p == '.' && p[1] >= '0' && p[1] <= '9')
    {
        ++p;
        double scale = 0.1;
        while (*p >= '0' && *p <= '9')
        {
            v += (*p - '0') * scale;
            scale /= 10.0;
            ++p;
        }
    }
    if (p == start)
    {
        return nullptr;
    }
    *value = v;
    return p;
}

Ok_or_Not_Ok ParseStrengthClass(const char* text, double* first, double* second)
{
    krbet::Store(first, 0.0);
    krbet::Store(second, 0.0);
    if (text == nullptr)
    {
        return Not_Ok;
    }
    const char* p = text;
    while (*p == ' ')
    {
        ++p;
    }
    if ((p[0] == 'L' || p[0] == 'l') && (p[1] == 'C' || p[1] == 'c'))
    {
        p += 2;
    }
    else if (p[0] == 'C' || p[0] == 'c')
    {
        p += 1;
    }
    else
    {
        return Not_Ok;
    }
    double a = 0.0, b = 0.0;
    p = ReadNumber(p, &a);
    if (p == nullptr || (*p != '/' && *p != 'x' && *p != 'X'))
    {
        return Not_Ok;
    }
    p = ReadNumber(p + 1, &b);
    if (p == nullptr)
    {
        return Not_Ok;
    }
    krbet::Store(first, a);
    krbet::Store(second, b);
    return Ok;
}

} // namespace

Ok_or_Not_Ok EN2_P11_3_1_SetBetonKwaliteit(double fck, toeslag_beton soorttoeslag, int size,
                                           char* betonkwaliteit)
{
    if (betonkwaliteit != nullptr && size > 0)
    {
        betonkwaliteit[0] = '\0';
    }
    const bool light = soorttoeslag == TOESLAG_LICHT;
    const ClassName* begin = light ? kLightClasses : kNormalClasses;
    const ClassName* end = light ? std::end(kLightClasses) : std::end(kNormalClasses);
    for (const ClassName* c = begin; c != end; ++c)
    {
        if (std::fabs(c->fck - fck) < 1e-6)
        {
            if (betonkwaliteit == nullptr || size <= 0)
            {
                return Not_Ok;
            }
            const int written = std::snprintf(betonkwaliteit, static_cast<size_t>(size), "%s%.0f/%.0f",
                                              light ? "LC" : "C", c->fck, c->second);
            return written > 0 && written < size ? Ok : Not_Ok;
        }
    }
    return Not_Ok;
}

Ok_or_Not_Ok EN2_Str2Betonkwaliteit(const NormFnRecord*, const char* beton, double* fcc, double* fck)
{
    return ParseStrengthClass(beton, fcc, fck);
}

Ok_or_Not_Ok KRBET_Str2Betonkwaliteit(const NormFnRecord*, const char* szBeton, double* fcc, double* fck)
{
    return ParseStrengthClass(szBeton, fcc, fck);
}

NEE_JA EN2_P11_IsHogeSterkteBeton(const NormFnRecord*, double fck)
{
    return IsHighStrength(fck) ? JA : NEE;
}

Ok_or_Not_Ok EN2_P11_NA_3_1_6(const NormFnRecord* norm, double* alpha_cc, double* alpha_ct)
{
    const Annex& a = AnnexOf(norm);
    const bool ok = krbet::Finite(a.alphaCC, a.alphaCT);
    krbet::Store(alpha_cc, ok ? a.alphaCC : 0.0);
    krbet::Store(alpha_ct, ok ? a.alphaCT : 0.0);
    return ok ? Ok : Not_Ok;
}

void KRBET_Bepaling_Alpha_cc_en_ct(const NormFnRecord* norm, toeslag_beton soort_toeslag,
                                   NEE_JA eGewapendBeton, double* alpha_cc, double* alpha_ct)
{
    const Annex& a = AnnexOf(norm);
    double acc = a.alphaCC, act = a.alphaCT;
    if ((soort_toeslag != TOESLAG_GRIND && soort_toeslag != TOESLAG_LICHT) ||
        (eGewapendBeton != NEE && eGewapendBeton != JA))
    {
        acc = act = krbet::kRefused;
    }
    else if (eGewapendBeton == NEE)
    {
        acc = a.alphaCCPlain; // 12.3.1(1)
        act = a.alphaCTPlain;
    }
    if (soort_toeslag == TOESLAG_LICHT)
    {
        acc = std::isnan(acc) ? acc : std::fmin(acc, a.alphaLCC); // 11.3.5(1)
        act = std::isnan(act) ? act : std::fmin(act, a.alphaLCT); // 11.3.5(2)
    }
    krbet::Store(alpha_cc, acc);
    krbet::Store(alpha_ct, act);
}

// ---------------------------------------------------------------------------------------------------------
// Sections 3.2 and 3.3: steel

double EN2_P11_3_2_7_Es(const NormFnRecord*)
{
    return kEs;
}

double KRBET_Bepaal_Emodulus_BetonStaal(const NormFnRecord* norm)
{
    return EN2_P11_3_2_7_Es(norm);
}

double EN2_P11_3_2_7_Bepaal_eps_sud(double eps_uk)
{
    return krbet::Positive(eps_uk) ? AnnexOf(KRBET_GetGestarteNorm()).epsUdFactor * eps_uk : krbet::kRefused;
}

double EN2_P11_3_3_6_Bepaal_eps_sud(double eps_uk)
{
    return krbet::Positive(eps_uk) ? AnnexOf(KRBET_GetGestarteNorm()).epsUdFactorPrestressing * eps_uk
                                   : krbet::kRefused;
}

double EN2_P11_3_2_7_h3_SM_betonstaal()
{
    return 7850.0;
}

double EN2_P11_3_3_6_h4_SM_voorspanstaal()
{
    return 7850.0;
}

double KRBET_Bepaal_Relaxatie_Verlies(double fpk, EN2_RELAXATIE_KLASSE eKlasse, double sigma_pi, double t)
{
    if (!krbet::Positive(fpk) || !krbet::NonNegative(sigma_pi, t) || eKlasse < RELAXATIE_GEEN ||
        eKlasse > RELAXATIE_KLASSE_3)
    {
        return krbet::kRefused;
    }
    if (eKlasse == RELAXATIE_GEEN || sigma_pi == 0.0 || t == 0.0)
    {
        return 0.0; // no relaxation
    }
    const double mu = sigma_pi / fpk;
    const double time = std::pow(t / 1000.0, 0.75 * (1.0 - mu));
    double ratio = 0.0;
    switch (eKlasse)
    {
    case RELAXATIE_KLASSE_1:
        ratio = 5.39 * 8.0 * std::exp(6.7 * mu) * time * 1e-5; // (3.28), rho_1000 = 8 %
        break;
    case RELAXATIE_KLASSE_2:
        ratio = 0.66 * 2.5 * std::exp(9.1 * mu) * time * 1e-5; // (3.29), rho_1000 = 2.5 %
        break;
    case RELAXATIE_KLASSE_3:
        ratio = 1.98 * 4.0 * std::exp(8.0 * mu) * time * 1e-5; // (3.30), rho_1000 = 4 %
        break;
    default:
        return krbet::kRefused;
    }
    return ratio * sigma_pi;
}

double EN2_P11_3_3_2(double fpk, EN2_RELAXATIE_KLASSE eKlasse, double sigma_pi, double t)
{
    return KRBET_Bepaal_Relaxatie_Verlies(fpk, eKlasse, sigma_pi, t);
}

EN2_STAALKLASSE_BIJLAGE_C EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(double eps_uk_waarde)
{
    constexpr double tol = 1e-9;
    if (eps_uk_waarde >= 0.075 - tol)
        return STAALKLASSE_C;
    if (eps_uk_waarde >= 0.050 - tol)
        return STAALKLASSE_B;
    if (eps_uk_waarde >= 0.025 - tol)
        return STAALKLASSE_A;
    return STAALKLASSE_ONBEKEND;
}

BOOL EN2_P11_Bijlage_C_Table_C1(const NormFnRecord*, EN2_STAALKLASSE_BIJLAGE_C StaalKlasse,
                                double dStaalKwaliteit, double* fyk, double* ftk, double* eps_uk_waarde,
                                double* k, char* Naam, int dimNaam)
{
    static constexpr double kK[] = {1.05, 1.08, 1.15};
    static constexpr double kEpsUk[] = {0.025, 0.050, 0.075};
    static constexpr char kLetter[] = {'A', 'B', 'C'};
    if (Naam != nullptr && dimNaam > 0)
    {
        Naam[0] = '\0';
    }
    const bool known = StaalKlasse >= 0 && StaalKlasse <= STAALKLASSE_C && dStaalKwaliteit >= 400.0 &&
                       dStaalKwaliteit <= 600.0;
    if (!known)
    {
        krbet::Store(fyk, 0.0);
        krbet::Store(ftk, 0.0);
        krbet::Store(eps_uk_waarde, 0.0);
        krbet::Store(k, 0.0);
        return FALSE;
    }
    const int i = StaalKlasse == 0 ? 0 : StaalKlasse - STAALKLASSE_A;
    krbet::Store(fyk, dStaalKwaliteit);
    krbet::Store(ftk, kK[i] * dStaalKwaliteit);
    krbet::Store(eps_uk_waarde, kEpsUk[i]);
    krbet::Store(k, kK[i]);
    if (Naam != nullptr && dimNaam > 0)
    {
        std::snprintf(Naam, static_cast<size_t>(dimNaam), "B%.0f%c", dStaalKwaliteit, kLetter[i]);
    }
    return TRUE;
}

void EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(double* fyk_max, double* fyk_min, double* fyk_min_toeg)
{
    krbet::Store(fyk_max, 600.0);
    krbet::Store(fyk_min, 220.0);
    krbet::Store(fyk_min_toeg, 400.0);
}

void KRBET_Bepaal_SE_diagrammen(MNK_diagrammen eType_MNK, int* eStaal, int* eBeton)
{
    static constexpr int kStaal[] = {0, 1, 1, 1, 0, 0, 0, 1};
    static constexpr int kBeton[] = {0, 1, 2, 3, 0, 0, 4, 5};
    const bool known = eType_MNK >= MNK_UGT && eType_MNK < MNK_AANTAL;
    krbet::Store(eStaal, known ? kStaal[eType_MNK] : -1);
    krbet::Store(eBeton, known ? kBeton[eType_MNK] : -1);
}

namespace
{
// A load combination type of the load rules (BCT_TYPE): the diagram kind of its limit state and its load
// duration.
struct CombinationType
{
    int type;
    MNK_diagrammen kind;
    KRBET_BELASTINGSDUUR duration;
};

// The types 4 and 5 (the program's short-term serviceability types) and 6 (its other ultimate type) have no
// name in the load rules.
constexpr CombinationType kCombinationTypes[] = {
    {BCT_FUNDAMENTEEL, MNK_UGT_COMBINATIE, BELASTINGSDUUR_KORT},
    {BCT_KARAKTERISTIEK, MNK_BGT_COMBINATIE, BELASTINGSDUUR_KORT},
    {BCT_QUASI_BLIJVEND, MNK_BGT_COMBINATIE, BELASTINGSDUUR_LANG},
    {4, MNK_BGT_KORT, BELASTINGSDUUR_KORT},
    {5, MNK_BGT_KORT, BELASTINGSDUUR_KORT},
    {6, MNK_UGT_COMBINATIE, BELASTINGSDUUR_KORT},
    {BCT_FREQUENT, MNK_BGT_KORT, BELASTINGSDUUR_KORT},
    {BCT_QUASI_BLIJVEND_SCHEUR, MNK_BGT_COMBINATIE, BELASTINGSDUUR_LANG},
};

const CombinationType* FindCombinationType(int type)
{
    for (const CombinationType& c : kCombinationTypes)
    {
        if (c.type == type)
        {
            return &c;
        }
    }
    return nullptr;
}
} // namespace

MNK_diagrammen KRBET_Get_MNK_Type_via_CombType(int eBCType)
{
    const CombinationType* c = FindCombinationType(eBCType);
    return c != nullptr ? c->kind : MNK_ONBEKEND;
}

KRBET_BELASTINGSDUUR KRBET_Get_Belastingsduur_via_CombType(int eBCType)
{
    const CombinationType* c = FindCombinationType(eBCType);
    return c != nullptr ? c->duration : BELASTINGSDUUR_ONBEKEND;
}

// ---------------------------------------------------------------------------------------------------------
// Material records

int KRBET_Create_Beton(const NormFnRecord* norm, double dFck, int eTypeSpanRek, int eToeslag, double dKruip,
                       int, int, int, int eGewapend, int, double dE1, double dE2, double dE3, double dE4,
                       double dHoogte, int, Materiaal** ppMateriaal)
{
    if (ppMateriaal == nullptr)
    {
        return 0;
    }
    *ppMateriaal = nullptr;
    const Annex& a = AnnexOf(norm);
    if (!std::isfinite(a.gammaC) || !std::isfinite(dFck) || dFck < 5.0 || dFck > 90.0 ||
        !krbet::NonNegative(dKruip) || dKruip > krbet::kMaxCreep)
    {
        return 0;
    }
    EN2_SPAN_REK_BETON law;
    switch (eTypeSpanRek)
    {
    case SPAN_REK_BETON_ONBEKEND:
    case SPAN_REK_BETON_PARABOOL:
        law = SPAN_REK_BETON_PARABOOL;
        break;
    case SPAN_REK_BETON_BILINEAIR:
        law = SPAN_REK_BETON_BILINEAIR;
        break;
    default:
        return 0;
    }
    auto* m = new (std::nothrow) Materiaal{};
    if (m == nullptr)
    {
        return 0;
    }
    m->eSoort = KRMAT_BETON;
    m->sNorm = a.code;
    m->fck = dFck;
    m->fcm = EN2_P11_3_1_1_fcm(dFck);
    m->fctm = EN2_P11_3_1_1_fctm(dFck);
    m->fctk005 = EN2_P11_3_1_1_fctk05(dFck);
    m->fctk095 = EN2_P11_3_1_1_fctk95(dFck);
    m->Ecm = EN2_P11_3_1_1_Ecm(dFck);
    m->eps_c2 = EN2_P11_3_1_1_eps_c23(dFck, SPAN_REK_BETON_PARABOOL);
    m->eps_cu2 = EN2_P11_3_1_1_eps_cu23(dFck, SPAN_REK_BETON_PARABOOL);
    m->eps_c2 = std::fmin(m->eps_c2, m->eps_cu2); // the formulas of Table 3.1 cross just above 2.6 per mille
    m->n = EN2_P11_3_1_1_n(dFck);
    m->eps_c3 = EN2_P11_3_1_1_eps_c23(dFck, SPAN_REK_BETON_BILINEAIR);
    m->eps_cu3 = EN2_P11_3_1_1_eps_cu23(dFck, SPAN_REK_BETON_BILINEAIR);
    double act = 1.0;
    KRBET_Bepaling_Alpha_cc_en_ct(norm, static_cast<toeslag_beton>(eToeslag), eGewapend != 0 ? JA : NEE,
                                  &m->alpha_cc, &act);
    m->gamma_c = a.gammaC;
    m->fcd = m->alpha_cc * dFck / m->gamma_c; // 3.1.6(1) (3.15)
    m->eDiagramBeton = law;
    m->dKruipcoefficient = dKruip;
    m->dHoogte = dHoogte;
    m->Ematerialen[0] = dE1;
    m->Ematerialen[1] = dE2;
    m->Ematerialen[2] = dE3;
    m->Ematerialen[3] = dE4;
    krbet::ConcreteLaw design{};
    if (krbet::MakeConcreteLaw(m, &design))
    {
        BuildConcreteDiagram(design, m->sigmaEps);
    }
    *ppMateriaal = m;
    return 1;
}

int KRBET_Create_BetonStaal(const NormFnRecord* norm, int, double dFyk, double dEpsUk, int eTypeSpanRek, int,
                            int, Materiaal** ppMateriaal, int)
{
    if (ppMateriaal == nullptr)
    {
        return 0;
    }
    *ppMateriaal = nullptr;
    const Annex& a = AnnexOf(norm);
    if (!std::isfinite(a.gammaS) || !(dFyk >= krbet::kMinFyk && dFyk <= krbet::kMaxFyk) ||
        !krbet::Positive(dEpsUk) || dEpsUk > krbet::kMaxEpsUk)
    {
        return 0;
    }
    EN2_SPAN_REK_STAAL law;
    switch (eTypeSpanRek)
    {
    case SPAN_REK_STAAL_ONBEKEND:
    case SPAN_REK_STAAL_STIJGEND:
        law = SPAN_REK_STAAL_STIJGEND;
        break;
    case SPAN_REK_STAAL_HORIZONTAAL:
        law = SPAN_REK_STAAL_HORIZONTAAL;
        break;
    default:
        return 0;
    }
    auto* m = new (std::nothrow) Materiaal{};
    if (m == nullptr)
    {
        return 0;
    }
    m->eSoort = KRMAT_STAAL;
    m->sNorm = a.code;
    m->fyk = dFyk;
    m->eps_uk = dEpsUk;
    m->eKlasse = EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(dEpsUk);
    static constexpr double kK[] = {1.05, 1.08, 1.15};
    m->k = m->eKlasse == STAALKLASSE_ONBEKEND ? 1.0 : kK[m->eKlasse - STAALKLASSE_A]; // Annex C Table C.1
    m->gamma_s = a.gammaS;
    m->fyd = dFyk / m->gamma_s;
    m->Es = EN2_P11_3_2_7_Es(norm);
    m->eps_ud = a.epsUdFactor * dEpsUk; // 3.2.7(2)
    m->eDiagramStaal = law;
    BuildSteelDiagram(*m);
    *ppMateriaal = m;
    return 1;
}

int KRBET_Delete_Materiaal(const NormFnRecord*, Materiaal** ppMateriaal)
{
    if (ppMateriaal == nullptr || *ppMateriaal == nullptr)
    {
        return 0;
    }
    delete *ppMateriaal;
    *ppMateriaal = nullptr;
    return 1;
}

double Bepaal_fck(const Materiaal* pMateriaal)
{
    return pMateriaal != nullptr && pMateriaal->eSoort == KRMAT_BETON ? pMateriaal->fck : krbet::kRefused;
}

double EN2_P11_3_1_1_eps_cu23_mat(const Materiaal* pMateriaal)
{
    if (pMateriaal == nullptr || pMateriaal->eSoort != KRMAT_BETON)
    {
        return krbet::kRefused;
    }
    return pMateriaal->eDiagramBeton == SPAN_REK_BETON_BILINEAIR ? pMateriaal->eps_cu3 : pMateriaal->eps_cu2;
}

const KRBET_PARABOLEN* KRBET_GetSigmaEpsDiagram_Indirect(const Materiaal* pMateriaal, int)
{
    return pMateriaal != nullptr ? &pMateriaal->sigmaEps : nullptr;
}

int KRBET_GetSigmaEpsDiagram_Beton(const Materiaal* pBeton, MNK_diagrammen eType_MNK,
                                   KRBET_PARABOLEN* pDiagram)
{
    if (pDiagram == nullptr)
    {
        return 0;
    }
    *pDiagram = KRBET_PARABOLEN{};
    pDiagram->pSegmenten = pDiagram->segmenten;
    krbet::ConcreteLaw law{};
    if (!krbet::ConcreteLawOf(pBeton, eType_MNK, &law))
    {
        return 0;
    }
    BuildConcreteDiagram(law, *pDiagram);
    return 1;
}

int KRBET_GetWaardeUitParabolen(const KRBET_PARABOLEN* pDiagram, double eps, double* pWaarde)
{
    if (pDiagram == nullptr || pDiagram->pSegmenten == nullptr)
    {
        return 0;
    }
    constexpr double tol = 5e-11;
    for (int i = 0; i < pDiagram->nPunten - 1; ++i)
    {
        const KRBET_PARABOOL_SEGMENT& s = pDiagram->pSegmenten[i];
        if (eps >= s.epsBegin - tol && eps <= s.epsEind + tol)
        {
            krbet::Store(pWaarde, (s.a * eps + s.b) * eps + s.c);
            return 1;
        }
    }
    return 0;
}
