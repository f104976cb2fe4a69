// The printout of the concrete cover.
#include <krdlg/printdekking.h>

#include <krlib/texts.h>

#include <cstdio>
#include <string>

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

class Tekst
{
public:
    Tekst(HINSTANCE module) { m_lines = GetResTeksten(module, "AFD_TOB_DEKKING", &m_count, 0); }
    ~Tekst() { FreeResTeksten(m_lines, m_count); }
    Tekst(const Tekst&) = delete;
    Tekst& operator=(const Tekst&) = delete;
    bool Ok() const { return m_lines && m_count >= kEersteRij + 2 * rAantal; }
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
    auto row = [&](Rij r, double a, double b)
    {
        char line[256];
        std::snprintf(line, sizeof line, number.c_str(), t[kEersteRij + 2 * r + 1], a, b);
        krg_SetAttrib(ctx, t[kEersteRij + 2 * r]);
        krg_Printf(ctx, "%s", line);
        krg_SetAttrib(ctx, nullptr);
    };
    const bool zij = pTop.iZijDekking >= 0;
    krg_PrintVrij(ctx, static_cast<float>(rAantal + 4), 2, 0.0f, nullptr, nullptr, 1);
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
    row(rBeugel, pTop.iDekkingBeugel, pBottom.iDekkingBeugel);
    row(rHoofd, pTop.iDekkingBeugel + pTop.dBeugelDiameter, pBottom.iDekkingBeugel + pBottom.dBeugelDiameter);
    if (zij)
        row(rZij, pTop.iZijDekking, pBottom.iZijDekking);
    krg_PrintUnderLine(ctx);
}
