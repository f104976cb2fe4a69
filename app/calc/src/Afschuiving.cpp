// Shear with stirrups: the shear section, the minimum shear reinforcement, vRd,c, vRd,max and vRd,s per
// stirrup spacing.
#include <vlbcalc/BetonRekenen.h>

#include <krbet/bars.h>
#include <krbet/materials.h>
#include <krbet/messages.h>
#include <krbet/shear.h>
#include <krfrmlib/profielelement.h>
#include <krutl/contour.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// Area of one Ø10 bar: the longitudinal reinforcement of the shear check is laid as a number of them.
constexpr double OPP_DIAMETER_10 = 78.53981633974483;

CContour Rechthoek(double x0, double x1, double h)
{
    return CContour{{x0, 0.0, 0}, {x1, 0.0, 0}, {x1, h, 0}, {x0, h, 0}};
}

// The least width of the concrete between two levels y0 < y1 [mm]. The width runs straight between the
// heights of the outline's corners: it is least at a level or at a corner, just above or just below it.
double LeastWidth(const BETONDRSN* d, double y0, double y1)
{
    constexpr double kNaast = 1e-6;
    double minst = KRBET_Bepaal_Breedte(d, y0, 0);
    auto neem = [&](double y)
    {
        if (y >= y0 && y <= y1)
            minst = std::min(minst, KRBET_Bepaal_Breedte(d, y, 0));
    };
    neem(y1);
    for (int i = 0; i < d->nOppervlakken; ++i)
    {
        const BETON_OPPERVLAK& deel = d->pOppervlakken[i];
        for (int j = 0; j < deel.nPunten; ++j)
        {
            neem(deel.pPunten[j].y);
            neem(deel.pPunten[j].y - kNaast);
        }
    }
    return minst;
}
} // namespace

void CBetonRekenen::CreateShearSection(structAfschuiving& a) const
{
    const double B = Breedte, B1 = Breedte1, H2 = Hoogte2, m = std::max(B1, H2);
    a.afschuifContouren.clear();
    double bw = 0.0;
    switch (vorm)
    {
    case VORM_RECHTHOEK:
        bw = B;
        a.afschuifContouren.push_back(Rechthoek(0.0, B, Hoogte));
        break;
    case VORM_L1:
    case VORM_L3:
    case VORM_L2:
    case VORM_L4:
        bw = B - B1;
        a.afschuifContouren.push_back(vorm == VORM_L1 || vorm == VORM_L3 ? Rechthoek(0.0, bw, Hoogte)
                                                                         : Rechthoek(B1, B, Hoogte));
        break;
    case VORM_T1:
    case VORM_T2:
    case VORM_KR2:
    case VORM_I:
    case VORM_Z1:
    case VORM_Z2:
    case VORM_A1:
    case VORM_A2:
        bw = B - B1 - H2;
        a.afschuifContouren.push_back(Rechthoek(B1, B - H2, Hoogte));
        break;
    case VORM_T3:
    case VORM_U3:
        bw = vorm == VORM_T3 ? B - m : B - B1;
        a.afschuifContouren.push_back(Rechthoek(0.0, bw, Hoogte));
        break;
    case VORM_T4:
    case VORM_U4:
        bw = vorm == VORM_T4 ? B - m : B - B1;
        a.afschuifContouren.push_back(Rechthoek(B - bw, B, Hoogte));
        break;
    case VORM_KR1:
    case VORM_I2:
        bw = B - 2.0 * m;
        a.afschuifContouren.push_back(Rechthoek(m, B - m, Hoogte));
        break;
    case VORM_U1:
    case VORM_U2:
    case VORM_H:
        bw = vorm == VORM_H ? B - m : B - B1;
        a.afschuifContouren.push_back(Rechthoek(0.0, bw / 2.0, Hoogte));
        a.afschuifContouren.push_back(Rechthoek(B - bw / 2.0, B, Hoogte));
        break;
    case VORM_KOKER:
        bw = B1 + H2;
        a.afschuifContouren.push_back(Rechthoek(0.0, B1, Hoogte));
        a.afschuifContouren.push_back(Rechthoek(B - H2, B, Hoogte));
        break;
    case VORM_B1:
        bw = B - B1 - H2;
        a.afschuifContouren.push_back(Rechthoek(0.0, bw, Hoogte));
        break;
    case VORM_B2:
        bw = B - B1 - H2;
        a.afschuifContouren.push_back(Rechthoek(B1 + H2, B, Hoogte));
        break;
    case VORM_B3:
        bw = B - 2.0 * (B1 + H2);
        a.afschuifContouren.push_back(Rechthoek(B1 + H2, B - B1 - H2, Hoogte));
        break;
    case VORM_ROND:
        // The web of a circle: 0.7 of the diameter, as the net shear width of a round profile.
        bw = 0.7 * B;
        a.afschuifContouren.push_back(Rechthoek(0.15 * B, 0.85 * B, Hoogte));
        break;
    default: // no shear rule: no section
        a.bw = 0.0;
        a.h = 0.0;
        return;
    }
    a.bw = bw;
    a.h = Hoogte;
}

void CBetonRekenen::ShearPart(structBerekeningResultaat& resultaat)
{
    structAfschuiving& a = resultaat.afschuiving;
    const double h = a.h;

    // One effective height for every value of the block, also without a longitudinal area: that of the
    // page (the rules take it from the band set below), not 0.9 h.
    a.Asl = Asl;
    a.dEffectief = dLangs;
    a.langswapeningTekst = langswapening;

    // The longitudinal reinforcement of the shear check.
    const double zt = doorsnede->zBoven, ds = zt - dLangs;
    afschuifWapening.assign(2, KRBET_LANGSWAPITEM{});
    KRBET_SetLangsWapItem(&afschuifWapening[0], 0.0, ds, 10.0, 0, 2, staal[0].get(), Asl / OPP_DIAMETER_10,
                          Asl / OPP_DIAMETER_10, 0, 0, 0.0, 0, 0.0, 0.0, 0);
    KRBET_Set_Drsn_LangsWapening(Norm(), doorsnede.get(), 1, afschuifWapening.data(), 0);
    KRBET_Set_Drsn_Pos_LangsWapening(Norm(), doorsnede.get(), zt, ds);

    // Where the shape's rule leaves no web (a Z whose cuts overlap in plan), bw is the least width of the
    // concrete between the tension chord, d below the compressed top, and the compression chord, z above it
    // (6.2.3(1)); z does not depend on the width.
    if (!(a.bw > 0.0))
    {
        KRBET_HEFBOOMSARM arm{};
        double v = 0.0;
        MaxShear(1.0, h, &v, &v, &arm, -1.0);
        a.bw = arm.z > 0.0 ? LeastWidth(doorsnede.get(), ds, std::min(ds + arm.z, zt - 1e-6)) : 0.0;
    }
    const double bw = a.bw;

    // Minimum shear reinforcement per 1000 mm with the stirrup steel.
    const double fck = Bepaal_fck(oppervlakken.empty() ? nullptr : oppervlakken[0].pMateriaal);
    const double fykBeugels = staal[1] != nullptr ? staal[1]->fyk : 0.0;
    double x = 0.0;
    EN2_P11_NA_9_2_2_h5(Norm(), fck, fykBeugels, 0.0, bw, 1000.0, 90.0, &x, &x, &resultaat.AswMin, &x);

    ConcreteShear(bw, &a.vRdc, &a.VRdc);
    MaxShear(bw, h, &a.vRdmax, &a.VRdmax, &a.hefboomsarm, -1.0);
    resultaat.meldingen.Leeg();
    // The printout says which concrete vRd,c and vRd,max take where two lie within d.
    const Materiaal* schuif = ShearConcrete();
    if (beton[1] != nullptr && HoogteDruklaag > 0.0 && HoogteDruklaag < dLangs &&
        Bepaal_fck(beton[0].get()) != Bepaal_fck(beton[1].get()))
        KRBET_AddMeldingA(Norm(), resultaat.meldingen.Lijst(), KRBET_MELDING_OPMERKING,
                          KRBETMLD_TWEE_BETONSOORTEN, 1, -1, 0, Bepaal_fck(schuif), 0.0, 0.0, 0);

    a.beugels.assign(beugelAfstanden.size(), structBeugel{});
    double smax = 0.0;
    KRBET_bep_max_hoh_bgl(Norm(), h, bw, h - dLangs, 1, 90.0, 45.0, 0, 0.0, 9999.0, 9999.0, &x, &x, &smax);
    for (size_t i = 0; i < beugelAfstanden.size(); ++i)
    {
        structBeugel& b = a.beugels[i];
        b.s = beugelAfstanden[i];
        StirrupShear(bw, h, b.s, smax, -1.0, &a.aantalSneden, &a.Asw, &b.vRds, &b.VRds,
                     resultaat.meldingen.Lijst());
    }
}

const Materiaal* CBetonRekenen::ShearConcrete() const
{
    // EN 1992-1-1 gives no rule for vRd,c or vRd,max of a section of two concretes. The shear crack and the
    // strut run through every concrete between the compressed top face and the tension bars, d below it:
    // the weaker of those is taken, on the safe side (the compression layer lies at the top, within d).
    const Materiaal* hoofd = beton[0].get();
    const Materiaal* laag = beton[1].get();
    if (laag == nullptr || HoogteDruklaag <= 0.0)
        return hoofd;
    if (hoofd == nullptr || HoogteDruklaag >= dLangs)
        return laag;
    return Bepaal_fck(laag) < Bepaal_fck(hoofd) ? laag : hoofd;
}

void CBetonRekenen::ConcreteShear(double bw, double* vRdc, double* VRdc)
{
    double x = 0.0;
    *vRdc = 0.0;
    KRBET_tau_opneembaar_beton(Norm(), Bepaal_fck(ShearConcrete()), doorsnede.get(), bw, 0.0, 1e30, 0.0, Asl,
                               100.0, vRdc, &x, &x);
    *VRdc = bw * *vRdc * dLangs;
}

void CBetonRekenen::MaxShear(double bw, double h, double* vRdmax, double* VRdmax,
                             KRBET_HEFBOOMSARM* hefboomsarm, double factor)
{
    double x = 0.0;
    *vRdmax = 0.0;
    *hefboomsarm = KRBET_HEFBOOMSARM{0.0, invoer.inwendigeHefboomsArm, 0};
    KRBET_bepaal_tau_max(Norm(), Bepaal_fck(ShearConcrete()), 1, 0.0, 0, 99999.0, 99999.0, 99999.0, 1,
                         doorsnede.get(), bw, h, 90.0, invoer.theta, invoer.inwendigeHefboomsArm, 0.0, factor,
                         0.0, 0, 0.0, hefboomsarm, vRdmax, &x, &hefboomsarm->iGebruikt);
    *VRdmax = bw * *vRdmax * dLangs;
}

void CBetonRekenen::StirrupShear(double bw, double h, double s, double smax, double factor, int* legs,
                                 double* Asw, double* vRds, double* VRds, KRBET_MELDINGEN* meldingen)
{
    INT sneden = 1;
    const double dB = invoer.beugelDiameter, c = invoer.zijDekking;
    double afstand = 0.0;
    KRFRMLIB_BepaalAantalStaven(bw, c, dB, smax, 1, &sneden, &afstand);
    if (invoer.beugelSnedeBerekening == 1)
    {
        const int n = static_cast<int>(invoer.aantalBeugelSneden);
        if (n < sneden)
        {
            const double snedeAfstand = n == 1 ? bw : (bw - 2.0 * c - dB) / (n - 1);
            KRBET_AddMeldingA(Norm(), meldingen, KRBET_MELDING_WAARSCHUWING, KRBETMLD_BEUGELSNEDEN, 1, -1, 0,
                              snedeAfstand, afstand, 0.0, 0);
        }
        sneden = n;
    }
    *legs = sneden;
    *Asw = KRBET_WapOpp(dB) * sneden;
    double x = 0.0;
    *vRds = 0.0;
    // A spacing that is no positive length carries nothing.
    const double Asw_s = s > 0.0 ? *Asw / s : 0.0;
    KRBET_bepaal_tau_staal(Norm(), 1, 0.0, 0, 99999.0, 99999.0, 99999.0, 1, doorsnede.get(), bw, h, 90.0,
                           invoer.theta, Asw_s, staal[1].get(), 0.0, factor, 0.0, invoer.inwendigeHefboomsArm,
                           0, 0.0, vRds, &x);
    *VRds = bw * *vRds * dLangs;
}
