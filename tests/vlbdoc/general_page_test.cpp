// The general page through its controls: the reference period refused where typed, the norm radios
// with the question before the input is converted, and the change reporting of the texts.
#include "pages.h"

#include <krlib/krlib.h>

using namespace pagetest;

namespace
{

class GeneralPage : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        Open(doc->algemeen, CAlgemeen::IDD);
    }
    CAlgemeen& page() { return doc->algemeen; }
};
} // namespace

TEST_F(GeneralPage, TypingAProjectNameMarksTheProjectAndTheOutput)
{
    EXPECT_FALSE(doc->IsModified()) << "showing the page changes nothing";
    TypeInto(page(), IDC_PROJECT, "Bridge");
    EXPECT_EQ(page().project, "Bridge");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(outOfDate, 1);
}

TEST_F(GeneralPage, AReferencePeriodOutsideItsRangeIsRefusedAndTheOldOneStays)
{
    EXPECT_TRUE(Enabled(page(), IDC_PERIOD));
    TypeInto(page(), IDC_PERIOD, "150");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(BoxText(0), "De referentieperiode moet liggen tussen 1 en 100 jaar");
    EXPECT_EQ(page().referentiePeriode.ValueField(), 50);
    EXPECT_EQ(Text(page(), IDC_PERIOD), "50");

    TypeInto(page(), IDC_PERIOD, "100");
    EXPECT_EQ(page().referentiePeriode.ValueField(), 100);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(outOfDate, 1);
}

TEST_F(GeneralPage, ANormChangeAsksFirstAndConvertsTheInputOnOk)
{
    EXPECT_EQ(page().IsDlgButtonChecked(IDC_NL), static_cast<UINT>(BST_CHECKED));
    const int steel = doc->wapening.staalSoort;

    boxes.Answer(IDCANCEL);
    ClickOn(page(), IDC_CEN);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Standard conversion");
    EXPECT_EQ(page().norm, NORM_EC_NL);
    EXPECT_EQ(page().IsDlgButtonChecked(IDC_NL), static_cast<UINT>(BST_CHECKED))
        << "the radios show the norm";
    EXPECT_EQ(page().IsDlgButtonChecked(IDC_CEN), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_FALSE(doc->IsModified());

    boxes.Answer(IDOK);
    ClickOn(page(), IDC_CEN);
    EXPECT_EQ(page().norm, NORM_EC_CEN);
    EXPECT_EQ(page().IsDlgButtonChecked(IDC_CEN), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(doc->wapening.staalSoort, steel) << "B500A is B500A under either annex";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(KRLIB_GetNormFnPointer(DOMEIN_BETON)->sNorm, NORM_EC_CEN) << "the rules run under the new norm";

    // The same norm again asks nothing.
    ClickOn(page(), IDC_CEN);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

TEST_F(GeneralPage, AProjectOfAWithdrawnNormShowsNoRadioAndNoPeriod)
{
    page().norm = NORM_EC_B;
    page().UpdateNormControls();
    EXPECT_EQ(page().IsDlgButtonChecked(IDC_NL) | page().IsDlgButtonChecked(IDC_CEN),
              static_cast<UINT>(BST_UNCHECKED));
    EXPECT_FALSE(Enabled(page(), IDC_PERIOD));
    boxes.Answer(IDOK);
    ClickOn(page(), IDC_NL);
    EXPECT_EQ(page().norm, NORM_EC_NL);
    EXPECT_TRUE(Enabled(page(), IDC_PERIOD));
}
