// The pictures of the selected item's formulas: what is gathered, the
// bitmap's size and background, and the colour of the expression category
// in the bitmap and in the vector picture, rasterised by the toolkit's SVG
// reader (independent of the SVG writer).

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/print/LayoutOptions.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/tqAnnotation.h"
#include "document/items/tqPolygon.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/results/HeldEvaluations.h"
#include "export/tests/clipboard/ClipboardTestStage.h"
#include "mathlayout/layout/MUIObject.h"

#include <memory>
#include <wx/bmpbndl.h>
#include <wx/ffile.h>

using namespace tqDataObjectFactory;

namespace
{
wxSize FormulaSize(const RefCountPtr& layout)
{
    wxBitmap one(1, 1, wxDisplayDepth());
    wxMemoryDC memory(one);
    bzDC dc(&memory);
    const wxSize size = dc.MeasureLayout(layout, FormulaPictureAttributes());
    memory.SelectObject(wxNullBitmap);
    return size;
}

wxImage ImageOf(const wxBitmapDataObject& data)
{
    return data.GetBitmap().ConvertToImage();
}

bool IsWhite(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

// The number of pixels that are clearly red, and of those that are dark
// and not red.
struct Inks
{
    int red = 0;
    int other = 0;
};

Inks InksOf(const wxImage& image)
{
    Inks inks;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            if (image.HasAlpha() && image.GetAlpha(x, y) < 128)
                continue;
            const int r = image.GetRed(x, y);
            const int g = image.GetGreen(x, y);
            const int b = image.GetBlue(x, y);
            if (r > 150 && g < 100 && b < 100)
                ++inks.red;
            else if (r < 100 && g < 100 && b < 100)
                ++inks.other;
        }
    return inks;
}

RefCountPtr LayoutOfText(const std::wstring& text)
{
    AlgebraParser parser(false);
    const SymExpression value = parser.Parse(text, true);
    return value.Object() ? value.Object()->BuildLayout(ClipboardLayoutOptions(true)) : RefCountPtr();
}

// The SVG bytes rasterised at their own size by the toolkit's reader.
wxImage Rasterised(const wxCustomDataObject& picture, const wxSize& size)
{
    std::string svg(static_cast<const char*>(picture.GetData()), picture.GetSize());
    return wxBitmapBundle::FromSVG(svg.c_str(), size).GetBitmap(size).ConvertToImage();
}

class FormulaPictures : public ClipboardStage
{
protected:
    ~FormulaPictures() override { tqDisplayProperties::SetTextColourDefault(savedColour, 5); }

    const wxColour savedColour = tqDisplayProperties().GetTextColour(5);
};

TEST_F(FormulaPictures, AnAngleGivesOneFormulaOnABitmapOnePixelLargerThanItsBox)
{
    Triangle();
    const tqItemPtr angle = AngleAtA();
    ASSERT_TRUE(angle);
    CompleteResults();
    SelectOnly({angle});
    std::vector<RefCountPtr> formulas;
    CollectSelectedItemFormulas(*document, formulas);
    ASSERT_EQ(formulas.size(), 1u);
    const wxSize box = FormulaSize(formulas[0]);
    ASSERT_GT(box.x, 4);
    std::unique_ptr<wxBitmapDataObject> bitmap(NewSelectionBitmapDataObject(*document));
    ASSERT_TRUE(bitmap);
    const wxImage image = ImageOf(*bitmap);
    EXPECT_EQ(image.GetSize(), wxSize(box.x + 1, box.y + 1));
    EXPECT_TRUE(IsWhite(image, 0, 0));
    EXPECT_TRUE(IsWhite(image, image.GetWidth() - 1, image.GetHeight() - 1));
    EXPECT_GT(InksOf(image).other, 0);
    std::unique_ptr<wxCustomDataObject> picture(NewSelectionMetafileDataObject(*document));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetFormat(), tqVectorPictureDataObject::PictureFormat());
}

TEST_F(FormulaPictures, FormulasStandOneBelowTheOtherFromTheLeftEdge)
{
    const RefCountPtr narrow = LayoutOfText(L"x");
    const RefCountPtr wide = LayoutOfText(L"a+b+c+d+e+f");
    ASSERT_TRUE(AsMUIObject(narrow));
    ASSERT_TRUE(AsMUIObject(wide));
    const wxSize narrowBox = FormulaSize(narrow);
    const wxSize wideBox = FormulaSize(wide);
    ASSERT_LT(narrowBox.x, wideBox.x);
    std::unique_ptr<wxBitmapDataObject> bitmap(RenderSelectionToBitmap({narrow, wide}));
    ASSERT_TRUE(bitmap);
    const wxImage image = ImageOf(*bitmap);
    EXPECT_EQ(image.GetSize(), wxSize(wideBox.x + 1, narrowBox.y + wideBox.y + 1));
    // White on the right of the narrower formula, ink in its own box.
    bool inkInNarrow = false;
    for (int y = 0; y < narrowBox.y; ++y)
    {
        for (int x = narrowBox.x; x < image.GetWidth(); ++x)
            ASSERT_TRUE(IsWhite(image, x, y)) << x << ", " << y;
        for (int x = 0; x < narrowBox.x; ++x)
            inkInNarrow = inkInNarrow || !IsWhite(image, x, y);
    }
    EXPECT_TRUE(inkInNarrow);
    std::unique_ptr<wxCustomDataObject> picture(RenderSelectionToMetafile({narrow, wide}));
    EXPECT_TRUE(picture);
    EXPECT_EQ(RenderSelectionToBitmap({}), nullptr);
    EXPECT_EQ(RenderSelectionToMetafile({}), nullptr);
}

TEST_F(FormulaPictures, AnAreaAndAPointHaveNoFormulas)
{
    const tqItemPtr p = Point(0, 0);
    const tqItemPtr q = Point(4, 0);
    const tqItemPtr r = Point(1, 3);
    const tqItemPtr polygon =
        document->AddPolygonFromPoints({p->GetEngineObject(), q->GetEngineObject(), r->GetEngineObject()}, {})
            .lock();
    ASSERT_TRUE(polygon);
    const tqItemPtr area = document->AddAreaMeasure(polygon, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(area);
    CompleteResults();
    for (const tqItemPtr& item : {area, p})
    {
        SCOPED_TRACE(item->GetTypeName().ToStdString());
        SelectOnly({item});
        EXPECT_EQ(NewSelectionBitmapDataObject(*document), nullptr);
        EXPECT_EQ(NewSelectionMetafileDataObject(*document), nullptr);
    }
}

TEST_F(FormulaPictures, ACalculatingMeasurementShowsTheExpressionItsResultHolds)
{
    Triangle();
    const tqItemPtr measure = AngleAtA();
    ASSERT_TRUE(measure);
    auto held = std::make_unique<tqHeldBackgroundEvaluations>();
    document->UpdateSymbolicResults(false);
    SelectOnly({measure});
    const tqResult result = measure->GetResultAt(0);
    std::vector<RefCountPtr> formulas;
    CollectSelectedItemFormulas(*document, formulas);
    held.reset();
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(result.state, ResultCalculating);
    ASSERT_EQ(formulas.size(), 1u);
    EXPECT_EQ(LinearTextOf(formulas[0]), LinearTextOf(result.ValueOrInputExpression().Object()->BuildLayout(
                                             ClipboardLayoutOptions(true))));
}

TEST_F(FormulaPictures, AnExpressionItemDrawsItsOwnLayout)
{
    const RefCountPtr typed = NewMUIString(L"x^2+1");
    const tqItemPtr expression = document->AddExpression(10, 10, typed, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(expression);
    SelectOnly({expression});
    std::vector<RefCountPtr> formulas;
    CollectSelectedItemFormulas(*document, formulas);
    ASSERT_EQ(formulas.size(), 1u);
    EXPECT_EQ(formulas[0].Get(), dynamic_cast<tqAnnotation&>(*expression).GetLabelObject().Get());
    std::unique_ptr<wxBitmapDataObject> bitmap(NewSelectionBitmapDataObject(*document));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(ImageOf(*bitmap).GetSize(), FormulaSize(formulas[0]) + wxSize(1, 1));
}

TEST_F(FormulaPictures, TheExpressionCategorysTextColourInksBothPictures)
{
    tqDisplayProperties::SetTextColourDefault(*wxRED, 5);
    // A slope, a fraction: the SVG reader draws its bar, though it draws
    // no text.
    const tqItemPtr slope =
        document->AddDirectionMeasure(Segment(Point(0, 0), Point(1, 3)), 0, 0, nullptr, nullptr, false)
            .lock();
    ASSERT_TRUE(slope);
    CompleteResults();
    SelectOnly({slope});
    std::unique_ptr<wxBitmapDataObject> bitmap(NewSelectionBitmapDataObject(*document));
    std::unique_ptr<wxCustomDataObject> picture(NewSelectionMetafileDataObject(*document));
    ASSERT_TRUE(bitmap);
    ASSERT_TRUE(picture);
    const wxImage image = ImageOf(*bitmap);
    const Inks bitmapInks = InksOf(image);
    EXPECT_GT(bitmapInks.red, 0);
    EXPECT_EQ(bitmapInks.other, 0);
    const wxImage rasterised = Rasterised(*picture, image.GetSize() - wxSize(1, 1));
    ASSERT_TRUE(rasterised.IsOk());
    const Inks pictureInks = InksOf(rasterised);
    EXPECT_GT(pictureInks.red, 0);
    EXPECT_EQ(pictureInks.other, 0);
    // The texts, which the SVG reader leaves out, are red as well.
    const std::string svg(static_cast<const char*>(picture->GetData()), picture->GetSize());
    size_t texts = 0;
    for (size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1), ++texts)
        EXPECT_NE(svg.substr(at, svg.find('>', at) - at).find("fill:#FF0000;"), std::string::npos);
    EXPECT_GT(texts, 0u);
    // Nothing but the formula: no background behind it.
    ASSERT_TRUE(rasterised.HasAlpha());
    EXPECT_EQ(rasterised.GetAlpha(0, 0), 0);
    if (getenv("QUORRIN_KEEP_PICTURES") != nullptr)
    {
        image.SaveFile("/tmp/quorrin-formula-bitmap.png", wxBITMAP_TYPE_PNG);
        rasterised.SaveFile("/tmp/quorrin-formula-svg.png", wxBITMAP_TYPE_PNG);
        wxFFile("/tmp/quorrin-formula.svg", "wb").Write(picture->GetData(), picture->GetSize());
    }
}

TEST_F(FormulaPictures, AnExpressionsPictureIsAVectorPicture)
{
    AlgebraParser parser(false);
    const SymExpression value = parser.Parse(L"x^2+1", true);
    std::unique_ptr<wxCustomDataObject> picture(NewExpressionMetafileDataObject(value));
    ASSERT_TRUE(picture);
    const std::string svg(static_cast<const char*>(picture->GetData()), picture->GetSize());
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_EQ(NewExpressionMetafileDataObject(SymExpression()), nullptr);
}
} // namespace
