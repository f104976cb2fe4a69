// EN 1992-1-1 section 7: the clause functions and tables of crack control (7.3) and the interpolation of
// deformations (7.4.3). The section-level checks are in uncracked.cpp and crackstate.cpp.
#include <krbet/cover.h>
#include <krbet/cracking.h>

#include "annex.h"
#include "util.h"

#include <algorithm>
#include <cmath>

namespace krbet
{
namespace
{

constexpr double kMissing = -1.0;

// The diagram kinds of single short-term loading in beta of 7.4.3(3).
bool IsSingleShortTerm(MNK_diagrammen kind)
{
    return kind == MNK_BGT_KORT || kind == MNK_UGT_COMBINATIE || kind == MNK_BGT_COMBINATIE;
}

// The load duration of a diagram kind for kt of 7.3.4(2). The combinations of kind 7 are of either
// duration: a combination's is its type's.
KRBET_BELASTINGSDUUR DurationOf(MNK_diagrammen kind)
{
    switch (kind)
    {
    case MNK_BGT_KORT:
    case MNK_UGT_COMBINATIE:
        return BELASTINGSDUUR_KORT;
    case MNK_UGT:
    case MNK_BGT_FREQUENT:
    case MNK_BGT_QUASI_BLIJVEND:
    case MNK_UGT_BIJZONDER:
    case MNK_UGT_MINIMUMWAPENING:
        return BELASTINGSDUUR_LANG;
    default:
        return BELASTINGSDUUR_ONBEKEND;
    }
}

// Table 7.2N: largest bar diameter Ø*s [mm] per steel stress, columns wk = 0.4, 0.3, 0.2 mm.
constexpr double kSigma72[] = {160, 200, 240, 280, 320, 360, 400, 450};
constexpr double kPhi72[3][8] = {
    {40, 32, 20, 16, 12, 10, 8, 6},
    {32, 25, 16, 12, 10, 8, 6, 5},
    {25, 16, 12, 8, 6, 5, 4, kMissing},
};

// Table 7.3N: largest bar spacing [mm] per steel stress, columns wk = 0.4, 0.3, 0.2 mm.
constexpr double kSigma73[] = {160, 200, 240, 280, 320, 360};
constexpr double kS73[3][6] = {
    {300, 300, 250, 200, 150, 100},
    {300, 250, 200, 150, 100, 50},
    {200, 150, 100, 50, kMissing, kMissing},
};

constexpr double kColumnWk[] = {0.4, 0.3, 0.2};

// A column of a table at crack width wk, interpolated between the columns; a row is missing when either
// neighbouring column misses it. False when wk lies below 0.2 mm; above 0.4 mm the 0.4 column holds.
template <int N>
bool Column(const double (&table)[3][N], double wk, double (&out)[N])
{
    if (!(wk >= 0.2 - 1e-12))
    {
        return false;
    }
    wk = std::fmin(wk, 0.4);
    const int hi = wk >= 0.3 ? 0 : 1; // column with the larger wk
    const double t = (wk - kColumnWk[hi + 1]) / (kColumnWk[hi] - kColumnWk[hi + 1]);
    for (int i = 0; i < N; ++i)
    {
        const double a = table[hi + 1][i], b = table[hi][i];
        const bool missing = (a == kMissing && t < 1.0) || (b == kMissing && t > 0.0);
        out[i] = missing ? kMissing : (a == kMissing ? b : b == kMissing ? a : a + t * (b - a));
    }
    return true;
}

// Value of a column at stress sigma: the first row below the table's first stress, linear between rows;
// false above the table or where a row is missing. A stress that a root finder left a rounding step past
// the last row (the limit stress itself) reads that row.
template <int N>
bool Forward(const double (&sigmas)[N], const double (&col)[N], double sigma, double* value)
{
    if (sigma > sigmas[N - 1] && sigma <= sigmas[N - 1] * (1.0 + 1e-6))
    {
        sigma = sigmas[N - 1];
    }
    if (sigma <= sigmas[0])
    {
        *value = col[0];
        return col[0] != kMissing;
    }
    for (int i = 0; i + 1 < N; ++i)
    {
        if (sigma <= sigmas[i + 1])
        {
            if (col[i] == kMissing || col[i + 1] == kMissing)
            {
                return false;
            }
            *value = col[i] + (sigma - sigmas[i]) / (sigmas[i + 1] - sigmas[i]) * (col[i + 1] - col[i]);
            return true;
        }
    }
    return false;
}

// The largest stress at which a non-increasing column still allows `value`: the last row's stress below the
// column's least value, 0 when value is at least (strict) or above the first row's.
template <int N>
double Inverse(const double (&sigmas)[N], const double (&col)[N], double value, bool strictFirst)
{
    if (col[0] == kMissing || value > col[0] || (strictFirst && value >= col[0]))
    {
        return 0.0;
    }
    int last = 0;
    while (last + 1 < N && col[last + 1] != kMissing)
    {
        ++last;
    }
    for (int i = last; i >= 0; --i)
    {
        if (col[i] >= value)
        {
            if (i == last || col[i] == col[i + 1])
            {
                return sigmas[i];
            }
            return sigmas[i] + (sigmas[i + 1] - sigmas[i]) * (col[i] - value) / (col[i] - col[i + 1]);
        }
    }
    return 0.0;
}

} // namespace
} // namespace krbet

using namespace krbet;

void KRBET_InitWapRes(KRBET_WAPRES* pRes, double dAsMin, int iStatus, int iRichting)
{
    if (pRes != nullptr)
    {
        *pRes = KRBET_WAPRES{dAsMin, iStatus, iRichting, 0.0};
    }
}

void KRBET_CopyWapRes(KRBET_WAPRES* pDoel, const KRBET_WAPRES* pBron)
{
    if (pDoel != nullptr && pBron != nullptr)
    {
        *pDoel = *pBron;
    }
}

void KRBET_MaxWapRes(KRBET_WAPRES* pDoel, const KRBET_WAPRES* pA, const KRBET_WAPRES* pB)
{
    if (pDoel == nullptr || pA == nullptr || pB == nullptr)
    {
        return;
    }
    const bool aOk = pA->iStatus == 0, bOk = pB->iStatus == 0;
    const KRBET_WAPRES r = aOk && bOk ? (pB->dAsMin > pA->dAsMin ? *pB : *pA) : (bOk ? *pB : *pA);
    *pDoel = r;
}

double KRBET_Bepaal_Wmax(const NormFnRecord* norm, int klasse, double cnom, double* pKx, double* pWmax71N)
{
    return KRBET_Bepaal_Wmax_CminDur(norm, klasse, cnom, 0.0, pKx, pWmax71N);
}

double KRBET_Bepaal_Wmax_CminDur(const NormFnRecord* norm, int klasse, double cnom, double cminDur,
                                 double* pKx, double* pWmax71N)
{
    Store(pKx, kRefused);
    Store(pWmax71N, kRefused);
    const int column = CoverColumn(klasse);
    if (column < 0 || !NonNegative(cnom, cminDur))
    {
        return kRefused;
    }
    // Table 7.1N, reinforced members, quasi-permanent combination
    const Annex& a = AnnexOf(norm);
    const double w = a.wmax[column];
    double kx = 1.0;
    if (a.wmaxTimesKx[column] && cnom > 0.0)
    {
        if (cminDur == 0.0)
        {
            cminDur =
                EN2_P11_4_4_1_2_table_4_4_N(norm, static_cast<EN2_struct_classes>(a.baseStructuralClass),
                                            static_cast<MIL_milieuklassen>(klasse));
        }
        kx = Clamp(cnom / cminDur, 1.0, a.wmaxKxMax);
    }
    Store(pKx, kx);
    Store(pWmax71N, w);
    return kx * w;
}

double EN2_P11_7_2_h5_k3(const NormFnRecord* norm)
{
    return AnnexOf(norm).k3Stress;
}

double EN2_P11_7_3_2_ksi1(double ksi, double phi_s, double phi_p)
{
    if (!NonNegative(ksi, phi_s, phi_p))
    {
        return kRefused;
    }
    if (phi_p == 0.0)
    {
        return 0.0; // no tendons
    }
    if (phi_s == 0.0)
    {
        return std::sqrt(ksi); // only prestressing steel controls cracking
    }
    return std::sqrt(ksi * phi_s / phi_p);
}

double EN2_P11_7_3_2_Bepaal_k(double h, NEE_JA flange, double b_flange)
{
    const double size = flange == JA ? b_flange : h;
    if (!Positive(size))
    {
        return kRefused;
    }
    return std::clamp(1.0 - 0.35 * (size - 300.0) / 500.0, 0.65, 1.0);
}

double EN2_P11_7_3_2_Bepaal_k1(double Nx, double h, double h_asteric)
{
    if (!Finite(Nx) || !Positive(h, h_asteric))
    {
        return kRefused;
    }
    return Nx < 0.0 ? 1.5 : 2.0 * h_asteric / (3.0 * h);
}

double EN2_P11_7_3_2_h_cef(double h, double d, double x, BOOL bEN_DU, int)
{
    if (!Positive(h) || !NonNegative(d) || d > h || !Finite(x) || x > h)
    {
        return kRefused;
    }
    double hc = std::fmin(2.5 * (h - d), h / 2.0);
    if (x > 0.0)
    {
        hc = std::fmin(hc, (h - x) / (bEN_DU ? 2.0 : 3.0));
    }
    return hc;
}

double EN2_P11_7_3_3_table_7_2_N(const NormFnRecord*, double sigma_staal, double wk, bool* bBinnenTabel)
{
    Store(bBinnenTabel, false);
    if (!Finite(sigma_staal, wk))
    {
        return kRefused;
    }
    double col[8];
    if (!Column(kPhi72, wk, col))
    {
        return 0.0;
    }
    if (sigma_staal < 0.0)
    {
        Store(bBinnenTabel, true); // compression: no crack
        return 0.0;
    }
    double phi = 0.0;
    if (!Forward(kSigma72, col, sigma_staal, &phi))
    {
        return 0.0;
    }
    Store(bBinnenTabel, true);
    return phi;
}

double EN2_P11_7_3_3b_table_7_2_N(const NormFnRecord*, double diam, double wk)
{
    if (!Positive(diam) || !Finite(wk))
    {
        return kRefused;
    }
    double col[8];
    return Column(kPhi72, wk, col) ? Inverse(kSigma72, col, diam, true) : 0.0;
}

double EN2_P11_7_3_3_table_7_3_N(const NormFnRecord*, double sigma_staal, double wk)
{
    if (!Finite(sigma_staal, wk))
    {
        return kRefused;
    }
    double col[6];
    double s = 0.0;
    return Column(kS73, wk, col) && Forward(kSigma73, col, sigma_staal, &s) ? s : 0.0;
}

double EN2_P11_7_3_3b_table_7_3_N(const NormFnRecord*, double s, double wk)
{
    if (!Positive(s) || !Finite(wk))
    {
        return kRefused;
    }
    double col[6];
    return Column(kS73, wk, col) ? Inverse(kSigma73, col, s, false) : 0.0;
}

double EN2_P11_7_3_4_alpha_e(const NormFnRecord*, double E_s, double E_cm)
{
    return Positive(E_s, E_cm) ? E_s / E_cm : kRefused;
}

double EN2_P11_7_3_4_eps_sm_Min_eps_cm(double sigma_s, double k_t, double f_cteff, double rho_peff,
                                       double alpha_e, double E_s, double* d_eps_A, double* d_eps_B)
{
    if (!Finite(sigma_s) || !NonNegative(k_t, f_cteff, alpha_e) || !Positive(rho_peff, E_s))
    {
        Store(d_eps_A, kRefused);
        Store(d_eps_B, kRefused);
        return kRefused;
    }
    const double a = (sigma_s - k_t * f_cteff / rho_peff * (1.0 + alpha_e * rho_peff)) / E_s;
    const double b = 0.6 * sigma_s / E_s;
    Store(d_eps_A, a);
    Store(d_eps_B, b);
    return std::fmax(a, b);
}

double EN2_P11_7_3_4_h1(double s_rmax, double deltaEpsilon)
{
    return NonNegative(s_rmax) && Finite(deltaEpsilon) ? s_rmax * deltaEpsilon : kRefused;
}

double EN2_P11_7_3_4_k3(const NormFnRecord* norm)
{
    return AnnexOf(norm).k3Crack;
}

double EN2_P11_7_3_4_k4(const NormFnRecord* norm)
{
    return AnnexOf(norm).k4Crack;
}

double EN2_P11_7_3_4_kt(MNK_diagrammen mnk_type)
{
    return EN2_P11_7_3_4_kt_Belastingsduur(DurationOf(mnk_type));
}

double EN2_P11_7_3_4_kt_Belastingsduur(KRBET_BELASTINGSDUUR eDuur)
{
    const Annex& a = AnnexOf(KRBET_GetGestarteNorm());
    switch (eDuur)
    {
    case BELASTINGSDUUR_KORT:
        return a.ktShortTerm;
    case BELASTINGSDUUR_LANG:
        return a.ktLongTerm;
    default:
        return kRefused;
    }
}

double EN2_P11_7_3_4_h3_srmax(double c, double phi, double rho_peff, double k1, double k2, double k3,
                              double k4)
{
    if (!NonNegative(c, k1, k2, k3, k4) || !Positive(phi, rho_peff))
    {
        return kRefused;
    }
    return k3 * c + k1 * k2 * k4 * phi / rho_peff;
}

double EN2_P11_7_3_3_h2_frm_7_6N(double phi_s_star, double f_cteff, double k_c, double h_cr, double h,
                                 double d)
{
    if (!Finite(phi_s_star, f_cteff, k_c, h_cr, h, d) || phi_s_star < 0.0 || !(f_cteff > 0.0) || k_c < 0.0 ||
        k_c > 1.0 || h_cr < 0.0 || !(h > d))
    {
        return kRefused;
    }
    return phi_s_star * (f_cteff / 2.9) * k_c * h_cr / (2.0 * (h - d));
}

double EN2_P11_7_3_3_h2_frm_7_7N(double phi_s_star, double f_cteff, double h_cr, double h, double d)
{
    if (!Finite(phi_s_star, f_cteff, h_cr, h, d) || phi_s_star < 0.0 || !(f_cteff > 0.0) || h_cr < 0.0 ||
        !(h > d))
    {
        return kRefused;
    }
    return phi_s_star * (f_cteff / 2.9) * h_cr / (8.0 * (h - d));
}

double EN2_P11_7_3_4_h2_frm_7_10(double A_s, double ksi1, double A_p, double A_ceff)
{
    if (!Finite(A_s, ksi1, A_p, A_ceff) || A_s < 0.0 || ksi1 < 0.0 || A_p < 0.0 || !(A_ceff > 0.0))
    {
        return kRefused;
    }
    return (A_s + ksi1 * ksi1 * A_p) / A_ceff;
}

double EN2_P11_7_3_4_h3_k1(type_wapeningstaven staaftype)
{
    switch (staaftype)
    {
    case STAAF_GERIBD:
    case STAAF_DRAAD_GEPROFILEERD:
        return 0.8;
    case STAAF_GLAD:
    case STAAF_DRAAD:
    case STAAF_STRENG_7:
    case STAAF_STRENG_3:
        return 1.6;
    default:
        return kRefused;
    }
}

double EN2_P11_7_3_4_h3_frm_7_12(double sum_n_phi2, double sum_n_phi)
{
    if (!Finite(sum_n_phi2, sum_n_phi) || sum_n_phi2 < 0.0 || !(sum_n_phi > 0.0))
    {
        return kRefused;
    }
    return sum_n_phi2 / sum_n_phi;
}

double EN2_P11_7_3_4_h3_frm_7_13(double eps_1, double eps_2)
{
    if (!Finite(eps_1, eps_2) || !(eps_1 > 0.0) || eps_2 > eps_1)
    {
        return kRefused; // no tension, or the strains the wrong way round
    }
    if (eps_2 <= 0.0)
    {
        return 0.5; // bending
    }
    return (eps_1 + eps_2) / (2.0 * eps_1);
}

double EN2_P11_7_3_4_h3_frm_7_14(double h, double x)
{
    if (!Finite(h, x) || !(h > 0.0) || x < 0.0 || x > h)
    {
        return kRefused;
    }
    return 1.3 * (h - x);
}

double EN2_P11_7_3_4_h3_frm_7_14_grens(double c, double phi)
{
    if (!Finite(c, phi) || c < 0.0 || !(phi > 0.0))
    {
        return kRefused;
    }
    return 5.0 * (c + 0.5 * phi);
}

void EN2_P11_7_4_3_h3_formule_7_18(double zeta, double alpha_I, double alpha_II, double* alpha)
{
    const bool ok = Finite(alpha_I, alpha_II) && NonNegative(zeta) && zeta <= 1.0;
    Store(alpha, ok ? zeta * alpha_II + (1.0 - zeta) * alpha_I : kRefused);
}

void EN2_P11_7_4_3_h3_formule_7_19(double beta, double sigma_s, double sigma_sr, double* zeta)
{
    if (!Finite(sigma_s) || !NonNegative(beta, sigma_sr))
    {
        Store(zeta, kRefused);
        return;
    }
    if (!(sigma_s > 0.0))
    {
        Store(zeta, 0.0); // no tension in the steel: uncracked
        return;
    }
    const double r = sigma_sr / sigma_s;
    Store(zeta, std::fmax(1.0 - beta * r * r, 0.0));
}

double EN2_P11_7_4_3_h3_formule_7_19_beta(MNK_diagrammen type_mnk_diagram)
{
    if (IsSingleShortTerm(type_mnk_diagram))
    {
        return 1.0;
    }
    return type_mnk_diagram == MNK_BGT_FREQUENT ? 0.5 : kRefused;
}
