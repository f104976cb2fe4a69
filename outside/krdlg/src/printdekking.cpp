// The printout of the concrete cover.
#include <krdlg/printdekking.h>

#include <krlib/texts.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
const char* const kKlassen[] = {"X0",  "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1",
                                "XS2", "XS3", "XF1", "XF2", "XF3", "XF4", "XA1", "XA2", "XA3"};

// Lines of "AFD_TOB_DEKKING": 0 title, 1 number row, 2 text row, 3 column head, then the rows: a mask line
// and its label line each, in the order of Rij.
enum Rij
{
    rKlasse,
    rDiameter,
    rCminB,
    rCminDur,
    rDcdurGamma,
    rDcdurSt,
    rDcdurAdd,
    rCmin,
    rDcdev,
    rCnom,
    rCnomBeugel,
    rBeugel,
    rHoofd,
    rZij,
    rAantal
};
constexpr int kEersteRij = 4;
// After the rows: the note of a cover marked below the nominal cover of its table.
constexpr int kOnderNominaal = kEersteRij + 2 * rAantal;

class Tekst
{
public:
    Tekst(HINSTANCE module) { m_lines = GetResTeksten(module, "AFD_TOB_DEKKING", &m_count, 0); }
    ~Tekst() { FreeResTeksten(m_lines, m_count); }
    Tekst(const Tekst&) = delete;
    Tekst& operator=(const Tekst&) = delete;
    bool Ok() const { return m_lines && m_count >= kEersteRij + 2 * rAantal; }
    int Count() const { return m_count; }
    const char* operator[](int i) const { return m_lines[i]; }

private:
    char** m_lines = nullptr;
    int m_count = 0;
};

// A layout line ("~" and field pictures, "@" between columns) as a printf format: "@" becomes a blank,
// %AAA a left-aligned text, %aaa a right-aligned one, %DDD.D a number, each as wide as its picture.
std::string Picture(const char* line)
{
    std::string in = line[0] == '~' ? line + 1 : line, out;
    for (size_t i = 0; i < in.size(); ++i)
    {
        const char c = in[i];
        if (c == '@')
        {
            out += ' ';
            continue;
        }
        const char letter = i + 1 < in.size() ? in[i + 1] : '\0';
        if (c != '%' || (letter != 'A' && letter != 'a' && letter != 'D'))
        {
            out += c;
            if (c == '%')
                out += '%';
            continue;
        }
        size_t end = i + 1, point = std::string::npos;
        while (end < in.size() &&
               (in[end] == letter || (letter == 'D' && in[end] == '.' && point == std::string::npos)))
        {
            if (in[end] == '.')
                point = end;
            ++end;
        }
        const size_t width = end - i;
        if (letter == 'D')
            out += "%" + std::to_string(width) + "." +
                   std::to_string(point == std::string::npos ? 0 : end - point - 1) + "f";
        else
            out += std::string("%") + (letter == 'A' ? "-" : "") + std::to_string(width) + "s";
        i = end - 1;
    }
    return out;
}

// The layout line cut at its column separators "@", each part as a printf format.
std::vector<std::string> Columns(const char* line)
{
    std::vector<std::string> parts;
    std::string deel;
    for (const char* p = line;; ++p)
        if (*p == '@' || *p == '\0')
        {
            parts.push_back(Picture(deel.c_str()));
            deel.clear();
            if (*p == '\0')
                break;
        }
        else
            deel += *p;
    return parts;
}

// A cover below the nominal cover, compared as both are printed (one decimal).
bool BelowNominal(double dekking, double cnom)
{
    return std::lround(dekking * 10.0) < std::lround(cnom * 10.0);
}

const char* ClassName(int code)
{
    const int i = code - 1000;
    return i >= 0 && i < static_cast<int>(sizeof kKlassen / sizeof *kKlassen) ? kKlassen[i] : "-";
}
} // namespace

void EN_PrintDekking(tagTHDC* ctx, HINSTANCE module, int, int, const EN_DEKKING_PRINT* pPrint,
                     const EN_min_dekking_inv* pRecords, int nVlakken, int, int bTitel)
{
    const Tekst t(module);
    if (ctx == nullptr || pPrint == nullptr || pRecords == nullptr || nVlakken < 1 || !t.Ok())
        return;
    const std::string number = Picture(t[1]), text = Picture(t[2]);
    if (!krlib::FormatFits(number.c_str(), "sff") || !krlib::FormatFits(text.c_str(), "sss"))
        return;
    const EN_min_dekking_inv& top = pRecords[0];
    const EN_min_dekking_inv& bottom = pRecords[nVlakken > 1 ? 1 : 0];
    const EN_DEKKING_PRINT& pTop = pPrint[0];
    const EN_DEKKING_PRINT& pBottom = pPrint[nVlakken > 1 ? 1 : 0];
    // A value below the nominal cover of its face is marked: the mark takes the blank after it.
    const std::vector<std::string> kolommen = Columns(t[1]);
    const bool markeerbaar = kolommen.size() == 3 && krlib::FormatFits(kolommen[0].c_str(), "s") &&
                             krlib::FormatFits(kolommen[1].c_str(), "f") &&
                             krlib::FormatFits(kolommen[2].c_str(), "f");
    auto row = [&](Rij r, double a, double b, bool markA = false, bool markB = false)
    {
        char line[256];
        std::snprintf(line, sizeof line, number.c_str(), t[kEersteRij + 2 * r + 1], a, b);
        std::string regel = line;
        if ((markA || markB) && markeerbaar)
        {
            char label[128], waardeA[64], waardeB[64];
            std::snprintf(label, sizeof label, kolommen[0].c_str(), t[kEersteRij + 2 * r + 1]);
            std::snprintf(waardeA, sizeof waardeA, kolommen[1].c_str(), a);
            std::snprintf(waardeB, sizeof waardeB, kolommen[2].c_str(), b);
            regel = std::string(label) + " " + waardeA + (markA ? "*" : " ") + waardeB + (markB ? "*" : "");
        }
        krg_SetAttrib(ctx, t[kEersteRij + 2 * r]);
        krg_Printf(ctx, "%s", regel.c_str());
        krg_SetAttrib(ctx, nullptr);
    };
    const bool zij = pTop.iZijDekking >= 0;
    const double hoofdTop = pTop.iDekkingBeugel + pTop.dBeugelDiameter;
    const double hoofdBottom = pBottom.iDekkingBeugel + pBottom.dBeugelDiameter;
    const bool beugelOnder[2] = {BelowNominal(pTop.iDekkingBeugel, top.beugel.dCnom),
                                 BelowNominal(pBottom.iDekkingBeugel, bottom.beugel.dCnom)};
    const bool hoofdOnder[2] = {BelowNominal(hoofdTop, top.staaf.dCnom),
                                BelowNominal(hoofdBottom, bottom.staaf.dCnom)};
    const bool zijOnder[2] = {zij && BelowNominal(pTop.iZijDekking, top.beugel.dCnom),
                              zij && BelowNominal(pBottom.iZijDekking, bottom.beugel.dCnom)};
    const bool noot =
        markeerbaar && t.Count() > kOnderNominaal &&
        (beugelOnder[0] || beugelOnder[1] || hoofdOnder[0] || hoofdOnder[1] || zijOnder[0] || zijOnder[1]);
    krg_PrintVrij(ctx, static_cast<float>(rAantal + (noot ? 5 : 4)), 2, 0.0f, nullptr, nullptr, 1);
    krg_PrintSkipLine(ctx, 1);
    if (bTitel)
    {
        krg_Sel_font(ctx, 4);
        krg_Printf(ctx, "%s", t[0]);
        krg_Sel_font(ctx, 2);
    }
    krg_Printf(ctx, "%s", t[3]);
    char line[256];
    std::snprintf(line, sizeof line, text.c_str(), t[kEersteRij + 1], ClassName(pTop.iMilieuKlasse),
                  ClassName(pBottom.iMilieuKlasse));
    krg_Printf(ctx, "%s", line);
    row(rDiameter, top.staaf.dDiameterKopie, bottom.staaf.dDiameterKopie);
    row(rCminB, top.staaf.dCminB, bottom.staaf.dCminB);
    row(rCminDur, top.staaf.dCminDur, bottom.staaf.dCminDur);
    row(rDcdurGamma, top.dDeltaCdurGamma, bottom.dDeltaCdurGamma);
    row(rDcdurSt, top.dDeltaCdurSt, bottom.dDeltaCdurSt);
    row(rDcdurAdd, top.dDeltaCdurAdd, bottom.dDeltaCdurAdd);
    row(rCmin, top.staaf.dCmin, bottom.staaf.dCmin);
    row(rDcdev, top.staaf.dDeltaCdev, bottom.staaf.dDeltaCdev);
    row(rCnom, top.staaf.dCnom, bottom.staaf.dCnom);
    row(rCnomBeugel, top.beugel.dCnom, bottom.beugel.dCnom);
    row(rBeugel, pTop.iDekkingBeugel, pBottom.iDekkingBeugel, beugelOnder[0], beugelOnder[1]);
    row(rHoofd, hoofdTop, hoofdBottom, hoofdOnder[0], hoofdOnder[1]);
    if (zij)
        row(rZij, pTop.iZijDekking, pBottom.iZijDekking, zijOnder[0], zijOnder[1]);
    if (noot)
        krg_Printf(ctx, "%s", t[kOnderNominaal]);
    krg_PrintUnderLine(ctx);
}
