// The crack-width printout (EN 1992-1-1 7.3.4) through the graphics library: the lines the calculation
// gives, with the texts of "BET_SCHEURWIJDTE_DETAIL".
#include <vlbout/KrbetUi.h>

#include <vlbcalc/KrbetUi.h>
#include <vlbout/AlgKrg.h>

#include <krbet/printmeldingen.h>
#include <krfrmlib/normteksten.h>
#include <krlib/krlib.h>
#include <krlib/texts.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr int kRegels = 111;

// The list's lines with the norm's variants and the pictures turned into formats.
std::vector<std::string> ListLines(SHORT norm)
{
    int count = 0;
    char** lines = GetResTeksten(KRLIB_GetTxtLib(), "BET_SCHEURWIJDTE_DETAIL", &count, kRegels);
    std::vector<std::string> out;
    if (lines == nullptr || count < 52)
    {
        FreeResTeksten(lines, count);
        return out;
    }
    // Each line whole: a norm variant is chosen in a copy, a layout line's pictures become formats in the
    // converter's own buffer (converting in place would cut lines that grow).
    for (int i = 0; i < count; ++i)
    {
        std::string line = lines[i];
        if (line.find("{norm}") != std::string::npos)
        {
            std::vector<char> buffer(line.begin(), line.end());
            buffer.push_back('\0');
            char* one[1] = {buffer.data()};
            KRFRMLIB_PostProcessNormTeksten(one, 1, norm);
            line = buffer.data();
        }
        else if (!line.empty() && line[0] == '~')
        {
            const size_t length = line.size() - 1;
            line = ConvertPictureLine(line.c_str());
            if (line.size() >= length)
                line.erase(line.find_last_not_of(' ') + 1);
        }
        out.push_back(std::move(line));
    }
    FreeResTeksten(lines, count);
    return out;
}

// A line's format filled with its values (doubles; line 48 has its sign between the two), or the format as
// it stands when it does not fit them.
std::string Fill(const std::string& format, const ScheurwijdteRegel& regel)
{
    const std::vector<double>& v = regel.waarden;
    std::string kinds(v.size(), 'f');
    if (regel.teken)
        kinds.insert(1, "s");
    if (!krlib::FormatFits(format.c_str(), kinds.c_str()))
        return format;
    // Formats twice: the length, then the text, as long as it is.
    auto print = [&](auto... args)
    {
        const int n = std::snprintf(nullptr, 0, format.c_str(), args...);
        if (n < 0)
            return format;
        std::string text(static_cast<size_t>(n), '\0');
        std::snprintf(text.data(), text.size() + 1, format.c_str(), args...);
        return text;
    };
    if (regel.teken && v.size() == 2)
        return print(v[0], regel.teken, v[1]);
    double a[8] = {};
    std::copy_n(v.begin(), std::min<size_t>(v.size(), 8), a);
    return print(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
}

const std::vector<std::string>* g_kop = nullptr; // the lines the page head prints from
} // namespace

void KRBET_UI_PrintKop(tagTHDC* ctx)
{
    if (g_kop == nullptr)
        return;
    const std::vector<std::string>& t = *g_kop;
    krg_PrintSkipLine(ctx, 1);
    krg_Sel_font(ctx, 3);
    PrintMetAttribuut(ctx, t[1].c_str(), t[0].c_str());
    krg_Sel_font(ctx, 2);
    krg_PrintUnderLine(ctx);
}

void KRBET_UI_PrintScheurwijdteDetail(tagTHDC* ctx, const KRBET_UI_OPTIES* options,
                                      const KRBET_SCHEURWIJDTE* scheurRecord,
                                      const KRBET_TUSSENRESULTATEN* tussen)
{
    // The norm of the result the detail belongs to, not the process's record (another project's by now).
    const SHORT norm = options != nullptr ? options->sNorm : 0;
    if (ctx == nullptr || norm <= NORM_NEN || scheurRecord == nullptr || tussen == nullptr)
        return;
    ctx->bAborted |= IsProcAborted() ? 1 : 0;
    int afbreken = ctx->bAborted;
    const bool afgebroken = KRBET_UI_ControleerAfbreken(afbreken, ctx->bAborted2);
    ctx->bAborted = afbreken ? 1 : 0;
    if (afgebroken)
        return;
    const ScheurwijdteDetail detail = KRBET_UI_ScheurwijdteDetail(norm, *scheurRecord, *tussen);
    if (detail.regels.empty())
        return;
    const std::vector<std::string> t = ListLines(norm);
    if (t.empty())
        return;
    g_kop = &t;
    auto head = [](tagTHDC* c, void*) { KRBET_UI_PrintKop(c); };
    const bool paged = ctx->iDevice != KRG_DEVICE_TEXT && ctx->iDevice != KRG_DEVICE_NONE;
    krg_Sel_font(ctx, 2);
    // The lines' formulas and values stand in columns: one font, narrowed where the sheet holds fewer
    // characters than the widest line.
    size_t breedste = 0;
    for (const ScheurwijdteRegel& regel : detail.regels)
        if (regel.soort == ScheurwijdteRegel::TEKST && regel.tekst >= 1 &&
            regel.tekst < static_cast<int>(t.size()))
        {
            const std::string tekst = Fill(t[static_cast<size_t>(regel.tekst)], regel);
            breedste = std::max(breedste, tekst.find_last_not_of(' ') + 1);
        }
    krg_SetTabelKolommen(ctx, static_cast<int>(breedste));
    bool eerste = true;
    for (const ScheurwijdteRegel& regel : detail.regels)
    {
        switch (regel.soort)
        {
        case ScheurwijdteRegel::RUIMTE_HOUDEN:
            // The first keeps room for the head and prints it; later ones only on paged output.
            if (eerste || paged)
                krg_PrintVrij(ctx, static_cast<float>(regel.ruimte), 2, 0.0f, head, nullptr, eerste ? 1 : 0);
            eerste = false;
            break;
        case ScheurwijdteRegel::LEGE_REGEL:
            krg_PrintSkipLine(ctx, 1);
            break;
        case ScheurwijdteRegel::TEKST:
            if (regel.tekst >= 1 && regel.tekst < static_cast<int>(t.size()))
            {
                krg_SetAttrib(ctx, t[static_cast<size_t>(regel.tekst - 1)].c_str());
                krg_Printf(ctx, "%s", Fill(t[static_cast<size_t>(regel.tekst)], regel).c_str());
                krg_SetAttrib(ctx, nullptr);
            }
            break;
        }
    }
    krg_SetTabelKolommen(ctx, 0);
    g_kop = nullptr;
    NormFnRecord record;
    record.sNorm = norm;
    const NormFnRecord* normRecord = &record;
    KRBET_MELDINGEN meldingen{};
    if (detail.melding101)
        KRBET_AddMeldingA(normRecord, &meldingen, KRBET_MELDING_OPMERKING, KRBETMLD_HCEF_VERHOOGD, 1, -1, 0,
                          0.0, 0.0, 0.0, 0);
    if (meldingen.nAantal > 0)
        KRBET_PrintMeldingen(normRecord, ctx, 0, 0, &meldingen);
    KRBET_FreeMeldingen(normRecord, &meldingen);
}
