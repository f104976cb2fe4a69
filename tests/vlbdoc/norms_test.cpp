// Norms: projects of the withdrawn norms become Eurocode projects when they are loaded, and the conversions
// of the general page carry the other pages' input from one norm to another.
#include "environment.h"
#include "fixture_writer.h"

#include <krlib/msgbox.h>

using namespace doctest;

namespace
{
int BoxesWithCaption(const krlib::MessageBoxRecorder& boxes, const std::string& caption)
{
    int n = 0;
    for (const auto& box : boxes.Boxes())
        n += box.caption == caption ? 1 : 0;
    return n;
}
} // namespace

TEST(NormMigration, AnOldDutchProjectIsConvertedAndSaysSoOnce)
{
    fixture::Project p;
    p.norm = NORM_NEN;
    p.staalSoort = 6;        // FeB 500 HKN
    p.betonKwaliteit = 35.0; // B35
    p.filterValues[2] = 0.5; // per cent under the old norm
    p.filterValues[3] = 2.0;
    p.milieuKlasse[1] = 1011; // a freeze class
    krlib::MessageBoxRecorder boxes;
    CVelbarnDoc doc;
    ASSERT_EQ("", LoadError(doc, fixture::Writer().Write(p)));
    EXPECT_EQ(NORM_EC_NL, doc.GetNorm());
    EXPECT_EQ(28.0, doc.geometrie.betonKwaliteit) << "B35 x 0.8 is the Eurocode grade C28/35";
    EXPECT_STREQ("C28/35", doc.geometrie.betonNaam);
    EXPECT_DOUBLE_EQ(0.005, doc.filter.minPercentage.GetValue());
    EXPECT_DOUBLE_EQ(0.02, doc.filter.maxPercentage.GetValue());
    EXPECT_GE(doc.wapening.staalSoort, 4);
    EXPECT_LE(doc.wapening.staalSoort, 6) << "a B500 grade of the Eurocode table";
    for (int face = 0; face < 2; ++face)
    {
        EXPECT_EQ(doc.dekking.milieuKlasse[face], doc.dekking.milieugegevens[face].iKlasse);
        EXPECT_EQ(doc.dekking.milieuKlasse[face], doc.dekking.minDekking[face].iMilieuklasse);
    }
    EXPECT_EQ(1, BoxesWithCaption(boxes, "Warning"));
    EXPECT_EQ(1u, boxes.Boxes().size());
}

TEST(NormMigration, ABelgianAnnexProjectBecomesDutchAnnexWithItsNotice)
{
    fixture::Project p;
    p.norm = NORM_EC_B;
    krlib::MessageBoxRecorder boxes;
    CVelbarnDoc doc;
    ASSERT_EQ("", LoadError(doc, fixture::Writer().Write(p)));
    EXPECT_EQ(NORM_EC_NL, doc.GetNorm());
    EXPECT_EQ(1, doc.normMigratie);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("<< Limitation >>", boxes.Boxes()[0].caption);
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("Eurocode NL")) << boxes.Boxes()[0].text;
}

TEST(NormMigration, EurocodeProjectsLoadWithoutNoticesAndTestRunsWithoutBoxes)
{
    krlib::MessageBoxRecorder boxes;
    for (int norm : {NORM_EC_NL, NORM_EC_CEN})
    {
        fixture::Project p;
        p.norm = norm;
        CVelbarnDoc doc;
        ASSERT_EQ("", LoadError(doc, fixture::Writer().Write(p)));
        EXPECT_EQ(norm, doc.GetNorm());
    }
    KRLIB_SetMorvaTestAuto(TRUE);
    for (int norm : {NORM_NEN, NORM_EC_B})
    {
        fixture::Project p;
        p.norm = norm;
        CVelbarnDoc doc;
        EXPECT_EQ("", LoadError(doc, fixture::Writer().Write(p)));
        EXPECT_EQ(NORM_EC_NL, doc.GetNorm()) << "migrated all the same";
    }
    KRLIB_SetMorvaTestAuto(FALSE);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(NormChange, FromTwoToFourKeepsConcreteAndRatios)
{
    CVelbarnDoc doc;
    doc.ResetPages();
    doc.wapening.staalSoort = 5; // B500B
    doc.geometrie.betonKwaliteit = 30.0;
    doc.filter.minPercentage = 0.002;
    doc.algemeen.converteerBeton = 0;
    doc.algemeen.ConverteerStaalSoort(NORM_EC_NL, NORM_EC_CEN);
    doc.algemeen.ConverteerBetonKwaliteit(NORM_EC_NL, NORM_EC_CEN);
    doc.algemeen.ConverteerFilterPercentages(NORM_EC_NL, NORM_EC_CEN);
    EXPECT_EQ(5, doc.wapening.staalSoort);
    EXPECT_EQ(30.0, doc.geometrie.betonKwaliteit);
    EXPECT_DOUBLE_EQ(0.002, doc.filter.minPercentage.GetValue());

    doc.algemeen.ConverteerFilterPercentages(NORM_EC_NL, NORM_NEN);
    EXPECT_DOUBLE_EQ(0.2, doc.filter.minPercentage.GetValue()) << "per cent under the old norm";
}
