// The About box through the window layer's presenter, and the message of help that is not installed.
#include "internal.h"

#include <krlib/krlib.h>
#include <win32/msgbox.h>
#include <win32/paths.h>

#include <cstdio>
#include <string>

namespace
{
krlib::AboutPresenter& Presenter()
{
    static krlib::AboutPresenter presenter = nullptr;
    return presenter;
}

// Line n of the library's own texts in the text library.
std::string Line(int n)
{
    char buffer[512] = {};
    GetResTekst(nullptr, "KRLIB_KRLIB_RCT", n, buffer, sizeof buffer);
    return buffer;
}
} // namespace

int ShowDlgAbout(HINSTANCE program, HINSTANCE resources, const MvAboutRecord* record)
{
    if (Presenter() == nullptr || record == nullptr)
        return 0;
    return Presenter()(program, resources, record);
}

namespace krlib
{
AboutPresenter SetAboutPresenter(AboutPresenter presenter)
{
    AboutPresenter old = Presenter();
    Presenter() = presenter;
    return old;
}

void ReportHelpNotInstalled(HWND owner, const char* helpFile)
{
    std::string caption = Line(0);
    std::string format = Line(1);
    std::string name = helpFile != nullptr && *helpFile != '\0' ? win32::DisplayPath(helpFile) : "";
    if (format.empty() || !krlib::FormatFits(format.c_str(), "s"))
        format = "The help file '%s' is not installed.";
    char text[1024] = {};
    std::snprintf(text, sizeof text, format.c_str(), name.c_str());
    krlib::ShowMessageBox(owner, text, caption.empty() ? nullptr : caption.c_str(),
                          MB_OK | MB_ICONINFORMATION);
}
} // namespace krlib
