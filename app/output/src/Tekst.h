// Formats of the text lists filled with values. A format that does not fit its values (a damaged or foreign
// text library) is printed as it stands rather than read past its values.
#pragma once

#include <krlib/texts.h>
#include <mfc/afx.h>
#include <mvmfc/MvMsgBox.h>

#include <type_traits>

namespace vlbout
{
template <class... Args>
CString Fill(const CString& format, Args... args)
{
    static_assert(((std::is_arithmetic_v<Args> || std::is_pointer_v<Args>)&&...),
                  "numbers and C strings only");
    static constexpr char kinds[] = {mvmfc::detail::FormatKind<Args>()..., '\0'};
    if (!krlib::FormatFits(format, kinds))
        return format;
    CString text;
    text.Format(format, args...);
    return text;
}
} // namespace vlbout
