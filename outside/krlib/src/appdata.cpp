// The application data handed to the general library.
#include <krlib/appdata.h>

namespace
{
MvIniAppData g_appData{};
bool g_bGezet = false;
} // namespace

extern "C" void SetIniAppData(const MvIniAppData* pData)
{
    g_bGezet = pData != nullptr;
    g_appData = pData != nullptr ? *pData : MvIniAppData{};
}

extern "C" const MvIniAppData* GetIniAppData()
{
    return g_bGezet ? &g_appData : nullptr;
}
