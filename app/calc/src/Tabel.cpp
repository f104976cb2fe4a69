// The table calculation: every marked combination of each requested face, its row, remarks and details,
// then the section-wide results and the shear part.
#include <vlbcalc/BetonRekenen.h>

#include <krbet/bending.h>
#include <krbet/materials.h>
#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <mvmfc/MvRct.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr double NMM_PER_KNM = 1e6;
constexpr int MAX_STAVEN = 1000; // bars of one group

bool IsMinimumStatus(int status)
{
    return status == KRBET_STATUS_MCR_NL || status == KRBET_STATUS_MCR_EN ||
           status == KRBET_STATUS_ASMIN_NL || status == KRBET_STATUS_ASMIN_EN;
}

// What a result keeps when the calculation refuses its project: the input and the covers, nothing computed.
CBerekeningResultaat Refused(CBerekeningResultaat resultaat)
{
    auto geweigerd = std::make_unique<structBerekeningResultaat>();
    geweigerd->berekend = false;
    geweigerd->invoer = std::move(resultaat->invoer);
    geweigerd->dekkingen = resultaat->dekkingen;
    return geweigerd;
}
} // namespace

CBerekeningResultaat CBetonRekenen::CalculateTable()
{
    // Every result holds the input and the covers as read, before the crack checks write their results into
    // the cover records; a refused project's holds nothing else.
    auto resultaat = std::make_unique<structBerekeningResultaat>();
    resultaat->invoer = invoer;
    resultaat->dekkingen = MinimumCovers();
    // A field outside its range is named after the message that the section cannot be made.
    if (!invoer.invoerFout.IsEmpty())
    {
        Melding(MeldingTekst(1) + "\n" + invoer.invoerFout, MB_ICONERROR);
        return Refused(std::move(resultaat));
    }
    if (doorsnede == nullptr || invoer.geometrieFout ||
        !CreateSection(invoer.elementType, vorm, Hoogte, Breedte, Hoogte1, Breedte1, Breedte2, Hoogte2,
                       HoogteDruklaag, invoer.betonKwaliteit, invoer.betonKwaliteitDruklaag))
    {
        Melding(MeldingTekst(1), MB_ICONERROR);
        return Refused(std::move(resultaat));
    }
    // No bars can be placed where a dimension does not hold its covers: the message names it. A face without
    // room while the other has some (a T-beam's thin flange) leaves its combinations to CheckBarRoom, which
    // names those that do not fit.
    RoomShortage tekort;
    if (!CheckLayerRoom(&tekort, 0) && !CheckLayerRoom(&tekort, 1))
    {
        const CString regel = CMvRct("TXT_GEEN_RUIMTE").GetText(0);
        CString reden;
        if (krlib::FormatFits(regel, "sff"))
            reden.Format(regel, tekort.maat.GetString(), tekort.waarde, tekort.minimum);
        Melding(reden.IsEmpty() ? MeldingTekst(1) : MeldingTekst(1) + "\n" + reden, MB_ICONERROR);
        return Refused(std::move(resultaat));
    }
    if (!invoer.bovenSelectie && !invoer.onderSelectie)
    {
        Melding(MeldingTekst(8), MB_ICONERROR);
        return Refused(std::move(resultaat));
    }

    // Per face the combinations marked for the table (-1 while the face has no list), and those of them
    // refused because their bars do not lie within the concrete.
    int gemarkeerd[2] = {-1, -1};
    int geweigerd[2] = {0, 0};
    bool lagenGeweigerd[2] = {false, false}; // of them, some for the distance of their layers
    resultaat->buitenContour = buitenContour;
    resultaat->laagContour = laagContour;
    if (!CreateMaterials(resultaat.get()))
    {
        Melding(MeldingTekst(1), MB_ICONERROR);
        return Refused(std::move(resultaat));
    }
    resultaat->kxMax = GetKxMax();

    for (int R = 0; R < 2; ++R)
    {
        if (!(R == 0 ? invoer.bovenSelectie : invoer.onderSelectie))
        {
            DetermineSectionQuantities(6);
            continue;
        }
        if (combinaties[R] == nullptr)
            continue;
        int i = 0;
        gemarkeerd[R] = 0;
        // The list stays the page's: the fit result goes into a copy.
        for (structWapeningCombinatie combinatie : *combinaties[R])
        {
            if (!combinatie.buiging && !combinatie.detail)
                continue;
            if (combinatie.buiging)
                ++gemarkeerd[R];
            // A stored combination whose bars would leave the concrete or their cover is not computed as if
            // they fitted: it is named with the dimension that lacks.
            RoomShortage buiten;
            if (!CheckBarRoom(R, combinatie, &buiten))
            {
                resultaat->geweigerd[R].push_back(RefusalText(R, combinatie, buiten));
                if (combinatie.buiging)
                {
                    ++geweigerd[R];
                    lagenGeweigerd[R] = lagenGeweigerd[R] || buiten.lagen;
                }
                continue;
            }
            const int fit = FitCheck(R, combinatie.aantal1, combinatie.diameter1, combinatie.aantal1b,
                                     combinatie.diameter1b, combinatie.aantal2, combinatie.diameter2,
                                     combinatie.aantal2b, combinatie.diameter2b);
            if (fit == -1)
                return Refused(std::move(resultaat));
            if (fit == 0 && invoer.detailleringsEisen)
                continue;
            combinatie.past = fit != 0 ? 1 : 0;
            const CombinatieWaarden w = ComputeCombination(combinatie, R);
            if (combinatie.buiging)
                AddRow(*resultaat, R, combinatie, w);
            if (combinatie.detail)
                MakeDetails(*resultaat, R, i++, combinatie, w);
        }
    }

    for (int R = 0; R < 2; ++R)
        if (R == 0 ? invoer.bovenSelectie : invoer.onderSelectie)
            resultaat->tweedeLaagReden[R] = SecondLayerRemark(R);

    CString weigeringen;
    for (const std::vector<CString>& regels : resultaat->geweigerd)
        for (const CString& regel : regels)
            weigeringen += (weigeringen.IsEmpty() ? "" : "\n") + regel;
    if (!weigeringen.IsEmpty())
        MvMessageBoxRegular(weigeringen, MeldingTekst(0), MB_ICONWARNING);
    LegeTabellen(*resultaat, gemarkeerd, geweigerd, lagenGeweigerd);
    CreateShearSection(resultaat->afschuiving);
    if (dLangs >= resultaat->afschuiving.h)
        dLangs = resultaat->afschuiving.h - 1.0;
    SectionWideResults(*resultaat);
    ShearPart(*resultaat);
    return resultaat;
}

CString CBetonRekenen::RefusalText(int R, const structWapeningCombinatie& combinatie,
                                   const RoomShortage& tekort) const
{
    const CMvRct teksten("TXT_GEEN_RUIMTE");
    CString laag1, laag2;
    GetCombinationTexts(combinatie, laag1, laag2);
    laag1.TrimRight();
    laag2.TrimRight();
    if (!laag2.IsEmpty())
        laag1 += " / " + laag2;
    CString tekst;
    if (tekort.lagen)
    {
        // The least distance in whole millimetres up.
        const CString regel = teksten.GetText(4);
        if (teksten.GetCount() >= 5 && krlib::FormatFits(regel, "ssff"))
            tekst.Format(regel, teksten.GetText(2 + R).GetString(), laag1.GetString(), tekort.waarde,
                         std::ceil(tekort.minimum - 1e-9));
        return tekst;
    }
    const CString regel = teksten.GetText(1);
    if (teksten.GetCount() >= 4 && krlib::FormatFits(regel, "sssff"))
        tekst.Format(regel, teksten.GetText(2 + R).GetString(), laag1.GetString(), tekort.maat.GetString(),
                     tekort.waarde, tekort.minimum);
    return tekst;
}

CString CBetonRekenen::SecondLayerRemark(int R) const
{
    const CalculationInput::Vlak& v = invoer.vlak[R];
    if (!v.wap2eLaag || invoer.elementType != 0 || v.diameters.empty())
        return CString();
    // The smallest diameter's 2nd layer lies least deep and keeps the least distance from its 1st: where it
    // does not fit, none does. A 1st layer without room is said by the face's own rules.
    const double d = *std::min_element(v.diameters.begin(), v.diameters.end());
    structWapeningCombinatie c;
    c.aantal1 = 2;
    c.diameter1 = d;
    if (!CheckBarRoom(R, c))
        return CString();
    c.aantal2 = 2;
    c.diameter2 = d;
    RoomShortage tekort;
    const CMvRct teksten("TXT_GEEN_RUIMTE");
    if (CheckBarRoom(R, c, &tekort) || teksten.GetCount() < 7)
        return CString();
    const CString vlak = teksten.GetText(2 + R);
    const CString regel = teksten.GetText(tekort.lagen ? 5 : 6);
    CString tekst;
    if (tekort.lagen && krlib::FormatFits(regel, "sfff"))
        tekst.Format(regel, vlak.GetString(), tekort.waarde, d, tekort.minimum);
    else if (!tekort.lagen && krlib::FormatFits(regel, "sffsff"))
        tekst.Format(regel, vlak.GetString(), v.afstandTussenLagen, d, tekort.maat.GetString(), tekort.waarde,
                     tekort.minimum);
    return tekst;
}

void CBetonRekenen::LegeTabellen(structBerekeningResultaat& resultaat, const int (&gemarkeerd)[2],
                                 const int (&geweigerd)[2], const bool (&lagen)[2])
{
    const CMvRct teksten("TXT_LEGE_TABEL");
    if (teksten.GetCount() < 11)
        return;
    CString melding;
    for (int R = 0; R < 2; ++R)
    {
        if (!(R == 0 ? invoer.bovenSelectie : invoer.onderSelectie) || !resultaat.regels[R].empty())
            continue;
        CString reden;
        if (gemarkeerd[R] < 0 || combinaties[R]->IsEmpty())
            reden = GeenCombinaties(R);
        else if (gemarkeerd[R] == 0)
            reden = teksten.GetText(3);
        else
        {
            // Some marked ones meet no detailing requirement, or each is refused: for its bars' room, or some
            // for the distance of their layers.
            const int regel = geweigerd[R] != gemarkeerd[R] ? 4 : lagen[R] ? 10 : 5;
            reden.Format(teksten.GetText(regel), gemarkeerd[R]);
        }
        resultaat.leegReden[R] = teksten.GetText(R) + " " + reden;
        melding += (melding.IsEmpty() ? "" : "\n") + resultaat.leegReden[R];
    }
    // Told as well where no printout is read: standard error in a run without a window.
    if (!melding.IsEmpty())
        MvMessageBoxRegular(melding, MeldingTekst(0), MB_ICONWARNING);
}

void CBetonRekenen::SectionWideResults(structBerekeningResultaat& resultaat)
{
    // Both are computed on the concrete alone, so that they do not depend on the combination computed
    // last: 7.3.2 takes sigma_s from the longitudinal steel, handed over as the section's steel for it.
    KRBET_Set_Drsn_LangsWapening(Norm(), doorsnede.get(), 0, nullptr, 0);
    KRBET_Set_MateriaalDwarskrachtBetonStaal(Norm(), doorsnede.get(), staal[0].get());
    KRBET_MINWAP_7_3_2 record{};
    int status = 0;
    EN2_P11_7_3_2(Norm(), doorsnede.get(), 0.0, -2.0, 0.0, 0, &record, &status);
    KRBET_CopyWapRes(&resultaat.wapRes, &record.wapRes);
    record = KRBET_MINWAP_7_3_2{};
    EN2_P11_7_3_2(Norm(), doorsnede.get(), 0.0, +2.0, 0.0, 0, &record, &status);
    KRBET_MaxWapRes(&resultaat.wapRes, &resultaat.wapRes, &record.wapRes);
    KRBET_Set_MateriaalDwarskrachtBetonStaal(Norm(), doorsnede.get(), staal[1].get());

    for (const double richting : {+2.0, -2.0})
    {
        // The least moment at which a concrete part in tension reaches its own fctm (a thin stronger layer at
        // the tension face cracks after the concrete under it), as the rules take it when they compare a
        // capacity with it.
        double Mcr = 0.0;
        KRBET_BepaalScheurMoment(Norm(), doorsnede.get(), richting, 0.0, &Mcr);
        const double kNm = static_cast<float>(Mcr) / static_cast<float>(NMM_PER_KNM);
        (richting > 0.0 ? resultaat.McrBoven : resultaat.McrOnder) = kNm;
    }
}

CombinatieWaarden CBetonRekenen::ComputeCombination(const structWapeningCombinatie& combinatie, int R)
{
    CombinatieWaarden w;
    if (invoer.elementType == 0)
        SetBeamBars(combinatie, R);
    else
        SetSlabBars(combinatie, R);
    DetermineSectionQuantities(6);
    w.status = GetMomentCapacity(R, &w.MRd, &w.z);
    const int minimumFlag = IsMinimumStatus(w.status) ? 1 : 0;
    w.kx = GetKx(R, minimumFlag);
    w.As = GetArea(combinatie);
    w.ratio = GetReinforcementRatio(R, minimumFlag, w.As);
    CrackCheck(R, combinatie, w);
    // A service moment above the design resistance is none the member may carry: the frequent and the
    // quasi-permanent moments lie below the design moment, which lies below MRd (also when MRd credits
    // only part of the bars, 9.2.1.1(1)).
    if (w.status != KRBET_STATUS_GEEN_EVENWICHT && std::fabs(w.MR) > std::fabs(w.MRd))
    {
        w.MR = w.MRd;
        w.MRBegrensd = true;
    }
    return w;
}

int CBetonRekenen::GetMomentCapacity(int R, double* MRd, double* z)
{
    int status = KRBET_STATUS_ONGELDIGE_INVOER;
    *MRd = 0.0;
    *z = 0.0;
    if (doorsnede == nullptr)
        return status;
    KRBET_Bepaal_Opneembaar_Moment(Norm(), doorsnede.get(), 0.0, R == 0 ? +2.0 : -2.0, 1, 0, 999999.0, 1.0,
                                   0.0, 0.0, 0, MRd, z, 1, 0, 0, 0.0, 0, 0, &status);
    return status;
}

const KRBET_MNK_PUNT* CBetonRekenen::CapaciteitsPunt(int R, int minimumFlag)
{
    if (doorsnede == nullptr)
        return nullptr;
    const int diagram = minimumFlag && doorsnede->diagrammen[MNK_UGT_MINIMUMWAPENING].nPunten > 0
                            ? MNK_UGT_MINIMUMWAPENING
                            : MNK_UGT;
    KRBET_MNK_DIAGRAM& d = doorsnede->diagrammen[diagram];
    // The point is read from the diagram it belongs to: compute the diagram when it is empty.
    if (d.nPunten < 1)
    {
        int flag = 0;
        KRBET_Bepaal_MnkDiagram(Norm(), doorsnede.get(), 0.0, diagram, 0, 5, 1, &flag, 0);
    }
    if (d.nPunten < 1 || d.pPunten == nullptr)
        return nullptr;
    return R == 0 ? &d.pPunten[d.nPunten - 1] : &d.pPunten[0];
}

double CBetonRekenen::GetKx(int R, int minimumFlag)
{
    const KRBET_MNK_PUNT* p = CapaciteitsPunt(R, minimumFlag);
    return p != nullptr && p->d != 0.0 ? p->xu / p->d : 0.0;
}

double CBetonRekenen::GetReinforcementRatio(int R, int minimumFlag, double As)
{
    const KRBET_MNK_PUNT* p = CapaciteitsPunt(R, minimumFlag);
    if (p == nullptr || p->d == 0.0 || Breedte == 0.0)
        return 0.0;
    return As / (p->d * Breedte) * 100.0;
}

double CBetonRekenen::GetKxMax()
{
    DetermineSectionQuantities(6);
    const Materiaal* beton = KRBET_GetBetonMatDrukzijde(doorsnede.get(), 0, 1.0);
    const double fck = Bepaal_fck(beton);
    const double epsCu = EN2_P11_3_1_1_eps_cu23_mat(beton);
    return EN2_P11_NA_6_1_h9_d(Norm(), doorsnede.get(), 0.0, staal[0].get(), fck, epsCu);
}

void CBetonRekenen::CrackArguments(int R, double afstand[2], double nominaal[2], int* beugels)
{
    const double dB = invoer.beugelDiameter;
    const double cover = dekking[R].dekkingBeugel;
    *beugels = dB > 0.1 ? 2 : 1;
    afstand[0] = dB + cover;
    afstand[1] = cover;
    nominaal[0] = invoer.minDekking[R].staaf.dCnom;
    nominaal[1] = invoer.minDekking[R].beugel.dCnom;
    // kx of wmax divides by the cmin,dur the cover printout shows (structural class after Table 4.3N).
    KRBET_Set_Drsn_CminDur(Norm(), doorsnede.get(), std::max(invoer.minDekking[R].staaf.dCminDur, 0.0));
}

void CBetonRekenen::CrackCheck(int R, const structWapeningCombinatie& combinatie, CombinatieWaarden& w)
{
    w.melding101 = 0;
    // The cover record is the calculation's copy: the project's own record is left as it was.
    EN_min_dekking_inv& record = invoer.minDekking[R];
    GetMinimumCover(R, std::max(combinatie.diameter1, combinatie.diameter1b), record, w.cNom);
    w.cNomBeugel = record.beugel.dCnom;

    double afstand[2], nominaal[2];
    int beugels = 0;
    CrackArguments(R, afstand, nominaal, &beugels);
    const int klasse = dekking[R].milieuKlasse;
    const double teken = R == 0 ? +1.0 : -1.0;
    if (invoer.scheurBerekeningsType == 2)
    {
        KRBET_SCHEURWIJDTE scheur{};
        CTussenResultaten tussen;
        int status = 1;
        KRBET_Bepaal_Scheurwijdte(Norm(), doorsnede.get(), klasse, afstand, nominaal, 0, beugels, 0.0, teken,
                                  1, 0, 0, 0, 23, &w.MR, &scheur, &status, tussen.Handle());
        EN2_Delete_TussenResultaten(&scheur.tussen);
        if (const KRBET_SCHEUR_TUSSEN* r = tussen.Scheur())
        {
            w.melding101 = r->bHcEfVerhoogd ? 1 : 0;
            // The average diameter of the sort: the equivalent diameter of the crack width.
            w.scheurWaarde = r->phi;
            w.MRBegrensd = r->bSigmaK3Grens != 0;
        }
        return;
    }
    double x = 0.0;
    CTussenResultaten tussen; // tells whether sigma_s = k3 fyk set MR
    KRBET_Scheur_Volledig(Norm(), doorsnede.get(), klasse, afstand, nominaal, beugels, 0.0, teken, 2, &x, &x,
                          &w.scheurWaarde, &x, &x, &x, &w.MR, &x, tussen.Handle());
    if (const KRBET_SCHEUR_TUSSEN* r = tussen.Scheur())
        w.MRBegrensd = r->bSigmaK3Grens != 0;
}

double CBetonRekenen::LaagLijn(int R, double* richting) const
{
    const double dB = invoer.beugelDiameter;
    *richting = R == 0 ? -1.0 : 1.0;
    return R == 0 ? doorsnede->zBoven - dekking[0].dekkingBeugel - dB
                  : doorsnede->zOnder + dekking[1].dekkingBeugel + dB;
}

void CBetonRekenen::LegStaaf(double x, double y, double d, double aantal, int positie, double richting)
{
    KRBET_LANGSWAPITEM item{};
    KRBET_SetLangsWapItem(&item, x, y + richting * d / 2.0, d, positie, 2, staal[0].get(), aantal, aantal, 0,
                          0, 0.0, 0, 0.0, 0.0, 0);
    langsWapening.push_back(item);
}

int CBetonRekenen::SetBeamBars(const structWapeningCombinatie& c, int R)
{
    if (doorsnede == nullptr)
        return 0;
    const bool boven = R == 0;
    double richting = 0.0;
    const double y1 = LaagLijn(R, &richting);
    langsWapening.clear();
    auto staaf = [&](double x, double y, double d, int positie)
    { LegStaaf(x, y, d, 1.0, positie, richting); };

    // A count below 1 is an absent group. A group holds no more bars than a list holds combinations; a
    // count beyond that (from a damaged file) lays no bars, and the rules then find no capacity.
    auto aantal = [](int n) { return n < 1 ? 0 : n <= MAX_STAVEN ? n : -1; };
    const int n1 = aantal(c.aantal1), n1b = aantal(c.aantal1b), n2 = aantal(c.aantal2),
              n2b = aantal(c.aantal2b);
    if (n1 < 0 || n1b < 0 || n2 < 0 || n2b < 0)
    {
        KRBET_Set_Drsn_LangsWapening(Norm(), doorsnede.get(), 0, nullptr, 0);
        return 0;
    }
    // Layer 1 of each leg evenly between the leg's stirrups, about its middle; layer 2 at the leg's middle,
    // the face's layer distance further in. Layer 2 is laid whenever the combination holds it, so that the
    // capacity is that of the bars the row's area counts.
    const int benen = FaceLegs(R);
    const double a = vlak[R].afstandTussenLagen;
    const double y2 = boven ? y1 - c.diameter1 / 2.0 - a + c.diameter2 / 2.0
                            : y1 + c.diameter1 / 2.0 + a - c.diameter2 / 2.0;
    for (int been = 0; been < benen; ++been)
    {
        const LegBars laag1 = BarsInLeg(n1, n1b, benen, been);
        double midden = 0.0, Wf = 0.0;
        LegBand(R, been, midden, Wf);
        const int n = laag1.aantal + laag1.aantalB;
        const double stap = n > 1 ? (Wf - c.diameter1) / (n - 1) : 0.0;
        for (int k = 0; k < n; ++k)
            staaf(midden + (k - (n - 1) / 2.0) * stap, y1, k < laag1.aantal ? c.diameter1 : c.diameter1b,
                  boven ? 1 : 0);
    }
    if (n2 >= 1)
    {
        for (int been = 0; been < benen; ++been)
        {
            const LegBars laag2 = BarsInLeg(n2, n2b, benen, been);
            double midden = 0.0, Wf = 0.0;
            LegBand(R, been, midden, Wf);
            for (int k = 0; k < laag2.aantal; ++k)
                staaf(midden, y2, c.diameter2, boven ? 3 : 2);
            for (int k = 0; k < laag2.aantalB; ++k)
                staaf(midden, y2, c.diameter2b, boven ? 3 : 2);
        }
    }

    KRBET_Set_Drsn_LangsWapening(Norm(), doorsnede.get(), static_cast<int>(langsWapening.size()),
                                 langsWapening.data(), 0);
    if (boven)
        KRBET_Set_Drsn_Pos_LangsWapening(Norm(), doorsnede.get(), y1 - c.diameter1, doorsnede->zOnder);
    else
        KRBET_Set_Drsn_Pos_LangsWapening(Norm(), doorsnede.get(), doorsnede->zBoven, y1 + c.diameter1);
    return 1;
}

int CBetonRekenen::SetSlabBars(const structWapeningCombinatie& c, int R)
{
    if (doorsnede == nullptr)
        return 0;
    const bool boven = R == 0;
    double richting = 0.0;
    const double y1 = LaagLijn(R, &richting);
    langsWapening.clear();
    auto staaf = [&](double x, double y, double d, double aantal, int positie)
    { LegStaaf(x, y, d, aantal, positie, richting); };
    // A group counts with a diameter and a spacing of at least 1 mm.
    auto telt = [](int hoh, double d) { return hoh >= 1 && d != 0.0; };

    const double se = telt(c.aantal1b, c.diameter1b) && c.aantal1 != 0
                          ? 1.0 / (1.0 / c.aantal1b + 1.0 / c.aantal1)
                          : c.aantal1;
    for (const auto& [hoh, d] : {std::pair{c.aantal1, c.diameter1}, std::pair{c.aantal1b, c.diameter1b}})
    {
        if (!telt(hoh, d))
            continue;
        const double aantal = Breedte / hoh / 2.0;
        staaf(Breedte / 2.0 - se / 2.0, y1, d, aantal, boven ? 1 : 0);
        staaf(Breedte / 2.0 + se / 2.0, y1, d, aantal, boven ? 1 : 0);
    }
    if (telt(c.aantal2, c.diameter2) || telt(c.aantal2b, c.diameter2b))
    {
        const double a = vlak[R].afstandTussenLagen;
        for (const auto& [hoh, d] : {std::pair{c.aantal2, c.diameter2}, std::pair{c.aantal2b, c.diameter2b}})
        {
            if (!telt(hoh, d))
                continue;
            const double y2 =
                boven ? y1 - c.diameter1 / 2.0 - a + d / 2.0 : y1 + c.diameter1 / 2.0 + a - d / 2.0;
            staaf(Breedte / 2.0, y2, d, Breedte / hoh, boven ? 3 : 2);
        }
    }

    KRBET_Set_Drsn_LangsWapening(Norm(), doorsnede.get(), static_cast<int>(langsWapening.size()),
                                 langsWapening.data(), 0);
    double zA = 0.0, zB = 0.0, x = 0.0;
    KRBET_Bepaal_Ligging_Wapening(Norm(), doorsnede.get(), &zA, &zB, &x, &x, 0);
    KRBET_Set_Drsn_Pos_LangsWapening(Norm(), doorsnede.get(), zA, zB);
    return 1;
}

void CBetonRekenen::AddRow(structBerekeningResultaat& resultaat, int R, const structWapeningCombinatie& c,
                           const CombinatieWaarden& w) const
{
    structUitvoerRegel regel;
    GetCombinationTexts(c, regel.laag1, regel.laag2);
    regel.As = GetArea(c);
    regel.MRd = w.MRd / NMM_PER_KNM;
    regel.MR = w.MR / NMM_PER_KNM;
    regel.kx = w.kx;
    regel.wapeningsPercentage = w.ratio;
    regel.scheurWaarde = w.scheurWaarde;
    regel.z = w.z;
    regel.melding101 = w.melding101;

    int& bits = resultaat.opmerkingBits[R];
    auto opmerking = [&](const char* nummer, int bit)
    {
        if (!regel.opmerkingen.IsEmpty())
            regel.opmerkingen += ",";
        regel.opmerkingen += nummer;
        bits |= bit;
    };
    if (w.status == KRBET_STATUS_GEEN_EVENWICHT)
        opmerking("5", OPMERKING_BREUK);
    else if (w.status == KRBET_STATUS_MCR_NL || w.status == KRBET_STATUS_MCR_EN)
        opmerking("6", OPMERKING_MCR);
    else if (w.status == KRBET_STATUS_ASMIN_NL || w.status == KRBET_STATUS_ASMIN_EN)
        opmerking("7", OPMERKING_ASMIN);
    if (w.kx > resultaat.kxMax)
        opmerking("2", OPMERKING_KX);
    // Each bar set against its own cover: the main bars lie a stirrup diameter inside the stirrups.
    const double dB = invoer.beugelDiameter > 0.1 ? invoer.beugelDiameter : 0.0;
    if (w.cNom > dekking[R].dekkingBeugel + dB + 1e-9 ||
        (dB > 0.0 && w.cNomBeugel > dekking[R].dekkingBeugel + 1e-9))
        opmerking("3", OPMERKING_DEKKING);
    if (c.past == 0)
        opmerking("4", OPMERKING_PAST_NIET);
    if (w.MRBegrensd)
        opmerking("8", OPMERKING_MR_BEGRENSD);
    if (w.melding101)
        opmerking("101", 0);
    resultaat.regels[R].push_back(regel);
}
