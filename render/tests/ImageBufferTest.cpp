#include "algebra/names/ZRName.h"
#include "document/images/wxImageEx.h"
#include "document/items/tqEnvelope.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/tests/DocumentTestSupport.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUICompositeObjects.h"
#include "mathlayout/tests/LayoutBuilders.h"
#include "render/formula/DrawAttributes.h"
#include "render/formula/FormulaBox.h"
#include "render/formula/OffscreenFormulas.h"
#include "render/formula/bzMath2D.h"
#include "render/formula/tqImageBuffer.h"
#include "render/formula/tqValueBufferSet.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/RenderTestCanvas.h"
#include "render/tests/RenderTestSupport.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <wx/dcgraph.h>

using namespace layout_build;

namespace
{
// The buffer's bitmap as an image, read while it is out of its context.
wxImage ImageOf(tqImageBuffer& buffer)
{
    buffer.memoryDC->SelectObject(wxNullBitmap);
    wxImage image = buffer.bitmap->ConvertToImage();
    buffer.memoryDC->SelectObject(*buffer.bitmap);
    return image;
}

// The premultiplied pixels of a bitmap's surface, row by row; empty when the
// bitmap keeps none. The image of a bitmap divides the alpha out, which
// several pixels may share.
std::vector<uint32_t> SurfacePixels(const wxBitmap& bitmap)
{
    std::vector<uint32_t> pixels;
    cairo_t* cairo = bitmap.CairoCreate();
    if (!cairo)
        return pixels;
    cairo_surface_t* surface = cairo_get_target(cairo);
    cairo_surface_flush(surface);
    if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE)
    {
        const int width = cairo_image_surface_get_width(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
        {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            pixels.insert(pixels.end(), row, row + width);
        }
    }
    cairo_destroy(cairo);
    return pixels;
}

struct ZoomCase
{
    int flags;
    bool valuesKept;
    bool envelopesKept;
};

class BufferSetsOnZoom : public testing::TestWithParam<ZoomCase>
{
};

TEST_P(BufferSetsOnZoom, ForgetWhatTheChangeSpoils)
{
    tqZoom zoom;
    tqValueBufferSet values(&zoom);
    tqEnvelopeBufferSet envelopes(&zoom);
    const tqValueObjectPtr value(Parsed(L"x+1"), 0);
    values.Insert(std::make_shared<tqMath2DImageBuffer>(), value);
    const tqItemPtr envelope = std::make_shared<TestItem>();
    envelopes.Store(envelope, std::make_shared<tqImageBuffer>());
    {
        tqZoom::ChangeBatch batch(&zoom, GetParam().flags);
    }
    EXPECT_EQ(values.Find(value.GetSerial()) != nullptr, GetParam().valuesKept);
    EXPECT_EQ(envelopes.Find(envelope.get()) != nullptr, GetParam().envelopesKept);
}

INSTANTIATE_TEST_SUITE_P(Cases, BufferSetsOnZoom,
                         testing::Values(ZoomCase{tqZoom::TranslationChanged, true, true},
                                         ZoomCase{tqZoom::ZoomChanged, false, false},
                                         ZoomCase{tqZoom::GeometryScaleChanged, true, false},
                                         ZoomCase{tqZoom::EverythingReset, false, false}));

TEST(BufferSets, DropTheBuffersOfChangedValuesAndEnvelopes)
{
    tqValueBufferSet values(nullptr);
    const tqValueObjectPtr first(Parsed(L"x"), 0);
    const tqValueObjectPtr second(Parsed(L"y"), 0);
    values.Insert(std::make_shared<tqMath2DImageBuffer>(), first);
    values.Insert(std::make_shared<tqMath2DImageBuffer>(), second);
    values.valueHandler->OnValueChanged(first.GetSerial());
    EXPECT_EQ(values.Find(first.GetSerial()), nullptr);
    EXPECT_NE(values.Find(second.GetSerial()), nullptr);

    tqEnvelopeBufferSet envelopes(nullptr);
    const tqItemPtr one = std::make_shared<TestItem>();
    const tqItemPtr other = std::make_shared<TestItem>();
    envelopes.Store(one, std::make_shared<tqImageBuffer>());
    envelopes.Store(other, std::make_shared<tqImageBuffer>());
    envelopes.itemHandler->OnEnvelopeChanged(one.get());
    EXPECT_EQ(envelopes.Find(one.get()), nullptr);
    envelopes.itemHandler->OnEnvelopeDefinitionChanged(other.get());
    EXPECT_EQ(envelopes.Size(), 0u);
}

TEST(BufferSets, DropTheBufferOfAnEnvelopeThatAsksToBeRedrawn)
{
    tqEnvelopeBufferSet envelopes(nullptr);
    const auto envelope =
        std::make_shared<tqEnvelope>(Parsed(L"t").Object()->ToScalar(), 0, 1, 5, std::vector<tqItemPtr>{});
    envelopes.Store(envelope, std::make_shared<tqImageBuffer>());
    envelopes.Store(envelope, std::make_shared<tqImageBuffer>());
    EXPECT_TRUE(envelope->HasListener(envelopes.itemHandler.get()));
    envelope->InvalidateEnvelope();
    EXPECT_EQ(envelopes.Find(envelope.get()), nullptr);
}

TEST(ImageBuffers, KeepTheirBitmapAtTheSameSizeOnly)
{
    tqImageBuffer buffer;
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_EQ(buffer.GetSize(), wxSize(0, 0));
    ASSERT_NE(buffer.BeginPlainDraw(wxSize(30, 20), wxWHITE_BRUSH), nullptr);
    const std::shared_ptr<wxBitmap> first = buffer.bitmap;
    ASSERT_NE(buffer.BeginPlainDraw(wxSize(30, 20), wxWHITE_BRUSH), nullptr);
    EXPECT_EQ(buffer.bitmap, first);
    ASSERT_NE(buffer.BeginPlainDraw(wxSize(40, 10), wxWHITE_BRUSH), nullptr);
    EXPECT_NE(buffer.bitmap, first);
    EXPECT_EQ(buffer.GetSize(), wxSize(40, 10));
    buffer.Release();
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_EQ(buffer.GetSize(), wxSize(0, 0));
}

TEST(ImageBuffers, BlitRecordsTheBitmapsRectangleAlsoWithDrawingOff)
{
    for (const bool drawing : {true, false})
    {
        tqImageBuffer buffer;
        ASSERT_NE(buffer.BeginPlainDraw(wxSize(30, 20), wxBLACK_BRUSH), nullptr);
        RenderTestCanvas canvas(100, 100);
        bzDC& dc = canvas.Context();
        dc.drawEnabled = drawing;
        dc.BeginRecording(1);
        buffer.BlitCopy(&dc, 5, 7);
        dc.EndRecording();
        EXPECT_EQ(SolidRects(dc.shapes, 1), std::vector<wxRect>{wxRect(5, 7, 30, 20)}) << drawing;
        EXPECT_EQ(canvas.HasInkAt(10, 10), drawing);
        EXPECT_FALSE(canvas.HasInkAt(40, 10));
    }
}

struct RenderCase
{
    const char* what;
    uint32_t type;
    wxColour drawn;
    wxColour expected;
    int alpha;
};

class ImageBufferRender : public testing::TestWithParam<RenderCase>
{
};

TEST_P(ImageBufferRender, PostProcessesTheDrawing)
{
    tqImageBuffer buffer;
    const wxBrush fill(GetParam().drawn);
    ASSERT_NE(buffer.BeginPlainDraw(wxSize(8, 8), &fill), nullptr);
    buffer.type = GetParam().type;
    buffer.blendColour = *wxBLUE;
    buffer.blendOpacity = 51;
    buffer.transparentColour = wxColour(10, 200, 30);
    buffer.Render();
    const wxImage image = ImageOf(buffer);
    EXPECT_EQ(wxColour(image.GetRed(4, 4), image.GetGreen(4, 4), image.GetBlue(4, 4)), GetParam().expected);
    EXPECT_EQ(image.HasAlpha() ? image.GetAlpha(4, 4) : 255, GetParam().alpha);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageBufferRender,
    testing::Values(RenderCase{"none", 0, wxColour(10, 200, 30), wxColour(10, 200, 30), 255},
                    RenderCase{"blended", 3, wxColour(255, 255, 0), wxColour(51, 51, 204), 255},
                    RenderCase{"transparent colour", 4, wxColour(10, 200, 30), wxColour(0, 0, 0), 0},
                    RenderCase{"other colour kept", 4, wxColour(10, 200, 31), wxColour(10, 200, 31), 255}),
    CaseNameOf());

TEST(ImageBuffers, WithoutTargetOrBitmapBlitNothing)
{
    tqImageBuffer buffer;
    RenderTestCanvas canvas(20, 20);
    canvas.Context().BeginRecording(1);
    buffer.BlitCopy(&canvas.Context(), 0, 0);
    canvas.Context().EndRecording();
    EXPECT_TRUE(SolidRects(canvas.Context().shapes, 1).empty());
    buffer.BlitCopy(nullptr, 0, 0);
}

TEST(FormulaBuffers, AMinimumSizeLargerThanTheFormulaKeepsTheFormulaTopLeft)
{
    tqMath2DImageBuffer buffer;
    const wxColour white(*wxWHITE);
    const wxSize minimum(200, 100);
    ASSERT_TRUE(
        buffer.Draw(tqValueObjectPtr(Parsed(L"a/b"), 0), FormulaAttributes(), &white, nullptr, &minimum));
    EXPECT_EQ(buffer.GetSize(), minimum);
    ASSERT_GT(buffer.formulaWidth, 0);
    ASSERT_LT(buffer.formulaWidth, 200);
    const wxImage image = ImageOf(buffer);
    bool inked = false;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (RenderTestCanvas::IsInk(image, x, y))
            {
                inked = true;
                ASSERT_LE(x, buffer.formulaWidth) << x << "," << y;
                ASSERT_LE(y, buffer.formulaHeight) << x << "," << y;
            }
    EXPECT_TRUE(inked);
}

TEST(FormulaBuffers, AMarginGrowsTheBitmap)
{
    tqMath2DImageBuffer buffer;
    const wxColour white(*wxWHITE);
    const wxPoint margin(4, 6);
    ASSERT_TRUE(
        buffer.Draw(tqValueObjectPtr(Parsed(L"x"), 0), FormulaAttributes(), &white, &margin, nullptr));
    EXPECT_EQ(buffer.GetSize(), wxSize(buffer.formulaWidth + 4, buffer.formulaHeight + 6));
}

TEST(FormulaBuffers, TheColourisedRenderDrawsInTheColourOnTransparency)
{
    tqMath2DImageBuffer buffer;
    const wxColour colour(200, 30, 60);
    ASSERT_TRUE(buffer.Draw(tqValueObjectPtr(Parsed(L"x+1"), 0), FormulaAttributes(colour), nullptr, nullptr,
                            nullptr, 24));
    EXPECT_EQ(buffer.type, 2u);
    const wxImage image = ImageOf(buffer);
    ASSERT_TRUE(image.HasAlpha());
    int opaque = 0;
    int clear = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const unsigned char alpha = image.GetAlpha(x, y);
            opaque += alpha == 255 ? 1 : 0;
            clear += alpha == 0 ? 1 : 0;
            // Faint pixels lose precision to the toolkit's premultiplied alpha.
            if (alpha == 255)
                ASSERT_EQ(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)), colour);
            else if (alpha >= 64)
                ASSERT_NEAR(image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y),
                            colour.Red() + colour.Green() + colour.Blue(), 12);
        }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(clear, 0);
}

TEST(FormulaBuffers, AtALowScreenDepthTheWhiteBackgroundIsMaskedOut)
{
    tqMath2DImageBuffer buffer;
    ASSERT_TRUE(
        buffer.Draw(tqValueObjectPtr(Parsed(L"x+1"), 0), FormulaAttributes(), nullptr, nullptr, nullptr, 8));
    EXPECT_EQ(buffer.type, 1u);
    const wxImage own = ImageOf(buffer);
    RenderTestCanvas canvas(100, 60);
    canvas.MemoryDC().SetBackground(wxBrush(wxColour(0, 0, 255)));
    canvas.MemoryDC().Clear();
    buffer.BlitCopy(&canvas.Context(), 10, 10);
    const wxImage image = canvas.Snapshot();
    int background = 0;
    int dark = 0;
    for (int y = 0; y < own.GetHeight(); ++y)
        for (int x = 0; x < own.GetWidth(); ++x)
        {
            const bool white =
                own.GetRed(x, y) == 255 && own.GetGreen(x, y) == 255 && own.GetBlue(x, y) == 255;
            if (white || (own.HasAlpha() && own.GetAlpha(x, y) == 0))
            {
                ++background;
                ASSERT_EQ(wxColour(image.GetRed(x + 10, y + 10), image.GetGreen(x + 10, y + 10),
                                   image.GetBlue(x + 10, y + 10)),
                          wxColour(0, 0, 255))
                    << x << "," << y;
            }
            dark += image.GetBlue(x + 10, y + 10) < 100 ? 1 : 0;
        }
    EXPECT_GT(background, 0);
    EXPECT_GT(dark, 0);
}

TEST(FormulaBuffers, ASizeTheToolkitCannotMakeLeavesTheBufferEmpty)
{
    tqMath2DImageBuffer buffer;
    const wxColour white(*wxWHITE);
    const wxSize minimum(100000, 100000);
    EXPECT_FALSE(
        buffer.Draw(tqValueObjectPtr(Parsed(L"x"), 0), FormulaAttributes(), &white, nullptr, &minimum));
    EXPECT_TRUE(buffer.IsEmpty());
}

TEST(FormulaBuffers, RememberTheStyleTheyWereDrawnWith)
{
    tqMath2DImageBuffer buffer;
    EXPECT_FALSE(buffer.HasStyle(FormulaAttributes()));
    ASSERT_TRUE(
        buffer.Draw(tqValueObjectPtr(Parsed(L"x"), 0), FormulaAttributes(), nullptr, nullptr, nullptr));
    EXPECT_TRUE(buffer.HasStyle(FormulaAttributes()));
    EXPECT_FALSE(buffer.HasStyle(FormulaAttributes(*wxRED)));
}

struct PictureCase
{
    const wchar_t* formula;
    int points;
    int mode;
};

class FormulaPictures : public testing::TestWithParam<PictureCase>
{
};

// The pictures share what they measured of their glyphs: a picture made
// after those of other formulas in other sizes shows exactly what its
// formula typeset and drawn on a context of its own shows.
TEST_P(FormulaPictures, ShowWhatTheFormulaDrawnOnItsOwnShows)
{
    const PictureCase& c = GetParam();
    const wxColour white(*wxWHITE);
    for (const wchar_t* other : {L"sqrt(q^2+7)/3", L"(a+b)^2", L"x"})
        for (const int points : {7, 10, 16})
        {
            const wxFont font = DejaVuSans(points);
            DrawAttributes attributes = FormulaAttributes();
            attributes.font = &font;
            tqMath2DImageBuffer warm;
            ASSERT_TRUE(warm.Draw(tqValueObjectPtr(Parsed(other), 0), attributes, &white, nullptr, nullptr));
        }
    const wxFont font = DejaVuSans(c.points);
    DrawAttributes attributes = FormulaAttributes(*wxBLACK, c.mode);
    attributes.font = &font;
    const SymExpression expression = Parsed(c.formula);
    tqMath2DImageBuffer picture;
    ASSERT_TRUE(picture.Draw(tqValueObjectPtr(expression, 0), attributes, &white, nullptr, nullptr));
    const wxImage shown = ImageOf(picture);

    RenderTestCanvas own(shown.GetWidth(), shown.GetHeight());
    bzMath2D display(&own.Context(), attributes);
    FormulaBox box(&display, expression, wxPoint(0, 0), 1, attributes);
    const bool typeset = box.editor != nullptr;
    EXPECT_EQ(picture.formulaWidth, box.width - (typeset ? 1 : 0));
    EXPECT_EQ(picture.formulaHeight, box.height - (typeset ? 1 : 0));
    own.Context().DrawFormulaBox(display, box, attributes);
    EXPECT_FALSE(RenderTestCanvas::Differ(shown, own.Snapshot()));
}

// A formula device whose parentheses are stroked by the toolkit itself,
// the rounded rectangle under the clip of the fence's box.
class ToolkitFences : public bzMath2D
{
public:
    using bzMath2D::bzMath2D;

    void DrawLeftParenthesis(int, int x, int y, int width, int height) override
    {
        Fence(wxRect(x + parenInset, y, width, height), wxRect(x + parenInset, y, 2 * width, height), width);
    }
    void DrawRightParenthesis(int, int x, int y, int width, int height) override
    {
        Fence(wxRect(x, y, width, height), wxRect(x - width, y, 2 * width, height), width);
    }

private:
    void Fence(const wxRect& box, const wxRect& outline, int radius)
    {
        dc->PushClippingRect(box);
        dc->GetDC()->DrawRoundedRectangle(outline.x, outline.y, outline.width, outline.height, radius);
        dc->PopClippingRect();
    }
};

struct ToolkitPictureCase
{
    const char* what;
    const wchar_t* formula;
    // The value's form in degrees, when it has one.
    const wchar_t* inDegrees;
    int points;
};

class FormulaPicturesOfTheToolkit : public testing::TestWithParam<ToolkitPictureCase>
{
protected:
    void TearDown() override { SetCurrentAngleMode(0); }
};

// A formula's picture, its fences laid from kept pictures, shows the pixels
// of the formula typeset and drawn wholly by the toolkit, and has its size;
// the fences of the same sizes in an earlier picture change nothing.
TEST_P(FormulaPicturesOfTheToolkit, ShowItsPixels)
{
    const ToolkitPictureCase& c = GetParam();
    const wxColour white(*wxWHITE);
    const wxFont font = DejaVuSans(c.points);
    DrawAttributes attributes = FormulaAttributes();
    attributes.font = &font;
    tqValueObjectPtr value(Parsed(c.formula), 0);
    if (c.inDegrees)
    {
        value.SetBoth(Parsed(c.formula), Parsed(c.inDegrees));
        SetCurrentAngleMode(1);
    }
    const SymExpression expression = value.GetExpression(GetCurrentAngleMode());
    for (int round = 0; round < 2; ++round)
    {
        tqMath2DImageBuffer picture;
        ASSERT_TRUE(picture.Draw(value, attributes, &white, nullptr, nullptr));
        const wxImage shown = ImageOf(picture);

        RenderTestCanvas toolkit(shown.GetWidth(), shown.GetHeight());
        ToolkitFences display(&toolkit.Context(), attributes);
        FormulaBox box(&display, expression, wxPoint(0, 0), 1, attributes);
        ASSERT_NE(box.editor, nullptr);
        EXPECT_EQ(picture.GetSize(), wxSize(box.width - 1, box.height - 1));
        toolkit.Context().DrawFormulaBox(display, box, attributes);
        ASSERT_FALSE(RenderTestCanvas::Differ(shown, toolkit.Snapshot())) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaPicturesOfTheToolkit,
    testing::Values(ToolkitPictureCase{"fraction", L"(a+b)/(c-d)", nullptr, 10},
                    ToolkitPictureCase{"root", L"sqrt((x1-x2)^2+(y1-y2)^2)", nullptr, 10},
                    ToolkitPictureCase{"power", L"(x+y)^(n-1)", nullptr, 12},
                    ToolkitPictureCase{"long_sum", L"(a+b)*(c+d)+e+f+g+h+i+j+k+l+m+(n-o)", nullptr, 9},
                    ToolkitPictureCase{"nested_fences", L"((a-(b+c))/(d*(e-f)))^2", nullptr, 16},
                    ToolkitPictureCase{"degrees", L"arccos(a/b)", L"arccos(a/b)*180/pi", 10},
                    ToolkitPictureCase{"small_script", L"(2*x)^(1/(3+y))", nullptr, 7}),
    CaseNameOf());

INSTANTIATE_TEST_SUITE_P(Cases, FormulaPictures,
                         testing::Values(PictureCase{L"sqrt((3-x)^2+(y+1/2)^2)", 10, 0},
                                         PictureCase{L"(a+b)^2", 7, 0}, PictureCase{L"x", 16, 0},
                                         PictureCase{L"sqrt(2)*5/7", 10, 1}, PictureCase{L"q^2+7", 12, 0}));

struct ImageCase
{
    const char* what;
    std::function<void(wxImageEx&)> apply;
    unsigned char red, green, blue, alpha;
};

class ImageHelpers : public testing::TestWithParam<ImageCase>
{
};

TEST_P(ImageHelpers, ChangeThePixel)
{
    wxImageEx image(wxImage(1, 1));
    image.SetRGB(0, 0, 30, 60, 90);
    GetParam().apply(image);
    EXPECT_EQ(image.GetRed(0, 0), GetParam().red);
    EXPECT_EQ(image.GetGreen(0, 0), GetParam().green);
    EXPECT_EQ(image.GetBlue(0, 0), GetParam().blue);
    if (image.HasAlpha())
        EXPECT_EQ(image.GetAlpha(0, 0), GetParam().alpha);
}

// Luminance of (30, 60, 90): (900 + 3540 + 990) / 100 = 54.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageHelpers,
    testing::Values(
        ImageCase{"colourise", [](wxImageEx& i) { i.Colourise(wxColour(10, 20, 250)); }, 10, 20, 250, 201},
        ImageCase{"colourise half alpha", [](wxImageEx& i) { i.Colourise(wxColour(10, 20, 250, 128)); }, 10,
                  20, 250, 100},
        ImageCase{"transparent match", [](wxImageEx& i) { i.MakeTransparent(wxColour(30, 60, 90)); }, 0, 0, 0,
                  0},
        ImageCase{"transparent other", [](wxImageEx& i) { i.MakeTransparent(wxColour(30, 60, 91)); }, 30, 60,
                  90, 255},
        ImageCase{"blend", [](wxImageEx& i) { i.Blend(wxColour(255, 0, 90), 51); }, 210, 12, 90, 0}),
    CaseNameOf());

TEST(OffscreenFormulas, MeasureTheLayoutPlusOne)
{
    const RefCountPtr layout = Frac(T(L"a+b"), T(L"c"));
    const wxFont font = DejaVuSans(10);
    const wxSize size = MeasureFormulaLayout(layout, &font);
    RenderTestCanvas canvas(20, 20);
    bzMath2D display(&canvas.Context(), FormulaAttributes());
    const MathDisplayScope scope(&display);
    MathEditSession session(layout);
    session.Measure();
    EXPECT_EQ(size, wxSize(L(layout).box.width + 1, L(layout).box.height + 1));
    EXPECT_EQ(MeasureFormulaLayout(RefCountPtr(), &font), wxSize(0, 0));
}

TEST(OffscreenFormulas, PutTheCurrentDeviceBack)
{
    bzMath2D outer(nullptr, FormulaAttributes());
    const MathDisplayScope scope(&outer);
    const wxFont font = DejaVuSans(10);
    MeasureFormulaLayout(T(L"x"), &font);
    EXPECT_EQ(MathDisplaySystem::Current(), &outer);
    wxBitmap bitmap(60, 30, 24);
    DrawNameFormulaToBitmap(bitmap, ZRName::FromText(L"v[1]"), &font, *wxBLACK, wxWHITE_BRUSH);
    EXPECT_EQ(MathDisplaySystem::Current(), &outer);
    MeasureNameFormula(ZRName::FromText(L"v[1]"), &font);
    EXPECT_EQ(MathDisplaySystem::Current(), &outer);
}

TEST(OffscreenFormulas, DrawANameAndATextIntoABitmap)
{
    const wxFont font = DejaVuSans(10);
    for (const bool name : {true, false})
    {
        wxBitmap bitmap(60, 30, 24);
        if (name)
            DrawNameFormulaToBitmap(bitmap, ZRName::FromText(L"v[1]"), &font, *wxBLACK, wxWHITE_BRUSH);
        else
            DrawTextToBitmap(bitmap, "v1", &font, *wxBLACK, wxWHITE_BRUSH);
        const wxImage image = bitmap.ConvertToImage();
        int inked = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x)
                if (RenderTestCanvas::IsInk(image, x, y))
                {
                    ++inked;
                    EXPECT_LT(x, 30) << name;
                }
        EXPECT_GT(inked, 0) << name;
    }
}
} // namespace

namespace
{
struct ColourisedCase
{
    const char* what;
    const wchar_t* formula;
    wxColour colour;
};

class ColourisedFormulas : public testing::TestWithParam<ColourisedCase>
{
};

// A formula's picture for the screen is its drawing black on white turned
// into the colour, the darkness for opacity: every pixel, the toolkit's
// round trip through premultiplied alpha included, is that of the drawing
// coloured through wxImageEx.
TEST_P(ColourisedFormulas, EqualTheBlackDrawingColouredPixelForPixel)
{
    const tqValueObjectPtr value(Parsed(GetParam().formula), 0);
    tqMath2DImageBuffer coloured;
    ASSERT_TRUE(coloured.Draw(value, FormulaAttributes(GetParam().colour), nullptr, nullptr, nullptr, 24));
    ASSERT_EQ(coloured.type, 2u);
    tqMath2DImageBuffer black;
    const wxColour white(*wxWHITE);
    ASSERT_TRUE(black.Draw(value, FormulaAttributes(), &white, nullptr, nullptr, 24));
    wxImageEx drawn(ImageOf(black));
    drawn.Colourise(GetParam().colour);
    wxBitmap colouredDrawing(drawn, 32);
    {
        // Selected for drawing, as the pictures are, it takes the toolkit's
        // premultiplied form.
        wxMemoryDC selected(colouredDrawing);
    }
    const wxImage expected = colouredDrawing.ConvertToImage();
    coloured.memoryDC->SelectObject(wxNullBitmap);
    const std::vector<uint32_t> pixels = SurfacePixels(*coloured.bitmap);
    coloured.memoryDC->SelectObject(*coloured.bitmap);
    const std::vector<uint32_t> expectedPixels = SurfacePixels(colouredDrawing);
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(pixels, expectedPixels);
    const wxImage image = ImageOf(coloured);
    ASSERT_EQ(image.GetSize(), expected.GetSize());
    ASSERT_TRUE(image.HasAlpha());
    ASSERT_TRUE(expected.HasAlpha());
    int inked = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            ASSERT_EQ(image.GetAlpha(x, y), expected.GetAlpha(x, y)) << x << "," << y;
            ASSERT_EQ(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)),
                      wxColour(expected.GetRed(x, y), expected.GetGreen(x, y), expected.GetBlue(x, y)))
                << x << "," << y;
            inked += image.GetAlpha(x, y) != 0 ? 1 : 0;
        }
    EXPECT_GT(inked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourisedFormulas,
    testing::Values(ColourisedCase{"sum_in_black", L"x+1", *wxBLACK},
                    ColourisedCase{"root_in_red", L"sqrt(a^2+b^2)", wxColour(200, 30, 60)},
                    ColourisedCase{"fraction_in_blue", L"(a+b)/(c-d)", wxColour(0, 0, 255)},
                    ColourisedCase{"power_in_green", L"(x+y)^(n-1)", wxColour(10, 160, 40)},
                    ColourisedCase{"half_opaque", L"a*b/c", wxColour(90, 20, 200, 128)},
                    ColourisedCase{"white_on_nothing", L"x^2", *wxWHITE}),
    [](const testing::TestParamInfo<ColourisedCase>& info) { return std::string(info.param.what); });
} // namespace

namespace
{
// A canvas of a 24-bit bitmap with a smoothing graphics context over it, as
// the view paints, under stripes of colours for the blits to blend with.
class GraphicsCanvas
{
public:
    GraphicsCanvas() : bitmap(120, 80, 24)
    {
        memory.SelectObject(bitmap);
        memory.SetPen(*wxTRANSPARENT_PEN);
        for (int i = 0; i < 12; ++i)
        {
            memory.SetBrush(wxBrush(wxColour(20 * i, 255 - 15 * i, (70 * i) % 256)));
            memory.DrawRectangle(i * 10, 0, 10, 80);
        }
        smooth = std::make_unique<wxGCDC>(memory);
        context = std::make_unique<bzDC>(smooth.get());
    }

    bzDC& Context() { return *context; }
    wxImage Snapshot()
    {
        context.reset();
        smooth.reset();
        memory.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

private:
    wxBitmap bitmap;
    wxMemoryDC memory;
    std::unique_ptr<wxGCDC> smooth;
    std::unique_ptr<bzDC> context;
};

enum class BufferKind
{
    OnBackground,
    Masked,
    Colourised,
    Translucent,
    Blended,
    ColourMadeTransparent,
};

void DrawBuffer(tqMath2DImageBuffer& buffer, BufferKind kind, const wchar_t* formula)
{
    const tqValueObjectPtr value(Parsed(formula), 0);
    const wxColour yellow(250, 240, 120);
    switch (kind)
    {
    case BufferKind::OnBackground:
        ASSERT_TRUE(buffer.Draw(value, FormulaAttributes(), &yellow, nullptr, nullptr));
        break;
    case BufferKind::Masked:
        ASSERT_TRUE(buffer.Draw(value, FormulaAttributes(), nullptr, nullptr, nullptr, 8));
        break;
    case BufferKind::Colourised:
        ASSERT_TRUE(buffer.Draw(value, FormulaAttributes(wxColour(200, 30, 60)), nullptr, nullptr, nullptr, 24));
        break;
    case BufferKind::Translucent:
        ASSERT_TRUE(
            buffer.Draw(value, FormulaAttributes(wxColour(20, 90, 200, 120)), nullptr, nullptr, nullptr, 24));
        break;
    case BufferKind::Blended:
    case BufferKind::ColourMadeTransparent:
    {
        bzDC* dc = buffer.BeginPlainDraw(wxSize(40, 30), wxWHITE_BRUSH);
        ASSERT_NE(dc, nullptr);
        dc->SetPen(wxPen(wxColour(10, 200, 30), 3));
        dc->SetBrush(wxBrush(wxColour(90, 20, 160)));
        dc->DrawCircle(20, 15, 11);
        buffer.type = kind == BufferKind::Blended ? 3 : 4;
        buffer.blendColour = wxColour(0, 0, 255);
        buffer.blendOpacity = 90;
        buffer.transparentColour = *wxWHITE;
        buffer.Render();
        break;
    }
    }
}

struct GraphicsBlitCase
{
    const char* what;
    BufferKind kind;
    wxPoint at;
    wxRect clip;
    wxPoint origin;
};

class FormulaBlitOnGraphics : public testing::TestWithParam<GraphicsBlitCase>
{
};

// The blit onto a graphics context lays the pixels the toolkit's own blit
// of the bitmap lays, also for a second blit, and again after the buffer
// is drawn anew.
TEST_P(FormulaBlitOnGraphics, LaysTheToolkitsPixels)
{
    const GraphicsBlitCase& c = GetParam();
    tqMath2DImageBuffer buffer;
    GraphicsCanvas own;
    GraphicsCanvas toolkit;
    for (GraphicsCanvas* canvas : {&own, &toolkit})
    {
        wxDC* dc = canvas->Context().GetDC();
        dc->SetDeviceOrigin(c.origin.x, c.origin.y);
        if (!c.clip.IsEmpty())
            dc->SetClippingRegion(c.clip);
    }
    const wxPoint second = c.at + wxPoint(23, 31);
    for (const wchar_t* formula : {L"x+1", L"a/b"})
    {
        DrawBuffer(buffer, c.kind, formula);
        ASSERT_FALSE(buffer.IsEmpty());
        const wxSize size = buffer.GetSize();
        for (const wxPoint& at : {c.at, second})
        {
            buffer.BlitCopy(&own.Context(), at.x, at.y);
            toolkit.Context().GetDC()->Blit(at.x, at.y, size.x, size.y, buffer.memoryDC.get(), 0, 0, wxCOPY,
                                            buffer.type != 0);
        }
    }
    const wxImage ours = own.Snapshot();
    const wxImage theirs = toolkit.Snapshot();
    for (int y = 0; y < ours.GetHeight(); ++y)
        for (int x = 0; x < ours.GetWidth(); ++x)
            ASSERT_EQ(wxColour(ours.GetRed(x, y), ours.GetGreen(x, y), ours.GetBlue(x, y)).GetRGB(),
                      wxColour(theirs.GetRed(x, y), theirs.GetGreen(x, y), theirs.GetBlue(x, y)).GetRGB())
                << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaBlitOnGraphics,
    testing::Values(
        GraphicsBlitCase{"on background", BufferKind::OnBackground, {10, 8}, {}, {}},
        GraphicsBlitCase{"masked", BufferKind::Masked, {10, 8}, {}, {}},
        GraphicsBlitCase{"colourised", BufferKind::Colourised, {10, 8}, {}, {}},
        GraphicsBlitCase{"translucent", BufferKind::Translucent, {10, 8}, {}, {}},
        GraphicsBlitCase{"blended", BufferKind::Blended, {10, 8}, {}, {}},
        GraphicsBlitCase{"colour made transparent", BufferKind::ColourMadeTransparent, {10, 8}, {}, {}},
        GraphicsBlitCase{"past the top left", BufferKind::Colourised, {-9, -6}, {}, {}},
        GraphicsBlitCase{"past the bottom right", BufferKind::Translucent, {95, 60}, {}, {}},
        GraphicsBlitCase{"clipped", BufferKind::Colourised, {10, 8}, {14, 10, 30, 40}, {}},
        GraphicsBlitCase{"clipped and masked", BufferKind::Masked, {10, 8}, {14, 10, 30, 40}, {}},
        GraphicsBlitCase{"shifted origin", BufferKind::Blended, {10, 8}, {}, {7, -5}},
        GraphicsBlitCase{"shifted and clipped", BufferKind::Colourised, {10, 8}, {5, 5, 40, 25}, {-3, 4}}),
    CaseNameOf());
} // namespace
