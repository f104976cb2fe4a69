// Identity of the section library and of the concrete user-interface functions, and their punching rule.
#include <krfrmlib/identity.h>
#include <krlib/trace.h>

int Init_of_Exit_KRFRMLIB(const char* application, int init)
{
    return KRAPP_Init_of_Exit_Trace(application, "KRFRMLIB", init);
}

float Rel_Info_KRFRMLIB()
{
    return 5.89f;
}

int KRFRMLIB_MSVS_CheckVersie()
{
    return 17;
}

int Init_of_Exit_KRBET_UI(const char* application, int init)
{
    return KRAPP_Init_of_Exit_Trace(application, "KRBET_UI", init);
}

float Rel_Info_KRBET_UI()
{
    return 1.30f;
}

int KRBET_UI_Pons_IsKolomKopAanwezig(int bGeforceerd, double a, double b, double c)
{
    return a > 0.0 && b > 0.0 && (bGeforceerd != 0 || c > 0.0) ? 1 : 0;
}
