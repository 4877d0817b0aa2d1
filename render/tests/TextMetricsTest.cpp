// The drawing context's shortcuts for text: a font that is already selected
// is not selected again, and text extents are kept per text, font and scale.
// Whatever they keep must be what the toolkit answers when asked afresh, and
// a drawing through them must leave the pixels a plain drawing leaves.

#include "algebra/names/ZRName.h"
#include "algebra/print/FormulaLayoutFactory.h"
#include "algebra/tests/CaseName.h"
#include "render/context/bzDC.h"
#include "render/formula/wxGCDCEx.h"
#include "render/formula/OffscreenFormulas.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/RenderTestCanvas.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace
{
const wxString sample = "Wide W and thin i 123";

// The extent of the text in the font, asked of the toolkit with nothing kept.
wxSize FreshExtent(wxDC& dc, const wxString& text, const wxFont& font)
{
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
    return wxSize(width, height);
}

struct FontChange
{
    const char* what;
    std::function<void(wxFont&)> change;
};

class FontChanges : public testing::TestWithParam<FontChange>
{
};

// Every change of a font is a font of its own: selected when set, measured
// anew, and the extent by font leaves the context's font alone.
TEST_P(FontChanges, AreSelectedAndMeasuredAnew)
{
    RenderTestCanvas canvas;
    bzDC& dc = canvas.Context();
    const wxFont base = DejaVuSans(12);
    wxFont changed = DejaVuSans(12);
    GetParam().change(changed);
    EXPECT_FALSE(bzDC::IsSameFont(base, changed)) << GetParam().what;

    dc.SetFont(base);
    const wxSize inBase = dc.TextExtentOf(sample);
    EXPECT_EQ(inBase, FreshExtent(canvas.MemoryDC(), sample, base)) << GetParam().what;
    EXPECT_EQ(dc.TextExtentOf(sample, changed), FreshExtent(canvas.MemoryDC(), sample, changed))
        << GetParam().what;
    EXPECT_TRUE(bzDC::IsSameFont(canvas.MemoryDC().GetFont(), base)) << GetParam().what;

    dc.SetFont(changed);
    EXPECT_TRUE(bzDC::IsSameFont(canvas.MemoryDC().GetFont(), changed)) << GetParam().what;
    EXPECT_EQ(dc.TextExtentOf(sample), FreshExtent(canvas.MemoryDC(), sample, changed)) << GetParam().what;
    // And back: the first font's extent is still the first font's.
    dc.SetFont(base);
    EXPECT_EQ(dc.TextExtentOf(sample), inBase) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontChanges,
    testing::Values(FontChange{"larger", [](wxFont& f) { f.SetPointSize(20); }},
                    // The same whole points: only the description tells them apart.
                    FontChange{"half a point larger", [](wxFont& f) { f.SetFractionalPointSize(12.5); }},
                    FontChange{"bold", [](wxFont& f) { f.SetWeight(wxFONTWEIGHT_BOLD); }},
                    FontChange{"italic", [](wxFont& f) { f.SetStyle(wxFONTSTYLE_ITALIC); }},
                    FontChange{"underlined", [](wxFont& f) { f.SetUnderlined(true); }},
                    FontChange{"struck through", [](wxFont& f) { f.SetStrikethrough(true); }},
                    FontChange{"another face", [](wxFont& f) { f.SetFaceName("DejaVu Serif"); }}));

TEST(TextExtents, AChangedTextOrScaleIsMeasuredAnew)
{
    RenderTestCanvas canvas;
    bzDC& dc = canvas.Context();
    const wxFont font = DejaVuSans(12);
    dc.SetFont(font);
    const wxSize narrow = dc.TextExtentOf("i");
    const wxSize wide = dc.TextExtentOf("iiii");
    EXPECT_GT(wide.x, narrow.x);
    EXPECT_EQ(wide, FreshExtent(canvas.MemoryDC(), "iiii", font));
    EXPECT_EQ(dc.TextExtentOf("i"), narrow);

    dc.SetUserScale(2, 2);
    EXPECT_EQ(dc.TextExtentOf("iiii"), FreshExtent(canvas.MemoryDC(), "iiii", font));
    EXPECT_EQ(dc.TextExtentOf("iiii", DejaVuSans(20)), FreshExtent(canvas.MemoryDC(), "iiii", DejaVuSans(20)));
    dc.SetUserScale(1, 1);
    EXPECT_EQ(dc.TextExtentOf("iiii"), wide);
}

TEST(TextExtents, AreForgottenWithTheContext)
{
    RenderTestCanvas first;
    RenderTestCanvas second;
    bzDC& dc = first.Context();
    dc.SetFont(DejaVuSans(12));
    dc.TextExtentOf(sample);
    dc.SetDC(&second.MemoryDC());
    // The new context has no font of its own yet: it is measured in its own.
    second.MemoryDC().SetFont(DejaVuSans(30));
    EXPECT_EQ(dc.TextExtentOf(sample), FreshExtent(second.MemoryDC(), sample, DejaVuSans(30)));
    dc.SetDC(&first.MemoryDC());
}

// The character sizes the toolkit gives the font at the user scale on the
// DC, asked afresh; the DC's font and scale are put back.
wxSize FreshCharSize(wxDC& dc, const wxFont& font, double scale)
{
    const wxFont before = dc.GetFont();
    double x = 1;
    double y = 1;
    dc.GetUserScale(&x, &y);
    dc.SetUserScale(scale, scale);
    dc.SetFont(font);
    const wxSize size(dc.GetCharWidth(), dc.GetCharHeight());
    dc.SetUserScale(x, y);
    if (before.IsOk())
        dc.SetFont(before);
    return size;
}

struct CharSizeCase
{
    const char* what;
    double points;
    bool bold;
    double scale;
};

void PrintTo(const CharSizeCase& c, std::ostream* out)
{
    *out << c.what;
}

class KeptCharSizes : public testing::TestWithParam<CharSizeCase>
{
};

// Contexts that share the kept sizes, as a canvas's paints and measuring
// contexts do, each made anew: two over memory DCs and one through a
// graphics context over a memory DC, another kind of device, asked in turn.
// Whichever asked first, each answers what its own DC measures afresh, for
// the font, for a larger one and at another scale.
TEST_P(KeptCharSizes, AreWhatEachContextMeasuresAfresh)
{
    const CharSizeCase& c = GetParam();
    wxFont font = DejaVuSans(12);
    font.SetFractionalPointSize(c.points);
    if (c.bold)
        font.SetWeight(wxFONTWEIGHT_BOLD);
    wxFont larger = font;
    larger.SetFractionalPointSize(2 * c.points);
    const auto kept = std::make_shared<bzTextExtents>();
    RenderTestCanvas first;
    RenderTestCanvas second;
    RenderTestCanvas third;
    wxGCDC graphics(third.MemoryDC());
    const std::vector<wxDC*> devices{&first.MemoryDC(), &second.MemoryDC(), &graphics, &first.MemoryDC()};
    for (size_t turn = 0; turn < devices.size(); ++turn)
    {
        bzDC context(devices[turn]);
        context.SetTextExtents(kept);
        context.SetUserScale(c.scale, c.scale);
        EXPECT_EQ(context.GetCharSizeOf(font), FreshCharSize(*devices[turn], font, c.scale))
            << c.what << ", context " << turn;
        EXPECT_EQ(context.GetCharSizeOf(larger), FreshCharSize(*devices[turn], larger, c.scale))
            << c.what << ", context " << turn << ", the larger font";
        context.SetUserScale(2 * c.scale, 2 * c.scale);
        EXPECT_EQ(context.GetCharSizeOf(font), FreshCharSize(*devices[turn], font, 2 * c.scale))
            << c.what << ", context " << turn << ", twice the scale";
        context.SetUserScale(c.scale, c.scale);
        EXPECT_EQ(context.GetCharSizeOf(font), FreshCharSize(*devices[turn], font, c.scale))
            << c.what << ", context " << turn << ", again";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptCharSizes,
                         testing::Values(CharSizeCase{"12 points", 12, false, 1},
                                         CharSizeCase{"half a point more", 12.5, false, 1},
                                         CharSizeCase{"bold", 12, true, 1},
                                         CharSizeCase{"small at half the scale", 7, false, 0.5},
                                         CharSizeCase{"large at one and a half", 30, false, 1.5}),
                         DescribedCaseName());

TEST(FontSelection, AFontEqualToTheSelectedOneIsLikeIt)
{
    const wxFont font = DejaVuSans(12);
    EXPECT_TRUE(bzDC::IsSameFont(font, font));
    EXPECT_TRUE(bzDC::IsSameFont(font, DejaVuSans(12)));
    EXPECT_FALSE(bzDC::IsSameFont(font, wxNullFont));
    EXPECT_FALSE(bzDC::IsSameFont(wxNullFont, wxNullFont));
}

// Labels in two fonts and colours, each set by an image that sets its font
// and colour and puts the earlier ones back, some of them several times over:
// through the drawing context, which skips what is already selected and
// measures from what it kept, and straight on the toolkit, which does all of
// it every time. The pixels must be the same.
TEST(TextDrawing, ThroughTheKeptStateGivesThePixelsOfAPlainDrawing)
{
    const wxFont small = DejaVuSans(11);
    const wxFont large = DejaVuSans(17);
    const wxColour colours[] = {*wxBLACK, wxColour(200, 0, 0), wxColour(0, 0, 180)};
    const wxString texts[] = {"A", "B12", "Wide W", "A", "x = 3.25"};

    RenderTestCanvas kept(400, 300);
    RenderTestCanvas plain(400, 300);
    {
        bzDC& dc = kept.Context();
        dc.SetFont(small);
        dc.SetTextForeground(*wxBLACK);
        int y = 5;
        for (int i = 0; i < 10; ++i)
        {
            const tqDCStateScope scope(&dc);
            const wxFont& font = i % 3 == 0 ? large : small;
            dc.SetFont(font);
            dc.SetFont(font);
            dc.SetTextForeground(colours[i % 3]);
            const wxString& text = texts[i % 5];
            dc.DrawText(text, 10, y);
            const wxSize extent = dc.TextExtentOf(text);
            dc.DrawText(text, 20 + extent.x, y);
            y += dc.TextExtentOf(text, large).y;
        }
    }
    {
        wxMemoryDC& dc = plain.MemoryDC();
        dc.SetFont(small);
        dc.SetTextForeground(*wxBLACK);
        int y = 5;
        for (int i = 0; i < 10; ++i)
        {
            const wxFont& font = i % 3 == 0 ? large : small;
            dc.SetFont(font);
            dc.SetTextForeground(colours[i % 3]);
            const wxString& text = texts[i % 5];
            dc.DrawText(text, 10, y);
            dc.DrawText(text, 20 + dc.GetTextExtent(text).x, y);
            y += FreshExtent(dc, text, large).y;
            dc.SetFont(small);
            dc.SetTextForeground(*wxBLACK);
        }
    }
    const wxImage a = kept.Snapshot();
    const wxImage b = plain.Snapshot();
    EXPECT_FALSE(RenderTestCanvas::Differ(a, b));
    EXPECT_NE(kept.InkBounds(), wxRect(0, 0, 0, 0));
}
// The anti-aliasing contexts the program draws through: the memory context
// itself (a graphics context on this toolkit), the toolkit's graphics
// context over it and the program's own, which records where it drew.
enum class Smooth
{
    Memory,
    Toolkit,
    Recording
};

struct ContextKind
{
    const char* what;
    Smooth smooth;
};

void PrintTo(const ContextKind& kind, std::ostream* out)
{
    *out << kind.what;
}

// A bitmap with a context of the kind over it.
class KindCanvas
{
public:
    explicit KindCanvas(Smooth smooth, const wxSize& size = wxSize(300, 120))
        : bitmap(size.x, size.y, 24), memory(bitmap)
    {
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        if (smooth == Smooth::Toolkit)
            wrapper = std::make_unique<wxGCDC>(memory);
        else if (smooth == Smooth::Recording)
            wrapper = std::make_unique<wxGCDCEx>(memory);
    }
    ~KindCanvas()
    {
        wrapper.reset();
        memory.SelectObject(wxNullBitmap);
    }
    wxDC& DC() { return wrapper ? *wrapper : static_cast<wxDC&>(memory); }
    wxImage Snapshot()
    {
        wrapper.reset();
        memory.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

private:
    wxBitmap bitmap;
    wxMemoryDC memory;
    std::unique_ptr<wxDC> wrapper;
};

class TextOnEachContext : public testing::TestWithParam<ContextKind>
{
};

// Texts drawn through the drawing context go to the graphics context under
// the wrapped one without a second measurement: the pixels and the drawn box
// must be those the toolkit's own drawing of the texts leaves.
TEST_P(TextOnEachContext, GivesThePixelsAndTheBoxOfTheToolkitsDrawing)
{
    const wxFont fonts[] = {DejaVuSans(11), DejaVuSans(16)};
    const wxString texts[] = {"A", "x = 3.25", "Wide W", "A"};
    KindCanvas kept(GetParam().smooth);
    KindCanvas plain(GetParam().smooth);
    bzDC dc(&kept.DC());
    dc.SetTextForeground(wxColour(200, 0, 0));
    plain.DC().SetTextForeground(wxColour(200, 0, 0));
    for (int i = 0; i < 4; ++i)
    {
        dc.SetFont(fonts[i % 2]);
        plain.DC().SetFont(fonts[i % 2]);
        dc.DrawText(texts[i], 7 + 60 * i, 13 + 20 * i);
        plain.DC().DrawText(texts[i], 7 + 60 * i, 13 + 20 * i);
    }
    EXPECT_EQ(kept.DC().MinX(), plain.DC().MinX());
    EXPECT_EQ(kept.DC().MinY(), plain.DC().MinY());
    EXPECT_EQ(kept.DC().MaxX(), plain.DC().MaxX());
    EXPECT_EQ(kept.DC().MaxY(), plain.DC().MaxY());
    const wxImage a = kept.Snapshot();
    const wxImage b = plain.Snapshot();
    EXPECT_FALSE(RenderTestCanvas::Differ(a, b));
    // The text is red: its ink is any pixel with less green than white has.
    int ink = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            ink += a.GetGreen(x, y) < 128 ? 1 : 0;
    EXPECT_GT(ink, 50) << "no text drawn";
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextOnEachContext,
                         testing::Values(ContextKind{"memory", Smooth::Memory},
                                         ContextKind{"toolkit", Smooth::Toolkit},
                                         ContextKind{"recording", Smooth::Recording}));

// Texts drawn through the drawing context on an anti-aliasing context are
// shown from layouts kept per font and text. Whatever changes between two
// drawings of the same text (its font, its colour, the context's scale, the
// context itself) must show as the toolkit's own drawing of it shows: the
// pixels are compared exactly, since both lay the text out through Pango
// with the same font, options and transform and fill the same glyphs.
// One drawing of a text: the font, colour and user scale it is drawn in.
struct TextStep
{
    wxFont font;
    wxColour colour;
    double scale = 1;
    wxString text;
};

struct StepsCase
{
    const char* what;
    std::function<std::vector<TextStep>()> steps;
};

void PrintTo(const StepsCase& steps, std::ostream* out)
{
    *out << steps.what;
}

wxFont Changed(wxFont font, const std::function<void(wxFont&)>& change)
{
    change(font);
    return font;
}

// Each step drawn on a line of its own, through the drawing context on one
// canvas and straight on the toolkit's context on the other.
void DrawSteps(const std::vector<TextStep>& steps, wxImage& kept, wxImage& plain)
{
    KindCanvas through(Smooth::Recording, wxSize(420, 260));
    KindCanvas direct(Smooth::Toolkit, wxSize(420, 260));
    bzDC dc(&through.DC());
    int y = 4;
    for (const TextStep& step : steps)
    {
        dc.SetUserScale(step.scale, step.scale);
        dc.SetFont(step.font);
        dc.SetTextForeground(step.colour);
        dc.DrawText(step.text, 6, static_cast<int>(y / step.scale));
        direct.DC().SetUserScale(step.scale, step.scale);
        direct.DC().SetFont(step.font);
        direct.DC().SetTextForeground(step.colour);
        direct.DC().DrawText(step.text, 6, static_cast<int>(y / step.scale));
        y += 24;
    }
    kept = through.Snapshot();
    plain = direct.Snapshot();
}

class KeptTextLayouts : public testing::TestWithParam<StepsCase>
{
};

TEST_P(KeptTextLayouts, ShowWhatTheToolkitDraws)
{
    wxImage kept;
    wxImage plain;
    DrawSteps(GetParam().steps(), kept, plain);
    EXPECT_FALSE(RenderTestCanvas::Differ(kept, plain));
    int ink = 0;
    for (int y = 0; y < kept.GetHeight(); ++y)
        for (int x = 0; x < kept.GetWidth(); ++x)
            ink += RenderTestCanvas::IsInk(kept, x, y) ? 1 : 0;
    EXPECT_GT(ink, 50) << "no text drawn";
}

const wxColour red(200, 0, 0);
const wxColour translucentBlue(0, 0, 200, 120);

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptTextLayouts,
    testing::Values(
        StepsCase{"the same text again",
                  [] {
                      return std::vector<TextStep>{{DejaVuSans(12), *wxBLACK, 1, "A1"},
                                                   {DejaVuSans(12), *wxBLACK, 1, "A1"}};
                  }},
        StepsCase{"a larger font",
                  [] {
                      return std::vector<TextStep>{{DejaVuSans(12), *wxBLACK, 1, "x = 3.25"},
                                                   {DejaVuSans(19), *wxBLACK, 1, "x = 3.25"},
                                                   {DejaVuSans(12), *wxBLACK, 1, "x = 3.25"}};
                  }},
        StepsCase{"half a point larger",
                  [] {
                      return std::vector<TextStep>{
                          {DejaVuSans(12), *wxBLACK, 1, "Wide W"},
                          {Changed(DejaVuSans(12), [](wxFont& f) { f.SetFractionalPointSize(12.5); }), *wxBLACK, 1,
                           "Wide W"}};
                  }},
        StepsCase{"bold, italic and another face",
                  [] {
                      return std::vector<TextStep>{
                          {DejaVuSans(12), *wxBLACK, 1, "B12"},
                          {Changed(DejaVuSans(12), [](wxFont& f) { f.SetWeight(wxFONTWEIGHT_BOLD); }), *wxBLACK, 1,
                           "B12"},
                          {Changed(DejaVuSans(12), [](wxFont& f) { f.SetStyle(wxFONTSTYLE_ITALIC); }), *wxBLACK, 1,
                           "B12"},
                          {Changed(DejaVuSans(12), [](wxFont& f) { f.SetFaceName("DejaVu Serif"); }), *wxBLACK, 1,
                           "B12"}};
                  }},
        StepsCase{"underlined and struck through",
                  [] {
                      return std::vector<TextStep>{
                          {DejaVuSans(12), *wxBLACK, 1, "under"},
                          {Changed(DejaVuSans(12), [](wxFont& f) { f.SetUnderlined(true); }), *wxBLACK, 1, "under"},
                          {Changed(DejaVuSans(12), [](wxFont& f) { f.SetStrikethrough(true); }), *wxBLACK, 1,
                           "under"},
                          {DejaVuSans(12), *wxBLACK, 1, "under"}};
                  }},
        StepsCase{"another colour",
                  [] {
                      return std::vector<TextStep>{{DejaVuSans(14), *wxBLACK, 1, "AB"},
                                                   {DejaVuSans(14), red, 1, "AB"},
                                                   {DejaVuSans(14), translucentBlue, 1, "AB"},
                                                   {DejaVuSans(14), *wxBLACK, 1, "AB"}};
                  }},
        StepsCase{"another scale",
                  [] {
                      return std::vector<TextStep>{{DejaVuSans(10), *wxBLACK, 1, "scaled 1.5"},
                                                   {DejaVuSans(10), *wxBLACK, 1.5, "scaled 1.5"},
                                                   {DejaVuSans(10), *wxBLACK, 2, "scaled 1.5"},
                                                   {DejaVuSans(10), *wxBLACK, 1, "scaled 1.5"}};
                  }},
        StepsCase{"another text",
                  [] {
                      return std::vector<TextStep>{{DejaVuSans(12), *wxBLACK, 1, "d = 4.1"},
                                                   {DejaVuSans(12), *wxBLACK, 1, "d = 4.2"},
                                                   {DejaVuSans(12), *wxBLACK, 1, "d = 4.1"},
                                                   {DejaVuSans(12), *wxBLACK, 1, L"\u03b1 + \u221a2"}};
                  }}));

// The layouts outlive the context they were first shown on: a later
// canvas, with its own Cairo context, shows them as the toolkit draws there.
TEST(KeptTextLayouts, ShowOnALaterContextAsOnTheFirst)
{
    const std::vector<TextStep> steps{{DejaVuSans(13), red, 1, "P1"}, {DejaVuSans(13), red, 1, "y = 7"}};
    for (int round = 0; round < 3; ++round)
    {
        wxImage kept;
        wxImage plain;
        DrawSteps(steps, kept, plain);
        EXPECT_FALSE(RenderTestCanvas::Differ(kept, plain)) << "round " << round;
    }
}
// Names are measured for every label on every paint and their sizes kept:
// each name in each font must measure as a fresh layout of it does, in
// whatever order they come, and the same name in two fonts, or two names
// alike but for their kind, are kept apart.
TEST(NameMeasures, AreThoseOfAFreshLayoutWhateverCameBefore)
{
    const wxFont small = DejaVuSans(10);
    const wxFont large = DejaVuSans(24);
    wxFont bold = DejaVuSans(10);
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    const std::vector<ZRName> names = {ZRName::FromText(L"d"), ZRName::FromText(L"d[1]"),
                                       ZRName::FromText(L"AB"), ZRName::FromText(L"d[12]")};
    const std::vector<const wxFont*> fonts = {&small, &large, &bold, nullptr};
    for (int round = 0; round < 2; ++round)
        for (const wxFont* font : fonts)
            for (const ZRName& name : names)
                EXPECT_EQ(MeasureNameFormula(name, font), MeasureFormulaLayout(name.ToMUI(), font))
                    << name.Text() << " in " << (font ? font->GetNativeFontInfoDesc() : wxString("no font"));
    EXPECT_GT(MeasureNameFormula(names[0], &large).x, MeasureNameFormula(names[0], &small).x);
    EXPECT_NE(MeasureNameFormula(names[0], &small), MeasureNameFormula(names[1], &small));
}

// A name measured while no layout can be built for it (before the layouts'
// factory is installed) measures nothing, and measures in full once its
// layout can be built: the empty answer is not kept.
TEST(NameMeasures, ANameMeasuredBeforeItsLayoutCanBeBuiltMeasuresInFullLater)
{
    const FormulaLayoutFactory* installed = FormulaLayoutFactory::Installed();
    ASSERT_NE(installed, nullptr);
    const ZRName name = ZRName::FromText(L"q[7]");
    const wxFont font = DejaVuSans(13);
    FormulaLayoutFactory::Install(nullptr);
    EXPECT_EQ(MeasureNameFormula(name, &font), wxSize(0, 0));
    FormulaLayoutFactory::Install(installed);
    const wxSize size = MeasureNameFormula(name, &font);
    EXPECT_EQ(size, MeasureFormulaLayout(name.ToMUI(), &font));
    EXPECT_GT(size.x, 1);
    EXPECT_GT(size.y, 1);
}
} // namespace
