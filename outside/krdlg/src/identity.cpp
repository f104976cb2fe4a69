// The dialog library's identity and the hand-over of the application information and the theme.
#include <krdlg/identity.h>
#include <krlib/trace.h>

namespace
{
struct HandedOver
{
    CMvApplicationInfo* info = nullptr;
    HINSTANCE resources = nullptr;
    int theme = 0;
};

HandedOver& State()
{
    static HandedOver state;
    return state;
}
} // namespace

int Init_of_Exit_KRDLGDLL(const char* application, int init)
{
    return KRAPP_Init_of_Exit_Trace(application, "KRDLGDLL", init);
}

float Rel_Info_KRDLGDLL()
{
    return 6.72f;
}

int KRDLGDLL_MSVS_CheckVersie()
{
    return 17;
}

void KRDLGDLL_SetAppInfo(CMvApplicationInfo* info)
{
    State().info = info;
}

CMvApplicationInfo* KRDLGDLL_GetAppInfo()
{
    return State().info;
}

void KRDLGDLL_SetBcgStyle(HINSTANCE resources, int theme)
{
    if (resources != nullptr)
        State().resources = resources;
    State().theme = theme;
}

HINSTANCE KRDLGDLL_GetResources()
{
    return State().resources;
}

int KRDLGDLL_GetBcgStyle()
{
    return State().theme;
}
