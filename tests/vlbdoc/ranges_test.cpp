// The range of every field of the project file: a value outside it refuses the file with a message that
// names the field's key, the value read and the range the pages give; the open project stays. A file with
// every field at the edge of its range loads.
#include "environment.h"
#include "fixture_writer.h"

#include <cmath>
#include <functional>
#include <krlib/msgbox.h>
#include <limits>
#include <vlbdoc/InvoerBereik.h>

using namespace doctest;

namespace
{
std::string Refusal(const char* key, const char* held, const char* range)
{
    return std::string("Error while reading projectfile\nField \"") + key + "\" of the project file holds " +
           held + ".\n" + range;
}

// Every field at one edge of its range: the lowest (or first allowed) value, or the highest.
fixture::Project AtTheEdge(bool highest)
{
    fixture::Project p;
    const auto edge = [highest](double low, double high) { return highest ? high : low; };
    p.sort = static_cast<int>(edge(0, 5));
    p.norm =
        static_cast<int>(edge(NORM_EC_NL, NORM_EC_CEN)); // the other known codes load too, as the Dutch annex
    p.referentiePeriode = static_cast<int>(edge(1, 100));
    p.vorm = static_cast<int>(edge(0, 26));
    p.breedte = p.hoogte = static_cast<int>(edge(50, 10000));
    p.hoogte1 = p.breedte1 = p.hoogte2Key = p.breedte2Key = static_cast<int>(edge(0, 10000));
    p.hoogteDruklaag = static_cast<int>(edge(0, 9999)); // below h, or the calculation refuses it
    p.betonKwaliteit = p.betonKwaliteitDruklaag = edge(4, 200);
    p.elementType = p.druklaag = static_cast<int>(edge(0, 1));
    p.theta = edge(CWapening::kThetaMin, 45.001);
    p.staalSoort = static_cast<int>(edge(1, 9));
    p.detailleringsEisen = static_cast<int>(edge(0, 1));
    for (fixture::Face* f : {&p.top, &p.bottom})
    {
        f->diameters = highest ? "50" : "4; 4,5;;";
        f->variatie = static_cast<int>(edge(0, 3));
        f->tussenruimte = edge(20, 1000);
        f->afstandLagen = edge(0, 1000);
        f->wap2eLaag = static_cast<int>(edge(0, 1));
        f->hoh = highest ? "10000" : "10";
    }
    p.beugelDiameter = edge(4, 50);
    p.staalSoortBeugel = highest ? "600" : " 220 ";
    p.beugelAfstanden = highest ? "10000;10000" : "";
    p.oppLangswapening = edge(0, 1e8);
    // Given by the user (at the highest edge) it lies where bars can: h 10000 less a cover of 1000 and a
    // stirrup of 50.
    p.posLangswapening = edge(0, 8950);
    p.stortSleuf = edge(0, 1000);
    p.grootsteKorrel = edge(5, 100);
    p.posLangswapUser = p.beugelSnedeBerekening = static_cast<int>(edge(0, 1));
    p.inwendigeHefboomsArm = static_cast<int>(edge(1, 3));
    p.aantalBeugelSneden = edge(1, 99);
    p.milieuKlasse[0] = p.milieuKlasse[1] = static_cast<int>(edge(1000, 1017));
    p.dekkingBeugel[0] = p.dekkingBeugel[1] = p.zijDekking = static_cast<int>(edge(0, 1000));
    p.bovenSelectie = p.onderSelectie = static_cast<int>(edge(0, 1));
    const fixture::Combination c{static_cast<int>(edge(0, 10000)), 0, 0, 0, edge(0, 50), 0, 0, 0, 1,
                                 static_cast<int>(edge(0, 1))};
    p.combinaties[0].assign(highest ? 1000 : 0, c);
    p.combinaties[1].assign(1, c);
    for (int& flag : p.filterFlags)
        flag = static_cast<int>(edge(0, 1));
    const double highestFilter[8] = {1e8, 1e8, 100, 100, 1e6, 1e6, 1e6, 1e6};
    for (int i = 0; i < 8; ++i)
        p.filterValues[i] = highest ? highestFilter[i] : 0;
    p.typeSpanRekBeton = static_cast<int>(edge(2, 3));
    p.typeSpanRekStaal = static_cast<int>(edge(1, 2));
    p.scheurBerekeningsType = static_cast<int>(edge(1, 2));
    return p;
}

using P = fixture::Project;

// A beam 600 high with covers 30 and 35 and stirrups of 10, whose effective height the user gives.
void GivenHeight(P& p, double d)
{
    p.hoogte = 600;
    p.dekkingBeugel[0] = 30;
    p.dekkingBeugel[1] = 35;
    p.beugelDiameter = 10;
    p.posLangswapUser = 1;
    p.posLangswapening = d;
}

// A project file damaged in one field, and the refusal it must give.
struct RangeCase
{
    std::function<void(P&)> damage;
    const char* key;
    const char* held;
    const char* range;
};

// Each damaged file is refused with its message, and the project that was open stays as it was.
template <size_t N>
void ExpectFileRefused(const RangeCase (&cases)[N])
{
    krlib::MessageBoxRecorder boxes;
    CVelbarnDoc doc;
    fixture::Project open;
    open.project = "Keep me";
    ASSERT_EQ("", LoadError(doc, fixture::Writer().Write(open)));
    const std::string before = Store(doc);
    for (const RangeCase& c : cases)
    {
        fixture::Project p;
        c.damage(p);
        EXPECT_EQ(Refusal(c.key, c.held, c.range), LoadError(doc, fixture::Writer().Write(p)));
        EXPECT_EQ(-1, FirstDifference(before, Store(doc))) << c.key << " " << c.held;
    }
}
} // namespace

// A value outside its range on the general page and the geometry page refuses the file, naming the field.
TEST(FieldRanges, TheGeneralAndGeometryFieldsRefuseAValueOutsideTheirRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RangeCase cases[] = {
        // document and general page
        {[](P& p) { p.sort = -1; }, "SorteerSelectie", "-1",
         "Sort order of the tables must lie between 0 and 5."},
        {[](P& p) { p.sort = 6; }, "SorteerSelectie", "6",
         "Sort order of the tables must lie between 0 and 5."},
        {[](P& p) { p.norm = 0; }, "Norm", "0", "Standard must lie between 1 and 4."},
        {[](P& p) { p.norm = 5; }, "Norm", "5", "Standard must lie between 1 and 4."},
        {[](P& p) { p.referentiePeriode = 0; }, "ReferentiePeriode", "0",
         "De referentieperiode moet liggen tussen 1 en 100 jaar"},
        {[](P& p) { p.referentiePeriode = 101; }, "ReferentiePeriode", "101",
         "De referentieperiode moet liggen tussen 1 en 100 jaar"},
        // geometry page
        {[](P& p) { p.vorm = 27; }, "ProfielVormType", "27", "Shape must lie between 0 and 26."},
        // The shape is a 16-bit code without sign.
        {[](P& p) { p.vorm = -1; }, "ProfielVormType", "65535", "Shape must lie between 0 and 26."},
        {[](P& p) { p.breedte = 0; }, "Breedte", "0", "Width b must lie between 50 and 10000 mm."},
        {[](P& p) { p.breedte = 10001; }, "Breedte", "10001", "Width b must lie between 50 and 10000 mm."},
        {[](P& p) { p.hoogte = 500600; }, "Hoogte", "500600", "Height h must lie between 50 and 10000 mm."},
        {[](P& p) { p.hoogte = 49; }, "Hoogte", "49", "Height h must lie between 50 and 10000 mm."},
        {[](P& p) { p.hoogte1 = -1; }, "Hoogte1", "-1", "h1 must lie between 0 and 10000 mm."},
        {[](P& p) { p.breedte1 = 2147483647; }, "Breedte1", "2147483647",
         "b1 must lie between 0 and 10000 mm."},
        {[](P& p) { p.hoogte2Key = -2147483647 - 1; }, "Hoogte2", "-2147483648",
         "b2 must lie between 0 and 10000 mm."},
        {[](P& p) { p.breedte2Key = 10001; }, "Breedte2", "10001", "h2 must lie between 0 and 10000 mm."},
        {[](P& p) { p.betonKwaliteit = 3.9; }, "BetonKwaliteit", "3.9",
         "Concrete quality must lie between 4 and 200 N/mm2."},
        {[](P& p) { p.betonKwaliteit = 200.1; }, "BetonKwaliteit", "200.1",
         "Concrete quality must lie between 4 and 200 N/mm2."},
        {[](P& p) { p.elementType = -1; }, "ElementType", "-1", "Element type must lie between 0 and 1."},
        {[](P& p) { p.elementType = 99; }, "ElementType", "99", "Element type must lie between 0 and 1."},
        {[](P& p) { p.druklaag = 2; }, "Druklaag", "2", "Compression layer must lie between 0 and 1."},
        {[](P& p) { p.hoogteDruklaag = -1; }, "HoogteDruklaag", "-1",
         "Height of the compression layer must lie between 0 and 10000 mm."},
        {[nan](P& p) { p.betonKwaliteitDruklaag = nan; }, "BetonkwaliteitDruklaag", "no number",
         "Concrete quality of the compression layer must lie between 4 and 200 N/mm2."},
    };
    ExpectFileRefused(cases);
}

// A value outside its range on the reinforcement page refuses the file, naming the field.
TEST(FieldRanges, TheReinforcementFieldsRefuseAValueOutsideTheirRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    const RangeCase cases[] = {
        // reinforcement page
        {[](P& p) { p.theta = 1e308; }, "Theta", "1e+308",
         "Angle concrete compression strut must lie between 21.80141 and 45.001 degrees."},
        {[](P& p) { p.theta = 21.8; }, "Theta", "21.8",
         "Angle concrete compression strut must lie between 21.80141 and 45.001 degrees."},
        {[](P& p) { p.staalSoort = 10; }, "StaalSoort", "10", "Steel quality must lie between 1 and 9."},
        {[](P& p) { p.detailleringsEisen = -1; }, "DetailleringsEisen", "-1",
         "Meet specification requirements must lie between 0 and 1."},
        {[](P& p) { p.top.diameters = "12;abc;-16;999"; }, "Diameters", "\"12;abc;-16;999\"",
         "Preset diameters top: \"abc\" is no number between 4 and 50 mm."},
        {[](P& p) { p.bottom.diameters = "12; -16"; }, "Diameters", "\"12; -16\"",
         "Preset diameters bottom: \"-16\" is no number between 4 and 50 mm."},
        {[](P& p) { p.bottom.diameters = "8;10;999"; }, "Diameters", "\"8;10;999\"",
         "Preset diameters bottom: \"999\" is no number between 4 and 50 mm."},
        {[](P& p) { p.top.variatie = 4; }, "DiamVariatie", "4",
         "Max diameter variation top must lie between 0 and 3."},
        {[](P& p) { p.bottom.variatie = -1; }, "DiamVariatie", "-1",
         "Max diameter variation bottom must lie between 0 and 3."},
        {[](P& p) { p.top.tussenruimte = -1; }, "Tussenruimte", "-1",
         "Minimum spacing top must lie between 20 and 1000 mm."},
        {[inf](P& p) { p.bottom.tussenruimte = inf; }, "Tussenruimte", "no number",
         "Minimum spacing bottom must lie between 20 and 1000 mm."},
        {[](P& p) { p.top.wap2eLaag = 2; }, "Wap2eLaag", "2",
         "Reinforcement in 2nd layer top must lie between 0 and 1."},
        {[](P& p) { p.bottom.afstandLagen = -5; }, "AfstandTussenLagen", "-5",
         "c-to-c dist. between 1st and 2nd layer bottom must lie between 0 and 1000 mm."},
        {[](P& p) { p.top.hoh = "200;0"; }, "HohAfstanden", "\"200;0\"",
         "c-to-c distances top: \"0\" is no number between 10 and 10000 mm."},
        {[](P& p) { p.beugelDiameter = -8; }, "BeugelDiameter", "-8",
         "Stirrup diameter must lie between 4 and 50 mm."},
        {[](P& p) { p.staalSoortBeugel = "700"; }, "StaalSoortBeugel", "\"700\"",
         "Steel quality of the stirrups must lie between 220 and 600 N/mm2."},
        {[](P& p) { p.staalSoortBeugel = "500 N"; }, "StaalSoortBeugel", "\"500 N\"",
         "Steel quality of the stirrups must lie between 220 and 600 N/mm2."},
        {[](P& p) { p.beugelAfstanden = "1e-300"; }, "BeugelAfstanden", "\"1e-300\"",
         "c-to-c distances of the stirrups: \"1e-300\" is no number between 10 and 10000 mm."},
        {[](P& p) { p.beugelAfstanden = "250;-100"; }, "BeugelAfstanden", "\"250;-100\"",
         "c-to-c distances of the stirrups: \"-100\" is no number between 10 and 10000 mm."},
        {[](P& p) { p.oppLangswapening = -1; }, "OppLangswapening", "-1",
         "Area main reinforcement must lie between 0 and 100000000 mm2."},
        {[](P& p) { p.posLangswapening = 10000.5; }, "PosLangswapening", "10000.5",
         "Effective height must lie between 0 and 10000 mm."},
        {[](P& p) { p.stortSleuf = -1; }, "StortSleuf", "-1",
         "Pouring width must lie between 0 and 1000 mm."},
        {[](P& p) { p.grootsteKorrel = 4.9; }, "GrootsteKorrel", "4.9",
         "Diameter largest grain must lie between 5 and 100 mm."},
        {[](P& p) { p.grootsteKorrel = 100.5; }, "GrootsteKorrel", "100.5",
         "Diameter largest grain must lie between 5 and 100 mm."},
        {[](P& p) { p.posLangswapUser = 2; }, "PosLangswapUser", "2",
         "Effective height given must lie between 0 and 1."},
        {[](P& p) { p.inwendigeHefboomsArm = 2; }, "InwendigeHefboomsArm", "2",
         "Inner lever arm (z) must be 1 or 3."},
        {[](P& p) { p.aantalBeugelSneden = 0; }, "AantalBeugelSneden", "0",
         "Number of legs by section must lie between 1 and 99."},
        {[](P& p) { p.beugelSnedeBerekening = 2; }, "BeugelSnedeBerekening", "2",
         "Stirrup legs (art. 9.2.2) must lie between 0 and 1."},
    };
    ExpectFileRefused(cases);
}

// A value outside its range on the cover page and the combinations page refuses the file, naming the field.
TEST(FieldRanges, TheCoverAndCombinationFieldsRefuseAValueOutsideTheirRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RangeCase cases[] = {
        // cover page
        {[](P& p) { p.milieuKlasse[0] = 999; }, "MilieuKlasse", "999",
         "Environmental class top must lie between 1000 and 1017."},
        {[](P& p) { p.milieuKlasse[1] = 1018; }, "MilieuKlasse", "1018",
         "Environmental class bottom must lie between 1000 and 1017."},
        {[](P& p) { p.dekkingBeugel[0] = -10; }, "DekkingBeugel", "-10",
         "Chosen coverage top must lie between 0 and 1000 mm."},
        {[](P& p) { p.dekkingBeugel[1] = 1001; }, "DekkingBeugel", "1001",
         "Chosen coverage bottom must lie between 0 and 1000 mm."},
        {[](P& p) { p.zijDekking = -2080374754; }, "ZijDekking", "-2080374754",
         "Side coverage must lie between 0 and 1000 mm."},
        // combinations page
        {[](P& p) { p.bovenSelectie = 2; }, "BovenSelectie", "2",
         "Table of the top face must lie between 0 and 1."},
        {[](P& p) { p.onderSelectie = -1; }, "OnderSelectie", "-1",
         "Table of the bottom face must lie between 0 and 1."},
        {[](P& p) { p.combinatieAantal[0] = 1001; }, "Aantal", "1001",
         "Number of combinations top must lie between 0 and 1000."},
        {[](P& p) { p.combinatieAantal[1] = -1000; }, "Aantal", "-1000",
         "Number of combinations bottom must lie between 0 and 1000."},
        {[](P& p) { p.combinaties[0][1].aantal1b = -1; }, "Aantal", "-1",
         "Number of bars or spacing of a combination must lie between 0 and 10000."},
        {[](P& p) { p.combinaties[0][0].diameter1 = 1e308; }, "Diameter", "1e+308",
         "Diameter of a combination must lie between 0 and 50 mm."},
        {[nan](P& p) { p.combinaties[1][0].diameter2b = nan; }, "Diameter", "no number",
         "Diameter of a combination must lie between 0 and 50 mm."},
        {[](P& p) { p.combinaties[1][0].detail = 2; }, "DetailSelectie", "2",
         "Detail of a combination must lie between 0 and 1."},
    };
    ExpectFileRefused(cases);
}

// A value outside its range on the filter dialog and the calculation settings refuses the file, naming the
// field.
TEST(FieldRanges, TheFilterAndCalculationFieldsRefuseAValueOutsideTheirRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    const RangeCase cases[] = {
        // filter dialog: the switches in file order, then the values
        {[](P& p) { p.filterFlags[0] = 2; }, "FilterToepassenSelectie", "2",
         "Apply filter must lie between 0 and 1."},
        {[](P& p) { p.filterFlags[5] = -1; }, "MinMuSelectie", "-1",
         "Minimum MRd switched on must lie between 0 and 1."},
        {[](P& p) { p.filterFlags[9] = 2; }, "SymmetrischSelectie", "2",
         "Only symmetric combinations must lie between 0 and 1."},
        {[inf](P& p) { p.filterValues[0] = inf; }, "MinOppervlak", "no number",
         "Minimum reinforcement surface must lie between 0 and 100000000 mm2."},
        {[](P& p) { p.filterValues[3] = 101; }, "MaxPercentage", "101",
         "Maximum reinforcement ratio must lie between 0 and 100."},
        {[](P& p) { p.filterValues[4] = -1; }, "MinMu", "-1",
         "Minimum MRd must lie between 0 and 1000000 kNm."},
        {[](P& p) { p.filterValues[7] = 1e7; }, "MaxMrep", "10000000",
         "Maximum MRk must lie between 0 and 1000000 kNm."},
        // calculation settings
        {[](P& p) { p.typeSpanRekBeton = 1; }, "TypeSpanRekBeton", "1",
         "Stress-strain curve concrete must be 0, 2 or 3."},
        {[](P& p) { p.typeSpanRekStaal = 3; }, "TypeSpanRekStaal", "3",
         "Stress-strain curve reinforcement must be 0, 1 or 2."},
        {[](P& p) { p.scheurBerekeningsType = 99; }, "ScheurBerekeningsType", "99",
         "Crack control must lie between 1 and 2."},
        {[](P& p) { p.scheurBerekeningsType = 0; }, "ScheurBerekeningsType", "0",
         "Crack control must lie between 1 and 2."},
    };
    ExpectFileRefused(cases);
}

TEST(FieldRanges, EveryFieldAtTheEdgeOfItsRangeLoads)
{
    for (bool highest : {false, true})
    {
        CVelbarnDoc doc;
        EXPECT_EQ("", LoadError(doc, fixture::Writer().Write(AtTheEdge(highest)))) << highest;
        EXPECT_EQ("", vlbdoc::InvoerFout(doc)) << highest << " the document holds the values it read";
    }
}

TEST(FieldRanges, AFileOfAnEarlierVersionWithWhatCannotBeBuiltOpensAndIsNotCalculated)
{
    // Earlier versions took a stirrup of 0, a spacing of 5 and any date: the project opens to be mended,
    // and the calculation names the first such field.
    const struct
    {
        std::function<void(fixture::Project&)> make;
        const char* refusal;
    } cases[] = {
        {[](fixture::Project& p) { p.beugelDiameter = 0; }, "Stirrup diameter must lie between 4 and 50 mm."},
        {[](fixture::Project& p) { p.bottom.tussenruimte = 5; },
         "Minimum spacing bottom must lie between 20 and 1000 mm."},
        {[](fixture::Project& p) { p.datum = "31/02/2026"; },
         "Date: \"31/02/2026\" is no date of the calendar (day/month/year)."},
        // An effective height given where no bar can lie: h 600 less the bottom cover 35 and the stirrup 10,
        // not above the top cover 30 and the stirrup.
        {[](fixture::Project& p) { GivenHeight(p, 900); },
         "Effective height must lie between 40 and 555 mm."},
        {[](fixture::Project& p) { GivenHeight(p, 5); }, "Effective height must lie between 40 and 555 mm."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.refusal);
        fixture::Project p = AtTheEdge(false);
        c.make(p);
        CVelbarnDoc doc;
        EXPECT_EQ("", LoadError(doc, fixture::Writer().Write(p)));
        EXPECT_EQ(c.refusal, std::string(vlbdoc::InvoerFout(doc)));
    }
}

TEST(FieldRanges, WhatTheFileHoldsAndThePagesRefuseIsReplacedByTheNearestValueTheyTake)
{
    const struct
    {
        std::function<void(fixture::Project&)> make;
        const char* told; // the line of the replacement
        std::function<bool(CVelbarnDoc&)> replaced;
    } cases[] = {
        {[](fixture::Project& p) { p.beugelDiameter = 0; }, "Stirrup diameter: 0 mm is replaced by 4 mm.",
         [](CVelbarnDoc& d) { return d.wapening.beugelDiameter.ValueField() == 4.0; }},
        {[](fixture::Project& p) { p.bottom.tussenruimte = 19.5; },
         "Minimum spacing bottom: 19.5 mm is replaced by 20 mm.",
         [](CVelbarnDoc& d) { return d.wapening.tussenruimte[1].ValueField() == 20.0; }},
        {[](fixture::Project& p) { p.datum = "0/1/2026"; },
         "Date: \"0/1/2026\" is replaced by \"1/1/2026\", the nearest date of the calendar.",
         [](CVelbarnDoc& d) { return d.algemeen.datum == "1/1/2026"; }},
        {[](fixture::Project& p) { p.datum = " 2026-04-31"; },
         "Date: \" 2026-04-31\" is replaced by \"2026-04-30\", the nearest date of the calendar.",
         [](CVelbarnDoc& d) { return d.algemeen.datum == "2026-04-30"; }},
        {[](fixture::Project& p) { p.datum = "29.02.25"; },
         "Date: \"29.02.25\" is replaced by \"28.02.25\", the nearest date of the calendar.",
         [](CVelbarnDoc& d) { return d.algemeen.datum == "28.02.25"; }},
        // A layer switched on without height was calculated as none.
        {[](fixture::Project& p)
         {
             p.druklaag = 1;
             p.hoogteDruklaag = 0;
         },
         "The compression layer of 0 mm is switched off.",
         [](CVelbarnDoc& d) { return d.geometrie.druklaag == 0; }},
        {[](fixture::Project& p) { p.datum = "12/13/2026"; },
         "Date: \"12/13/2026\" is replaced by \"12/12/2026\", the nearest date of the calendar.",
         [](CVelbarnDoc& d) { return d.algemeen.datum == "12/12/2026"; }},
        // The effective height given goes where the bars can lie, and stays given.
        {[](fixture::Project& p) { GivenHeight(p, 900); }, "Effective height: 900 mm is replaced by 555 mm.",
         [](CVelbarnDoc& d)
         { return d.wapening.posLangswapening.ValueField() == 555.0 && d.wapening.posLangswapUser == 1; }},
        {[](fixture::Project& p) { GivenHeight(p, 5); }, "Effective height: 5 mm is replaced by 40 mm.",
         [](CVelbarnDoc& d) { return d.wapening.posLangswapening.ValueField() == 40.0; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.told);
        fixture::Project p = AtTheEdge(false);
        c.make(p);
        CVelbarnDoc doc;
        ASSERT_EQ("", LoadError(doc, fixture::Writer().Write(p)));
        const std::string told = vlbdoc::VervangGeweigerd(doc).GetString();
        EXPECT_EQ(told.substr(told.find('\n') + 1), c.told);
        EXPECT_TRUE(c.replaced(doc));
        EXPECT_EQ("", vlbdoc::InvoerFout(doc)) << "the project is one the calculation takes";
        EXPECT_EQ("", vlbdoc::VervangGeweigerd(doc)) << "nothing is left to replace";
    }
}

TEST(FieldRanges, EveryFieldHasItsNameAndItsKey)
{
    // The names come in field order from the text library: the last one closes the list.
    EXPECT_EQ("Sort order of the tables", vlbdoc::VeldNaam(vlbdoc::InvoerVeld::SorteerSelectie));
    EXPECT_EQ("Crack control", vlbdoc::VeldNaam(vlbdoc::InvoerVeld::ScheurBerekeningsType));
    for (int i = 0; i < static_cast<int>(vlbdoc::InvoerVeld::Aantal); ++i)
    {
        const auto veld = static_cast<vlbdoc::InvoerVeld>(i);
        EXPECT_EQ(veld, vlbdoc::Bereik(veld).veld) << i;
        EXPECT_FALSE(vlbdoc::VeldNaam(veld).IsEmpty()) << i;
        EXPECT_NE(vlbdoc::VeldNaam(veld), vlbdoc::Bereik(veld).sleutel) << i << " a name of its own";
    }
}
