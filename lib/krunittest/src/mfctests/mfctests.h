// The class library's tests of its archive, extended strings and containers: the first three log and
// count a record each on the class library's first slot (as the suite's bit-set tests do, through the same
// two helpers); the container runs count nothing.
#pragma once

#include <krunittest/context.h>
#include <krunittest/slots.h>

#include <vector>

// Opens a record of a hand-written procedure on the class library's first slot, its calls raised; returns
// the slot.
inline STR_MVLIB_UNITTEST_COUNTER* BeginClassLibraryRecord(STR_MVLIB_UNITTEST_CONTEXT* context,
                                                           const char* name)
{
    STR_MVLIB_UNITTEST_COUNTER* slot =
        MvLib_UnitTest_GetCounter(context, krunittest::slots::MVMFC_Handwritten);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, name, 0);
    return slot;
}

// A verdict of such a record: its "bTestResult" line and its count on the slot. Returns the verdict.
inline bool LogClassLibraryVerdict(STR_MVLIB_UNITTEST_CONTEXT* context, bool verdict,
                                   STR_MVLIB_UNITTEST_COUNTER* slot)
{
    MvLib_UnitTest_CheckBOOL(context, "BOOL", "bTestResult", verdict, 1, "");
    MvLib_UnitTest_CountResult(context, verdict, slot);
    return verdict;
}

// Saves the round-trip document and loads it back: two verdicts in one record. Only where there is a
// window layer (the document and its integer edit control live there); elsewhere it runs nothing.
bool MANUAL_TESTPROC_MVMFC_MV_Serialize(STR_MVLIB_UNITTEST_CONTEXT* context);
bool MANUAL_TESTPROC_MVMFC_MV_CStringEx(STR_MVLIB_UNITTEST_CONTEXT* context);
bool MANUAL_TESTPROC_MVMFC_MV_CStringExCG(STR_MVLIB_UNITTEST_CONTEXT* context);

// Four names sorted by a direction-aware order, checked strictly increasing.
bool TEST_MVMFC_CStringArraySort(STR_MVLIB_UNITTEST_CONTEXT* context);
// Standard algorithms over small vectors, three of them printed; always true.
bool TEST_MVMFC_Vector(STR_MVLIB_UNITTEST_CONTEXT* context);
// "Vector\n", every element as "%d ", "\n" to the debug print.
void PrintVector(std::vector<int> values);
