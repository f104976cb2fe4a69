// Qt's side of a window for the Qt-based layers above.
#include <mfc/afxqt.h>

#include "wndimpl.h"

QWidget* afx::QtWidgetOf(HWND window)
{
    HWND__* rec = afx::IsLive(window) ? afx::Rec(window) : nullptr;
    if (rec == nullptr)
        return nullptr;
    return rec->client ? rec->client.data() : rec->widget.data();
}
