// CMvDC: a paint context that maps integer model coordinates to window pixels through a current frame
// (device x = x * sx + ox, device y = oy - y * sy, truncated toward zero), keeps the frames it was given and
// manages one pen of its own. CMvAlgPreview: the base of small drawing views that paint through it.
#pragma once

#include <mfc/afxdocview.h>
#include <mfc/afxgdi.h>
#include <mfc/afxtempl.h>

// One coordinate frame: origin, the corner opposite it (device units) and the scales.
struct structGebied
{
    double dOrgX;
    double dOrgY;
    double dEndX;
    double dEndY;
    double dScaleX;
    double dScaleY;
};

class CMvDC : public CPaintDC
{
public:
    explicit CMvDC(CWnd* window);
    ~CMvDC() override;

    // Appends a frame and makes it the current one; its index.
    int AddArea(double orgX, double orgY, double endX, double endY, double scaleX, double scaleY);
    CPoint Map(int x, int y) const;
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    void DrawLine(int x1, int y1, int x2, int y2);
    // With the current pen and brush; FALSE when nothing was drawn.
    BOOL Polygon(const POINT* points, int count);
    // With a solid brush of the colour, the previous brush selected again afterwards.
    BOOL FillPolygon(const POINT* points, int count, COLORREF color);
    // A one-pixel pen of the colour of the context's own; the pen before the first one is remembered.
    void SetPenColor(COLORREF color);
    // Selects the remembered pen again and deletes the context's own.
    void RestorePen();

    const CArray<structGebied, const structGebied&>& Areas() const { return m_areas; }

    // The window rectangle in logical units, kept for the user of the context.
    RECT m_rcDraw{0, 0, 0, 0};

private:
    double m_dScaleX = 1.0;
    double m_dScaleY = -1.0;
    double m_dOrgX = 0.0;
    double m_dOrgY = 0.0;
    CArray<structGebied, const structGebied&> m_areas;
    CPen* m_pOldPen = nullptr;
    CPen* m_pOwnPen = nullptr;
};

class CMvAlgPreview : public CView
{
    DECLARE_DYNCREATE(CMvAlgPreview)
public:
    CMvAlgPreview() = default;
    // The drawing of the derived view.
    virtual void OnDraw(CMvDC* dc);
    void OnDraw(CDC* dc) override;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnNcPaint();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
