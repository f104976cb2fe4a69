// Small helpers shared by the sources of the concrete rules.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

namespace krbet
{

// The value of a refused computation.
inline constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();
// No status or kind of the rules: the answer of what is not built.
inline constexpr int kNotBuiltCode = -999999;

// True when every value is a finite number.
template <typename... T>
inline bool Finite(T... values)
{
    return (std::isfinite(static_cast<double>(values)) && ...);
}

// True when every value is a finite number above 0, or at least 0.
template <typename... T>
inline bool Positive(T... values)
{
    return ((std::isfinite(static_cast<double>(values)) && values > 0.0) && ...);
}
template <typename... T>
inline bool NonNegative(T... values)
{
    return ((std::isfinite(static_cast<double>(values)) && values >= 0.0) && ...);
}

// Ranges that no section leaves: coordinates [mm], bar diameters [mm], numbers of bars in an item, creep
// coefficients [-], steel yield strengths [N/mm2] and ultimate strains [-].
inline constexpr double kMaxCoordinate = 1e6;
inline constexpr double kMinBarDiameter = 1.0, kMaxBarDiameter = 100.0;
inline constexpr double kMaxBarCount = 1e6;
inline constexpr double kMaxCreep = 10.0;
inline constexpr double kMinFyk = 100.0, kMaxFyk = 2000.0;
inline constexpr double kMaxEpsUk = 1.0;

// The lesser and the greater of two values; NaN when either is NaN (std::fmin and std::fmax drop it).
inline double Min(double a, double b)
{
    return std::isnan(a) || std::isnan(b) ? kRefused : (b < a ? b : a);
}
inline double Max(double a, double b)
{
    return std::isnan(a) || std::isnan(b) ? kRefused : (b > a ? b : a);
}
// v held within lo..hi; NaN when any of them is NaN.
inline double Clamp(double v, double lo, double hi)
{
    return Min(Max(v, lo), hi);
}

// Writes a value through an output pointer that may be null.
template <typename T, typename V>
inline void Store(T* out, V value)
{
    if (out != nullptr)
    {
        *out = static_cast<T>(value);
    }
}

// Copies a text into a caller's buffer of size bytes, always terminated; false when it had to be cut.
inline bool CopyText(char* buffer, int size, const char* text)
{
    if (buffer == nullptr || size <= 0)
    {
        return false;
    }
    const std::size_t n = std::strlen(text);
    const std::size_t room = static_cast<std::size_t>(size) - 1;
    const std::size_t copied = n < room ? n : room;
    std::memcpy(buffer, text, copied);
    buffer[copied] = '\0';
    return copied == n;
}

} // namespace krbet
