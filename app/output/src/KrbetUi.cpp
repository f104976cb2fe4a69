// The crack-width printout (EN 1992-1-1 7.3.4) and the small rules of "KRBET_UI".
#include <vlbout/KrbetUi.h>

#include <krbet/printmeldingen.h>
#include <krfrmlib/normteksten.h>
#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <krlib/trace.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr int kRegels = 111;

// The list's lines with the norm's variants and the pictures turned into formats.
std::vector<std::string> Teksten(SHORT norm)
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

template <typename... T>
std::string Format(const std::string& format, T... args)
{
    const int n = std::snprintf(nullptr, 0, format.c_str(), args...);
    if (n <= 0)
        return {};
    std::string out(static_cast<size_t>(n), '\0');
    std::snprintf(out.data(), out.size() + 1, format.c_str(), args...);
    return out;
}

const std::vector<std::string>* g_kop = nullptr; // the lines the page head prints from

SHORT CurrentNorm()
{
    const NormFnRecord* norm = KRLIB_GetNormFnPointer(2);
    return norm ? norm->sNorm : 0;
}
} // namespace

void Init_of_Exit_KRBET_UI(const char* caller, int flag)
{
    KRAPP_Init_of_Exit_Trace(caller, "KRBET_UI", flag);
}

float Rel_Info_KRBET_UI()
{
    return 1.0f + 30.0f / 100.0f;
}

int KRBET_UI_Pons_IsKolomKopAanwezig(int forced, double a, double b, double c)
{
    return a > 0 && b > 0 && (forced != 0 || c > 0) ? 1 : 0;
}

bool KRBET_UI_ControleerAfbreken(tagTHDC* ctx)
{
    if (KRLIB_PROGRESS* progress = KRLIB_GetProgressMessagePointer())
    {
        const bool asked = progress->bAbortRequest != 0;
        progress->bAbortRequest = 0;
        ctx->bAborted |= asked ? 1 : 0;
    }
    else
    {
        ctx->bAborted |= IsProcAborted() ? 1 : 0;
    }
    return ctx->bAborted != 0 || ctx->bAborted2 != 0;
}

void KRBET_UI_PrintKop(tagTHDC* ctx)
{
    if (g_kop == nullptr)
        return;
    const std::vector<std::string>& t = *g_kop;
    krg_PrintSkipLine(ctx, 1);
    krg_Sel_font(ctx, 3);
    krg_SetAttrib(ctx, t[0].c_str());
    krg_Printf(ctx, "%s", t[1].c_str());
    krg_SetAttrib(ctx, nullptr);
    krg_Sel_font(ctx, 2);
    krg_PrintUnderLine(ctx);
}

void KRBET_UI_PrintScheurwijdteDetail(tagTHDC* ctx, const KRBET_UI_OPTIES*,
                                      const KRBET_SCHEURWIJDTE* scheurRecord,
                                      const KRBET_TUSSENRESULTATEN* tussen)
{
    const SHORT norm = CurrentNorm();
    if (ctx == nullptr || norm <= 1)
        return;
    ctx->bAborted |= IsProcAborted() ? 1 : 0;
    if (KRBET_UI_ControleerAfbreken(ctx))
        return;
    const KRBET_SCHEUR_TUSSEN* r = tussen ? tussen->pScheur : nullptr;
    if (scheurRecord == nullptr || r == nullptr)
        return;
    const std::vector<std::string> t = Teksten(norm);
    if (t.empty())
        return;
    g_kop = &t;
    auto head = [](tagTHDC* c, void*) { KRBET_UI_PrintKop(c); };
    // A line with the attribute line before it.
    auto line = [&](int i, const std::string& text)
    {
        krg_SetAttrib(ctx, t[i - 1].c_str());
        krg_Printf(ctx, "%s", text.c_str());
        krg_SetAttrib(ctx, nullptr);
    };
    const bool paged = ctx->iDevice != 5 && ctx->iDevice != 9;
    krg_Sel_font(ctx, 2);
    krg_PrintVrij(ctx, 4, 2, 0.0f, head, nullptr, 1);
    // The crack width of the record: 0 when nothing is in tension.
    if (scheurRecord->dWk < 0.0001 || scheurRecord->dWk > 100)
    {
        line(2, t[2]);
        g_kop = nullptr;
        return;
    }
    line(4, Format(t[4], r->sigmaS, r->k1, r->k3));
    line(6, Format(t[6], r->x, r->k2, r->k4));
    line(8, Format(t[8], r->d, r->h, r->kt));
    line(10, Format(t[10], r->Es, r->Ecm, r->alphaE));
    krg_PrintSkipLine(ctx, 1);
    if (paged)
        krg_PrintVrij(ctx, 6, 2, 0.0f, head, nullptr, 0);
    line(12, t[12]);
    line(14, Format(t[14], r->h, r->d, r->h, r->x, r->h, r->hcEfFormule));
    double hcEf = r->hcEfFormule;
    if (r->bHcEfVerhoogd)
    {
        line(16, Format(t[16], r->hcEfFormule, r->cPlusPhi, r->cPlusPhi));
        hcEf = r->cPlusPhi;
    }
    const double b = hcEf > 1e-15 ? r->AcEff / hcEf : r->b;
    line(18, Format(t[18], b, hcEf, r->AcEff));
    line(20, Format(t[20], r->As, r->AcEff, r->rhoPEff));
    line(22, Format(t[22], r->c, r->phi, r->sMax714));
    line(24, Format(t[24], r->s, r->sMax714));
    if (paged)
        krg_PrintVrij(ctx, 6, 2, 0.0f, head, nullptr, 0);
    if (r->bFormule714)
    {
        line(32, t[32]);
        line(34, Format(t[34], r->h, r->x, r->srMax));
    }
    else
    {
        line(26, t[26]);
        line(28, t[28]);
        line(30, Format(t[30], r->k3, r->c, r->k1, r->k2, r->k4, r->phi, r->rhoPEff, r->srMax));
    }
    line(36, t[36]);
    line(38, Format(t[38], r->sigmaS, r->kt, r->fctEff, r->rhoPEff, r->alphaE, r->rhoPEff, r->Es, r->epsA));
    line(40, Format(t[40], r->sigmaS, r->Es, r->epsB));
    line(42, Format(t[42], r->epsSmCm));
    line(44, Format(t[44], r->srMax, r->epsSmCm, r->wk));
    line(46, Format(t[46], r->kx, r->wmax71N, r->wmax));
    const bool voldoet = r->verhouding <= 1.0;
    line(48, Format(t[48], r->wk, voldoet ? "<=" : ">", r->wmax));
    line(voldoet ? 50 : 51, t[voldoet ? 50 : 51]);
    g_kop = nullptr;
    KRBET_MELDINGEN meldingen{};
    if (r->bHcEfVerhoogd)
        KRBET_AddMeldingA(KRLIB_GetNormFnPointer(2), &meldingen, KRBET_MELDING_OPMERKING,
                          KRBETMLD_HCEF_VERHOOGD, 1, -1, 0, 0.0, 0.0, 0.0, 0);
    if (meldingen.nAantal > 0)
        KRBET_PrintMeldingen(KRLIB_GetNormFnPointer(2), ctx, 0, 0, &meldingen);
    KRBET_FreeMeldingen(KRLIB_GetNormFnPointer(2), &meldingen);
}
