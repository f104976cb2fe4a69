// The project document: a new project, the file it stores, and the number lists of the reinforcement page.
#include "environment.h"

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace doctest;

namespace
{
std::vector<double> List(void (*get)(const CWapening&, double**, int*), const CWapening& page)
{
    double* values = nullptr;
    int count = -1;
    get(page, &values, &count);
    std::vector<double> result(values, values + count);
    EXPECT_EQ(values == nullptr, count == 0);
    std::free(values);
    return result;
}

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}
} // namespace

TEST(NewProject, HasTheDefaultsOfEveryPage)
{
    CVelbarnDoc doc;
    doc.ResetPages();
    EXPECT_EQ(NORM_EC_NL, doc.GetNorm());
    EXPECT_EQ(50, doc.algemeen.referentiePeriode.GetValue());
    EXPECT_STREQ("kN;m;rad  (unless defined otherwise)", doc.algemeen.dimensies);

    CGeometrie& g = doc.geometrie;
    EXPECT_EQ(0, g.vorm);
    EXPECT_EQ(300, g.b.GetValue());
    EXPECT_EQ(300, g.h.GetValue());
    EXPECT_EQ(25.0, g.betonKwaliteit);
    EXPECT_STREQ("C25/30", g.betonNaam);
    EXPECT_EQ(0, g.elementType);
    EXPECT_EQ(0, g.druklaag);

    CDekking& d = doc.dekking;
    for (int face = 0; face < 2; ++face)
    {
        EXPECT_EQ(1001, d.milieuKlasse[face]);
        EXPECT_EQ(1001, d.milieugegevens[face].iKlasse);
        EXPECT_EQ(25, d.dekkingBeugel[face].GetValue());
        EXPECT_EQ(1001, d.minDekking[face].iMilieuklasse);
        EXPECT_EQ(8.0, d.minDekking[face].staaf.dDiameter) << "the first diameter of the face";
        EXPECT_EQ(6.0, d.minDekking[face].beugel.dDiameter);
        EXPECT_EQ(31.5, d.minDekking[face].dGrootsteKorrel);
    }
    EXPECT_EQ(25, d.zijDekking.GetValue());

    CWapening& w = doc.wapening;
    EXPECT_EQ(4, w.staalSoort) << "B500A, the fourth grade of the Eurocode table";
    EXPECT_STREQ("500", w.staalSoortBeugel);
    EXPECT_STREQ("8;10;12;16", w.diameters[1]);
    EXPECT_EQ(1, w.spinVariatie[1].GetPos32());
    EXPECT_DOUBLE_EQ(CWapening::kThetaMin, w.theta.GetValue());
    // h - c - stirrup - largest diameter / 2
    EXPECT_DOUBLE_EQ(300 - 25 - 6 - 8, w.posLangswapening.GetValue());

    EXPECT_EQ(1, doc.combinaties.bovenSelectie);
    EXPECT_EQ(1, doc.combinaties.onderSelectie);
    EXPECT_EQ(0, doc.combinaties.gegenereerd);
    EXPECT_EQ(0, doc.filter.filterToepassenSelectie);
    EXPECT_EQ(3, doc.instellingBerekening.typeSpanRekBeton);
    EXPECT_EQ(2, doc.instellingBerekening.typeSpanRekStaal);
    EXPECT_EQ(1, doc.instellingBerekening.scheurBerekeningsType);
    EXPECT_FALSE(doc.IsScheurBerekeningsType2());
}

TEST(NewProject, IsStoredAsTheVersionTheSortColumnAndSevenClosedRecords)
{
    CVelbarnDoc doc;
    doc.ResetPages();
    const std::string bytes = Store(doc);
    int version = 0, sort = -1;
    std::memcpy(&version, bytes.data(), 4);
    std::memcpy(&sort, bytes.data() + 4, 4);
    EXPECT_EQ(517, version);
    EXPECT_EQ(0, sort);
    EXPECT_EQ(8, Count(bytes, "\x05<eor>"));
    EXPECT_EQ(0, bytes.compare(bytes.size() - 12, 12, "\x05<eor>\x05<eor>", 12))
        << "the last page, then the frame";
    EXPECT_EQ(0, bytes.compare(9, 2, "[[", 2)) << "the general page opens with its tag";
    EXPECT_EQ(517, doc.GetFileVersion());
}

TEST(ProjectFile, StoreLoadStoreGivesTheSameBytes)
{
    CVelbarnDoc doc;
    doc.ResetPages();
    doc.algemeen.project = "Br\xfc"
                           "cke \xbd \x80 \xf8";
    doc.algemeen.norm = NORM_EC_CEN;
    doc.geometrie.vorm = 16;
    doc.geometrie.b1 = 100;
    doc.geometrie.b2 = 110;
    doc.geometrie.h1 = 120;
    doc.geometrie.h2 = 130;
    doc.geometrie.druklaag = 1;
    doc.geometrie.hoogteDruklaag = 70;
    doc.geometrie.betonKwaliteitDruklaag = 35.0;
    doc.wapening.diameters[0] = "10;20";
    doc.wapening.tussenruimte[1] = 42.5;
    doc.wapening.langswapening = "4\xd8"
                                 "12";
    doc.dekking.milieuKlasse[1] = 1008;
    doc.dekking.milieugegevens[1].iKlasse = 1008;
    doc.dekking.minDekking[1].iMilieuklasse = 1008;
    doc.SorteerSelectie = 5;
    doc.filter.minPercentage = 0.125;
    doc.instellingBerekening.scheurBerekeningsType = 2;
    auto top = std::make_unique<CWapeningCombinatieArray>();
    top->Add({3, 0, 2, 0, 12.0, 0.0, 10.0, 0.0, 1, 1, 0});
    doc.combinaties.combinaties[0] = std::move(top);

    const std::string first = Store(doc);
    CVelbarnDoc again;
    ASSERT_EQ("", LoadError(again, first));
    EXPECT_EQ(-1, FirstDifference(first, Store(again)));
    EXPECT_STREQ(doc.algemeen.project, again.algemeen.project);
    EXPECT_EQ(130, again.geometrie.h2.GetValue());
    EXPECT_EQ(110, again.geometrie.b2.GetValue());
    EXPECT_EQ(1, again.combinaties.gegenereerd) << "a list read from the file counts as generated";
    ASSERT_NE(nullptr, again.combinaties.combinaties[1]);
    EXPECT_EQ(0, again.combinaties.combinaties[1]->GetSize());
}

TEST(ReinforcementLists, AreParsedSortedAndCleaned)
{
    struct Case
    {
        const char* text;
        std::vector<double> diameters; // sorted, without zeros and duplicates
        std::vector<double> spacings;  // sorted, without duplicates, zeros kept
        std::vector<double> stirrups;  // as given, without later duplicates
    };
    const Case cases[] = {
        {"12;8;12;0", {8, 12}, {0, 8, 12}, {12, 8, 0}},
        {"", {}, {}, {}},
        {"abc; 10;-6;12.5;", {10, 12.5}, {-6, 0, 10, 12.5}, {0, 10, -6, 12.5}},
        {"300;250;;200", {200, 250, 300}, {0, 200, 250, 300}, {300, 250, 0, 200}},
        {"inf;nan;1e999;16", {16}, {0, 16}, {0, 16}},
    };
    CVelbarnDoc doc;
    auto diameters = [](const CWapening& w, double** v, int* n) { w.GetDiameters(1, v, n); };
    auto spacings = [](const CWapening& w, double** v, int* n) { w.GetHohAfstanden(0, v, n); };
    auto stirrups = [](const CWapening& w, double** v, int* n) { w.GetBeugelAfstanden(v, n); };
    for (const Case& c : cases)
    {
        doc.wapening.diameters[1] = c.text;
        doc.wapening.hohAfstanden[0] = c.text;
        doc.wapening.beugelAfstanden = c.text;
        EXPECT_EQ(c.diameters, List(diameters, doc.wapening)) << c.text;
        EXPECT_EQ(c.spacings, List(spacings, doc.wapening)) << c.text;
        EXPECT_EQ(c.stirrups, List(stirrups, doc.wapening)) << c.text;
    }
}

TEST(ReinforcementPage, TheEffectiveHeightFollowsCoverStirrupAndLargestBar)
{
    struct Case
    {
        int h, coverTop, coverBottom, user;
        const char* diameters;
        double expected;
    };
    const Case cases[] = {
        {300, 25, 25, 0, "8;10;12;16", 300 - 25 - 6 - 8},
        {500, 25, 40, 0, "8;10;12;16", 500 - 40 - 6 - 8}, // the larger of the stirrup covers
        {500, 25, 25, 0, "32;8", 500 - 25 - 6 - 16},      // the largest of both faces
        {500, 25, 25, 0, "", 500 - 25 - 6 - 8},           // the bottom list alone
        {40, 25, 25, 0, "8;10;12;16", 25},                // never less than the cover
        {500, 25, 25, 1, "8;10;12;16", 123},              // given by the user
    };
    for (const Case& c : cases)
    {
        CVelbarnDoc doc;
        doc.ResetPages();
        doc.geometrie.h = c.h;
        doc.dekking.dekkingBeugel[0] = c.coverTop;
        doc.dekking.dekkingBeugel[1] = c.coverBottom;
        doc.wapening.diameters[0] = c.diameters;
        doc.wapening.posLangswapUser = c.user;
        doc.wapening.posLangswapening = 123.0;
        doc.wapening.BerekenEffectieveHoogte();
        EXPECT_DOUBLE_EQ(c.expected, doc.wapening.posLangswapening.GetValue()) << c.h << " " << c.diameters;
    }
}
