// The recording paint context and the preview view.
#include <mvmfc/MvAlgPreview.h>

#include <kit/kitcontrols.h>
#include <new>

CMvDC::CMvDC(CWnd* window) : CPaintDC(window)
{
    SetBkMode(TRANSPARENT);
}

CMvDC::~CMvDC()
{
    // A pen of the context's own that the user did not give back.
    RestorePen();
    m_areas.RemoveAll();
}

int CMvDC::AddArea(double orgX, double orgY, double endX, double endY, double scaleX, double scaleY)
{
    m_dScaleX = scaleX;
    m_dScaleY = scaleY;
    m_dOrgX = orgX;
    m_dOrgY = orgY;
    return static_cast<int>(m_areas.Add(structGebied{orgX, orgY, endX, endY, scaleX, scaleY}));
}

CPoint CMvDC::Map(int x, int y) const
{
    return CPoint(static_cast<int>(x * m_dScaleX + m_dOrgX), static_cast<int>(m_dOrgY - y * m_dScaleY));
}

CPoint CMvDC::MoveTo(int x, int y)
{
    return CPaintDC::MoveTo(Map(x, y));
}

BOOL CMvDC::LineTo(int x, int y)
{
    return CPaintDC::LineTo(Map(x, y));
}

void CMvDC::DrawLine(int x1, int y1, int x2, int y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

BOOL CMvDC::Polygon(const POINT* points, int count)
{
    if (count <= 0)
        return FALSE;
    POINT* mapped = new (std::nothrow) POINT[static_cast<size_t>(count)];
    if (!mapped)
        return FALSE;
    for (int i = 0; i < count; ++i)
    {
        CPoint p = Map(points[i].x, points[i].y);
        mapped[i] = POINT{p.x, p.y};
    }
    BOOL drawn = CPaintDC::Polygon(mapped, count);
    delete[] mapped;
    return drawn;
}

BOOL CMvDC::FillPolygon(const POINT* points, int count, COLORREF color)
{
    CBrush brush(color);
    CBrush* old = SelectObject(&brush);
    BOOL drawn = Polygon(points, count);
    SelectObject(old);
    return drawn;
}

void CMvDC::SetPenColor(COLORREF color)
{
    auto* pen = new CPen(PS_SOLID, 0, color);
    CPen* previous = SelectObject(pen);
    if (m_pOwnPen)
        delete m_pOwnPen;
    else
        m_pOldPen = previous;
    m_pOwnPen = pen;
}

void CMvDC::RestorePen()
{
    if (!m_pOwnPen)
        return;
    SelectObject(m_pOldPen);
    delete m_pOwnPen;
    m_pOwnPen = nullptr;
}

IMPLEMENT_DYNCREATE(CMvAlgPreview, CView)

BEGIN_MESSAGE_MAP(CMvAlgPreview, CView)
ON_WM_ERASEBKGND()
ON_WM_NCPAINT()
ON_WM_PAINT()
END_MESSAGE_MAP()

void CMvAlgPreview::OnDraw(CMvDC*) {}

void CMvAlgPreview::OnDraw(CDC*) {}

BOOL CMvAlgPreview::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CMvAlgPreview::OnNcPaint()
{
    if (!CBCGPVisualManager::GetInstance()->OnNcPaint(this, CObList(), CRect()))
        Default();
}

void CMvAlgPreview::OnPaint()
{
    CMvDC dc(this);
    OnPrepareDC(&dc, nullptr);
    OnDraw(&dc);
}
