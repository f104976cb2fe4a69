// The library's own number constants: machine epsilon of a double and pi.
#pragma once

inline constexpr double EPS = 2.220446049250313e-16;
inline constexpr double PI = 3.141592653589793;
