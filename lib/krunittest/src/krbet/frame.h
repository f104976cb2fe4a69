// What the concrete rules' scenario files share: the norm codes by name (<krbet/types.h>), the tolerance
// of their cases, the norm code a block reads, the rows of a block by code, the slot and the closing of
// the records of their own test procedures and the warning of a block without values for the code it
// finds (cases.h: the rows two files share). Each file keeps its helpers in a namespace of its own inside
// krbet_scenarios (the library is built in units of several files).
#pragma once

#include "cases.h"

#include <krbet/types.h>
#include <krfrmlib/meldingen.h>
#include <krlib/norm.h>
#include <krunittest/context.h>
#include <krunittest/slots.h>
#include <krunittest/wrappers.h>

#include <span>

namespace krbet_scenarios
{
// The relative tolerance of the concrete cases.
inline constexpr double kTol = 0.001;

// The active norm code of the concrete record, signed 16-bit.
inline SHORT NormCode(const NormFnRecord* norm)
{
    return norm->sNorm;
}

// The codes of the Eurocode: the Dutch annex, the Belgian annex and the recommended values.
inline bool IsEurocode(SHORT code)
{
    return code >= NORM_EC_NL && code <= NORM_EC_CEN;
}

// The Dutch annex's code.
inline bool IsDutch(SHORT code)
{
    return code == NORM_EC_NL;
}

// The Dutch annex and the recommended values, the codes 2 and 4 the suite runs.
inline bool IsNlOrCen(SHORT code)
{
    return code == NORM_EC_NL || code == NORM_EC_CEN;
}

// The rows of a block under a code: the Dutch annex's under code 2, the others under codes 3 and 4, none
// under any other code.
template <class Row>
std::span<const Row> DutchOrOthers(SHORT code, std::span<const Row> dutch, std::span<const Row> others)
{
    if (code == NORM_EC_NL)
        return dutch;
    return IsEurocode(code) ? others : std::span<const Row>{};
}

// The pair of the concrete library that no generated procedure uses: the scenarios' own procedures that
// count on a slot count on it.
inline STR_MVLIB_UNITTEST_COUNTER* SpareSlot(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    return MvLib_UnitTest_GetCounter(context, krunittest::slots::KRBET_Handwritten);
}

// The closing line of a record of a scenario's own procedure and its verdict counted on the slot (without
// one, in the suite alone).
inline bool CloseRecord(STR_MVLIB_UNITTEST_CONTEXT* context, bool verdict,
                        STR_MVLIB_UNITTEST_COUNTER* slot = nullptr)
{
    MvLib_UnitTest_LogTestResult(context, verdict);
    MvLib_UnitTest_CountResult(context, verdict, slot);
    return verdict;
}

// A block without values for the active norm code: the warning names the scenario's source and line.
inline void UnknownEurocode(const char* source, int line)
{
    MV_Warning("FALSE", source, line, "Unknown Eurocode NA");
}
} // namespace krbet_scenarios
