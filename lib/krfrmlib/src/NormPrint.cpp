// The printout of the applied standards.
#include <krfrmlib/normprint.h>

#include <krio/folders.h>
#include <krlib/krlib.h>
#include <krlib/morvatest.h>
#include <krlib/settings.h>
#include <krlib/texts.h>
#include <win32/resources.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The lines of a numbered text list, freed with the object; empty when the list has fewer than least.
class Lines
{
public:
    Lines(HINSTANCE module, int id, int least)
    {
        m_lines = GetResTeksten(module, MAKEINTRESOURCEA(id), &m_count, 0);
        if (m_lines == nullptr || m_count < least)
        {
            FreeResTeksten(m_lines, m_count);
            m_lines = nullptr;
            m_count = 0;
        }
    }
    ~Lines() { FreeResTeksten(m_lines, m_count); }
    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;
    bool Ok() const { return m_lines != nullptr; }
    const char* operator[](int i) const { return i >= 0 && i < m_count ? m_lines[i] : ""; }

private:
    char** m_lines = nullptr;
    int m_count = 0;
};

template <typename... T>
std::string Format(const char* format, T... args)
{
    const int n = std::snprintf(nullptr, 0, format, args...);
    if (n <= 0)
        return {};
    std::string out(static_cast<size_t>(n), '\0');
    std::snprintf(out.data(), out.size() + 1, format, args...);
    return out;
}

bool Same(const structToegepasteNorm& a, const structToegepasteNorm& b)
{
    return std::strcmp(a.szNorm, b.szNorm) == 0 && std::strcmp(a.szWijzigingen, b.szWijzigingen) == 0 &&
           std::strcmp(a.szNationaleBijlage, b.szNationaleBijlage) == 0;
}
} // namespace

void PrintAppliedNorms(tagTHDC* ctx, HINSTANCE textModule, SHORT norm, structToegepasteNorm* list, int count,
                       int, int)
{
    if (ctx == nullptr || list == nullptr || count < 1 || textModule == nullptr)
        return;
    if (!KRLIB_GetMorvaTestAuto() &&
        MV_SettingGetInt("Morvath-konfiguratie", "LijstToegepasteNormenAfdrukken", 1, MV_GetMvWinXml()) == 0)
        return;
    const Lines formats(textModule, 19000, 2), domains(textModule, 19001, DOMEIN_OVERIG + 1),
        names(textModule, 19002, 4);
    if (!formats.Ok() || !domains.Ok() || !names.Ok())
        return;
    // Formats of a damaged library are not used.
    const bool plain = krlib::FormatFits(formats[2], "ss"), full = krlib::FormatFits(formats[3], "ssss");
    if (!krlib::FormatFits(formats[1], "s"))
        return;
    for (int i = 0; i < count; ++i)
    {
        structToegepasteNorm& e = list[i];
        if (e.szNorm[0] == '\0')
            FillAppliedNormTexts(e.norm, e.domein, e.onderwerp, e.index, e.szNorm, sizeof e.szNorm,
                                 e.szWijzigingen, sizeof e.szWijzigingen, e.szNationaleBijlage,
                                 sizeof e.szNationaleBijlage);
    }
    krg_PrintVrij(ctx, static_cast<float>(count + 1), 2, 0.0f, nullptr, nullptr, 1);
    krg_PrintSkipLine(ctx, 1);
    krg_SetAttrib(ctx, nullptr);
    krg_Sel_font(ctx, 3);
    const int nameLine = krlib::IsKnownNorm(norm) ? norm : 0;
    // The heading goes on below where the sheet holds fewer of its characters.
    krg_PrintMultiLineMelding(ctx, "%s", nullptr, Format(formats[1], names[nameLine]).c_str(), 0, 80);
    krg_Sel_font(ctx, 2);
    krg_SetAttrib(ctx, nullptr);
    krg_PrintUnderLine(ctx);
    std::vector<std::string> rows;
    for (int domein = DOMEIN_BASIS; domein <= DOMEIN_OVERIG; ++domein)
    {
        const structToegepasteNorm* previous = nullptr;
        for (int i = 0; i < count; ++i)
        {
            const structToegepasteNorm& e = list[i];
            if (e.domein != domein)
                continue;
            if (previous && Same(*previous, e))
                continue;
            const char* name = previous ? "" : domains[domein];
            previous = &e;
            if (e.szWijzigingen[0] == '\0' && e.szNationaleBijlage[0] == '\0')
            {
                if (plain)
                    rows.push_back(Format(formats[2], name, e.szNorm));
            }
            else if (full)
            {
                rows.push_back(Format(formats[3], name, e.szNorm, e.szWijzigingen, e.szNationaleBijlage));
            }
        }
    }
    // A table: in one font, narrowed where the sheet holds fewer characters than its rows.
    size_t widest = 0;
    for (const std::string& row : rows)
        widest = std::max(widest, row.find_last_not_of(' ') + 1);
    krg_SetTabelKolommen(ctx, static_cast<int>(widest));
    for (const std::string& row : rows)
        krg_Printf(ctx, "%s", row.c_str());
    krg_SetTabelKolommen(ctx, 0);
    ctx->bAborted |= IsProcAborted() ? 1 : 0;
}
