// CMvRct: a text list of the text library, its lines for the current norm and its pictures as formats.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <krfrmlib/normteksten.h>
#include <krlib/krlib.h>
#include <mvmfc/MvRct.h>
#include <string>

namespace
{
const int kReportLineSize = 1024; // a converted report line holds at most 1023 characters
const int kNormLineSize = 500;    // a line given to the norm selection holds at most 499

bool IsPictureLetter(char c)
{
    return c != '\0' && std::strchr("ABCDEFGISa", c) != nullptr;
}

// The report line without its "~", with every field picture replaced by its conversion.
std::string ConvertReportLine(const std::string& line)
{
    std::string out;
    const char* text = line.c_str() + 1;
    for (size_t i = 0; text[i] != '\0';)
    {
        char format[30];
        int n = text[i] == '%' ? CMvRct::ConvertPicture(text + i, format, sizeof format) : 0;
        if (n > 0)
        {
            out += format;
            i += static_cast<size_t>(n);
        }
        else
            out += text[i++];
    }
    if (out.size() > kReportLineSize - 1)
        out.resize(kReportLineSize - 1);
    return out;
}
} // namespace

MvRctOptions* CMvRct::NewDefaultOptions()
{
    return new MvRctOptions();
}

CMvRct::CMvRct(const CString& name, MvRctOptions* options)
{
    Init(name, options);
    if (m_options->normCode != nullptr)
        ApplyNorm(*m_options->normCode);
}

CMvRct::CMvRct(const CString& name, short normCode, MvRctOptions* options)
{
    Init(name, options);
    ApplyNorm(normCode);
}

CMvRct::~CMvRct() = default;

void CMvRct::Init(const CString& name, MvRctOptions* options)
{
    m_options.reset(options ? options : NewDefaultOptions());
    m_name = name;
    m_type = "MV-TEKST";
    m_separator = m_options->separator;
    m_numbered = m_options->numbered;
    m_ownModule = m_options->module != nullptr;
    m_module = m_options->module;
    m_lines.SetSize(10);
    Load();
}

int CMvRct::ConvertPicture(const char* text, char* format, int size)
{
    if (text == nullptr || text[0] != '%')
        return 0;
    int j = 1;
    bool dot = false;
    if (text[j] == '.')
    {
        dot = true;
        ++j;
    }
    char letter = text[j];
    if (!IsPictureLetter(letter))
        return 0;
    bool decimals = std::strchr("DEFG", letter) != nullptr;
    if (dot && !decimals)
        return 0;
    int dotAt = dot ? 1 : -1;
    ++j;
    for (;;)
    {
        if (text[j] == letter)
            ++j;
        else if (text[j] == '.' && decimals && !dot)
        {
            dot = true;
            dotAt = j;
            ++j;
        }
        else
            break;
    }
    int n = j;
    int m = 0;
    if (letter == 'D' || letter == 'F')
        m = dotAt >= 0 ? n - dotAt - 1 : 0;
    else if (letter == 'E' || letter == 'G')
        m = n - 8 > 0 ? n - 8 : 0;
    if (format != nullptr && size > 0)
    {
        size_t s = static_cast<size_t>(size);
        switch (letter)
        {
        case 'A':
            std::snprintf(format, s, "%%-%d%s", n, "s");
            break;
        case 'B':
            std::snprintf(format, s, "%%-%d.%d%s", n, n, "s");
            break;
        case 'C':
            std::snprintf(format, s, "%%%d.%d%s", n, n, "s");
            break;
        case 'D':
            std::snprintf(format, s, "%%%d.%d%s", n, m, "lf");
            break;
        case 'E':
            std::snprintf(format, s, "%%%d.%d%s", n, m, "e");
            break;
        case 'F':
            std::snprintf(format, s, "%%%d.%d%s", n, m, "f");
            break;
        case 'G':
            std::snprintf(format, s, "%%%d.%d%s", n, m, "g");
            break;
        case 'I':
            std::snprintf(format, s, "%%%d%s", n, "d");
            break;
        default: // S, a
            std::snprintf(format, s, "%%%d%s", n, "s");
        }
    }
    return n;
}

void CMvRct::Load()
{
    HINSTANCE module = m_ownModule ? m_module : KRLIB_GetTxtLib();
    LPCSTR name = m_resourceId != 0 ? MAKEINTRESOURCE(m_resourceId) : m_name.GetString();
    HRSRC res = FindResourceA(module, name, m_type);
    if (res == nullptr)
        return; // not there: the ten empty lines stay
    const char* data = static_cast<const char*>(LockResource(LoadResource(module, res)));
    DWORD size = SizeofResource(module, res);
    if (data == nullptr)
    {
        CString text("Can not find text resource: \n");
        if (m_resourceId != 0)
            text.AppendFormat("id nr:%d", m_resourceId);
        else
            text += m_name;
        MvMessageBoxRegular(nullptr, text, "Error !", MB_ICONEXCLAMATION);
        return;
    }
    std::string copy(data, strnlen(data, size));
    std::string separators = m_separator.GetString();

    m_lines.RemoveAll();
    m_numberIndex.clear();
    size_t pos = 0;
    int d = 0;
    while (pos < copy.size())
    {
        size_t start = copy.find_first_not_of(separators, pos);
        if (start == std::string::npos)
            break;
        size_t end = copy.find_first_of(separators, start);
        if (end == std::string::npos)
            end = copy.size();
        std::string token = copy.substr(start, end - start);
        pos = end;
        int number = 0;
        if (m_numbered)
        {
            number = std::atoi(token.c_str());
            if (number < 1)
                AfxThrowNotSupportedException();
            size_t semi = token.find(';');
            if (semi != std::string::npos)
                token.erase(0, semi + 1);
            else
                token.erase(0, token.find_first_not_of(" \t+-0123456789"));
        }
        if (krlib::RefusesLine(name, d, token.c_str()))
            token.clear();
        else if (!token.empty() && token[0] == '~')
            token = ConvertReportLine(token);
        m_lines.Add(CString(token.c_str(), static_cast<int>(token.size())));
        if (m_numbered)
            m_numberIndex[number] = d;
        ++d;
    }
}

void CMvRct::ApplyNorm(short normCode)
{
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i)
    {
        char buffer[kNormLineSize];
        std::snprintf(buffer, sizeof buffer, "%s", m_lines[i].GetString());
        char* one[1] = {buffer};
        KRFRMLIB_PostProcessNormTeksten(one, 1, normCode);
        m_lines[i] = buffer;
    }
}

CString CMvRct::GetText(int n) const
{
    int index = n;
    if (m_numbered)
    {
        auto it = m_numberIndex.find(n);
        index = it == m_numberIndex.end() ? 0 : it->second;
    }
    if (index < 0 || index >= m_lines.GetSize())
        AfxThrowInvalidArgException();
    return m_lines[index];
}

int CMvRct::GetCount() const
{
    return static_cast<int>(m_lines.GetSize());
}
