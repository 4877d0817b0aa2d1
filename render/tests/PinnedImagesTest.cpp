#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/expressions/tqExpressionAnnotation.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/expressions/tqPinnedImages.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A formula and a named expression on the page.
class PinnedImages : public ImageTestStage
{
protected:
    void SetUp() override { canvas.SwitchOffAntialiasing(); }

    tqItemPtr Annotation(const wchar_t* text)
    {
        return document->AddAnnotationExpression(100, 100, Parsed(text).Object()->BuildLayout(LayoutOptions{}))
            .lock();
    }

    // The expression "a = 2" shown with its exact value, unnamed when the
    // name is empty.
    tqItemPtr Expression(const wchar_t* name)
    {
        tqResultDisplayOptions options = tqResultDisplayOptions::GetDefaults();
        options.SetRequestedName(ZRName::FromText(name));
        const SymExpression exact(SymScalar(2));
        return document
            ->AddExpression(300, 200, Parsed(L"2").Object()->BuildLayout(LayoutOptions{}), 0, &exact, &options,
                            false)
            .lock();
    }

    void Select(const tqItemPtr& item, bool on) { item->SetSelected(on); }

    void Pin(const tqItemPtr& item, bool on)
    {
        tqDisplayProperties props = item->GetDisplayProperties();
        props.SetPinned(on);
        item->SetDisplayProperties(props);
    }

    tqExpressionAnnotationImage annotations{2};
    tqExpressionImage expressions{2};
};

struct ButtonCase
{
    const char* what;
    bool selected;
    bool pinned;
};

class PinButtons : public PinnedImages, public testing::WithParamInterface<ButtonCase>
{
};

TEST_P(PinButtons, ShowOnlyWhileSelectedHalfAButtonLeftOfTheBox)
{
    const ButtonCase& c = GetParam();
    const tqItemPtr annotation = Annotation(L"x+1");
    ASSERT_TRUE(annotation);
    Select(annotation, c.selected);
    Pin(annotation, c.pinned);
    canvas.Wipe();
    const bzShapeSet shapes = DrawAlone(annotations, annotation);
    const wxRect button = shapes.GetTargetBounds(tqPinnedImage::ButtonSubpart);
    if (!c.selected)
    {
        EXPECT_TRUE(button.IsEmpty());
        return;
    }
    const wxRect box = shapes.GetTargetBounds(2);
    const wxBitmap& expected =
        annotations.GetButton(c.pinned ? tqPinnedImage::PinnedButton : tqPinnedImage::UnpinnedButton);
    ASSERT_TRUE(expected.IsOk()) << "the button bitmaps are read from the resources";
    const int w = expected.GetWidth();
    const int h = expected.GetHeight();
    EXPECT_EQ(button, wxRect(box.x - w / 2 - w, (2 * box.y + box.height - 1) / 2 - h / 2, w, h));
    // The canvas shows the expected bitmap, pixel for pixel.
    const wxImage drawn = canvas.Snapshot().GetSubImage(button);
    const wxImage want = expected.ConvertToImage();
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!want.HasAlpha() || want.GetAlpha(x, y) == 255)
                differing += drawn.GetRed(x, y) != want.GetRed(x, y) || drawn.GetGreen(x, y) != want.GetGreen(x, y) ||
                             drawn.GetBlue(x, y) != want.GetBlue(x, y);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PinButtons,
                         testing::Values(ButtonCase{"Unselected", false, false},
                                         ButtonCase{"SelectedUnpinned", true, false},
                                         ButtonCase{"SelectedPinned", true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PinnedImages, TheTwoButtonsDiffer)
{
    const wxImage pinned = annotations.GetButton(tqPinnedImage::PinnedButton).ConvertToImage();
    const wxImage unpinned = annotations.GetButton(tqPinnedImage::UnpinnedButton).ConvertToImage();
    ASSERT_TRUE(pinned.IsOk() && unpinned.IsOk());
    EXPECT_TRUE(RenderTestCanvas::Differ(pinned, unpinned));
}

struct ClickCase
{
    const char* what;
    bool pinned;
    const char* step;
};

class PinClicks : public PinnedImages, public testing::WithParamInterface<ClickCase>
{
};

TEST_P(PinClicks, ToggleThePinAsOneStep)
{
    const ClickCase& c = GetParam();
    const tqItemPtr expression = Expression(L"a");
    ASSERT_TRUE(expression);
    Pin(expression, c.pinned);
    Select(expression, true);
    DrawItems();
    const wxRect button = RecordedBounds(expression, tqPinnedImage::ButtonSubpart);
    ASSERT_FALSE(button.IsEmpty());
    const std::shared_ptr<tqItemTarget> target = Pick(wxPoint(button.x + button.width / 2, button.y + button.height / 2));
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->GetEditRequest(document.Get()));
    const size_t entries = Entries().size();
    target->OnClick(document.Get());
    ASSERT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), c.step);
    EXPECT_EQ(expression->GetDisplayProperties().GetPinned(expression->GetCategory()), !c.pinned);
}

INSTANTIATE_TEST_SUITE_P(Cases, PinClicks,
                         testing::Values(ClickCase{"Pinned", true, "Unpin item"},
                                         ClickCase{"Unpinned", false, "Pin item"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PinnedImages, TheButtonIsNeverHighlighted)
{
    const tqItemPtr annotation = Annotation(L"y");
    ASSERT_TRUE(annotation);
    Select(annotation, true);
    int width = 0;
    wxColour colour;
    EXPECT_TRUE(annotations.GetHighlightStyle(annotation, 2, &width, &colour));
    EXPECT_FALSE(annotations.GetHighlightStyle(annotation, tqPinnedImage::ButtonSubpart, &width, &colour));
    EXPECT_FALSE(expressions.GetHighlightStyle(annotation, tqPinnedImage::ButtonSubpart, &width, &colour));
}

TEST_F(PinnedImages, AFormulaStartsAtItsAnchorCentredOnIt)
{
    const tqItemPtr annotation = Annotation(L"x^2+1");
    ASSERT_TRUE(annotation);
    const bzShapeSet shapes = DrawAlone(annotations, annotation);
    const wxRect box = shapes.GetTargetBounds(2);
    const wxPoint anchor = zoom.PageToDevicePixel(s_point(100, 100));
    EXPECT_EQ(box.x, anchor.x);
    EXPECT_NEAR(box.y + box.height / 2.0, anchor.y, 1);
    const std::shared_ptr<tqEditRequest> request =
        annotations.CreateTarget(annotation, &box, 2)->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::Annotation);
    EXPECT_EQ(request->text, dynamic_cast<tqExpressionAnnotation&>(*annotation).GetLabelText());
}

struct SymbolCase
{
    const char* what;
    bool hideSymbol;
};

class NamedExpressions : public PinnedImages, public testing::WithParamInterface<SymbolCase>
{
};

TEST_P(NamedExpressions, ShowTheirInputOnlyWithTheSymbol)
{
    const SymbolCase& c = GetParam();
    const tqItemPtr expression = Expression(L"a");
    ASSERT_TRUE(expression);
    tqDisplayProperties props = expression->GetDisplayProperties();
    props.SetHideSymbol(c.hideSymbol);
    expression->SetDisplayProperties(props);
    const bzShapeSet shapes = DrawAlone(expressions, expression);
    const wxRect name = shapes.GetTargetBounds(2);
    const wxRect whole = shapes.GetTargetBounds(1);
    const wxPoint anchor = zoom.PageToDevicePixel(s_point(300, 200));
    // The name stands right-aligned against the anchor.
    EXPECT_GT(name.width, 1);
    EXPECT_LE(name.GetRight(), anchor.x);
    EXPECT_GE(name.GetRight(), anchor.x - 1);
    EXPECT_EQ(ShapeKinds(shapes, 1), std::vector<std::string>{"SolidRect"});
    EXPECT_EQ(ShapeKinds(shapes, 2), std::vector<std::string>{"SolidRect"});
    EXPECT_TRUE(shapes.GetTargetBounds(3).IsEmpty()) << "the value is picked through the whole box";

    tqExpressionImage::ExpressionResultImage layout;
    const DrawAttributes attributes = MakeTextStyle(expression.get(), &zoom);
    auto& item = dynamic_cast<tqExpression&>(*expression);
    const tqResult input(item.GetDefinitionValue(), ResultComplete);
    tqResult value = item.GetResult();
    value.displayOptions.Set(tqResultDisplayOptions::ShowName, false);
    const int valueOnly = layout.GetLabelSize(&Dc(), value, attributes, LABEL_ARROW_ONLY).x;
    const int inputWidth = layout.GetLabelSize(&Dc(), input, attributes, 0).x;
    const int withArrow = layout.GetLabelSize(&Dc(), value, attributes, LABEL_ARROW_ONLY | LABEL_NAME).x;
    const int right = whole.GetRight() + 1 - anchor.x;
    EXPECT_EQ(right, c.hideSymbol ? valueOnly : inputWidth + withArrow);
}

INSTANTIATE_TEST_SUITE_P(Cases, NamedExpressions,
                         testing::Values(SymbolCase{"SymbolHidden", true}, SymbolCase{"SymbolShown", false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PinnedImages, AnUnnamedExpressionsNamePartIsTheDotAtItsAnchor)
{
    const tqItemPtr expression = Expression(L"a");
    ASSERT_TRUE(expression);
    auto& item = dynamic_cast<tqExpression&>(*expression);
    tqResult unnamed = item.GetResult();
    unnamed.name = ZRName();
    const tqResult input(item.GetDefinitionValue(), ResultComplete);
    tqExpressionImage::ExpressionResultImage layout;
    const wxPoint anchor(200, 150);
    Dc().BeginRecording(0);
    layout.DrawExpression(&Dc(), input, unnamed, anchor, MakeTextStyle(expression.get(), &zoom), LABEL_NAME);
    Dc().EndRecording();
    EXPECT_EQ(Dc().shapes.GetTargetBounds(2), wxRect(anchor.x, anchor.y, 1, 1));
    EXPECT_EQ(Dc().shapes.GetTargetBounds(1).x, anchor.x) << "nothing stands left of the anchor";
}

TEST_F(PinnedImages, AnExpressionsPartsEditItsInputAndItsName)
{
    const tqItemPtr expression = Expression(L"a");
    ASSERT_TRUE(expression);
    const wxRect bounds(10, 10, 40, 12);
    struct Case
    {
        int subPart;
        int kind;
    };
    for (const Case& c : {Case{1, tqEditRequest::Expression}, Case{2, tqEditRequest::OutputName}})
    {
        const std::shared_ptr<tqEditRequest> request =
            expressions.CreateTarget(expression, &bounds, c.subPart)->GetEditRequest(document.Get());
        ASSERT_TRUE(request);
        EXPECT_EQ(request->GetKind(), c.kind);
        EXPECT_EQ(request->textBox, bounds);
    }
    EXPECT_FALSE(expressions.CreateTarget(expression, &bounds, 3)->GetEditRequest(document.Get()));
}

} // namespace
