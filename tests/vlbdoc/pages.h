// The input pages as the user meets them: a project document with the calculation's services
// installed, a window around the page (the form view's tab window in the program), and input through
// the controls. Tests run with QT_QPA_PLATFORM=offscreen.
#pragma once

#include <gtest/gtest.h>
#include <krlib/msgbox.h>
#include <mfc/afxtesting.h>
#include <vlbcalc/Document.h>
#include <vlbdoc/InvoerBereik.h>
#include <vlbdoc/VelbarnDoc.h>

#include <memory>
#include <string>

namespace pagetest
{
namespace test = afx::test;

// The pages' controls the tests reach (the ids of the program's page templates).
enum
{
    IDC_B = 1010,
    IDC_H = 1011,
    IDC_B1 = 1012,
    IDC_H1 = 1013,
    IDC_B2 = 1014,
    IDC_H2 = 1015,
    IDC_GRADE = 1017,
    IDC_TYPE = 1018,
    IDC_LAYER = 1019,
    IDC_LAYER_HEIGHT = 1020,
    IDC_DIAMETERS_TOP = 1024,
    IDC_DIAMETERS_BOTTOM = 1025,
    IDC_SPIN_TOP = 1026,
    IDC_SECOND_TOP = 1030,
    IDC_SECOND_BOTTOM = 1031,
    IDC_STIRRUP_DIAMETER = 1036,
    IDC_USER_HEIGHT = 1037,
    IDC_STIRRUP_STEEL = 1038,
    IDC_CLASS_TOP = 1042,
    IDC_LEGS = 1043,
    IDC_MAIN_TOP = 1046,
    IDC_NOMINAL_TOP = 1048,
    IDC_SIDE = 1050,
    IDC_LIST_BOTTOM = 1053,
    IDC_LIST_TOP = 1054,
    IDC_STIRRUP_TOP = 1057,
    IDC_NOMINAL_STIRRUP_TOP = 1058,
    IDC_STIRRUP_COVER_BOTTOM = 1059,
    IDC_SHAPE = 1069,
    IDC_ERROR = 1080,
    IDC_BOTTOM = 1083,
    IDC_TOP = 1084,
    IDC_STIRRUP_GROUP = 1095,
    IDC_STIRRUP_LABEL = 1096,
    IDC_MAIN_TEXT = 1117,
    IDC_HEIGHT = 1118,
    IDC_ENVIRONMENT_TOP = 1121,
    IDC_MINIMUM_TOP = 1123,
    IDC_SYMMETRIC = 1144,
    IDC_DESIGN = 1145,
    IDC_CHECK = 1146,
    IDC_VARIATION_TOP = 1182,
    IDC_PROJECT = 31780,
    IDC_PART = 31782,
    IDC_DATE = 31786,
    IDC_PERIOD = 31787,
    IDC_NL = 31789,
    IDC_CEN = 31790,
    IDC_THETA = 32790,
};

class PageTest : public ::testing::Test
{
public:
    static int outOfDate; // the output marked out of date

protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the page's window in the host and shows it, as the tab window does.
    void Open(CMvPropertyViewPage& page, UINT templateId);
    // Selects the field's text, types and leaves the field with Tab.
    void TypeInto(CWnd& page, int id, const char* text);
    // Clicks a button, check box or radio button.
    void ClickOn(CWnd& page, int id);
    // Chooses a line of a combo box with the arrow keys from the line it shows, as the user would.
    void ChooseLine(CWnd& page, int id, int line);
    CString Text(CWnd& page, int id);
    bool Enabled(CWnd& page, int id);
    bool Visible(CWnd& page, int id);
    // The texts of the boxes shown so far.
    std::string BoxText(size_t i) const;

    std::unique_ptr<CVelbarnDoc> doc;
    CWnd host;
    krlib::MessageBoxRecorder boxes;
};
} // namespace pagetest
