// Rectangles: one fitted into another.
#include <mvmfc/MvRect.h>

bool MvFitRectInto(RECT* rect, const RECT* bounds)
{
    bool fitted = true;
    LONG dx = ((bounds->right - bounds->left) - (rect->right - rect->left)) / 2;
    if (dx < 0)
    {
        rect->left -= dx;
        rect->right += dx;
        dx = 0;
        fitted = false;
    }
    LONG dy = ((bounds->bottom - bounds->top) - (rect->bottom - rect->top)) / 2;
    if (dy < 0)
    {
        rect->top -= dy;
        rect->bottom += dy;
        dy = 0;
        fitted = false;
    }
    LONG width = rect->right - rect->left;
    LONG height = rect->bottom - rect->top;
    rect->left = bounds->left + dx;
    rect->top = bounds->top + dy;
    rect->right = rect->left + width;
    rect->bottom = rect->top + height;
    return fitted;
}
