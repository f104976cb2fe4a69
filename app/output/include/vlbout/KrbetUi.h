// The part of the concrete rules' printouts that the program carries (library name "KRBET_UI"): its identity,
// the column-head rule of the punching-shear dialog, and the printout of the crack-width calculation of
// EN 1992-1-1 7.3.4 of a crack detail.
#pragma once

#include <krbet/cracking.h>
#include <krgrf/krgrf.h>

struct KRBET_UI_OPTIES
{
    INT iProgramma = 23;
};

void Init_of_Exit_KRBET_UI(const char* caller, int flag);
float Rel_Info_KRBET_UI();
int KRBET_UI_Pons_IsKolomKopAanwezig(int forced, double a, double b, double c);
// The abort poll of a printout: the progress window's request or the general library's abort state go into
// the context's abort flag; true when the printout is to stop.
bool KRBET_UI_ControleerAfbreken(tagTHDC* ctx);
// The page head of the printout.
void KRBET_UI_PrintKop(tagTHDC* ctx);
// The crack-width calculation of a detail, from the intermediate results its handle points to. Nothing for
// the old Dutch norm, an aborted printout, a missing text list or missing intermediate results.
void KRBET_UI_PrintScheurwijdteDetail(tagTHDC* ctx, const KRBET_UI_OPTIES* options,
                                      const KRBET_SCHEURWIJDTE* scheurRecord,
                                      const KRBET_TUSSENRESULTATEN* tussen);
