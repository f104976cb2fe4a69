// What the user declined or was refused never reaches the printout as something else: values of an
// opened project that the pages refuse, and a cover the user did not accept; what the user gave reaches it
// as given.
#include "../vlbdoc/fixture_writer.h"
#include "../vlbdoc/typed_depth.h"
#include "shell_fixture.h"

#include <krlib/msgbox.h>
#include <mfc/afxdlgs.h>
#include <win32/paths.h>

#include <cstdio>
#include <functional>
#include <fstream>
#include <iterator>

namespace
{
using namespace shelltest;

std::string ReadText(const std::string& native)
{
    std::ifstream in(native, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A project file on the test drive, in inside form.
CString Written(const fixture::Project& p, const char* name)
{
    const std::string native = std::string(getenv("HOME")) + "/" + name;
    std::ofstream(native, std::ios::binary) << fixture::Writer().Write(p);
    return win32::InsidePath(native).c_str();
}

// The text output of the project as it stands, through the command and its dialogs.
std::string TextOutput()
{
    const std::string native = std::string(getenv("HOME")) + "/output.txt";
    std::remove(native.c_str());
    afx::FileDialogScript files;
    files.Choose(win32::InsidePath(native).c_str());
    afx::test::WhenModal([](HWND dialog) { CWnd::FromHandle(dialog)->SendMessage(WM_COMMAND, IDOK, 0); });
    EXPECT_EQ(Frame()->Calculate(8), 0);
    return ReadText(native);
}

// The line of the text that begins with the label.
std::string Line(const std::string& text, const std::string& label)
{
    const size_t at = text.find("\n" + label);
    return at == std::string::npos ? "(none)" : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST(RefusedInput, AProjectsValuesThePagesRefuseAreReplacedAsToldAndEverythingFollows)
{
    // The project open before has other values: none of them may take the place of a refused one.
    ASSERT_TRUE(TheApp().OpenProjectFile(win32::InsidePath(Example("beam-300x500.vlb")).c_str()));
    Command(32782);
    fixture::Project p;
    p.beugelDiameter = 3;
    p.top.tussenruimte = 5;
    p.datum = "31/02/2026";
    p.posLangswapUser = 0;
    p.onderSelectie = 1; // the output selection keeps the tables of both faces for the next project
    krlib::MessageBoxRecorder boxes;
    ASSERT_TRUE(TheApp().OpenProjectFile(Written(p, "refused.vlb")));
    afx::test::ProcessEvents();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(
        boxes.Boxes()[0].text,
        std::string(getenv("HOME")) +
            "/refused.vlb\n\n"
            "The project holds values that its fields do not take. Each is replaced by the nearest value "
            "the field takes, and the project is changed:\n"
            "Date: \"31/02/2026\" is replaced by \"28/02/2026\", the nearest date of the calendar.\n"
            "Minimum spacing top: 5 mm is replaced by 20 mm.\n"
            "Stirrup diameter: 3 mm is replaced by 4 mm.");
    CVelbarnDoc& doc = *Document();
    EXPECT_TRUE(doc.IsModified());
    // The effective height of the stirrup that is used: 600 - cover 35 - 4 - 25 / 2.
    const double d = 548.5;
    EXPECT_DOUBLE_EQ(doc.wapening.posLangswapening.ValueField(), d);

    // The pages show what the project holds, and leaving them changes nothing.
    for (UINT tab : {32782u, 32783u, 32780u, 32782u, 32784u})
        Command(tab);
    EXPECT_EQ(boxes.Boxes().size(), 1u) << boxes.Boxes().back().text;
    EXPECT_DOUBLE_EQ(doc.wapening.beugelDiameter.ValueField(), 4.0);
    EXPECT_DOUBLE_EQ(doc.wapening.tussenruimte[0].ValueField(), 20.0);
    EXPECT_STREQ(doc.algemeen.datum, "28/02/2026");
    EXPECT_DOUBLE_EQ(doc.wapening.posLangswapening.ValueField(), d);

    // The printout is made of the same input.
    const std::string text = TextOutput();
    EXPECT_EQ(Line(text, "Date"), "Date              : 28/02/2026");
    EXPECT_EQ(Line(text, "Stirrup diameter"), "Stirrup diameter                   :  4");
    EXPECT_EQ(Line(text, "Stirrup :"), "Stirrup : 4 x 4.0 [mm]   Abls : 50.3 [mm2]");
    EXPECT_EQ(Line(text, "Effective height"), "Effective height               : 548.5 [mm]");
    doc.SetModifiedFlag(FALSE);
    Command(ID_FILE_NEW);
}

// A 2nd layer stored at a distance that no diameter of its face's list keeps from the 1st (EN 1992-1-1
// 8.2(2)) opens at the least distance the smallest keeps, told with the other values replaced; the distance
// of a face without a 2nd layer stays as it is.
TEST(RefusedInput, AStoredSecondLayerThatNoDiameterKeepsOpensAtTheLeastDistanceAsTold)
{
    fixture::Project p;
    p.vorm = 0;
    // The top face's 2nd layer: Ø10 with a largest grain of 16 keeps max(10, 16 + 5, 20) = 21 mm clear,
    // 10 + 21 = 31 mm c-to-c.
    p.top.afstandLagen = 10;
    p.bottom.afstandLagen = 10;
    krlib::MessageBoxRecorder boxes;
    ASSERT_TRUE(TheApp().OpenProjectFile(Written(p, "layers.vlb")));
    afx::test::ProcessEvents();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(
        boxes.Boxes()[0].text,
        std::string(getenv("HOME")) +
            "/layers.vlb\n\n"
            "The project holds values that its fields do not take. Each is replaced by the nearest value "
            "the field takes, and the project is changed:\n"
            "c-to-c dist. between 1st and 2nd layer top: 10 mm is replaced by 31 mm, the least at which "
            "the smallest diameter of the list, \xD8"
            "10, keeps the clear distance of bars from the 1st layer (EN 1992-1-1 8.2(2)).");
    CVelbarnDoc& doc = *Document();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_DOUBLE_EQ(doc.wapening.afstandTussenLagen[0].ValueField(), 31.0);
    EXPECT_DOUBLE_EQ(doc.wapening.afstandTussenLagen[1].ValueField(), 10.0);

    // The printout is made of it: no face is left without its 2nd layer.
    const std::string text = TextOutput();
    EXPECT_EQ(Line(text, "c2c distance").substr(0, 56),
              "c2c distance between 1st/2nd layer :                  31");
    EXPECT_EQ(text.find("no combination has a 2nd layer"), std::string::npos) << text;
    doc.SetModifiedFlag(FALSE);
    Command(ID_FILE_NEW);
}

// Records each box with what the main window showed as it came: the window's title, and whether it was
// shown.
class BoxesOverTheWindow : public krlib::MessageBoxRecorder
{
public:
    struct Window
    {
        HWND owner;
        std::string title;
        bool shown;
    };
    std::vector<Window> windows;
    int Show(HWND owner, const char* text, const char* caption, UINT type) override
    {
        CString title;
        Frame()->GetWindowText(title);
        windows.push_back({owner, title.GetString(), Frame()->IsWindowVisible() != FALSE});
        return MessageBoxRecorder::Show(owner, text, caption, type);
    }
};

// The report of the values replaced at opening names its file and comes over the main window once the
// window names the project opened, not the one open before.
TEST(RefusedInput, TheReportOfReplacedValuesNamesItsFileOverTheWindowOfItsProject)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(win32::InsidePath(Example("beam-300x500.vlb")).c_str()));
    fixture::Project p;
    p.beugelDiameter = 3;
    const CString project = Written(p, "bad-beam.vlb");
    BoxesOverTheWindow boxes;
    afx::FileDialogScript files;
    files.Choose(project);
    Command(ID_FILE_OPEN);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const std::string head = std::string(getenv("HOME")) + "/bad-beam.vlb\n\nThe project holds values";
    EXPECT_EQ(boxes.Boxes()[0].text.substr(0, head.size()), head);
    EXPECT_EQ(boxes.windows[0].owner, Frame()->GetSafeHwnd());
    EXPECT_TRUE(boxes.windows[0].shown);
    EXPECT_NE(boxes.windows[0].title.find("bad-beam.vlb"), std::string::npos) << boxes.windows[0].title;
    Document()->SetModifiedFlag(FALSE);
    Command(ID_FILE_NEW);
}

// Runs an output command; true when it began an output (its selection dialog, which is cancelled).
bool BeginsOutput(const std::function<void()>& command)
{
    bool shown = false;
    afx::test::WhenModal(
        [&shown](HWND dialog)
        {
            shown = true;
            CWnd::FromHandle(dialog)->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    command();
    afx::test::ProcessEvents();
    afx::test::ForgetWhenModal();
    return shown;
}

TEST(RefusedInput, NoToTheCoverWarningStopsTheOutputThatAskedAndYesMarksTheCoverOnThePrintout)
{
    const std::string native = std::string(getenv("HOME")) + "/cover.vlb";
    std::ofstream(native, std::ios::binary) << ReadText(Example("beam-300x500.vlb"));
    ASSERT_TRUE(TheApp().OpenProjectFile(win32::InsidePath(native).c_str()));
    Frame()->SetForegroundWindow();
    Command(32783);
    CDekking& cover = Document()->dekking;
    CWnd* field = cover.GetDlgItem(1057);
    const char* const question = "Coverage stirrup top 10 < nominal coverage 15.\rDo you want to continue?";
    krlib::MessageBoxRecorder boxes;

    // A cover below cnom typed, then Preview: No stops the preview and the focus is on the cover again.
    boxes.Answer(IDNO);
    TypeWithoutLeaving(cover, 1057, "10");
    EXPECT_FALSE(BeginsOutput([] { Command(ID_FILE_PRINT_PREVIEW); }));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, question);
    EXPECT_EQ(::GetFocus(), field->GetSafeHwnd());

    // The next output asks again, from any tab, until the cover is accepted.
    Command(32780);
    boxes.Answer(IDNO);
    EXPECT_FALSE(BeginsOutput([] { Frame()->Calculate(1); }));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, question);
    EXPECT_EQ(::GetFocus(), field->GetSafeHwnd()) << "the cover's tab is shown with the focus on it";

    // Yes: the output is made, and the cover printed below cnom is marked there.
    boxes.Answer(IDYES);
    const std::string text = TextOutput();
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(Line(text, "Cover stirrups"), "Cover stirrups [mm]     10.0*  30.0");
    EXPECT_EQ(Line(text, "Cover main bars"), "Cover main bars [mm]    18.0   38.0") << "18 is not below 15";
    EXPECT_EQ(Line(text, "* "), "* less than cnom in this table");
    EXPECT_TRUE(BeginsOutput([] { Command(ID_FILE_PRINT_PREVIEW); }));
    EXPECT_EQ(boxes.Boxes().size(), 3u) << "an accepted cover is not asked for again";
    Document()->SetModifiedFlag(FALSE);
    Command(ID_FILE_NEW);
}
TEST(RefusedInput, AValueRefusedWhereTheOutputCommandLeavesItsFieldStopsTheOutput)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(win32::InsidePath(Example("beam-300x500.vlb")).c_str()));
    Frame()->SetForegroundWindow();
    const struct
    {
        UINT tab;
        int id;
        const char* typed;
        const char* told;
    } cases[] = {{32782, 1036, "999", "Stirrup diameter must lie between 4 and 50 mm."},
                 {32781, 1011, "20", "Height h must lie between 50 and 10000 mm."},
                 {32782, 1024, "10;x", "Preset diameters top: \"x\" is no number between 4 and 50 mm."}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.told);
        Command(c.tab);
        CMvPropertyViewPage* page = c.tab == 32781 ? static_cast<CMvPropertyViewPage*>(&Document()->geometrie)
                                                   : &Document()->wapening;
        krlib::MessageBoxRecorder boxes;
        TypeWithoutLeaving(*page, c.id, c.typed);
        EXPECT_FALSE(BeginsOutput([] { Command(ID_FILE_PRINT_PREVIEW); }));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, c.told);
        // The field shows the value that stays; the next output takes it.
        EXPECT_TRUE(BeginsOutput([] { Command(ID_FILE_PRINT_PREVIEW); }));
    }
    Document()->SetModifiedFlag(FALSE);
}
// The shear block is that of the effective height stored in the project or typed on the page, near both ends
// of its range and either side of half the section's height (the lines by hand: fixture::TypedDepthBlocks).
// Below half the height it was the block of the bars at h - d.
TEST(GivenInput, TheShearBlockIsThatOfTheEffectiveHeightStoredOrTyped)
{
    krlib::MessageBoxRecorder boxes;
    for (const fixture::TypedDepthBlock& b : fixture::TypedDepthBlocks())
    {
        SCOPED_TRACE(b.d);
        ASSERT_TRUE(TheApp().OpenProjectFile(Written(fixture::TypedDepthBeam(b.d), "stored.vlb")));
        const std::string stored = TextOutput();
        ASSERT_TRUE(TheApp().OpenProjectFile(Written(fixture::TypedDepthBeam(500), "typed.vlb")));
        Command(32782);
        TypeWithoutLeaving(Document()->wapening, 1118, std::to_string(static_cast<int>(b.d)).c_str());
        const std::string typed = TextOutput();
        // The rows' blanks to the width of their picture aside.
        auto row = [](std::string text) { return text.erase(text.find_last_not_of(' ') + 1); };
        for (const std::string& line : b.lines)
        {
            EXPECT_EQ(row(Line(stored, line.substr(0, 20))), row(line)) << "stored";
            EXPECT_EQ(row(Line(typed, line.substr(0, 20))), row(line)) << "typed";
        }
        Document()->SetModifiedFlag(FALSE);
    }
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
}

TEST(RefusedInput, AnEmptyTableOfTheTypedInputSaysWhy)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(win32::InsidePath(Example("beam-300x500.vlb")).c_str()));
    Command(32782);
    krlib::MessageBoxRecorder boxes;
    // 300 - 2 x (25 + 8) = 234 mm between the stirrups: no two bars of 10 with 500 mm between them.
    TypeWithoutLeaving(Document()->wapening, 1028, "500");
    const std::string text = TextOutput();
    const std::string why = "The table of the top face is empty: in the 234 mm left between the side covers "
                            "and the stirrups no two bars \xD8"
                            "10 fit at the minimum spacing of 500 mm.";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, why);
    EXPECT_NE(text.find(why.substr(0, 60)), std::string::npos) << "the printout says it under the table";
    Document()->SetModifiedFlag(FALSE);
}
} // namespace
