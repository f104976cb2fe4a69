// Detail records of a combination: the strength detail at the capacity point and the crack detail.
#include <vlbcalc/BetonRekenen.h>

#include <krbet/bending.h>
#include <krbet/materials.h>
#include <krutl/utl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace
{
constexpr double NMM_PER_KNM = 1e6;
constexpr int MAX_HOOGTES = 50;
const double SAMENVOEGEN = static_cast<double>(0.1f); // heights closer than this are one
constexpr double BEMONSTERING = 0.1;                  // strains are taken this far either side of a height
constexpr double TEKENEN = 0.01;                      // and drawn this far
} // namespace

void CBetonRekenen::InsertOutlineHeight(std::vector<double>& hoogtes, double z)
{
    for (auto it = hoogtes.begin(); it != hoogtes.end(); ++it)
    {
        if (z <= *it + SAMENVOEGEN)
        {
            if (z <= *it - SAMENVOEGEN)
                hoogtes.insert(it, z);
            return;
        }
    }
}

double CBetonRekenen::StrainAt(const KRBET_MNK_PUNT& punt, double z) const
{
    const double zb = doorsnede->zOnder, zt = doorsnede->zBoven;
    if (std::fabs(zt - zb) < 1e-10)
        return punt.rekOnder;
    return punt.rekOnder + (punt.rekBoven - punt.rekOnder) * (z - zb) / (zt - zb);
}

void CBetonRekenen::MakeDetails(structBerekeningResultaat& resultaat, int R, int i,
                                const structWapeningCombinatie& combinatie, const CombinatieWaarden& w)
{
    for (int k = 0; k < 2; ++k)
    {
        std::vector<structDetail>& details = resultaat.details[R * 2 + k];
        details.resize(static_cast<size_t>(i) + 1);
        structDetail& detail = details[static_cast<size_t>(i)];
        if (k == 0)
        {
            // Where the capacity credits only part of the bars (9.2.1.1(1) Note 2: As / 1.25 under the Dutch
            // annex, As / 1.2 under the recommended values), the strength detail shows that section, the one
            // whose capacity the row holds.
            const double deler = w.status == KRBET_STATUS_MCR_NL || w.status == KRBET_STATUS_MCR_EN
                                     ? KRBET_GetMinimumWapeningFactor(Norm())
                                     : 1.0;
            const bool verminderd = std::isfinite(deler) && deler > 1.0;
            std::vector<double> factoren;
            if (verminderd)
            {
                for (KRBET_LANGSWAPITEM& item : langsWapening)
                {
                    factoren.push_back(item.dFactor);
                    item.dFactor /= deler;
                }
                KRBET_Set_Drsn_LangsWapening(Norm(), doorsnede.get(), static_cast<int>(langsWapening.size()),
                                             langsWapening.data(), 0);
            }
            int flag = 0;
            KRBET_Bepaal_MnkDiagram(Norm(), doorsnede.get(), 0.0, MNK_UGT, 0, 5, 1, &flag, 0);
            const KRBET_MNK_DIAGRAM& d = doorsnede->diagrammen[MNK_UGT];
            if (d.nPunten > 0 && d.pPunten != nullptr)
                FillDetail(detail, R == 0 ? d.pPunten[d.nPunten - 1] : d.pPunten[0], MNK_UGT, combinatie);
            else
                GetCombinationTexts(combinatie, detail.laag1, detail.laag2);
            if (verminderd)
            {
                // The bars as they were, for the crack detail and the next combination.
                for (size_t j = 0; j < langsWapening.size(); ++j)
                    langsWapening[j].dFactor = factoren[j];
                KRBET_Set_Drsn_LangsWapening(Norm(), doorsnede.get(), static_cast<int>(langsWapening.size()),
                                             langsWapening.data(), 0);
            }
            continue;
        }

        detail.MR = w.MR / NMM_PER_KNM;
        if (vorm == VORM_RECHTHOEK || invoer.scheurBerekeningsType == 2)
        {
            GetCombinationTexts(combinatie, detail.laag1, detail.laag2);
            CrackDetail(detail, R, w.MR);
            continue;
        }
        double afstand[2], nominaal[2], x[8];
        int beugels = 0;
        CrackArguments(R, afstand, nominaal, &beugels);
        KRBET_Scheur_Volledig(Norm(), doorsnede.get(), dekking[R].milieuKlasse, afstand, nominaal, beugels,
                              0.0, w.MR, 1, &x[0], &x[1], &x[2], &x[3], &x[4], &x[5], &x[6], &x[7], nullptr);
        // The crack state is the one the rules report for this check, under the laws of the crack check.
        if (doorsnede->bScheurToestand)
            FillDetail(detail, doorsnede->scheurToestand, MNK_BGT_QUASI_BLIJVEND, combinatie);
        else
            GetCombinationTexts(combinatie, detail.laag1, detail.laag2);
    }
}

void CBetonRekenen::FillDetail(structDetail& detail, const KRBET_MNK_PUNT& punt, MNK_diagrammen soort,
                               const structWapeningCombinatie& combinatie)
{
    detail.toestand = punt.iToestand;
    GetCombinationTexts(combinatie, detail.laag1, detail.laag2);
    detail.xu = punt.xu;
    detail.d = punt.d;
    detail.z = punt.z;
    detail.vezel = punt.dVezel;
    detail.rek1 = punt.rekOnder;
    detail.rek2 = punt.rekBoven;
    detail.toestandTekst =
        CString(punt.szToestand, static_cast<int>(strnlen(punt.szToestand, sizeof punt.szToestand)));
    detail.zwaartelijn = doorsnede->dZwaartelijn;

    detail.niveaus.assign(static_cast<size_t>(std::max(punt.nNiveaus, 0)), structDetailNivo{});
    for (size_t j = 0; j < detail.niveaus.size(); ++j)
    {
        const KRBET_NIVO& bron = punt.pNiveaus[j];
        structDetailNivo& n = detail.niveaus[j];
        n.soort = bron.soort;
        n.positie = bron.positie;
        n.rek = bron.rek;
        n.spanning = bron.spanning;
        n.krachtPositie = bron.krachtPositie;
        n.kracht = bron.kracht;
        if (bron.soort == 1)
        {
            n.As = bron.As;
            n.diameter = bron.diameter;
            n.aantal = bron.aantal;
            n.aantal2 = bron.aantal2;
        }
    }
    StressOutlines(detail, punt, soort);
}

// Each part's block is drawn with the law its levels' stresses come from, a crack state's with the crack
// check's (linear, none in tension), so that it reaches the stress printed at its most compressed fibre.
void CBetonRekenen::StressOutlines(structDetail& detail, const KRBET_MNK_PUNT& punt,
                                   MNK_diagrammen soort) const
{
    const int delen = std::max(doorsnede->nOppervlakken, 0);
    detail.spanningsContouren.assign(static_cast<size_t>(delen), structBetonSpanningContour{});
    for (int j = 0; j < delen; ++j)
    {
        const BETON_OPPERVLAK& deel = doorsnede->pOppervlakken[j];
        KRBET_PARABOLEN wet;
        const KRBET_PARABOLEN* sigmaEps =
            KRBET_GetSigmaEpsDiagram_Beton(deel.pMateriaal, soort, &wet) != 0 ? &wet : nullptr;
        const double za = deel.zMin, zb = deel.zMax;
        const double epsA = StrainAt(punt, za), epsB = StrainAt(punt, zb);

        std::vector<double> hoogtes{za, zb};
        const int takken = sigmaEps != nullptr ? std::max(sigmaEps->nPunten - 1, 0) : 0;
        // Where a branch of the diagram begins or ends beyond the part (the strain line reaches its strain
        // there), the part's outline runs to its own edge: the heights are taken there.
        auto opDeel = [&](double z) { return std::isfinite(z) ? std::clamp(z, za, std::max(za, zb)) : z; };
        for (int t = 0; t < takken && static_cast<int>(hoogtes.size()) < MAX_HOOGTES; ++t)
        {
            const KRBET_PARABOOL_SEGMENT& tak = sigmaEps->pSegmenten[t];
            const double z1 = opDeel(KRBET_FindEps(tak.epsBegin, za, epsA, zb, epsB));
            double z2 = z1;
            int m = 1;
            if (std::fabs(tak.a) > DBL_EPSILON)
            {
                z2 = opDeel(KRBET_FindEps(tak.epsEind, za, epsA, zb, epsB));
                const double verschil = std::fabs(z1 - z2);
                m = verschil < 1e9 ? std::min(10, static_cast<int>(verschil) / 10) : 10;
            }
            for (int u = 1; u <= m && static_cast<int>(hoogtes.size()) < MAX_HOOGTES; ++u)
            {
                const double z = z1 + (u - 1) * (z2 - z1) / m;
                if (std::isfinite(z))
                    InsertOutlineHeight(hoogtes, z);
            }
        }

        // (at the part's ends its own stress: taken beyond them, a block on a steep strain stood wider than
        // the stress of its fibre)
        auto sigma = [&](double z)
        {
            double waarde = 0.0;
            KRUTL_GetWaardeUitParabolen(sigmaEps, StrainAt(punt, std::clamp(z, za, std::max(za, zb))),
                                        &waarde);
            return waarde;
        };
        structBetonSpanningContour& omtrek = detail.spanningsContouren[static_cast<size_t>(j)];
        omtrek.push_back({0.0, hoogtes.front()});
        omtrek.push_back({sigmaEps != nullptr ? sigma(hoogtes.front()) : 0.0, hoogtes.front()});
        for (size_t h = 1; h < hoogtes.size(); ++h)
        {
            const double z = hoogtes[h];
            omtrek.push_back({sigmaEps != nullptr ? sigma(z - BEMONSTERING) : 0.0, z - TEKENEN});
            omtrek.push_back({sigmaEps != nullptr ? sigma(z + BEMONSTERING) : 0.0, z + TEKENEN});
        }
        omtrek.push_back({0.0, hoogtes.back()});
    }
}

void CBetonRekenen::CrackDetail(structDetail& detail, int R, double MR)
{
    detail.toestand = 0;
    double afstand[2], nominaal[2];
    int beugels = 0;
    CrackArguments(R, afstand, nominaal, &beugels);
    const int klasse = dekking[R].milieuKlasse;
    if (invoer.scheurBerekeningsType == 2)
    {
        double x = 0.0;
        KRBET_Bepaal_Scheurwijdte(Norm(), doorsnede.get(), klasse, afstand, nominaal, 0, beugels, 0.0, MR, 0,
                                  0, 0, 0, 23, &x, &detail.scheurRecord, &detail.scheurStatus,
                                  detail.tussenResultaten.Handle());
        // The detail's own handle is the one owner of the intermediate results.
        EN2_Delete_TussenResultaten(&detail.scheurRecord.tussen);
    }
    else
    {
        double x[8];
        KRBET_Scheur_Volledig(Norm(), doorsnede.get(), klasse, afstand, nominaal, beugels, 0.0, MR, 1, &x[0],
                              &x[1], &x[2], &x[3], &x[4], &x[5], &x[6], &x[7],
                              detail.tussenResultaten.Handle());
    }
    detail.MR = MR / NMM_PER_KNM;
}
