// The start and stop of all libraries, and the freeing of the library table.
#include <krunittest/libcheck.h>

#include <krbel/krbel.h>
#include <krbet/types.h>
#include <krdlg/identity.h>
#include <krfrmlib/identity.h>
#include <krgrf/krgrf.h>
#include <krio/krio.h>
#include <krlib/krlib.h>
#include <krprf/database.h>
#include <krutl/identity.h>
#include <mvmfc/MvTmpStr.h>
#if KRUNITTEST_LIST_WINDOW
#include <krinv/krinv.h>
#endif

#include <cstdlib>
#include <string>

namespace
{
struct Kept
{
    structMvCheckDllEnLib* table = nullptr;
    std::string applicationCode;
    bool exitHandler = false;
};

Kept& State()
{
    static Kept kept;
    return kept;
}
} // namespace

void KRUTL_LibCheck_Free(structMvCheckDllEnLib* table)
{
    if (table == nullptr || table->pEntries == nullptr)
        return;
    for (int i = 0; i < MVCHECK_LIBRARY_ENTRIES; ++i)
    {
        structMvCheckDllEnLib_SingleEntry& entry = table->pEntries[i];
        if (entry.piAantalCalls != nullptr)
            KRLIB_Free("int *", &entry.piAantalCalls, sizeof(int) * static_cast<size_t>(entry.iAantalMet + 1),
                       __FILE__, __LINE__);
    }
    KRLIB_Free("structMvCheckDllEnLib_SingleEntry *", &table->pEntries,
               sizeof(structMvCheckDllEnLib_SingleEntry) * MVCHECK_LIBRARY_ENTRIES, __FILE__, __LINE__);
}

int KRAPP_Init_of_Exit(const char* applicationCode, int flag, structMvCheckDllEnLib* table)
{
    const char* code = applicationCode != nullptr ? applicationCode : "";
    if (flag != 0)
    {
        State().table = table;
        State().applicationCode = code;
        if (!State().exitHandler)
            State().exitHandler = std::atexit(&KRAPP_Init_of_Exit_AtExit) == 0;
    }
    else
    {
        KRUTL_LibCheck_Free(table);
        State().table = nullptr;
    }
    // One order for the start and the stop. The list window is part of the program only where there is a
    // window layer.
#if KRUNITTEST_LIST_WINDOW
    Init_of_Exit_KRINV(code, flag);
#endif
    Init_of_Exit_KRFRMLIB(code, flag);
    Init_of_Exit_KRLIB(code, flag);
    Init_of_Exit_KRIO(code, flag != 0 ? 1 : 0);
    Init_of_Exit_KRPRF(code, flag);
    Init_of_Exit_KRGRF(code, flag);
    Init_of_Exit_KRUTL(code, flag);
    Init_of_Exit_MVMFC(code, flag);
    Init_of_Exit_KRIO(code, flag != 0 ? 1 : 0);
    Init_of_Exit_KRBEL(code, flag);
    Init_of_Exit_KRBET(code, flag);
    Init_of_Exit_KRBET_UI(code, flag);
    Init_of_Exit_KRDLGDLL(code, flag);
    return 1;
}

void KRAPP_Init_of_Exit_AtExit()
{
    // The application has normally stopped everything already; the stop hooks take a second stop.
    std::string code = State().applicationCode;
    KRAPP_Init_of_Exit(code.c_str(), 0, State().table);
    State().applicationCode.clear();
}
