// The part of the concrete rules' user-interface library the program carries ("KRBET_UI"; its identity
// and the punching rule of a column head are in krfrmlib): the abort poll of a printout and the lines of
// the crack-width printout (7.3.4) that the detail output prints for crack details made with crack widths.
#pragma once

#include <krbet/cracking.h>

#include <vector>

// The abort poll of a printout over the drawing context's two abort flags: a progress window's request
// (taken and cleared) or the general library's abort is or-ed into the first; true when either is set.
bool KRBET_UI_ControleerAfbreken(int& bAfbreken, int bAfbreken2);

// One step of the crack-width printout.
struct ScheurwijdteRegel
{
    enum Soort
    {
        TEKST,        // line `tekst` of "BET_SCHEURWIJDTE_DETAIL" with the attribute line before it
        LEGE_REGEL,   // one empty line
        RUIMTE_HOUDEN // keep room for `ruimte` lines on paged output, with the head (texts 0 and 1) on a new
                      // page; the first one prints the head
    } soort = TEKST;
    int tekst = 0;
    int ruimte = 0;
    std::vector<double> waarden; // the values of the line's pictures, in order
    const char* teken = nullptr; // line 48: "<=" or ">", printed between its two values
};

// The printout of a crack detail made with crack widths: the lines in order; empty under no norm code or
// the older Dutch code and without intermediate results. melding101: the rules' message 101 follows the
// lines.
struct ScheurwijdteDetail
{
    std::vector<ScheurwijdteRegel> regels;
    bool melding101 = false;
};
ScheurwijdteDetail KRBET_UI_ScheurwijdteDetail(SHORT norm, const KRBET_SCHEURWIJDTE& record,
                                               const KRBET_TUSSENRESULTATEN& tussen);
