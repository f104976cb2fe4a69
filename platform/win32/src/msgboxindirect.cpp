// MessageBoxIndirectA: the record's box through the one message-box handler.
#include <win32/msgbox.h>

int MessageBoxIndirectA(const MSGBOXPARAMSA* params)
{
    if (params == nullptr)
        return 0;
    return MessageBoxA(params->hwndOwner, params->lpszText, params->lpszCaption, params->dwStyle & ~MB_HELP);
}
