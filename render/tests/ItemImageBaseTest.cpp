#include "document/items/expressions/tqMath2D.h"
#include "document/tests/DocumentTestSupport.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemImageTable.h"
#include "render/images/base/tqItemTarget.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
s_point Model(double x, double y)
{
    return s_point(ZRReal(x), ZRReal(y));
}

// An image that draws nothing, so that the base's bodies answer.
class PlainImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;
    void Draw(bzDC*, tqZoom*, const tqItemWeakPtr&) override {}
};

// A formula item alone, selectable and with a highlight category, outside
// any document.
std::shared_ptr<tqMath2D> LooseFormula()
{
    return std::make_shared<tqMath2D>(Model(0, 0), Parsed(L"x"));
}

class HighlightStyle : public testing::Test
{
protected:
    void SetUp() override { InitCategoryDefaults(32); }
    DefaultTableScope table;
    PlainImage image;
};

struct HighlightCase
{
    const char* what;
    bool selected;
    int category;
    bool highlighted;
    int width;
    wxColour colour;
};

class HighlightStyles : public HighlightStyle, public testing::WithParamInterface<HighlightCase>
{
};

TEST_P(HighlightStyles, FollowSelectionBeforeTheItemsCategory)
{
    const HighlightCase& c = GetParam();
    const auto item = LooseFormula();
    item->SetSelected(c.selected);
    item->SetHighlightCategory(c.category);
    int width = -5;
    wxColour colour(1, 2, 3, 4);
    EXPECT_EQ(image.GetHighlightStyle(item, 1, &width, &colour), c.highlighted);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(colour, c.colour);
    EXPECT_EQ(colour.Alpha(), c.colour.Alpha());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HighlightStyles,
    testing::Values(
        HighlightCase{"selected and conflicting", true, 13, true, 2, wxColour(255, 255, 128, 153)},
        HighlightCase{"selected", true, -1, true, 2, wxColour(255, 255, 128, 153)},
        HighlightCase{"conflicting", false, 13, true, 2, wxColour(255, 120, 96, 153)},
        HighlightCase{"found", false, 14, true, 2, wxColour(69, 235, 99, 153)},
        HighlightCase{"not highlighted", false, -1, false, -5, wxColour(1, 2, 3, 4)}),
    CaseNameOf());

TEST_F(HighlightStyle, AGoneItemIsNotHighlightedAndNullOutputsAreAllowed)
{
    auto item = LooseFormula();
    item->SetSelected(true);
    const tqItemWeakPtr weak = item;
    EXPECT_TRUE(image.GetHighlightStyle(weak, 0, nullptr, nullptr));
    item.reset();
    int width = 7;
    EXPECT_FALSE(image.GetHighlightStyle(weak, 0, &width, nullptr));
    EXPECT_EQ(width, 7);
}

struct PenCase
{
    const char* what;
    int width;
    double sizeScale;
    int scaled;
};

class ScaledLinePens : public testing::TestWithParam<PenCase>
{
};

TEST_P(ScaledLinePens, AreTruncatedButNeverBelowOnePixel)
{
    const PenCase& c = GetParam();
    tqDisplayProperties props;
    props.SetLineWidth(c.width);
    props.SetLineColour(wxColour(10, 20, 30));
    tqZoom zoom;
    zoom.Zoom(c.sizeScale);
    const wxPen pen = MakeScaledLinePen(props, DC_LINE, &zoom);
    EXPECT_EQ(pen.GetWidth(), c.scaled);
    EXPECT_EQ(pen.GetColour(), wxColour(10, 20, 30));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaledLinePens,
                         testing::Values(PenCase{"unscaled", 3, 1.0, 3}, PenCase{"doubled", 3, 2.0, 6},
                                         PenCase{"truncated", 5, 1.5, 7}, PenCase{"halved", 3, 0.5, 1},
                                         PenCase{"below a pixel", 1, 0.25, 1},
                                         PenCase{"far below a pixel", 2, 0.01, 1}),
                         CaseNameOf());

TEST(ScaledLinePen, BelowAPixelStillPaintsAOnePixelLine)
{
    tqDisplayProperties props;
    props.SetLineWidth(1);
    props.SetLineColour(*wxBLACK);
    tqZoom zoom;
    zoom.Zoom(0.25);
    RenderTestCanvas canvas(60, 40);
    canvas.SwitchOffAntialiasing();
    canvas.Context().SetPen(MakeScaledLinePen(props, DC_LINE, &zoom));
    canvas.Context().DrawLine(10, 20, 50, 20);
    const wxImage image = canvas.Snapshot();
    EXPECT_TRUE(RenderTestCanvas::IsInk(image, 30, 20));
    EXPECT_EQ(canvas.InkBounds().height, 1);
}

// Targets and requests of an item that lives and of one that is gone.
class Targets : public testing::Test
{
protected:
    PlainImage image;
};

TEST_F(Targets, OfAGoneItemAnswerPriority99AndNotSelected)
{
    auto item = std::make_shared<TestItem>(4);
    item->acceptsEngineObject = true;
    item->SetEngineObject(NewEngineObject());
    const wxRect bounds(1, 2, 3, 4);
    const std::shared_ptr<tqItemTarget> target = image.CreateTarget(item, &bounds, 1);
    ASSERT_TRUE(target);
    target->SetSelected(true);
    EXPECT_TRUE(target->IsSelected());
    EXPECT_EQ(target->GetPriority(), 4);

    item.reset();
    EXPECT_FALSE(target->IsSelected());
    EXPECT_EQ(target->GetPriority(), 99);
    target->SetSelected(true);
    EXPECT_FALSE(target->IsSelected());
}

TEST_F(Targets, APlainImageStillMakesAPlainTargetForAGoneItem)
{
    auto item = LooseFormula();
    const tqItemWeakPtr weak = item;
    item.reset();
    const wxRect bounds(0, 0, 5, 5);
    const std::shared_ptr<tqItemTarget> target = image.CreateTarget(weak, &bounds, 2);
    ASSERT_TRUE(target);
    EXPECT_EQ(typeid(*target), typeid(tqItemTarget));
    EXPECT_EQ(target->GetSubPart(), 2);
    EXPECT_EQ(target->GetPriority(), 99);
    EXPECT_FALSE(target->Edit(nullptr, nullptr));
}

TEST_F(Targets, APlainTargetEditsNothingItselfButLetsTheValueBeEdited)
{
    const auto item = LooseFormula();
    const wxRect bounds(0, 0, 5, 5);
    const std::shared_ptr<tqItemTarget> target = image.CreateTarget(item, &bounds, 1);
    tqZoom zoom;
    EXPECT_FALSE(target->Edit(nullptr, &zoom));
    EXPECT_FALSE(target->GetEditRequest(nullptr));
    EXPECT_TRUE(target->EditsValueOnActivate());
}

TEST_F(Targets, AValueTargetHandsOutTheRequestItWasMadeWith)
{
    const auto item = LooseFormula();
    auto request = std::make_shared<tqEditRequestSymbolic>(item);
    tqValueTarget target(item, 1, request);
    EXPECT_EQ(target.GetEditRequest(nullptr), request);
    EXPECT_EQ(target.Edit(nullptr, nullptr), request);
}

TEST(ImageDefaults, AnswerTheNeutralValues)
{
    PlainImage image(5);
    auto item = std::make_shared<TestItem>(9);
    EXPECT_EQ(image.GetValueSubpart(), -1);
    EXPECT_EQ(image.ValidateValue(nullptr, item, Parsed(L"1"), true), 0);
    EXPECT_EQ(image.GetPickPriority(item.get(), nullptr, nullptr), 9);
    EXPECT_EQ(image.GetLabelFlags(), 0);
    EXPECT_EQ(image.GetGap(), 5);
}

TEST(ImageDefaults, TheGapIsTheViewsPixelsInTheModel)
{
    PlainImage point(5);
    PlainImage other;
    tqZoom zoom;
    zoom.SetModelScale(10);
    EXPECT_DOUBLE_EQ(point.GetGapLength(&zoom).Value(), zoom.PixelsToModelLength(5).Value());
    EXPECT_DOUBLE_EQ(other.GetGapLength(&zoom).Value(), zoom.PixelsToModelLength(2).Value());
    EXPECT_GT(other.GetGapLength(&zoom).Value(), 0.0);
    EXPECT_EQ(other.GetGapLength(nullptr).Value(), 0.0);
}

TEST(ImageDefaults, DrawWithLookupDraws)
{
    class CountingImage : public tqItemImage
    {
    public:
        void Draw(bzDC*, tqZoom*, const tqItemWeakPtr&) override { ++draws; }
        int draws = 0;
    } image;
    image.DrawWithLookup(nullptr, nullptr, tqItemWeakPtr(), nullptr);
    image.DrawForVariableValue(nullptr, nullptr, tqItemWeakPtr(), nullptr, SymScalar(), ZRReal(1));
    EXPECT_EQ(image.draws, 1);
}

struct EditRequestCase
{
    const char* what;
    std::shared_ptr<tqEditRequest> request;
    int kind;
};

class EditRequestKinds : public testing::TestWithParam<EditRequestCase>
{
};

TEST_P(EditRequestKinds, AnswerTheirCodeAndStartEmpty)
{
    const EditRequestCase& c = GetParam();
    EXPECT_EQ(c.request->GetKind(), c.kind);
    EXPECT_EQ(c.request->valueIndex, -1);
    EXPECT_EQ(c.request->textBox, wxRect(0, 0, 0, 0));
    EXPECT_TRUE(c.request->text.empty());
    EXPECT_EQ(c.request->vectorValue, 0);
    EXPECT_EQ(c.request->angleValue, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditRequestKinds,
    testing::Values(EditRequestCase{"symbolic", std::make_shared<tqEditRequestSymbolic>(), 2},
                    EditRequestCase{"label", std::make_shared<tqEditRequestLabel>(), 3},
                    EditRequestCase{"expression", std::make_shared<tqEditRequestExpression>(), 4},
                    EditRequestCase{"annotation", std::make_shared<tqEditRequestAnnotation>(), 5},
                    EditRequestCase{"output name", std::make_shared<tqEditRequestOutputName>(), 6}),
    CaseNameOf());

class EditFonts : public testing::Test
{
protected:
    void SetUp() override { InitCategoryDefaults(32); }
    DefaultTableScope table;
};

TEST_F(EditFonts, AreTheItemsScaledTextFontWhileItLivesAndTheNormalFontAfter)
{
    auto item = LooseFormula();
    tqDisplayProperties props;
    props.SetTextFont(DejaVuSans(10));
    item->SetDisplayProperties(props);
    tqZoom zoom;
    zoom.Zoom(2.0);
    const tqEditRequestLabel request(item);
    const wxFont scaled = request.MakeEditFont(&zoom);
    EXPECT_EQ(scaled.GetPointSize(), 20);
    EXPECT_EQ(scaled.GetFaceName(), "DejaVu Sans");

    item.reset();
    const wxFont normal = request.MakeEditFont(&zoom);
    EXPECT_EQ(normal, *wxNORMAL_FONT);
    EXPECT_EQ(normal.GetPointSize(), wxNORMAL_FONT->GetPointSize());
}

class TextStyles : public EditFonts
{
};

TEST_F(TextStyles, TakeTheItemsFontColourAndDigitsAtTheSizeScale)
{
    const auto item = LooseFormula();
    tqDisplayProperties props;
    props.SetTextFont(DejaVuSans(9));
    props.SetTextColour(wxColour(0, 0, 128));
    item->SetDisplayProperties(props);
    tqDisplayProperties::SetDecimalDigitsDefault(4, DC_MATH);
    tqZoom zoom;
    zoom.Zoom(2.5);

    DrawAttributes style = MakeTextStyle(item.get(), &zoom);
    ASSERT_NE(style.font, nullptr);
    EXPECT_EQ(style.font->GetPointSize(), 22);
    EXPECT_EQ(style.colour, wxColour(0, 0, 128));
    EXPECT_EQ(style.precision, 4);
    EXPECT_EQ(style.penWidth, 2);
    EXPECT_EQ(style.mode, 0);

    props.SetDecimalDigits(9);
    item->SetDisplayProperties(props);
    zoom.Zoom(0.1);
    style = MakeTextStyle(item.get(), &zoom);
    EXPECT_EQ(style.precision, 9);
    EXPECT_EQ(style.penWidth, 1);
    EXPECT_EQ(style.font->GetPointSize(), 2);
}

TEST_F(TextStyles, TheCharacterWidthIsTheFontsAverageWidthAndTheFontIsPutBack)
{
    const auto item = LooseFormula();
    tqDisplayProperties props;
    props.SetTextFont(DejaVuSans(10));
    item->SetDisplayProperties(props);
    RenderTestCanvas canvas(40, 40);
    bzDC& dc = canvas.Context();
    const wxFont before = DejaVuSans(30);
    dc.SetFont(before);
    tqZoom zoom;
    zoom.Zoom(3.0);

    const int plain = GetItemCharWidth(&dc, nullptr, item.get());
    const int scaled = GetItemCharWidth(&dc, &zoom, item.get());
    EXPECT_EQ(dc.GetDC()->GetFont(), before);
    dc.SetFont(DejaVuSans(10));
    EXPECT_EQ(plain, dc.GetCharWidth());
    dc.SetFont(DejaVuSans(30));
    EXPECT_EQ(scaled, dc.GetCharWidth());
    EXPECT_GT(scaled, 2 * plain);
    EXPECT_EQ(GetItemCharWidth(nullptr, &zoom, item.get()), 0);
}

TEST(DCStateScope, PutsBackPenBrushFontAndTextColour)
{
    RenderTestCanvas canvas(20, 20);
    bzDC& dc = canvas.Context();
    const wxPen pen(wxColour(1, 2, 3), 3);
    const wxBrush brush(wxColour(4, 5, 6));
    const wxFont font = DejaVuSans(11);
    dc.SetPen(pen);
    dc.SetBrush(brush);
    dc.SetFont(font);
    dc.SetTextForeground(wxColour(7, 8, 9));
    {
        const tqDCStateScope scope(&dc);
        dc.SetPen(*wxRED_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetFont(DejaVuSans(20));
        dc.SetTextForeground(*wxGREEN);
    }
    const wxDC& wrapped = *dc.GetDC();
    EXPECT_EQ(wrapped.GetPen(), pen);
    EXPECT_EQ(wrapped.GetBrush(), brush);
    EXPECT_EQ(wrapped.GetFont(), font);
    EXPECT_EQ(wrapped.GetTextForeground(), wxColour(7, 8, 9));
    const tqDCStateScope nothing(nullptr);
}

TEST(ItemImageTable, FindsTheImageOfTheClassTheVisitorReaches)
{
    tqItemImageTable table;
    const auto formula = LooseFormula();
    ASSERT_NE(table.Find(formula), nullptr);
    EXPECT_EQ(table.Find(formula), table.Find(*formula, formula));
    EXPECT_EQ(table.Find(std::make_shared<TestItem>()), nullptr);
    EXPECT_EQ(table.Find(tqItemPtr()), nullptr);

    auto replacement = std::make_shared<PlainImage>();
    table.Register<tqMath2D>(replacement);
    EXPECT_EQ(table.Find(formula), replacement.get());
}
} // namespace
