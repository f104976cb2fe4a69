// The table of the fields of a project with their ranges, and the checks the pages, the project file and
// the calculation make with it.
#include <vlbdoc/InvoerBereik.h>

#include "Record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <krlib/texts.h>
#include <krutl/contour.h>
#include <mvmfc/MvException.h>
#include <mvmfc/MvRct.h>
#include <vlbdoc/VelbarnDoc.h>

// The helpers live apart from vlbdoc, which other sources of the library take in whole.
namespace vlbdoc::range_table
{
namespace
{
using V = InvoerVeld;
using R = InvoerRecord;
using B = VeldBereik;

// The most combinations a face's generation makes; a stored list holds no more.
constexpr double kMaxCombinations = 1000;
// Dimensions of a section and the distances inside it, mm: from the 50 mm that a round section and the
// room between the bars need up to the 10000 mm beyond which no rectangle takes its bars.
constexpr double kMinDimension = 50, kMaxDimension = 10000;
// Covers, spacings and distances between bars, mm.
constexpr double kMaxDistance = 1000;
// Bar diameters of the reinforcing steel, mm.
constexpr double kMinBar = 4, kMaxBar = 50;
// The clear distance between bars is at least 20 mm (EN 1992-1-1 8.2(2)), mm.
constexpr double kMinClearSpacing = 20;
// The yield strengths of reinforcing steel (EN 1992-1-1 Annex C), N/mm2.
constexpr double kMinFyk = 220, kMaxFyk = 600;
// Areas in mm2 and moments in kNm of the filter and the shear check.
constexpr double kMaxArea = 1e8, kMaxMoment = 1e6;

template <class T>
double AsDouble(T value)
{
    return static_cast<double>(value);
}

B Number(V veld, const char* sleutel, R record, double min, double max, double (*getal)(CVelbarnDoc&),
         const char* eigenBericht = nullptr)
{
    return {veld, sleutel, record,  B::Getal,     min, max,     {},
            0,    getal,   nullptr, eigenBericht, min, nullptr, nullptr};
}

// A number of which the pages and the calculation take only what can be built (from bouwbaar); a project
// file of an earlier version may hold less, which zet replaces when the project opens.
B Buildable(B bereik, double bouwbaar, void (*zet)(CVelbarnDoc&, double))
{
    bereik.min = bouwbaar;
    bereik.zet = zet;
    return bereik;
}

B Choice(V veld, const char* sleutel, R record, std::initializer_list<int> keuzes,
         double (*getal)(CVelbarnDoc&))
{
    B b{veld, sleutel, record, B::Keuze, 0, 0, {}, 0, getal, nullptr, nullptr, 0, nullptr, nullptr};
    for (int k : keuzes)
        b.keuzes[b.aantalKeuzes++] = k;
    b.min = b.bestandMin = *std::min_element(keuzes.begin(), keuzes.end());
    b.max = *std::max_element(keuzes.begin(), keuzes.end());
    return b;
}

B List(V veld, const char* sleutel, double min, double max, CString& (*tekst)(CVelbarnDoc&))
{
    return {veld, sleutel, R::Wapening, B::Lijst, min, max,     {},
            0,    nullptr, tekst,       nullptr,  min, nullptr, nullptr};
}

B ReadWithList(V veld, const char* sleutel, double min, double max)
{
    return {veld, sleutel, R::Combinaties, B::Gelezen, min, max,     {},
            0,    nullptr, nullptr,        nullptr,    min, nullptr, nullptr};
}

B Date(V veld, const char* sleutel, R record, CString& (*tekst)(CVelbarnDoc&))
{
    return {veld, sleutel, record, B::Datum, 0, 0, {}, 0, nullptr, tekst, nullptr, 0, nullptr, nullptr};
}

// A number of which the pages and the calculation take only what lies within the range the project's other
// fields set; a project that opens with one outside it has it replaced (zet) by the nearest value within.
B Between(B bereik, bool (*grenzen)(CVelbarnDoc&, double&, double&), void (*zet)(CVelbarnDoc&, double))
{
    bereik.grenzen = grenzen;
    bereik.zet = zet;
    return bereik;
}

// The effective height the user gives lies where longitudinal bars can: between the covers and stirrups of
// the two faces, measured from the top face, mm. A height the covers leave no room in has no range here:
// the covers' own check refuses them.
bool WhereBarsLie(CVelbarnDoc& d, double& min, double& max)
{
    if (d.wapening.posLangswapUser == 0)
        return false;
    const double beugel = d.wapening.beugelDiameter.ValueField();
    min = d.dekking.dekkingBeugel[0].ValueField() + beugel;
    max = d.geometrie.h.ValueField() - d.dekking.dekkingBeugel[1].ValueField() - beugel;
    return min <= max;
}

#define NUMBER_OF(expr) [](CVelbarnDoc& d) { return AsDouble(expr); }
#define TEXT_OF(expr)                                                                                        \
    [](CVelbarnDoc& d) -> CString& { return expr; }
#define SET_NUMBER(expr) [](CVelbarnDoc& d, double waarde) { expr = waarde; }

const std::array<B, static_cast<size_t>(V::Aantal)> kFields = {{
    Number(V::SorteerSelectie, "SorteerSelectie", R::Document, 0, 5, NUMBER_OF(d.SorteerSelectie)),
    Date(V::Datum, "Datum", R::Algemeen, TEXT_OF(d.algemeen.datum)),
    Number(V::Norm, "Norm", R::Algemeen, NORM_NEN, NORM_EC_CEN, NUMBER_OF(d.algemeen.norm)),
    Number(V::ReferentiePeriode, "ReferentiePeriode", R::Algemeen, 1, 100,
           NUMBER_OF(d.algemeen.referentiePeriode.ValueField()),
           "De referentieperiode moet liggen tussen %d en %d jaar"),
    Number(V::ProfielVormType, "ProfielVormType", R::Geometrie, VORM_RECHTHOEK, VORM_ROND,
           NUMBER_OF(d.geometrie.vorm)),
    Number(V::Breedte, "Breedte", R::Geometrie, kMinDimension, kMaxDimension,
           NUMBER_OF(d.geometrie.b.ValueField())),
    Number(V::Hoogte, "Hoogte", R::Geometrie, kMinDimension, kMaxDimension,
           NUMBER_OF(d.geometrie.h.ValueField())),
    Number(V::Hoogte1, "Hoogte1", R::Geometrie, 0, kMaxDimension, NUMBER_OF(d.geometrie.h1.ValueField())),
    Number(V::Breedte1, "Breedte1", R::Geometrie, 0, kMaxDimension, NUMBER_OF(d.geometrie.b1.ValueField())),
    Number(V::B2, "Hoogte2", R::Geometrie, 0, kMaxDimension, NUMBER_OF(d.geometrie.b2.ValueField())),
    Number(V::H2, "Breedte2", R::Geometrie, 0, kMaxDimension, NUMBER_OF(d.geometrie.h2.ValueField())),
    Number(V::BetonKwaliteit, "BetonKwaliteit", R::Geometrie, 4, 200, NUMBER_OF(d.geometrie.betonKwaliteit)),
    Number(V::ElementType, "ElementType", R::Geometrie, 0, 1, NUMBER_OF(d.geometrie.elementType)),
    Number(V::Druklaag, "Druklaag", R::Geometrie, 0, 1, NUMBER_OF(d.geometrie.druklaag)),
    Number(V::HoogteDruklaag, "HoogteDruklaag", R::Geometrie, 0, kMaxDimension,
           NUMBER_OF(d.geometrie.hoogteDruklaag.ValueField())),
    Number(V::BetonKwaliteitDruklaag, "BetonkwaliteitDruklaag", R::Geometrie, 4, 200,
           NUMBER_OF(d.geometrie.betonKwaliteitDruklaag)),
    Number(V::Theta, "Theta", R::Wapening, CWapening::kThetaMin, 45.001,
           NUMBER_OF(d.wapening.theta.ValueField())),
    Number(V::StaalSoort, "StaalSoort", R::Wapening, 1, 9, NUMBER_OF(d.wapening.staalSoort)),
    Number(V::DetailleringsEisen, "DetailleringsEisen", R::Wapening, 0, 1,
           NUMBER_OF(d.wapening.detailleringsEisen)),
    List(V::DiametersBoven, "Diameters", kMinBar, kMaxBar, TEXT_OF(d.wapening.diameters[0])),
    List(V::DiametersOnder, "Diameters", kMinBar, kMaxBar, TEXT_OF(d.wapening.diameters[1])),
    Number(V::DiamVariatieBoven, "DiamVariatie", R::Wapening, 0, 3,
           NUMBER_OF(d.wapening.diamVariatie[0].ValueField())),
    Number(V::DiamVariatieOnder, "DiamVariatie", R::Wapening, 0, 3,
           NUMBER_OF(d.wapening.diamVariatie[1].ValueField())),
    Buildable(Number(V::TussenruimteBoven, "Tussenruimte", R::Wapening, 0, kMaxDistance,
                     NUMBER_OF(d.wapening.tussenruimte[0].ValueField())),
              kMinClearSpacing, SET_NUMBER(d.wapening.tussenruimte[0].ValueField())),
    Buildable(Number(V::TussenruimteOnder, "Tussenruimte", R::Wapening, 0, kMaxDistance,
                     NUMBER_OF(d.wapening.tussenruimte[1].ValueField())),
              kMinClearSpacing, SET_NUMBER(d.wapening.tussenruimte[1].ValueField())),
    Number(V::Wap2eLaagBoven, "Wap2eLaag", R::Wapening, 0, 1, NUMBER_OF(d.wapening.wap2eLaag[0])),
    Number(V::Wap2eLaagOnder, "Wap2eLaag", R::Wapening, 0, 1, NUMBER_OF(d.wapening.wap2eLaag[1])),
    Number(V::AfstandTussenLagenBoven, "AfstandTussenLagen", R::Wapening, 0, kMaxDistance,
           NUMBER_OF(d.wapening.afstandTussenLagen[0].ValueField())),
    Number(V::AfstandTussenLagenOnder, "AfstandTussenLagen", R::Wapening, 0, kMaxDistance,
           NUMBER_OF(d.wapening.afstandTussenLagen[1].ValueField())),
    List(V::HohAfstandenBoven, "HohAfstanden", 10, kMaxDimension, TEXT_OF(d.wapening.hohAfstanden[0])),
    List(V::HohAfstandenOnder, "HohAfstanden", 10, kMaxDimension, TEXT_OF(d.wapening.hohAfstanden[1])),
    Buildable(Number(V::BeugelDiameter, "BeugelDiameter", R::Wapening, 0, kMaxBar,
                     NUMBER_OF(d.wapening.beugelDiameter.ValueField())),
              kMinBar, SET_NUMBER(d.wapening.beugelDiameter.ValueField())),
    {V::StaalSoortBeugel,
     "StaalSoortBeugel",
     R::Wapening,
     B::TekstGetal,
     kMinFyk,
     kMaxFyk,
     {},
     0,
     nullptr,
     TEXT_OF(d.wapening.staalSoortBeugel),
     nullptr,
     kMinFyk,
     nullptr,
     nullptr},
    List(V::BeugelAfstanden, "BeugelAfstanden", 10, kMaxDimension, TEXT_OF(d.wapening.beugelAfstanden)),
    Number(V::OppLangswapening, "OppLangswapening", R::Wapening, 0, kMaxArea,
           NUMBER_OF(d.wapening.oppLangswapening)),
    Between(Number(V::PosLangswapening, "PosLangswapening", R::Wapening, 0, kMaxDimension,
                   NUMBER_OF(d.wapening.posLangswapening.ValueField())),
            WhereBarsLie, SET_NUMBER(d.wapening.posLangswapening.ValueField())),
    Number(V::StortSleuf, "StortSleuf", R::Wapening, 0, kMaxDistance,
           NUMBER_OF(d.wapening.stortSleuf.ValueField())),
    Number(V::GrootsteKorrel, "GrootsteKorrel", R::Wapening, 5, 100,
           NUMBER_OF(d.wapening.grootsteKorrel.ValueField())),
    Number(V::PosLangswapUser, "PosLangswapUser", R::Wapening, 0, 1, NUMBER_OF(d.wapening.posLangswapUser)),
    Choice(V::InwendigeHefboomsArm, "InwendigeHefboomsArm", R::Wapening, {1, 3},
           NUMBER_OF(d.wapening.inwendigeHefboomsArm)),
    Number(V::AantalBeugelSneden, "AantalBeugelSneden", R::Wapening, 1, 99,
           NUMBER_OF(d.wapening.aantalBeugelSneden.ValueField())),
    Number(V::BeugelSnedeBerekening, "BeugelSnedeBerekening", R::Wapening, 0, 1,
           NUMBER_OF(d.wapening.beugelSnedeBerekening)),
    Number(V::MilieuKlasseBoven, "MilieuKlasse", R::Dekking, 1000, 1017,
           NUMBER_OF(d.dekking.milieuKlasse[0])),
    Number(V::MilieuKlasseOnder, "MilieuKlasse", R::Dekking, 1000, 1017,
           NUMBER_OF(d.dekking.milieuKlasse[1])),
    Number(V::DekkingBeugelBoven, "DekkingBeugel", R::Dekking, 0, kMaxDistance,
           NUMBER_OF(d.dekking.dekkingBeugel[0].ValueField())),
    Number(V::DekkingBeugelOnder, "DekkingBeugel", R::Dekking, 0, kMaxDistance,
           NUMBER_OF(d.dekking.dekkingBeugel[1].ValueField())),
    Number(V::ZijDekking, "ZijDekking", R::Dekking, 0, kMaxDistance,
           NUMBER_OF(d.dekking.zijDekking.ValueField())),
    Number(V::BovenSelectie, "BovenSelectie", R::Combinaties, 0, 1, NUMBER_OF(d.combinaties.bovenSelectie)),
    Number(V::OnderSelectie, "OnderSelectie", R::Combinaties, 0, 1, NUMBER_OF(d.combinaties.onderSelectie)),
    Number(V::AantalCombinatiesBoven, "Aantal", R::Combinaties, 0, kMaxCombinations,
           NUMBER_OF(d.combinaties.combinaties[0] ? d.combinaties.combinaties[0]->GetSize() : 0)),
    Number(V::AantalCombinatiesOnder, "Aantal", R::Combinaties, 0, kMaxCombinations,
           NUMBER_OF(d.combinaties.combinaties[1] ? d.combinaties.combinaties[1]->GetSize() : 0)),
    ReadWithList(V::CombinatieAantal, "Aantal", 0, kMaxDimension),
    ReadWithList(V::CombinatieDiameter, "Diameter", 0, kMaxBar),
    ReadWithList(V::DetailSelectie, "DetailSelectie", 0, 1),
    Number(V::FilterToepassenSelectie, "FilterToepassenSelectie", R::Filter, 0, 1,
           NUMBER_OF(d.filter.filterToepassenSelectie)),
    Number(V::MinOppervlakSelectie, "MinOppervlakSelectie", R::Filter, 0, 1,
           NUMBER_OF(d.filter.minOppervlakSelectie)),
    Number(V::MinOppervlak, "MinOppervlak", R::Filter, 0, kMaxArea,
           NUMBER_OF(d.filter.minOppervlak.ValueField())),
    Number(V::MaxOppervlakSelectie, "MaxOppervlakSelectie", R::Filter, 0, 1,
           NUMBER_OF(d.filter.maxOppervlakSelectie)),
    Number(V::MaxOppervlak, "MaxOppervlak", R::Filter, 0, kMaxArea,
           NUMBER_OF(d.filter.maxOppervlak.ValueField())),
    Number(V::MinPercentageSelectie, "MinPercentageSelectie", R::Filter, 0, 1,
           NUMBER_OF(d.filter.minPercentageSelectie)),
    Number(V::MinPercentage, "MinPercentage", R::Filter, 0, 100,
           NUMBER_OF(d.filter.minPercentage.ValueField())),
    Number(V::MaxPercentageSelectie, "MaxPercentageSelectie", R::Filter, 0, 1,
           NUMBER_OF(d.filter.maxPercentageSelectie)),
    Number(V::MaxPercentage, "MaxPercentage", R::Filter, 0, 100,
           NUMBER_OF(d.filter.maxPercentage.ValueField())),
    Number(V::MinMuSelectie, "MinMuSelectie", R::Filter, 0, 1, NUMBER_OF(d.filter.minMuSelectie)),
    Number(V::MinMu, "MinMu", R::Filter, 0, kMaxMoment, NUMBER_OF(d.filter.minMu.ValueField())),
    Number(V::MaxMuSelectie, "MaxMuSelectie", R::Filter, 0, 1, NUMBER_OF(d.filter.maxMuSelectie)),
    Number(V::MaxMu, "MaxMu", R::Filter, 0, kMaxMoment, NUMBER_OF(d.filter.maxMu.ValueField())),
    Number(V::MinMrepSelectie, "MinMrepSelectie", R::Filter, 0, 1, NUMBER_OF(d.filter.minMrepSelectie)),
    Number(V::MinMrep, "MinMrep", R::Filter, 0, kMaxMoment, NUMBER_OF(d.filter.minMrep.ValueField())),
    Number(V::MaxMrepSelectie, "MaxMrepSelectie", R::Filter, 0, 1, NUMBER_OF(d.filter.maxMrepSelectie)),
    Number(V::MaxMrep, "MaxMrep", R::Filter, 0, kMaxMoment, NUMBER_OF(d.filter.maxMrep.ValueField())),
    Number(V::SymmetrischSelectie, "SymmetrischSelectie", R::Filter, 0, 1,
           NUMBER_OF(d.filter.symmetrischSelectie)),
    Choice(V::TypeSpanRekBeton, "TypeSpanRekBeton", R::InstellingBerekening, {0, 2, 3},
           NUMBER_OF(d.instellingBerekening.typeSpanRekBeton)),
    Choice(V::TypeSpanRekStaal, "TypeSpanRekStaal", R::InstellingBerekening, {0, 1, 2},
           NUMBER_OF(d.instellingBerekening.typeSpanRekStaal)),
    Number(V::ScheurBerekeningsType, "ScheurBerekeningsType", R::InstellingBerekening, 1, 2,
           NUMBER_OF(d.instellingBerekening.scheurBerekeningsType)),
}};

#undef NUMBER_OF
#undef TEXT_OF
#undef SET_NUMBER

// The lines of "IDTXT_INVOER_BEREIK".
enum
{
    kRange = 1,
    kChoice = 2,
    kOr = 3,
    kListItem = 4,
    kInFile = 5,
    kNoNumber = 6,
    kNoDate = 7,
    kReplacedHead = 8,
    kReplaced = 9,
    kReplacedDate = 10,
    kAboveMaximum = 11,
    kStirrupSpacing = 12,
    kLongitudinalArea = 13,
    kLayerOff = 14,
    kLayerDistance = 15,
    kFieldValue = 16,
    kLayerTooClose = 17,
    kLayerReplaced = 18,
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
        return LineText(kNoNumber);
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

[[noreturn]] void FailRecord(const char* sleutel, const CString& gelezen, const CString& bericht)
{
    CMvRct teksten("VELBTAB_ERRORS");
    CString tekst = teksten.GetCount() > 0 ? teksten.GetText(0) : CString("Error while reading projectfile");
    tekst += "\n" + Fill(LineText(kInFile), {sleutel, gelezen}) + "\n" + bericht;
    AfxThrowMvException(0, tekst, 0);
}

CString RangeText(double ondergrens, double bovengrens, InvoerVeld veld)
{
    CString naam, eenheid;
    NameAndUnit(veld, naam, eenheid);
    return Fill(LineText(kRange), {naam, Shown(ondergrens), Shown(bovengrens), eenheid});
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
} // namespace vlbdoc::range_table

namespace vlbdoc
{

const VeldBereik& Bereik(InvoerVeld veld)
{
    using namespace range_table;
    static_assert(kFields.size() == static_cast<size_t>(InvoerVeld::Aantal));
    return kFields[static_cast<size_t>(veld)];
}

CString VeldNaam(InvoerVeld veld)
{
    using namespace range_table;
    CString naam, eenheid;
    NameAndUnit(veld, naam, eenheid);
    return naam;
}

CString BereikBericht(InvoerVeld veld)
{
    using namespace range_table;
    const VeldBereik& b = Bereik(veld);
    if (b.eigenBericht != nullptr)
        return Filled(b.eigenBericht, static_cast<int>(b.min), static_cast<int>(b.max));
    if (b.soort != B::Keuze)
        return RangeText(b.min, b.max, veld);
    CString waarden;
    for (int i = 0; i < b.aantalKeuzes; ++i)
    {
        if (i > 0)
            waarden += i + 1 == b.aantalKeuzes ? LineText(kOr) : CString(", ");
        waarden += Shown(b.keuzes[i]);
    }
    return Fill(LineText(kChoice), {VeldNaam(veld), waarden});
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
    return range_table::Within(b, waarde, b.min);
}

bool InBestandsBereik(InvoerVeld veld, double waarde)
{
    const VeldBereik& b = Bereik(veld);
    return range_table::Within(b, waarde, b.bestandMin);
}

CString GetalFout(InvoerVeld veld, double waarde)
{
    using namespace range_table;
    return InBereik(veld, waarde) ? CString() : BereikBericht(veld);
}

CString BereikBericht(InvoerVeld veld, double min, double max)
{
    using namespace range_table;
    return RangeText(min, max, veld);
}

CString GetalFout(CVelbarnDoc& doc, InvoerVeld veld, double waarde)
{
    CString fout = GetalFout(veld, waarde);
    const VeldBereik& b = Bereik(veld);
    double min = 0, max = 0;
    if (fout.IsEmpty() && b.grenzen != nullptr && b.grenzen(doc, min, max) &&
        !(waarde >= min && waarde <= max))
        fout = BereikBericht(veld, min, max);
    return fout;
}

double MinBeugelAfstand(double beugelDiameter)
{
    using namespace range_table;
    return beugelDiameter + kMinClearSpacing;
}

CString BeugelAfstandFout(double beugelDiameter, const CString& tekst)
{
    using namespace range_table;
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
            return Fill(LineText(kStirrupSpacing),
                        {naam, item, Shown(kMinClearSpacing), Shown(beugelDiameter)});
        }
        begin = einde + 1;
    }
    return CString();
}

CString LaagAfstandFout(InvoerVeld veld, double afstand, double minimum)
{
    using namespace range_table;
    if (!(minimum > 0.0) || afstand >= minimum - 1e-9)
        return CString();
    CString naam, eenheid;
    NameAndUnit(veld, naam, eenheid);
    return Fill(LineText(kLayerDistance), {naam, Shown(afstand), eenheid, Shown(minimum), eenheid});
}

bool TweedeLaagTeDicht(CVelbarnDoc& doc, int face, double& minimum, double& diameter)
{
    CCombinationGenerator* rekenen = CCombinaties::GetGenerator();
    CWapening& w = doc.wapening;
    const int f = face == 0 ? 0 : 1;
    if (rekenen == nullptr || doc.geometrie.elementType != 0 || !w.wap2eLaag[f])
        return false;
    minimum = rekenen->MinAfstandTussenLagen(doc, f);
    if (!(minimum > 0.0) || w.afstandTussenLagen[f].ValueField() >= minimum - 1e-9)
        return false;
    double* lijst = nullptr;
    int n = 0;
    w.GetDiameters(f, &lijst, &n);
    diameter = n > 0 ? lijst[0] : 0.0;
    std::free(lijst);
    return true;
}

CString TweedeLaagMelding(InvoerVeld veld, double afstand, double minimum, double diameter)
{
    using namespace range_table;
    CString naam, eenheid;
    NameAndUnit(veld, naam, eenheid);
    return Fill(LineText(kLayerTooClose),
                {naam, Shown(afstand), eenheid, Shown(diameter), Shown(minimum), eenheid});
}

CString LangswapeningFout(double oppervlak, double b, double h)
{
    using namespace range_table;
    if (!(oppervlak > b * h))
        return CString();
    CString naam, eenheid;
    NameAndUnit(V::OppLangswapening, naam, eenheid);
    return Fill(LineText(kLongitudinalArea), {naam, Shown(oppervlak), eenheid, Shown(b * h), eenheid});
}

CString VeldWaarden(CVelbarnDoc& doc, const std::vector<InvoerVeld>& velden)
{
    using namespace range_table;
    CString regel;
    for (InvoerVeld veld : velden)
    {
        const VeldBereik& b = Bereik(veld);
        CString naam, eenheid;
        NameAndUnit(veld, naam, eenheid);
        const CString waarde = b.getal != nullptr   ? Shown(b.getal(doc))
                               : b.tekst != nullptr ? b.tekst(doc)
                                                    : CString();
        regel += (regel.IsEmpty() ? "" : ", ") + Fill(LineText(kFieldValue), {naam, waarde, eenheid});
    }
    return regel.IsEmpty() ? regel : regel + ".";
}

CString DruklaagUit(double hoogte)
{
    using namespace range_table;
    return Fill(LineText(kLayerOff), {Shown(hoogte)});
}

CString BovenMaximum(InvoerVeld minimum, double a, InvoerVeld maximum, double b)
{
    using namespace range_table;
    CString naamA, eenheidA, naamB, eenheidB;
    NameAndUnit(minimum, naamA, eenheidA);
    NameAndUnit(maximum, naamB, eenheidB);
    return Fill(LineText(kAboveMaximum), {naamA, Shown(a), eenheidA, naamB, Shown(b), eenheidB});
}

CString TekstFout(InvoerVeld veld, const CString& tekst)
{
    using namespace range_table;
    const VeldBereik& b = Bereik(veld);
    CString item;
    if (!FirstError(b, tekst, item))
        return CString();
    if (b.soort == B::TekstGetal)
        return BereikBericht(veld);
    CString naam, eenheid;
    NameAndUnit(veld, naam, eenheid);
    if (b.soort == B::Datum)
        return Fill(LineText(kNoDate), {naam, item});
    return Fill(LineText(kListItem), {naam, item, Shown(b.min), Shown(b.max), eenheid});
}

void ControleerGelezen(InvoerVeld veld, double waarde)
{
    if (!InBestandsBereik(veld, waarde))
        WeigerGelezen(veld, waarde, Bereik(veld).sleutel);
}

void WeigerGelezen(InvoerVeld veld, double waarde, const char* sleutel)
{
    using namespace range_table;
    FailRecord(sleutel, Shown(waarde), BereikBericht(veld));
}

void ControleerRecord(CVelbarnDoc& doc, InvoerRecord record)
{
    using namespace range_table;
    for (const VeldBereik& b : kFields)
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
                FailRecord(b.sleutel, "\"" + tekst + "\"", fout);
        }
    }
}

CString VervangGeweigerd(CVelbarnDoc& doc)
{
    using namespace range_table;
    CString regels;
    for (const VeldBereik& b : kFields)
    {
        CString naam, eenheid;
        NameAndUnit(b.veld, naam, eenheid);
        if (b.zet != nullptr && b.getal != nullptr)
        {
            const double waarde = b.getal(doc);
            // The nearest value within the field's range and the range its other fields set.
            double min = b.min, max = b.max, binnen = 0, tot = 0;
            if (b.grenzen != nullptr && b.grenzen(doc, binnen, tot))
            {
                min = std::max(min, binnen);
                max = std::min(max, tot);
            }
            if ((waarde >= min && waarde <= max) || min > max || !InBestandsBereik(b.veld, waarde))
                continue;
            const double nieuw = std::clamp(waarde, min, max);
            b.zet(doc, nieuw);
            regels += "\n" + Fill(LineText(kReplaced), {naam, Shown(waarde), eenheid, Shown(nieuw), eenheid});
        }
        else if (b.soort == B::Datum && IsNoDate(b.tekst(doc)))
        {
            CString& tekst = b.tekst(doc);
            const CString nieuw = NearestDate(tekst);
            regels += "\n" + Fill(LineText(kReplacedDate), {naam, tekst, nieuw});
            tekst = nieuw;
        }
    }
    // A layer switched on without height was never calculated: it is switched off, as it was computed.
    CGeometrie& g = doc.geometrie;
    if (g.druklaag && g.hoogteDruklaag.ValueField() < 1)
    {
        regels += "\n" + DruklaagUit(g.hoogteDruklaag.ValueField());
        g.druklaag = 0;
    }
    // A 2nd layer at a distance that no diameter of its face keeps from the 1st: the least that the smallest
    // keeps, with which the face's lists have 2nd layers again.
    for (int face = 0; face < 2; ++face)
    {
        double minimum = 0, diameter = 0;
        if (!TweedeLaagTeDicht(doc, face, minimum, diameter))
            continue;
        CString naam, eenheid;
        NameAndUnit(face == 0 ? V::AfstandTussenLagenBoven : V::AfstandTussenLagenOnder, naam, eenheid);
        CMvFloatEdit& afstand = doc.wapening.afstandTussenLagen[face];
        regels += "\n" + Fill(LineText(kLayerReplaced), {naam, Shown(afstand.ValueField()), eenheid,
                                                         Shown(minimum), eenheid, Shown(diameter)});
        afstand.ValueField() = minimum;
    }
    return regels.IsEmpty() ? CString() : LineText(kReplacedHead) + regels;
}

CString InvoerFout(CVelbarnDoc& doc)
{
    using namespace range_table;
    for (const VeldBereik& b : kFields)
    {
        CString fout;
        if (b.getal != nullptr)
            fout = GetalFout(doc, b.veld, b.getal(doc));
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
