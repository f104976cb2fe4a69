// Installs the window layer's services into the libraries below it: Qt message boxes as the general
// library's presenter and the folder dialog behind the file library's folder picker. The program calls it
// once at start-up (tests install a recorder or a file-dialog script instead).
#pragma once

void MvInstallWindowServices();
