#include "document/items/expressions/tqMath2D.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/formulas/tqMath2DImage.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A stage with formula items added through the document.
class FormulaItems : public ImageTestStage
{
protected:
    std::shared_ptr<tqMath2D> AddFormula(double x, double y, const wchar_t* text)
    {
        auto formula = std::make_shared<tqMath2D>(s_point(ZRReal(x), ZRReal(y)), Parsed(text));
        tqDisplayProperties props;
        props.SetTextFont(DejaVuSans(12));
        formula->SetDisplayProperties(props);
        return std::dynamic_pointer_cast<tqMath2D>(document->AddItem(formula));
    }

    wxPoint DevicePixel(const tqItemPtr& item) const { return zoom.ModelToDevicePixel(item->Position()); }

    // Whether a pixel of the snapshot is light yellow: the selection's colour
    // over the white canvas.
    static bool LightYellow(const wxImage& image, int x, int y)
    {
        return image.GetRed(x, y) > 230 && image.GetGreen(x, y) > 230 && image.GetBlue(x, y) < 225;
    }
};

struct ScaleCase
{
    const char* what;
    double sizeScale;
    double x;
    double y;
};

class FormulaItemsAtScales : public FormulaItems, public testing::WithParamInterface<ScaleCase>
{
};

TEST_P(FormulaItemsAtScales, AreDrawnCentredOnTheirPositionInsideTheirBox)
{
    const ScaleCase& c = GetParam();
    ZoomTo(c.sizeScale);
    EXPECT_EQ(zoom.ModelToDevicePixel(s_point(ZRReal(0), ZRReal(0))), wxPoint(Width / 2, Height / 2));
    EXPECT_DOUBLE_EQ(zoom.GetSizeScale().Value(), c.sizeScale);
    const auto formula = AddFormula(c.x, c.y, L"x^2+1");
    DrawItems();

    EXPECT_EQ(SubPartsOf(formula), std::set<int>{1});
    const wxRect box = RecordedBounds(formula, 1);
    const wxPoint centre = DevicePixel(formula);
    EXPECT_NEAR(box.x + box.width / 2.0, centre.x, 1.0);
    EXPECT_NEAR(box.y + box.height / 2.0, centre.y, 1.0);
    const wxRect ink = canvas.InkBounds();
    EXPECT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(box.Contains(ink)) << ink.x << "," << ink.y << " " << ink.width << "x" << ink.height;
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaItemsAtScales,
                         testing::Values(ScaleCase{"unzoomed at the origin", 1.0, 0, 0},
                                         ScaleCase{"unzoomed off the origin", 1.0, 5, -3},
                                         ScaleCase{"zoomed in", 2.0, 2, 1},
                                         ScaleCase{"zoomed out", 0.5, -10, 8}),
                         CaseNameOf());

TEST_F(FormulaItems, GrowWithTheSizeScale)
{
    const auto formula = AddFormula(0, 0, L"x^2+1");
    RecordItems();
    const wxRect unzoomed = RecordedBounds(formula, 1);
    ZoomTo(2.0);
    RecordItems();
    const wxRect zoomed = RecordedBounds(formula, 1);
    EXPECT_GE(zoomed.width, 1.8 * unzoomed.width);
    EXPECT_LE(zoomed.width, 2.2 * unzoomed.width);
}

TEST_F(FormulaItems, OutsideTheViewDrawAndRecordNothing)
{
    const auto formula = AddFormula(1000, 0, L"x^2+1");
    DrawItems();
    EXPECT_TRUE(SubPartsOf(formula).empty());
    EXPECT_EQ(canvas.InkBounds(), wxRect(0, 0, 0, 0));
}

TEST_F(FormulaItems, ArePickedByTheirBoxThroughAPlainTargetOfSubPartOne)
{
    const auto formula = AddFormula(0, 0, L"x^2+1");
    DrawItems();
    const std::shared_ptr<tqItemTarget> target = Pick(DevicePixel(formula));
    ASSERT_TRUE(target);
    EXPECT_EQ(typeid(*target), typeid(tqItemTarget));
    EXPECT_EQ(target->GetItem().lock(), formula);
    EXPECT_EQ(target->GetSubPart(), 1);
    EXPECT_EQ(target->GetPriority(), tqItem::OtherKind);
    EXPECT_FALSE(Pick(wxPoint(50, 50)));
    EXPECT_EQ(ImageOf(formula)->GetValueSubpart(), -1);
}

TEST_F(FormulaItems, SelectedAreHighlightedLightYellowOverTheirBox)
{
    const auto formula = AddFormula(0, 0, L"x^2+1");
    DrawItems();
    const wxRect box = RecordedBounds(formula, 1);
    DrawHighlights();
    EXPECT_FALSE(LightYellow(canvas.Snapshot(), box.x + 1, box.y + 1));

    formula->SetSelected(true);
    DrawHighlights();
    const wxImage image = canvas.Snapshot();
    EXPECT_TRUE(LightYellow(image, box.x + 1, box.y + 1));
    EXPECT_TRUE(LightYellow(image, box.x - 1, box.y + box.height / 2));
    EXPECT_FALSE(LightYellow(image, box.x - 6, box.y + box.height / 2));
}

struct PickWidthCase
{
    const char* what;
    bool selected;
    int category;
    bool picked;
};

class PickBoxes : public FormulaItems, public testing::WithParamInterface<PickWidthCase>
{
};

TEST_P(PickBoxes, AreWidenedByTheHighlightWidthOnly)
{
    const PickWidthCase& c = GetParam();
    const auto formula = AddFormula(0, 0, L"x^2+1");
    formula->SetSelected(c.selected);
    formula->SetHighlightCategory(c.category);
    DrawItems();
    const wxRect box = RecordedBounds(formula, 1);
    // Two pixels left of the box: reached only by a box widened by 2.
    EXPECT_EQ(static_cast<bool>(Pick(wxPoint(box.x - 2, box.y + box.height / 2), 0)), c.picked);
    EXPECT_FALSE(Pick(wxPoint(box.x - 3, box.y + box.height / 2), 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, PickBoxes,
                         testing::Values(PickWidthCase{"plain", false, -1, false},
                                         PickWidthCase{"selected", true, -1, true},
                                         PickWidthCase{"conflicting", false, 13, true}),
                         CaseNameOf());

TEST_F(FormulaItems, OfAnotherClassOrWithoutATransformDrawNothing)
{
    tqMath2DImage image;
    const auto other = std::make_shared<TestItem>();
    const auto formula = AddFormula(0, 0, L"x");
    Dc().BeginRecording(0);
    image.Draw(&Dc(), &zoom, other);
    image.Draw(&Dc(), nullptr, formula);
    image.Draw(nullptr, &zoom, formula);
    image.Draw(&Dc(), &zoom, tqItemWeakPtr());
    Dc().EndRecording();
    EXPECT_EQ(Dc().shapes.GetBounds(), wxRect(0, 0, 0, 0));
    EXPECT_EQ(canvas.InkBounds(), wxRect(0, 0, 0, 0));
}

TEST_F(FormulaItems, KeepTheContextsPenBrushFontAndTextColour)
{
    AddFormula(0, 0, L"x^2+1");
    const wxPen pen(wxColour(1, 2, 3), 4);
    const wxBrush brush(wxColour(5, 6, 7));
    const wxFont font = DejaVuSans(7);
    Dc().SetPen(pen);
    Dc().SetBrush(brush);
    Dc().SetFont(font);
    Dc().SetTextForeground(wxColour(8, 9, 10));
    DrawItems();
    const wxDC& wrapped = *Dc().GetDC();
    EXPECT_EQ(wrapped.GetPen(), pen);
    EXPECT_EQ(wrapped.GetBrush(), brush);
    EXPECT_EQ(wrapped.GetFont(), font);
    EXPECT_EQ(wrapped.GetTextForeground(), wxColour(8, 9, 10));
}

// Asking a target whether its part is editable changes nothing in the
// document: no dialog, no undo step.
TEST_F(FormulaItems, AskingATargetForItsEditRequestRecordsNoStep)
{
    const auto formula = AddFormula(0, 0, L"x^2+1");
    document->Modify(false);
    DrawItems();
    const std::vector<wxString> before = Entries();
    const std::shared_ptr<tqItemTarget> plain = Pick(DevicePixel(formula));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->GetEditRequest(document.Get()));
    tqValueTarget value(formula, 1, std::make_shared<tqEditRequestExpression>(formula));
    EXPECT_TRUE(value.GetEditRequest(document.Get()));
    EXPECT_EQ(Entries(), before);
    EXPECT_FALSE(document->IsModified());
}
} // namespace
