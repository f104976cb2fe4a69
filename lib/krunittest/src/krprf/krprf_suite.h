// The profile library's suite: its hand-written test procedures and the tests the suite's main runs.
// Every case's expected value is written where the case stands; nothing here computes a section value.
#pragma once

#include <krprf/profielextra.h>
#include <krunittest/context.h>
#include <krunittest/slots.h>
#include <mfc/afxstr.h>
#include <win32/types.h>

namespace krprf_suite
{
// Profile-name buffers, the terminating zero included.
constexpr int kNameSize = 48;
// Relative tolerance of the name-generation procedure's floating comparisons.
constexpr double kTolerance = 0.01;
// This program's number in the maker's list of programs (the application's GetProgramNumber).
constexpr int kProgramNumber = 23;

// A counter slot of the profile library; the hand-written procedures count on the first.
STR_MVLIB_UNITTEST_COUNTER* Slot(STR_MVLIB_UNITTEST_CONTEXT* context,
                                 krunittest::CounterSlot slot = krunittest::slots::KRPRF_Handwritten);
// A profile record as the suite hands it to the library: zero but for the type, -1.
ProfielExtra EmptyExtra();
// Whether the open database holds the Sigmabeam sections (the beam-family cases run only then).
bool HasSigmabeam();

// Test procedures of functions without a generated one (slot 0).
bool TESTPROC_KRPRF_BepaalProfielNaamUitType(STR_MVLIB_UNITTEST_CONTEXT* context, SHORT ePrfType,
                                             CString strProfielType);
bool TESTPROC_KRPRF_GetBitmapFileName(STR_MVLIB_UNITTEST_CONTEXT* context, const char* szProfNaam,
                                      SHORT ePrfType, const char* szBitmapFileName, int dimBitmapFileName,
                                      BOOL bVerwacht);
bool TESTPROC_KRPRF_GetType(STR_MVLIB_UNITTEST_CONTEXT* context, const char* szProfiel, ProfielExtra* pExtra,
                            SHORT eVerwacht);
bool TESTPROC_KRPRF_GetType2(STR_MVLIB_UNITTEST_CONTEXT* context, const char* szProfiel, ProfielExtra* pExtra,
                             SHORT eVerwacht);
bool TESTPROC_KRPRF_ProfielNormalize(STR_MVLIB_UNITTEST_CONTEXT* context, const char* szProfiel,
                                     const char* szVerwacht, ProfielExtra* pExtra);

// The tests of the suite's main, in its order.
bool TEST_KRPRF_Opendb(STR_MVLIB_UNITTEST_CONTEXT* context);
bool TESTMAIN_KRPRF_ProfielenTest(STR_MVLIB_UNITTEST_CONTEXT* context);
bool TEST_KRPRF_ProfielNamen(STR_MVLIB_UNITTEST_CONTEXT* context);
bool TESTMAIN_KRPRF_BeamTypeDim(STR_MVLIB_UNITTEST_CONTEXT* context, int iVariant);
bool TESTMAIN_KRPRF_BeamTypeData(STR_MVLIB_UNITTEST_CONTEXT* context);
bool TEST_KRPRF_ProfielNaamGeneratie(STR_MVLIB_UNITTEST_CONTEXT* context);
bool TEST_KRPRF_SamenGesteldProfiel();

// The steps of the name-generation procedure by subject, each the AND of its cases' verdicts: names read
// (direction, castellated, production method, normal form, integrated beams, ...), type codes, and
// section values with the library's state. The step numbers are the procedure's order.
bool NameReadingStep(STR_MVLIB_UNITTEST_CONTEXT* context, int iStap, ProfielExtra* pExtra);
bool TypeCodeStep(STR_MVLIB_UNITTEST_CONTEXT* context, int iStap);
bool ValuesStep(STR_MVLIB_UNITTEST_CONTEXT* context, int iStap);
} // namespace krprf_suite
