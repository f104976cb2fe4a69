// Test helpers: an owner for contour arrays and point comparison.
#pragma once

#include <krutl/krutl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

struct Point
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

    std::vector<Point> Points() const
    {
        std::vector<Point> v;
        for (INT i = 0; i < n; ++i)
            v.push_back({p[i].x, p[i].y});
        return v;
    }
};

// The shoelace area: negative for a clockwise ring (y up).
inline double ShoelaceArea(const ContourPunt* p, INT n)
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

inline ::testing::AssertionResult PointsEqual(const std::vector<Point>& expected,
                                              const std::vector<Point>& actual, double tol = 1e-9)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure()
               << "expected " << expected.size() << " points, got " << actual.size();
    for (size_t i = 0; i < expected.size(); ++i)
    {
        if (std::fabs(expected[i].x - actual[i].x) > tol || std::fabs(expected[i].y - actual[i].y) > tol)
            return ::testing::AssertionFailure()
                   << "point " << i << ": expected (" << expected[i].x << ", " << expected[i].y << "), got ("
                   << actual[i].x << ", " << actual[i].y << ")";
    }
    return ::testing::AssertionSuccess();
}

// A contour array built from a list of points (flags 0), owned by the test.
inline std::vector<ContourPunt> MakeContour(const std::vector<Point>& points)
{
    std::vector<ContourPunt> v;
    for (const Point& pt : points)
        v.push_back({pt.x, pt.y, 0});
    return v;
}
