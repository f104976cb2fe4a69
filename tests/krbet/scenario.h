// Comparison and norm helpers for the table-driven scenario cases of the concrete rules.
#pragma once

#include <krbet/types.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace krbet_test
{

// What a clause function gives for an argument it refuses.
inline constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();

// The self-test's relative comparison: |e - a| <= tol max(|e|, |a|), or both tiny; an expected kRefused asks
// for NaN.
inline ::testing::AssertionResult Rel(double expected, double actual, double tol = 0.001)
{
    if (std::isnan(expected) || std::isnan(actual))
    {
        return std::isnan(expected) && std::isnan(actual)
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
    }
    const double diff = std::fabs(expected - actual);
    const double size = std::max(std::fabs(expected), std::fabs(actual));
    if (diff <= tol * size || (diff <= 1e-10 && size <= tol))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

// Starts the concrete rules under a norm for the life of a test block and gives the record of it.
class Norm
{
public:
    explicit Norm(SHORT code) { Init_Beton_Dlls(nullptr, code, &record); }
    ~Norm() { Desel_Beton_Dlls(&record); }
    Norm(const Norm&) = delete;
    Norm& operator=(const Norm&) = delete;
    const NormFnRecord* Rec() const { return &record; }
    NormFnRecord record;
};

} // namespace krbet_test
