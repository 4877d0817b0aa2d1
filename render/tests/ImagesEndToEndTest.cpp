#include "algebra/parser/AlgebraParser.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDocPointServices.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/expressions/tqMath2D.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/tqLabel.h"
#include "document/items/tqPoint.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "render/context/GlyphDisplay.h"
#include "render/context/PixelRounding.h"
#include "render/formula/OffscreenFormulas.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/images/labels/tqResultImage.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>
#include <typeinfo>
#include <wx/app.h>

namespace
{
// Points A (0, 0) and B (4, 0) with their name labels, the symbolic
// distance between them evaluated to the end, and the formula x^2 + 1
// standing at (0, -3), drawn on the stage as the view draws them.
class ImagesEndToEnd : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        a = Point(0, 0);
        b = Point(4, 0);
        // Fixed points make the exact distance a number.
        for (const auto& [point, x] : {std::pair{a, 0}, std::pair{b, 4}})
            ASSERT_FALSE(document
                             ->AddCoordinateConstraint(
                                 point, tqValueObjectPtr(MakePointExpression(SymScalar(x), SymScalar(0)), 0))
                             .expired());
        distance = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, true).lock();
        ASSERT_TRUE(distance);
        {
            tqDocUpdateBatch batch(document.Get());
            document->RequestSymbolicRefresh();
        }
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
        formula = document->AddItem(
            std::make_shared<tqMath2D>(FormulaPlace(), AlgebraParser(true).Parse(L"x^2+1", false)));
        ASSERT_TRUE(formula);
    }

    static s_point FormulaPlace() { return s_point(ZRReal(0), ZRReal(-3)); }

    tqItemPtr LabelOf(const tqItemPtr& point) { return document->FindLabelForPoint(point).lock(); }

    // Whether every ink pixel within margin pixels around the rectangle lies
    // inside it, and it holds some.
    bool InkOnlyInside(const wxImage& image, const wxRect& r, int margin)
    {
        bool any = false;
        for (int y = r.y - margin; y < r.y + r.height + margin; ++y)
            for (int x = r.x - margin; x < r.x + r.width + margin; ++x)
                if (RenderTestCanvas::IsInk(image, x, y))
                {
                    if (!r.Contains(x, y))
                        return false;
                    any = true;
                }
        return any;
    }

    tqItemPtr a;
    tqItemPtr b;
    tqItemPtr distance;
    tqItemPtr formula;
};

TEST_F(ImagesEndToEnd, LabelTextsLieInsideTheirRecordedRectangles)
{
    // Only the labels' ink is looked at: the discs and coordinates drawn
    // beside them are left out.
    images.Register<tqPoint>(nullptr);
    images.Register<tqCoordinateConstraint>(nullptr);
    DrawItems();
    const wxImage image = canvas.Snapshot();
    for (const tqItemPtr& point : {a, b})
    {
        const tqItemPtr label = LabelOf(point);
        ASSERT_TRUE(label);
        EXPECT_TRUE(InkOnlyInside(image, RecordedBounds(label, 1), 6));
    }
}

TEST_F(ImagesEndToEnd, TheMeasuresValueLabelShowsNameArrowAndValueInOneRectangle)
{
    const tqResult result = distance->GetResultAt(0);
    ASSERT_EQ(result.state, ResultComplete);
    ASSERT_FALSE(result.name.Text().empty());
    const DrawAttributes attributes = MakeTextStyle(distance.get(), &zoom);
    const s_point anchor = zoom.ModelToDevice(dynamic_cast<tqAttachedItem&>(*distance).GetAttachPoint(0));

    Dc().BeginRecording(1);
    const wxRect r =
        tqResultImage().DrawLabelAt(&Dc(), result, anchor, attributes, LABEL_NAME | LABEL_CENTRED);
    Dc().EndRecording();

    // Name, arrow, one space and the formula 4, side by side.
    Dc().SetFont(*attributes.font);
    const wxSize name = MeasureNameFormula(result.name, attributes.font);
    const wxSize arrow = MeasureGlyph(&Dc(), GLYPH_IMPLIES);
    const wxSize four = Dc().MeasureFormula(AlgebraParser(true).Parse(L"4", false), attributes);
    EXPECT_EQ(r.width, name.x + arrow.x + tqResultImage::GetSpaceWidth(&Dc()) + four.x);
    EXPECT_LE(std::abs(r.x + r.width / 2 - RoundToPixel(anchor.x)), 1);
    EXPECT_LE(std::abs(r.y + r.height / 2 - RoundToPixel(anchor.y)), 1);

    ASSERT_EQ(SolidRects(Dc().shapes, 1), std::vector<wxRect>{r});
    const wxImage image = canvas.Snapshot();
    EXPECT_TRUE(InkOnlyInside(image, r, 20));
    // Each part has ink of its own: the name, the arrow and the value.
    const auto inkBetween = [&](int left, int right)
    {
        for (int x = left; x < right; ++x)
            for (int y = r.y; y < r.y + r.height; ++y)
                if (RenderTestCanvas::IsInk(image, x, y))
                    return true;
        return false;
    };
    EXPECT_TRUE(inkBetween(r.x, r.x + name.x));
    EXPECT_TRUE(inkBetween(r.x + name.x, r.x + name.x + arrow.x));
    EXPECT_TRUE(inkBetween(r.GetRight() + 1 - four.x, r.GetRight() + 1));
}

TEST_F(ImagesEndToEnd, TheFormulaIsCentredOnItsPlaceAndGrowsWithTheView)
{
    std::vector<int> widths;
    for (const double scale : {1.0, 2.0})
    {
        ZoomTo(scale);
        canvas.Wipe();
        DrawItems();
        const wxRect box = RecordedBounds(formula, 1);
        const wxPoint place = zoom.ModelToDevicePixel(FormulaPlace());
        EXPECT_LE(std::abs(box.x + box.width / 2 - place.x), 1) << scale;
        EXPECT_LE(std::abs(box.y + box.height / 2 - place.y), 1) << scale;
        EXPECT_TRUE(InkOnlyInside(canvas.Snapshot(), box, 4)) << scale;
        widths.push_back(box.width);
    }
    EXPECT_GE(widths[1], 1.8 * widths[0]);
    EXPECT_LE(widths[1], 2.2 * widths[0]);
}

TEST_F(ImagesEndToEnd, PickingFindsTheLabelTheFormulaOrNothing)
{
    DrawItems();
    const wxRect label = RecordedBounds(LabelOf(a), 1);
    const std::shared_ptr<tqItemTarget> picked =
        Pick(wxPoint(label.x + label.width / 2, label.y + label.height / 2));
    ASSERT_TRUE(std::dynamic_pointer_cast<tqLabelTarget>(picked));
    const std::shared_ptr<tqEditRequest> request = picked->Edit(document.Get(), &zoom);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::Label);
    EXPECT_EQ(request->text, "A");

    const wxRect box = RecordedBounds(formula, 1);
    const std::shared_ptr<tqItemTarget> plain = Pick(wxPoint(box.x + box.width / 2, box.y + box.height / 2));
    ASSERT_TRUE(plain);
    EXPECT_EQ(typeid(*plain), typeid(tqItemTarget));
    EXPECT_EQ(plain->GetSubPart(), 1);
    EXPECT_EQ(plain->GetItem().lock(), formula);

    EXPECT_FALSE(Pick(wxPoint(60, 560)));
}

TEST_F(ImagesEndToEnd, ASelectedLabelIsHighlightedInLightYellow)
{
    DrawItems();
    const wxRect label = RecordedBounds(LabelOf(a), 1);
    const std::shared_ptr<tqItemTarget> picked =
        Pick(wxPoint(label.x + label.width / 2, label.y + label.height / 2));
    ASSERT_TRUE(picked);
    picked->SetSelected(true);
    EXPECT_TRUE(picked->IsSelected());
    DrawHighlights();

    const wxImage image = canvas.Snapshot();
    int yellow = 0;
    for (int y = label.y - 2; y < label.y + label.height + 2; ++y)
        for (int x = label.x - 2; x < label.x + label.width + 2; ++x)
            if (image.GetRed(x, y) > 230 && image.GetGreen(x, y) > 230 && image.GetBlue(x, y) < 215)
                ++yellow;
    EXPECT_GT(yellow, label.width * label.height / 4);
    // The unselected label of B stays as it was.
    const wxRect other = RecordedBounds(LabelOf(b), 1);
    EXPECT_GT(image.GetBlue(other.x, other.y), 240);
}
} // namespace
