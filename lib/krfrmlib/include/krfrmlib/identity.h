// Identity of the section library and of the concrete user-interface functions compiled with it: their
// start and stop hooks, release numbers and the section library's compiler check (the concrete
// user-interface part's is the class library's MVMFC_MSVS_CheckVersie); and the punching rule of the latter.
#pragma once

extern "C"
{
    int Init_of_Exit_KRFRMLIB(const char* application, int init);
    // 5.89
    float Rel_Info_KRFRMLIB();
    int KRFRMLIB_MSVS_CheckVersie();
    int Init_of_Exit_KRBET_UI(const char* application, int init);
    // 1.30
    float Rel_Info_KRBET_UI();
    // 1 when a column head is present in the punching-shear check: a > 0, b > 0 and (a round column, or
    // forced, or c > 0).
    int KRBET_UI_Pons_IsKolomKopAanwezig(int bGeforceerd, double a, double b, double c);
}
