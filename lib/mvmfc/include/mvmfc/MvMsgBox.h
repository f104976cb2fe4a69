// Message boxes from text lists: the first line of a list is the caption, the rest the printf format of the
// message. When the general library allows no questions, no box is shown and the default answer of the
// box's button group is returned. Also the check of a characteristic yield stress that is built on them.
#pragma once

#include <type_traits>
#include <win32/types.h>

// The answer that stands for the user's when no box is shown (by the low four bits of the type).
int GetDefaultMessageBoxAnswer(UINT type);

// Loads a list of module: returns its message format and puts into *caption the start of a heap copy of
// the whole text (free it with free()), which holds the caption as its own string. Null (and *caption null)
// when the list is missing or holds nothing after the caption line.
char* SplitResTekstCaption(HINSTANCE module, LPCSTR listName, char** caption);
// Shows the box, or returns the default answer when questions are not allowed; then frees caption.
int ShowMessageBoxOrDefault(HWND owner, UINT type, LPCSTR text, char* caption);

// A box with a ready text; a null caption is the product name.
int AppMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

namespace mvmfc::detail
{
// The letter of an argument for krlib::FormatFits.
template <class T>
constexpr char FormatKind()
{
    if constexpr (std::is_floating_point_v<T>)
        return 'f';
    else if constexpr (std::is_integral_v<T>)
        return sizeof(T) <= sizeof(int) ? 'd' : 'l'; // as passed through "...": promoted to int, or its own
    else if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>)
        return 's';
    else
        return 'p';
}

int ResTekstMessageBoxV(HWND owner, HINSTANCE module, LPCSTR listName, UINT type, const char* kinds, ...);
} // namespace mvmfc::detail

// The keyed message listName of module, its format filled with the arguments (at most 1023 characters).
// Returns the button chosen, the default answer when questions are off, or IDOK without a box when the
// list is missing or has no message part. The format lives in the list, so the arguments are checked
// here: numbers and C strings only (pass a CString as (LPCTSTR)s). A format whose conversions do not fit
// the arguments (a damaged or foreign library) is shown as it stands, unfilled.
template <class... Args>
int ResTekstMessageBox(HWND owner, HINSTANCE module, LPCSTR listName, UINT type, Args... args)
{
    static_assert(((std::is_arithmetic_v<Args> || std::is_pointer_v<Args>)&&...),
                  "message arguments are numbers or C strings");
    static constexpr char kinds[] = {mvmfc::detail::FormatKind<Args>()..., '\0'};
    return mvmfc::detail::ResTekstMessageBoxV(owner, module, listName, type, kinds, args...);
}
