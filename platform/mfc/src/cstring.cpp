// CString: a byte string in the current code page.
#include <mfc/afxstr.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mfc/afxexc.h>
#include <new>
#include <stdexcept>
#include <win32/codepage.h>

namespace
{
int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

int CompareBytes(const std::string& a, const char* b)
{
    const char* s = b ? b : "";
    int r = std::strcmp(a.c_str(), s);
    // strcmp already compares as unsigned char; a zero byte inside a ends it, as in C.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

template <class Pred>
void TrimLeftIf(std::string& s, Pred p)
{
    size_t i = 0;
    while (i < s.size() && p(s[i]))
        ++i;
    s.erase(0, i);
}

template <class Pred>
void TrimRightIf(std::string& s, Pred p)
{
    size_t n = s.size();
    while (n > 0 && p(s[n - 1]))
        --n;
    s.resize(n);
}

bool InSet(const char* set, char c)
{
    return set != nullptr && c != 0 && std::strchr(set, c) != nullptr;
}

void Reserve(std::string& s, size_t n)
{
    try
    {
        s.reserve(n);
    }
    catch (const std::bad_alloc&)
    {
        AfxThrowMemoryException();
    }
    catch (const std::length_error&)
    {
        AfxThrowMemoryException();
    }
}
} // namespace

CString::CString(const char* text, int length)
{
    if (text != nullptr && length > 0)
        m_str.assign(text, static_cast<size_t>(length));
}

CString::CString(const WCHAR* text)
{
    if (text == nullptr)
        return;
    size_t n = 0;
    while (text[n] != 0)
        ++n;
    m_str = win32::AnsiFromUtf16(std::u16string_view(text, n));
}

CString& CString::operator=(const char* text)
{
    if (text == nullptr)
        m_str.clear();
    else
        m_str.assign(text); // safe when text points into m_str
    return *this;
}

CString& CString::operator=(char ch)
{
    m_str.assign(1, ch);
    return *this;
}

CString CString::FromUtf8(std::string_view utf8)
{
    CString s;
    s.m_str = win32::AnsiFromUtf8(utf8);
    return s;
}

std::string CString::ToUtf8() const
{
    return win32::NativeName(m_str);
}

std::u16string CString::ToUtf16() const
{
    return win32::Utf16FromInside(m_str);
}

char CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        AfxThrowInvalidArgException();
    return m_str[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    if (index < 0 || index >= GetLength())
        AfxThrowInvalidArgException();
    m_str[static_cast<size_t>(index)] = ch;
}

void CString::SetString(const char* text)
{
    *this = text;
}

void CString::SetString(const char* text, int length)
{
    if (text == nullptr || length <= 0)
        m_str.clear();
    else
        m_str.assign(text, static_cast<size_t>(length));
}

CString& CString::operator+=(const CString& s)
{
    m_str += s.m_str;
    return *this;
}

CString& CString::operator+=(const char* s)
{
    if (s != nullptr)
        m_str.append(s);
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_str += ch;
    return *this;
}

void CString::Append(const char* s, int length)
{
    if (s != nullptr && length > 0)
        m_str.append(s, static_cast<size_t>(length));
}

CString operator+(const CString& a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, const char* b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const char* a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, char b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(char a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

int CString::Compare(const char* s) const
{
    return CompareBytes(m_str, s);
}

int CString::CompareNoCase(const char* s) const
{
    std::string_view a(m_str.c_str());
    int r = win32::AnsiCompareNoCase(a, s ? s : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength() - (first < 0 ? 0 : first));
}

CString CString::Mid(int first, int count) const
{
    int len = GetLength();
    first = Clamp(first, 0, len);
    count = Clamp(count, 0, len - first);
    return CString(m_str.data() + first, count);
}

CString CString::Left(int count) const
{
    return CString(m_str.data(), Clamp(count, 0, GetLength()));
}

CString CString::Right(int count) const
{
    int n = Clamp(count, 0, GetLength());
    return CString(m_str.data() + (GetLength() - n), n);
}

CString CString::SpanIncluding(const char* chars) const
{
    size_t n = 0;
    while (n < m_str.size() && InSet(chars, m_str[n]))
        ++n;
    return CString(m_str.data(), static_cast<int>(n));
}

CString CString::SpanExcluding(const char* chars) const
{
    size_t n = 0;
    while (n < m_str.size() && !InSet(chars, m_str[n]))
        ++n;
    return CString(m_str.data(), static_cast<int>(n));
}

CString CString::Tokenize(const char* tokens, int& start) const
{
    int len = GetLength();
    if (start < 0 || start > len)
    {
        start = -1;
        return CString();
    }
    if (tokens == nullptr || *tokens == 0)
    {
        if (start < len)
        {
            CString r = Mid(start);
            start = len;
            return r;
        }
        start = -1;
        return CString();
    }
    int i = start;
    while (i < len && InSet(tokens, m_str[static_cast<size_t>(i)]))
        ++i;
    if (i >= len)
    {
        start = -1;
        return CString();
    }
    int j = i;
    while (j < len && !InSet(tokens, m_str[static_cast<size_t>(j)]))
        ++j;
    start = j + 1;
    return Mid(i, j - i);
}

CString& CString::MakeUpper()
{
    for (char& c : m_str)
        c = static_cast<char>(win32::AnsiToUpper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_str)
        c = static_cast<char>(win32::AnsiToLower(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_str.begin(), m_str.end());
    return *this;
}

int CString::Replace(char oldCh, char newCh)
{
    int n = 0;
    if (oldCh == newCh)
        return static_cast<int>(std::count(m_str.begin(), m_str.end(), oldCh));
    for (char& c : m_str)
        if (c == oldCh)
        {
            c = newCh;
            ++n;
        }
    return n;
}

int CString::Replace(const char* oldText, const char* newText)
{
    if (oldText == nullptr || *oldText == 0)
        return 0;
    std::string from(oldText), to(newText ? newText : "");
    std::string result;
    int n = 0;
    size_t pos = 0;
    for (;;)
    {
        size_t hit = m_str.find(from, pos);
        if (hit == std::string::npos)
            break;
        result.append(m_str, pos, hit - pos);
        result += to;
        pos = hit + from.size();
        ++n;
    }
    if (n > 0)
    {
        result.append(m_str, pos, std::string::npos);
        m_str.swap(result);
    }
    return n;
}

int CString::Remove(char ch)
{
    size_t before = m_str.size();
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return static_cast<int>(before - m_str.size());
}

int CString::Insert(int index, char ch)
{
    index = Clamp(index, 0, GetLength());
    m_str.insert(m_str.begin() + index, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    index = Clamp(index, 0, GetLength());
    if (text != nullptr)
        m_str.insert(static_cast<size_t>(index), std::string(text));
    return GetLength();
}

int CString::Delete(int index, int count)
{
    int len = GetLength();
    if (index < 0)
        index = 0;
    if (count > 0 && index < len)
        m_str.erase(static_cast<size_t>(index), static_cast<size_t>(Clamp(count, 0, len - index)));
    return GetLength();
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char target)
{
    return TrimRight(target).TrimLeft(target);
}

CString& CString::Trim(const char* targets)
{
    return TrimRight(targets).TrimLeft(targets);
}

CString& CString::TrimLeft()
{
    TrimLeftIf(m_str, IsSpace);
    return *this;
}

CString& CString::TrimLeft(char target)
{
    TrimLeftIf(m_str, [target](char c) { return c == target; });
    return *this;
}

CString& CString::TrimLeft(const char* targets)
{
    TrimLeftIf(m_str, [targets](char c) { return InSet(targets, c); });
    return *this;
}

CString& CString::TrimRight()
{
    TrimRightIf(m_str, IsSpace);
    return *this;
}

CString& CString::TrimRight(char target)
{
    TrimRightIf(m_str, [target](char c) { return c == target; });
    return *this;
}

CString& CString::TrimRight(const char* targets)
{
    TrimRightIf(m_str, [targets](char c) { return InSet(targets, c); });
    return *this;
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    size_t p = m_str.find(ch, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* sub, int start) const
{
    if (sub == nullptr || start < 0 || start > GetLength())
        return -1;
    size_t p = m_str.find(sub, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char ch) const
{
    size_t p = m_str.rfind(ch);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const char* chars) const
{
    if (chars == nullptr)
        return -1;
    size_t p = m_str.find_first_of(chars);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

void CString::FormatV(const char* format, va_list args)
{
    m_str.clear();
    AppendFormatV(format, args);
}

void CString::AppendFormatV(const char* format, va_list args)
{
    if (format == nullptr)
        AfxThrowInvalidArgException();
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0)
        return;
    size_t old = m_str.size();
    Reserve(m_str, old + static_cast<size_t>(n) + 1);
    m_str.resize(old + static_cast<size_t>(n));
    std::vsnprintf(m_str.data() + old, static_cast<size_t>(n) + 1, format, args);
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

char* CString::GetBuffer(int minLength)
{
    if (minLength < 0)
        AfxThrowInvalidArgException();
    if (static_cast<size_t>(minLength) > m_str.size())
    {
        Reserve(m_str, static_cast<size_t>(minLength) + 1);
        m_str.resize(static_cast<size_t>(minLength), '\0');
    }
    return m_str.data();
}

char* CString::GetBufferSetLength(int length)
{
    if (length < 0)
        AfxThrowInvalidArgException();
    Reserve(m_str, static_cast<size_t>(length) + 1);
    m_str.resize(static_cast<size_t>(length), '\0');
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        m_str.resize(strnlen(m_str.c_str(), m_str.size()));
    else if (static_cast<size_t>(newLength) <= m_str.size())
        m_str.resize(static_cast<size_t>(newLength));
    else
        AfxThrowInvalidArgException();
}

void CString::Preallocate(int length)
{
    if (length > 0)
        Reserve(m_str, static_cast<size_t>(length) + 1);
}

void CString::Truncate(int length)
{
    if (length < 0 || length > GetLength())
        AfxThrowInvalidArgException();
    m_str.resize(static_cast<size_t>(length));
}

bool operator==(const CString& a, const CString& b)
{
    return a.Bytes() == b.Bytes();
}
bool operator==(const CString& a, const char* b)
{
    return a.Compare(b) == 0;
}
bool operator==(const char* a, const CString& b)
{
    return b.Compare(a) == 0;
}
bool operator!=(const CString& a, const CString& b)
{
    return !(a == b);
}
bool operator!=(const CString& a, const char* b)
{
    return !(a == b);
}
bool operator!=(const char* a, const CString& b)
{
    return !(a == b);
}
bool operator<(const CString& a, const CString& b)
{
    return a.Compare(b) < 0;
}
bool operator<(const CString& a, const char* b)
{
    return a.Compare(b) < 0;
}
bool operator<(const char* a, const CString& b)
{
    return b.Compare(a) > 0;
}
bool operator>(const CString& a, const CString& b)
{
    return a.Compare(b) > 0;
}
bool operator>(const CString& a, const char* b)
{
    return a.Compare(b) > 0;
}
bool operator>(const char* a, const CString& b)
{
    return b.Compare(a) < 0;
}
bool operator<=(const CString& a, const CString& b)
{
    return a.Compare(b) <= 0;
}
bool operator<=(const CString& a, const char* b)
{
    return a.Compare(b) <= 0;
}
bool operator<=(const char* a, const CString& b)
{
    return b.Compare(a) >= 0;
}
bool operator>=(const CString& a, const CString& b)
{
    return a.Compare(b) >= 0;
}
bool operator>=(const CString& a, const char* b)
{
    return a.Compare(b) >= 0;
}
bool operator>=(const char* a, const CString& b)
{
    return b.Compare(a) <= 0;
}
