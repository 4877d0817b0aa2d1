#include "document/tests/DocumentTestSupport.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUICompositeObjects.h"
#include "mathlayout/tests/LayoutBuilders.h"
#include "render/formula/bzMath2D.h"
#include "render/formula/wxGCDCEx.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/RenderTestCanvas.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>

using namespace layout_build;

namespace
{
struct LevelCase
{
    int level;
    int points;
};

class FormulaFontLevels : public testing::TestWithParam<LevelCase>
{
};

TEST_P(FormulaFontLevels, ScaleTheBaseFont)
{
    RenderTestCanvas canvas(20, 20);
    bzMath2D display(&canvas.Context(), FormulaAttributes());
    display.SelectFont(GetParam().level);
    EXPECT_EQ(canvas.MemoryDC().GetFont().GetPointSize(), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaFontLevels,
                         testing::Values(LevelCase{-1, 10}, LevelCase{0, 10}, LevelCase{1, 7},
                                         LevelCase{2, 5}, LevelCase{3, 5}, LevelCase{5, 5}));

TEST(FormulaSignFont, IsTwiceTheBaseAtEveryLevel)
{
    RenderTestCanvas canvas(20, 20);
    bzMath2D display(&canvas.Context(), FormulaAttributes());
    display.SelectFont(3);
    display.SelectSignFont();
    EXPECT_EQ(canvas.MemoryDC().GetFont().GetPointSize(), 20);
}

int F(int v, double k)
{
    return std::max(1, static_cast<int>(v * k));
}

TEST(FormulaMetrics, FollowTheCharacterSizeOfTheBaseFont)
{
    RenderTestCanvas canvas(20, 20);
    canvas.MemoryDC().SetFont(DejaVuSans(10));
    const int w = canvas.MemoryDC().GetCharWidth();
    const int h = canvas.MemoryDC().GetCharHeight();
    canvas.MemoryDC().SetFont(DejaVuSans(30));
    bzMath2D display(&canvas.Context(), FormulaAttributes());
    const std::vector<std::pair<int, int>> metrics = {{display.fractionGap, F(h, 0.3)},
                                                      {display.fractionPad, F(w, 0.5)},
                                                      {display.barInset, F(w, 0.25)},
                                                      {display.scriptOverlap, F(h, 0.5)},
                                                      {display.fenceWidth, w},
                                                      {display.fenceExtra, F(h, 0.15)},
                                                      {display.parenInset, F(w, 0.25)},
                                                      {display.radicalDx, F(w, 0.875)},
                                                      {display.radicalDy, F(h, 0.1)},
                                                      {display.radicalRight, F(w, 0.25)},
                                                      {display.radicalBottom, F(h, 0.05)},
                                                      {display.radicalTick, F(w, 0.2)},
                                                      {display.radicalStroke, F(w, 0.4)},
                                                      {display.charHeight, h}};
    for (size_t i = 0; i < metrics.size(); ++i)
        EXPECT_EQ(metrics[i].first, metrics[i].second) << "metric " << i;
    EXPECT_EQ(display.GetFractionGap(3), display.fractionGap);
    EXPECT_EQ(display.GetScriptOverlap(2), display.scriptOverlap);
}

TEST(FormulaMetrics, ACharacterThreeWideGivesTheSmallestGaps)
{
    RenderTestCanvas canvas(20, 20);
    for (int points = 1; points <= 12; ++points)
    {
        const wxFont font = DejaVuSans(points);
        canvas.MemoryDC().SetFont(font);
        if (canvas.MemoryDC().GetCharWidth() != 3)
            continue;
        DrawAttributes attributes = FormulaAttributes();
        attributes.font = &font;
        bzMath2D display(&canvas.Context(), attributes);
        EXPECT_EQ(display.fractionPad, 1);
        EXPECT_EQ(display.barInset, 1);
        EXPECT_EQ(display.radicalDx, 2);
        return;
    }
    GTEST_SKIP() << "no DejaVu Sans size has a character width of 3";
}

TEST(FormulaTextExtent, IsTheSumOfTheCharactersAndTheTallest)
{
    RenderTestCanvas canvas(20, 20);
    bzMath2D display(&canvas.Context(), FormulaAttributes());
    int sum = 0;
    int tallest = 0;
    canvas.MemoryDC().SetFont(DejaVuSans(10));
    for (const wchar_t c : std::wstring(L"Wij+\u03A3"))
    {
        wxCoord w = 0;
        wxCoord h = 0;
        canvas.MemoryDC().GetTextExtent(wxString(c), &w, &h);
        sum += w;
        tallest = std::max<int>(tallest, h);
    }
    int width = -1;
    int height = -1;
    display.GetTextExtent(L"Wij+\u03A3", 0, width, height);
    EXPECT_EQ(width, sum);
    EXPECT_EQ(height, tallest);

    display.GetTextExtent(L"", 0, width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

TEST(FormulaTextExtent, IsKeptApartPerFontAndLevel)
{
    RenderTestCanvas canvas(20, 20);
    const wxFont large = DejaVuSans(20);
    DrawAttributes attributes = FormulaAttributes();
    for (const int points : {10, 20, 10})
    {
        attributes.font = points == 20 ? &large : FormulaAttributes().font;
        bzMath2D display(&canvas.Context(), attributes);
        for (const int level : {0, 1, 2, 0})
        {
            int width = 0;
            int height = 0;
            display.GetTextExtent(L"Wm", level, width, height);
            canvas.MemoryDC().SetFont(DejaVuSans(level == 0   ? points
                                                 : level == 1 ? points * 3 / 4
                                                              : points * 55 / 100));
            const wxSize expected =
                canvas.MemoryDC().GetTextExtent("W") + wxSize(canvas.MemoryDC().GetTextExtent("m").x, 0);
            EXPECT_EQ(width, expected.x) << points << " points, level " << level;
            EXPECT_EQ(height, std::max(canvas.MemoryDC().GetTextExtent("W").y,
                                       canvas.MemoryDC().GetTextExtent("m").y));
        }
    }
}

TEST(FormulaSigns, TheIntegralHasTheSumsBox)
{
    RenderTestCanvas canvas(20, 20);
    bzMath2D display(&canvas.Context(), FormulaAttributes());
    canvas.MemoryDC().SetFont(DejaVuSans(20));
    wxCoord w = 0;
    wxCoord h = 0;
    canvas.MemoryDC().GetTextExtent(wxString(L'\u03A3'), &w, &h);
    int width = 0;
    int height = 0;
    display.GetIntegralSignExtent(1, width, height);
    EXPECT_EQ(width, w);
    EXPECT_EQ(height, h);
    EXPECT_EQ(display.GetSumSignHeight(2), h);
    EXPECT_EQ(display.GetIntegralSignHeight(0), h);
}

TEST(FormulaWithoutContext, LeavesEveryOutputAsItWas)
{
    bzMath2D display(nullptr, FormulaAttributes());
    int a = 7;
    int b = 8;
    int c = 9;
    int d = 10;
    display.GetTextExtent(L"abc", 0, a, b);
    display.GetSumSignExtent(0, a, b);
    display.GetIntegralSignExtent(0, a, b);
    display.GetParenthesisSize(0, 5, 5, a, b);
    display.GetBraceSize(0, 5, 5, a, b);
    display.GetBarSize(0, 5, 5, a, b);
    display.GetRadicalMetrics(0, 5, 5, a, b, c, d);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 8);
    EXPECT_EQ(c, 9);
    EXPECT_EQ(d, 10);
    display.DrawText(L"x", 0, 0, 0);
    display.DrawCaret(1, 0, 10);
    display.DrawLeftParenthesis(0, 0, 0, 5, 10);
}

TEST(FormulaParenthesis, WithDrawingOffKeepsItsClippingBalancedAndPaintsNothing)
{
    RenderTestCanvas canvas(60, 60);
    canvas.Context().drawEnabled = false;
    canvas.Context().SetPen(*wxBLACK_PEN);
    bzMath2D display(&canvas.Context(), FormulaAttributes());
    const wxImage before = canvas.Snapshot();
    display.DrawLeftParenthesis(0, 10, 10, 8, 30);
    display.DrawRightParenthesis(0, 30, 10, 8, 30);
    EXPECT_TRUE(canvas.Context().clipRects.empty());
    EXPECT_FALSE(RenderTestCanvas::Differ(before, canvas.Snapshot()));
}

// A canvas of 24-bit pixels under stripes of colours for the fences to
// blend with, drawn on through the memory context itself or through an
// anti-aliasing graphics context over it, as formula pictures are.
class FenceCanvas
{
public:
    FenceCanvas(bool graphics, const wxPoint& origin, const wxRect& clip) : bitmap(90, 70, 24)
    {
        memory.SelectObject(bitmap);
        memory.SetPen(*wxTRANSPARENT_PEN);
        for (int i = 0; i < 9; ++i)
        {
            memory.SetBrush(wxBrush(wxColour(255 - 25 * i, 230 - 10 * i, (60 * i) % 256)));
            memory.DrawRectangle(i * 10, 0, 10, 70);
        }
        if (graphics)
            smooth = std::make_unique<wxGCDCEx>(memory);
        wxDC* target = smooth ? static_cast<wxDC*>(smooth.get()) : &memory;
        target->SetDeviceOrigin(origin.x, origin.y);
        if (!clip.IsEmpty())
            target->SetClippingRegion(clip);
        context = std::make_unique<bzDC>(target);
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
    std::unique_ptr<wxGCDCEx> smooth;
    std::unique_ptr<bzDC> context;
};

struct FenceCase
{
    const char* what;
    bool graphics;
    int width;
    int height;
    int penWidth;
    wxColour colour;
    wxPoint origin;
    wxRect clip;
};

class FormulaFences : public testing::TestWithParam<FenceCase>
{
};

// Parentheses lay the pixels of the toolkit's rounded rectangle clipped to
// their box, the same fence drawn again at other places too, and fences in
// a translucent colour, across the canvas's clip or of a wide pen alike.
TEST_P(FormulaFences, LayTheToolkitsClippedOutline)
{
    const FenceCase& c = GetParam();
    FenceCanvas own(c.graphics, c.origin, c.clip);
    FenceCanvas toolkit(c.graphics, c.origin, c.clip);
    const wxPen pen(c.colour, c.penWidth, wxPENSTYLE_SOLID);
    own.Context().SetPen(pen);
    own.Context().SetBrush(*wxTRANSPARENT_BRUSH);
    toolkit.Context().SetPen(pen);
    toolkit.Context().SetBrush(*wxTRANSPARENT_BRUSH);
    bzMath2D display(&own.Context(), FormulaAttributes());
    const int inset = display.parenInset;
    for (const wxPoint& at : {wxPoint(6, 5), wxPoint(40, 9), wxPoint(7, 30), wxPoint(6, 5)})
    {
        display.DrawLeftParenthesis(0, at.x, at.y, c.width, c.height);
        display.DrawRightParenthesis(0, at.x + c.width + 10, at.y, c.width, c.height);
        bzDC& dc = toolkit.Context();
        dc.PushClippingRect(at.x + inset, at.y, c.width, c.height);
        dc.GetDC()->DrawRoundedRectangle(at.x + inset, at.y, 2 * c.width, c.height, c.width);
        dc.PopClippingRect();
        const int right = at.x + c.width + 10;
        dc.PushClippingRect(right, at.y, c.width, c.height);
        dc.GetDC()->DrawRoundedRectangle(right - c.width, at.y, 2 * c.width, c.height, c.width);
        dc.PopClippingRect();
    }
    EXPECT_TRUE(own.Context().clipRects.empty());
    const wxImage ours = own.Snapshot();
    const wxImage theirs = toolkit.Snapshot();
    for (int y = 0; y < ours.GetHeight(); ++y)
        for (int x = 0; x < ours.GetWidth(); ++x)
            ASSERT_EQ(wxColour(ours.GetRed(x, y), ours.GetGreen(x, y), ours.GetBlue(x, y)).GetRGB(),
                      wxColour(theirs.GetRed(x, y), theirs.GetGreen(x, y), theirs.GetBlue(x, y)).GetRGB())
                << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaFences,
    testing::Values(FenceCase{"small_on_graphics", true, 4, 14, 1, *wxBLACK, {}, {}},
                    FenceCase{"tall_on_graphics", true, 7, 38, 1, *wxBLACK, {}, {}},
                    FenceCase{"wide_pen", true, 6, 24, 3, wxColour(200, 30, 60), {}, {}},
                    FenceCase{"on_the_memory_context", false, 5, 20, 1, wxColour(0, 0, 255), {}, {}},
                    FenceCase{"translucent", true, 5, 20, 1, wxColour(20, 90, 200, 120), {}, {}},
                    FenceCase{"shifted_origin", true, 5, 22, 2, *wxBLACK, {3, -2}, {}},
                    FenceCase{"across_the_clip", true, 6, 26, 1, *wxBLACK, {}, {9, 3, 40, 30}},
                    FenceCase{"inside_the_clip", false, 4, 16, 1, *wxBLACK, {}, {2, 2, 80, 60}}),
    CaseNameOf());

// A layout typeset in black on white at (20, 20) on an anti-aliasing-free canvas.
class TypesetPixels : public testing::Test
{
protected:
    void Typeset(const RefCountPtr& layout)
    {
        canvas.SwitchOffAntialiasing();
        dc.SetPen(*wxBLACK_PEN);
        dc.SetTextForeground(*wxBLACK);
        session = std::make_unique<MathEditSession>(layout);
        session->Layout(20, 20);
        session->Draw(20, 20);
        image = canvas.Snapshot();
    }
    bool Ink(int x, int y) const { return RenderTestCanvas::IsInk(image, x, y); }
    // Whether every ink pixel for which the test holds lies in the rectangle,
    // and there is at least one.
    bool InkOnlyIn(const wxRect& r, const std::function<bool(int, int)>& which) const
    {
        bool any = false;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (Ink(x, y) && which(x, y))
                {
                    if (!r.Contains(x, y))
                        return false;
                    any = true;
                }
        return any;
    }

    RenderTestCanvas canvas{200, 120};
    bzDC& dc = canvas.Context();
    bzMath2D display{&dc, FormulaAttributes()};
    MathDisplayScope scope{&display};
    std::unique_ptr<MathEditSession> session;
    wxImage image;
};

TEST_F(TypesetPixels, AFractionHasItsBarAtTheAxisBetweenNumeratorAndDenominator)
{
    Typeset(Frac(T(L"a+b"), T(L"c")));
    const MUIBox& box = L(session->root).box;
    const int bar = box.absY + box.axis;
    const int from = box.absX + display.barInset;
    const int to = box.absX + box.width - display.barInset;
    for (int x = from + 1; x < to; ++x)
        EXPECT_TRUE(Ink(x, bar) || Ink(x, bar - 1)) << "bar pixel " << x;
    EXPECT_FALSE(Ink(from - 2, bar));
    EXPECT_FALSE(Ink(to + 2, bar));
    const auto above = [bar](int, int y) { return y < bar - 1; };
    const auto below = [bar](int, int y) { return y > bar + 1; };
    const MUIBox& numerator = L(Part(session->root, 0)).box;
    const MUIBox& denominator = L(Part(session->root, 1)).box;
    EXPECT_TRUE(
        InkOnlyIn(wxRect(numerator.absX, numerator.absY, numerator.width, bar - 1 - numerator.absY), above));
    EXPECT_TRUE(InkOnlyIn(wxRect(denominator.absX, bar + 2, denominator.width, 120), below));
}

TEST_F(TypesetPixels, ARootsTopStrokeRunsOverTheContentToTheRightEdge)
{
    Typeset(RefCountPtr(new MUISqrt(T(L"x+1"))));
    const MUIBox& box = L(session->root).box;
    const MUIBox& content = L(Part(session->root, 0)).box;
    for (int x = content.absX; x < box.absX + box.width; ++x)
        EXPECT_TRUE(RenderTestCanvas::InkNear(image, x, box.absY)) << "top stroke pixel " << x;
    EXPECT_TRUE(InkOnlyIn(wxRect(content.absX, box.absY + 2, content.width, box.height),
                          [&](int x, int y) { return x > content.absX + 1 && y > box.absY + 1; }));
}

TEST_F(TypesetPixels, TheCaretColumnIsDrawnAtTheCaret)
{
    Typeset(T(L"ab"));
    canvas.Wipe();
    session->SetCursor(MUICursor{session->root, 1});
    image = canvas.Snapshot();
    ASSERT_TRUE(session->caretShown);
    for (int y = session->caretTop + 1; y < session->caretBottom; ++y)
        EXPECT_TRUE(RenderTestCanvas::InkNear(image, session->caretX, y)) << "caret pixel " << y;
    EXPECT_TRUE(InkOnlyIn(
        wxRect(session->caretX - 2, session->caretTop - 1, 4, session->caretBottom - session->caretTop + 2),
        [](int, int) { return true; }));
}

TEST(FormulaSelection, DarkensExactlyItsRectangle)
{
    RenderTestCanvas canvas(80, 60);
    canvas.SwitchOffAntialiasing();
    bzMath2D display(&canvas.Context(), FormulaAttributes());
    const wxImage before = canvas.Snapshot();
    display.DrawSelection(10, 12, 30, 40);
    const wxImage after = canvas.Snapshot();
    const wxRect selected(10, 12, 20, 28);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
        {
            const bool darker = after.GetRed(x, y) < before.GetRed(x, y);
            ASSERT_EQ(darker, selected.Contains(x, y)) << x << "," << y;
        }
}
} // namespace
