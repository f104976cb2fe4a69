// Builds sections through the public calls of the concrete rules, as the calculation does.
#pragma once

#include <krbet/bending.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace krbet_test
{

struct Bar
{
    double x, y, diameter;
};

// A section with one concrete and one reinforcing steel, owning every record it hands to the rules.
class TestSection
{
public:
    explicit TestSection(SHORT norm = NORM_EC_CEN, double fck = 30.0,
                         int concreteLaw = SPAN_REK_BETON_PARABOOL, double fyk = 500.0, double epsUk = 0.05,
                         int steelLaw = SPAN_REK_STAAL_HORIZONTAAL)
    {
        normRec.sNorm = norm;
        KRBET_Create_Beton(&normRec, fck, concreteLaw, 0, 0.0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, &concrete);
        KRBET_Create_BetonStaal(&normRec, -1, fyk, epsUk, steelLaw, 0, 0, &steel, 0);
        KRBET_Init_Drsn(&drsn, 0, 28);
    }
    ~TestSection()
    {
        KRBET_Delete_Drsn_Ber(&normRec, &drsn);
        KRBET_Delete_Materiaal(&normRec, &concrete);
        KRBET_Delete_Materiaal(&normRec, &steel);
    }
    TestSection(const TestSection&) = delete;
    TestSection& operator=(const TestSection&) = delete;

    // Adds a concrete part; polygons are kept so that the section may point at them.
    void AddPolygon(std::vector<ContourPunt> pts) { polygons.push_back(std::move(pts)); }
    void AddRectangle(double x0, double y0, double x1, double y1)
    {
        AddPolygon({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
    }
    // A T-section standing on its web, the web centred under the flange, the bottom at 0.
    void AddTee(double flangeWidth, double flangeThickness, double webWidth, double height)
    {
        const double w0 = (flangeWidth - webWidth) / 2, w1 = w0 + webWidth, hw = height - flangeThickness;
        AddPolygon({{w0, 0, 0},
                    {w1, 0, 0},
                    {w1, hw, 0},
                    {flangeWidth, hw, 0},
                    {flangeWidth, height, 0},
                    {0, height, 0},
                    {0, hw, 0},
                    {w0, hw, 0}});
    }
    int SetConcrete()
    {
        surfaces.assign(polygons.size(), BETON_OPPERVLAK{});
        for (std::size_t i = 0; i < polygons.size(); ++i)
        {
            surfaces[i].pMateriaal = concrete;
            surfaces[i].iIndex = static_cast<int>(i);
            surfaces[i].nPunten = static_cast<int>(polygons[i].size());
            surfaces[i].pPunten = polygons[i].data();
        }
        return KRBET_Set_Drsn_Oppervlak(&normRec, &drsn, 0, static_cast<int>(surfaces.size()),
                                        surfaces.data());
    }
    int SetBars(const std::vector<Bar>& bars)
    {
        items.assign(bars.size(), KRBET_LANGSWAPITEM{});
        for (std::size_t i = 0; i < bars.size(); ++i)
        {
            KRBET_SetLangsWapItem(&items[i], bars[i].x, bars[i].y, bars[i].diameter, 0, 2, steel, 1.0, 1.0, 0,
                                  0, 0.0, 0, 0.0, 0.0, 0);
        }
        return KRBET_Set_Drsn_LangsWapening(&normRec, &drsn, static_cast<int>(items.size()), items.data(), 0);
    }
    // Capacity of a direction (+1 top face in tension); returns the status. `minimum` asks for the
    // minimum-reinforcement rules, as the table calculation does.
    int Capacity(double direction, double* MRd, double* z = nullptr, double N = 0.0, int minimum = 0)
    {
        int status = -1;
        double zz = 0.0;
        KRBET_Bepaal_Opneembaar_Moment(&normRec, &drsn, N, direction, 1, 0, 999999.0, 1.0, 0.0, 0.0, 0, MRd,
                                       &zz, minimum, 0, 0, 0.0, 0, 0, &status);
        if (z != nullptr)
        {
            *z = zz;
        }
        return status;
    }
    const KRBET_MNK_DIAGRAM& Diagram(int k = 0) const { return drsn.diagrammen[k]; }
    const KRBET_MNK_PUNT& Ultimate(double direction) const
    {
        const KRBET_MNK_DIAGRAM& d = drsn.diagrammen[0];
        return direction > 0 ? d.pPunten[d.nPunten - 1] : d.pPunten[0];
    }

    NormFnRecord normRec;
    Materiaal* concrete = nullptr;
    Materiaal* steel = nullptr;
    BETONDRSN drsn{};
    std::vector<std::vector<ContourPunt>> polygons;
    std::vector<BETON_OPPERVLAK> surfaces;
    std::vector<KRBET_LANGSWAPITEM> items;
};

// n bars of one diameter evenly over a width, centres at height y.
inline std::vector<Bar> Row(int n, double diameter, double y, double xLeft, double xRight)
{
    std::vector<Bar> bars;
    for (int i = 0; i < n; ++i)
    {
        const double x = n == 1 ? 0.5 * (xLeft + xRight) : xLeft + (xRight - xLeft) * i / (n - 1);
        bars.push_back({x, y, diameter});
    }
    return bars;
}

inline double BarArea(double d)
{
    return 0.25 * std::numbers::pi * d * d;
}

// b = 300, h = 500, C30/37 (creep 0), B500B, a row of bars with centres 50 mm above the bottom face, code 4.
inline void MakeBeam(TestSection& t, int bars = 4, double diameter = 16)
{
    t.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(t.SetConcrete(), 1);
    ASSERT_EQ(t.SetBars(Row(bars, diameter, 50, 50, 250)), 1);
}

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace krbet_test
