// What the scenario files of the load rules (src/krbel/) and of the concrete rules (src/krbet/) share: the
// norm codes by name, the tolerance of their cases, the norm code a block reads, the rows of a block by
// code, the warning of a block without cases for the code it finds and the closing of the records of their
// own test procedures. Each file keeps its helpers in a namespace of its own inside scenarios (the library
// is built in units of several files).
#pragma once

// The norm codes NORM_NEN, NORM_EC_NL, NORM_EC_B and NORM_EC_CEN and what they are.
#include <krlib/norm.h>

#include <krfrmlib/meldingen.h>
#include <krlib/krlib.h>
#include <krunittest/context.h>
#include <krunittest/slots.h>
#include <krunittest/wrappers.h>

#include <span>

namespace scenarios
{
// The relative tolerance of the cases.
inline constexpr double kTolerance = 0.001;

// The norm code of a load block: the code the load library runs with, read afresh by every block.
inline SHORT NormCode()
{
    return KRLIB_GetNormLast();
}

// The norm code of a concrete block: the active code of the concrete record.
inline SHORT NormCode(const NormFnRecord* norm)
{
    return norm->sNorm;
}

// The codes the scenarios know, those of the Eurocode and those the program offers (the suites run
// these).
using krlib::IsEurocodeNorm;
using krlib::IsKnownNorm;
using krlib::IsOfferedNorm;

// The Dutch annex's code.
inline bool IsDutch(int code)
{
    return code == NORM_EC_NL;
}

// The rows of a block under a code, one set per code (an empty one for a code without cases); none under
// a code the scenarios do not know.
template <class Row>
std::span<const Row> RowsByCode(int code, std::span<const Row> nen, std::span<const Row> nl,
                                std::span<const Row> b, std::span<const Row> cen)
{
    switch (code)
    {
    case NORM_NEN:
        return nen;
    case NORM_EC_NL:
        return nl;
    case NORM_EC_B:
        return b;
    case NORM_EC_CEN:
        return cen;
    default:
        return {};
    }
}

// The Dutch annex's rows under its code, the others under the Belgian annex and the recommended values,
// none under any other code.
template <class Row>
std::span<const Row> DutchOrOthers(int code, std::span<const Row> dutch, std::span<const Row> others)
{
    return RowsByCode<Row>(code, {}, dutch, others, others);
}

// A block without cases for the norm code it finds: the warning names the scenario's source and line.
inline void UnknownEurocode(const char* source, int line)
{
    MV_Warning("FALSE", source, line, "Unknown Eurocode NA");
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
} // namespace scenarios
