// String helpers: search and replace with and without case, splitting, trimming, number texts.
#include <algorithm>
#include <cstring>
#include <krio/krio.h>
#include <string>
#include <win32/codepage.h>
#include <win32/crt.h>

namespace
{
std::string Upper(const char* s)
{
    std::string u(s ? s : "");
    for (char& c : u)
        c = static_cast<char>(win32::AnsiToUpper(static_cast<unsigned char>(c)));
    return u;
}

char* ReplaceFirst(char* buffer, int size, const char* search, const char* replacement, bool ignoreCase)
{
    if (buffer == nullptr || size <= 0 || search == nullptr || *search == 0)
        return buffer;
    std::string text(buffer);
    size_t at = ignoreCase ? Upper(buffer).find(Upper(search)) : text.find(search);
    if (at == std::string::npos)
        return buffer;
    std::string result =
        text.substr(0, at) + (replacement ? replacement : "") + text.substr(at + std::strlen(search));
    size_t n = std::min(result.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, result.data(), n);
    buffer[n] = 0;
    return buffer;
}
} // namespace

int MV_FindNoCase(const CString& text, const CString& search, int start)
{
    if (start < 0 || start > text.GetLength())
        return -1;
    CString t = text, s = search;
    t.MakeUpper();
    s.MakeUpper();
    return t.Find(s, start);
}

CString MV_ReplaceNoCase(const CString& text, const CString& search, const CString& replacement)
{
    if (search.IsEmpty())
        return text;
    CString result = text, work = text, key = search;
    work.MakeUpper();
    key.MakeUpper();
    CString upperReplacement = replacement;
    upperReplacement.MakeUpper();
    int pos = 0;
    for (;;)
    {
        int at = work.Find(key, pos);
        if (at < 0)
            break;
        result.Delete(at, search.GetLength());
        result.Insert(at, replacement);
        work.Delete(at, search.GetLength());
        work.Insert(at, upperReplacement);
        pos = at + replacement.GetLength();
    }
    return result;
}

CString MV_IntToBitString(int value, bool grouping)
{
    CString text;
    int v = value;
    int inGroup = 0;
    while (v != 0)
    {
        text.Insert(0, (v & 1) ? '1' : '0');
        v /= 2;
        ++inGroup;
        if (grouping && inGroup == 4 && v != 0)
        {
            text.Insert(0, ' ');
            inGroup = 0;
        }
    }
    if (inGroup > 0)
        while (inGroup++ < 4)
            text.Insert(0, '0');
    return text;
}

void MV_SplitCommandLine(const CString& commandLine, CStringArray& items)
{
    CString current;
    bool quoted = false;
    auto flush = [&]
    {
        if (!current.IsEmpty())
            items.Add(current);
        current.Empty();
    };
    for (int i = 0; i < commandLine.GetLength(); ++i)
    {
        char c = commandLine[i];
        if (c == '"')
        {
            quoted = !quoted;
            current += c;
            if (!quoted)
                flush();
        }
        else if (quoted)
            current += c;
        else if (c == ' ')
            flush();
        else if (c == '/')
        {
            flush();
            current = "/";
        }
        else
            current += c;
    }
    flush();
}

int MV_StrPos(int start, const char* text, const char* search)
{
    if (text == nullptr || search == nullptr || start < 1 || start > static_cast<int>(std::strlen(text)) + 1)
        return 0;
    const char* hit = std::strstr(text + start - 1, search);
    return hit ? static_cast<int>(hit - text) + 1 : 0;
}

int MV_StrPosNoCase(int start, const char* text, const char* search)
{
    if (text == nullptr || search == nullptr)
        return 0;
    return MV_StrPos(start, Upper(text).c_str(), Upper(search).c_str());
}

const char* MV_StrStrNoCase(const char* text, const char* search)
{
    if (text == nullptr || search == nullptr)
        return nullptr;
    if (*search == 0)
        return *text ? text : nullptr;
    size_t at = Upper(text).find(Upper(search));
    return at == std::string::npos ? nullptr : text + at;
}

char* MV_ReplaceFirst(char* buffer, int size, const char* search, const char* replacement)
{
    return ReplaceFirst(buffer, size, search, replacement, false);
}

char* MV_ReplaceFirstNoCase(char* buffer, int size, const char* search, const char* replacement)
{
    return ReplaceFirst(buffer, size, search, replacement, true);
}

char* MV_ReplaceAll(char* buffer, int size, const char* search, const char* replacement)
{
    if (buffer == nullptr || size <= 0 || search == nullptr || *search == 0)
        return buffer;
    const std::string text(buffer, strnlen(buffer, static_cast<size_t>(size)));
    const std::string with(replacement ? replacement : "");
    const size_t length = std::strlen(search);
    std::string result;
    size_t from = 0;
    for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, from))
    {
        result.append(text, from, at - from).append(with);
        from = at + length;
    }
    result.append(text, from, std::string::npos);
    const size_t n = std::min(result.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, result.data(), n);
    buffer[n] = 0;
    return buffer;
}

int MV_TrimRight(char* buffer)
{
    if (buffer == nullptr)
        return 0;
    int n = static_cast<int>(std::strlen(buffer));
    while (n > 0 && buffer[n - 1] == ' ')
        buffer[--n] = 0;
    return n;
}

int MV_TrimLeft(char* buffer)
{
    if (buffer == nullptr)
        return 0;
    size_t skip = std::strspn(buffer, " ");
    size_t n = std::strlen(buffer + skip);
    std::memmove(buffer, buffer + skip, n + 1);
    return static_cast<int>(n);
}

int MV_Trim(char* buffer)
{
    MV_TrimRight(buffer);
    return MV_TrimLeft(buffer);
}

void MV_StripQuotes(char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return;
    size_t n = strnlen(buffer, static_cast<size_t>(size));
    if (n >= 2 && buffer[0] == '"')
    {
        std::memmove(buffer, buffer + 1, n - 2);
        buffer[n - 2] = 0;
    }
}

char* MV_FormatFloat(double value, const char* prefix, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return buffer;
    char number[400];
    std::snprintf(number, sizeof number, "%f", value);
    size_t n = std::strlen(number);
    if (std::strchr(number, '.'))
    {
        while (n > 0 && number[n - 1] == '0')
            number[--n] = 0;
        if (n > 0 && number[n - 1] == '.')
            number[--n] = 0;
    }
    std::string text = std::string(prefix ? prefix : "") + number;
    if (text.size() > 99)
        text.resize(99); // prefix and number hold at most 99 characters
    strncpy_s(buffer, static_cast<size_t>(size), text.c_str(), _TRUNCATE);
    return buffer;
}

int MV_SplitString(char* buffer, const char* separators, char** pointers, int maxCount)
{
    if (buffer == nullptr || *buffer == 0 || pointers == nullptr || maxCount <= 0)
        return 0;
    char* context = nullptr;
    int n = 0;
    char* token = strtok_s(buffer, separators, &context);
    while (token != nullptr && n < maxCount)
    {
        pointers[n++] = token;
        if (n < maxCount)
            token = strtok_s(nullptr, separators, &context);
    }
    if (n < maxCount)
        pointers[n] = nullptr;
    return n;
}
