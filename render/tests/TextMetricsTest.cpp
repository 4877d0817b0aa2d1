// The drawing context's shortcuts for text: a font that is already selected
// is not selected again, and text extents are kept per text, font and scale.
// Whatever they keep must be what the toolkit answers when asked afresh, and
// a drawing through them must leave the pixels a plain drawing leaves.

#include "algebra/names/ZRName.h"
#include "render/context/bzDC.h"
#include "render/formula/OffscreenFormulas.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/RenderTestCanvas.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include <functional>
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
} // namespace
