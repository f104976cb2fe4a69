// MessageBoxA through a handler; without one, its default answer.
#include <win32/msgbox.h>

namespace
{
int DefaultHandler(HWND, LPCSTR, LPCSTR, UINT type)
{
    return win32::DefaultMessageBoxAnswer(type);
}

win32::MessageBoxHandler g_handler = &DefaultHandler;
} // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    return g_handler(owner, text ? text : "", caption, type); // a null caption is the product name
}

namespace win32
{
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler old = g_handler == &DefaultHandler ? nullptr : g_handler;
    g_handler = handler ? handler : &DefaultHandler;
    return old;
}

int DefaultMessageBoxAnswer(UINT type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_ABORTRETRYIGNORE:
        return IDIGNORE;
    case MB_YESNOCANCEL:
    case MB_YESNO:
        return IDYES;
    case MB_RETRYCANCEL:
        return IDCANCEL;
    case MB_CANCELTRYCONTINUE:
        return IDCONTINUE;
    default:
        return IDOK;
    }
}
} // namespace win32
