// Test helpers: an owner for contour arrays and point comparison.
#pragma once

#include <krutl/krutl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

struct Punt
{
    double x;
    double y;
};

// Owns a contour array taken from the library; frees it with the library's tagged free.
struct Contour
{
    ContourPunt* p = nullptr;
    INT n = 0;

    Contour() = default;
    Contour(const Contour&) = delete;
    Contour& operator=(const Contour&) = delete;
    ~Contour() { KRUTL_FREE(KRUTL_TAG_CONTOUR, p, static_cast<size_t>(n)); }

    std::vector<Punt> Punten() const
    {
        std::vector<Punt> v;
        for (INT i = 0; i < n; ++i)
            v.push_back({p[i].x, p[i].y});
        return v;
    }
};

// Shoelace area: negative for a clockwise ring (y up).
inline double Schoenveter(const ContourPunt* p, INT n)
{
    double s = 0;
    for (INT i = 0; i < n; ++i)
    {
        const ContourPunt& a = p[i];
        const ContourPunt& b = p[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

inline ::testing::AssertionResult PuntenGelijk(const std::vector<Punt>& verwacht,
                                               const std::vector<Punt>& echt, double tol = 1e-9)
{
    if (verwacht.size() != echt.size())
        return ::testing::AssertionFailure()
               << "expected " << verwacht.size() << " points, got " << echt.size();
    for (size_t i = 0; i < verwacht.size(); ++i)
    {
        if (std::fabs(verwacht[i].x - echt[i].x) > tol || std::fabs(verwacht[i].y - echt[i].y) > tol)
            return ::testing::AssertionFailure()
                   << "point " << i << ": expected (" << verwacht[i].x << ", " << verwacht[i].y << "), got ("
                   << echt[i].x << ", " << echt[i].y << ")";
    }
    return ::testing::AssertionSuccess();
}

// A contour array built from a list of points (flags 0), owned by the test.
inline std::vector<ContourPunt> MaakContour(const std::vector<Punt>& punten)
{
    std::vector<ContourPunt> v;
    for (const Punt& pt : punten)
        v.push_back({pt.x, pt.y, 0});
    return v;
}
