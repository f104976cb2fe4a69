// Installs the window layer's services into the libraries below it: Qt message boxes as the general
// library's presenter, the About box, and the folder dialog behind the file library's folder picker. The
// program calls it once at start-up (tests install a recorder or a file-dialog script instead).
#pragma once

void MvInstallWindowServices();

#include <win32/types.h>
struct MvAboutRecord;
// The About box of the general library (ShowDlgAbout): dialog 1001 of the resources, 999 when the
// record's field 5 is not 1.
int MvShowAboutBox(HINSTANCE program, HINSTANCE resources, const MvAboutRecord* record);
