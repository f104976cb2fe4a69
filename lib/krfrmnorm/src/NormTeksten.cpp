// Norm names in texts: abbreviations, status-bar names, logo lines and the applied-norm rows of a printout.
#include <cstdio>
#include <cstring>
#include <krfrmlib/normteksten.h>
#include <krlib/krlib.h>
#include <string>

namespace
{
const char kTags[5][10] = {"|ELSE:", "|NEN:", "|EC-NL:", "|EC-B:", "|EC-CEN:"};

void Copy(char* buffer, int size, const char* text)
{
    if (buffer == nullptr || size <= 0)
        return;
    std::snprintf(buffer, static_cast<size_t>(size), "%s", text ? text : "");
}

// The variant behind a tag: up to the next "|" or the end of the line; empty when the tag is absent.
std::string Variant(const std::string& line, const char* tag)
{
    size_t at = line.find(tag);
    if (at == std::string::npos)
        return {};
    size_t start = at + std::strlen(tag);
    size_t end = line.find('|', start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Copies text back into a line whose buffer holds room characters besides the NUL.
void Store(char* line, size_t room, const std::string& text)
{
    size_t n = std::min(text.size(), room);
    std::memcpy(line, text.data(), n);
    line[n] = '\0';
}

// One picture at text[i] == '%': its length, or 0 when there is none.
size_t Picture(const char* text, size_t i, char& letter, size_t& decimals)
{
    size_t j = i + 1;
    bool dot = false;
    if (text[j] == '.')
    {
        dot = true;
        ++j;
    }
    letter = text[j];
    if (letter == '\0' || std::strchr("AaIDFEG", letter) == nullptr)
        return 0;
    bool mayDot = std::strchr("DFEG", letter) != nullptr;
    if (dot && !mayDot)
        return 0;
    size_t dotAt = dot ? i + 1 : 0;
    ++j;
    for (;;)
    {
        if (text[j] == letter)
            ++j;
        else if (text[j] == '.' && mayDot && !dot)
        {
            dot = true;
            dotAt = j;
            ++j;
        }
        else
            break;
    }
    size_t width = j - i;
    decimals = dot ? j - dotAt - 1 : 0;
    if (letter == 'E' || letter == 'G')
        decimals = width > 8 ? width - 8 : 0;
    return width;
}

struct Row
{
    SHORT norm;
    int domein, onderwerp, index;
    const char* name;
    const char* wijzigingen;
    const char* bijlage;
};

// The applied standards: norm, domain, topic, index, designation, amendments, national annex.
// Topic 999 is never asked for. The first and the last row are empty.
const Row kRows[] = {
    {0, -1, -1, 0, "", "", ""},
    // NEN
    {NORM_NEN, DOMEIN_BELASTINGEN, 1, 1, "NEN 6702:2007", "C1:2007", ""},
    {NORM_NEN, DOMEIN_BELASTINGEN, 2, 1, "NEN 6702:2007", "C1:2007", ""},
    {NORM_NEN, DOMEIN_BELASTINGEN, 3, 1, "NEN 6702:2007", "C1:2007", ""},
    {NORM_NEN, DOMEIN_BELASTINGEN, 4, 1, "NEN 6702:2007", "C1:2007", ""},
    {NORM_NEN, DOMEIN_BELASTINGEN, 5, 1, "NEN 6702:2007", "C1:2007", ""},
    {NORM_NEN, DOMEIN_BELASTINGEN, 6, 1, "NEN 6702:2007", "C1:2007", ""},
    {NORM_NEN, DOMEIN_BELASTINGEN, 7, 1, "NEN 6702:2007", "C1:2007", ""},
    {NORM_NEN, DOMEIN_BELASTINGEN, 9, 1, "NEN 6702:2007", "C1:2007", ""},
    {NORM_NEN, DOMEIN_BELASTINGEN, 9, 2, "NPR 6703:2006", "", ""},
    {NORM_NEN, DOMEIN_BETON, 1, 1, "NEN 6720:1995", "A4:2007", ""},
    {NORM_NEN, DOMEIN_BETON, 10, 1, "NVN 6725:1999", "", ""},
    {NORM_NEN, DOMEIN_BETON, 4, 1, "NEN 6071:2001", "", ""},
    {NORM_NEN, DOMEIN_STAAL, 1, 1, "NEN 6770:1997", "A1:2001", ""},
    {NORM_NEN, DOMEIN_STAAL, 1, 2, "NEN 6771:2000", "A1:2001", ""},
    {NORM_NEN, DOMEIN_STAAL, 4, 1, "NEN 6072:1991", "A2:2001,C2:2005", ""},
    {NORM_NEN, DOMEIN_STAAL, 11, 1, "NEN 6772:2000", "A1:2001", ""},
    {NORM_NEN, DOMEIN_STAAL, 12, 1, "NEN 6773:2000", "A1:2001", ""},
    {NORM_NEN, DOMEIN_STAAL, 13, 1, "NEN 6773:2000", "A1:2001", ""},
    {NORM_NEN, DOMEIN_STAAL, 14, 1, "NEN 6774:2000", "A1:2001", ""},
    {NORM_NEN, DOMEIN_STAALBETON, 1, 1, "NEN-EN 1994-1-1:2005", "C1:2009", "NB:2012(nl)"},
    {NORM_NEN, DOMEIN_STAALBETON, 4, 1, "NEN-EN 1994-1-2:2005", "A1:2014", "NB:2007(nl)"},
    {NORM_NEN, DOMEIN_HOUT, 1, 1, "NEN 6760:2001", "C1:2002", ""},
    {NORM_NEN, DOMEIN_HOUT, 999, 1, "NPR 6761:1992", "", ""},
    {NORM_NEN, DOMEIN_HOUT, 4, 1, "NEN 6073:1991", "C1:2005", ""},
    {NORM_NEN, DOMEIN_METSELWERK, 1, 1, "NEN 6790:1991", "A2:2001", ""},
    {NORM_NEN, DOMEIN_GEOTECHNIEK, 1, 1, "NEN 6740:2006", "", ""},
    {NORM_NEN, DOMEIN_GEOTECHNIEK, 16, 1, "NEN 6743:2006", "", ""},
    {NORM_NEN, DOMEIN_GEOTECHNIEK, 15, 1, "NEN 6744:2007", "", ""},
    {NORM_NEN, DOMEIN_GEOTECHNIEK, 18, 1, "CUR 166", "6e druk", ""},
    // EC-NL
    {NORM_EC_NL, DOMEIN_BELASTINGEN, 1, 1, "NEN-EN 1990:2002", "C2:2010,A1:2019", "NB:2019(nl)"},
    {NORM_EC_NL, DOMEIN_BELASTINGEN, 2, 1, "NEN-EN 1991-1-1:2002", "C1/C11:2019", "NB:2019(nl)"},
    {NORM_EC_NL, DOMEIN_BELASTINGEN, 3, 1, "NEN-EN 1991-1-1:2002", "C1/C11:2019", "NB:2019(nl)"},
    {NORM_EC_NL, DOMEIN_BELASTINGEN, 4, 1, "NEN-EN 1991-1-2:2002", "C1:2011", "NB:2011(nl)"},
    {NORM_EC_NL, DOMEIN_BELASTINGEN, 5, 1, "NEN-EN 1991-1-3:2003", "C1:2009", "NB:2011(nl)"},
    {NORM_EC_NL, DOMEIN_BELASTINGEN, 6, 1, "NEN-EN 1991-1-4:2005", "C2:2011", "NB:2011(nl)"},
    {NORM_EC_NL, DOMEIN_BELASTINGEN, 7, 1, "NEN-EN 1991-1-5:2003", "", "NB:2006-ontw."},
    {NORM_EC_NL, DOMEIN_BELASTINGEN, 8, 1, "NEN-EN 1991-1-6:2005", "", ""},
    {NORM_EC_NL, DOMEIN_BELASTINGEN, 9, 1, "NEN-EN 1991-1-7:2006", "", "NB:2006-ontw."},
    {NORM_EC_NL, DOMEIN_BELASTINGEN, 19, 1, "NEN-EN 1991-2:2003", "", ""},
    {NORM_EC_NL, DOMEIN_BELASTINGEN, 999, 1, "NEN-EN 1991-3:2006", "", ""},
    {NORM_EC_NL, DOMEIN_BELASTINGEN, 999, 1, "NEN-EN 1991-4:2006", "", ""},
    {NORM_EC_NL, DOMEIN_BELASTINGEN, 20, 1, "NEN    8700:2011", "A1:2020", ""},
    {NORM_EC_NL, DOMEIN_BETON, 1, 1, "NEN-EN 1992-1-1:2011(nl)", "C2/A1:2015(nl)", "NB:2016(nl)"},
    {NORM_EC_NL, DOMEIN_BETON, 4, 1, "NEN-EN 1992-1-2:2005", "C1:2008(en)", "NB:2011(nl)"},
    {NORM_EC_NL, DOMEIN_BETON, 19, 1, "NEN-EN 1992-2:2005", "", ""},
    {NORM_EC_NL, DOMEIN_BETON, 999, 1, "NEN-EN 1992-3:2006", "", ""},
    {NORM_EC_NL, DOMEIN_STAAL, 1, 1, "NEN-EN 1993-1-1:2006", "C2:2011,A1:2016", "NB:2016(nl)"},
    {NORM_EC_NL, DOMEIN_STAAL, 4, 1, "NEN-EN 1993-1-2:2005", "C2:2011", "NB:2015(nl)"},
    {NORM_EC_NL, DOMEIN_STAAL, 12, 1, "NEN-EN 1993-1-3:2006", "", "NB:2006-ontw."},
    {NORM_EC_NL, DOMEIN_STAAL, 999, 1, "NEN-EN 1993-1-4:2006", "", ""},
    {NORM_EC_NL, DOMEIN_STAAL, 13, 1, "NEN-EN 1993-1-5:2006", "", "NB:2010(nl)"},
    {NORM_EC_NL, DOMEIN_STAAL, 11, 1, "NEN-EN 1993-1-8:2006", "C2:2009", "NB:2011(nl)"},
    {NORM_EC_NL, DOMEIN_STAAL, 999, 1, "NEN-EN 1993-1-9:2006", "C1:2006", "NB:2010(nl)"},
    {NORM_EC_NL, DOMEIN_STAAL, 14, 1, "NEN-EN 1993-1-10:2006", "C1:2006", "NB:2007(nl)"},
    {NORM_EC_NL, DOMEIN_STAALBETON, 1, 1, "NEN-EN 1994-1-1:2005", "C1:2009", "NB:2012(nl)"},
    {NORM_EC_NL, DOMEIN_STAALBETON, 4, 1, "NEN-EN 1994-1-2:2005", "A1:2014", "NB:2007(nl)"},
    {NORM_EC_NL, DOMEIN_HOUT, 1, 1, "NEN-EN 1995-1-1:2005", "A1:2011,C1:2006", "NB:2013(nl)"},
    {NORM_EC_NL, DOMEIN_HOUT, 4, 1, "NEN-EN 1995-1-2:2005", "C1:2006", "NB:2006-ontw."},
    {NORM_EC_NL, DOMEIN_HOUT, 19, 1, "NEN-EN 1995-2:2005", "", ""},
    {NORM_EC_NL, DOMEIN_HOUT, 21, 1, "NEN-EN 14080:2013", "", ""},
    {NORM_EC_NL, DOMEIN_METSELWERK, 1, 1, "NEN-EN 1996-1-1:2006", "A1:2013", "NB:2018(nl)"},
    {NORM_EC_NL, DOMEIN_METSELWERK, 4, 1, "NEN-EN 1996-1-2:2005", "", "NB:2007(nl)"},
    {NORM_EC_NL, DOMEIN_METSELWERK, 999, 1, "NEN-EN 1996-2:2006", "", ""},
    {NORM_EC_NL, DOMEIN_METSELWERK, 999, 1, "NEN-EN 1996-3:2006", "", ""},
    {NORM_EC_NL, DOMEIN_GEOTECHNIEK, 1, 1, "EN 1997-1:2004", "AC:2009", ""},
    {NORM_EC_NL, DOMEIN_GEOTECHNIEK, 1, 2, "NEN-EN 1997-1:2005", "C1+A1:2013", "NB:2016"},
    {NORM_EC_NL, DOMEIN_GEOTECHNIEK, 1, 3, "NEN 9997-1:2016", "C2:2017", ""},
    // EC-B
    {NORM_EC_B, DOMEIN_BELASTINGEN, 1, 1, "NBN-EN 1990:2002", "A1:2006", ""},
    {NORM_EC_B, DOMEIN_BELASTINGEN, 2, 1, "NBN-EN 1991-1-1:2002", "", ""},
    {NORM_EC_B, DOMEIN_BELASTINGEN, 3, 1, "NBN-EN 1991-1-1:2002", "", ""},
    {NORM_EC_B, DOMEIN_BELASTINGEN, 4, 1, "NBN-EN 1991-1-2:2002", "", ""},
    {NORM_EC_B, DOMEIN_BELASTINGEN, 5, 1, "NBN-EN 1991-1-3:2003", "", ""},
    {NORM_EC_B, DOMEIN_BELASTINGEN, 6, 1, "NBN-EN 1991-1-4:2005", "", ""},
    {NORM_EC_B, DOMEIN_BELASTINGEN, 7, 1, "NBN-EN 1991-1-5:2003", "", ""},
    {NORM_EC_B, DOMEIN_BELASTINGEN, 8, 1, "NBN-EN 1991-1-6:2005", "", ""},
    {NORM_EC_B, DOMEIN_BELASTINGEN, 9, 1, "NBN-EN 1991-1-7:2006", "", ""},
    {NORM_EC_B, DOMEIN_BELASTINGEN, 19, 1, "NBN-EN 1991-2:2003", "", ""},
    {NORM_EC_B, DOMEIN_BELASTINGEN, 999, 1, "NBN-EN 1991-3:2006", "", ""},
    {NORM_EC_B, DOMEIN_BELASTINGEN, 999, 1, "NBN-EN 1991-4:2006", "", ""},
    {NORM_EC_B, DOMEIN_BETON, 1, 1, "NBN-EN 1992-1-1:2005", "", ""},
    {NORM_EC_B, DOMEIN_BETON, 4, 1, "NBN-EN 1992-1-2:2005", "", ""},
    {NORM_EC_B, DOMEIN_BETON, 19, 1, "NBN-EN 1992-2:2005", "", ""},
    {NORM_EC_B, DOMEIN_BETON, 999, 1, "NBN-EN 1992-3:2006", "", ""},
    {NORM_EC_B, DOMEIN_STAAL, 1, 1, "NBN-EN 1993-1-1:2006", "C2:2009", ""},
    {NORM_EC_B, DOMEIN_STAAL, 4, 1, "NBN-EN 1993-1-2:2005", "C2:2011", ""},
    {NORM_EC_B, DOMEIN_STAAL, 12, 1, "NBN-EN 1993-1-3:2006", "", ""},
    {NORM_EC_B, DOMEIN_STAAL, 999, 1, "NBN-EN 1993-1-4:2006", "", ""},
    {NORM_EC_B, DOMEIN_STAAL, 13, 1, "NBN-EN 1993-1-5:2006", "", ""},
    {NORM_EC_B, DOMEIN_STAAL, 11, 1, "NBN-EN 1993-1-8:2006", "C2:2009", ""},
    {NORM_EC_B, DOMEIN_STAAL, 999, 1, "NBN-EN 1993-1-9:2006", "C1:2006", ""},
    {NORM_EC_B, DOMEIN_STAAL, 14, 1, "NBN-EN 1993-1-10:2006", "C1:2006", ""},
    {NORM_EC_B, DOMEIN_STAALBETON, 1, 1, "NBN-EN 1994-1-1:2005", "C1:2009", ""},
    {NORM_EC_B, DOMEIN_STAALBETON, 4, 1, "NBN-EN 1994-1-2:2005", "A1:2014", ""},
    {NORM_EC_B, DOMEIN_HOUT, 1, 1, "NBN-EN 1995-1-1:2005", "C1:2006", ""},
    {NORM_EC_B, DOMEIN_HOUT, 4, 1, "NBN-EN 1995-1-2:2005", "C1:2006", ""},
    {NORM_EC_B, DOMEIN_HOUT, 19, 1, "NBN-EN 1995-2:2005", "", ""},
    {NORM_EC_B, DOMEIN_HOUT, 21, 1, "NBN-EN 14080:2013", "", ""},
    {NORM_EC_B, DOMEIN_METSELWERK, 1, 1, "NBN-EN 1996-1-1:2006", "A1:2013", ""},
    {NORM_EC_B, DOMEIN_METSELWERK, 4, 1, "NBN-EN 1996-1-2:2005", "", ""},
    {NORM_EC_B, DOMEIN_METSELWERK, 999, 1, "NBN-EN 1996-2:2006", "", ""},
    {NORM_EC_B, DOMEIN_METSELWERK, 999, 1, "NBN-EN 1996-3:2006", "", ""},
    {NORM_EC_B, DOMEIN_GEOTECHNIEK, 1, 1, "NBN-EN 1997-1:2005", "", ""},
    // EC-CEN
    {NORM_EC_CEN, DOMEIN_BELASTINGEN, 1, 1, "EN 1990:2002", "C2:2010,A1:2019", ""},
    {NORM_EC_CEN, DOMEIN_BELASTINGEN, 2, 1, "EN 1991-1-1:2002", "C1/C11:2019", ""},
    {NORM_EC_CEN, DOMEIN_BELASTINGEN, 3, 1, "EN 1991-1-1:2002", "C1/C11:2019", ""},
    {NORM_EC_CEN, DOMEIN_BELASTINGEN, 4, 1, "EN 1991-1-2:2002", "C1:2009", ""},
    {NORM_EC_CEN, DOMEIN_BELASTINGEN, 5, 1, "EN 1991-1-3:2003", "", ""},
    {NORM_EC_CEN, DOMEIN_BELASTINGEN, 6, 1, "EN 1991-1-4:2005", "", ""},
    {NORM_EC_CEN, DOMEIN_BELASTINGEN, 7, 1, "EN 1991-1-5:2003", "", ""},
    {NORM_EC_CEN, DOMEIN_BELASTINGEN, 8, 1, "EN 1991-1-6:2005", "", ""},
    {NORM_EC_CEN, DOMEIN_BELASTINGEN, 9, 1, "EN 1991-1-7:2006", "", ""},
    {NORM_EC_CEN, DOMEIN_BELASTINGEN, 19, 1, "EN 1991-2:2003", "", ""},
    {NORM_EC_CEN, DOMEIN_BELASTINGEN, 999, 1, "EN 1991-3:2006", "", ""},
    {NORM_EC_CEN, DOMEIN_BELASTINGEN, 999, 1, "EN 1991-4:2006", "", ""},
    {NORM_EC_CEN, DOMEIN_BETON, 1, 1, "EN 1992-1-1:2005", "C2/A1:2015", ""},
    {NORM_EC_CEN, DOMEIN_BETON, 4, 1, "EN 1992-1-2:2005", "", ""},
    {NORM_EC_CEN, DOMEIN_BETON, 19, 1, "EN 1992-2:2005", "", ""},
    {NORM_EC_CEN, DOMEIN_BETON, 999, 1, "EN 1992-3:2006", "", ""},
    {NORM_EC_CEN, DOMEIN_STAAL, 1, 1, "EN 1993-1-1:2006", "C2:2011,A1:2016", ""},
    {NORM_EC_CEN, DOMEIN_STAAL, 4, 1, "EN 1993-1-2:2005", "C2:2011", ""},
    {NORM_EC_CEN, DOMEIN_STAAL, 12, 1, "EN 1993-1-3:2006", "", ""},
    {NORM_EC_CEN, DOMEIN_STAAL, 999, 1, "EN 1993-1-4:2006", "", ""},
    {NORM_EC_CEN, DOMEIN_STAAL, 13, 1, "EN 1993-1-5:2006", "", ""},
    {NORM_EC_CEN, DOMEIN_STAAL, 11, 1, "EN 1993-1-8:2006", "C2:2009", ""},
    {NORM_EC_CEN, DOMEIN_STAAL, 999, 1, "EN 1993-1-9:2006", "C1:2006", ""},
    {NORM_EC_CEN, DOMEIN_STAAL, 14, 1, "EN 1993-1-10:2006", "C1:2006", ""},
    {NORM_EC_CEN, DOMEIN_STAALBETON, 1, 1, "EN 1994-1-1:2005", "C1:2009", ""},
    {NORM_EC_CEN, DOMEIN_STAALBETON, 4, 1, "EN 1994-1-2:2005", "A1:2014", ""},
    {NORM_EC_CEN, DOMEIN_HOUT, 1, 1, "EN 1995-1-1:2005", "A1:2011,C1:2006", ""},
    {NORM_EC_CEN, DOMEIN_HOUT, 4, 1, "EN 1995-1-2:2005", "C1:2006", ""},
    {NORM_EC_CEN, DOMEIN_HOUT, 19, 1, "EN 1995-2:2005", "", ""},
    {NORM_EC_CEN, DOMEIN_HOUT, 21, 1, "EN 14080:2013", "", ""},
    {NORM_EC_CEN, DOMEIN_METSELWERK, 1, 1, "EN 1996-1-1:2006", "A1:2013", ""},
    {NORM_EC_CEN, DOMEIN_METSELWERK, 4, 1, "EN 1996-1-2:2005", "", ""},
    {NORM_EC_CEN, DOMEIN_METSELWERK, 999, 1, "EN 1996-2:2006", "", ""},
    {NORM_EC_CEN, DOMEIN_METSELWERK, 999, 1, "EN 1996-3:2006", "", ""},
    {NORM_EC_CEN, DOMEIN_GEOTECHNIEK, 1, 1, "EN 1997-1:2005", "", ""},
    {0, -1, -1, 0, "", "", ""},
};
static_assert(std::size(kRows) == 139);

bool Matches(const Row& r, SHORT norm, int domein, int onderwerp)
{
    return r.index > 0 && r.norm == norm && r.domein == domein && r.onderwerp == onderwerp;
}
} // namespace

void GetNormAbbreviation(SHORT norm, char* buffer, int size)
{
    static const char* names[] = {"-", "NEN", "EC NL", "EC B", "EC CEN"};
    std::string name = krlib::IsKnownNorm(norm) ? names[norm] : "-";
    if (size > 15)
    {
        size_t at = name.find("EC ");
        if (at != std::string::npos)
            name.replace(at, 3, "Eurocode ");
    }
    Copy(buffer, size, name.c_str());
}

void GetNormStatusBarName(SHORT norm, char* buffer, int size)
{
    static const int line[] = {1, 2, 4, 5, 3};
    char text[256];
    GetResTekst(nullptr, "TXT_NORMNAAM_STATUSBALK", norm >= 0 && norm <= NORM_EC_CEN ? line[norm] : 0, text,
                sizeof text);
    // The line is used as a format without arguments: only "%%" means anything in it.
    std::string shown;
    for (const char* p = text; *p != '\0'; ++p)
    {
        shown += *p;
        if (p[0] == '%' && p[1] == '%')
            ++p;
    }
    Copy(buffer, size, shown.c_str());
}

const char* ConvertPictureLine(const char* text)
{
    static char work[1024];
    if (text == nullptr || (text[0] != '~' && text[0] != '&') || std::strlen(text) >= 1000)
        return text;
    std::string in(text + 1);
    std::string out;
    for (size_t i = 0; i < in.size() && out.size() < 1000;)
    {
        char letter = 0;
        size_t decimals = 0;
        size_t width = in[i] == '%' ? Picture(in.c_str(), i, letter, decimals) : 0;
        if (width == 0)
        {
            out += in[i++];
            continue;
        }
        char format[32];
        switch (letter)
        {
        case 'A':
            std::snprintf(format, sizeof format, "%%-%zus", width);
            break;
        case 'a':
            std::snprintf(format, sizeof format, "%%%zus", width);
            break;
        case 'I':
            std::snprintf(format, sizeof format, "%%%zud", width);
            break;
        case 'D':
            std::snprintf(format, sizeof format, "%%%zu.%zulf", width, decimals);
            break;
        default: // F, E, G
            std::snprintf(format, sizeof format, "%%%zu.%zu%c", width, decimals, letter + ('a' - 'A'));
        }
        out += format;
        i += width;
    }
    Store(work, sizeof work - 1, out);
    return work;
}

int KRFRMLIB_PostProcessNormTeksten(char** lines, int count, SHORT norm)
{
    int substituted = 0;
    int code = krlib::IsKnownNorm(norm) ? norm : 0;
    for (int i = 0; lines != nullptr && i < count; ++i)
    {
        char* line = lines[i];
        if (line == nullptr)
            continue;
        std::string text(line);
        size_t room = text.size();
        if (text.find("{norm}") != std::string::npos)
        {
            char last = text.empty() ? '\0' : text.back();
            std::string variant = Variant(text, kTags[code]);
            if (variant.empty())
                variant = Variant(text, kTags[0]);
            if (variant.empty())
                continue;
            if ((last == '\n' || last == '\r') && variant.back() != last)
                variant += last;
            Store(line, room, ConvertPictureLine(variant.c_str()));
            ++substituted;
        }
        else if (!text.empty() && text[0] == '~')
        {
            if (text.find('%') == std::string::npos)
            {
                Store(line, room, text.substr(1));
                continue;
            }
            std::string converted = ConvertPictureLine(text.c_str());
            if (converted.size() >= text.size() - 1)
                while (!converted.empty() && converted.back() == ' ')
                    converted.pop_back();
            Store(line, room, converted);
        }
    }
    return substituted;
}

void AddAppliedNormEntries(SHORT norm, int domein, int onderwerp, int capacity, structToegepasteNorm* list,
                           int* count)
{
    if (list == nullptr || count == nullptr || capacity <= 0)
        return;
    if (*count < 0 || *count > capacity)
        *count = 0;
    if (*count == 0)
        std::memset(list, 0, sizeof(structToegepasteNorm) * static_cast<size_t>(capacity));
    if (norm < 0 || norm > NORM_EC_CEN || domein < DOMEIN_BASIS || domein > DOMEIN_OVERIG || onderwerp < -1 ||
        onderwerp > 21)
        return;
    int n = 1;
    if (onderwerp >= 0)
    {
        n = CountAppliedNormRows(norm, domein, onderwerp);
        for (int i = 0; i < *count; ++i)
            if (list[i].norm == norm && list[i].domein == domein && list[i].onderwerp == onderwerp)
                n = 0;
    }
    if (*count + n < capacity)
        for (int k = 1; k <= n; ++k)
        {
            structToegepasteNorm& e = list[(*count)++];
            std::memset(&e, 0, sizeof e);
            e.norm = norm;
            e.domein = domein;
            e.onderwerp = onderwerp;
            e.index = k;
        }
    // The Dutch Eurocode rows hold nothing outside the domains of the rules: list the older Dutch standards.
    if (norm == NORM_EC_NL && onderwerp >= 0 && (domein < DOMEIN_BASIS || domein > DOMEIN_GEOTECHNIEK))
        AddAppliedNormEntries(NORM_NEN, domein, onderwerp, capacity, list, count);
}

int CountAppliedNormRows(SHORT norm, int domein, int onderwerp)
{
    int n = 0;
    for (const Row& r : kRows)
        if (Matches(r, norm, domein, onderwerp))
            ++n;
    return n;
}

int FindAppliedNormRow(SHORT norm, int domein, int onderwerp, int index)
{
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (Matches(kRows[i], norm, domein, onderwerp) && kRows[i].index == index)
            return static_cast<int>(i);
    return -1;
}

void FillAppliedNormTexts(SHORT norm, int domein, int onderwerp, int index, char* norm70, int normSize,
                          char* wijzigingen, int wijzigingenSize, char* bijlage, int bijlageSize)
{
    int row = FindAppliedNormRow(norm, domein, onderwerp, index);
    if (row < 0)
    {
        Copy(norm70, normSize, "");
        Copy(wijzigingen, wijzigingenSize, "");
        Copy(bijlage, bijlageSize, "");
        return;
    }
    const Row& r = kRows[row];
    Copy(norm70, normSize, r.name);
    if (wijzigingen != nullptr && wijzigingenSize > 0 && wijzigingen[0] == '\0')
        Copy(wijzigingen, wijzigingenSize, r.wijzigingen);
    if (bijlage != nullptr && bijlageSize > 0 && bijlage[0] == '\0')
        Copy(bijlage, bijlageSize, r.bijlage);
}

int GetLogoTextLine()
{
    switch (MV_SettingGetCurrentFamilie())
    {
    case 1:
        return 5;
    case 2:
        return 7;
    case 21:
        return 6;
    default:
        return 0;
    }
}
