// The files the self-test writes (the suites' logs, the run's reports): made through the one writer, so
// that each takes its place only when it is whole; every write goes through WriteText, which keeps the
// first failure of a file, so that a log or report that a full disk cut short is said with its reason.
#pragma once

#include <string>
#include <win32/types.h>

namespace krunittest
{
// Writes text into file, nothing into one that is not open; the first failed write of a file is kept.
void WriteText(HANDLE file, const std::string& text);
// Says that the file at path could not be written, with the system's reason for the error: also in an
// automatic run, where the message goes to standard error.
void SayNotWritten(HWND window, const std::string& path, DWORD error);
// Closes file, which puts it in place when it was written whole, and says so when a write into it failed
// since it was opened or it could not be put in place.
void CloseSayingIfNotWritten(HWND window, HANDLE file, const std::string& path);
} // namespace krunittest
