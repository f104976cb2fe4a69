// Preloaded into the program by the window tests: a print holds still at one sheet. Where the print-abort
// box's text, as the print writes it for a sheet, is $HOLDPRINT_TEXT ("Printing sheet 2"), the program
// stops itself (SIGSTOP) before it lets the window's events in for that sheet: what a test does while it
// is stopped comes in between two sheets once it goes on (SIGCONT). With $HOLDPRINT_SHEET_MS, each sheet
// takes that many milliseconds more: a print lasts while a test acts, and the window's events still come
// in at every sheet.
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace
{
// The text formatted, and the program stopped where it is the one held at.
int FormatAndHold(char* text, size_t size, const char* format, va_list rest)
{
    const int n = std::vsnprintf(text, size, format, rest);
    const char* slow = std::getenv("HOLDPRINT_SHEET_MS");
    if (size > 0 && slow != nullptr && std::strncmp(text, "Printing sheet ", 15) == 0)
        usleep(static_cast<useconds_t>(std::atoi(slow)) * 1000);
    const char* held = std::getenv("HOLDPRINT_TEXT");
    if (size > 0 && held != nullptr && *held != '\0' && std::strcmp(text, held) == 0)
        std::raise(SIGSTOP);
    return n;
}
} // namespace

extern "C"
{
    int snprintf(char* text, size_t size, const char* format, ...)
    {
        va_list rest;
        va_start(rest, format);
        const int n = FormatAndHold(text, size, format, rest);
        va_end(rest);
        return n;
    }

    // The same, where the program is built with _FORTIFY_SOURCE.
    int __snprintf_chk(char* text, size_t size, int, size_t, const char* format, ...)
    {
        va_list rest;
        va_start(rest, format);
        const int n = FormatAndHold(text, size, format, rest);
        va_end(rest);
        return n;
    }
}
