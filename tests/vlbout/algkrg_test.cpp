// The output engine: mode remaps, devices per mode, the DXF header, the print operations and the list window.
#include "../krgrf/printed_sheet.h"
#include "fixture.h"

#include <krgrf/devices.h>
#include <krio/projectfile.h>
#include <krlib/morvatest.h>
#include <krlib/msgbox.h>
#include <mvmfc/MvApplicationInfo.h>
#include <vlbout/AlgKrg.h>
#include <vlbout/TekstBlok.h>
#include <win32/guard.h>
#include <win32/resources.h>
#include <win32/window.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using vlbtest::Setting;

namespace
{
// An engine whose header and body print what they are asked, and remember the modes.
class Engine : public CAlgKrg
{
public:
    explicit Engine(CMvApplicationInfo* info) : CAlgKrg(info) {}
    std::vector<int> headers, bodies;
    int rows = 3;
    bool fail = false;
    void PrintHeader(int mode) override
    {
        headers.push_back(mode);
        if (mode == 2 || mode == 7)
            PrintfOleMeta("Project  : %s", "beam");
        else
            Printf("header %d", mode);
    }
    void PrintBody(int mode) override
    {
        bodies.push_back(mode);
        for (int i = 0; i < rows; ++i)
            Printf("row %d at 50%%", i);
        if (fail)
            throw std::runtime_error("stop");
    }
};

TEST(AlgKrg, ModesGiveTheirDeviceKindsAndOutputTypes)
{
    const int kinds[] = {4, 2, 1, 1, 5, 7, 6, 7, 5};
    const int types[] = {0, 3, 0, 0, 2, 4, 19, 4, 5};
    for (int mode = 0; mode <= 8; ++mode)
    {
        EXPECT_EQ(CAlgKrg::NormenUitvoerSoort(mode), kinds[mode]) << mode;
        EXPECT_EQ(CAlgKrg::GetProjectFileOutputType(mode), types[mode]) << mode;
    }
    for (int mode : {-1, 9})
    {
        EXPECT_EQ(CAlgKrg::NormenUitvoerSoort(mode), -1);
        EXPECT_EQ(CAlgKrg::GetProjectFileOutputType(mode), 0);
    }
    Setting s;
    Engine engine(&s.info);
    for (int mode : {-1, 9})
    {
        EXPECT_EQ(engine.PrepareDevice(mode, nullptr, nullptr), -1);
        EXPECT_EQ(engine.RunOutput(mode, 0, nullptr, nullptr), -1);
    }
    EXPECT_TRUE(engine.bodies.empty());
}

TEST(AlgKrg, AutomaticTestAndLinkModesRemapTheMode)
{
    const struct
    {
        bool automatic, link, linkRtf;
        int asked, printed;
    } cases[] = {
        {true, false, false, 0, 4},  // the screen goes to the test file
        {true, true, false, 5, 4},   // RTF in link mode under the automatic test
        {false, true, true, 5, 7},   // RTF for the host
        {false, true, false, 5, 3},  // the host wants the metafile
        {false, false, false, 4, 4}, // no remap
    };
    for (const auto& c : cases)
    {
        Setting s;
        s.Automatic(c.automatic);
        s.info.SetKoppeling(c.link);
        s.info.SetKoppelingRtf(c.linkRtf);
        s.info.SetKoppelingUitvoerBestand("C:\\link.out");
        Engine engine(&s.info);
        ASSERT_EQ(engine.RunOutput(c.asked, 0, nullptr, nullptr), 0) << c.asked;
        ASSERT_EQ(engine.bodies.size(), 1u);
        EXPECT_EQ(engine.bodies[0], c.printed);
        // Modes 2 and 7 print the header only into the host's block; mode 3 gets both.
        if (c.printed == 7)
        {
            EXPECT_EQ(engine.headers, std::vector<int>{7});
        }
        if (c.printed == 3)
        {
            EXPECT_EQ(engine.headers, (std::vector<int>{2, 3}));
        }
        EXPECT_FALSE(engine.HasLstoutWindow());
    }
}

TEST(AlgKrg, TestFileHoldsHeaderAndBodyWholeAndTheLinkFilesAreWritten)
{
    Setting s;
    s.Automatic(true);
    {
        Engine engine(&s.info);
        ASSERT_EQ(engine.RunOutput(4, 0, nullptr, nullptr), 0);
    }
    EXPECT_EQ(s.drive.ReadFile("test.txt"), "header 4\nrow 0 at 50%\nrow 1 at 50%\nrow 2 at 50%\n");

    // Link RTF: the RTF in the work folder named by the desk code, its name in the link file.
    Setting l;
    l.info.SetKoppeling(1);
    l.info.SetKoppelingRtf(1);
    l.info.SetKoppelingUitvoerBestand("C:\\link.out");
    Engine engine(&l.info);
    ASSERT_EQ(engine.RunOutput(5, 0, nullptr, nullptr), 0);
    EXPECT_EQ(l.drive.ReadFile("link.out"), "C:\\work\\MD.rtf\r\n");
    EXPECT_EQ(l.drive.ReadFile("work/MD.rtf").substr(0, 6), "{\\rtf1");
    // Link metafile: the overview with the host's header block and one metafile per sheet.
    l.info.SetKoppelingRtf(0);
    ASSERT_EQ(engine.RunOutput(5, 0, nullptr, nullptr), 0);
    const std::string overview = l.drive.ReadFile("link.out");
    EXPECT_NE(overview.find("header \"Project  : beam\""), std::string::npos);
    EXPECT_NE(overview.find("\"row 2 at 50%\""), std::string::npos);
    EXPECT_EQ(l.drive.ReadFile("link.out.1.emf").substr(40, 4), " EMF");
}

TEST(AlgKrg, OverviewForTheHostHoldsTheHeaderBlockAndAMetafilePerSheet)
{
    Setting s;
    Engine engine(&s.info);
    engine.rows = 120;
    ASSERT_EQ(engine.RunOutput(2, 0, nullptr, nullptr), 0);
    EXPECT_EQ(engine.headers, std::vector<int>{2}); // the host's header block only
    EXPECT_FALSE(s.drive.Exists("work/KROUT.wmfovz"));
    const std::string overview = s.drive.ReadFile("work/MDOUT.wmfovz");
    EXPECT_NE(overview.find("header \"Project  : beam\"\nprogram \"MD\""), std::string::npos);
    EXPECT_EQ(s.drive.ReadFile("work/MDOUT.wmfovz.2.emf").substr(40, 4), " EMF");
    EXPECT_FALSE(engine.HasLstoutWindow());
}

TEST(AlgKrg, ABodyThatFailsLeavesNoFile)
{
    Setting s;
    s.Automatic(true);
    Engine engine(&s.info);
    engine.fail = true;
    EXPECT_THROW(engine.RunOutput(4, 0, nullptr, nullptr), std::runtime_error);
    EXPECT_FALSE(s.drive.Exists("test.txt"));
    // The next run starts clean.
    engine.fail = false;
    ASSERT_EQ(engine.RunOutput(4, 0, nullptr, nullptr), 0);
    EXPECT_EQ(s.drive.ReadFile("test.txt").substr(0, 9), "header 4\n");
}

// The DXF header of the text library, and one whose first line asks for no limits.
TEST(AlgKrg, DxfHeaderHasTheLimitsUnlessItsFirstLineSaysNolimits)
{
    for (bool nolimits : {false, true})
    {
        Setting s;
        s.Automatic(true); // the DXF goes beside the test file
        vlbtest::ListOverride header(
            "IDTXT_DXF_HEADER", nolimits ? std::string("nolimits  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\n"
                                                       "SECTION\n  2\nENTITIES\n")
                                         : std::string());
        Engine engine(&s.info);
        ASSERT_EQ(engine.RunOutput(6, 0, nullptr, nullptr), 0);
        const std::string dxf = s.drive.ReadFile("test.dxf");
        EXPECT_EQ(dxf.substr(0, 27), "  0\r\nSECTION\r\n  2\r\nHEADER\r\n");
        EXPECT_EQ(dxf.substr(27, 11), nolimits ? "  0\r\nENDSEC" : " 9\r\n$LIMMIN");
        EXPECT_EQ(dxf.find("$LIMMIN") != std::string::npos, !nolimits);
        if (!nolimits)
        {
            EXPECT_NE(dxf.find(" 9\r\n$LIMMAX\r\n 10\r\n1.8000e+02\r\n 20\r\n2.2000e+02\r\n"),
                      std::string::npos);
            EXPECT_NE(dxf.find("$ACADVER\r\n  1\r\nAC1009"), std::string::npos);
        }
        EXPECT_NE(dxf.find("row 2 at 50%"), std::string::npos);
        EXPECT_EQ(dxf.substr(dxf.size() - 18), "ENDSEC\r\n  0\r\nEOF\r\n");
    }
}

TEST(AlgKrg, RtfPageOfZeroSizeIsTheDefaultAndTheRtfGoesOnTheClipboard)
{
    Setting s;
    s.info.SetPaginaBreedteTD(0);
    s.info.SetPaginaHoogteTD(0);
    vlbtest::ShellVerbs verbs(4, "C:\\table.rtf");
    krlib::MessageBoxRecorder boxes;
    Engine engine(&s.info);
    ASSERT_EQ(engine.RunOutput(5, 0, nullptr, nullptr), 0);
    const std::string rtf = s.drive.ReadFile("table.rtf");
    // 180 x 220 on A4: 15 mm at the sides (850 twips), 38.5 at the top (2183).
    EXPECT_NE(rtf.find("\\margl850\\margr850\\margt2183"), std::string::npos);
    EXPECT_TRUE(boxes.Boxes().empty()); // a shell verb's output asks nothing
}

TEST(AlgKrg, PrintOperationsKeepTextsWholeAndLayFiguresOut)
{
    Setting s;
    s.Automatic(true);
    Engine engine(&s.info);
    ASSERT_EQ(engine.PrepareDevice(4, nullptr, nullptr), 0);
    const std::string longText(300, '%');
    engine.Printf("%s", longText.c_str());
    engine.SetTabelGeg(18006, "%s", std::string(200, 't').c_str());
    engine.PrintfAttrib(" F", "kx = %.2f", 0.25);
    const krgrf::Document& doc = *krg_GetDocument(engine.GetDC());
    EXPECT_EQ(doc.lines[0], longText);
    EXPECT_EQ(doc.toc.back().text.size(), 200u);
    EXPECT_EQ(std::get<krgrf::Text>(doc.pages[0].elements.back().item).attr, " F");

    // A world twice as wide as high in a 100 x 100 box: fit 1 keeps the width, fit 2 lowers the height.
    const struct
    {
        int fit;
        float w, h;
    } fits[] = {{1, 100, 100}, {2, 100, 50}, {0, 100, 100}};
    for (const auto& f : fits)
    {
        engine.InitFiguur(0, 0, 100, 100, 0, 0, 200, 100, true, true, f.fit);
        const krgrf::Figure& box = doc.pages.back().figures.back();
        EXPECT_FLOAT_EQ(box.w, f.w) << f.fit;
        EXPECT_FLOAT_EQ(box.h, f.h) << f.fit;
        EXPECT_FLOAT_EQ(box.x, engine.GetDC()->fLeftOffset); // the left offset of a device with margins
        engine.EindFiguur();
    }
    krg_End(engine.GetDC());
}

// A "label : value" line that goes on below on a sheet of 16 points (50 characters between the rules) stands
// whole on one sheet, wherever the sheet ends: "Stirrup distance :" ended a sheet and its spacings began the
// next.
TEST(AlgKrg, ALabelAndTheValueItsLineGoesOnWithStandOnOneSheet)
{
    krg_RecreateFonts(nullptr, 12, 16, 10, 12, 16, 10, "DejaVu Sans Mono", "DejaVu Sans Mono");
    const CString regel = "Stirrup distance                   : 300,250,200,150,100,50";
    for (int lines = 1; lines <= 45; ++lines)
    {
        SCOPED_TRACE(lines);
        krgrftest::PrintedSheet sheet(lines, 10);
        ASSERT_TRUE(sheet.started);
        tagTHDC& ctx = sheet.ctx;
        ASSERT_EQ(RegelsBinnenRegels(&ctx, regel, 2), 2);
        PrintBinnenRegels(&ctx, regel, 2);
        int label = 0, value = 0;
        for (const krgrf::Page& page : krg_GetDocument(&ctx)->pages)
            for (const krgrf::Element& e : page.elements)
                if (const auto* t = std::get_if<krgrf::Text>(&e.item))
                {
                    if (t->text.rfind("Stirrup distance", 0) == 0)
                        label = page.number;
                    if (t->text.rfind("300,250", 0) == 0)
                        value = page.number;
                }
        EXPECT_NE(label, 0);
        EXPECT_EQ(label, value);
        krg_Discard(&ctx);
    }
    krg_DestroyDefaultFonts();
}

TEST(AlgKrg, DimensionChainTicksEveryPointAndLabelsEveryStep)
{
    Setting s;
    s.Automatic(true);
    Engine engine(&s.info);
    ASSERT_EQ(engine.PrepareDevice(4, nullptr, nullptr), 0);
    engine.InitFiguur(0, 0, 150, 150, -100, -100, 400, 400, true, true, 0);
    const tagTHDC* dc = engine.GetDC();
    const size_t before = krg_GetDocument(dc)->pages[0].elements.size();
    const int points[] = {0, 0, 300};
    engine.Maatlijn(0, -55, points, 3);
    engine.Maatlijn(45, 0, points, 3); // other orientations draw nothing
    engine.Maatlijn(0, 0, points, 1);
    const auto& elements = krg_GetDocument(dc)->pages[0].elements;
    std::vector<std::string> labels;
    size_t lines = 0;
    for (size_t i = before; i < elements.size(); ++i)
    {
        if (const auto* t = std::get_if<krgrf::Text>(&elements[i].item))
            labels.push_back(t->text);
        else
            ++lines;
    }
    EXPECT_EQ(labels, std::vector<std::string>{"300"});
    EXPECT_EQ(lines, 2u + 1u + 2u); // a tick at 0, the chain from 0 to 300, a tick at 300
    // The label stands at 150 on the chain, centred above it.
    const krgrf::Text* label = nullptr;
    for (size_t i = before; i < elements.size(); ++i)
        if (const auto* t = std::get_if<krgrf::Text>(&elements[i].item))
            label = t;
    const float scale = dc->fSchaalX / 10; // mm per world unit
    const float x150 = std::get<krgrf::Line>(elements[before + 3].item).a.x + 150 * scale; // the chain from 0
    EXPECT_NEAR(label->at.x, x150, 0.01);
    EXPECT_EQ(label->align, krgrf::AlignCentreAbove);
    engine.EindFiguur();
    krg_End(engine.GetDC());
}

int g_heads = 0, g_feet = 0;
void Head(tagTHDC*, void*)
{
    ++g_heads;
}
void Foot(tagTHDC*, void*)
{
    ++g_feet;
}

TEST(AlgKrg, PageBreakTestsBreakOnlyPagedDevices)
{
    Setting s;
    s.Automatic(true);
    Engine engine(&s.info);
    ASSERT_EQ(engine.PrepareDevice(4, nullptr, nullptr), 0);
    g_heads = g_feet = 0;
    for (int i = 0; i < 500; ++i)
        EXPECT_FALSE(engine.PrintBlokNodig(1, 10, &Head, nullptr, false, &Foot, nullptr, false));
    EXPECT_EQ(g_heads + g_feet, 0);
    EXPECT_FALSE(engine.PrintBlokNodig(1, 10, &Head, nullptr, true, &Foot, nullptr, false));
    EXPECT_EQ(g_heads, 1);
    EXPECT_FALSE(engine.PrintBlokNodig(0, 0, nullptr, nullptr, false, &Foot, nullptr, true));
    EXPECT_EQ(g_feet, 1);
    krg_End(engine.GetDC());

    // On RTF: the foot before the break, the head after it.
    vlbtest::ShellVerbs verbs(4, "C:\\t.rtf");
    Setting r;
    Engine paged(&r.info);
    ASSERT_EQ(paged.PrepareDevice(5, nullptr, nullptr), 0);
    g_heads = g_feet = 0;
    int breaks = 0;
    for (int i = 0; i < 200; ++i)
    {
        breaks += paged.PrintBlokNodig(1, 5, &Head, nullptr, false, &Foot, nullptr, false);
        paged.Printf("row %d", i);
    }
    EXPECT_GE(breaks, 3);
    EXPECT_EQ(g_feet, breaks);
    EXPECT_EQ(g_heads, breaks);
    EXPECT_EQ(paged.GetDC()->iPage, breaks + 1);
    krg_End(paged.GetDC());
}

TEST(AlgKrg, PrintingGoesOnFromTheLastSheetWithContinuousNumbering)
{
    Setting s;
    vlbtest::ShellVerbs verbs(3, "C:\\out.pdf"); // the print verb prints to a PDF without asking
    krg_SetPaginaNummeringInstelling(2);
    Engine engine(&s.info);
    engine.rows = 150;
    int page = 1;
    CString prefix;
    ASSERT_EQ(engine.RunOutput(1, 0, &prefix, &page), 0);
    const int afterFirst = page;
    EXPECT_GE(afterFirst, 4); // three sheets or more, numbered on from the stored next sheet
    EXPECT_EQ(s.drive.ReadFile("out.pdf").substr(0, 5), "%PDF-");
    ASSERT_EQ(engine.RunOutput(1, 0, &prefix, &page), 0);
    EXPECT_EQ(page, afterFirst + (afterFirst - 1)); // the same sheets again, numbered on
    krg_SetPaginaNummeringInstelling(0);
}

TEST(AlgKrg, ASecondScreenOutputReusesTheListWindow)
{
    Setting s;
    Engine engine(&s.info);
    ASSERT_EQ(engine.RunOutput(0, 0, nullptr, nullptr), 0);
    HWND window = engine.GetLstoutWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(std::string(engine.GetOverviewPath()), "C:\\work\\KROUT.wmfovz");
    engine.rows = 80;
    ASSERT_EQ(engine.RunOutput(0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(engine.GetLstoutWindow(), window);
    RECT r{};
    engine.GetLstoutWindowRect(&r);
    EXPECT_GT(r.right - r.left, 0);
    engine.DestroyLstoutWindow();
    EXPECT_FALSE(::IsWindow(window));
}

TEST(TekstBlok, ResetSetsItsFlagsAndLinesRunWithTheirMasks)
{
    CTekstBlok block;
    EXPECT_TRUE(block.HeeftTitel());
    EXPECT_FALSE(block.LijnAanEinde());
    block.SetTitel("Top %s", "table");
    block.SetTitel("%s", "Comments");
    block.SetLijnNaTitel(1);
    block.AddRegel("[2] kx > kx;max", "     F    FFFFF");
    EXPECT_EQ(block.GetAantalRegels(), 1);
    EXPECT_STREQ(block.GetAttribuut(0), "     F    FFFFF");
    EXPECT_TRUE(testkit::Throws<CInvalidArgException>([&] { block.GetRegel(1); }));
    block.Reset();
    EXPECT_TRUE(block.HeeftTitel());
    EXPECT_FALSE(block.GroteTitel());
    EXPECT_FALSE(block.LijnNaTitel());
    EXPECT_TRUE(block.LijnAanEinde());
    EXPECT_EQ(block.GetAantalRegels(), 0);
    EXPECT_STREQ(block.GetTitel(), "Comments"); // Reset keeps the title
}
} // namespace

TEST(AlgKrg, AnOutputIntoAProjectAnotherCopyHasOpenIsRefusedBeforeAnythingIsPainted)
{
    // An output chosen in a dialog (a print into a PDF, RTF, DXF, text) replaced the file, also a project
    // that another running copy of the program had open.
    const struct
    {
        const char* what;
        int mode;
        int verb;           // the shell verb that names the file, or 0
        const char* target; // on drive C:
    } cases[] = {
        {"a print into a PDF", OUTPUT_PRINTER, 3, "p.vlb.pdf"},
        {"RTF", OUTPUT_RTF, 4, "p.rtf"},
        {"text", OUTPUT_TEXT, 5, "p.txt"},
        {"DXF", OUTPUT_DXF, 0, "test.dxf"},
        {"the host's metafile", OUTPUT_LINK_METAFILE, 0, "link.out"},
        {"the host's RTF", OUTPUT_LINK_RTF, 0, "link.out"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Setting s;
        s.info.SetKoppelingUitvoerBestand("C:\\link.out");
        s.info.SetMorvaTestAuto(c.mode == OUTPUT_DXF ? 1 : 0); // the DXF goes beside the test file
        const std::string inside = std::string("C:\\") + c.target;
        std::unique_ptr<vlbtest::ShellVerbs> verbs;
        if (c.verb != 0)
            verbs = std::make_unique<vlbtest::ShellVerbs>(c.verb, inside.c_str());
        s.drive.WriteFile(c.target, "VLB project");
        win32::FileGuard other;
        ASSERT_TRUE(other.Hold(s.drive.Native(c.target)));
        krlib::MessageBoxRecorder boxes;
        Engine engine(&s.info);
        EXPECT_EQ(engine.RunOutput(c.mode, 0, nullptr, nullptr), -1);
        EXPECT_TRUE(engine.bodies.empty()) << "nothing was painted";
        EXPECT_EQ(s.drive.ReadFile(c.target), "VLB project");
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "The output '" + s.drive.Native(c.target) +
                                             "' is a project that another running copy of the program has "
                                             "open: give the output a file of its own.");
        // Once the other copy has closed it, the output is written there.
        other.Release();
        EXPECT_EQ(engine.RunOutput(c.mode, 0, nullptr, nullptr), 0);
        EXPECT_NE(s.drive.ReadFile(c.target), "VLB project");
    }
}
