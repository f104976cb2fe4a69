// The combinations page without a window: generation through the calculation's generator, the marks kept
// by a regeneration, and when a section counts as symmetric.
#include "environment.h"

#include <functional>
#include <krlib/morvatest.h>

using namespace doctest;

namespace
{
// Only the counts and diameters passed in are set; the other values of the positional initializer,
// marks included, are 0. A mark of 1 that a test finds after generation therefore comes from the
// page, not from the generator.
structWapeningCombinatie Bars(int aantal, double diameter, int aantal2 = 0, double diameter2 = 0)
{
    // Follows the declaration order of the struct's fields, so a field added or moved there shifts
    // these values without a compile error.
    return {aantal, 0, aantal2, 0, diameter, 0, diameter2, 0, 0, 0, 0};
}

// Hands out the lists it is given; refuses when it has none.
class GivenLists : public CCombinationGenerator
{
public:
    std::vector<structWapeningCombinatie> top, bottom;
    // Decides the refusal alone: empty lists with this flag off still count as a success.
    bool refuse = false;
    int calls = 0;
    // One call fills both faces. The lists are appended to, not cleared first, and they are filled
    // even when the result is a refusal, so a caller must go by the return value and not by the
    // sizes.
    BOOL Generate(CVelbarnDoc&, CWapeningCombinatieArray& t, CWapeningCombinatieArray& b) override
    {
        ++calls;
        for (const auto& c : top)
            t.Add(c);
        for (const auto& c : bottom)
            b.Add(c);
        return !refuse;
    }
};

void Mark(CWapeningCombinatieArray* list, INT_PTR index, int buiging, int detail)
{
    list->ElementAt(index).buiging = buiging;
    list->ElementAt(index).detail = detail;
}
} // namespace

TEST(Combinations, AreGeneratedWhenAskedForWithEveryCombinationInTheTable)
{
    GivenLists generator;
    generator.top = {Bars(2, 12), Bars(3, 12)};
    generator.bottom = {Bars(4, 16)};
    InstalledGenerator installed(&generator);
    CVelbarnDoc doc;
    doc.ResetPages();
    CWapeningCombinatieArray* top = doc.combinaties.GetCombinaties(0);
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(2, top->GetSize());
    EXPECT_EQ(1, top->GetAt(1).buiging);
    EXPECT_EQ(0, top->GetAt(1).detail);
    EXPECT_EQ(1, doc.combinaties.gegenereerd);
    // The first request generated both faces, so asking for the other one finds its list ready and
    // the count of calls stays at 1.
    doc.combinaties.GetCombinaties(1);
    EXPECT_EQ(1, generator.calls) << "generated lists are not made again";

    // Genereer is called directly because GetCombinaties would hand out the lists already made;
    // the refusal has to drop those as well.
    generator.refuse = true;
    doc.combinaties.Genereer();
    EXPECT_EQ(nullptr, doc.combinaties.combinaties[0]) << "a section that cannot be set up leaves no lists";
    EXPECT_EQ(0, doc.combinaties.gegenereerd);

    // The generator accepts again, so the null list below can only be due to the automatic test
    // mode.
    generator.refuse = false;
    KRLIB_SetMorvaTestAuto(TRUE);
    doc.combinaties.Genereer();
    // The switch takes no document, so it is put back before other tests run with it.
    KRLIB_SetMorvaTestAuto(FALSE);
    EXPECT_EQ(nullptr, doc.combinaties.combinaties[0])
        << "the automatic test works with the lists of its files";
}

TEST(Combinations, RegenerationKeepsTheMarksOfCombinationsThatStay)
{
    GivenLists generator;
    generator.top = {Bars(2, 12), Bars(3, 12), Bars(2, 16, 2, 12)};
    generator.bottom = {Bars(4, 16)};
    InstalledGenerator installed(&generator);
    CVelbarnDoc doc;
    doc.ResetPages();
    doc.combinaties.Genereer();
    // Apart from the table mark of the third, these marks differ from the 1 and 0 of a new
    // combination, so a mark kept can be told from one newly given.
    Mark(doc.combinaties.combinaties[0].get(), 0, 0, 1);
    Mark(doc.combinaties.combinaties[0].get(), 1, 0, 0);
    Mark(doc.combinaties.combinaties[0].get(), 2, 1, 1);
    Mark(doc.combinaties.combinaties[1].get(), 0, 0, 1);

    // Matching goes by content, not by position: 3 of 12 moves from index 1 to 3, and the new 4 of
    // 12 at index 1 must not inherit the marks 0, 0 that stood there. 12.1 differs from 12 by 0.8
    // % and matches; 12.5 differs by 4.2 % and does not, though the first group is equal.
    generator.top = {Bars(2, 12.1), Bars(4, 12), Bars(2, 16, 2, 12.5), Bars(3, 12)};
    generator.bottom = {Bars(5, 16), Bars(4, 16)};
    doc.combinaties.GenereerMetBehoud();
    const CWapeningCombinatieArray& top = *doc.combinaties.combinaties[0];
    const CWapeningCombinatieArray& bottom = *doc.combinaties.combinaties[1];
    struct Expect
    {
        // A reference into the page's list, so the lists must not be regenerated while the table
        // is in use.
        const structWapeningCombinatie& c;
        int buiging, detail;
        const char* why;
    };
    const Expect expected[] = {
        {top[0], 0, 1, "12.1 is 12 within 1 %"}, {top[1], 1, 0, "a new combination"},
        {top[2], 1, 0, "12.5 is no longer 12"},  {top[3], 0, 0, "kept, though it moved"},
        {bottom[0], 1, 0, "a new count"},        {bottom[1], 0, 1, "kept"},
    };
    for (const Expect& e : expected)
    {
        EXPECT_EQ(e.buiging, e.c.buiging) << e.why;
        EXPECT_EQ(e.detail, e.c.detail) << e.why;
    }
}

TEST(Combinations, ASectionIsSymmetricOnlyWhenBothFacesHaveTheSameInput)
{
    struct Case
    {
        const char* change;
        // Runs on a freshly reset document and changes only what the case is about.
        std::function<void(CVelbarnDoc&)> apply;
        bool symmetric;
    };
    const Case cases[] = {
        {"nothing", [](CVelbarnDoc&) {}, true},
        {"shape L1", [](CVelbarnDoc& d) { d.geometrie.vorm = 1; }, false},
        {"I-section", [](CVelbarnDoc& d) { d.geometrie.vorm = 16; }, true},
        {"T3 with equal parts",
         [](CVelbarnDoc& d)
         {
             // For this shape both pairs have to agree, h1 with h2 and b1 with b2; the next case
             // sets h1 alone and loses the symmetry.
             d.geometrie.vorm = 7;
             d.geometrie.h1 = 100;
             d.geometrie.h2 = 100;
             d.geometrie.b1 = 50;
             d.geometrie.b2 = 50;
         },
         true},
        {"T3 with unequal heights",
         [](CVelbarnDoc& d)
         {
             d.geometrie.vorm = 7;
             d.geometrie.h1 = 100;
         },
         false},
        {"box with equal heights and unequal widths",
         [](CVelbarnDoc& d)
         {
             // Only b1 is changed, and for this shape a difference in width does not count.
             d.geometrie.vorm = 15;
             d.geometrie.b1 = 40;
         },
         true},
        {"diameters", [](CVelbarnDoc& d) { d.wapening.diameters[1] = "8;10"; }, false},
        {"variation", [](CVelbarnDoc& d) { d.wapening.spinVariatie[0].SetPos32(2); }, false},
        {"minimum spacing", [](CVelbarnDoc& d) { d.wapening.tussenruimte[1] = 40.0; }, false},
        {"compression layer", [](CVelbarnDoc& d) { d.geometrie.druklaag = 1; }, false},
        {"second layer on one face", [](CVelbarnDoc& d) { d.wapening.wap2eLaag[0] = 1; }, false},
        {"second layers at other distances",
         [](CVelbarnDoc& d)
         {
             // Both faces have the layer here, so the distance of 60 on one face is the only
             // difference.
             d.wapening.wap2eLaag[0] = d.wapening.wap2eLaag[1] = 1;
             d.wapening.afstandTussenLagen[1] = 60.0;
         },
         false},
        {"second layers alike", [](CVelbarnDoc& d) { d.wapening.wap2eLaag[0] = d.wapening.wap2eLaag[1] = 1; },
         true},
        {"slab with other spacings",
         [](CVelbarnDoc& d)
         {
             d.geometrie.elementType = 1;
             d.wapening.hohAfstanden[0] = "100";
         },
         false},
        {"slab, layers apart",
         [](CVelbarnDoc& d)
         {
             // The same one-sided layer makes the default element type asymmetric above, but is
             // ignored for type 1.
             d.geometrie.elementType = 1;
             d.wapening.wap2eLaag[0] = 1;
         },
         true},
        {"detailing with pouring width 49",
         [](CVelbarnDoc& d)
         {
             d.wapening.detailleringsEisen = 1;
             // Just under the limit: 49 leaves the faces alike, while the next case keeps the
             // default width and is asymmetric.
             d.wapening.stortSleuf = 49.0;
         },
         true},
        {"detailing with pouring width 50", [](CVelbarnDoc& d) { d.wapening.detailleringsEisen = 1; }, false},
        {"environment classes", [](CVelbarnDoc& d) { d.dekking.milieuKlasse[0] = 1002; }, false},
        {"stirrup covers", [](CVelbarnDoc& d) { d.dekking.dekkingBeugel[1] = 30; }, false},
    };
    for (const Case& c : cases)
    {
        // A new document for each case keeps the changes from adding up.
        CVelbarnDoc doc;
        doc.ResetPages();
        // Must come after the reset and before the change: with detailing on, the default pouring
        // width alone makes the faces differ, which would hide the effect of the other changes.
        // The two detailing cases switch it on again themselves.
        doc.wapening.detailleringsEisen = 0;
        c.apply(doc);
        EXPECT_EQ(c.symmetric, doc.combinaties.IsSymmetric()) << c.change;
    }
}
