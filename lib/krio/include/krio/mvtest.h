// The automatic test mode's switches, folders and settings file, and the schedule of the library
// self-test, over the general library's parameter block MorvaTestPars.
#pragma once

#include <krlib/morvatest.h>
#include <mfc/afx.h>

// Start-up: detects the test switches of the command line (count < 0: the general library's command
// line); FALSE ends start-up (a test folder outside the program's own source tree).
BOOL MVTEST_InitFromCommandLine(int count, char** args, const char* settingsFile, int family,
                                const char* subFolder, MorvaTestPars* pars);
BOOL MVTEST_DetectMorvaTestRun(const char* commandLine, const char* settingsFile, int family,
                               const char* subFolder, MorvaTestPars* pars);
bool MVTEST_CheckCorrecteDirectoryBijPakket(const char* folder, const char* settingsFile);
void MVTEST_ResetPars(MorvaTestPars* pars);
// Copies the text into the field (cut to size), drops surrounding quotes and closes an existing folder
// with "\".
void MVTEST_SetParPath(char* field, int size, const char* text);

void MVTEST_GetTestsDir(MorvaTestPars* pars, int family, char* buffer, int size);
void MVTEST_GetResultsDir(MorvaTestPars* pars, char* buffer, int size);
void MVTEST_GetDefaultTestDirs(MorvaTestPars* pars, CString& tests, CString& results);
void MVTEST_StoreTestsDir(MorvaTestPars* pars, const char* folder);
void MVTEST_StoreResultsDir(MorvaTestPars* pars, const char* folder);
void MVTEST_GetReferenceFilePath(CString& result, const char* project, const char* tests,
                                 const char* results);
void MVTEST_GetResultsForTestsDir(CString& result, const char* tests);
// The family's tests folder in the in-house source tree (empty without one); with a sub-folder that is
// appended.
CString MVTEST_GetSourceTestsDir(int family, const char* subFolder = "");
// The settings file of a test run: the tests folder + the file's name. With force clear
// the file is left as it is when that file does not exist. TRUE when it exists.
BOOL MVTEST_GetTestProgramXmlFile(MorvaTestPars* pars, int family, CString& file, BOOL force = TRUE);
int MVTEST_GetUnitTestingDir(MorvaTestPars* pars, char* buffer, int size);
bool MVTEST_IsUnitTestDue(const char* application);
void MVTEST_StoreUnitTestRun(const char* application, int failures);

namespace krio
{
// Forgets the folders computed once (tests).
void ResetTestFolders();
} // namespace krio
