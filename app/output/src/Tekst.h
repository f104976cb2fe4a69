// Formats of the text lists filled with values. A format that does not fit its values (a damaged or foreign
// text library) is printed as it stands rather than read past its values.
#pragma once

#include <krlib/texts.h>
#include <mfc/afx.h>
#include <mvmfc/MvMsgBox.h>

#include <algorithm>
#include <cstring>
#include <functional>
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

// A text and its attribute mask (a blank where a character has none).
struct GemaskeerdeTekst
{
    CString tekst;
    CString masker;
};

// Fills a format as Fill does and moves its attribute mask along: a mask is written under the line as it
// stands in the text list, so a field that prints wider or narrower than it is written ("%8.1f" takes 8
// places for its 5) would shift the attributes after it. Each field takes the attribute under its "%".
template <class... Args>
GemaskeerdeTekst FillMasked(const CString& format, const CString& mask, Args... args)
{
    static_assert(((std::is_arithmetic_v<Args> || std::is_pointer_v<Args>)&&...),
                  "numbers and C strings only");
    static constexpr char kinds[] = {mvmfc::detail::FormatKind<Args>()..., '\0'};
    if (!krlib::FormatFits(format, kinds))
        return {format, mask};
    // One field at a time, with its own value.
    const std::function<CString(const CString&)> velden[] = {[args](const CString& veld)
                                                             {
                                                                 CString tekst;
                                                                 tekst.Format(veld, args);
                                                                 return tekst;
                                                             }...,
                                                             [](const CString& veld) { return veld; }};
    auto attribuut = [&mask](int i) { return i < mask.GetLength() ? mask[i] : ' '; };
    GemaskeerdeTekst uit;
    size_t waarde = 0;
    for (int i = 0; i < format.GetLength();)
    {
        if (format[i] != '%')
        {
            uit.tekst += format[i];
            uit.masker += attribuut(i++);
            continue;
        }
        if (i + 1 < format.GetLength() && format[i + 1] == '%')
        {
            uit.tekst += '%';
            uit.masker += attribuut(i);
            i += 2;
            continue;
        }
        int einde = i + 1;
        while (einde < format.GetLength() && std::strchr("diouxXeEfFgGaAcsp", format[einde]) == nullptr)
            ++einde;
        const CString veld = format.Mid(i, einde - i + 1);
        const CString deel = velden[std::min(waarde++, sizeof...(Args))](veld);
        uit.tekst += deel;
        for (int k = 0; k < deel.GetLength(); ++k)
            uit.masker += attribuut(i);
        i = einde + 1;
    }
    return uit;
}
} // namespace vlbout
