// Drawing icons (their SVG images) into a device context.
#include "gdiimpl.h"

#include <win32/icons.h>

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

#include <map>

// Icons are drawn from SVG images that win32::IconImage gives for a handle, so they scale to the
// size asked for. DrawIcon goes through DrawIconEx at 32 by 32. SetIcon keeps a window's handles
// in a map that GetIcon reads, and also renders the image as the icon of the Qt window.
BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    return DrawIconEx(x, y, icon, 32, 32);
}

BOOL CDC::DrawIconEx(int x, int y, HICON icon, int width, int height)
{
    std::string image = win32::IconImage(icon);
    if (image.empty() || m_hDC == nullptr || m_hDC->painter == nullptr)
        return FALSE;
    QSvgRenderer renderer(QByteArray(image.data(), static_cast<int>(image.size())));
    if (!renderer.isValid())
        return FALSE;
    // The renderer gets device coordinates: with window origin (10, 0) and viewport origin (0, 0),
    // an icon at x = 50 lands at 40. The size is not mapped.
    const QPoint origin = m_hDC->viewportOrg - m_hDC->windowOrg;
    renderer.render(m_hDC->painter, QRectF(x + origin.x(), y + origin.y(), width, height));
    return TRUE;
}

namespace
{
std::map<std::pair<HWND, bool>, HICON>& WindowIcons()
{
    static std::map<std::pair<HWND, bool>, HICON> icons;
    return icons;
}
} // namespace

HICON CWnd::SetIcon(HICON icon, BOOL big)
{
    // The lookup inserts a null handle for a new key, so the first call returns nullptr. The new
    // handle is kept even when it has no image.
    HICON& kept = WindowIcons()[{m_hWnd, big != FALSE}];
    HICON previous = kept;
    kept = icon;
    std::string image = win32::IconImage(icon);
    if (QWidget* widget = afx::WidgetOf(m_hWnd); widget != nullptr && !image.empty())
    {
        QPixmap pixmap(64, 64);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QSvgRenderer(QByteArray(image.data(), static_cast<int>(image.size()))).render(&painter);
        painter.end();
        widget->window()->setWindowIcon(QIcon(pixmap));
    }
    return previous;
}

HICON CWnd::GetIcon(BOOL big) const
{
    auto found = WindowIcons().find({m_hWnd, big != FALSE});
    return found != WindowIcons().end() ? found->second : nullptr;
}
