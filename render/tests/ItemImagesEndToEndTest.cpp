// A figure of points, lines, distances, coordinates and an incidence made
// through the document's operations, drawn, recorded and picked on the
// stage as the view does it.

#include "algebra/scalar/SymScalar.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqRelationItems.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "render/images/base/tqEditRequest.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/ImageValidationSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <wx/app.h>

namespace
{
class ItemImagesEndToEnd : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        a = Point(0, 0);
        b = Point(4, 0);
        c = Point(2, 3);
        ab = Segment(a, b);
        ASSERT_TRUE(ab);
        tqDisplayProperties props = ab->GetDisplayProperties();
        props.SetArrowPlacement(4);
        ab->SetDisplayProperties(props);
        // 3x - 2y = 0 runs through A and C.
        line = Tool("Add Line", [&] {
            return document->AddLineInfinite(s_line(ZRReal(3), ZRReal(-2), ZRReal(0)), {});
        });
        {
            tqDocUndo step(document.Get(), "Axes");
            axis = document->EnsureHorizontalAxis().lock();
        }
        constraint = Tool("Add Distance", [&] {
            return document->AddDistanceConstraint(a, b, tqValueObjectPtr(SymExpression(SymScalar(4)), 0));
        });
        measure = Tool("Add Distance",
                       [&] { return document->AddDistanceMeasure(c, ab, 1, nullptr, nullptr, false); });
        coordinates =
            Tool("Add Coordinates", [&] { return document->AddCoordinateMeasure(c, 1, nullptr, nullptr, false); });
        onLine = Point(-2, -3);
        incidence = Tool("Add Incidence", [&] { return document->AddIncidence(onLine, line); });
        ASSERT_TRUE(line && axis && constraint && measure && coordinates && incidence);
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
        // An incidence shows while it is selected.
        Select({incidence});
        DrawItems();
        shot = canvas.Snapshot();
    }

    wxColour PixelAt(const wxPoint& p) const
    {
        return wxColour(shot.GetRed(p.x, p.y), shot.GetGreen(p.x, p.y), shot.GetBlue(p.x, p.y));
    }

    wxPoint Pixel(double x, double y) const { return zoom.ModelToDevicePixel(s_point(ZRReal(x), ZRReal(y))); }

    static wxPoint Centre(const wxRect& r) { return wxPoint(r.x + r.width / 2, r.y + r.height / 2); }

    tqItemPtr a, b, c, onLine, ab, line, axis, constraint, measure, coordinates, incidence;
    wxImage shot;
};

TEST_F(ItemImagesEndToEnd, DiscsAreFilledInThePointColourToTheirRadius)
{
    // The lines made after the points cross them; the points are painted
    // again on top, so their discs are seen whole.
    for (const tqItemPtr& point : {a, b, c})
        ImageOf(point)->Draw(&Dc(), &zoom, point);
    shot = canvas.Snapshot();
    for (const tqItemPtr& point : {a, b, c})
    {
        const tqDisplayProperties& props = point->GetDisplayProperties();
        const wxColour colour = props.GetPointColour(0);
        const int radius = std::max(1, static_cast<int>(props.GetPointSize(0) * zoom.GetSizeScale().Value()));
        s_point at(0, 0);
        point->GetPosition(at);
        const wxPoint centre = zoom.ModelToDevicePixel(at);
        for (const wxPoint& step : {wxPoint(1, 0), wxPoint(-1, 0), wxPoint(0, 1), wxPoint(0, -1)})
        {
            const wxPoint inside(centre.x + step.x * (radius - 1), centre.y + step.y * (radius - 1));
            EXPECT_EQ(PixelAt(inside).GetRGB(), colour.GetRGB()) << "inside " << inside.x << "," << inside.y;
            const wxPoint beyond(centre.x + step.x * (radius + 3), centre.y + step.y * (radius + 3));
            EXPECT_NE(PixelAt(beyond).GetRGB(), colour.GetRGB()) << "beyond " << beyond.x << "," << beyond.y;
        }
        EXPECT_EQ(ShapeKinds(ShapesOf(point), 1), std::vector<std::string>{"SolidCircle"});
    }
}

TEST_F(ItemImagesEndToEnd, TheSegmentRunsBetweenItsHeadsAndTheLineAcrossTheClipRegion)
{
    const wxPoint from = Pixel(0, 0);
    const wxPoint to = Pixel(4, 0);
    for (int x = from.x; x <= to.x; ++x)
        EXPECT_TRUE(RenderTestCanvas::IsInk(shot, x, from.y)) << x;
    const std::vector<std::string> kinds = ShapeKinds(ShapesOf(ab), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "SolidPolygon"), 2);

    const wxRect clip = Dc().GetClipRect();
    const wxRect drawn = RecordedBounds(line, 1);
    EXPECT_LE(drawn.GetTop(), clip.GetTop() + 1);
    EXPECT_GE(drawn.GetBottom(), clip.GetBottom() - 1);
}

TEST_F(ItemImagesEndToEnd, TheDistanceConstraintRecordsItsTextAndItsBrokenDimensionLine)
{
    EXPECT_EQ(ShapeKinds(ShapesOf(constraint), 1), std::vector<std::string>{"SolidRect"});
    const wxRect text = RecordedBounds(constraint, 1);
    const bzShapeSet shapes = ShapesOf(constraint);
    const std::vector<std::string> symbol = ShapeKinds(shapes, 0);
    ASSERT_EQ(std::count(symbol.begin(), symbol.end(), "SolidPolygon"), 2);
    for (size_t i = 0; i < symbol.size(); ++i)
    {
        const wxRect part = ShapeBounds(shapes, 0, i);
        EXPECT_FALSE(part.Intersects(text)) << "the dimension line stops short of the text";
        if (symbol[i] == "SolidPolygon")
            EXPECT_TRUE(RenderTestCanvas::IsInk(shot, Centre(part).x, Centre(part).y)) << "a filled head";
    }
    EXPECT_EQ(ShapeKinds(ShapesOf(incidence), 0), std::vector<std::string>(4, "Segment"));
}

TEST_F(ItemImagesEndToEnd, PickingFindsPointsSegmentsValueTextsAndSymbols)
{
    const std::shared_ptr<tqItemTarget> atC = Pick(Pixel(2, 3));
    ASSERT_TRUE(atC);
    EXPECT_EQ(atC->GetItem().lock(), c);
    const wxRect box(Pixel(2, 3).x - 2, Pixel(2, 3).y - 2, 5, 5);
    EXPECT_EQ(ImageOf(c)->GetPickPriority(c.get(), &zoom, &box), 1);
    EXPECT_EQ(ImageOf(line)->GetPickPriority(line.get(), &zoom, &box), 6);

    const std::shared_ptr<tqItemTarget> middle = Pick(Pixel(2, 0));
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->GetItem().lock(), ab);
    const wxRect nearMiddle(Pixel(2, 0).x - 2, Pixel(2, 0).y - 2, 6, 6);
    EXPECT_EQ(ImageOf(ab)->GetPickPriority(ab.get(), &zoom, &nearMiddle), 3);

    const std::shared_ptr<tqItemTarget> text = Pick(Centre(RecordedBounds(constraint, 1)));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetItem().lock(), constraint);
    EXPECT_EQ(text->GetSubPart(), 1);
    const std::shared_ptr<tqEditRequest> request = text->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::Symbolic);
    EXPECT_EQ(request->text, "4");

    // The first piece of the dimension line, from A's end towards the text.
    const wxRect piece = ShapeBounds(ShapesOf(constraint), 0, 0);
    const std::shared_ptr<tqItemTarget> symbol = Pick(wxPoint(piece.x + 3, Centre(piece).y), 1);
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->GetItem().lock(), constraint);
    EXPECT_EQ(symbol->GetSubPart(), 0);
    EXPECT_FALSE(symbol->GetEditRequest(document.Get()));

    const wxRect coordinateText = RecordedBounds(coordinates, 1);
    const std::shared_ptr<tqItemTarget> name =
        Pick(wxPoint(coordinateText.GetRight() - 2, Centre(coordinateText).y), 0);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetItem().lock(), coordinates);
    const std::shared_ptr<tqEditRequest> rename = name->GetEditRequest(document.Get());
    ASSERT_TRUE(rename);
    EXPECT_EQ(rename->GetKind(), tqEditRequest::OutputName);
}

TEST_F(ItemImagesEndToEnd, AnEquationTypedAsTheDistanceIsRefusedAndChangesNothing)
{
    const std::vector<wxString> steps = Entries();
    const CheckedValue checked = CheckTypedValue(*ImageOf(constraint), document.Get(), constraint, L"x = 1");
    EXPECT_NE(checked.answer, 0);
    EXPECT_EQ(checked.message, "Input cannot be an equation.");
    EXPECT_EQ(Entries(), steps);
    EXPECT_EQ(dynamic_cast<tqDistanceConstraint&>(*constraint).GetValueText(), "4");
}

} // namespace
