// The calculation over project documents: the example projects' tables against their goldens, the
// document left as it was, and the combinations page generating its lists through the calculation.
#include "../vlbdoc/environment.h"
#include "fixture.h"

#include <example_projects.h>
#include <gtest/gtest.h>
#include <krlib/krlib.h>
#include <mfc/afx.h>
#include <vlbcalc/Document.h>
#include <vlbdoc/VelbarnDoc.h>
#include <krlib/msgbox.h>

#include <fstream>
#include <functional>
#include <vlbdoc/InvoerBereik.h>

using namespace vlbcalc_test;

namespace
{
using doctest::Store;

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new doctest::ProgramEnvironment);

void Load(CVelbarnDoc& doc, const char* name)
{
    std::ifstream in(std::string(KRVLB_EXAMPLES) + "/" + name, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(bytes.empty()) << name;
    CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    doc.Serialize(ar);
    // The geometry check of the main frame, which runs before every calculation.
    doc.geometrie.geometrieFout = 0;
}

// The table of a document as the main frame computes it.
CBerekeningResultaat Calculate(CVelbarnDoc& doc)
{
    CBetonRekenen calc;
    calc.ReadInput(InputFromDocument(doc));
    calc.SetCombinaties(0, doc.combinaties.GetCombinaties(0));
    calc.SetCombinaties(1, doc.combinaties.GetCombinaties(1));
    CBerekeningResultaat r = calc.CalculateTable();
    calc.FreeSection();
    return r;
}

// Installs the calculation's generator for the combinations page.
struct Generator
{
    Generator() { previous = CCombinaties::SetGenerator(&generator); }
    ~Generator() { CCombinaties::SetGenerator(previous); }
    CBetonRekenenGenerator generator;
    CCombinationGenerator* previous = nullptr;
};
} // namespace

TEST(Document, TheCalculationLeavesTheProjectAsItWas)
{
    for (const char* name : testkit::kExampleProjects)
    {
        CVelbarnDoc doc;
        Load(doc, name);
        const std::string before = Store(doc);
        for (int type : {1, 2})
        {
            doc.instellingBerekening.scheurBerekeningsType = type;
            const std::string same = Store(doc);
            ASSERT_TRUE(Calculate(doc)) << name;
            EXPECT_EQ(same, Store(doc)) << name << " " << type;
        }
        doc.instellingBerekening.scheurBerekeningsType = 1;
        EXPECT_EQ(before, Store(doc)) << name;
    }
}

TEST(Document, TheCombinationsPageGeneratesThroughTheCalculation)
{
    Generator installed;
    CVelbarnDoc doc;
    Load(doc, "beam-300x500.vlb");
    // Marks of the stored lists are kept for the combinations that come back.
    CWapeningCombinatieArray* bottom = doc.combinaties.GetCombinaties(1);
    ASSERT_NE(nullptr, bottom);
    bottom->ElementAt(5).detail = 1; // 4Ø16, marked for a detail in the file
    doc.combinaties.GenereerMetBehoud();
    bottom = doc.combinaties.GetCombinaties(1);
    ASSERT_NE(nullptr, bottom);

    // The lists are those of the generator over the document's input.
    const CalculationInput in = InputFromDocument(doc);
    const Lists direct = Generate(in);
    ASSERT_TRUE(direct.face[1]);
    ASSERT_EQ(direct.face[1]->GetSize(), bottom->GetSize());
    int details = 0;
    for (INT_PTR i = 0; i < bottom->GetSize(); ++i)
    {
        const structWapeningCombinatie& a = bottom->GetAt(i);
        const structWapeningCombinatie& b = direct.face[1]->GetAt(i);
        EXPECT_EQ(b.aantal1, a.aantal1);
        EXPECT_EQ(b.diameter1, a.diameter1);
        EXPECT_EQ(b.aantal1b, a.aantal1b);
        EXPECT_EQ(b.diameter1b, a.diameter1b);
        EXPECT_EQ(1, a.buiging);
        if (a.detail)
        {
            ++details;
            EXPECT_EQ(4, a.aantal1);
            EXPECT_EQ(16.0, a.diameter1);
            EXPECT_EQ(0, a.aantal1b);
        }
    }
    EXPECT_EQ(1, details);

    // The input the calculation reads is the pages'.
    EXPECT_EQ(300, in.breedte);
    EXPECT_EQ(500, in.hoogte);
    EXPECT_EQ((std::vector<double>{12, 16, 20, 25}), in.vlak[1].diameters);
    EXPECT_EQ((std::vector<double>{300, 250, 200, 150, 100}), in.beugelAfstanden);
    EXPECT_EQ(30, in.dekkingBeugel[1]);
    EXPECT_EQ(NORM_EC_NL, in.norm);
}

TEST(Document, AProjectWithoutSectionGeneratesNothing)
{
    Generator installed;
    CVelbarnDoc doc;
    Load(doc, "beam-300x500.vlb");
    doc.geometrie.betonKwaliteit = 200; // no such grade
    doc.combinaties.SetGegenereerd(0);
    EXPECT_EQ(nullptr, doc.combinaties.GetCombinaties(1));
    EXPECT_EQ(0, doc.combinaties.gegenereerd);
}

TEST(Document, TheChecksOfTheProjectRefuseItsCalculation)
{
    // Values that no page or file lets in, and dimensions that do not fit the others.
    const struct
    {
        std::function<void(CVelbarnDoc&)> change;
        const char* message;
    } cases[] = {
        {[](CVelbarnDoc& d) { d.geometrie.h = 500600; }, "Height h must lie between 50 and 10000 mm."},
        {[](CVelbarnDoc& d) { d.wapening.diameters[0] = "12;abc"; },
         "Preset diameters top: \"abc\" is no number between 4 and 50 mm."},
        {[](CVelbarnDoc& d) { d.dekking.zijDekking = -2080374754; },
         "Side coverage must lie between 0 and 1000 mm."},
        {[](CVelbarnDoc& d) { d.geometrie.elementType = 99; }, "Element type must lie between 0 and 1."},
        {[](CVelbarnDoc& d) { d.combinaties.GetCombinaties(0)->ElementAt(0).diameter1 = 1e308; },
         "Diameter of a combination must lie between 0 and 50 mm."},
        {[](CVelbarnDoc& d)
         {
             CWapeningCombinatieArray& top = *d.combinaties.GetCombinaties(0);
             while (top.GetSize() <= 1000)
                 top.Add(top[0]);
         },
         "Number of combinations top must lie between 0 and 1000."},
        {[](CVelbarnDoc& d)
         {
             d.geometrie.druklaag = 1;
             d.geometrie.hoogteDruklaag = 500;
         },
         "Compression layer 500 too big (>= h = 500)"},
        {[](CVelbarnDoc& d) { d.dekking.dekkingBeugel[1] = 300; }, "Coverage 300 too big (> 0.5h = 242)"},
        {[](CVelbarnDoc& d) { d.geometrie.druklaag = 1; },
         "Height of the compression layer must lie between 1 and 499 mm."},
        {[](CVelbarnDoc& d) { d.dekking.zijDekking = 143; }, "Side coverage 143 too big (> 0.5b = 142)"},
        {[](CVelbarnDoc& d) { d.wapening.beugelAfstanden = "300;27"; },
         "c-to-c distances of the stirrups: \"27\" leaves less than 20 mm between stirrups of 8 mm."},
        {[](CVelbarnDoc& d) { d.wapening.oppLangswapening = 150001; },
         "Area main reinforcement 150001 mm2 is more than the section holds: b x h = 150000 mm2."},
    };
    for (const auto& c : cases)
    {
        CVelbarnDoc doc;
        Load(doc, "beam-300x500.vlb");
        EXPECT_EQ("", vlbdoc::InvoerFout(doc)) << "the example is within its ranges";
        c.change(doc);
        EXPECT_EQ(c.message, InputFromDocument(doc).invoerFout) << c.message;
        krlib::MessageBoxRecorder boxes;
        const CBerekeningResultaat r = Calculate(doc);
        ASSERT_TRUE(r) << c.message;
        EXPECT_FALSE(r->berekend) << c.message;
        EXPECT_TRUE(r->regels[0].empty() && r->regels[1].empty()) << c.message;
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find(c.message));
    }
}
