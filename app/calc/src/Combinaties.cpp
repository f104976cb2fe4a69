// Candidate combinations of a face: generation, fit check, filter, texts and steel area.
#include <vlbcalc/BetonRekenen.h>

#include <krbet/bars.h>
#include <krbet/detailing.h>
#include <krfrmlib/profielelement.h>
#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <mvmfc/MvRct.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
constexpr int MAX_COMBINATIES = 1000;

bool Mirrored(const structWapeningCombinatie& a, const structWapeningCombinatie& b)
{
    return b.aantal1 == a.aantal1b && b.diameter1 == a.diameter1b && b.aantal1b == a.aantal1 &&
           b.diameter1b == a.diameter1 && b.aantal2 == a.aantal2b && b.diameter2 == a.diameter2b &&
           b.aantal2b == a.aantal2 && b.diameter2b == a.diameter2;
}

CString GroupText(bool balk, int aantal, double diameter)
{
    CString tekst;
    const bool geheel = diameter == std::floor(diameter + 0.5);
    if (balk)
    {
        if (geheel)
            tekst.Format("%d\xD8%2.0f  ", aantal, diameter);
        else
            tekst.Format("%d\xD8%4.1f", aantal, diameter);
    }
    else
    {
        if (geheel)
            tekst.Format("\xD8%2.0f-%d  ", diameter, aantal);
        else
            tekst.Format("\xD8%4.1f-%d", diameter, aantal);
    }
    return tekst;
}

CString LayerText(bool balk, int aantal, double diameter, int aantalB, double diameterB)
{
    if (aantal < 1)
        return CString();
    CString tekst = GroupText(balk, aantal, diameter);
    if (aantalB >= 1)
    {
        CString beide;
        beide.Format("%s + %s", tekst.GetString(), GroupText(balk, aantalB, diameterB).GetString());
        return beide;
    }
    return tekst;
}
} // namespace

std::unique_ptr<CWapeningCombinatieArray> CBetonRekenen::GenerateCombinations(int R, const double* diameters,
                                                                              int count, double W, double t,
                                                                              int v, int metLaag2)
{
    if (!CheckLayerRoom(nullptr, R))
        return nullptr;
    auto lijst = std::make_unique<CWapeningCombinatieArray>();
    int added = 0;
    // W lies between the outer stirrups. Two legs keep each (W - 2 s) / 2 between their own stirrups, and
    // a row is as wide as its fuller leg.
    const int benen = FaceLegs(R);
    const double Wb = benen == 1 ? W : (W - 2.0 * (invoer.zijDekking + invoer.beugelDiameter)) / 2.0;
    auto rij = [&](int k, double d, int c, double dj)
    {
        double breedste = 0.0;
        for (int been = 0; been < benen; ++been)
        {
            const LegBars staven = BarsInLeg(k, c, benen, been);
            breedste = std::max(breedste, staven.aantal * d + staven.aantalB * dj +
                                              (staven.aantal + staven.aantalB - 1) * t);
        }
        return breedste;
    };
    auto genereer = [&]() -> void
    {
        for (int i = 0; i < count; ++i)
        {
            const double d = diameters[i];
            const double aantalMax = benen * (std::floor((Wb - d) / (d + t)) + 1.0);
            if (!(aantalMax >= 2.0))
                continue;
            // No face holds more bars than the cap of a list; this also bounds a width that is no number.
            const int nMax = static_cast<int>(std::min(aantalMax, double{MAX_COMBINATIES + 1}));
            for (int k = 2; k <= nMax; ++k)
            {
                const int m = nMax - k;
                if (!AddCombination(*lijst, R, &added, k, d, 0, 0.0, 0, 0.0, 0, 0.0))
                    return;
                if (metLaag2 && k == nMax && !AddCombination(*lijst, R, &added, k, d, 0, 0.0, 2, d, 0, 0.0))
                    return;
                for (int j = std::max(0, i - v); j <= std::min(count - 1, i + v); ++j)
                {
                    if (j == i)
                        continue;
                    const double dj = diameters[j];
                    for (int c = 1; c <= m; ++c)
                    {
                        const double C = rij(k, d, c, dj);
                        if (C > Wb)
                            break;
                        if (!AddCombination(*lijst, R, &added, k, d, c, dj, 0, 0.0, 0, 0.0))
                            return;
                        // the 2nd layer where layer 1 holds no further bar d
                        const bool vol = benen == 1 ? C > W - t - d : rij(k + 1, d, c, dj) > Wb;
                        if (metLaag2 && vol && !AddCombination(*lijst, R, &added, k, d, c, dj, 2, d, 0, 0.0))
                            return;
                    }
                }
            }
        }
    };
    genereer();

    // Clean-up: odd counts in both groups under the symmetric filter, and later mirrors of a combination.
    const bool symmetrisch = invoer.filter.toepassen && invoer.filter.symmetrischSelectie;
    for (INT_PTR i = 0; i < lijst->GetSize();)
    {
        const structWapeningCombinatie& c = lijst->GetAt(i);
        if (symmetrisch && c.aantal1 % 2 != 0 && c.aantal1b % 2 != 0)
        {
            lijst->RemoveAt(i);
            continue;
        }
        for (INT_PTR j = i + 1; j < lijst->GetSize(); ++j)
        {
            if (Mirrored(c, lijst->GetAt(j)))
            {
                lijst->RemoveAt(j);
                break;
            }
        }
        ++i;
    }
    return lijst;
}

std::unique_ptr<CWapeningCombinatieArray>
CBetonRekenen::GenerateCombinationsFromLists(int R, const double* diameters, int count,
                                             const double* spacings, int spacingCount, double, double t,
                                             int v, int)
{
    auto lijst = std::make_unique<CWapeningCombinatieArray>();
    int added = 0;
    for (int i = 0; i < count; ++i)
    {
        const double d = diameters[i];
        for (int k = 0; k < spacingCount; ++k)
        {
            const double s = spacings[k];
            if (!AddCombination(*lijst, R, &added, static_cast<int>(s), d, 0, 0.0, 0, 0.0, 0, 0.0))
                return lijst;
            for (int j = std::max(0, i - v); j <= std::min(count - 1, i + v); ++j)
            {
                if (j == i)
                    continue;
                for (int k2 = 0; k2 < spacingCount; ++k2)
                {
                    const double s2 = spacings[k2];
                    if (1.0 / (1.0 / s2 + 1.0 / s) - d >= t &&
                        !AddCombination(*lijst, R, &added, static_cast<int>(s), d, static_cast<int>(s2),
                                        diameters[j], 0, 0.0, 0, 0.0))
                        return lijst;
                }
            }
        }
    }
    return lijst;
}

CString CBetonRekenen::GeenCombinaties(int R)
{
    const CMvRct teksten("TXT_LEGE_TABEL");
    if (teksten.GetCount() < 10)
        return teksten.GetCount() > 2 ? teksten.GetText(2) : CString();
    const CalculationInput::Vlak& v = invoer.vlak[R];
    const bool balk = invoer.elementType == 0;
    if (v.diameters.empty() || (!balk && v.hohAfstanden.empty()))
        return teksten.GetText(6);
    // Two bars of the smallest diameter at the minimum spacing are the least a beam's face holds, one in
    // each leg of a face in two.
    const double W = GetSectionWidth(R, 1);
    const double d = v.diameters.front();
    if (balk && FaceLegs(R) == 2)
    {
        double midden = 0.0, Wb = 0.0;
        LegBand(R, 0, midden, Wb);
        if (Wb < d)
        {
            CString reden;
            if (teksten.GetCount() > 11 && krlib::FormatFits(teksten.GetText(11), "ff"))
                reden.Format(teksten.GetText(11), Wb, d);
            return reden;
        }
    }
    else if (balk && W < 2.0 * d + v.tussenruimte)
    {
        CString reden;
        if (krlib::FormatFits(teksten.GetText(7), "fff"))
            reden.Format(teksten.GetText(7), W, d, v.tussenruimte);
        return reden;
    }
    // The face's list as the combinations page makes it, without the filter.
    const int filter = invoer.filter.toepassen;
    invoer.filter.toepassen = 0;
    alleenTellen = true;
    const int n = static_cast<int>(v.diameters.size());
    const std::unique_ptr<CWapeningCombinatieArray> lijst =
        balk ? GenerateCombinations(R, v.diameters.data(), n, W, v.tussenruimte, v.diamVariatie, v.wap2eLaag)
             : GenerateCombinationsFromLists(R, v.diameters.data(), n, v.hohAfstanden.data(),
                                             static_cast<int>(v.hohAfstanden.size()), W, v.tussenruimte,
                                             v.diamVariatie, v.wap2eLaag);
    alleenTellen = false;
    invoer.filter.toepassen = filter;
    const INT_PTR zonderFilter = lijst ? lijst->GetSize() : 0;
    if (zonderFilter > 0 && filter)
    {
        CString reden;
        if (krlib::FormatFits(teksten.GetText(8), "d"))
            reden.Format(teksten.GetText(8), static_cast<int>(zonderFilter));
        return reden;
    }
    if (zonderFilter == 0 && invoer.detailleringsEisen)
        return teksten.GetText(9);
    return teksten.GetText(2);
}

bool CBetonRekenen::AddCombination(CWapeningCombinatieArray& lijst, int R, int* added, int aantal1,
                                   double diameter1, int aantal1b, double diameter1b, int aantal2,
                                   double diameter2, int aantal2b, double diameter2b)
{
    if (*added >= MAX_COMBINATIES)
    {
        if (alleenTellen)
            return false;
        // One message for each face that reaches the cap, which it names.
        CString tekst;
        tekst.Format(MeldingTekst(3), MAX_COMBINATIES);
        Melding(CMvRct("TXT_GEEN_RUIMTE").GetText(R == 0 ? 2 : 3) + ": " + tekst, MB_ICONWARNING);
        return false;
    }
    const int fit =
        FitCheck(R, aantal1, diameter1, aantal1b, diameter1b, aantal2, diameter2, aantal2b, diameter2b);
    if (fit == -1)
        return false;
    if (fit == 0 && invoer.detailleringsEisen)
        return true;
    structWapeningCombinatie c;
    c.aantal1 = aantal1;
    c.diameter1 = diameter1;
    c.aantal1b = aantal1b;
    c.diameter1b = diameter1b;
    c.aantal2 = aantal2;
    c.diameter2 = diameter2;
    c.aantal2b = aantal2b;
    c.diameter2b = diameter2b;
    c.past = fit;
    // Bars that would leave the concrete or their cover are never offered, whatever the detailing asks.
    if (!CheckBarRoom(R, c))
        return true;
    if (invoer.filter.toepassen && !FilterCheck(R, c))
        return true;
    lijst.Add(c);
    ++*added;
    return true;
}

int CBetonRekenen::FitCheck(int R, int aantal1, double diameter1, int aantal1b, double diameter1b,
                            int aantal2, double diameter2, int aantal2b, double diameter2b) const
{
    const double Dmax = std::max({diameter1, diameter1b, diameter2, diameter2b});
    auto telt = [](int n, double d) { return std::fabs(n * d) < DBL_EPSILON ? 999.0 : d; };
    const double Dmin = std::min({telt(aantal1, diameter1), telt(aantal1b, diameter1b),
                                  telt(aantal2, diameter2), telt(aantal2b, diameter2b)});
    const int staafType = KRFRMLIB_StaafTypeUitIndex(invoer.elementType);
    double sMax = 0.0;
    if (invoer.elementType == 0)
    {
        double sMin = 0.0;
        KRBET_bepaal_min_tussenruimte(staafType, Dmax, invoer.grootsteKorrel, &sMin);
        KRBET_max_hoh(Norm(), staafType, Breedte, Hoogte, Dmin, 0, &sMax);
        // Layer 1 lies in each leg of the face between that leg's stirrups.
        const int benen = FaceLegs(R);
        int fit = 1;
        for (int been = 0; been < benen; ++been)
        {
            const LegBars staven = BarsInLeg(aantal1, aantal1b, benen, been);
            double midden = 0.0, Wf = 0.0;
            LegBand(R, been, midden, Wf);
            const double vrij = Wf - staven.aantal * diameter1 - staven.aantalB * diameter1b;
            // counts from a file may be any int
            const double n = static_cast<double>(staven.aantal) + staven.aantalB;
            // The clear distance between the bars of layer 1; one bar has the whole free width.
            double s = n > 1 ? vrij / (n - 1) : vrij;
            if (R == 0 && invoer.stortSleuf > s && n - 2 > 0)
                s = (vrij - invoer.stortSleuf) / (n - 2);
            if (sMin > s || s > sMax)
                fit = 0;
        }
        return fit;
    }
    if (doorsnede == nullptr)
        return -1;
    double se = aantal1;
    if (aantal1b != 0 && aantal1 != 0)
        se = 1.0 / (1.0 / aantal1b + 1.0 / aantal1);
    KRBET_max_hoh(Norm(), staafType, Breedte, Hoogte, Dmin, 0, &sMax);
    return se > sMax ? 0 : 1;
}

int CBetonRekenen::FilterCheck(int R, const structWapeningCombinatie& combinatie)
{
    const CalculationInput::Filter& f = invoer.filter;
    if (!f.toepassen)
        return 1;
    if (f.minOppervlakSelectie || f.maxOppervlakSelectie)
    {
        const double As = GetArea(combinatie);
        if ((f.minOppervlakSelectie && As < f.minOppervlak) ||
            (f.maxOppervlakSelectie && As > f.maxOppervlak))
            return 0;
    }
    if (!(f.minMuSelectie || f.maxMuSelectie || f.minPercentageSelectie || f.maxPercentageSelectie ||
          f.minMrepSelectie || f.maxMrepSelectie))
        return 1;
    const CombinatieWaarden w = ComputeCombination(combinatie, R);
    const double MRd = std::fabs(w.MRd) / 1e6, MR = std::fabs(w.MR) / 1e6;
    if ((f.minMuSelectie && f.minMu > MRd) || (f.maxMuSelectie && MRd > f.maxMu))
        return 0;
    const double minimum = f.minPercentage * 100.0, maximum = f.maxPercentage * 100.0;
    if ((f.minPercentageSelectie && w.ratio < minimum) || (f.maxPercentageSelectie && w.ratio > maximum))
        return 0;
    if ((f.minMrepSelectie && f.minMrep > MR) || (f.maxMrepSelectie && MR > f.maxMrep))
        return 0;
    return 1;
}

void CBetonRekenen::GetCombinationTexts(const structWapeningCombinatie& c, CString& laag1,
                                        CString& laag2) const
{
    const bool balk = invoer.elementType == 0;
    laag1 = LayerText(balk, c.aantal1, c.diameter1, c.aantal1b, c.diameter1b);
    laag2 = LayerText(balk, c.aantal2, c.diameter2, c.aantal2b, c.diameter2b);
}

double CBetonRekenen::GetArea(const structWapeningCombinatie& c) const
{
    if (invoer.elementType != 0)
    {
        // A slab: the width over the spacing bars of each group, as the capacity lays them (Breedte / s,
        // not rounded), so that the area printed is the area computed with.
        double As = 0.0;
        for (const auto& [s, d] : {std::pair{c.aantal1, c.diameter1}, std::pair{c.aantal1b, c.diameter1b},
                                   std::pair{c.aantal2, c.diameter2}, std::pair{c.aantal2b, c.diameter2b}})
            if (s >= 1 && d > 0.0)
                As += Breedte / s * KRBET_WapOpp(d);
        return As;
    }
    int aantallen1[2] = {c.aantal1, c.aantal1b}, aantallen2[2] = {c.aantal2, c.aantal2b};
    const double diameters1[2] = {c.diameter1, c.diameter1b}, diameters2[2] = {c.diameter2, c.diameter2b};
    double As = 0.0;
    KRBET_opp_diameter(Norm(), 2, aantallen1, diameters1, 2, aantallen2, diameters2, &As);
    return As;
}
