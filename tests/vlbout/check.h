// The whole check of a printout's figures: the section figure's outline, chains and strokes, and every
// detail's diagrams, against what its result and input say; and the failures a check reports.
#pragma once

#include "figures.h"
#include "model.h"
#include "section_figure.h"

#include <krutl/contour.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vlbtest
{
// The dimension chains of the section figure as the section's dimensions give them: the side covers below and
// above, the covers of the stirrups and the distances of the layers on the right (with the compression
// layer's height), the shape's own dimensions, the overall height and width.
inline std::vector<vlbtest::Chain> Chains(const CalculationInput& in)
{
    using P = std::vector<long long>;
    const long long b = in.breedte, h = in.hoogte, b1 = in.breedte1, h1 = in.hoogte1, b2 = in.hoogte2,
                    h2 = in.breedte2, cs = in.zijDekking, ct = in.dekkingBeugel[0], cb = in.dekkingBeugel[1],
                    o = static_cast<long long>(in.beugelDiameter), k = std::max(b1, b2);
    std::vector<vlbtest::Chain> chains;
    auto add = [&](char side, P points) {
        chains.push_back({side == 'b' || side == 'a' ? 0 : 90, side, points});
    };
    // side covers below
    switch (in.vorm)
    {
    case VORM_RECHTHOEK:
    case VORM_L1:
    case VORM_L2:
    case VORM_T2:
    case VORM_U1:
    case VORM_U3:
    case VORM_U4:
    case VORM_KOKER:
    case VORM_I:
    case VORM_A1:
        add('b', {0, cs, cs + o}), add('b', {b - cs - o, b - cs, b});
        break;
    case VORM_L3:
        add('b', {0, cs}), add('b', {b - b1 - cs, b - b1});
        break;
    case VORM_L4:
    case VORM_Z1:
        add('b', {b1, b1 + cs}), add('b', {b - cs, b});
        break;
    case VORM_T1:
    case VORM_KR2:
    case VORM_A2:
        add('b', {b1, b1 + cs}), add('b', {b - b2 - cs, b - b2});
        break;
    case VORM_T3:
    case VORM_Z2:
        add('b', {0, cs}), add('b', {b - b2 - cs, b - b2});
        break;
    case VORM_T4:
        add('b', {b2, b2 + cs}), add('b', {b - cs, b});
        break;
    case VORM_KR1:
        add('b', {b2, b2 + cs}), add('b', {b - b2 - cs, b - b2});
        break;
    case VORM_U2:
    case VORM_H:
    {
        const long long w = in.vorm == VORM_U2 ? b1 : b2;
        add('b', {0, cs}), add('b', {(b - w) / 2 - cs, (b - w) / 2}),
            add('b', {(b + w) / 2 + cs, (b + w) / 2}), add('b', {b - cs, b});
        break;
    }
    case VORM_B1:
        add('b', {0, cs}), add('b', {b - b1 - b2 - cs, b - b1 - b2});
        break;
    case VORM_B2:
        add('b', {b1 + b2, b1 + b2 + cs}), add('b', {b - cs, b});
        break;
    case VORM_B3:
        add('b', {b1 + b2, b1 + b2 + cs}), add('b', {b - b1 - b2 - cs, b - b1 - b2});
        break;
    case VORM_I2:
        add('b', {k - b2, k - b2 + cs}), add('b', {b + b2 - k, b + b2 - k - cs});
        break;
    default:
        break;
    }
    // side covers above
    switch (in.vorm)
    {
    case VORM_L1:
    case VORM_T3:
        add('a', {b - b1 - cs, b - b1});
        break;
    case VORM_L2:
    case VORM_T4:
        add('a', {b1, b1 + cs});
        break;
    case VORM_L3:
    case VORM_B1:
        add('a', {b - cs, b});
        break;
    case VORM_L4:
    case VORM_B2:
        add('a', {0, cs});
        break;
    case VORM_T1:
    case VORM_A2:
    case VORM_B3:
        add('a', {b - cs, b}), add('a', {0, cs});
        break;
    case VORM_T2:
    case VORM_A1:
        add('a', {b1, b1 + cs}), add('a', {b - b2 - cs, b - b2});
        break;
    case VORM_KR1:
        add('a', {b - b1 - cs, b - b1}), add('a', {b1, b1 + cs});
        break;
    case VORM_U1:
    case VORM_H:
        add('a', {(b - b1) / 2 - cs, (b - b1) / 2}), add('a', {(b + b1) / 2 + cs, (b + b1) / 2});
        break;
    case VORM_Z1:
        add('a', {0, cs}), add('a', {b - b2 - cs, b - b2});
        break;
    case VORM_Z2:
        add('a', {b - cs, b}), add('a', {b1, b1 + cs});
        break;
    case VORM_I2:
        add('a', {k - b1, k - b1 + cs}), add('a', {b + b1 - k, b + b1 - k - cs});
        break;
    default:
        break;
    }
    // the stirrups' covers and the layers' distances on the right, the compression layer further out
    add('r', {0, cb, cb + o}), add('r', {h - ct - o, h - ct, h});
    if (in.vlak[0].wap2eLaag)
        add('r', {h - o - ct - 5, h - o - ct - 5 - static_cast<long long>(in.vlak[0].afstandTussenLagen)});
    if (in.vlak[1].wap2eLaag)
        add('r', {cb + o + 5, cb + o + 5 + static_cast<long long>(in.vlak[1].afstandTussenLagen)});
    if (in.druklaag)
        add('r', {0, h - in.hoogteDruklaag, h});
    // the shape's own dimensions
    const long long hb1 = (b - b1) / 2, hb2 = (b - b2) / 2, hh1 = (h - h1) / 2, hh2 = (h - h2) / 2;
    switch (in.vorm)
    {
    case VORM_L1:
        add('r', {0, h - h1, h}), add('a', {0, b - b1, b});
        break;
    case VORM_L2:
        add('l', {0, h - h1, h}), add('a', {0, b1, b});
        break;
    case VORM_L3:
        add('r', {0, h1, h}), add('b', {0, b - b1, b});
        break;
    case VORM_L4:
        add('l', {0, h1, h}), add('b', {0, b1, b});
        break;
    case VORM_T1:
    case VORM_A2:
        add('l', {0, h1, h}), add('r', {0, h2, h}), add('b', {0, b1, b - b2, b});
        break;
    case VORM_T2:
    case VORM_A1:
        add('l', {0, h - h1, h}), add('r', {0, h - h2, h}), add('a', {0, b1, b - b2, b});
        break;
    case VORM_T3:
        add('r', {0, h2, h - h1, h}), add('a', {0, b - b1, b});
        break;
    case VORM_T4:
        add('l', {0, h2, h - h1, h}), add('a', {0, b1, b});
        break;
    case VORM_KR1:
        add('l', {0, h2, h - h1, h}), add('a', {0, b1, b - b1, b}), add('b', {0, b2, b - b2, b});
        break;
    case VORM_KR2:
        add('l', {0, h1, h - h1, h}), add('r', {0, h2, h - h2, h}), add('a', {0, b1, b - b2, b});
        break;
    case VORM_U1:
        add('l', {0, h - h1, h}), add('a', {0, hb1, b - hb1, b});
        break;
    case VORM_U2:
        add('l', {0, h1, h}), add('b', {0, hb1, b - hb1, b});
        break;
    case VORM_U3:
        add('r', {0, hh1, h - hh1, h}), add('a', {0, b - b1, b});
        break;
    case VORM_U4:
        add('l', {0, hh1, h - hh1, h}), add('a', {0, b1, b});
        break;
    case VORM_KOKER:
        add('l', {0, h2, h - h1, h}), add('a', {0, b1, b - b2, b});
        break;
    case VORM_I:
        add('l', {0, hh1, h - hh1, h}), add('r', {0, hh2, h - hh2, h}), add('a', {0, b1, b - b2, b});
        break;
    case VORM_H:
        add('l', {0, h2, h - h1, h}), add('a', {0, hb1, b - hb1, b}), add('b', {0, hb2, b - hb2, b});
        break;
    case VORM_Z1:
        add('l', {0, h1, h}), add('b', {0, b1, b}), add('r', {0, h - h2, h}), add('a', {0, b - b2, b});
        break;
    case VORM_Z2:
        add('l', {0, h - h1, h}), add('a', {0, b1, b}), add('r', {0, h2, h}), add('b', {0, b - b2, b});
        break;
    case VORM_B1:
        add('r', {0, h1, h}), add('b', {0, b - b1 - b2, b - b2, b});
        break;
    case VORM_B2:
        add('l', {0, h1, h}), add('b', {0, b2, b1 + b2, b});
        break;
    case VORM_B3:
        add('l', {0, h1, h}), add('b', {0, b2, b1 + b2, b - b1 - b2, b - b2, b});
        break;
    case VORM_I2:
        add('l', {0, h2, h - h1, h}), add('b', {0, k - b2, k, b - k, b - k + b2, b}),
            add('a', {0, k - b1, k, b - k, b - k + b1, b});
        break;
    default:
        break;
    }
    add('l', {0, h}), add('a', {0, b});
    return chains;
}

// The failures of the running test so far.
inline int Failures()
{
    const testing::TestResult* r = testing::UnitTest::GetInstance()->current_test_info()->result();
    int n = 0;
    for (int i = 0; i < r->total_part_count(); ++i)
        n += r->GetTestPartResult(i).failed() ? 1 : 0;
    return n;
}

// Every row of a project marked for its details draws them: a row the calculation refused checks nothing.
inline void EveryMarkedRowDrawsItsDetails(CVelbarnDoc& doc, const structBerekeningResultaat& r,
                                          const std::string& name)
{
    for (int face = 0; face < 2; ++face)
    {
        const CWapeningCombinatieArray* rows = doc.combinaties.GetCombinaties(face);
        long marked = 0;
        for (INT_PTR i = 0; rows != nullptr && i < rows->GetSize(); ++i)
            marked += rows->GetAt(i).detail != 0 ? 1 : 0;
        const std::vector<structDetail>& details = r.details[face * 2];
        EXPECT_EQ(std::count_if(details.begin(), details.end(),
                                [](const structDetail& d) { return d.toestand != 0; }),
                  marked)
            << name << ": not every row of face " << face << " marked for its details draws them";
    }
}

// The figure and the details of a project on the devices, its calculation made once: at a height, on the
// printer's sheet, the screen or the RTF's pictures, against what its result and input say (the details alone
// where the section figure is not asked); with pictures of its sheets where asked (and where it says
// otherwise). Every row marked for its details draws them.
class FigureCheck
{
public:
    FigureCheck(CVelbarnDoc& doc, const std::string& name) : printouts_(doc), laws_(LawsOf(doc))
    {
        const structBerekeningResultaat* r = printouts_.Result();
        drawn_ = r != nullptr && r->berekend;
        EXPECT_TRUE(drawn_) << name;
        if (drawn_)
            EveryMarkedRowDrawsItsDetails(doc, *r, name);
    }

    void Check(int mode, int height, const std::string& name, bool pictures = false,
               bool sectionFigure = true)
    {
        SCOPED_TRACE(name);
        if (!drawn_)
            return;
        const int before = Failures();
        const structBerekeningResultaat& r = *printouts_.Result();
        const krgrf::Document model = printouts_.Model(mode, height, name);
        const std::vector<vlbtest::FigureAt> figures = vlbtest::Figures(model);
        ASSERT_FALSE(figures.empty()) << name;
        if (sectionFigure)
        {
            vlbtest::OutlineIsTheBoundary(figures[0], vlbtest::ConcreteOf(r), name + " outline");
            std::vector<double> chainsAt;
            vlbtest::ChainsTrueToTheirSegments(figures[0], Chains(r.invoer), r.invoer.breedte,
                                               r.invoer.hoogte, model, name + " chains", &chainsAt);
            vlbtest::SectionStrokesAccountedFor(figures[0], vlbtest::ConcreteOf(r), Chains(r.invoer),
                                                chainsAt, model, name + " section");
        }
        vlbtest::DetailsTrueToTheirLevels(model, r, laws_, name);
        // the sheets of a printout that says otherwise, to be looked at
        if (Failures() > before)
            vlbtest::SaveSheets(model, "untrue-" + name, 0, model.pages.size());
        else if (pictures)
            vlbtest::SaveSheets(model, "figures-" + name, 0, model.pages.size());
    }

private:
    Printouts printouts_;
    const Laws laws_;
    bool drawn_ = false;
};

inline void CheckFigures(CVelbarnDoc& doc, int mode, int height, const std::string& name,
                         bool pictures = false, bool sectionFigure = true)
{
    FigureCheck(doc, name).Check(mode, height, name, pictures, sectionFigure);
}

// The index of a detail's strain diagram among the figures of a printout of the figure and the details (its
// stress diagram is the next): after the section figure, the details with a condition face by face, row by
// row, strength before crack.
inline size_t DetailFigure(const structBerekeningResultaat& r, int face, size_t row, int kind)
{
    size_t next = 1;
    for (int f = 0; f < 2; ++f)
        for (size_t i = 0; i < r.details[f * 2].size(); ++i)
            for (int k = 0; k < 2; ++k)
            {
                if (f == face && i == row && k == kind)
                    return next;
                next += i < r.details[f * 2 + k].size() && r.details[f * 2 + k][i].toestand != 0 ? 2 : 0;
            }
    return next;
}

// The failure messages of a check.
inline std::vector<std::string> FailuresOf(const std::function<void()>& check)
{
    testing::TestPartResultArray results;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        check();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

inline size_t Saying(const std::vector<std::string>& messages, const std::string& what)
{
    return static_cast<size_t>(std::count_if(messages.begin(), messages.end(),
                                             [&](const std::string& m)
                                             { return m.find(what) != std::string::npos; }));
}

// A shape code of the geometry page, by its name.
struct Shape
{
    const char* name;
    int vorm;
};

inline void PrintTo(const Shape& s, std::ostream* os)
{
    *os << s.name;
}

inline const Shape kShapes[] = {{"rectangle", VORM_RECHTHOEK},
                                {"L1", VORM_L1},
                                {"L2", VORM_L2},
                                {"L3", VORM_L3},
                                {"L4", VORM_L4},
                                {"T1", VORM_T1},
                                {"T2", VORM_T2},
                                {"T3", VORM_T3},
                                {"T4", VORM_T4},
                                {"KR1", VORM_KR1},
                                {"KR2", VORM_KR2},
                                {"U1", VORM_U1},
                                {"U2", VORM_U2},
                                {"U3", VORM_U3},
                                {"U4", VORM_U4},
                                {"box", VORM_KOKER},
                                {"I", VORM_I},
                                {"H", VORM_H},
                                {"Z1", VORM_Z1},
                                {"Z2", VORM_Z2},
                                {"A1", VORM_A1},
                                {"A2", VORM_A2},
                                {"B1", VORM_B1},
                                {"B2", VORM_B2},
                                {"B3", VORM_B3},
                                {"I2", VORM_I2}};
} // namespace vlbtest
