// Rendering the beam example's full printout with 1,000 rows on each face: to the text file, to RTF and to
// PDF (the whole output run: device, header, every section, the file written). Targets: text < 50 ms, RTF
// < 100 ms, PDF < 1 s.
#include "example.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace
{
constexpr size_t kRows = 1000;

// The beam's printout with its rows repeated to kRows on each face (the details and the shear part as
// computed).
struct Big
{
    Big() : p("beam-300x500.vlb")
    {
        CBerekeningResultaat r = vlbtest::Calculate(*p.doc);
        for (auto& regels : r->regels)
        {
            const std::vector<structUitvoerRegel> computed = regels;
            while (regels.size() < kRows)
                regels.push_back(computed[regels.size() % computed.size()]);
        }
        p.renderer.SetResults(std::move(r));
    }
    // The text library and the program's family, before the example is read.
    vlbtest::TextLibraryEnvironment library = []
    {
        vlbtest::TextLibraryEnvironment l;
        l.SetUp();
        return l;
    }();
    vlbtest::Printout p;
};

Big& Beam()
{
    static Big big;
    return big;
}

void Render(benchmark::State& state, int mode)
{
    Big& big = Beam();
    for (auto _ : state)
        if (big.p.renderer.RunOutput(mode, 0, nullptr, nullptr) != 0)
            state.SkipWithError("the output failed");
}

void BM_RenderText(benchmark::State& state)
{
    Beam().p.setting.Automatic(true);
    Render(state, 4);
    Beam().p.setting.Automatic(false);
}
BENCHMARK(BM_RenderText)->Unit(benchmark::kMillisecond);

void BM_RenderRtf(benchmark::State& state)
{
    vlbtest::ShellVerbs verbs(4, "C:\\beam.rtf");
    Render(state, 5);
}
BENCHMARK(BM_RenderRtf)->Unit(benchmark::kMillisecond);

void BM_RenderPdf(benchmark::State& state)
{
    vlbtest::ShellVerbs verbs(3, "C:\\beam.pdf");
    Render(state, 1);
}
BENCHMARK(BM_RenderPdf)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
