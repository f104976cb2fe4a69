// Closed-form section values of the parametrised rectangular sections, in single precision.
#include <krfrmlib/doorsnedewaarden.h>

#include <krutl/contour.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
float RT(float a, float b)
{
    return KRFRMLIB_ItRechthoek(a, b);
}

float RD(float a, float b)
{
    return KRFRMLIB_ItDriehoek(a, b);
}

float Max3(float a, float b, float c)
{
    return std::max(std::max(a, b), c);
}

// Torsion constant by shape code. A "turned" code is the other code on the section with H and B exchanged
// and the cut-outs passed as (h1, w1, h2, w2).
float Torsion(SHORT nVorm, float H, float B, float w1, float h1, float w2, float h2)
{
    // The deeper and the shallower of two cut-outs.
    float wD = w1, hD = h1, wS = w2, hS = h2;
    if (h1 < h2)
    {
        std::swap(wD, wS);
        std::swap(hD, hS);
    }
    switch (nVorm)
    {
    case VORM_RECHTHOEK:
        return RT(B, H);
    case VORM_L1:
    case VORM_L2:
    case VORM_L3:
    case VORM_L4:
        return std::max(RT(B, H - h1) + RT(h1, B - w1), RT(w1, H - h1) + RT(H, B - w1));
    case VORM_T1:
    case VORM_T2:
    {
        const float t = H - hD;
        const float T = H - hS;
        return Max3(RT(B, t) + RT(hD, B - w1 - w2) + RT(hD - hS, wS),
                    RT(wD, t) + RT(B - wD, T) + RT(B - w1 - w2, hS),
                    RT(wD, t) + RT(wS, T) + RT(B - w1 - w2, H));
    }
    case VORM_T3:
    case VORM_T4:
        return Torsion(VORM_T1, B, H, h1, w1, h2, w2);
    case VORM_KR1:
    {
        // (wL, hL) the cut-out with the larger width, (wK, hK) the other.
        const bool bTweedeBreder = w1 < w2;
        const float wL = bTweedeBreder ? w2 : w1;
        const float hL = bTweedeBreder ? h2 : h1;
        const float wK = bTweedeBreder ? w1 : w2;
        const float hK = bTweedeBreder ? h1 : h2;
        return std::max(RT(B, H - h1 - h2) + RT(B - 2 * w1, h1) + RT(B - 2 * w2, h2),
                        RT(B - 2 * wL, H) + 2 * RT(wL - wK, H - hL) + 2 * RT(wK, H - hL - hK));
    }
    case VORM_KR2:
        return Torsion(VORM_KR1, B, H, h1, w1, h2, w2);
    case VORM_U1:
    case VORM_U2:
        return std::max(2 * RT(H, (B - w1) / 2) + RT(w1, H - h1), 2 * RT(h1, (B - w1) / 2) + RT(B, H - h1));
    case VORM_U3:
    case VORM_U4:
        return Torsion(VORM_U1, B, H, h1, w1, h2, w2);
    case VORM_KOKER:
        return Max3(KRPRF_ItKoker(B, H, (w1 + w2) / 2, (h1 + h2) / 2),
                    RT(H, w1) + RT(H, w2) + RT(h1, B - w1 - w2) + RT(h2, B - w1 - w2),
                    RT(B, h1) + RT(B, h2) + RT(w1, H - h1 - h2) + RT(w2, H - h1 - h2));
    case VORM_I:
    {
        const float t1 = (H - hD) / 2;
        const float t2 = (H - hS) / 2;
        return Max3(2 * RT(B, t1) + RT(H - 2 * t1, B - w1 - w2) + 2 * RT(t2 - t1, wS),
                    2 * RT(wD, t1) + 2 * RT(B - wD, t2) + RT(B - w1 - w2, H - 2 * t2),
                    2 * RT(wD, t1) + 2 * RT(wS, t2) + RT(B - w1 - w2, H));
    }
    case VORM_H:
        return Torsion(VORM_I, B, H, h1, w1, h2, w2);
    case VORM_Z1:
    case VORM_Z2:
        if (B <= w1 + w2)
            return RT(H - h1, B - w2) + RT(H - h2, B - w1) + RT(H - h1 - h2, w1 + w2 - B);
        if (H <= h1 + h2)
            return RT(B - w1, H - h2) + RT(B - w2, H - h1) + RT(B - w1 - w2, h1 + h2 - H);
        return std::max(RT(w1, H - h1) + RT(w2, H - h2) + RT(B - w1 - w2, H),
                        RT(h1, B - w1) + RT(h2, B - w2) + RT(H - h1 - h2, B));
    case VORM_A1:
    case VORM_A2:
        return Torsion(VORM_T2, H, B, w1, h1, w2, h2) + RD(w1 + w2, (h1 + h2) / 2);
    case VORM_B1:
    case VORM_B2:
        return Torsion(VORM_L1, H, B, w1 + w2, h1, 0, 0) + RD(w1, h1);
    case VORM_B3:
        return Torsion(VORM_T1, H, B, w1 + w2, h1, w1 + w2, h1) + RD(2 * w1, h1);
    case VORM_I2:
    {
        const float Bw = B - 2 * std::max(w1, w2);
        const float Bt = Bw + 2 * w1;
        const float Bb = Bw + 2 * w2;
        return std::max(RT(h1, Bt) + RT(H - h1 - h2, Bw) + RT(h2, Bb),
                        2 * RT(h1, w1) + RT(H, Bw) + 2 * RT(h2, w2));
    }
    default:
        return 0;
    }
}

// The pieces that shape code nVorm removes from the full rectangle.
void SubtractOpenings(ProfWaarden* v, SHORT nVorm, float w1, float h1, float w2, float h2)
{
    const float H = v->fH;
    const float B = v->fB;
    auto rechthoek = [v](float x, float y, float b, float h) { KRFRMLIB_TrekRechthoekAf(v, x, y, b, h); };
    auto trapezium = [v](float x0, float y0, float bo, float h, float bb)
    { KRFRMLIB_TrekTrapeziumAf(v, x0, y0, bo, h, bb); };
    switch (nVorm)
    {
    case VORM_L1:
        rechthoek(B - w1, H - h1, w1, h1);
        break;
    case VORM_L2:
        rechthoek(0, H - h1, w1, h1);
        break;
    case VORM_L3:
        rechthoek(B - w1, 0, w1, h1);
        break;
    case VORM_L4:
        rechthoek(0, 0, w1, h1);
        break;
    case VORM_T1:
        rechthoek(0, 0, w1, h1);
        rechthoek(B - w2, 0, w2, h2);
        break;
    case VORM_T2:
        rechthoek(0, H - h1, w1, h1);
        rechthoek(B - w2, H - h2, w2, h2);
        break;
    case VORM_T3:
        rechthoek(B - w1, H - h1, w1, h1);
        rechthoek(B - w2, 0, w2, h2);
        break;
    case VORM_T4:
        rechthoek(0, H - h1, w1, h1);
        rechthoek(0, 0, w2, h2);
        break;
    case VORM_KR1:
        rechthoek(0, H - h1, w1, h1);
        rechthoek(0, 0, w2, h2);
        rechthoek(B - w1, H - h1, w1, h1);
        rechthoek(B - w2, 0, w2, h2);
        break;
    case VORM_KR2:
        rechthoek(0, H - h1, w1, h1);
        rechthoek(0, 0, w1, h1);
        rechthoek(B - w2, H - h2, w2, h2);
        rechthoek(B - w2, 0, w2, h2);
        break;
    case VORM_U1:
        rechthoek((B - w1) / 2, H - h1, w1, h1);
        break;
    case VORM_U2:
        rechthoek((B - w1) / 2, 0, w1, h1);
        break;
    case VORM_U3:
        rechthoek(B - w1, (H - h1) / 2, w1, h1);
        break;
    case VORM_U4:
        rechthoek(0, (H - h1) / 2, w1, h1);
        break;
    case VORM_KOKER:
        rechthoek(w1, h2, B - w1 - w2, H - h1 - h2);
        break;
    case VORM_I:
        rechthoek(0, (H - h1) / 2, w1, h1);
        rechthoek(B - w2, (H - h2) / 2, w2, h2);
        break;
    case VORM_H:
        rechthoek((B - w1) / 2, H - h1, w1, h1);
        rechthoek((B - w2) / 2, 0, w2, h2);
        break;
    case VORM_Z1:
        rechthoek(0, 0, w1, h1);
        rechthoek(B - w2, H - h2, w2, h2);
        break;
    case VORM_Z2:
        rechthoek(0, H - h1, w1, h1);
        rechthoek(B - w2, 0, w2, h2);
        break;
    case VORM_A1:
        trapezium(0, H - h1, 0, h1, w1);
        trapezium(B, H - h2, 0, h2, -w2);
        break;
    case VORM_A2:
        trapezium(0, 0, w1, h1, 0);
        trapezium(B, 0, -w2, h2, 0);
        break;
    case VORM_B1:
        trapezium(B, 0, -w1 - w2, h1, -w2);
        break;
    case VORM_B2:
        trapezium(0, 0, w1 + w2, h1, w2);
        break;
    case VORM_B3:
        trapezium(B, 0, -w1 - w2, h1, -w2);
        trapezium(0, 0, w1 + w2, h1, w2);
        break;
    case VORM_I2:
        if (w1 < w2)
        {
            rechthoek(0, H - h1, w2 - w1, h1);
            rechthoek(B - w2 + w1, H - h1, w2 - w1, h1);
            rechthoek(0, h2, w2, H - h1 - h2);
            rechthoek(B - w2, h2, w2, H - h1 - h2);
        }
        else
        {
            rechthoek(0, h2, w1, H - h1 - h2);
            rechthoek(B - w1, h2, w1, H - h1 - h2);
            rechthoek(0, 0, w1 - w2, h2);
            rechthoek(B - w1 + w2, 0, w1 - w2, h2);
        }
        break;
    default:
        break;
    }
}
} // namespace

extern "C" INT KRFRMLIB_CheckSparingen(const ProfWaarden* pWaarden, SHORT nVorm, float w1, float h1, float w2,
                                       float h2)
{
    const float H = pWaarden->fH;
    const float B = pWaarden->fB;
    INT iFout = 0;
    auto zet = [&iFout](bool bFout, INT iVlag)
    {
        if (bFout)
            iFout |= iVlag;
    };
    // A measure that is no finite number fails its check like one that is too large.
    auto vanaf = [](float a, float grens) { return !(std::isfinite(a) && a < grens); };  // a >= grens
    auto boven = [](float a, float grens) { return !(std::isfinite(a) && a <= grens); }; // a > grens
    constexpr INT BREED = SPAR_1_TE_BREED | SPAR_2_TE_BREED;
    constexpr INT DIEP = SPAR_1_TE_DIEP | SPAR_2_TE_DIEP;
    if (IsVormMetEenSparing(nVorm))
    {
        zet(vanaf(w1, B), SPAR_1_TE_BREED);
        zet(vanaf(h1, H), SPAR_1_TE_DIEP);
        return iFout;
    }
    switch (nVorm)
    {
    case VORM_NIET_GEZET:
    case VORM_GEEN:
    case VORM_RECHTHOEK:
    case VORM_ROND:
    case VORM_GESTAPELD:
    case VORM_A3:
    case VORM_VEELHOEK:
    case VORM_KANAALPLAAT:
    case VORM_TTPLAAT:
    case VORM_VOORGESPANNEN_LIGGER:
        return 0;
    case VORM_T1:
    case VORM_T2:
    case VORM_I:
        zet(vanaf(w1 + w2, B), BREED);
        zet(vanaf(h1, H), SPAR_1_TE_DIEP);
        zet(vanaf(h2, H), SPAR_2_TE_DIEP);
        break;
    case VORM_T3:
    case VORM_T4:
    case VORM_H:
        zet(vanaf(h1 + h2, H), DIEP);
        zet(vanaf(w1, B), SPAR_1_TE_BREED);
        zet(vanaf(w2, B), SPAR_2_TE_BREED);
        break;
    case VORM_KR1:
        zet(vanaf(h1 + h2, H), DIEP);
        zet(vanaf(2 * w1, B), SPAR_1_TE_BREED);
        zet(vanaf(2 * w2, B), SPAR_2_TE_BREED);
        break;
    case VORM_KR2:
        zet(vanaf(2 * h1, H), SPAR_1_TE_DIEP);
        zet(vanaf(2 * h2, H), SPAR_2_TE_DIEP);
        zet(vanaf(w1 + w2, B), BREED);
        break;
    case VORM_KOKER:
        zet(vanaf(w1 + w2, B), BREED);
        zet(vanaf(h1 + h2, H), DIEP);
        break;
    case VORM_Z1:
    case VORM_Z2:
        if (w1 + w2 < B)
        {
            zet(vanaf(h1, H), SPAR_1_TE_DIEP);
            zet(vanaf(h2, H), SPAR_2_TE_DIEP);
        }
        else
        {
            zet(vanaf(h1 + h2, H), DIEP);
        }
        zet(vanaf(w1, B), SPAR_1_TE_BREED);
        zet(vanaf(w2, B), SPAR_2_TE_BREED);
        break;
    case VORM_A1:
    case VORM_A2:
        zet(boven(w1 + w2, B), BREED);
        zet(boven(h1, H + 0.001f), SPAR_1_TE_DIEP);
        zet(!std::isfinite(h2), SPAR_2_TE_DIEP); // any finite depth of the second chamfer is taken
        break;
    case VORM_B1:
    case VORM_B2:
        zet(boven(w1 + w2, B), BREED);
        zet(vanaf(h1, H), SPAR_1_TE_DIEP);
        break;
    case VORM_B3:
        zet(boven(2 * (w1 + w2), B), BREED);
        zet(vanaf(h1, H), SPAR_1_TE_DIEP);
        break;
    case VORM_I2:
        zet(vanaf(2 * w1, B), SPAR_1_TE_BREED);
        zet(vanaf(2 * w2, B), SPAR_2_TE_BREED);
        zet(vanaf(h1 + h2, H), DIEP);
        break;
    default:
        return SPAR_ONBEKENDE_VORM;
    }
    return iFout;
}

extern "C" void KRFRMLIB_BerekenDoorsnedeWaarden(ProfWaarden* pWaarden, SHORT nVorm, float w1, float h1,
                                                 float w2, float h2)
{
    if (nVorm > VORM_ROND)
        return;
    ProfWaarden* v = pWaarden;
    const float H = v->fH;
    const float B = v->fB;
    v->fA = B * H;
    v->fYc = H / 2;
    v->fXc = B / 2;
    v->fIxx = B * H * H * H / 12;
    v->fIyy = H * B * B * B / 12;

    if (nVorm < 0)
    {
        v->fIt = 0;
    }
    else if (nVorm == VORM_ROND)
    {
        const float r = H / 2;
        v->fB = H;
        v->fA = 3.1415927f * r * r;
        v->fYc = r;
        v->fXc = r;
        v->fIxx = 0.7853982f * r * r * r * r;
        v->fIyy = v->fIxx;
        v->fIt = 1.5707964f * r * r * r * r;
        v->fW = r != 0 ? v->fIxx / r : 0; // a circle without diameter has no modulus, not NaN
    }
    else
    {
        SubtractOpenings(v, nVorm, w1, h1, w2, h2);
        v->fIt = Torsion(nVorm, H, B, w1, h1, w2, h2);
    }
    v->fAbruto = v->fA;
}

extern "C" void KRFRMLIB_TrekOppervlakAf(ProfWaarden* pWaarden, float fOpp, float fYStuk, float fEigenIh,
                                         float fXStuk, float fEigenIv)
{
    ProfWaarden* v = pWaarden;
    const float A = v->fA;
    const float a = fOpp;
    if (std::fabs(A - a) < 1e-10f)
    {
        v->fA = 0;
        v->fYc = 0;
        v->fIxx = 0;
        v->fXc = 0;
        v->fIyy = 0;
        return;
    }
    const float yc = (A * v->fYc - a * fYStuk) / (A - a);
    const float xc = (A * v->fXc - a * fXStuk) / (A - a);
    v->fIxx = v->fIxx + A * (yc - v->fYc) * (yc - v->fYc) - fEigenIh - a * (yc - fYStuk) * (yc - fYStuk);
    v->fIyy = v->fIyy + A * (xc - v->fXc) * (xc - v->fXc) - fEigenIv - a * (xc - fXStuk) * (xc - fXStuk);
    v->fYc = yc;
    v->fXc = xc;
    v->fA = A - a;
}

extern "C" void KRFRMLIB_TrekRechthoekAf(ProfWaarden* pWaarden, float x, float y, float fBreedte,
                                         float fHoogte)
{
    const float b = fBreedte;
    const float h = fHoogte;
    KRFRMLIB_TrekOppervlakAf(pWaarden, b * h, y + h / 2, b * h * h * h / 12, x + b / 2, h * b * b * b / 12);
}

extern "C" void KRFRMLIB_TrekTrapeziumAf(ProfWaarden* pWaarden, float x0, float y0, float fBreedteOnder,
                                         float fHoogte, float fBreedteBoven)
{
    const float c = fBreedteOnder;
    const float e = fBreedteBoven;
    const float h = fHoogte;
    const float f = std::fabs(e);
    const float g = std::fabs(c);
    if (f > g)
    {
        if (g > 0)
            KRFRMLIB_TrekOppervlakAf(pWaarden, g * h, y0 + h / 2, g * h * h * h / 12, x0 + c / 2,
                                     h * g * g * g / 12);
        const float e1 = e - c;
        KRFRMLIB_TrekOppervlakAf(pWaarden, (f - g) * h / 2, y0 + 2 * h / 3, (f - g) * h * h * h / 36,
                                 x0 + c + e1 / 3, h * std::fabs(e1) * std::fabs(e1) * std::fabs(e1) / 36);
    }
    else
    {
        if (f > 0)
            KRFRMLIB_TrekOppervlakAf(pWaarden, f * h, y0 + h / 2, f * h * h * h / 12, x0 + e / 2,
                                     h * f * f * f / 12);
        const float c1 = c - e;
        KRFRMLIB_TrekOppervlakAf(pWaarden, (g - f) * h / 2, y0 + h / 3, (g - f) * h * h * h / 36,
                                 x0 + e + c1 / 3, h * std::fabs(c1) * std::fabs(c1) * std::fabs(c1) / 36);
    }
}

extern "C" float KRFRMLIB_ItFactorRechthoek(float t, float l)
{
    if (std::fabs(t) < 1e-10f || std::fabs(l) < 1e-10f)
        return 0;
    return 0.333333f - 0.21f * std::fabs(t / l) * (1 - t * t / (12 * l * l));
}

extern "C" float KRFRMLIB_ItRechthoek(float a, float b)
{
    const float t = std::min(std::fabs(a), std::fabs(b));
    const float l = std::max(std::fabs(a), std::fabs(b));
    return t * t * t * l * KRFRMLIB_ItFactorRechthoek(t, l);
}

extern "C" float KRFRMLIB_ItDriehoek(float a, float b)
{
    const float a1 = std::min(std::fabs(a), 1.5f * std::fabs(b));
    return 0.025f * a1 * a1 * a1 * std::fabs(b);
}
