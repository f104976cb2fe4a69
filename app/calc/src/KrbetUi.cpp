// The concrete rules' user-interface part: abort poll and crack-width printout lines.
#include <vlbcalc/KrbetUi.h>

#include <krlib/krlib.h>
#include <krutl/utl.h>

bool KRBET_UI_ControleerAfbreken(int& bAfbreken, int bAfbreken2)
{
    if (KRLIB_PROGRESS* voortgang = KRLIB_GetProgressMessagePointer())
    {
        const int verzoek = voortgang->bAbortRequest;
        voortgang->bAbortRequest = 0;
        bAfbreken |= verzoek != 0 ? 1 : 0;
    }
    else
    {
        bAfbreken |= IsProcAborted() ? 1 : 0;
    }
    return bAfbreken != 0 || bAfbreken2 != 0;
}

ScheurwijdteDetail KRBET_UI_ScheurwijdteDetail(SHORT norm, const KRBET_SCHEURWIJDTE& record,
                                               const KRBET_TUSSENRESULTATEN& tussen)
{
    ScheurwijdteDetail uit;
    const KRBET_SCHEUR_TUSSEN* r = tussen.pScheur;
    if (norm <= NORM_NEN || r == nullptr)
        return uit;
    // The head of the printout: room for four lines, the head on a new page when they do not fit.
    uit.regels.push_back(ScheurwijdteRegel{ScheurwijdteRegel::RUIMTE_HOUDEN, 0, 4, {}, nullptr});
    auto tekst = [&uit](int n, std::vector<double> waarden = {})
    {
        ScheurwijdteRegel regel;
        regel.tekst = n;
        regel.waarden = std::move(waarden);
        uit.regels.push_back(std::move(regel));
    };
    auto ruimte = [&uit](int n) {
        uit.regels.push_back(ScheurwijdteRegel{ScheurwijdteRegel::RUIMTE_HOUDEN, 0, n, {}, nullptr});
    };
    // Nothing in tension: no crack.
    if (record.dWk < 0.0001 || record.dWk > 100.0)
    {
        tekst(2);
        return uit;
    }
    tekst(4, {r->sigmaS, r->k1, r->k3});
    tekst(6, {r->x, r->k2, r->k4});
    tekst(8, {r->d, r->h, r->kt});
    tekst(10, {r->Es, r->Ecm, r->alphaE});
    uit.regels.push_back(ScheurwijdteRegel{ScheurwijdteRegel::LEGE_REGEL, 0, 0, {}, nullptr});
    ruimte(6);
    tekst(12);
    tekst(14, {r->h, r->d, r->h, r->x, r->h, r->hcEfFormule});
    if (r->bHcEfVerhoogd)
        tekst(16, {r->hcEfFormule, r->cPlusPhi, r->cPlusPhi});
    const double b = KRUTL_dSafeDivide(r->AcEff, r->hcEf, r->b, 1e-15);
    tekst(18, {b, r->hcEf, r->AcEff});
    tekst(20, {r->As, r->AcEff, r->rhoPEff});
    tekst(22, {r->c, r->phi, r->sMax714});
    tekst(24, {r->s, r->sMax714});
    ruimte(6);
    if (r->bFormule714)
    {
        tekst(32);
        tekst(34, {r->h, r->x, r->srMax});
    }
    else
    {
        tekst(26);
        tekst(28);
        tekst(30, {r->k3, r->c, r->k1, r->k2, r->k4, r->phi, r->rhoPEff, r->srMax});
    }
    tekst(36);
    tekst(38, {r->sigmaS, r->kt, r->fctEff, r->rhoPEff, r->alphaE, r->rhoPEff, r->Es, r->epsA});
    tekst(40, {r->sigmaS, r->Es, r->epsB});
    tekst(42, {r->epsSmCm});
    tekst(44, {r->srMax, r->epsSmCm, r->wk});
    tekst(46, {r->kx, r->wmax71N, r->wmax});
    // At MR wk meets wmax up to the last bits of a double: that is no excess.
    const bool voldoet = r->verhouding <= 1.0 + 1e-9;
    tekst(48, {r->wk, r->wmax});
    uit.regels.back().teken = voldoet ? "<=" : ">";
    tekst(voldoet ? 50 : 51);
    uit.melding101 = r->bHcEfVerhoogd != 0;
    return uit;
}
