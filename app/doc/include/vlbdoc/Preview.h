// CPreview: the small picture of the cross-section on the geometry page: the section in grey, the
// compression layer in a lighter grey and the reinforcement bands in black, scaled to fit; a red cross
// when there is no section. It holds its contours itself, of any number of points.
#pragma once

#include <krutl/contour.h>
#include <mvmfc/MvAlgPreview.h>

#include <vector>

using CPreviewContour = std::vector<ContourPunt>;

// Where the preview puts the model: a model point (x, y) lies at (x0 + (x - minX) s, y0 - (y - minY) s)
// in the window, y downwards. Empty when there is nothing to draw.
struct PreviewTransform
{
    bool leeg = true;
    double schaal = 0.0;
    double x0 = 0.0;
    double y0 = 0.0;
    double minX = 0.0;
    double minY = 0.0;
    double breedte = 0.0; // model extent
    double hoogte = 0.0;
};

// The transform for a window of w by h pixels and the model's bounding box: one scale for x and y that
// fits the box into 200 by 180 pixels, the box's lower-left corner at ((w + 6) / 2 - 90, (h + 6) / 2 + 90).
// A box without extent in either direction (or no box at all) gives an empty transform.
PreviewTransform BepaalPreviewTransform(int w, int h, double minX, double minY, double maxX, double maxY);

// Made with new: like every view it deletes itself when its window is destroyed.
class CPreview : public CMvAlgPreview
{
    DECLARE_DYNCREATE(CPreview)
public:
    static constexpr COLORREF kKleurDoorsnede = RGB(150, 150, 150);
    static constexpr COLORREF kKleurDruklaag = RGB(175, 175, 175);
    static constexpr COLORREF kKleurBanden = RGB(0, 0, 0);
    static constexpr COLORREF kKleurLeeg = RGB(255, 0, 0);

    CPreview();
    ~CPreview() override;

    // Takes over both contours (the layer may be empty) and repaints.
    void SetContouren(CPreviewContour doorsnede, CPreviewContour druklaag);
    // Takes over the 4-point band rectangles and repaints.
    void SetBanden(std::vector<CPreviewContour> banden);
    void FreeContouren();
    void FreeBanden();

    const CPreviewContour& Doorsnede() const { return m_doorsnede; }
    const CPreviewContour& Druklaag() const { return m_druklaag; }
    const std::vector<CPreviewContour>& Banden() const { return m_banden; }
    // The transform of a window of w by h pixels over both contours.
    PreviewTransform Transform(int w, int h) const;

    using CMvAlgPreview::OnDraw;
    void OnDraw(CMvDC* dc) override;

protected:
    void BepaalGrenzen();
    void TekenContour(CMvDC* dc, const PreviewTransform& t, const CPreviewContour& contour, COLORREF kleur);
    DECLARE_MESSAGE_MAP()

    CPreviewContour m_doorsnede;
    CPreviewContour m_druklaag;
    double m_minX = 1e30;
    double m_minY = 1e30;
    double m_maxX = -1e30;
    double m_maxY = -1e30;
    std::vector<CPreviewContour> m_banden;
};
