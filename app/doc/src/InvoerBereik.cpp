// The table of the fields of a project with their ranges, and the checks the pages, the project file and
// the calculation make with it.
#include <vlbdoc/InvoerBereik.h>

#include "Record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <krlib/texts.h>
#include <krutl/contour.h>
#include <mvmfc/MvException.h>
#include <mvmfc/MvRct.h>
#include <vlbdoc/VelbarnDoc.h>

// The helpers live apart from vlbdoc, which other sources of the library take in whole.
namespace vlbdoc::bereik
{
namespace
{
using V = InvoerVeld;
using R = InvoerRecord;
using B = VeldBereik;

// The most combinations a face's generation makes; a stored list holds no more.
constexpr double kMaxCombinaties = 1000;
// Dimensions of a section and the distances inside it, mm: from the 50 mm that a round section and the
// room between the bars need up to the 10000 mm beyond which no rectangle takes its bars.
constexpr double kMinMaat = 50, kMaxMaat = 10000;
// Covers, spacings and distances between bars, mm.
constexpr double kMaxAfstand = 1000;
// Bar diameters of the reinforcing steel, mm.
constexpr double kMinStaaf = 4, kMaxStaaf = 50;
// The clear distance between bars is at least 20 mm (EN 1992-1-1 8.2(2)), mm.
constexpr double kMinTussenruimte = 20;
// The yield strengths of reinforcing steel (EN 1992-1-1 Annex C), N/mm2.
constexpr double kMinFyk = 220, kMaxFyk = 600;
// Areas in mm2 and moments in kNm of the filter and the shear check.
constexpr double kMaxOppervlak = 1e8, kMaxMoment = 1e6;

template <class T>
double AsDouble(T value)
{
    return static_cast<double>(value);
}

B Getal(V veld, const char* sleutel, R record, double min, double max, double (*getal)(CVelbarnDoc&),
        const char* eigenBericht = nullptr)
{
    return {veld, sleutel, record, B::Getal, min, max, {}, 0, getal, nullptr, eigenBericht, min, nullptr};
}

// A number of which the pages and the calculation take only what can be built (from bouwbaar); a project
// file of an earlier version may hold less, which zet replaces when the project opens.
B Bouwbaar(B bereik, double bouwbaar, void (*zet)(CVelbarnDoc&, double))
{
    bereik.min = bouwbaar;
    bereik.zet = zet;
    return bereik;
}

B Keuze(V veld, const char* sleutel, R record, std::initializer_list<int> keuzes,
        double (*getal)(CVelbarnDoc&))
{
    B b{veld, sleutel, record, B::Keuze, 0, 0, {}, 0, getal, nullptr, nullptr, 0, nullptr};
    for (int k : keuzes)
        b.keuzes[b.aantalKeuzes++] = k;
    b.min = b.bestandMin = *std::min_element(keuzes.begin(), keuzes.end());
    b.max = *std::max_element(keuzes.begin(), keuzes.end());
    return b;
}

B Lijst(V veld, const char* sleutel, double min, double max, CString& (*tekst)(CVelbarnDoc&))
{
    return {veld, sleutel, R::Wapening, B::Lijst, min, max, {}, 0, nullptr, tekst, nullptr, min, nullptr};
}

B Gelezen(V veld, const char* sleutel, double min, double max)
{
    return {veld, sleutel, R::Combinaties, B::Gelezen, min, max,    {},
            0,    nullptr, nullptr,        nullptr,    min, nullptr};
}

B Datum(V veld, const char* sleutel, R record, CString& (*tekst)(CVelbarnDoc&))
{
    return {veld, sleutel, record, B::Datum, 0, 0, {}, 0, nullptr, tekst, nullptr, 0, nullptr};
}

#define LEES(expr) [](CVelbarnDoc& d) { return AsDouble(expr); }
#define TEKST(expr)                                                                                          \
    [](CVelbarnDoc& d) -> CString& { return expr; }
#define ZET(expr) [](CVelbarnDoc& d, double waarde) { expr = waarde; }

const std::array<B, static_cast<size_t>(V::Aantal)> kVelden = {{
    Getal(V::SorteerSelectie, "SorteerSelectie", R::Document, 0, 5, LEES(d.SorteerSelectie)),
    Datum(V::Datum, "Datum", R::Algemeen, TEKST(d.algemeen.datum)),
    Getal(V::Norm, "Norm", R::Algemeen, NORM_NEN, NORM_EC_CEN, LEES(d.algemeen.norm)),
    Getal(V::ReferentiePeriode, "ReferentiePeriode", R::Algemeen, 1, 100,
          LEES(d.algemeen.referentiePeriode.ValueField()),
          "De referentieperiode moet liggen tussen %d en %d jaar"),
    Getal(V::ProfielVormType, "ProfielVormType", R::Geometrie, VORM_RECHTHOEK, VORM_ROND,
          LEES(d.geometrie.vorm)),
    Getal(V::Breedte, "Breedte", R::Geometrie, kMinMaat, kMaxMaat, LEES(d.geometrie.b.ValueField())),
    Getal(V::Hoogte, "Hoogte", R::Geometrie, kMinMaat, kMaxMaat, LEES(d.geometrie.h.ValueField())),
    Getal(V::Hoogte1, "Hoogte1", R::Geometrie, 0, kMaxMaat, LEES(d.geometrie.h1.ValueField())),
    Getal(V::Breedte1, "Breedte1", R::Geometrie, 0, kMaxMaat, LEES(d.geometrie.b1.ValueField())),
    Getal(V::B2, "Hoogte2", R::Geometrie, 0, kMaxMaat, LEES(d.geometrie.b2.ValueField())),
    Getal(V::H2, "Breedte2", R::Geometrie, 0, kMaxMaat, LEES(d.geometrie.h2.ValueField())),
    Getal(V::BetonKwaliteit, "BetonKwaliteit", R::Geometrie, 4, 200, LEES(d.geometrie.betonKwaliteit)),
    Getal(V::ElementType, "ElementType", R::Geometrie, 0, 1, LEES(d.geometrie.elementType)),
    Getal(V::Druklaag, "Druklaag", R::Geometrie, 0, 1, LEES(d.geometrie.druklaag)),
    Getal(V::HoogteDruklaag, "HoogteDruklaag", R::Geometrie, 0, kMaxMaat,
          LEES(d.geometrie.hoogteDruklaag.ValueField())),
    Getal(V::BetonKwaliteitDruklaag, "BetonkwaliteitDruklaag", R::Geometrie, 4, 200,
          LEES(d.geometrie.betonKwaliteitDruklaag)),
    Getal(V::Theta, "Theta", R::Wapening, CWapening::kThetaMin, 45.001, LEES(d.wapening.theta.ValueField())),
    Getal(V::StaalSoort, "StaalSoort", R::Wapening, 1, 9, LEES(d.wapening.staalSoort)),
    Getal(V::DetailleringsEisen, "DetailleringsEisen", R::Wapening, 0, 1,
          LEES(d.wapening.detailleringsEisen)),
    Lijst(V::DiametersBoven, "Diameters", kMinStaaf, kMaxStaaf, TEKST(d.wapening.diameters[0])),
    Lijst(V::DiametersOnder, "Diameters", kMinStaaf, kMaxStaaf, TEKST(d.wapening.diameters[1])),
    Getal(V::DiamVariatieBoven, "DiamVariatie", R::Wapening, 0, 3,
          LEES(d.wapening.diamVariatie[0].ValueField())),
    Getal(V::DiamVariatieOnder, "DiamVariatie", R::Wapening, 0, 3,
          LEES(d.wapening.diamVariatie[1].ValueField())),
    Bouwbaar(Getal(V::TussenruimteBoven, "Tussenruimte", R::Wapening, 0, kMaxAfstand,
                   LEES(d.wapening.tussenruimte[0].ValueField())),
             kMinTussenruimte, ZET(d.wapening.tussenruimte[0].ValueField())),
    Bouwbaar(Getal(V::TussenruimteOnder, "Tussenruimte", R::Wapening, 0, kMaxAfstand,
                   LEES(d.wapening.tussenruimte[1].ValueField())),
             kMinTussenruimte, ZET(d.wapening.tussenruimte[1].ValueField())),
    Getal(V::Wap2eLaagBoven, "Wap2eLaag", R::Wapening, 0, 1, LEES(d.wapening.wap2eLaag[0])),
    Getal(V::Wap2eLaagOnder, "Wap2eLaag", R::Wapening, 0, 1, LEES(d.wapening.wap2eLaag[1])),
    Getal(V::AfstandTussenLagenBoven, "AfstandTussenLagen", R::Wapening, 0, kMaxAfstand,
          LEES(d.wapening.afstandTussenLagen[0].ValueField())),
    Getal(V::AfstandTussenLagenOnder, "AfstandTussenLagen", R::Wapening, 0, kMaxAfstand,
          LEES(d.wapening.afstandTussenLagen[1].ValueField())),
    Lijst(V::HohAfstandenBoven, "HohAfstanden", 10, kMaxMaat, TEKST(d.wapening.hohAfstanden[0])),
    Lijst(V::HohAfstandenOnder, "HohAfstanden", 10, kMaxMaat, TEKST(d.wapening.hohAfstanden[1])),
    Bouwbaar(Getal(V::BeugelDiameter, "BeugelDiameter", R::Wapening, 0, kMaxStaaf,
                   LEES(d.wapening.beugelDiameter.ValueField())),
             kMinStaaf, ZET(d.wapening.beugelDiameter.ValueField())),
    {V::StaalSoortBeugel,
     "StaalSoortBeugel",
     R::Wapening,
     B::TekstGetal,
     kMinFyk,
     kMaxFyk,
     {},
     0,
     nullptr,
     TEKST(d.wapening.staalSoortBeugel),
     nullptr,
     kMinFyk,
     nullptr},
    Lijst(V::BeugelAfstanden, "BeugelAfstanden", 10, kMaxMaat, TEKST(d.wapening.beugelAfstanden)),
    Getal(V::OppLangswapening, "OppLangswapening", R::Wapening, 0, kMaxOppervlak,
          LEES(d.wapening.oppLangswapening)),
    Getal(V::PosLangswapening, "PosLangswapening", R::Wapening, 0, kMaxMaat,
          LEES(d.wapening.posLangswapening.ValueField())),
    Getal(V::StortSleuf, "StortSleuf", R::Wapening, 0, kMaxAfstand, LEES(d.wapening.stortSleuf.ValueField())),
    Getal(V::GrootsteKorrel, "GrootsteKorrel", R::Wapening, 5, 100,
          LEES(d.wapening.grootsteKorrel.ValueField())),
    Getal(V::PosLangswapUser, "PosLangswapUser", R::Wapening, 0, 1, LEES(d.wapening.posLangswapUser)),
    Keuze(V::InwendigeHefboomsArm, "InwendigeHefboomsArm", R::Wapening, {1, 3},
          LEES(d.wapening.inwendigeHefboomsArm)),
    Getal(V::AantalBeugelSneden, "AantalBeugelSneden", R::Wapening, 1, 99,
          LEES(d.wapening.aantalBeugelSneden.ValueField())),
    Getal(V::BeugelSnedeBerekening, "BeugelSnedeBerekening", R::Wapening, 0, 1,
          LEES(d.wapening.beugelSnedeBerekening)),
    Getal(V::MilieuKlasseBoven, "MilieuKlasse", R::Dekking, 1000, 1017, LEES(d.dekking.milieuKlasse[0])),
    Getal(V::MilieuKlasseOnder, "MilieuKlasse", R::Dekking, 1000, 1017, LEES(d.dekking.milieuKlasse[1])),
    Getal(V::DekkingBeugelBoven, "DekkingBeugel", R::Dekking, 0, kMaxAfstand,
          LEES(d.dekking.dekkingBeugel[0].ValueField())),
    Getal(V::DekkingBeugelOnder, "DekkingBeugel", R::Dekking, 0, kMaxAfstand,
          LEES(d.dekking.dekkingBeugel[1].ValueField())),
    Getal(V::ZijDekking, "ZijDekking", R::Dekking, 0, kMaxAfstand, LEES(d.dekking.zijDekking.ValueField())),
    Getal(V::BovenSelectie, "BovenSelectie", R::Combinaties, 0, 1, LEES(d.combinaties.bovenSelectie)),
    Getal(V::OnderSelectie, "OnderSelectie", R::Combinaties, 0, 1, LEES(d.combinaties.onderSelectie)),
    Getal(V::AantalCombinatiesBoven, "Aantal", R::Combinaties, 0, kMaxCombinaties,
          LEES(d.combinaties.combinaties[0] ? d.combinaties.combinaties[0]->GetSize() : 0)),
    Getal(V::AantalCombinatiesOnder, "Aantal", R::Combinaties, 0, kMaxCombinaties,
          LEES(d.combinaties.combinaties[1] ? d.combinaties.combinaties[1]->GetSize() : 0)),
    Gelezen(V::CombinatieAantal, "Aantal", 0, kMaxMaat),
    Gelezen(V::CombinatieDiameter, "Diameter", 0, kMaxStaaf),
    Gelezen(V::DetailSelectie, "DetailSelectie", 0, 1),
    Getal(V::FilterToepassenSelectie, "FilterToepassenSelectie", R::Filter, 0, 1,
          LEES(d.filter.filterToepassenSelectie)),
    Getal(V::MinOppervlakSelectie, "MinOppervlakSelectie", R::Filter, 0, 1,
          LEES(d.filter.minOppervlakSelectie)),
    Getal(V::MinOppervlak, "MinOppervlak", R::Filter, 0, kMaxOppervlak,
          LEES(d.filter.minOppervlak.ValueField())),
    Getal(V::MaxOppervlakSelectie, "MaxOppervlakSelectie", R::Filter, 0, 1,
          LEES(d.filter.maxOppervlakSelectie)),
    Getal(V::MaxOppervlak, "MaxOppervlak", R::Filter, 0, kMaxOppervlak,
          LEES(d.filter.maxOppervlak.ValueField())),
    Getal(V::MinPercentageSelectie, "MinPercentageSelectie", R::Filter, 0, 1,
          LEES(d.filter.minPercentageSelectie)),
    Getal(V::MinPercentage, "MinPercentage", R::Filter, 0, 100, LEES(d.filter.minPercentage.ValueField())),
    Getal(V::MaxPercentageSelectie, "MaxPercentageSelectie", R::Filter, 0, 1,
          LEES(d.filter.maxPercentageSelectie)),
    Getal(V::MaxPercentage, "MaxPercentage", R::Filter, 0, 100, LEES(d.filter.maxPercentage.ValueField())),
    Getal(V::MinMuSelectie, "MinMuSelectie", R::Filter, 0, 1, LEES(d.filter.minMuSelectie)),
    Getal(V::MinMu, "MinMu", R::Filter, 0, kMaxMoment, LEES(d.filter.minMu.ValueField())),
    Getal(V::MaxMuSelectie, "MaxMuSelectie", R::Filter, 0, 1, LEES(d.filter.maxMuSelectie)),
    Getal(V::MaxMu, "MaxMu", R::Filter, 0, kMaxMoment, LEES(d.filter.maxMu.ValueField())),
    Getal(V::MinMrepSelectie, "MinMrepSelectie", R::Filter, 0, 1, LEES(d.filter.minMrepSelectie)),
    Getal(V::MinMrep, "MinMrep", R::Filter, 0, kMaxMoment, LEES(d.filter.minMrep.ValueField())),
    Getal(V::MaxMrepSelectie, "MaxMrepSelectie", R::Filter, 0, 1, LEES(d.filter.maxMrepSelectie)),
    Getal(V::MaxMrep, "MaxMrep", R::Filter, 0, kMaxMoment, LEES(d.filter.maxMrep.ValueField())),
    Getal(V::SymmetrischSelectie, "SymmetrischSelectie", R::Filter, 0, 1, LEES(d.filter.symmetrischSelectie)),
    Keuze(V::TypeSpanRekBeton, "TypeSpanRekBeton", R::InstellingBerekening, {0, 2, 3},
          LEES(d.instellingBerekening.typeSpanRekBeton)),
    Keuze(V::TypeSpanRekStaal, "TypeSpanRekStaal", R::InstellingBerekening, {0, 1, 2},
          LEES(d.instellingBerekening.typeSpanRekStaal)),
    Getal(V::ScheurBerekeningsType, "ScheurBerekeningsType", R::InstellingBerekening, 1, 2,
          LEES(d.instellingBerekening.scheurBerekeningsType)),
}};

#undef LEES
#undef TEKST
#undef ZET

// The lines of "IDTXT_INVOER_BEREIK".
enum
{
    kBereik = 1,
    kKeuze = 2,
    kOf = 3,
    kLijstItem = 4,
    kInBestand = 5,
    kGeenGetal = 6,
    kGeenDatum = 7,
    kVervangenKop = 8,
    kVervangen = 9,
    kVervangenDatum = 10,
    kBovenMaximum = 11,
    kBeugelAfstand = 12,
    kLangswapening = 13,
    kDruklaagUit = 14,
};

CString LineText(int regel)
{
    const CMvRct teksten("IDTXT_INVOER_BEREIK");
    return regel < teksten.GetCount() ? teksten.GetText(regel) : CString();
}

// "%s" in a text line takes the arguments in order; a line of the wrong form is shown as it is.
CString Fill(const CString& vorm, std::initializer_list<CString> delen)
{
    CString uit;
    auto deel = delen.begin();
    for (int i = 0; i < vorm.GetLength(); ++i)
    {
        if (vorm[i] == '%' && i + 1 < vorm.GetLength() && vorm[i + 1] == 's' && deel != delen.end())
        {
            uit += *deel++;
            ++i;
        }
        else
            uit += vorm[i];
    }
    return uit;
}

// A number as the user reads it: whole numbers without decimals, no exponent where it is not needed.
CString Shown(double waarde)
{
    if (!std::isfinite(waarde))
        return LineText(kGeenGetal);
    CString tekst;
    if (waarde == std::floor(waarde) && std::fabs(waarde) < 1e15)
        tekst.Format("%.0f", waarde);
    else
        tekst.Format("%.7g", waarde);
    return tekst;
}

// The name line "name|unit" of the field.
void NameAndUnit(InvoerVeld veld, CString& naam, CString& eenheid)
{
    const CMvRct namen("IDTXT_INVOER_VELDEN");
    const int regel = static_cast<int>(veld);
    const CString tekst = regel < namen.GetCount() ? namen.GetText(regel) : CString(Bereik(veld).sleutel);
    const int streep = tekst.Find('|');
    naam = streep >= 0 ? tekst.Left(streep) : tekst;
    eenheid = streep >= 0 ? tekst.Mid(streep + 1) : CString();
    if (!eenheid.IsEmpty())
        eenheid = " " + eenheid;
}

bool IsAChoice(const VeldBereik& b, double waarde)
{
    return std::any_of(b.keuzes, b.keuzes + b.aantalKeuzes, [waarde](int k) { return waarde == k; });
}

// One of the field's values, or a number from the lowest given up to the field's maximum; never NaN.
bool Within(const VeldBereik& b, double waarde, double laagste)
{
    if (b.soort == B::Keuze)
        return IsAChoice(b, waarde);
    return waarde >= laagste && waarde <= b.max;
}

// A text of three numbers joined by "/", "-" or ".": day, month and year (year, month and day when the
// first has four digits). Other texts are no date form and false.
bool DateForm(const CString& tekst, int& dag, int& maand, int& jaar)
{
    int getal[3] = {}, cijfers[3] = {}, deel = 0;
    for (int i = 0; i < tekst.GetLength(); ++i)
    {
        const char c = tekst[i];
        if (c >= '0' && c <= '9')
        {
            if (++cijfers[deel] > 4)
                return false;
            getal[deel] = getal[deel] * 10 + (c - '0');
        }
        else if ((c == '/' || c == '-' || c == '.') && cijfers[deel] > 0 && deel < 2)
            ++deel;
        else
            return false;
    }
    if (deel != 2 || cijfers[2] == 0)
        return false;
    const bool jaarEerst = cijfers[0] == 4;
    dag = jaarEerst ? getal[2] : getal[0];
    maand = getal[1];
    jaar = jaarEerst ? getal[0] : getal[2];
    // A year of two digits is of this century.
    if (!jaarEerst && cijfers[2] <= 2)
        jaar += 2000;
    return true;
}

int DaysOfMonth(int maand, int jaar)
{
    const bool schrikkel = (jaar % 4 == 0 && jaar % 100 != 0) || jaar % 400 == 0;
    const int dagen[12] = {31, schrikkel ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return dagen[maand - 1];
}

// True when the text reads as a date (DateForm) that the calendar does not have: 31/02/2026.
bool IsNoDate(CString tekst)
{
    tekst.Trim(" \t");
    int dag = 0, maand = 0, jaar = 0;
    if (!DateForm(tekst, dag, maand, jaar))
        return false;
    return maand < 1 || maand > 12 || dag < 1 || dag > DaysOfMonth(maand, jaar);
}

// The date of the calendar nearest to a text that IsNoDate refuses, in its own form: the month within 1 to
// 12, the day within the month (31/02/2026 becomes 28/02/2026).
CString NearestDate(CString tekst)
{
    tekst.Trim(" \t");
    int dag = 0, maand = 0, jaar = 0;
    DateForm(tekst, dag, maand, jaar);
    maand = std::clamp(maand, 1, 12);
    dag = std::clamp(dag, 1, DaysOfMonth(maand, jaar));
    // Day and month written again with as many digits as they had, the year and the separators as they are.
    const bool jaarEerst = tekst.FindOneOf("/-.") == 4;
    const int getallen[3] = {jaarEerst ? 0 : dag, maand, jaarEerst ? dag : 0};
    const int jaarDeel = jaarEerst ? 0 : 2;
    CString uit;
    int deel = 0;
    for (int i = 0; i < tekst.GetLength();)
    {
        int einde = i;
        while (einde < tekst.GetLength() && tekst[einde] >= '0' && tekst[einde] <= '9')
            ++einde;
        if (einde == i)
        {
            uit += tekst[i++];
            continue;
        }
        CString getal = tekst.Mid(i, einde - i);
        if (deel != jaarDeel)
            getal.Format("%0*d", einde - i, getallen[deel]);
        uit += getal;
        ++deel;
        i = einde;
    }
    return uit;
}

// The first item of the text that the field refuses, or false when it takes every item.
bool FirstError(const VeldBereik& b, const CString& tekst, CString& item)
{
    if (b.soort == B::Datum)
    {
        item = tekst;
        item.Trim(" \t");
        return IsNoDate(tekst);
    }
    if (b.soort == B::TekstGetal)
    {
        double waarde = 0;
        item = tekst;
        item.Trim(" \t");
        return !LeesGetal(tekst, waarde) || waarde < b.min || waarde > b.max;
    }
    int begin = 0;
    while (begin <= tekst.GetLength())
    {
        int einde = begin;
        while (einde < tekst.GetLength() && !IsLijstScheiding(tekst[einde]))
            ++einde;
        item = tekst.Mid(begin, einde - begin);
        item.Trim(" \t");
        double waarde = 0;
        if (!item.IsEmpty() && (!LeesGetal(item, waarde) || waarde < b.min || waarde > b.max))
            return true;
        begin = einde + 1;
    }
    return false;
}

[[noreturn]] void FaalRecord(const char* sleutel, const CString& gelezen, const CString& bericht)
{
    CMvRct teksten("VELBTAB_ERRORS");
    CString tekst = teksten.GetCount() > 0 ? teksten.GetText(0) : CString("Error while reading projectfile");
    tekst += "\n" + Fill(LineText(kInBestand), {sleutel, gelezen}) + "\n" + bericht;
    AfxThrowMvException(0, tekst, 0);
}

CString RangeText(double ondergrens, double bovengrens, InvoerVeld veld)
{
    CString naam, eenheid;
    NameAndUnit(veld, naam, eenheid);
    return Fill(LineText(kBereik), {naam, Shown(ondergrens), Shown(bovengrens), eenheid});
}

CString Filled(const char* vorm, int a, int b)
{
    CString tekst;
    if (vorm == nullptr || !krlib::FormatFits(vorm, "dd"))
        return tekst;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    tekst.Format(vorm, a, b);
#pragma GCC diagnostic pop
    return tekst;
}

// Line n of a text list filled with two integers, empty when the line does not take them.
CString PageMessage(const char* lijst, int regel, int a, int b)
{
    const CMvRct teksten(lijst);
    return regel < teksten.GetCount() ? Filled(teksten.GetText(regel), a, b) : CString();
}
} // namespace
} // namespace vlbdoc::bereik

namespace vlbdoc
{

const VeldBereik& Bereik(InvoerVeld veld)
{
    using namespace bereik;
    static_assert(kVelden.size() == static_cast<size_t>(InvoerVeld::Aantal));
    return kVelden[static_cast<size_t>(veld)];
}

CString VeldNaam(InvoerVeld veld)
{
    using namespace bereik;
    CString naam, eenheid;
    NameAndUnit(veld, naam, eenheid);
    return naam;
}

CString BereikBericht(InvoerVeld veld)
{
    using namespace bereik;
    const VeldBereik& b = Bereik(veld);
    if (b.eigenBericht != nullptr)
        return Filled(b.eigenBericht, static_cast<int>(b.min), static_cast<int>(b.max));
    if (b.soort != B::Keuze)
        return RangeText(b.min, b.max, veld);
    CString waarden;
    for (int i = 0; i < b.aantalKeuzes; ++i)
    {
        if (i > 0)
            waarden += i + 1 == b.aantalKeuzes ? LineText(kOf) : CString(", ");
        waarden += Shown(b.keuzes[i]);
    }
    return Fill(LineText(kKeuze), {VeldNaam(veld), waarden});
}

bool LeesGetal(CString item, double& waarde)
{
    item.Trim(" \t");
    item.Replace(',', '.');
    const char* begin = item.GetString();
    const char* end = begin + item.GetLength();
    if (begin < end && *begin == '+')
        ++begin;
    const auto [stop, fout] = std::from_chars(begin, end, waarde);
    return begin < end && fout == std::errc() && stop == end && std::isfinite(waarde);
}

bool InBereik(InvoerVeld veld, double waarde)
{
    const VeldBereik& b = Bereik(veld);
    return bereik::Within(b, waarde, b.min);
}

bool InBestandsBereik(InvoerVeld veld, double waarde)
{
    const VeldBereik& b = Bereik(veld);
    return bereik::Within(b, waarde, b.bestandMin);
}

CString GetalFout(InvoerVeld veld, double waarde)
{
    using namespace bereik;
    return InBereik(veld, waarde) ? CString() : BereikBericht(veld);
}

CString BereikBericht(InvoerVeld veld, double min, double max)
{
    using namespace bereik;
    return RangeText(min, max, veld);
}

double MinBeugelAfstand(double beugelDiameter)
{
    using namespace bereik;
    return beugelDiameter + kMinTussenruimte;
}

CString BeugelAfstandFout(double beugelDiameter, const CString& tekst)
{
    using namespace bereik;
    int begin = 0;
    while (begin <= tekst.GetLength())
    {
        int einde = begin;
        while (einde < tekst.GetLength() && !IsLijstScheiding(tekst[einde]))
            ++einde;
        CString item = tekst.Mid(begin, einde - begin);
        item.Trim(" \t");
        double waarde = 0;
        if (LeesGetal(item, waarde) && waarde < MinBeugelAfstand(beugelDiameter))
        {
            CString naam, eenheid;
            NameAndUnit(V::BeugelAfstanden, naam, eenheid);
            return Fill(LineText(kBeugelAfstand),
                        {naam, item, Shown(kMinTussenruimte), Shown(beugelDiameter)});
        }
        begin = einde + 1;
    }
    return CString();
}

CString LangswapeningFout(double oppervlak, double b, double h)
{
    using namespace bereik;
    if (!(oppervlak > b * h))
        return CString();
    CString naam, eenheid;
    NameAndUnit(V::OppLangswapening, naam, eenheid);
    return Fill(LineText(kLangswapening), {naam, Shown(oppervlak), eenheid, Shown(b * h), eenheid});
}

CString BovenMaximum(InvoerVeld minimum, double a, InvoerVeld maximum, double b)
{
    using namespace bereik;
    CString naamA, eenheidA, naamB, eenheidB;
    NameAndUnit(minimum, naamA, eenheidA);
    NameAndUnit(maximum, naamB, eenheidB);
    return Fill(LineText(kBovenMaximum), {naamA, Shown(a), eenheidA, naamB, Shown(b), eenheidB});
}

CString TekstFout(InvoerVeld veld, const CString& tekst)
{
    using namespace bereik;
    const VeldBereik& b = Bereik(veld);
    CString item;
    if (!FirstError(b, tekst, item))
        return CString();
    if (b.soort == B::TekstGetal)
        return BereikBericht(veld);
    CString naam, eenheid;
    NameAndUnit(veld, naam, eenheid);
    if (b.soort == B::Datum)
        return Fill(LineText(kGeenDatum), {naam, item});
    return Fill(LineText(kLijstItem), {naam, item, Shown(b.min), Shown(b.max), eenheid});
}

void ControleerGelezen(InvoerVeld veld, double waarde)
{
    if (!InBestandsBereik(veld, waarde))
        WeigerGelezen(veld, waarde, Bereik(veld).sleutel);
}

void WeigerGelezen(InvoerVeld veld, double waarde, const char* sleutel)
{
    using namespace bereik;
    FaalRecord(sleutel, Shown(waarde), BereikBericht(veld));
}

void ControleerRecord(CVelbarnDoc& doc, InvoerRecord record)
{
    using namespace bereik;
    for (const VeldBereik& b : kVelden)
    {
        if (b.record != record || b.soort == B::Datum)
            continue;
        if (b.getal != nullptr)
            ControleerGelezen(b.veld, b.getal(doc));
        else if (b.tekst != nullptr)
        {
            const CString& tekst = b.tekst(doc);
            const CString fout = TekstFout(b.veld, tekst);
            if (!fout.IsEmpty())
                FaalRecord(b.sleutel, "\"" + tekst + "\"", fout);
        }
    }
}

CString VervangGeweigerd(CVelbarnDoc& doc)
{
    using namespace bereik;
    CString regels;
    for (const VeldBereik& b : kVelden)
    {
        CString naam, eenheid;
        NameAndUnit(b.veld, naam, eenheid);
        if (b.zet != nullptr && b.getal != nullptr)
        {
            const double waarde = b.getal(doc);
            if (InBereik(b.veld, waarde) || !InBestandsBereik(b.veld, waarde))
                continue;
            const double nieuw = std::clamp(waarde, b.min, b.max);
            b.zet(doc, nieuw);
            regels +=
                "\n" + Fill(LineText(kVervangen), {naam, Shown(waarde), eenheid, Shown(nieuw), eenheid});
        }
        else if (b.soort == B::Datum && IsNoDate(b.tekst(doc)))
        {
            CString& tekst = b.tekst(doc);
            const CString nieuw = NearestDate(tekst);
            regels += "\n" + Fill(LineText(kVervangenDatum), {naam, tekst, nieuw});
            tekst = nieuw;
        }
    }
    // A layer switched on without height was never calculated: it is switched off, as it was computed.
    CGeometrie& g = doc.geometrie;
    if (g.druklaag && g.hoogteDruklaag.ValueField() < 1)
    {
        regels += "\n" + Fill(LineText(kDruklaagUit), {Shown(g.hoogteDruklaag.ValueField())});
        g.druklaag = 0;
    }
    return regels.IsEmpty() ? CString() : LineText(kVervangenKop) + regels;
}

CString InvoerFout(CVelbarnDoc& doc)
{
    using namespace bereik;
    for (const VeldBereik& b : kVelden)
    {
        CString fout;
        if (b.getal != nullptr)
            fout = GetalFout(b.veld, b.getal(doc));
        else if (b.tekst != nullptr)
            fout = TekstFout(b.veld, b.tekst(doc));
        if (!fout.IsEmpty())
            return fout;
    }
    for (const auto& lijst : doc.combinaties.combinaties)
        for (INT_PTR i = 0; lijst && i < lijst->GetSize(); ++i)
        {
            const structWapeningCombinatie& c = lijst->GetAt(i);
            for (int aantal : {c.aantal1, c.aantal1b, c.aantal2, c.aantal2b})
                if (!InBereik(V::CombinatieAantal, aantal))
                    return BereikBericht(V::CombinatieAantal);
            for (double diameter : {c.diameter1, c.diameter1b, c.diameter2, c.diameter2b})
                if (!InBereik(V::CombinatieDiameter, diameter))
                    return BereikBericht(V::CombinatieDiameter);
            if (!InBereik(V::DetailSelectie, c.detail))
                return BereikBericht(V::DetailSelectie);
        }

    // The dimensions that must fit the others, with the pages' own messages.
    CGeometrie& g = doc.geometrie;
    const int h = g.h.ValueField();
    if (g.druklaag && g.hoogteDruklaag.ValueField() < 1)
        return BereikBericht(V::HoogteDruklaag, 1, h - 1);
    if (g.druklaag && g.hoogteDruklaag.ValueField() >= h)
    {
        const CString tekst = PageMessage("TXT_GEOMETRIE_MESSAGE_BOX", 1, g.hoogteDruklaag.ValueField(), h);
        return tekst.IsEmpty() ? BereikBericht(V::HoogteDruklaag) : tekst;
    }
    const int grens = h / 2 - static_cast<int>(doc.wapening.beugelDiameter.ValueField());
    for (CMvIntEdit& dekking : doc.dekking.dekkingBeugel)
        if (dekking.ValueField() > grens)
        {
            const CString tekst = PageMessage("TXT_DEKKING_MESSAGE_BOX", 3, dekking.ValueField(), grens);
            return tekst.IsEmpty() ? BereikBericht(V::DekkingBeugelBoven) : tekst;
        }
    CWapening& w = doc.wapening;
    if (g.elementType == 0)
    {
        // The side covers leave room for the stirrups and the bars between them.
        const int zij = doc.dekking.zijDekking.ValueField();
        const int zijGrens = g.b.ValueField() / 2 - static_cast<int>(w.beugelDiameter.ValueField());
        if (zij > zijGrens)
        {
            const CString tekst = PageMessage("TXT_DEKKING_MESSAGE_BOX", 8, zij, zijGrens);
            return tekst.IsEmpty() ? BereikBericht(V::ZijDekking) : tekst;
        }
        const CString beugels = BeugelAfstandFout(w.beugelDiameter.ValueField(), w.beugelAfstanden);
        if (!beugels.IsEmpty())
            return beugels;
    }
    return LangswapeningFout(w.oppLangswapening, g.b.ValueField(), h);
}
} // namespace vlbdoc
