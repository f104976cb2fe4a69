// State shared by the library's source files.
#pragma once

#include <string>
#include <win32/types.h>

namespace krlib
{
bool SettingsFileIsOpen(const std::string& path);
// Makes a folder (inside form) with every folder above it that is missing; true when it is a folder.
bool CreateFolders(const std::string& folder);
// The per-user settings file mvwin.xml (APPDATA\Morvath Calcora\mvwin.xml).
std::string MvWinXmlPath();
// The folder of the running program, inside form, with a closing "\".
std::string ProgramFolder();
bool ShellVerbsSilent();
// The box that says a help file is not installed (its name, or the help of the program when empty).
void ReportHelpNotInstalled(HWND owner, const char* helpFile);
// Writes the desktop entry, MIME type and icons of the program's project files for the user, unless the
// program is installed for all users; true when written.
bool RegisterFileTypeForUser(const char* extension, const char* programName);
} // namespace krlib
