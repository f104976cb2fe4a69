// The cross-section preview: where its transform puts a model box, and what the geometry page's preview
// paints for every shape: the whole section inside the window, the bands black where the layers are.
#include "pages.h"

#include <vlbdoc/Preview.h>

#include <cmath>
#include <limits>

using namespace pagetest;

namespace
{
struct Box
{
    double minX, minY, maxX, maxY;
};

// Where the transform puts a model point, in window pixels.
POINT Place(const PreviewTransform& t, double x, double y)
{
    return {static_cast<LONG>(t.x0 + (x - t.minX) * t.schaal),
            static_cast<LONG>(t.y0 - (y - t.minY) * t.schaal)};
}
} // namespace

TEST(PreviewTransform, FitsTheBoxInto200By180AroundTheMiddle)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* what;
        Box box;
        double scale; // 0: nothing to draw
    };
    const Case cases[] = {
        {"square 300 at the origin", {0, 0, 300, 300}, 0.6},
        {"the same square about a top-centre origin", {-150, -300, 150, 0}, 0.6},
        {"wide slab: the width decides", {-500, -250, 500, 0}, 0.2},
        {"tall web: the height decides", {-100, -1000, 100, 0}, 0.18},
        {"no width", {0, 0, 0, 300}, 0},
        {"no height", {0, 0, 300, 0}, 0},
        {"the empty box", {1e30, 1e30, -1e30, -1e30}, 0},
        {"not a number", {0, 0, nan, 300}, 0},
    };
    const int w = 500, h = 350;
    for (const Case& c : cases)
    {
        const PreviewTransform t =
            BepaalPreviewTransform(w, h, c.box.minX, c.box.minY, c.box.maxX, c.box.maxY);
        if (c.scale == 0)
        {
            EXPECT_TRUE(t.leeg) << c.what;
            continue;
        }
        ASSERT_FALSE(t.leeg) << c.what;
        EXPECT_NEAR(t.schaal, c.scale, 1e-12) << c.what;
        // The lower-left corner at ((w + 6) / 2 - 90, (h + 6) / 2 + 90), whatever the model's origin.
        const POINT low = Place(t, c.box.minX, c.box.minY);
        EXPECT_EQ(low.x, w / 2 - 87) << c.what;
        EXPECT_EQ(low.y, h / 2 + 93) << c.what;
        const POINT high = Place(t, c.box.maxX, c.box.maxY);
        EXPECT_LE(high.x - low.x, 200) << c.what;
        EXPECT_LE(low.y - high.y, 180) << c.what;
    }
}

namespace
{
class Preview : public PageTest
{
protected:
    CGeometrie& page() { return doc->geometrie; }
    // The section of the shape with part dimensions every shape accepts; the bars fit.
    void Shape(int code, bool layer = false)
    {
        CGeometrie& g = page();
        g.vorm = static_cast<unsigned short>(code);
        g.b = 400;
        g.h = 600;
        g.b1 = 80;
        g.h1 = 150;
        g.b2 = 80;
        g.h2 = 150;
        g.druklaag = layer ? 1 : 0;
        g.hoogteDruklaag = layer ? 80 : 0;
        g.UpdateControls();
        test::ProcessEvents();
    }
    CSize WindowSize()
    {
        CRect r;
        page().preview->GetWindowRect(&r);
        return r.Size();
    }
    COLORREF Pixel(POINT p) { return test::PixelAt(page().preview->m_hWnd, p.x, p.y); }
};
} // namespace

TEST_F(Preview, EveryShapeLiesInsideTheWindowWithItsBandsBlackWhereTheLayersAre)
{
    Open(page(), CGeometrie::IDD);
    ASSERT_NE(page().preview, nullptr);
    const CSize size = WindowSize();
    for (int code = 0; code <= 26; ++code)
    {
        Shape(code);
        ASSERT_EQ(page().geometrieFout, 0) << code;
        const CPreview& p = *page().preview;
        ASSERT_FALSE(p.Doorsnede().empty()) << code;
        ASSERT_EQ(p.Banden().empty(), code == 26) << code << ": bands for every shape but the round one";
        const PreviewTransform t = p.Transform(size.cx, size.cy);
        ASSERT_FALSE(t.leeg) << code;
        // Every point of the section and of the bands inside the drawing area of the window.
        auto inside = [&](const ContourPunt& q)
        {
            const POINT d = Place(t, q.x, q.y);
            return d.x >= 8 && d.y >= 8 && d.x <= size.cx - 6 && d.y <= size.cy - 6;
        };
        for (const ContourPunt& q : p.Doorsnede())
            EXPECT_TRUE(inside(q)) << code << ": " << double{q.x} << ", " << double{q.y};
        for (const CPreviewContour& band : p.Banden())
        {
            ASSERT_EQ(band.size(), 4u) << code;
            double x = 0, y = 0;
            for (const ContourPunt& q : band)
            {
                EXPECT_TRUE(inside(q)) << code;
                x += q.x / 4;
                y += q.y / 4;
            }
            EXPECT_EQ(Pixel(Place(t, x, y)), CPreview::kKleurBanden) << code << ": band at " << y;
        }
        // Nothing painted beside the section's box.
        const POINT low = Place(t, t.minX, t.minY);
        const POINT high = Place(t, t.minX + t.breedte, t.minY + t.hoogte);
        const LONG midX = (low.x + high.x) / 2, midY = (low.y + high.y) / 2;
        for (POINT beside : {POINT{low.x - 4, midY}, POINT{high.x + 4, midY}, POINT{midX, high.y - 4},
                             POINT{midX, low.y + 4}})
        {
            const COLORREF c = Pixel(beside);
            EXPECT_TRUE(c != CPreview::kKleurDoorsnede && c != CPreview::kKleurBanden) << code;
        }
    }
}

TEST_F(Preview, TheCompressionLayerLiesOnTopInItsOwnGreyAndAnErrorLeavesTheRedCross)
{
    Open(page(), CGeometrie::IDD);
    const CSize size = WindowSize();
    Shape(0, true);
    const CPreview& p = *page().preview;
    ASSERT_FALSE(p.Druklaag().empty());
    // The section up to the layer's bottom, the layer's 80 mm above it.
    double layerBottom = 1e30, top = -1e30, sectionTop = -1e30;
    for (const ContourPunt& q : p.Druklaag())
    {
        layerBottom = std::min(layerBottom, double{q.y});
        top = std::max(top, double{q.y});
    }
    for (const ContourPunt& q : p.Doorsnede())
        sectionTop = std::max(sectionTop, double{q.y});
    EXPECT_NEAR(top - layerBottom, 80, 1.0);
    EXPECT_NEAR(sectionTop, layerBottom, 1.0);
    const PreviewTransform t = p.Transform(size.cx, size.cy);
    // A quarter of the width in: above the top bars in the layer, and at mid-height in the section.
    const double x = t.minX + t.breedte / 4;
    EXPECT_EQ(Pixel(Place(t, x, top - 15)), CPreview::kKleurDruklaag);
    EXPECT_EQ(Pixel(Place(t, x, top - 300)), CPreview::kKleurDoorsnede);

    // b1 as wide as b: no section, a red cross through the middle.
    Shape(1);
    page().b1 = 400;
    page().UpdateControls();
    test::ProcessEvents();
    EXPECT_EQ(page().geometrieFout, 1);
    EXPECT_TRUE(p.Doorsnede().empty());
    EXPECT_TRUE(p.Banden().empty());
    EXPECT_EQ(Pixel(POINT{size.cx / 2, size.cy / 2}), CPreview::kKleurLeeg);
}
