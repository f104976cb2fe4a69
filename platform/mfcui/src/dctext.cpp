// CDC's text: drawing, measuring and the metrics of the context's font.
#include "dcimpl.h"

#include <QFontMetrics>

#include <cstring>

namespace
{
// Draws and measures text with the context's selected font, looked up anew in each call so that
// measuring and drawing agree. TextOut places one line by the context's alignment flags, while
// DrawText lays text out in a rectangle by its format flags. Both fill the background first in
// OPAQUE mode, then use the text colour.
QFont DcFont(HDC dc)
{
    return afx::FontOf(dc->font);
}

// DT_CENTER wins over DT_RIGHT, and vertical placement counts only with DT_SINGLELINE; other text
// starts at the top. Unless DT_NOPREFIX is given, the mnemonic mark is hidden, so "&File" shows as
// "File".
int QtTextFlags(UINT format)
{
    int f = 0;
    f |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    if (format & DT_SINGLELINE)
    {
        f |= Qt::TextSingleLine;
        f |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    }
    else
        f |= Qt::AlignTop;
    if (format & DT_WORDBREAK)
        f |= Qt::TextWordWrap;
    if (format & DT_EXPANDTABS)
        f |= Qt::TextExpandTabs;
    if (!(format & DT_NOPREFIX))
        f |= Qt::TextHideMnemonic;
    if (format & DT_NOCLIP)
        f |= Qt::TextDontClip;
    return f;
}
} // namespace

using namespace afx;

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count)
{
    if (!text)
        return FALSE;
    QString s = ToQt(CString(text, count < 0 ? static_cast<int>(std::strlen(text)) : count));
    QPainter* p = m_hDC->painter;
    QFont font = DcFont(m_hDC);
    p->setFont(font);
    QFontMetrics fm(font);
    int w = fm.horizontalAdvance(s);
    QPoint a = Dev(m_hDC, x, y);
    int left = a.x();
    UINT align = m_hDC->textAlign;
    // TA_CENTER (6) contains the bit of TA_RIGHT (2), so it is compared whole and tested first;
    // TA_BASELINE (24) and TA_BOTTOM (8) need the same order below. For text 40 wide at x 100,
    // centring starts at 80 and right alignment at 60.
    if ((align & TA_CENTER) == TA_CENTER)
        left -= w / 2;
    else if (align & TA_RIGHT)
        left -= w;
    int top = a.y();
    if ((align & TA_BASELINE) == TA_BASELINE)
        top -= fm.ascent();
    else if (align & TA_BOTTOM)
        top -= fm.height();
    if (m_hDC->bkMode == OPAQUE)
        p->fillRect(QRect(left, top, w, fm.height()), ToQColor(m_hDC->bkColor));
    p->setPen(ToQColor(m_hDC->textColor));
    // Qt places text by its baseline, hence the ascent: top 50 and ascent 12 draw at 62.
    p->drawText(QPoint(left, top + fm.ascent()), s);
    return TRUE;
}

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format)
{
    if (!text || !rect)
        return 0;
    QString s = ToQt(CString(text, count < 0 ? static_cast<int>(std::strlen(text)) : count));
    QFont font = DcFont(m_hDC);
    QPainter* p = m_hDC->painter;
    p->setFont(font);
    QPoint a = Dev(m_hDC, rect->left, rect->top);
    QRect r(a.x(), a.y(), rect->right - rect->left, rect->bottom - rect->top);
    int flags = QtTextFlags(format);
    QFontMetrics fm(font);
    if (format & DT_CALCRECT)
    {
        // Measures without drawing. Word-wrapped text keeps the rectangle's width, other text gets
        // practically unlimited room, and only right and bottom are written back.
        QRect bound = fm.boundingRect(
            QRect(r.x(), r.y(), (format & DT_WORDBREAK) ? r.width() : 100000, 100000), flags, s);
        rect->right = rect->left + bound.width();
        rect->bottom = rect->top + bound.height();
        return bound.height();
    }
    QString shown = s;
    if (format & DT_END_ELLIPSIS)
        shown = fm.elidedText(s, Qt::ElideRight, r.width());
    // Measured after shortening, so the background fits the text shown.
    QRect bound = fm.boundingRect(r, flags, shown);
    if (m_hDC->bkMode == OPAQUE)
        p->fillRect(bound, ToQColor(m_hDC->bkColor));
    p->setPen(ToQColor(m_hDC->textColor));
    p->drawText(r, flags, shown);
    return bound.height();
}

// The height comes from the font, so an empty string has width 0 but a full line's height.
CSize CDC::GetTextExtent(LPCTSTR text, int count) const
{
    if (!text)
        return CSize();
    QString s = ToQt(CString(text, count < 0 ? static_cast<int>(std::strlen(text)) : count));
    QFontMetrics fm(DcFont(m_hDC));
    return CSize(fm.horizontalAdvance(s), fm.height());
}

BOOL CDC::GetTextMetrics(TEXTMETRICA* tm) const
{
    if (!tm)
        return FALSE;
    QFontMetrics fm(DcFont(m_hDC));
    *tm = TEXTMETRICA{};
    tm->tmHeight = fm.height();
    tm->tmAscent = fm.ascent();
    tm->tmDescent = fm.descent();
    tm->tmExternalLeading = fm.leading();
    tm->tmAveCharWidth = fm.averageCharWidth();
    tm->tmMaxCharWidth = fm.maxWidth();
    tm->tmWeight = FW_NORMAL;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = '?';
    tm->tmBreakChar = ' ';
    return TRUE;
}
