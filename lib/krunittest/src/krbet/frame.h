// What the concrete rules' scenarios share: the norm code they run under and the warning of a block
// that has no values for it.
#pragma once

#include <krfrmlib/meldingen.h>
#include <krlib/norm.h>
#include <krunittest/context.h>
#include <krunittest/wrappers.h>

namespace krbet_scenarios
{
// The relative tolerance of the concrete cases.
inline constexpr double kTol = 0.001;

// The active norm code of the concrete record, signed 16-bit.
inline SHORT NormCode(const NormFnRecord* norm)
{
    return norm->sNorm;
}

// A block without values for the active norm code: the warning names the scenario's source and line.
inline void UnknownEurocode(const char* source, int line)
{
    MV_Warning("FALSE", source, line, "Unknown Eurocode NA");
}
} // namespace krbet_scenarios
