// The input pages as the user meets them: a project document with the calculation's services
// installed, a window around the page (the form view's tab window in the program), and input through
// the controls. Tests run with QT_QPA_PLATFORM=offscreen.
#pragma once

#include <gtest/gtest.h>
#include <krlib/msgbox.h>
#include <mfc/afxtesting.h>
#include <vlbcalc/Document.h>
#include <vlbdoc/VelbarnDoc.h>

#include <memory>
#include <string>

namespace pagetest
{
namespace test = afx::test;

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
