// The projects the calculation tests compute.
#include "fixture.h"

#include <krdlg/dekking.h>

#include <cstdio>

namespace vlbcalc_test
{
void InitCoverRecords(CalculationInput& in)
{
    for (int R = 0; R < 2; ++R)
    {
        const std::vector<double>& d = in.vlak[R].diameters;
        InitMinimumDekkingBetgeg(in.minDekking, R, in.milieuKlasse[R], in.beugelDiameter, in.grootsteKorrel,
                                 in.referentiePeriode, in.elementType == 1, 0, 0, in.betonKwaliteit,
                                 in.betonNaam, d.empty() ? 8.0 : d.front(), 2, 0);
    }
}

CalculationInput Beam()
{
    CalculationInput in;
    in.norm = NORM_EC_NL;
    in.breedte = 300;
    in.hoogte = 500;
    in.betonKwaliteit = 30.0;
    in.betonNaam = "C30/37";
    in.staalSoort = 5; // B500B
    for (CalculationInput::Vlak& v : in.vlak)
    {
        v.diameters = {8, 10, 12, 16, 20, 25};
        v.diamVariatie = 1;
        v.tussenruimte = 30;
    }
    in.beugelDiameter = 8;
    in.beugelAfstanden = {300, 250, 200, 150, 100, 50};
    in.oppLangswapening = 1256.6; // 4Ø20
    in.langswapening = "4\xD8"
                       "20";
    in.posLangswapening = 500 - 25 - 8 - 10;
    in.milieuKlasse[0] = in.milieuKlasse[1] = MIL_XC1;
    in.dekkingBeugel[0] = in.dekkingBeugel[1] = 25;
    InitCoverRecords(in);
    return in;
}

CalculationInput Shape(int vorm, int B, int H, int B1, int H1, int H2, int B2, int elementType)
{
    CalculationInput in = Beam();
    in.vorm = static_cast<WORD>(vorm);
    in.breedte = B;
    in.hoogte = H;
    in.breedte1 = B1;
    in.hoogte1 = H1;
    in.hoogte2 = H2;  // the width labelled b2
    in.breedte2 = B2; // the height labelled h2
    in.elementType = elementType;
    return in;
}

CalculationInput TBeam()
{
    CalculationInput in = Beam();
    in.vorm = 5; // T1: flanges at the top
    in.breedte = 800;
    in.hoogte = 600;
    in.breedte1 = 250; // b1
    in.hoogte1 = 400;  // h1
    in.hoogte2 = 250;  // b2
    in.breedte2 = 400; // h2
    in.druklaag = 1;
    in.hoogteDruklaag = 80;
    in.betonKwaliteitDruklaag = 35.0;
    InitCoverRecords(in);
    return in;
}

CalculationInput Slab()
{
    CalculationInput in;
    in.norm = NORM_EC_NL;
    in.elementType = 1;
    in.breedte = 1000;
    in.hoogte = 200;
    in.betonKwaliteit = 30.0;
    in.betonNaam = "C30/37";
    in.staalSoort = 5;
    for (CalculationInput::Vlak& v : in.vlak)
    {
        v.diameters = {8, 10, 12};
        v.diamVariatie = 1;
        v.tussenruimte = 50;
        v.hohAfstanden = {100, 150, 200, 250};
    }
    in.beugelDiameter = 8;
    in.milieuKlasse[0] = in.milieuKlasse[1] = MIL_XC1;
    in.dekkingBeugel[0] = in.dekkingBeugel[1] = 20;
    in.posLangswapening = 160;
    InitCoverRecords(in);
    return in;
}

CalculationInput USection(int vorm)
{
    CalculationInput in = Beam();
    in.vorm = static_cast<WORD>(vorm);
    in.breedte = 600;
    in.hoogte = 1000;
    in.breedte1 = 200;
    in.hoogte1 = 700;
    in.zijDekking = 30;
    in.grootsteKorrel = 16;
    InitCoverRecords(in);
    return in;
}

structWapeningCombinatie Comb(int n1, double d1, int n1b, double d1b, int n2, double d2)
{
    structWapeningCombinatie c;
    c.aantal1 = n1;
    c.diameter1 = d1;
    c.aantal1b = n1b;
    c.diameter1b = d1b;
    c.aantal2 = n2;
    c.diameter2 = d2;
    c.buiging = 1;
    c.past = 1;
    return c;
}

Lists Generate(const CalculationInput& in)
{
    Lists lists;
    Norm norm(in.norm);
    CBetonRekenen calc;
    calc.ReadInput(in);
    if (!calc.CreateSection(in.elementType, in.vorm, in.hoogte, in.breedte, in.hoogte1, in.breedte1,
                            in.breedte2, in.hoogte2, in.druklaag ? in.hoogteDruklaag : 0, in.betonKwaliteit,
                            in.betonKwaliteitDruklaag))
        return lists;
    if (in.filter.toepassen)
    {
        calc.CreateLongitudinalSteel(in.staalSoort);
        calc.CreateShearSteel(std::atoi(in.staalSoortBeugel));
    }
    for (int R = 0; R < 2; ++R)
    {
        const CalculationInput::Vlak& v = in.vlak[R];
        const double W = calc.GetSectionWidth(R, 1);
        if (in.elementType != 0)
            lists.face[R] = calc.GenerateCombinationsFromLists(
                R, v.diameters.data(), static_cast<int>(v.diameters.size()), v.hohAfstanden.data(),
                static_cast<int>(v.hohAfstanden.size()), W, v.tussenruimte, v.diamVariatie, v.wap2eLaag);
        else
            lists.face[R] =
                calc.GenerateCombinations(R, v.diameters.data(), static_cast<int>(v.diameters.size()), W,
                                          v.tussenruimte, v.diamVariatie, v.wap2eLaag);
        if (lists.face[R])
            for (structWapeningCombinatie& c : *lists.face[R])
                c.buiging = 1;
    }
    calc.FreeSection();
    return lists;
}

namespace
{
void Line(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Line(std::string& out, const char* format, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    out += buffer;
    out += '\n';
}

std::string Utf8(const CString& s)
{
    return s.ToUtf8();
}
} // namespace

std::string Dump(const structBerekeningResultaat& r)
{
    std::string out;
    Line(out, "kxMax %.4f  Asmin %.1f  AswMin %.1f  McrBoven %.2f  McrOnder %.2f", r.kxMax, r.wapRes.dAsMin,
         r.AswMin, r.McrBoven, r.McrOnder);
    for (int R = 0; R < 2; ++R)
    {
        Line(out, "face %d  bits 0x%02x", R, r.opmerkingBits[R]);
        for (const structUitvoerRegel& g : r.regels[R])
            Line(out, "%-22s %-12s %6.0f %7.1f %7.1f %5.0f %6.4f %6.4f %5.1f %d %s", Utf8(g.laag1).c_str(),
                 Utf8(g.laag2).c_str(), g.As, g.MRd, g.MR, g.z, g.kx, g.wapeningsPercentage / 100.0,
                 g.scheurWaarde, g.melding101, g.opmerkingen.GetString());
        for (const CString& regel : r.geweigerd[R])
            Line(out, "refused %s", Utf8(regel).c_str());
    }
    const structAfschuiving& a = r.afschuiving;
    Line(out,
         "shear bw %.0f h %.0f Asl %.1f d %.1f [%s] vRdc %.3f VRdc %.0f vRdmax %.3f VRdmax %.0f z %.1f %d/%d",
         a.bw, a.h, a.Asl, a.dEffectief, Utf8(a.langswapeningTekst).c_str(), a.vRdc, a.VRdc, a.vRdmax,
         a.VRdmax, a.hefboomsarm.z, a.hefboomsarm.iGevraagd, a.hefboomsarm.iGebruikt);
    Line(out, "stirrups legs %d Asw %.1f", a.aantalSneden, a.Asw);
    for (const structBeugel& b : a.beugels)
        Line(out, "  s %.0f vRds %.3f VRds %.0f", b.s, b.vRds, b.VRds);
    for (int i = 0; i < r.meldingen.GetCount(); ++i)
        Line(out, "  message %d", r.meldingen.Lijst()->pMeldingen[i].iNummer);
    for (int k = 0; k < 4; ++k)
        for (const structDetail& d : r.details[k])
        {
            Line(out, "detail %d/%d %s %s toestand %d xu %.1f d %.1f z %.1f vezel %.1f rek %.6f %.6f MR %.1f",
                 k / 2, k % 2, Utf8(d.laag1).c_str(), Utf8(d.laag2).c_str(), d.toestand, d.xu, d.d, d.z,
                 d.vezel, d.rek1, d.rek2, d.MR);
            for (const structDetailNivo& n : d.niveaus)
                Line(out, "  nivo %d %.1f %.6f %.1f %.1f %.0f %.1f", n.soort, n.positie, n.rek, n.spanning,
                     n.krachtPositie, n.kracht, n.As);
            for (const structBetonSpanningContour& c : d.spanningsContouren)
                Line(out, "  outline %zu points", c.size());
            if (const KRBET_SCHEUR_TUSSEN* t = d.tussenResultaten.Scheur())
                Line(out, "  crack type %d sigmaS %.1f wk %.3f wmax %.3f sigmaLim %.1f", t->iType, t->sigmaS,
                     t->wk, t->wmax, t->sigmaLim);
        }
    return out;
}
} // namespace vlbcalc_test
