#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUIObject.h"
#include "document/tests/DocumentTestSupport.h"
#include "render/formula/bzMath2D.h"
#include "render/images/base/FormulaPlacement.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/RenderTestCanvas.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
RefCountPtr Layout(const wchar_t* text)
{
    return Parsed(text).Object()->BuildLayout(LayoutOptions{});
}

// A canvas recording under sub-part 1, and the size the layout of x^2+1
// measures on it by itself.
class FormulaPlacement : public testing::Test
{
protected:
    void SetUp() override
    {
        dc.visibleRect = wxRect(0, 0, 400, 300);
        bzMath2D display(&dc, attributes);
        const MathDisplayScope scope(&display);
        MathEditSession editor(layout);
        editor.Measure();
        layoutSize = wxSize(LayoutOf(editor.root).box.width, LayoutOf(editor.root).box.height);
        dc.BeginRecording(1);
    }

    std::vector<wxRect> Recorded()
    {
        dc.EndRecording();
        return SolidRects(dc.shapes, 1);
    }

    RenderTestCanvas canvas{400, 300};
    bzDC& dc = canvas.Context();
    DrawAttributes attributes = FormulaAttributes();
    RefCountPtr layout = Layout(L"x^2+1");
    wxSize layoutSize;
};

struct PlacementCase
{
    const char* what;
    int flags;
    // The rectangle's top-left corner for a box of the size, placed at (10, 20).
    wxPoint (*corner)(const wxSize& box);
};

class Placements : public FormulaPlacement, public testing::WithParamInterface<PlacementCase>
{
};

TEST_P(Placements, PutTheBoxOnePixelLargerThanTheLayoutAroundThePoint)
{
    const PlacementCase& c = GetParam();
    const wxRect rect = DrawFormulaAt(&dc, layout, wxPoint(10, 20), attributes, c.flags);
    ASSERT_GT(layoutSize.x, 0);
    EXPECT_EQ(rect.GetSize(), wxSize(layoutSize.x + 1, layoutSize.y + 1));
    EXPECT_EQ(rect.GetTopLeft(), c.corner(rect.GetSize()));
    // The texts record their own boxes first, then the box is recorded whole.
    const std::vector<wxRect> recorded = Recorded();
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(recorded.back(), rect);
    for (const wxRect& text : recorded)
        EXPECT_TRUE(rect.Contains(text));
    const wxRect ink = canvas.InkBounds();
    EXPECT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(rect.Contains(wxRect(ink).Intersect(wxRect(0, 0, 400, 300))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Placements,
    testing::Values(PlacementCase{"top left", 0, [](const wxSize&) { return wxPoint(10, 20); }},
                    PlacementCase{"centred", FormulaCentred,
                                  [](const wxSize& s) { return wxPoint(10 - s.x / 2, 20 - s.y / 2); }},
                    PlacementCase{"left middle", FormulaAnchorLeftMiddle,
                                  [](const wxSize& s) { return wxPoint(10, 20 - s.y / 2); }}),
    CaseNameOf());

TEST_F(FormulaPlacement, CentredAndLeftMiddleBoxesHaveTheirMiddleOnThePoint)
{
    const wxRect centred = MeasureFormulaAt(&dc, layout, wxPoint(200, 150), attributes, FormulaCentred);
    EXPECT_NEAR(centred.x + centred.width / 2.0, 200, 0.5);
    EXPECT_NEAR(centred.y + centred.height / 2.0, 150, 0.5);
    const wxRect leftMiddle =
        MeasureFormulaAt(&dc, layout, wxPoint(200, 150), attributes, FormulaAnchorLeftMiddle);
    EXPECT_EQ(leftMiddle.x, 200);
    EXPECT_NEAR(leftMiddle.y + leftMiddle.height / 2.0, 150, 0.5);
}

TEST_F(FormulaPlacement, MeasuringDrawsAndRecordsNothing)
{
    const wxRect drawnless = MeasureFormulaAt(&dc, layout, wxPoint(10, 20), attributes, 0);
    EXPECT_EQ(drawnless.GetTopLeft(), wxPoint(10, 20));
    EXPECT_EQ(MeasureFormulaSize(&dc, layout, attributes), drawnless.GetSize());
    EXPECT_TRUE(Recorded().empty());
    EXPECT_EQ(canvas.InkBounds(), wxRect(0, 0, 0, 0));
}

TEST_F(FormulaPlacement, LeavesTypesetModeAndFifteenDigitsInTheCallersRecord)
{
    attributes.mode = 1;
    attributes.precision = 4;
    DrawFormulaAt(&dc, layout, wxPoint(10, 20), attributes, 0);
    EXPECT_EQ(attributes.mode, 0);
    EXPECT_EQ(attributes.precision, 15);
}

TEST_F(FormulaPlacement, WithoutContextOrLayoutIsAnEmptyRectangle)
{
    EXPECT_EQ(DrawFormulaAt(nullptr, layout, wxPoint(10, 20), attributes, 0), wxRect(0, 0, 0, 0));
    EXPECT_EQ(DrawFormulaAt(&dc, RefCountPtr(), wxPoint(10, 20), attributes, 2), wxRect(0, 0, 0, 0));
    bzDC unwrapped;
    EXPECT_EQ(DrawFormulaAt(&unwrapped, layout, wxPoint(10, 20), attributes, 0), wxRect(0, 0, 0, 0));
    EXPECT_TRUE(Recorded().empty());
}

struct PointCase
{
    const char* what;
    double x;
    double y;
    wxPoint pixel;
};

class PointPlacements : public FormulaPlacement, public testing::WithParamInterface<PointCase>
{
};

TEST_P(PointPlacements, RoundThePointHalfAwayFromZero)
{
    const PointCase& c = GetParam();
    const wxRect atPoint = DrawFormulaAtPoint(&dc, layout, s_point(ZRReal(c.x), ZRReal(c.y)), attributes, 0);
    EXPECT_EQ(atPoint.GetTopLeft(), c.pixel);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointPlacements,
                         testing::Values(PointCase{"halves", 9.5, 19.5, wxPoint(10, 20)},
                                         PointCase{"negative halves", -2.5, 2.5, wxPoint(-3, 3)},
                                         PointCase{"below halves", 9.49, -9.49, wxPoint(9, -9)}),
                         CaseNameOf());

} // namespace
