#include "document/tests/DocumentTestSupport.h"
#include "render/context/RectGeometry.h"
#include "render/context/tqShapeCache.h"
#include "render/svg/SvgSymbolCache.h"
#include "render/tests/RenderTestCanvas.h"
#include "render/tests/RenderTestSupport.h"
#include "render/transform/tqZoom.h"

#include <gtest/gtest.h>

#include <wx/brush.h>
#include <wx/pen.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace
{
constexpr int wholeItem = 0;
// The clip rectangle with the pen's width around it, which shape bounds include.
const wxRect clipRect(-51, -51, 902, 702);

const char* const springSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='20'>"
                              "<path fill='none' stroke='black' d='M0,10 H15 L20,2 L30,18 L40,2 L50,18 L60,2 L70,18 "
                              "L80,2 L85,10 H100'/></svg>";

// A figure seen through a view zoomed a million times: a filled circle whose
// rim crosses the bottom of the view, a line many screens long, a polygon
// with a far vertex, a dimension line with arrowheads at both ends and an SVG
// symbol turned upright in a box on the left. Each is one item whose shapes
// go to the shape cache.
class ClippedDrawingEndToEnd : public testing::Test
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        ASSERT_TRUE(zoom.SetModelScale(1e6));
        zoom.SetVisibleDeviceRect(wxRect(0, 0, 800, 600));
        dc.visibleRect = wxRect(0, 0, 800, 600);
        origin = zoom.DevicePixelToModel(wxPoint(0, 0));
        pixel = s_vector_sub(zoom.DevicePixelToModel(wxPoint(1, 1)), origin);
        std::ofstream(symbolFile) << springSvg;
    }
    void TearDown() override { std::filesystem::remove(symbolFile); }

    // The model point that the view shows at the device position (x, y).
    s_point Model(double x, double y) const
    {
        return s_point(origin.x + ZRReal(x) * pixel.x, origin.y + ZRReal(y) * pixel.y);
    }
    s_point Device(double x, double y) const { return zoom.ModelToDevice(Model(x, y)); }

    template <class Drawer>
    void DrawItem(const tqItemPtr& item, Drawer draw)
    {
        dc.BeginRecording(wholeItem);
        draw();
        if (dc.EndRecording() == 0)
            cache.StoreItemShapes(item, dc.shapes);
    }

    void DrawFigure()
    {
        dc.SetPen(*wxBLACK_PEN);
        DrawItem(disc, [&] {
            // Radius 100 model units: 1e8 pixels; the rim passes (400, 550).
            const ZRReal radius = ZRReal(100);
            const s_point centre(Model(400, 550).x, Model(400, 550).y - radius);
            const s_point c = zoom.ModelToDevice(centre);
            const ZRReal r = ZRReal(zoom.GetModelScale()) * radius;
            dc.SetBrush(*wxBLACK_BRUSH);
            dc.DrawConic(s_point(c.x - r, c.y - r), s_vector(ZRReal(2) * r, ZRReal(2) * r));
        });
        DrawItem(line, [&] { dc.DrawSegment(Device(-1e9, 100), Device(1e9, 100)); });
        DrawItem(polygon, [&] {
            dc.SetBrush(*wxBLACK_BRUSH);
            const s_point points[3] = {Device(200, 200), Device(1e9, 300), Device(200, 400)};
            dc.DrawClippedPolygon(3, points, 0, 0, true, wxODDEVEN_RULE);
        });
        DrawItem(dimension, [&] {
            dc.SetBrush(*wxBLACK_BRUSH);
            dc.DrawArrowLine(Device(100, 480), Device(700, 480), 1, 6, 12);
            dc.DrawArrowLine(Device(700, 480), Device(100, 480), 1, 6, 12);
        });
        DrawItem(symbol, [&] {
            // The cache lives as long as the program: the first drawing loads.
            LoadSvgSymbol(symbolName);
            ASSERT_TRUE(IsSvgSymbolLoaded(symbolName));
            DrawSvgSymbol(symbolName, &dc, SymbolToDevice());
        });
    }

    // The symbol turned a quarter turn and fitted into the box (30, 150) to
    // (170, 450) by its bounds.
    transform SymbolToDevice() const
    {
        const wxRealRect b = GetSvgSymbolBounds(symbolName);
        const double scale = std::min(140 / b.height, 300 / b.width);
        const transform toOrigin = transform::make_translation(s_vector(-(b.x + b.width / 2), -(b.y + b.height / 2)));
        const transform turn = transform::make_rotation(ZRReal(std::numbers::pi / 2));
        const transform toBox = transform::make_translation(s_vector(100, 300));
        return transform_compose(toBox,
                                 transform_compose(transform::make_uniform_scaling(scale), transform_compose(turn, toOrigin)));
    }

    wxPoint SymbolPixel(double x, double y) const
    {
        return bzDC::ToPixel(SymbolToDevice().apply_to_point(s_point(ZRReal(x), ZRReal(y))));
    }

    bool Picks(const tqItemPtr& item, const wxPoint& p)
    {
        std::vector<tqShapeCache::ItemTarget> pairs;
        cache.GetTargetsTouchingRect(pairs, wxRect(p.x - 1, p.y - 1, 3, 3));
        for (const auto& [weak, target] : pairs)
            if (weak.lock() == item && target == wholeItem)
                return true;
        return false;
    }

    RenderTestCanvas canvas;
    bzDC& dc = canvas.Context();
    tqZoom zoom;
    tqShapeCache cache;
    s_point origin{0, 0};
    s_vector pixel{0, 0};
    const std::filesystem::path symbolFile = std::filesystem::temp_directory_path() / "quorrin-end-to-end-spring.svg";
    const wxString symbolName = wxString(symbolFile.string());
    tqItemPtr disc = std::make_shared<TestItem>();
    tqItemPtr line = std::make_shared<TestItem>();
    tqItemPtr polygon = std::make_shared<TestItem>();
    tqItemPtr dimension = std::make_shared<TestItem>();
    tqItemPtr symbol = std::make_shared<TestItem>();
};

TEST_F(ClippedDrawingEndToEnd, EveryPartIsDrawnWhereItBelongs)
{
    ASSERT_NEAR(Device(400, 300).x.Value(), 400, 1e-6);
    ASSERT_NEAR(Device(400, 300).y.Value(), 300, 1e-6);
    DrawFigure();
    const wxImage image = canvas.Snapshot();
    for (int x = 10; x < 800; x += 45)
    {
        // The rim within a pixel of row 550 (the circle is nearly flat over
        // 800 pixels), filled below and empty above.
        EXPECT_TRUE(RenderTestCanvas::InkNear(image, x, 550)) << x;
        EXPECT_FALSE(RenderTestCanvas::IsInk(image, x, 546)) << x;
        EXPECT_TRUE(RenderTestCanvas::IsInk(image, x, 580)) << x;
        EXPECT_TRUE(RenderTestCanvas::IsInk(image, x, 100)) << x;
    }
    // The polygon's edges run to the right border, its inside is filled.
    for (int x = 250; x < 800; x += 50)
    {
        EXPECT_TRUE(RenderTestCanvas::InkNear(image, x, 200)) << x;
        EXPECT_FALSE(RenderTestCanvas::IsInk(image, x, 195)) << x;
        EXPECT_TRUE(RenderTestCanvas::IsInk(image, x, 300)) << x;
        EXPECT_FALSE(RenderTestCanvas::IsInk(image, x, 405)) << x;
    }
    // Filled heads at both ends of the dimension line.
    for (int x : {105, 695})
    {
        EXPECT_TRUE(RenderTestCanvas::IsInk(image, x, 479)) << x;
        EXPECT_TRUE(RenderTestCanvas::IsInk(image, x, 481)) << x;
    }
    EXPECT_TRUE(RenderTestCanvas::IsInk(image, 110, 483));
    EXPECT_FALSE(RenderTestCanvas::IsInk(image, 110, 489));
    EXPECT_FALSE(RenderTestCanvas::IsInk(image, 400, 484));
    // The symbol's leads and a zigzag corner, turned upright.
    for (const wxPoint& p : {SymbolPixel(7.5, 10), SymbolPixel(92.5, 10), SymbolPixel(30, 18), SymbolPixel(25, 10)})
        EXPECT_TRUE(RenderTestCanvas::InkNear(image, p.x, p.y)) << p.x << ", " << p.y;
    EXPECT_FALSE(RenderTestCanvas::InkNear(image, SymbolPixel(30, 5).x, SymbolPixel(30, 5).y));
}

TEST_F(ClippedDrawingEndToEnd, RecordedShapesStayInTheClipRectangle)
{
    DrawFigure();
    for (const tqItemPtr& item : {disc, line, polygon, dimension, symbol})
    {
        bzShapeSet shapes;
        ASSERT_TRUE(cache.GetItemShapes(item, shapes));
        const bzShapeSet::ShapeList* list = shapes.GetTargetShapes(wholeItem);
        ASSERT_NE(list, nullptr);
        ASSERT_FALSE(list->IsEmpty());
        for (size_t i = 0; i < list->GetCount(); ++i)
        {
            const wxRect b = list->GetShape(i)->GetBounds();
            EXPECT_TRUE(RectContainsRect(clipRect, b)) << i << ": " << b.x << ", " << b.y << ", " << b.width << ", "
                                                      << b.height;
        }
    }
}

TEST_F(ClippedDrawingEndToEnd, PickingFindsTheSymbolAndTheDisc)
{
    DrawFigure();
    EXPECT_TRUE(Picks(symbol, SymbolPixel(7.5, 10)));
    EXPECT_FALSE(Picks(symbol, SymbolPixel(30, 5)));
    EXPECT_TRUE(Picks(disc, wxPoint(400, 590)));
    EXPECT_FALSE(Picks(disc, wxPoint(400, 520)));
    EXPECT_TRUE(Picks(line, wxPoint(5, 100)));
}
} // namespace
