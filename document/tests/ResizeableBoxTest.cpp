// Boxes on the page: moving and resizing by the resize mask, keeping the
// aspect ratio, selection, equivalence, and the tie between the page
// rectangle and the model anchor.

#include "document/items/tqItemVisitor.h"
#include "document/items/tqResizeableBox.h"
#include "document/items/tqViewTransform.h"
#include "document/properties/CategoryDefaults.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/tests/DocumentTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace
{
class Box : public tqResizeableBox
{
public:
    explicit Box(const wxRect2DDouble& r) : tqResizeableBox(r) {}
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override
    {
        visitor.VisitItem(*this, self);
    }
    int GetCategory() const override { return DC_TEXT; }
    wxString GetTypeName() const override { return "box"; }
};

// page = scale * model + offset, with y turned downward.
class PanningView : public tqViewTransform
{
public:
    PanningView(double scale, double offsetX, double offsetY)
        : scale(scale), offsetX(offsetX), offsetY(offsetY)
    {
    }
    s_point ModelToPage(const s_point& p) const override
    {
        return s_point(scale * p.x.Value() + offsetX, offsetY - scale * p.y.Value());
    }
    s_point PageToModel(const s_point& p) const override
    {
        return s_point((p.x.Value() - offsetX) / scale, (offsetY - p.y.Value()) / scale);
    }
    // Device pixels are two per page unit.
    wxPoint PageToDevicePixel(const s_point& p) const override
    {
        return wxPoint(int(std::lround(2 * p.x.Value())), int(std::lround(2 * p.y.Value())));
    }
    double scale;
    double offsetX;
    double offsetY;
};

void ExpectRect(const wxRect2DDouble& r, double x, double y, double width, double height)
{
    EXPECT_DOUBLE_EQ(r.m_x, x);
    EXPECT_DOUBLE_EQ(r.m_y, y);
    EXPECT_DOUBLE_EQ(r.m_width, width);
    EXPECT_DOUBLE_EQ(r.m_height, height);
}

TEST(ResizeableBox, StartsUnselectedKeepingItsOwnRatio)
{
    const Box box(wxRect2DDouble(10, 20, 40, 20));
    EXPECT_EQ(box.GetResizeMask(), 0);
    EXPECT_FALSE(box.IsSelected());
    EXPECT_EQ(box.GetAspectMode(), tqResizeableBox::KeepByDraggedEdges);
    EXPECT_DOUBLE_EQ(box.GetAspectRatio(), 2.0);
    EXPECT_FALSE(box.IsAnchorValid());
    EXPECT_TRUE(box.ShowsResizeHandles());
}

TEST(ResizeableBox, SelectionIsTheWholeBoxMask)
{
    Box box(wxRect2DDouble(0, 0, 10, 10));
    EXPECT_TRUE(box.SetSelected(true));
    EXPECT_EQ(box.GetResizeMask(), tqResizeableBox::WholeBox);
    EXPECT_TRUE(box.IsSelected());
    EXPECT_TRUE(box.SetSelected(false));
    EXPECT_EQ(box.GetResizeMask(), 0);
    EXPECT_FALSE(box.IsSelected());
}

struct MoveCase
{
    const char* what;
    int mask;
    int count;
    double dx;
    double dy;
    int aspectMode;
    double aspectRatio;
    bool aspectKeyDown;
    double x, y, width, height;
};

class BoxMove : public testing::TestWithParam<MoveCase>
{
};

// Every case starts from a 40 x 20 box at (100, 50).
TEST_P(BoxMove, GivesTheRectangle)
{
    const MoveCase& c = GetParam();
    Box box(wxRect2DDouble(100, 50, 40, 20));
    box.SetAspectRatio(c.aspectMode, c.aspectRatio);
    box.SetResizeMask(c.mask);
    box.MoveBox(s_vector(c.dx, c.dy), c.count, c.aspectKeyDown);
    ExpectRect(box.GetPageRect(), c.x, c.y, c.width, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxMove,
    testing::Values(
        MoveCase{"whole box", 15, 1, 5, -7, 3, 2, true, 105, 43, 40, 20},
        MoveCase{"several items move together whatever the mask", 2, 2, 5, 5, 3, 2, true, 105, 55, 40, 20},
        MoveCase{"right edge past the left one turns over", 2, 1, -60, 0, 3, 0, false, 80, 50, 20, 20},
        MoveCase{"left edge", 1, 1, 10, 3, 3, 0, false, 110, 50, 30, 20},
        MoveCase{"bottom edge above the top", 8, 1, 0, -30, 3, 0, false, 100, 40, 40, 10},
        MoveCase{"top and left corner", 5, 1, -10, -10, 3, 0, false, 90, 40, 50, 30},
        MoveCase{"ratio kept by a vertical edge", 2, 1, 20, 0, 3, 2, true, 100, 50, 60, 30},
        MoveCase{"ratio not kept without the key", 2, 1, 20, 0, 3, 2, false, 100, 50, 60, 20},
        MoveCase{"ratio kept by a horizontal edge", 8, 1, 0, 10, 3, 2, true, 100, 50, 60, 30},
        MoveCase{"ratio kept by width", 8, 1, 0, 10, 1, 2, true, 100, 50, 40, 20},
        MoveCase{"ratio kept by height", 2, 1, 20, 0, 2, 2, true, 100, 50, 40, 20},
        MoveCase{"no ratio to keep", 2, 1, 20, 0, 3, 0, true, 100, 50, 60, 20},
        MoveCase{"a box squeezed flat keeps no ratio", 8, 1, 0, -20, 3, 2, true, 100, 50, 40, 0}),
    [](const testing::TestParamInfo<MoveCase>& info) { return "Case" + std::to_string(info.index); });

TEST(ResizeableBox, AskedTheInstalledKeyStateWhenDragged)
{
    Box box(wxRect2DDouble(100, 50, 40, 20));
    box.SetResizeMask(tqResizeableBox::RightEdge);
    bool held = true;
    tqResizeableBox::InstallAspectKeyState([&held] { return held; });
    box.MoveBox(s_vector(20, 0), 1);
    ExpectRect(box.GetPageRect(), 100, 50, 60, 30);
    held = false;
    box.MoveBox(s_vector(20, 0), 1);
    ExpectRect(box.GetPageRect(), 100, 50, 80, 30);
    tqResizeableBox::InstallAspectKeyState(nullptr);
    box.MoveBox(s_vector(20, 0), 1);
    ExpectRect(box.GetPageRect(), 100, 50, 100, 30);
}

TEST(ResizeableBox, ConstrainAspectNeverMovesTheCorner)
{
    Box box(wxRect2DDouble(0, 0, 40, 20));
    ExpectRect(box.ConstrainAspect(7, 9, 60, 20, tqResizeableBox::LeftEdge, true), 7, 9, 60, 30);
}

struct EquivalenceCase
{
    double otherX;
    bool equivalent;
};

class BoxEquivalence : public testing::TestWithParam<EquivalenceCase>
{
};

TEST_P(BoxEquivalence, ComparesInStepsOfATenThousandth)
{
    const auto first = std::make_shared<Box>(wxRect2DDouble(1.00005, 2, 3, 4));
    const auto second = std::make_shared<Box>(wxRect2DDouble(GetParam().otherX, 2, 3, 4));
    EXPECT_EQ(first->IsEquivalent(second), GetParam().equivalent);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxEquivalence,
                         testing::Values(EquivalenceCase{1.00005, true}, EquivalenceCase{1.00009, true},
                                         EquivalenceCase{1.00001, true}, EquivalenceCase{1.00011, false},
                                         EquivalenceCase{0.99999, false}, EquivalenceCase{1.5, false}));

TEST(ResizeableBox, IsNotEquivalentToItselfNorToOtherItems)
{
    const auto box = std::make_shared<Box>(wxRect2DDouble(1, 2, 3, 4));
    const auto item = std::make_shared<TestItem>();
    EXPECT_FALSE(box->IsEquivalent(box));
    EXPECT_FALSE(box->IsEquivalent(item));
    EXPECT_FALSE(box->IsEquivalent(tqItemWeakPtr()));
}

TEST(ResizeableBox, UnpinnedFollowsItsAnchorWhenTheViewPans)
{
    Box box(wxRect2DDouble(30, 40, 10, 10));
    PanningView view(2, 10, 100);
    ExpectRect(box.GetRect(&view), 30, 40, 10, 10);
    EXPECT_TRUE(box.IsAnchorValid());
    EXPECT_DOUBLE_EQ(box.GetAnchorPoint().x.Value(), 10);
    EXPECT_DOUBLE_EQ(box.GetAnchorPoint().y.Value(), 30);
    view.offsetX = 25;
    view.offsetY = 80;
    ExpectRect(box.GetRect(&view), 45, 20, 10, 10);
}

TEST(ResizeableBox, PinnedKeepsItsPageRectangleWhenTheViewPans)
{
    Box box(wxRect2DDouble(30, 40, 10, 10));
    tqDisplayProperties pinned;
    pinned.SetPinned(true);
    box.SetDisplayProperties(pinned);
    PanningView view(2, 10, 100);
    box.GetRect(&view);
    view.offsetX = 25;
    ExpectRect(box.GetRect(&view), 30, 40, 10, 10);
    EXPECT_DOUBLE_EQ(box.GetAnchorPoint().x.Value(), 2.5);
}

TEST(ResizeableBox, TakesItsAnchorAgainAfterAMove)
{
    Box box(wxRect2DDouble(30, 40, 10, 10));
    PanningView view(2, 10, 100);
    box.GetRect(&view);
    box.SetSelected(true);
    box.MoveBox(s_vector(4, 6), 1);
    EXPECT_FALSE(box.IsAnchorValid());
    ExpectRect(box.GetRect(&view), 34, 46, 10, 10);
    EXPECT_DOUBLE_EQ(box.GetAnchorPoint().x.Value(), 12);
    EXPECT_DOUBLE_EQ(box.GetAnchorPoint().y.Value(), 27);
}

TEST(ResizeableBox, WithoutATransformKeepsItsRectangleAndAnchor)
{
    Box box(wxRect2DDouble(30, 40, 10, 10));
    box.SetAnchor(s_point(1, 1));
    ExpectRect(box.GetRect(nullptr), 30, 40, 10, 10);
    box.AnchorFromRect(nullptr);
    EXPECT_DOUBLE_EQ(box.GetAnchorPoint().x.Value(), 1);
}

TEST(ResizeableBox, SpansTheDevicePixelsOfItsCorners)
{
    const Box box(wxRect2DDouble(10.2, 5, 20, 7.4));
    const PanningView view(1, 0, 0);
    EXPECT_EQ(box.GetDeviceRect(view), wxRect(wxPoint(20, 10), wxPoint(60, 25)));
}
} // namespace
