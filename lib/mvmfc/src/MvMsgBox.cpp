// Message boxes from text lists.
#include <mvmfc/MvMsgBox.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <krlib/krlib.h>
#include <krlib/msgbox.h>
#include <krlib/texts.h>
#include <win32/resources.h>
#include <win32/msgbox.h>

int GetDefaultMessageBoxAnswer(UINT type)
{
    // The low four bits choose the button group, as the general library's service answers.
    return krlib::DefaultMessageBoxAnswer(type);
}

char* SplitResTekstCaption(HINSTANCE module, LPCSTR listName, char** caption)
{
    *caption = nullptr;
    HRSRC resource = nullptr;
    LPCSTR text = LoadResTekst(module, listName, &resource);
    if (text == nullptr)
        return nullptr;
    char* copy = strdup(text);
    if (resource != nullptr)
        FreeResource(LoadResource(module, resource));
    if (copy == nullptr)
        return nullptr;
    // Line feeds at the very beginning are skipped: the caption is the first non-empty line.
    size_t start = std::strspn(copy, "\n");
    if (start > 0)
        std::memmove(copy, copy + start, std::strlen(copy + start) + 1);
    char* feed = std::strchr(copy, '\n');
    if (feed == nullptr || feed[1] == '\0')
    {
        free(copy);
        return nullptr;
    }
    *feed = '\0';
    *caption = copy;
    return feed + 1;
}

namespace
{
bool BoxIsShown()
{
    return KRLIB_AreQuestionsAllowed() == 1 || isMessageBoxOn() != 0;
}
} // namespace

int ShowMessageBoxOrDefault(HWND owner, UINT type, LPCSTR text, char* caption)
{
    if (!BoxIsShown())
        krlib::PassUnshownMessage(text, caption, type);
    int answer = BoxIsShown() ? KRLIB_Intern_BCG_MessageBox(owner, text, caption, type)
                              : GetDefaultMessageBoxAnswer(type);
    free(caption);
    return answer;
}

int AppMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    if (!BoxIsShown())
    {
        krlib::PassUnshownMessage(text, caption, type);
        return GetDefaultMessageBoxAnswer(type);
    }
    return KRLIB_Intern_BCG_MessageBox(owner, text, caption != nullptr ? caption : KRLIB_GetProductName(),
                                       type);
}

int mvmfc::detail::ResTekstMessageBoxV(HWND owner, HINSTANCE module, LPCSTR listName, UINT type,
                                       const char* kinds, ...)
{
    char message[1024] = {};
    char* caption = nullptr;
    const char* format = SplitResTekstCaption(module, listName, &caption);
    if (format == nullptr)
        return IDOK;
    if (!krlib::FormatFits(format, kinds))
    {
        KRFRMLIB_DebugPrint("Text list '%s' does not fit its %zu arguments; shown unfilled\n",
                            listName ? listName : "", std::strlen(kinds ? kinds : ""));
        std::snprintf(message, sizeof message, "%s", format);
        return ShowMessageBoxOrDefault(owner, type, message, caption);
    }
    va_list args;
    va_start(args, kinds);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::vsnprintf(message, sizeof message, format, args);
#pragma GCC diagnostic pop
    va_end(args);
    return ShowMessageBoxOrDefault(owner, type, message, caption);
}
