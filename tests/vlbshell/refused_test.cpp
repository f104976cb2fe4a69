// What the user declined or was refused never reaches the printout as something else: values of an
// opened project that the pages refuse, and a cover the user did not accept.
#include "../vlbdoc/fixture_writer.h"
#include "shell_fixture.h"

#include <krlib/msgbox.h>
#include <mfc/afxdlgs.h>
#include <win32/paths.h>

#include <cstdio>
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
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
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
} // namespace
