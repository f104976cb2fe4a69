// Identity of the utility library: its start and stop hook, its release number and its compiler check.
#pragma once

extern "C"
{
    // Passes the application name and the init flag with the library name "KRUTL" to the shared trace.
    int Init_of_Exit_KRUTL(const char* szApplicatie, int bInit);
    // The release: 1.99.
    float Rel_Info_UTL();
    // The compiler generation the library was built with: 17.
    int KRUTL_MSVS_CheckVersie();
}
