// Section and materials set-up: contours, concrete parts, materials, bands, widths, room and cover.
#include <vlbcalc/BetonRekenen.h>

#include <krbet/cover.h>
#include <krbet/detailing.h>
#include <krbet/materials.h>
#include <krfrmlib/utilbet.h>
#include <krlib/krlib.h>
#include <krutl/contour.h>
#include <krutl/geheugen.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace
{
// Takes a contour array of the contour library over and frees it.
CContour TakeOver(ContourPunt*& p, INT n)
{
    CContour c;
    if (p != nullptr && n > 0)
        c.assign(p, p + n);
    KRUTL_FREE(KRUTL_TAG_CONTOUR, p, static_cast<size_t>(std::max<INT>(n, 0)));
    return c;
}

bool Is(const CContour& c, size_t n)
{
    return c.size() >= n;
}

// A part of the section under a face's bars that is thinner than the section: over x0..x1 the concrete
// reaches dikte from that face (a flange, the wall over a slot or a hollow), named by the dimensions of the
// geometry page (B2 holds h2, H2 holds b2): "h - h1", or "(h - h1) / 2" for each of two equal flanges. A
// sloping underside counts with its least depth.
struct ThinPart
{
    CString maat;
    double dikte;
    double x0, x1;
};

std::vector<ThinPart> ThinPartsUnderFace(int vorm, bool boven, double B, double B1, double H2, double H,
                                         double H1, double B2)
{
    std::vector<ThinPart> delen;
    auto deel = [&delen](const char* maat, double waarde, double deler, double x0, double x1)
    {
        if (x1 > x0)
            delen.push_back(ThinPart{deler == 1.0 ? CString(maat) : "(" + CString(maat) + ") / 2",
                                     waarde / deler, x0, x1});
    };
    const double t1 = H - H1, t2 = H - B2;
    auto flenzen = [&](double deler)
    {
        deel("h - h1", t1, deler, 0.0, B1);
        deel("h - h2", t2, deler, B - H2, B);
    };
    switch (vorm)
    {
    case VORM_L1:
    case VORM_L2:
    case VORM_L3:
    case VORM_L4:
        // the flange h - h1 thick lies at the bottom of L1 and L2, at the top of L3 and L4
        if (boven == (vorm == VORM_L3 || vorm == VORM_L4))
        {
            if (vorm == VORM_L1 || vorm == VORM_L3)
                deel("h - h1", t1, 1.0, B - B1, B);
            else
                deel("h - h1", t1, 1.0, 0.0, B1);
        }
        break;
    case VORM_T1:
    case VORM_T2:
    case VORM_A1:
    case VORM_A2:
        if (boven == (vorm == VORM_T1 || vorm == VORM_A2))
            flenzen(1.0);
        break;
    case VORM_T3:
        boven ? deel("h - h2", t2, 1.0, B - H2, B - B1) : deel("h - h1", t1, 1.0, B - B1, B - H2);
        break;
    case VORM_T4:
        boven ? deel("h - h2", t2, 1.0, B1, H2) : deel("h - h1", t1, 1.0, H2, B1);
        break;
    case VORM_KR1:
        if (boven)
        {
            deel("h - h2", t2, 1.0, B1, H2);
            deel("h - h2", t2, 1.0, B - H2, B - B1);
        }
        else
        {
            deel("h - h1", t1, 1.0, H2, B1);
            deel("h - h1", t1, 1.0, B - B1, B - H2);
        }
        break;
    case VORM_U1:
    case VORM_U2:
        if (boven == (vorm == VORM_U2))
            deel("h - h1", t1, 1.0, (B - B1) / 2.0, (B + B1) / 2.0);
        break;
    case VORM_U3:
        deel("h - h1", t1, 2.0, B - B1, B);
        break;
    case VORM_U4:
        deel("h - h1", t1, 2.0, 0.0, B1);
        break;
    case VORM_KOKER:
        boven ? deel("h1", H1, 1.0, B1, B - H2) : deel("h2", B2, 1.0, B1, B - H2);
        break;
    case VORM_I:
        flenzen(2.0);
        break;
    case VORM_H:
        boven ? deel("h - h2", t2, 1.0, (B - H2) / 2.0, (B + H2) / 2.0)
              : deel("h - h1", t1, 1.0, (B - B1) / 2.0, (B + B1) / 2.0);
        break;
    case VORM_Z1:
    case VORM_Z2:
        if (boven == (vorm == VORM_Z1))
            deel("h - h1", t1, 1.0, 0.0, B1);
        else
            deel("h - h2", t2, 1.0, B - H2, B);
        break;
    case VORM_B1:
        if (boven)
            deel("h - h1", t1, 1.0, B - B1 - H2, B);
        break;
    case VORM_B2:
        if (boven)
            deel("h - h1", t1, 1.0, 0.0, B1 + H2);
        break;
    case VORM_B3:
        if (boven)
        {
            deel("h - h1", t1, 1.0, 0.0, B1 + H2);
            deel("h - h1", t1, 1.0, B - B1 - H2, B);
        }
        break;
    case VORM_I2:
    {
        const double m = std::max(B1, H2);
        const char* maat = boven ? "h1" : "h2";
        const double dikte = boven ? H1 : B2, uitsteek = boven ? B1 : H2;
        deel(maat, dikte, 1.0, m - uitsteek, m);
        deel(maat, dikte, 1.0, B - m, B - m + uitsteek);
        break;
    }
    default: // 0, 10 and the shapes above 25: no part under a band is thinner than the section
        break;
    }
    return delen;
}
} // namespace

int CBetonRekenen::CreateContour(int vormCode, double H, double B, double H1, double B1, double B2, double H2,
                                 double hDruklaag, CContour& hoofd, CContour& laag) const
{
    hoofd.clear();
    laag.clear();
    ContourPunt* p = nullptr;
    INT n = 0;
    // The circle is drawn about its centre: it goes to mid-height so that every section lies in 0..H.
    const double dy = vormCode == VORM_ROND ? H / 2.0 : H;
    if (!create_contour(static_cast<SHORT>(vormCode), H, B, H1, B1, B2, H2, B / 2.0, dy, 0.0, 0.0, &p, &n))
        return 0;
    CContour geheel = TakeOver(p, n);
    if (hDruklaag == 0.0 || geheel.empty())
    {
        hoofd = std::move(geheel);
    }
    else
    {
        ContourPunt *pA = nullptr, *pB = nullptr;
        INT nA = 0, nB = 0;
        if (!split_contour(geheel.data(), static_cast<INT>(geheel.size()), H - hDruklaag, &pA, &nA, &pB, &nB,
                           0))
            return 0;
        CContour deelA = TakeOver(pA, nA), deelB = TakeOver(pB, nB);
        if (geheel[0].y > H - hDruklaag)
        {
            laag = std::move(deelA);
            hoofd = std::move(deelB);
        }
        else
        {
            hoofd = std::move(deelA);
            laag = std::move(deelB);
        }
    }

    // Inner edges of the hollow shapes for the figure: 1 joins the outer and the inner outline, 2 is an edge
    // the split at the compression layer runs across the hollow.
    const bool metLaag = hDruklaag != 0.0 && !laag.empty();
    // A slot open at the top (shapes 11 and 17) deeper than the layer leaves the layer in two legs: its
    // outline goes across the slot and back on the split line, both edges inner.
    auto bridgeLayerAcrossTopSlot = [&laag]
    {
        if (!Is(laag, 8))
            return;
        laag.resize(laag.size() + 2);
        laag[9] = laag[7];
        laag[7].x = laag[3].x, laag[7].y = laag[3].y;
        laag[8].x = laag[2].x, laag[8].y = laag[2].y;
        laag[2].flag = laag[7].flag = 2;
        laag[8].flag = laag[9].flag = 0;
    };
    // A slot open at the bottom (shapes 12 and 17) that reaches into the layer leaves the main section in
    // two legs: its outline goes across the slot and back on the split line, both edges inner.
    auto bridgeMainAcrossBottomSlot = [&hoofd]
    {
        if (!Is(hoofd, 8))
            return;
        hoofd.resize(hoofd.size() + 2);
        hoofd[8] = hoofd[4];
        hoofd[9] = hoofd[3];
        hoofd[3].flag = hoofd[8].flag = 2;
        hoofd[9].flag = 0;
    };
    switch (vormCode)
    {
    case VORM_KOKER:
        if (!metLaag)
        {
            if (Is(hoofd, 5))
                hoofd[4].flag = 1;
        }
        else if (H1 > hDruklaag)
        {
            if (Is(hoofd, 5))
                hoofd[4].flag = 1;
            if (Is(laag, 5))
                laag[4].flag = 1;
        }
        else if (hDruklaag > H1 && H - B2 > hDruklaag && Is(laag, 7))
        {
            laag[6].flag = 2;
        }
        break;
    case VORM_U1:
        if (metLaag && H1 > hDruklaag)
            bridgeLayerAcrossTopSlot();
        break;
    case VORM_U2:
        if (metLaag && hDruklaag > H - H1)
            bridgeMainAcrossBottomSlot();
        break;
    case VORM_H:
        if (metLaag && H1 > hDruklaag)
            bridgeLayerAcrossTopSlot();
        else if (metLaag && hDruklaag > H - B2)
            bridgeMainAcrossBottomSlot();
        break;
    default:
        break;
    }
    return 1;
}

int CBetonRekenen::CreateSection(int elementType, int vormCode, double H, double B, double H1, double B1,
                                 double B2, double H2, double hDruklaag, double betonKwaliteit,
                                 double betonKwaliteitDruklaag)
{
    if (doorsnede == nullptr)
        return 0;
    oppervlakken.clear();
    KRBET_Set_Drsn_Oppervlak(Norm(), doorsnede.get(), elementType, 0, nullptr);
    beton[0].reset();
    beton[1].reset();
    if (!CreateContour(vormCode, H, B, H1, B1, B2, H2, hDruklaag, buitenContour, laagContour) ||
        buitenContour.empty())
        return 0;

    // A concrete the rules cannot make stops the set-up: the calculation does not go on with half a section.
    if (!CreateConcrete(betonKwaliteit, H - hDruklaag))
        return 0;
    const bool metLaag = !laagContour.empty();
    if (metLaag && !CreateConcrete(betonKwaliteitDruklaag, hDruklaag))
        return 0;

    oppervlakken.assign(2, BETON_OPPERVLAK{});
    oppervlakken[0].pMateriaal = beton[0].get();
    oppervlakken[0].iIndex = 0;
    oppervlakken[0].sVorm = static_cast<SHORT>(vormCode);
    oppervlakken[0].nPunten = static_cast<int>(buitenContour.size());
    oppervlakken[0].pPunten = buitenContour.data();
    if (metLaag)
    {
        oppervlakken[1].pMateriaal = beton[1].get();
        oppervlakken[1].iIndex = 1;
        oppervlakken[1].sVorm = static_cast<SHORT>(vormCode);
        oppervlakken[1].nPunten = static_cast<int>(laagContour.size());
        oppervlakken[1].pPunten = laagContour.data();
    }
    if (!KRBET_Set_Drsn_Oppervlak(Norm(), doorsnede.get(), elementType, metLaag ? 2 : 1, oppervlakken.data()))
        return 0;
    return 1;
}

int CBetonRekenen::CreateConcrete(double betonKwaliteit, double hoogte)
{
    const MateriaalSoort* kwaliteit = KRFRMLIB_GetMateriaalUitSterkte(
        invoer.norm, KRPRF_MAT_BETON, static_cast<float>(betonKwaliteit), nullptr);
    if (kwaliteit == nullptr)
        return 0;
    const double E1 = kwaliteit->fE, E2 = kwaliteit->fEAlternatief;
    Materiaal* m = nullptr;
    if (!KRBET_Create_Beton(Norm(), betonKwaliteit, invoer.typeSpanRekBeton, 0, 0.0, 0, 0, 0, 1, 0, E1, E1,
                            E1, E2, hoogte, 2, &m) ||
        m == nullptr)
        return 0;
    MateriaalPtr& slot = beton[0] == nullptr ? beton[0] : beton[1];
    slot.reset(m);
    return 1;
}

int CBetonRekenen::CreateMaterials(structBerekeningResultaat* resultaat)
{
    const int ok = CreateLongitudinalSteel(invoer.staalSoort) && CreateShearSteel(fykBeugel);
    if (resultaat != nullptr)
        CreateLayerContours(resultaat->lagen);
    return ok;
}

int CBetonRekenen::CreateLongitudinalSteel(int staalSoort)
{
    staal[0].reset();
    if (staalSoort < 1 || staalSoort > KRFRMLIB_AANTAL_BETONSTAAL_EN)
        return 0;
    const BetonstaalEN& rij = KRFRMLIB_BetonstaalEN[staalSoort - 1];
    Materiaal* m = nullptr;
    if (!KRBET_Create_BetonStaal(Norm(), -1, rij.dFyk, rij.dEpsUk / 100.0, invoer.typeSpanRekStaal, 0, 0, &m,
                                 0) ||
        m == nullptr)
        return 0;
    staal[0].reset(m);
    return 1;
}

int CBetonRekenen::CreateShearSteel(double fyk)
{
    staal[1].reset();
    Materiaal* m = nullptr;
    if (!KRBET_Create_BetonStaal(Norm(), -1, fyk, 0.999, invoer.typeSpanRekStaal, 0, 0, &m, 0) ||
        m == nullptr)
        return 0;
    staal[1].reset(m);
    if (doorsnede != nullptr)
        KRBET_Set_MateriaalDwarskrachtBetonStaal(Norm(), doorsnede.get(), m);
    return 1;
}

double CBetonRekenen::GetSectionWidth(int R, int zonderDekking) const
{
    if (doorsnede == nullptr)
        return 0.0;
    const double niveau = R == 0 ? doorsnede->zBoven - 1.0 : doorsnede->zOnder;
    double breedte = std::floor(KRBET_Bepaal_Breedte(doorsnede.get(), niveau, 0) + 0.5);
    if (zonderDekking)
        breedte -= 2.0 * (invoer.zijDekking + invoer.beugelDiameter);
    return breedte;
}

int CBetonRekenen::FaceLegs(int R) const
{
    const bool boven = R == 0;
    return (vorm == VORM_U1 && boven) || (vorm == VORM_U2 && !boven) || vorm == VORM_H ? 2 : 1;
}

void CBetonRekenen::LegBand(int R, int been, double& midden, double& breedte) const
{
    if (FaceLegs(R) == 1)
    {
        // About the middle of the face's band: an L's or a T's web, a Z's flange stands off the section's.
        std::vector<double> begin, eind;
        midden = BandRanges(R, begin, eind) == 1 ? (begin[0] + eind[0]) / 2.0 : Breedte / 2.0;
        breedte = GetSectionWidth(R, 1);
        return;
    }
    const double poot = GetSectionWidth(R, 0) / 2.0;
    midden = been == 0 ? poot / 2.0 : Breedte - poot / 2.0;
    breedte = poot - 2.0 * (invoer.zijDekking + invoer.beugelDiameter);
}

CBetonRekenen::LegBars CBetonRekenen::BarsInLeg(int aantal, int aantalB, int benen, int been)
{
    if (benen < 2)
        return {aantal, aantalB};
    // n - n / 2 holds the odd bar and cannot overflow.
    return been == 0 ? LegBars{aantal - aantal / 2, aantalB / 2} : LegBars{aantal / 2, aantalB - aantalB / 2};
}

int CBetonRekenen::DetermineSectionQuantities(int wat)
{
    if (doorsnede == nullptr)
        return 0;
    return KRBET_Bepaal_Drsn_Grootheden(Norm(), doorsnede.get(), wat, 2, 0, 0);
}

int CBetonRekenen::CheckLayerRoom(RoomShortage* tekort, int vlakR) const
{
    const double B = Breedte, B1 = Breedte1, B2 = Breedte2, H = Hoogte, H1 = Hoogte1, H2 = Hoogte2;
    const double dB = invoer.beugelDiameter;
    const double s = invoer.elementType == 0 ? invoer.zijDekking + dB : 0.0;
    const double ct = dekking[0].dekkingBeugel + dB, cb = dekking[1].dekkingBeugel + dB;
    // A dimension (named as the geometry page names it: B2 holds h2, H2 holds b2) holds its covers and a
    // band of reinforcement: what is left must be at least the room (10 mm, 20 mm for two bands).
    bool ruimte = true;
    auto eis = [&](const char* maat, double waarde, double dekkingen, double band = 10.0)
    {
        if (ruimte && waarde - dekkingen < band)
        {
            ruimte = false;
            if (tekort != nullptr)
                *tekort = RoomShortage{maat, waarde, dekkingen + band};
        }
        return ruimte;
    };
    // The I-section's rule: h - h1 and h - h2 hold the covers of both faces twice and a band.
    auto flenzenI = [&]
    { return eis("h - h1", H - H1, 2 * ct + 2 * cb) && eis("h - h2", H - B2, 2 * ct + 2 * cb); };
    // That rule named by the flanges it is made for: each of the two, (h - h1) / 2 thick (the walls beside a
    // side slot alike), holds the covers of both faces and half a band.
    auto flens = [&](const char* maat, double dikte) { return eis(maat, dikte, ct + cb, 5.0); };
    // A T-beam's flange by the I-section's rule, unless it holds the thinnest bar of its face with the face's
    // cover above and the underside's nominal cover below: then that bar fits, and the flange has room. The
    // flange holds the bars of its own face only: the other face's lie in the web.
    const int flensVlak = vorm == VORM_T1 ? 0 : 1;
    auto flensT = [&](const char* maat, double dikte)
    {
        if (vlakR >= 0 && vlakR != flensVlak)
            return true;
        const int R = flensVlak;
        const std::vector<double>& d = invoer.vlak[R].diameters;
        const double staaf =
            d.empty() ? HUGE_VAL : UndersideNeed(R, (R == 0 ? ct : cb) + d.front(), d.front(), dikte);
        return eis(maat, dikte, std::min(2 * ct + 2 * cb, staaf - 10.0));
    };
    switch (vorm)
    {
    case VORM_L1:
    case VORM_L2:
    case VORM_L3:
    case VORM_L4:
        eis("b - b1", B - B1, 2 * s) && eis("h - h1", H - H1, ct + cb);
        break;
    case VORM_U3:
    case VORM_U4:
        flens("(h - h1) / 2", (H - H1) / 2);
        break;
    case VORM_T1:
    case VORM_T2:
        eis("b - b1 - b2", B - B1 - H2, 2 * s) && flensT("h - h1", H - H1) && flensT("h - h2", H - B2);
        break;
    case VORM_T3:
    case VORM_T4:
        eis("b - b1", B - B1, 2 * s) && eis("b - b2", B - H2, 2 * s) &&
            eis("h - h1 - h2", H - H1 - B2, ct + cb);
        break;
    case VORM_KR1:
        eis("b - 2 b1", B - 2 * B1, 2 * s) && eis("b - 2 b2", B - 2 * H2, 2 * s) &&
            eis("h - h1 - h2", H - H1 - B2, ct + cb);
        break;
    case VORM_KR2:
        eis("b - b1 - b2", B - B1 - H2, 2 * s) && eis("h - 2 h1", H - 2 * H1, ct + cb) &&
            eis("h - 2 h2", H - 2 * B2, ct + cb);
        break;
    case VORM_U1:
    case VORM_U2:
        eis("b - b1", B - B1, 4 * s, 20.0) && eis("h - h1", H - H1, ct + cb);
        break;
    case VORM_KOKER:
        eis("h1", H1, ct + cb) && eis("h2", B2, ct + cb);
        break;
    case VORM_I:
        flens("(h - h1) / 2", (H - H1) / 2) && flens("(h - h2) / 2", (H - B2) / 2);
        break;
    case VORM_H:
        eis("b - b1", B - B1, 4 * s, 20.0) && eis("b - b2", B - H2, 4 * s, 20.0);
        break;
    case VORM_Z1:
    case VORM_Z2:
        eis("b - b1", B - B1, 2 * s) && eis("b - b2", B - H2, 2 * s) && eis("h - h1", H - H1, ct + cb) &&
            eis("h - h2", H - B2, ct + cb);
        break;
    case VORM_A1:
    case VORM_A2:
        eis("b - b1 + b2", B - B1 + H2, 2 * s) && flenzenI();
        break;
    case VORM_B1:
    case VORM_B2:
        eis("b - b1 - b2", B - B1 - H2, 2 * s) && eis("h - h1", H - H1, ct + cb);
        break;
    case VORM_B3:
        eis("b - 2 b1 - 2 b2", B - 2 * B1 - 2 * H2, 2 * s) && eis("h - h1", H - H1, ct + cb);
        break;
    case VORM_I2:
        eis("h1", H1, ct + cb) && eis("h2", B2, ct + cb);
        break;
    default: // 0 and the shapes above 25
        break;
    }
    return ruimte ? 1 : 0;
}

double CBetonRekenen::LeastLayerDistance(double d1, double d1Max, double d2Max) const
{
    double vrij = 0.0;
    KRBET_bepaal_min_tussenruimte(KRFRMLIB_StaafTypeUitIndex(invoer.elementType), std::max(d1Max, d2Max),
                                  invoer.grootsteKorrel, &vrij);
    return vrij + d1Max + d2Max / 2.0 - d1 / 2.0;
}

double CBetonRekenen::LeastLayerDistanceOfFace(int R) const
{
    double minimum = 0.0;
    for (double d : invoer.vlak[R == 0 ? 0 : 1].diameters)
    {
        const double nodig = LeastLayerDistance(d, d, d);
        if (minimum == 0.0 || nodig < minimum)
            minimum = nodig;
    }
    return minimum;
}

int CBetonRekenen::CheckBarRoom(int R, const structWapeningCombinatie& c, RoomShortage* tekort) const
{
    // The 2nd layer keeps the clear distance of bars from the 1st.
    const auto groep = [](int aantal, double d) { return aantal >= 1 && d > 0.0 ? d : 0.0; };
    const double d2Max = std::max(groep(c.aantal2, c.diameter2), groep(c.aantal2b, c.diameter2b));
    if (d2Max > 0.0)
    {
        const double a = vlak[R].afstandTussenLagen;
        const double d1Max = std::max({groep(c.aantal1, c.diameter1), groep(c.aantal1b, c.diameter1b)});
        const double nodig = LeastLayerDistance(c.diameter1, d1Max, d2Max);
        // a distance that is no number (a damaged file) is never kept
        if (!(a >= nodig - 1e-9))
        {
            if (tekort != nullptr)
                *tekort = RoomShortage{"", a, nodig, true};
            return 0;
        }
    }
    const std::vector<ThinPart> delen =
        ThinPartsUnderFace(vorm, R == 0, Breedte, Breedte1, Hoogte2, Hoogte, Hoogte1, Breedte2);
    if (delen.empty())
        return 1;
    std::vector<double> begin, eind;
    BandRanges(R, begin, eind);

    // The bars' groups: the depth of their inner side below the face and their diameter. Layer 1 lies on
    // the stirrups, layer 2 the layer distance further in (centre to centre); each group may lie anywhere
    // along the face's bands, as the outer bars do at their ends.
    const double cVlak = dekking[R].dekkingBeugel + invoer.beugelDiameter;
    const double midden2 = cVlak + c.diameter1 / 2.0 + invoer.vlak[R].afstandTussenLagen;
    const std::pair<int, double> groepen[] = {{c.aantal1, c.diameter1},
                                              {c.aantal1b, c.diameter1b},
                                              {c.aantal2, c.diameter2},
                                              {c.aantal2b, c.diameter2b}};
    for (const ThinPart& deel : delen)
    {
        const bool onderBand = [&]
        {
            for (size_t i = 0; i < begin.size(); ++i)
                if (std::min(eind[i], deel.x1) - std::max(begin[i], deel.x0) > 1e-9)
                    return true;
            return false;
        }();
        if (!onderBand)
            continue;
        const double dikte = deel.dikte;
        double nodig = 0.0;
        for (size_t g = 0; g < std::size(groepen); ++g)
        {
            const auto [aantal, d] = groepen[g];
            if (aantal < 1 || !(d > 0.0))
                continue;
            const double diepte = g < 2 ? cVlak + d : midden2 + d / 2.0;
            // a depth that is no number (a damaged file) never fits
            const double n = UndersideNeed(R, diepte, d, dikte);
            nodig = std::isnan(n) ? HUGE_VAL : std::max(nodig, n);
        }
        if (dikte < nodig - 1e-9)
        {
            if (tekort != nullptr)
                *tekort = RoomShortage{deel.maat, dikte, nodig};
            return 0;
        }
    }
    return 1;
}

double CBetonRekenen::UndersideNeed(int R, double diepte, double d, double dikte) const
{
    // The underside faces as the other face does: that face's exposure, with the concrete between the bar
    // and the underside (depths below the top face).
    const double H = Hoogte;
    const double van = std::min(diepte, dikte);
    double sterkte = 0.0;
    CString naam;
    if (R == 0)
        ZoneConcrete(van, dikte, sterkte, naam);
    else
        ZoneConcrete(H - dikte, H - van, sterkte, naam);
    EN_min_dekking_inv record = invoer.minDekking[1 - R];
    double nominaal = 0.0;
    NominalCover(d, sterkte, naam, record, nominaal);
    return diepte + nominaal;
}

int CBetonRekenen::GetLayerRanges(int R, std::vector<double>& begin, std::vector<double>& eind) const
{
    begin.clear();
    eind.clear();
    if (!CheckLayerRoom(nullptr, R))
        return 0;
    return BandRanges(R, begin, eind);
}

int CBetonRekenen::BandRanges(int R, std::vector<double>& begin, std::vector<double>& eind) const
{
    begin.clear();
    eind.clear();
    if (vorm > VORM_I2 || vorm < 0)
        return 0;
    const double B = Breedte, B1 = Breedte1, H2 = Hoogte2;
    const double s = invoer.elementType == 0 ? invoer.zijDekking + invoer.beugelDiameter : 0.0;
    const bool boven = R == 0;
    auto band = [&](double b, double e)
    {
        begin.push_back(b);
        eind.push_back(e);
    };
    auto paar = [&](double a, double e) { band(std::min(a, B), std::max(e - s, 0.0)); };
    auto tweeBanden = [&](double c)
    {
        const double h = (B - c) / 2.0;
        band(std::min(s, h), std::max(h - s, 0.0));
        band(std::min(B, B - h + s), std::max(B - s, h));
    };
    switch (vorm)
    {
    case VORM_L1:
        boven ? paar(s, B - B1) : paar(s, B);
        break;
    case VORM_L2:
        boven ? paar(s + B1, B) : paar(s, B);
        break;
    case VORM_L3:
        boven ? paar(s, B) : paar(s, B - B1);
        break;
    case VORM_L4:
        boven ? paar(s, B) : paar(s + B1, B);
        break;
    case VORM_T1:
    case VORM_T2:
    case VORM_KR2:
        if (vorm == VORM_KR2 || (vorm == VORM_T1) != boven)
            band(std::min(B, s + B1), std::max(B - H2 - s, 0.0));
        else
            paar(s, B);
        break;
    case VORM_T3:
        if (boven)
            paar(s, B - B1);
        else
            band(std::min(s, B), std::max(B - H2 - s, 0.0));
        break;
    case VORM_T4:
        boven ? paar(s + B1, B) : paar(s + H2, B);
        break;
    case VORM_KR1:
        if (boven)
            band(std::min(B, s + B1), std::max(B - B1 - s, 0.0));
        else
            band(std::min(B, s + H2), std::max(B - H2 - s, 0.0));
        break;
    case VORM_U1:
        boven ? tweeBanden(B1) : paar(s, B);
        break;
    case VORM_U2:
        boven ? paar(s, B) : tweeBanden(B1);
        break;
    case VORM_H:
        tweeBanden(boven ? B1 : H2);
        break;
    case VORM_Z1:
    case VORM_Z2:
        if ((vorm == VORM_Z1) == boven)
            band(std::min(s, B - H2), std::max(B - H2 - s, 0.0));
        else
            paar(s + B1, B);
        break;
    case VORM_A1:
    case VORM_A2:
        if ((vorm == VORM_A1) == boven)
            band(std::min(s + B1, B - H2), std::max(B - H2 - s, B1));
        else
            paar(s, B);
        break;
    case VORM_B1:
        if (boven)
            paar(s, B);
        else
        {
            const double h = B - B1 - H2;
            band(std::min(s, h), std::max(h - s, 0.0));
        }
        break;
    case VORM_B2:
        boven ? paar(s, B) : paar(H2 + B1 + s, B);
        break;
    case VORM_B3:
        if (boven)
            paar(s, B);
        else
            band(std::min(B - B1 - H2, H2 + B1 + s), std::max(B - B1 - H2 - s, H2 + B1));
        break;
    case VORM_I2:
    {
        const double m = boven ? std::max(H2 - B1, 0.0) : std::max(B1 - H2, 0.0);
        band(std::min(m + s, B - m), std::max(B - m - s, m));
        break;
    }
    default: // 0, 13 to 16
        paar(s, B);
        break;
    }
    return static_cast<int>(begin.size());
}

void CBetonRekenen::CreateLayerContours(std::vector<CContour>& lagen) const
{
    lagen.clear();
    std::vector<double> begin[2], eind[2];
    const int n0 = GetLayerRanges(0, begin[0], eind[0]);
    const int n1 = GetLayerRanges(1, begin[1], eind[1]);
    if (n0 == 0 && n1 == 0)
        return;
    const double dB = invoer.beugelDiameter;
    auto rechthoek = [&lagen](double b, double e, double y1, double y2) {
        lagen.push_back(CContour{{b, y1, 0}, {e, y1, 0}, {e, y2, 0}, {b, y2, 0}});
    };
    for (int R = 0; R < 2; ++R)
    {
        const int lagenAantal = vlak[R].wap2eLaag ? 2 : 1;
        for (int laag = 0; laag < lagenAantal; ++laag)
        {
            double c = dekking[R].dekkingBeugel + dB;
            if (laag == 1)
                c += vlak[R].afstandTussenLagen;
            for (size_t i = 0; i < begin[R].size(); ++i)
            {
                if (R == 0)
                    rechthoek(begin[R][i], eind[R][i], Hoogte - c, Hoogte - c - 10.0);
                else
                    rechthoek(begin[R][i], eind[R][i], c, c + 10.0);
            }
        }
    }
}

void CBetonRekenen::CoverConcrete(int R, double& sterkte, CString& naam) const
{
    // The cover of a face reaches from the face to its main bars, which lie on the stirrups.
    const double c = invoer.dekkingBeugel[R] + invoer.beugelDiameter;
    if (R == 0)
        ZoneConcrete(0.0, c, sterkte, naam);
    else
        ZoneConcrete(Hoogte - c, Hoogte, sterkte, naam);
}

void CBetonRekenen::ZoneConcrete(double van, double tot, double& sterkte, CString& naam) const
{
    // EN 1992-1-1 4.4.1.2(5): Table 4.3N reads the strength class of the concrete that forms the cover. The
    // compression layer lies at the top, HoogteDruklaag deep: it forms a zone it holds whole; a zone that
    // reaches through its underside lies in both concretes and takes the weaker.
    sterkte = invoer.betonKwaliteit;
    naam = invoer.betonNaam;
    const double laag = HoogteDruklaag;
    if (laag <= 0.0 || van >= laag)
        return;
    const double laagSterkte = invoer.betonKwaliteitDruklaag;
    if (tot > laag && laagSterkte >= sterkte)
        return;
    sterkte = laagSterkte;
    const MateriaalSoort* kwaliteit =
        KRFRMLIB_GetMateriaalUitSterkte(invoer.norm, KRPRF_MAT_BETON, static_cast<float>(sterkte), nullptr);
    naam.Empty();
    if (kwaliteit != nullptr)
        naam = CString(kwaliteit->szNaam,
                       static_cast<int>(strnlen(kwaliteit->szNaam, sizeof kwaliteit->szNaam)));
}

void CBetonRekenen::GetMinimumCover(int R, double staafDiameter, EN_min_dekking_inv& record,
                                    double& nominaleDekking) const
{
    double sterkte = 0.0;
    CString naam;
    CoverConcrete(R, sterkte, naam);
    NominalCover(staafDiameter, sterkte, naam, record, nominaleDekking);
}

void CBetonRekenen::NominalCover(double staafDiameter, double sterkte, const CString& naam,
                                 EN_min_dekking_inv& record, double& nominaleDekking) const
{
    record.staaf.dDiameter = staafDiameter;
    if (!record.staaf.bEigenDiameter)
        record.staaf.dDiameterKopie = staafDiameter;
    record.beugel.dDiameter = invoer.beugelDiameter;
    if (!record.beugel.bEigenDiameter)
        record.beugel.dDiameterKopie = invoer.beugelDiameter;
    record.dBetonSterkte = sterkte;
    std::memset(record.szBetonKlasse, 0, sizeof record.szBetonKlasse);
    std::strncpy(record.szBetonKlasse, naam, sizeof record.szBetonKlasse - 1);
    record.iReferentiePeriode = invoer.referentiePeriode;
    record.dGrootsteKorrel = invoer.grootsteKorrel;
    EN_min_dekking_str str{};
    EN_min_dekking_inv_2_str(&record, &str);
    KRBET_bepaal_min_dekking_str(Norm(), &str);
    EN_min_dekking_str_2_inv(&str, &record);
    nominaleDekking = record.staaf.dCnom;
}

structDekkingen CBetonRekenen::MinimumCovers() const
{
    structDekkingen uit;
    for (int R = 0; R < 2; ++R)
    {
        const std::vector<double>& d = invoer.vlak[R].diameters;
        double nominaal = 0.0;
        uit.klein[R] = invoer.minDekking[R];
        GetMinimumCover(R, d.empty() ? 8.0 : d.front(), uit.klein[R], nominaal);
        uit.groot[R] = invoer.minDekking[R];
        GetMinimumCover(R, d.empty() ? 8.0 : d.back(), uit.groot[R], nominaal);
    }
    return uit;
}
