// Writes the beam example's full printout on every device into a folder, for the independent readers
// (tests/vlbout/readers.sh) and for a person to look at: beam.txt, beam.rtf, beam.dxf, beam.pdf, the link
// overview beam.ovz with one metafile per sheet (beam.ovz.<n>.emf), list_window.png. The crack widths are
// calculated (7.3.4), so that the printout holds its Greek letters too.
#include "example.h"

#include <mfc/afxtesting.h>

#include <QApplication>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    const std::string folder = std::filesystem::absolute(argv[1]).string();
    std::filesystem::create_directories(folder);
    vlbtest::TextLibraryEnvironment library;
    library.SetUp();
    if (library.module == nullptr)
        return 1;
    win32::SetDriveRoot('D', folder);
    int failures = 0;
    auto run = [&](const char* what, int mode, auto setUp)
    {
        vlbtest::Printout p("beam-300x500.vlb");
        p.doc->instellingBerekening.scheurBerekeningsType = 2;
        setUp(p);
        const int result = p.Run(mode);
        if (result != 0)
        {
            std::fprintf(stderr, "%s: output failed\n", what);
            ++failures;
        }
        if (mode == 0)
        {
            afx::test::ProcessEvents();
            if (!afx::test::SavePng(p.renderer.GetLstoutWindow(), (folder + "/list_window.png").c_str()))
                ++failures;
        }
    };
    run("text", 4,
        [](vlbtest::Printout& p)
        {
            p.setting.Automatic(true);
            p.setting.info.SetMorvaTestOutputFile("D:\\beam.txt");
        });
    run("dxf", 6,
        [](vlbtest::Printout& p)
        {
            p.setting.Automatic(true);
            p.setting.info.SetMorvaTestOutputFile("D:\\beam.txt");
        });
    {
        vlbtest::ShellVerbs verbs(4, "D:\\beam.rtf");
        run("rtf", 5, [](vlbtest::Printout&) {});
    }
    {
        vlbtest::ShellVerbs verbs(3, "D:\\beam.pdf");
        run("pdf", 1, [](vlbtest::Printout&) {});
    }
    run("link metafile", 3,
        [](vlbtest::Printout& p)
        {
            p.setting.info.SetKoppeling(1);
            p.setting.info.SetKoppelingUitvoerBestand("D:\\beam.ovz");
        });
    run("screen", 0, [](vlbtest::Printout&) {});
    return failures == 0 ? 0 : 1;
}
