// CStringEx and CMvStringParser: string pieces, fields and tokens.
#include <cstdio>
#include <mvmfc/StringEx.h>

CStringEx::CStringEx(char ch)
{
    if (ch != 0)
        CString::operator=(ch);
}

CStringEx::CStringEx(int value, const char*, bool grouping)
{
    Format("%d", value);
    if (grouping)
        *this = GroupThousands(*this);
}

CStringEx::CStringEx(double value, const char* format, bool grouping)
{
    char buffer[64] = {};
    std::snprintf(buffer, sizeof buffer, format ? format : "%f", value);
    CString::operator=(buffer);
    if (grouping)
        *this = GroupThousands(*this);
}

CStringEx CStringEx::GroupThousands(const CString& number)
{
    int dot = number.Find('.');
    CString integer = dot >= 0 ? number.Left(dot) : number;
    CString fraction = dot >= 0 ? number.Mid(dot + 1) : CString();
    CString sign;
    if (!integer.IsEmpty() && (integer[0] < '0' || integer[0] > '9'))
    {
        sign = integer.Left(1);
        integer = integer.Mid(1);
    }
    CString grouped;
    while (integer.GetLength() >= 4)
    {
        grouped = "," + integer.Right(3) + grouped;
        integer = integer.Left(integer.GetLength() - 3);
    }
    CString result = sign + integer + grouped;
    if (!fraction.IsEmpty())
        result += "." + fraction;
    return result;
}

CStringEx CStringEx::LeftOf(char ch, int n) const
{
    if (n <= 0)
        return CStringEx();
    int pos = -1;
    for (int k = 0; k < n; ++k)
    {
        pos = Find(ch, pos + 1);
        if (pos < 0)
            return *this;
    }
    return CStringEx(Left(pos));
}

CStringEx CStringEx::RightOf(char ch, int n) const
{
    if (n <= 0)
        return *this;
    int pos = -1;
    for (int k = 0; k < n; ++k)
    {
        pos = Find(ch, pos + 1);
        if (pos < 0)
            return CStringEx();
    }
    return CStringEx(CString::Mid(pos + 1));
}

CStringEx CStringEx::LeftOfLastChar(char ch) const
{
    int pos = ReverseFind(ch);
    return pos < 0 ? CStringEx() : CStringEx(Left(pos));
}

CStringEx CStringEx::RightOfLastChar(char ch) const
{
    int pos = ReverseFind(ch);
    return pos < 0 ? CStringEx() : CStringEx(CString::Mid(pos + 1));
}

void CStringEx::Trim()
{
    CString::Trim(" \t\r\n\v\f");
}

CString CStringExCG::GetBetween(const CString& opening, const CString& closing, int n) const
{
    if (n < 0)
        return CString();
    int pos = -opening.GetLength();
    for (int k = 0; k <= n; ++k)
    {
        pos = Find(opening, pos + opening.GetLength());
        if (pos < 0)
            return CString();
    }
    int start = pos + opening.GetLength();
    int end = Find(closing, start);
    return end < 0 ? CString() : CString::Mid(start, end - start);
}

CString CStringExCG::GetField(const CString& separator, int n) const
{
    if (n < 0 || separator.IsEmpty())
        return n == 0 ? CString(*this) : CString();
    int start = 0;
    for (int k = 0; k < n; ++k)
    {
        int at = Find(separator, start);
        if (at < 0)
            return CString();
        start = at + separator.GetLength();
    }
    int end = Find(separator, start);
    return end < 0 ? CString::Mid(start) : CString::Mid(start, end - start);
}

CMvStringParser::CMvStringParser()
{
    m_items.SetSize(0, 10);
}

CMvStringParser::CMvStringParser(const CString& source, char separator, char quote) : CMvStringParser()
{
    Parse(source, separator, quote);
}

CMvStringParser::~CMvStringParser()
{
    Clear();
}

void CMvStringParser::Clear()
{
    m_items.RemoveAll();
    m_count = 0;
}

void CMvStringParser::Parse(const CString& source, char separator, char quote)
{
    Clear();
    m_items.Add(source);
    m_separator = separator;
    m_quote = quote;
    if (separator == 0)
    {
        m_items.Add(source);
        m_count = 1;
        return;
    }
    bool trailingEmpty = source.IsEmpty() || source[source.GetLength() - 1] == separator;
    CString rest = source;
    while (!rest.IsEmpty())
    {
        int p = rest.Find(separator);
        CString token;
        if (p < 0)
        {
            token = rest;
            rest.Empty();
        }
        else if (quote == 0 || rest[0] != quote)
        {
            token = rest.Left(p);
            rest = rest.Mid(p + 1);
        }
        else
        {
            bool inQuotes = true;
            int i = 0;
            for (; i < rest.GetLength(); ++i)
            {
                char c = rest[i];
                if (i > 0 && c == quote)
                    inQuotes = false;
                else if (!inQuotes && c == separator)
                    break;
                token += c;
            }
            rest = i < rest.GetLength() ? rest.Mid(i + 1) : CString();
        }
        m_items.Add(token);
        ++m_count;
    }
    if (trailingEmpty)
    {
        m_items.Add(CString());
        ++m_count;
    }
}

CString CMvStringParser::GetToken(int index, bool stripQuotes) const
{
    if (index < 0)
        AfxThrowInvalidArgException();
    if (index > m_count)
        return "ERROR: Array index out of range.";
    CString token = m_items[index];
    if (stripQuotes && m_quote != 0)
        token.Remove(m_quote);
    return token;
}
