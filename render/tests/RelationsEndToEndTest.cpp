// A figure of relations, transformations and vectors made through the
// document's operations, drawn, recorded and picked on the stage as the view
// does it.

#include "algebra/scalar/SymScalar.h"
#include "document/items/tqMultiConstraint.h"
#include "document/items/tqTransform.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/transformations/tqTransformImages.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/ImageValidationSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <wx/app.h>

namespace
{
class RelationsEndToEnd : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        congruent1 = Segment(Point(-28, 18), Point(-20, 18));
        congruent2 = Segment(Point(-28, 12), Point(-20, 12));
        congruence = Tool("Congruent",
                          [&] { return document->AddCongruenceConstraint(congruent1, congruent2, true); });
        // Drawn in opposite directions.
        parallel1 = Segment(Point(-14, 18), Point(-6, 18));
        parallel2 = Segment(Point(-6, 12), Point(-14, 12));
        parallel =
            Tool("Parallel", [&] { return document->AddParallelConstraint(parallel1, parallel2, true); });
        across = Line(0, 1, -15);
        upright = Line(1, 0, -10);
        perpendicular =
            Tool("Perpendicular", [&] { return document->AddPerpendicularConstraint(across, upright); });
        const tqItemPtr centre = Point(22, 15);
        const tqItemPtr rim = Point(22, 19);
        circle = Tool("Circle", [&] { return document->AddCircle(centre, rim); });
        touching = Line(0, 1, -11);
        tangency = Tool("Tangent", [&] { return document->AddTangency(touching, circle, tqItemWeakPtr()); });
        vector = Tool("Vector", [&] { return document->AddVector(Point(-25, -5), Point(-15, -5)); });
        coefficients =
            Tool("Components",
                 [&] { return document->AddVectorCoefficientMeasure(vector, 0, nullptr, nullptr, false); });
        moved = Point(-5, -5);
        const tqItemPtr pivot = Point(-8, -10);
        // 30 degrees as typed in degrees.
        const SymExpression thirty(SymScalarDivide(SymScalar(30) * SymScalar::Pi(), SymScalar(180)));
        rotation = Tool("Rotate",
                        [&] { return document->AddRotation({moved}, pivot, tqValueObjectPtr(thirty, 0)); });
        ASSERT_TRUE(rotation);
        // The angle moved clear of the centre's name.
        dynamic_cast<tqAttachedItem&>(*rotation).SetAttachPoint(s_point(ZRReal(-3), ZRReal(-14)), 0);
        translation = Tool("Translate", [&] { return document->AddTranslation({moved}, vector); });
        mirror = Segment(Point(5, -15), Point(15, -15));
        reflection = Tool("Reflect", [&] { return document->AddReflection({moved}, mirror); });
        const tqItemPtr focus = Point(20, -5);
        dilation = Tool("Dilate",
                        [&] {
                            return document->AddDilation({moved}, focus,
                                                         tqValueObjectPtr(SymExpression(SymScalar(2)), 0));
                        });
        ASSERT_TRUE(congruence && parallel && perpendicular && tangency && coefficients && rotation &&
                    translation && reflection && dilation);
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
        DrawItems();
        shot = canvas.Snapshot();
    }

    tqItemPtr Line(double a, double b, double c)
    {
        return Tool("Add Line", [&] { return document->AddLineInfinite(s_line(a, b, c), {}); });
    }
    wxPoint Pixel(double x, double y) const { return zoom.ModelToDevicePixel(s_point(ZRReal(x), ZRReal(y))); }
    bool Ink(const wxPoint& p) const { return RenderTestCanvas::IsInk(shot, p.x, p.y); }
    int Unit(const tqItemPtr& item) { return GetItemCharWidth(&Dc(), &zoom, item.get()); }
    static wxPoint Centre(const wxRect& r) { return wxPoint(r.x + r.width / 2, r.y + r.height / 2); }

    // The recorded segments of the item's sub-part.
    std::vector<wxRect> Segments(const tqItemPtr& item, int subPart) const
    {
        const bzShapeSet shapes = ShapesOf(item);
        const std::vector<std::string> kinds = ShapeKinds(shapes, subPart);
        std::vector<wxRect> found;
        for (size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i] == "Segment")
                found.push_back(ShapeBounds(shapes, subPart, i));
        return found;
    }

    tqItemPtr congruent1, congruent2, congruence, parallel1, parallel2, parallel, across, upright,
        perpendicular;
    tqItemPtr circle, touching, tangency, vector, coefficients, moved, rotation, translation, mirror,
        reflection;
    tqItemPtr dilation;
    wxImage shot;
};

TEST_F(RelationsEndToEnd, TicksCrossEachCongruentSegmentAtItsMidpoint)
{
    const int unit = Unit(congruence);
    EXPECT_EQ(SubPartsOf(congruence), (std::set<int>{1, 2}));
    for (const double y : {18.0, 12.0})
    {
        const wxPoint middle = Pixel(-24, y);
        EXPECT_TRUE(Ink(middle + wxPoint(0, -unit + 1))) << y;
        EXPECT_TRUE(Ink(middle + wxPoint(0, unit - 1))) << y;
        // Beside the tick the segment alone.
        EXPECT_FALSE(Ink(Pixel(-22, y) + wxPoint(0, -unit + 1))) << y;
    }
}

TEST_F(RelationsEndToEnd, TheChevronsOfBothParallelSegmentsPointTheSameWay)
{
    EXPECT_EQ(SubPartsOf(parallel), (std::set<int>{1, 2}));
    for (const int member : {1, 2})
    {
        const std::vector<wxRect> arms = Segments(parallel, member);
        ASSERT_EQ(arms.size(), 2u) << "one chevron of two arms";
        // Pointing along the first segment, to the right: the tip, where
        // both arms end on the right, at the midpoint.
        EXPECT_NEAR(arms[0].GetRight(), Pixel(-10, 0).x, 2) << member;
        EXPECT_NEAR(arms[1].GetRight(), Pixel(-10, 0).x, 2) << member;
        EXPECT_LT(arms[0].GetLeft(), Pixel(-10, 0).x - 4) << member;
    }
}

TEST_F(RelationsEndToEnd, TheRightAnglesCornerIsAtTheLinesCrossing)
{
    const std::vector<wxRect> sides = Segments(perpendicular, 0);
    ASSERT_EQ(sides.size(), 2u);
    // a-b runs down from a on the horizontal line, b-c left to c on the
    // vertical one; the bounds take in the pen on either side.
    const int pad = (sides[0].width - 1) / 2;
    const wxPoint corner(sides[1].GetLeft() + pad, sides[0].GetTop() + pad);
    EXPECT_NEAR(corner.x, Pixel(10, 15).x, 1);
    EXPECT_NEAR(corner.y, Pixel(10, 15).y, 1);
    EXPECT_EQ(Segments(tangency, 0).size(), 4u) << "the symbol and two dashed guides";
}

TEST_F(RelationsEndToEnd, TheVectorsHeadIsFilledAtItsEndPoint)
{
    EXPECT_EQ(SubPartsOf(vector), std::set<int>{1});
    const std::vector<std::string> kinds = ShapeKinds(ShapesOf(vector), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "SolidPolygon"), 1);
    const int unit = Unit(vector);
    const wxPoint end = Pixel(-15, -5);
    const int inside = static_cast<int>(3.2 * unit * 0.8);
    const int across = static_cast<int>(0.8 * unit * 0.5);
    for (const int dy : {-across, 0, across})
        EXPECT_TRUE(Ink(end + wxPoint(-inside, dy))) << dy;
}

TEST_F(RelationsEndToEnd, PickingTheSecondSegmentsTicksSelectsThatMemberAlone)
{
    const int unit = Unit(congruence);
    const std::shared_ptr<tqItemTarget> target = Pick(Pixel(-24, 12) + wxPoint(0, -unit + 2), 1);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetItem().lock(), congruence);
    EXPECT_EQ(target->GetSubPart(), 2);
    target->SetSelected(true);
    const auto& group = dynamic_cast<tqMultiConstraintBase&>(*congruence);
    EXPECT_TRUE(group.IsObjectSelected(1));
    EXPECT_FALSE(group.IsObjectSelected(0));
}

TEST_F(RelationsEndToEnd, TheRotationsLabelEditsItsAngle)
{
    const wxRect label = RecordedBounds(rotation, 1);
    ASSERT_FALSE(label.IsEmpty());
    const std::shared_ptr<tqItemTarget> target = Pick(Centre(label));
    ASSERT_TRUE(dynamic_cast<tqRotationTarget*>(target.get()));
    const std::shared_ptr<tqEditRequest> request = target->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_NE(request->text.Find("30"), wxNOT_FOUND) << request->text;
    EXPECT_EQ(request->angleValue, 1);
    EXPECT_EQ(request->textBox, label);
    const CheckedValue checked = CheckTypedValue(*ImageOf(rotation), document.Get(), rotation, L"x = 2");
    EXPECT_NE(checked.answer, 0);
    EXPECT_EQ(checked.message, "Input cannot be an equation.");
}

TEST_F(RelationsEndToEnd, TheDilationsArrowsAndFactorBothEditTheFactor)
{
    const wxRect arrows = RecordedBounds(dilation, 0);
    const wxRect factor = RecordedBounds(dilation, 1);
    ASSERT_FALSE(arrows.IsEmpty());
    ASSERT_FALSE(factor.IsEmpty());
    // On the right arm, clear of the centre point.
    const wxPoint arm(arrows.GetRight() - 2, Centre(arrows).y);
    const bzShapeSet shapes = ShapesOf(dilation);
    EXPECT_TRUE(shapes.TargetIntersectsRect(wxRect(arm.x - 1, arm.y - 1, 3, 3), 0));
    EXPECT_FALSE(shapes.TargetIntersectsRect(wxRect(arm.x - 1, arm.y - 1, 3, 3), 1));
    for (const wxPoint& at : {arm, Centre(factor)})
    {
        const std::shared_ptr<tqItemTarget> target = Pick(at, 1);
        ASSERT_TRUE(target);
        EXPECT_EQ(target->GetItem().lock(), dilation);
        EXPECT_TRUE(dynamic_cast<tqDilationTarget*>(target.get()));
        EXPECT_EQ(target->GetSubPart(), -1);
    }
}
} // namespace
