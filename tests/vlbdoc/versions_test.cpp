// Project files of every version from 256 to 517, written field by field by the fixture writer: fields a
// version lacks take their defaults, every later field is read from its place, and the conversions of older
// files hold.
#include "environment.h"
#include "fixture_writer.h"

#include <functional>
#include <cstring>
#include <krdlg/dekking.h>
#include <krlib/msgbox.h>

using namespace doctest;

namespace
{
std::string Text(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Makes one list of one combination for each face, so that a rebuilt list shows.
class OneCombination : public CCombinationGenerator
{
public:
    BOOL Generate(CVelbarnDoc&, CWapeningCombinatieArray& top, CWapeningCombinatieArray& bottom) override
    {
        top.Add({7, 0, 0, 0, 8.0, 0, 0, 0, 0, 1, 1});
        bottom.Add({5, 0, 0, 0, 10.0, 0, 0, 0, 0, 1, 1});
        return TRUE;
    }
};

using Read = std::function<std::string(CVelbarnDoc&)>;

// A field whose presence depends on the version: its value from the fixture, or the default it takes.
struct Versioned
{
    const char* field;
    int since;
    Read read;
    std::string written;
    std::string absent;
};

// Fields every version holds, some of them behind the versioned ones; their fixture values.
struct Always
{
    const char* field;
    Read read;
    std::string written;
};
} // namespace

TEST(FileVersions, EveryVersionReadsItsFieldsAndDefaultsTheOthers)
{
    const Versioned versioned[] = {
        {"ReferentiePeriode", 260,
         [](CVelbarnDoc& d) { return Text(d.algemeen.referentiePeriode.GetValue()); }, "60", "50"},
        {"Theta", 259, [](CVelbarnDoc& d) { return Text(d.wapening.theta.GetValue()); }, "30", "21.8014"},
        {"StaalSoortBeugel", 513, [](CVelbarnDoc& d) { return std::string(d.wapening.staalSoortBeugel); },
         "435", "500"},
        {"OppLangswapening", 257, [](CVelbarnDoc& d) { return Text(d.wapening.oppLangswapening); }, "804",
         "100"},
        {"PosLangswapening", 257, [](CVelbarnDoc& d) { return Text(d.wapening.posLangswapening.GetValue()); },
         "540", "0"},
        {"Langswapening", 516, [](CVelbarnDoc& d) { return std::string(d.wapening.langswapening); }, "4x16",
         "804 (100 before 257)"},
        {"PosLangswapUser", 262, [](CVelbarnDoc& d) { return Text(d.wapening.posLangswapUser); }, "1", "0"},
        {"InwendigeHefboomsArm", 515, [](CVelbarnDoc& d) { return Text(d.wapening.inwendigeHefboomsArm); },
         "3", "1"},
        {"AantalBeugelSneden", 515,
         [](CVelbarnDoc& d) { return Text(d.wapening.aantalBeugelSneden.GetValue()); }, "4", "2"},
        {"BeugelSnedeBerekening", 515, [](CVelbarnDoc& d) { return Text(d.wapening.beugelSnedeBerekening); },
         "1", "0"},
        {"environment records", 258, [](CVelbarnDoc& d) { return Text(d.dekking.milieugegevens[0].iXC); },
         "3", "3 (made from its class XC3)"},
        {"minimum-cover records", 260,
         [](CVelbarnDoc& d) { return Text(d.dekking.minDekking[1].staaf.dDiameter); }, "25",
         "12 (the first bottom diameter)"},
        {"combination lists", 262,
         [](CVelbarnDoc& d)
         {
             auto* top = d.combinaties.combinaties[0].get();
             return top ? Text(static_cast<double>(top->GetSize())) + "x" + Text(top->GetAt(0).aantal1)
                        : "none";
         },
         "2x3", "1x7 (made anew)"},
        {"TypeSpanRekBeton", 259,
         [](CVelbarnDoc& d) { return Text(d.instellingBerekening.typeSpanRekBeton); }, "2",
         "3 (the current choice)"},
        {"TypeSpanRekStaal", 259,
         [](CVelbarnDoc& d) { return Text(d.instellingBerekening.typeSpanRekStaal); }, "1",
         "2 (the current choice)"},
        {"ScheurBerekeningsType", 514,
         [](CVelbarnDoc& d) { return Text(d.instellingBerekening.scheurBerekeningsType); }, "2", "1"},
    };
    const Always always[] = {
        {"SorteerSelectie", [](CVelbarnDoc& d) { return Text(d.SorteerSelectie); }, "3"},
        {"Datum", [](CVelbarnDoc& d) { return std::string(d.algemeen.datum); }, "01/02/2003"},
        {"Norm", [](CVelbarnDoc& d) { return Text(d.GetNorm()); }, "2"},
        {"ProfielVormType", [](CVelbarnDoc& d) { return Text(d.geometrie.vorm); }, "16"},
        {"Hoogte2 holds b2", [](CVelbarnDoc& d) { return Text(d.geometrie.b2.GetValue()); }, "110"},
        {"Breedte2 holds h2", [](CVelbarnDoc& d) { return Text(d.geometrie.h2.GetValue()); }, "130"},
        {"BetonkwaliteitDruklaag", [](CVelbarnDoc& d) { return Text(d.geometrie.betonKwaliteitDruklaag); },
         "30"},
        {"StaalSoort", [](CVelbarnDoc& d) { return Text(d.wapening.staalSoort); }, "5"},
        {"top DiamVariatie", [](CVelbarnDoc& d) { return Text(d.wapening.diamVariatie[0].GetValue()); }, "2"},
        {"top Tussenruimte", [](CVelbarnDoc& d) { return Text(d.wapening.tussenruimte[0].GetValue()); },
         "41.5"},
        {"bottom Tussenruimte before DiamVariatie",
         [](CVelbarnDoc& d) { return Text(d.wapening.tussenruimte[1].GetValue()); }, "33.5"},
        {"bottom DiamVariatie", [](CVelbarnDoc& d) { return Text(d.wapening.diamVariatie[1].GetValue()); },
         "1"},
        {"bottom spin", [](CVelbarnDoc& d) { return Text(d.wapening.spinVariatie[1].GetPos32()); }, "1"},
        {"bottom HohAfstanden", [](CVelbarnDoc& d) { return std::string(d.wapening.hohAfstanden[1]); },
         "150;75"},
        {"BeugelAfstanden", [](CVelbarnDoc& d) { return std::string(d.wapening.beugelAfstanden); },
         "250;125"},
        {"GrootsteKorrel", [](CVelbarnDoc& d) { return Text(d.wapening.grootsteKorrel.GetValue()); }, "16"},
        {"bottom MilieuKlasse", [](CVelbarnDoc& d) { return Text(d.dekking.milieuKlasse[1]); }, "1004"},
        {"bottom DekkingBeugel", [](CVelbarnDoc& d) { return Text(d.dekking.dekkingBeugel[1].GetValue()); },
         "35"},
        {"ZijDekking", [](CVelbarnDoc& d) { return Text(d.dekking.zijDekking.GetValue()); }, "40"},
        {"class of the records",
         [](CVelbarnDoc& d) {
             return Text(d.dekking.milieugegevens[1].iKlasse) + "/" +
                    Text(d.dekking.minDekking[1].iMilieuklasse);
         },
         "1004/1004"},
        {"OnderSelectie", [](CVelbarnDoc& d) { return Text(d.combinaties.onderSelectie); }, "0"},
        {"MaxMrep", [](CVelbarnDoc& d) { return Text(d.filter.maxMrep.GetValue()); }, "400"},
        {"SymmetrischSelectie", [](CVelbarnDoc& d) { return Text(d.filter.symmetrischSelectie); }, "0"},
    };
    OneCombination generator;
    InstalledGenerator installed(&generator);
    for (int version : {256, 257, 258, 259, 260, 261, 262, 512, 513, 514, 515, 516, 517})
    {
        fixture::Project p;
        p.version = version;
        CVelbarnDoc doc;
        ASSERT_EQ("", LoadError(doc, fixture::Writer().Write(p))) << version;
        EXPECT_EQ(version, doc.GetFileVersion());
        for (const Versioned& f : versioned)
        {
            std::string expected = version >= f.since ? f.written : f.absent;
            expected = expected.substr(0, expected.find(' '));
            if (std::string(f.field) == "Langswapening" && version < 516)
                expected = version >= 257 ? "804" : "100";
            EXPECT_EQ(expected, f.read(doc)) << f.field << " in version " << version;
        }
        for (const Always& f : always)
            EXPECT_EQ(f.written, f.read(doc)) << f.field << " in version " << version;
    }
}

TEST(FileVersions, OldEnvironmentClassesAreConvertedAndTheirRecordsMadeFromThem)
{
    fixture::Project p;
    p.version = 257;
    p.milieuKlasse[0] = 2; // "2A" of the older Dutch code
    p.milieuKlasse[1] = 4; // "3"
    CVelbarnDoc doc;
    ASSERT_EQ("", LoadError(doc, fixture::Writer().Write(p)));
    EXPECT_EQ(1003, doc.dekking.milieuKlasse[0]);
    EXPECT_EQ(1007, doc.dekking.milieuKlasse[1]);
    EXPECT_EQ(1007, doc.dekking.milieugegevens[1].iKlasse);
    // The record as a Eurocode project of that class has it (it was left cleared, and its next load made
    // it: the project changed at its second save).
    int klasse = 1007;
    STR_MILIEUGEGEVENS record{};
    KRDLGDLL_BetonMilieuklasseConverter_Simpel(1, &klasse, &record);
    EXPECT_EQ(0, std::memcmp(&record, &doc.dekking.milieugegevens[1], sizeof record));
    EXPECT_NE(0, record.iXD + record.iXC + record.iXS) << "an attack is set";
    EXPECT_EQ(1007, doc.dekking.minDekking[1].iMilieuklasse);
    EXPECT_EQ(10.0, doc.dekking.minDekking[0].beugel.dDiameter) << "made from the input that was read";
}

TEST(FileVersions, AProjectOfTheOldDutchCodeStoresAtItsFirstSaveWhatItStoresLater)
{
    // Converted to the Eurocode on loading, its environment records kept the attacks unset that the old
    // code's load leaves; loaded again as a Eurocode project they were set: the second save changed
    // both faces (bytes 369 and 397 of the version-258 file of fuzz/corpus/document, 0 -> 3 and 0 -> 4).
    const struct
    {
        int version;
        bool attacks;        // the records of the file hold their attacks
        int norm = NORM_NEN; // TGB 1990
    } cases[] = {{258, false},
                 {258, true},
                 {257, false},
                 {256, false},
                 {257, false, NORM_EC_NL},
                 {256, true, NORM_EC_CEN}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.version) + (c.attacks ? " with attacks" : "") + " norm " +
                     std::to_string(c.norm));
        fixture::Project p;
        p.version = c.version;
        p.norm = c.norm;
        if (!c.attacks)
            for (auto& record : p.milieuInts)
                record[4] = 0;
        CVelbarnDoc doc;
        ASSERT_EQ("", LoadError(doc, fixture::Writer().Write(p)));
        const std::string first = Store(doc);
        CVelbarnDoc again;
        ASSERT_EQ("", LoadError(again, first));
        EXPECT_EQ(-1, FirstDifference(first, Store(again)));
        EXPECT_EQ(c.norm == NORM_NEN ? int{NORM_EC_NL} : c.norm, again.algemeen.norm)
            << "the old code becomes the Dutch annex";
        EXPECT_EQ(1003, again.dekking.milieuKlasse[0]);
        EXPECT_EQ(3, again.dekking.milieugegevens[0].iXC) << "XC3 set from its class";
        EXPECT_EQ(4, again.dekking.milieugegevens[1].iXC);
    }
}

TEST(FileVersions, Version260CoverRecordsGetTheFieldsTheirFormLacks)
{
    fixture::Project p;
    p.version = 260;
    for (int face = 0; face < 2; ++face)
    {
        p.minInts[face] = {{0, 1}, {4, 77}, {48, 3}, {64, 9}, {136, 99}, {148, 1}, {152, 1}, {156, 2}};
        p.minDoubles[face] = {{8, 35.0}, {140, 16.0}, {220, 4.5}, {248, 7.5}};
    }
    CVelbarnDoc doc;
    ASSERT_EQ("", LoadError(doc, fixture::Writer().Write(p)));
    const EN_min_dekking_inv& r = doc.dekking.minDekking[0];
    EXPECT_EQ(132, r.iKopGrootte);
    EXPECT_EQ(2, r.iAfwerking);
    EXPECT_EQ(3, r.iConstructieklasse) << "from the older form's structural class";
    EXPECT_EQ(148, r.staaf.cbGrootte);
    EXPECT_EQ(0, r.staaf.bEigenDiameter);
    EXPECT_EQ(16.0, r.staaf.dDiameter) << "read";
    EXPECT_EQ(148, r.beugel.cbGrootte);
    EXPECT_EQ(0, r.beugel.bEigenDiameter);
    EXPECT_EQ(1, r.beugel.bGebundeld);
    EXPECT_EQ(2, r.beugel.nBundel);
    EXPECT_EQ(4.5, r.beugel.dDeltaCdev);
    EXPECT_EQ(7.5, r.beugel.dCminDur);
    EXPECT_EQ(1003, r.iMilieuklasse);
}

TEST(FileVersions, StirrupSteelIndexBecomesItsYieldStrength)
{
    struct Case
    {
        int version;
        int norm;
        int index;
        const char* text; // null: the file is refused
    };
    const Case cases[] = {
        {512, NORM_EC_NL, 5, "500"},    // B500B
        {512, NORM_EC_CEN, 7, "600"},   // B600A
        {512, NORM_EC_NL, 10, nullptr}, // the user's own grade has no yield strength
        {258, NORM_EC_NL, 3, "400"},    // B400C: no shift outside the old Dutch norm
        {258, NORM_NEN, 1, "220"},      // FeB 220 HWL
        {258, NORM_NEN, 3, "500"},      // two rows on: FeB 500 HK
        {259, NORM_NEN, 3, "400"},      // FeB 400 HK
        {512, NORM_EC_NL, 11, nullptr}, {512, NORM_EC_NL, 0, nullptr},
    };
    krlib::MessageBoxRecorder boxes;
    for (const Case& c : cases)
    {
        fixture::Project p;
        p.version = c.version;
        p.norm = c.norm;
        p.staalSoortBeugelIndex = c.index;
        CVelbarnDoc doc;
        const std::string error = LoadError(doc, fixture::Writer().Write(p));
        if (c.text == nullptr)
            EXPECT_EQ(0u, error.find("Error while reading projectfile\nField \"StaalSoortBeugel\""))
                << error << " " << c.version << " " << c.index;
        else
        {
            EXPECT_EQ("", error) << c.version << " " << c.index;
            EXPECT_STREQ(c.text, doc.wapening.staalSoortBeugel)
                << c.version << " " << c.norm << " " << c.index;
        }
    }
}
