// The calculation over a project document.
#include <vlbcalc/Document.h>

#include <vlbdoc/InvoerBereik.h>
#include <vlbdoc/VelbarnDoc.h>

#include <cstdlib>
#include <cstring>

namespace
{
std::vector<double> ListOf(void (CWapening::*lees)(int, double**, int*) const, const CWapening& w, int face)
{
    double* values = nullptr;
    int count = 0;
    (w.*lees)(face, &values, &count);
    std::vector<double> out(values, values + (values != nullptr ? count : 0));
    std::free(values);
    return out;
}
} // namespace

CalculationInput InputFromDocument(CVelbarnDoc& doc)
{
    CalculationInput in;
    in.norm = doc.GetNorm();
    in.referentiePeriode = doc.algemeen.referentiePeriode.ValueField();
    in.project = doc.algemeen.project;
    in.onderdeel = doc.algemeen.onderdeel;
    in.dimensies = doc.algemeen.dimensies;
    in.datum = doc.algemeen.datum;
    in.bestand = doc.GetPathName();

    CGeometrie& g = doc.geometrie;
    in.vorm = g.vorm;
    in.breedte = g.b.ValueField();
    in.hoogte = g.h.ValueField();
    in.breedte1 = g.b1.ValueField();
    in.hoogte1 = g.h1.ValueField();
    in.hoogte2 = g.b2.ValueField();
    in.breedte2 = g.h2.ValueField();
    in.betonKwaliteit = g.betonKwaliteit;
    in.betonNaam = CString(g.betonNaam, static_cast<int>(strnlen(g.betonNaam, sizeof g.betonNaam)));
    in.elementType = g.elementType;
    in.druklaag = g.druklaag;
    in.hoogteDruklaag = g.hoogteDruklaag.ValueField();
    in.betonKwaliteitDruklaag = g.betonKwaliteitDruklaag;
    in.geometrieFout = g.geometrieFout;
    in.invoerFout = vlbdoc::InvoerFout(doc);

    CWapening& w = doc.wapening;
    for (int face = 0; face < 2; ++face)
    {
        CalculationInput::Vlak& v = in.vlak[face];
        v.diameters = ListOf(&CWapening::GetDiameters, w, face);
        v.diamVariatie = w.diamVariatie[face].ValueField();
        v.tussenruimte = w.tussenruimte[face].ValueField();
        // A slab has one layer: the second a beam had is kept for when it is a beam again.
        v.wap2eLaag = g.elementType == 0 ? w.wap2eLaag[face] : 0;
        v.afstandTussenLagen = w.afstandTussenLagen[face].ValueField();
        v.hohAfstanden = ListOf(&CWapening::GetHohAfstanden, w, face);
    }
    in.theta = w.theta.ValueField();
    in.staalSoort = w.staalSoort;
    in.detailleringsEisen = w.detailleringsEisen;
    in.beugelDiameter = w.beugelDiameter.ValueField();
    in.staalSoortBeugel = w.staalSoortBeugel;
    double* spacings = nullptr;
    int count = 0;
    w.GetBeugelAfstanden(&spacings, &count);
    in.beugelAfstanden.assign(spacings, spacings + (spacings != nullptr ? count : 0));
    std::free(spacings);
    in.oppLangswapening = w.oppLangswapening;
    in.posLangswapening = w.posLangswapening.ValueField();
    in.posLangswapUser = w.posLangswapUser;
    in.langswapening = w.langswapening;
    in.stortSleuf = w.stortSleuf.ValueField();
    in.grootsteKorrel = w.grootsteKorrel.ValueField();
    in.inwendigeHefboomsArm = w.inwendigeHefboomsArm;
    in.aantalBeugelSneden = w.aantalBeugelSneden.ValueField();
    in.beugelSnedeBerekening = w.beugelSnedeBerekening;

    CDekking& d = doc.dekking;
    for (int face = 0; face < 2; ++face)
    {
        in.milieuKlasse[face] = d.milieuKlasse[face];
        in.dekkingBeugel[face] = d.dekkingBeugel[face].ValueField();
        in.minDekking[face] = d.minDekking[face];
    }
    in.zijDekking = d.zijDekking.ValueField();

    in.bovenSelectie = doc.combinaties.bovenSelectie;
    in.onderSelectie = doc.combinaties.onderSelectie;

    CFilter& f = doc.filter;
    CalculationInput::Filter& uit = in.filter;
    uit.toepassen = f.filterToepassenSelectie;
    uit.minOppervlakSelectie = f.minOppervlakSelectie;
    uit.maxOppervlakSelectie = f.maxOppervlakSelectie;
    uit.minOppervlak = f.minOppervlak.ValueField();
    uit.maxOppervlak = f.maxOppervlak.ValueField();
    uit.minPercentageSelectie = f.minPercentageSelectie;
    uit.maxPercentageSelectie = f.maxPercentageSelectie;
    uit.minPercentage = f.minPercentage.ValueField();
    uit.maxPercentage = f.maxPercentage.ValueField();
    uit.minMuSelectie = f.minMuSelectie;
    uit.maxMuSelectie = f.maxMuSelectie;
    uit.minMu = f.minMu.ValueField();
    uit.maxMu = f.maxMu.ValueField();
    uit.minMrepSelectie = f.minMrepSelectie;
    uit.maxMrepSelectie = f.maxMrepSelectie;
    uit.minMrep = f.minMrep.ValueField();
    uit.maxMrep = f.maxMrep.ValueField();
    uit.symmetrischSelectie = f.symmetrischSelectie;

    in.typeSpanRekBeton = doc.instellingBerekening.typeSpanRekBeton;
    in.typeSpanRekStaal = doc.instellingBerekening.typeSpanRekStaal;
    in.scheurBerekeningsType = doc.instellingBerekening.scheurBerekeningsType;
    return in;
}

BOOL CBetonRekenenGenerator::Generate(CVelbarnDoc& document, CWapeningCombinatieArray& top,
                                      CWapeningCombinatieArray& bottom)
{
    const CalculationInput in = InputFromDocument(document);
    // A project the checks refuse has no combinations.
    if (!in.invoerFout.IsEmpty())
        return FALSE;
    CBetonRekenen calc;
    calc.ReadInput(in);
    if (!calc.CreateSection(in.elementType, in.vorm, in.hoogte, in.breedte, in.hoogte1, in.breedte1,
                            in.breedte2, in.hoogte2, in.druklaag ? in.hoogteDruklaag : 0, in.betonKwaliteit,
                            in.betonKwaliteitDruklaag))
        return FALSE;
    if (in.filter.toepassen)
    {
        calc.CreateLongitudinalSteel(in.staalSoort);
        calc.CreateShearSteel(std::atoi(in.staalSoortBeugel));
    }
    CWapeningCombinatieArray* uit[2] = {&top, &bottom};
    for (int face = 0; face < 2; ++face)
    {
        const CalculationInput::Vlak& v = in.vlak[face];
        const double W = calc.GetSectionWidth(face, 1);
        const int n = static_cast<int>(v.diameters.size());
        std::unique_ptr<CWapeningCombinatieArray> lijst =
            in.elementType != 0
                ? calc.GenerateCombinationsFromLists(face, v.diameters.data(), n, v.hohAfstanden.data(),
                                                     static_cast<int>(v.hohAfstanden.size()), W,
                                                     v.tussenruimte, v.diamVariatie, v.wap2eLaag)
                : calc.GenerateCombinations(face, v.diameters.data(), n, W, v.tussenruimte, v.diamVariatie,
                                            v.wap2eLaag);
        uit[face]->RemoveAll();
        if (lijst)
            uit[face]->Copy(*lijst);
    }
    calc.FreeSection();
    return TRUE;
}

BOOL CBetonRekenenGenerator::PreviewContouren(CVelbarnDoc& document, std::vector<ContourPunt>& doorsnede,
                                              std::vector<ContourPunt>& druklaag,
                                              std::vector<std::vector<ContourPunt>>& banden)
{
    doorsnede.clear();
    druklaag.clear();
    banden.clear();
    const CalculationInput in = InputFromDocument(document);
    CBetonRekenen calc;
    calc.ReadInput(in);
    const BOOL gelukt =
        calc.CreateContour(in.vorm, in.hoogte, in.breedte, in.hoogte1, in.breedte1, in.breedte2, in.hoogte2,
                           in.druklaag ? in.hoogteDruklaag : 0, doorsnede, druklaag);
    if (gelukt)
        calc.CreateLayerContours(banden);
    calc.FreeSection();
    return gelukt;
}

BOOL CBetonRekenenGenerator::NominaleDekking(CVelbarnDoc& document, EN_min_dekking_inv (&records)[2],
                                             double (&nominaal)[2][2])
{
    const CalculationInput in = InputFromDocument(document);
    CBetonRekenen calc;
    calc.ReadInput(in);
    for (int face = 0; face < 2; ++face)
    {
        const std::vector<double>& d = in.vlak[face].diameters;
        const double kleinste = d.empty() ? 8.0 : d.front();
        const double grootste = d.empty() ? 8.0 : d.back();
        calc.GetMinimumCover(face, kleinste, records[face], nominaal[face][0]);
        calc.GetMinimumCover(face, grootste, records[face], nominaal[face][1]);
    }
    calc.FreeSection();
    return TRUE;
}

double CBetonRekenenGenerator::MinAfstandTussenLagen(CVelbarnDoc& document, int face)
{
    const CalculationInput in = InputFromDocument(document);
    CBetonRekenen calc;
    calc.ReadInput(in);
    const double minimum = calc.LeastLayerDistanceOfFace(face);
    calc.FreeSection();
    return minimum;
}

void CBetonRekenenGenerator::CombinatieTeksten(CVelbarnDoc& document, const CWapeningCombinatieArray& lijst,
                                               CStringArray& regels)
{
    CBetonRekenen calc;
    calc.ReadInput(InputFromDocument(document));
    regels.RemoveAll();
    for (INT_PTR i = 0; i < lijst.GetSize(); ++i)
    {
        CString laag1, laag2;
        calc.GetCombinationTexts(lijst[i], laag1, laag2);
        regels.Add(laag2.IsEmpty() ? laag1 : laag1 + " + " + laag2);
    }
    calc.FreeSection();
}
