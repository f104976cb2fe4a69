// Preloaded into the program by the window tests: a print holds still at one sheet. Where the print-abort
// box's text, as the print writes it for a sheet, is $HOLDPRINT_TEXT ("Printing sheet 2"), the program
// stops itself (SIGSTOP) before it lets the window's events in for that sheet: what a test does while it
// is stopped comes in between two sheets once it goes on (SIGCONT).
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
void HoldAt(const char* text)
{
    const char* held = std::getenv("HOLDPRINT_TEXT");
    if (held != nullptr && *held != '\0' && std::strcmp(text, held) == 0)
        std::raise(SIGSTOP);
}
} // namespace

extern "C"
{
    int snprintf(char* text, size_t size, const char* format, ...)
    {
        va_list rest;
        va_start(rest, format);
        const int n = std::vsnprintf(text, size, format, rest);
        va_end(rest);
        if (size > 0)
            HoldAt(text);
        return n;
    }

    int __snprintf_chk(char* text, size_t size, int, size_t, const char* format, ...)
    {
        va_list rest;
        va_start(rest, format);
        const int n = std::vsnprintf(text, size, format, rest);
        va_end(rest);
        if (size > 0)
            HoldAt(text);
        return n;
    }
}
