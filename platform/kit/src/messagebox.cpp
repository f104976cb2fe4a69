// The kit's message-box function.
#include <kit/kitframe.h>

int BCGPMessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type)
{
    MSGBOXPARAMS params{};
    params.cbSize = sizeof params;
    params.hwndOwner = owner;
    params.lpszText = text;
    params.lpszCaption = caption;
    params.dwStyle = type;
    CBCGPMessageBox box(&params);
    return static_cast<int>(box.DoModal());
}
