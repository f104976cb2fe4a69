// What the load rules' scenario files share: the norm codes, the tolerance of their cases and the warning
// of a block without cases for the code it finds. Each file keeps its helpers in a namespace of its own
// inside krbel_scenarios (the library is built in units of several files).
#pragma once

#include <krunittest/krbel_scenarios.h>
#include <krunittest/wrappers.h>

#include <krfrmlib/meldingen.h>
#include <krlib/krlib.h>

namespace krbel_scenarios
{
constexpr int kNen = 1;   // the older Dutch codes
constexpr int kEcNl = 2;  // Eurocode, Dutch annex
constexpr int kEcB = 3;   // Eurocode, Belgian annex
constexpr int kEcCen = 4; // Eurocode, recommended values

constexpr double kTolerance = 0.001;

// The norm code the load library runs with, read afresh by every block.
inline int Norm()
{
    return KRLIB_GetNormLast();
}

// "Unknown Eurocode NA" for the block at the line of the file.
inline void UnknownNorm(const char* file, int line)
{
    MV_Warning("FALSE", file, line, "Unknown Eurocode NA");
}
} // namespace krbel_scenarios
