#include "render/formula/wxGCDCEx.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// A context over a fresh white bitmap.
class TrackingContext : public testing::Test
{
protected:
    TrackingContext() : bitmap(120, 120), memory(bitmap), graphics(memory) {}

    wxRect Box() const { return wxRect(wxPoint(graphics.MinX(), graphics.MinY()), wxPoint(graphics.MaxX(), graphics.MaxY())); }

    wxBitmap bitmap;
    wxMemoryDC memory;
    wxGCDCEx graphics;
};

TEST_F(TrackingContext, ARectangleSpansItsCorners)
{
    graphics.DrawRectangle(10, 20, 30, 40);
    EXPECT_EQ(graphics.MinX(), 10);
    EXPECT_EQ(graphics.MinY(), 20);
    EXPECT_EQ(graphics.MaxX(), 40);
    EXPECT_EQ(graphics.MaxY(), 60);
}

TEST_F(TrackingContext, LinesAndPolygonsSpanTheirShiftedPoints)
{
    const std::vector<wxPoint> points = {{5, 7}, {25, 3}, {15, 30}};
    graphics.DrawLines(static_cast<int>(points.size()), points.data(), 10, 20);
    EXPECT_EQ(Box(), wxRect(wxPoint(15, 23), wxPoint(35, 50)));
    graphics.ResetBoundingBox();
    graphics.DrawPolygon(static_cast<int>(points.size()), points.data(), -5, 0);
    EXPECT_EQ(Box(), wxRect(wxPoint(0, 3), wxPoint(20, 30)));
}

struct ArcCase
{
    const char* name;
    wxPoint start;
    wxPoint end;
    wxRect box;
};

class ArcExtent : public TrackingContext, public testing::WithParamInterface<ArcCase>
{
};

// Around (60, 60) with radius 20; arcs run counter-clockwise on the screen.
TEST_P(ArcExtent, TakesInTheEndsAndTheExtremesItPasses)
{
    graphics.DrawArc(GetParam().start, GetParam().end, wxPoint(60, 60));
    EXPECT_EQ(Box(), GetParam().box) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcExtent,
    testing::Values(ArcCase{"quarter from the right to the top", {80, 60}, {60, 40}, wxRect(wxPoint(60, 40), wxPoint(80, 60))},
                    ArcCase{"half from the right over the top", {80, 60}, {40, 60}, wxRect(wxPoint(40, 40), wxPoint(80, 60))},
                    ArcCase{"half from the top over the left", {60, 40}, {60, 80}, wxRect(wxPoint(40, 40), wxPoint(60, 80))},
                    ArcCase{"half from the bottom over the right", {60, 80}, {60, 40}, wxRect(wxPoint(60, 40), wxPoint(80, 80))},
                    ArcCase{"three quarters from the left", {40, 60}, {60, 40}, wxRect(wxPoint(40, 40), wxPoint(80, 80))}));

TEST(AttachedContext, ABitmapCopiedThroughTheContextLandsPixelForPixel)
{
    wxImage pattern(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pattern.SetRGB(x, y, static_cast<unsigned char>(x * 16), static_cast<unsigned char>(y * 16),
                           static_cast<unsigned char>((x + y) % 2 ? 255 : 0));
    wxBitmap source(pattern);
    wxMemoryDC sourceDC(source);

    // The copy goes to the attached context, not through the graphics
    // context to the bitmap it draws on.
    wxBitmap drawn(40, 40);
    wxBitmap target(40, 40);
    {
        wxMemoryDC drawnMemory(drawn);
        drawnMemory.SetBackground(*wxWHITE_BRUSH);
        drawnMemory.Clear();
        wxMemoryDC memory(target);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        wxGCDCEx graphics(drawnMemory);
        graphics.AttachDC(&memory);
        ASSERT_TRUE(graphics.Blit(7, 9, 16, 16, &sourceDC, 0, 0));
    }
    sourceDC.SelectObject(wxNullBitmap);
    const wxImage landed = target.ConvertToImage().GetSubImage(wxRect(7, 9, 16, 16));
    ASSERT_EQ(landed.GetSize(), pattern.GetSize());
    EXPECT_EQ(std::memcmp(landed.GetData(), pattern.GetData(), 16 * 16 * 3), 0);
    const wxImage whole = target.ConvertToImage();
    EXPECT_EQ(wxColour(whole.GetRed(6, 9), whole.GetGreen(6, 9), whole.GetBlue(6, 9)), *wxWHITE);
    const wxImage untouched = drawn.ConvertToImage();
    EXPECT_EQ(wxColour(untouched.GetRed(10, 12), untouched.GetGreen(10, 12), untouched.GetBlue(10, 12)), *wxWHITE);
}

TEST(AttachedContext, AttachingAnotherContextOrNoneIsKept)
{
    wxBitmap bitmap(10, 10);
    wxMemoryDC memory(bitmap);
    wxGCDCEx graphics(memory);
    wxBitmap other(10, 10);
    wxMemoryDC otherMemory(other);
    graphics.AttachDC(&otherMemory);
    EXPECT_EQ(graphics.GetAttachedDC(), &otherMemory);
    graphics.AttachDC(nullptr);
    EXPECT_EQ(graphics.GetAttachedDC(), nullptr);
    EXPECT_EQ(wxGCDCEx().GetAttachedDC(), nullptr);
}

wxPen DashedPen(const wxColour& colour, int width, std::vector<wxDash> dashes)
{
    wxPen pen(colour, width, wxPENSTYLE_USER_DASH);
    // The toolkit keeps the pointer, not the values.
    static std::vector<std::vector<wxDash>> kept;
    kept.push_back(std::move(dashes));
    pen.SetDashes(static_cast<int>(kept.back().size()), kept.back().data());
    return pen;
}

wxPen CappedPen(int width, wxPenCap cap, wxPenJoin join)
{
    wxPen pen(wxColour(30, 60, 200), width);
    pen.SetCap(cap);
    pen.SetJoin(join);
    return pen;
}

// Two pens and brushes set one after the other, each followed by the same
// drawings: the second must draw as itself even when it matches the first
// in all but one of its fields.
struct PenPairCase
{
    std::string name;
    wxPen first;
    wxBrush firstBrush;
    wxPen second;
    wxBrush secondBrush;
};

// Strokes and fills the context draws through the toolkit's own code,
// with joins at the pie's centre and caps at the open ends.
void DrawStrokes(wxDC& dc, int dx)
{
    dc.DrawLine(5 + dx, 5, 50 + dx, 37);
    dc.DrawLine(8 + dx, 60, 55 + dx, 60);
    dc.DrawEllipse(10 + dx, 70, 37, 29);
    dc.DrawEllipticArc(4 + dx, 100, 50, 44, 20, 250);
    dc.DrawRoundedRectangle(60 + dx, 8, 30, 40, 6);
}

// The contexts the pairs are drawn through: the toolkit's own and the two
// that keep pens and brushes by value.
enum class PairContext
{
    Toolkit,
    Tracking,
    Kept
};

wxImage DrawnPair(const PenPairCase& pair, PairContext kind, int rounds)
{
    wxBitmap bitmap(220, 150);
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        std::unique_ptr<wxDC> dc;
        if (kind == PairContext::Tracking)
            dc = std::make_unique<wxGCDCEx>(memory);
        else if (kind == PairContext::Kept)
            dc = std::make_unique<wxGCDCKept>(memory);
        else
            dc = std::make_unique<wxGCDC>(memory);
        for (int round = 0; round < rounds; ++round)
        {
            dc->SetPen(pair.first);
            dc->SetBrush(pair.firstBrush);
            DrawStrokes(*dc, 0);
            dc->SetPen(pair.second);
            dc->SetBrush(pair.secondBrush);
            DrawStrokes(*dc, 110);
        }
    }
    return bitmap.ConvertToImage();
}

void PrintTo(const PenPairCase& pair, std::ostream* out)
{
    *out << pair.name;
}

class KeptPensAndBrushes : public testing::TestWithParam<PenPairCase>
{
};

// The first round makes the graphics pens and brushes, the second takes
// the kept ones; both draw what the toolkit's own context draws.
TEST_P(KeptPensAndBrushes, DrawAsTheToolkitsOwnContext)
{
    const wxImage expected = DrawnPair(GetParam(), PairContext::Toolkit, 2);
    for (PairContext kind : {PairContext::Tracking, PairContext::Kept})
    {
        const wxImage drawn = DrawnPair(GetParam(), kind, 2);
        ASSERT_EQ(drawn.GetSize(), expected.GetSize());
        int differing = 0;
        for (int y = 0; y < drawn.GetHeight(); ++y)
            for (int x = 0; x < drawn.GetWidth(); ++x)
                if (drawn.GetRed(x, y) != expected.GetRed(x, y) ||
                    drawn.GetGreen(x, y) != expected.GetGreen(x, y) || drawn.GetBlue(x, y) != expected.GetBlue(x, y))
                    ++differing;
        EXPECT_EQ(differing, 0) << GetParam().name << (kind == PairContext::Kept ? " (kept)" : " (tracking)");
    }
}

const wxColour Ink(200, 40, 20);
const wxBrush NoFill = *wxTRANSPARENT_BRUSH;

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptPensAndBrushes,
    testing::Values(
        PenPairCase{"widths", wxPen(Ink, 1), NoFill, wxPen(Ink, 3), NoFill},
        PenPairCase{"hairline", wxPen(Ink, 0), NoFill, wxPen(Ink, 1), NoFill},
        PenPairCase{"widths four and five", wxPen(Ink, 4), NoFill, wxPen(Ink, 5), NoFill},
        PenPairCase{"colours", wxPen(Ink, 2), NoFill, wxPen(wxColour(20, 160, 40), 2), NoFill},
        PenPairCase{"alpha", wxPen(wxColour(200, 40, 20, 255), 2), NoFill, wxPen(wxColour(200, 40, 20, 90), 2),
                    NoFill},
        PenPairCase{"dots", wxPen(Ink, 1), NoFill, wxPen(Ink, 1, wxPENSTYLE_DOT), NoFill},
        PenPairCase{"dashes", wxPen(Ink, 2, wxPENSTYLE_SHORT_DASH), NoFill, wxPen(Ink, 2, wxPENSTYLE_LONG_DASH),
                    NoFill},
        PenPairCase{"dot dash", wxPen(Ink, 2, wxPENSTYLE_DOT_DASH), NoFill, wxPen(Ink, 2, wxPENSTYLE_SHORT_DASH),
                    NoFill},
        PenPairCase{"user dashes", DashedPen(Ink, 2, {2, 3}), NoFill, DashedPen(Ink, 2, {5, 1}), NoFill},
        PenPairCase{"caps", CappedPen(5, wxCAP_ROUND, wxJOIN_ROUND), NoFill, CappedPen(5, wxCAP_BUTT, wxJOIN_ROUND),
                    NoFill},
        PenPairCase{"projecting caps", CappedPen(5, wxCAP_BUTT, wxJOIN_ROUND), NoFill,
                    CappedPen(5, wxCAP_PROJECTING, wxJOIN_ROUND), NoFill},
        PenPairCase{"joins", CappedPen(5, wxCAP_BUTT, wxJOIN_MITER), wxBrush(Ink),
                    CappedPen(5, wxCAP_BUTT, wxJOIN_BEVEL), wxBrush(Ink)},
        PenPairCase{"no pen", wxPen(Ink, 2), wxBrush(Ink), *wxTRANSPARENT_PEN, wxBrush(Ink)},
        PenPairCase{"fills", wxPen(Ink, 1), wxBrush(wxColour(250, 220, 40)), wxPen(Ink, 1),
                    wxBrush(wxColour(40, 220, 250))},
        PenPairCase{"fill alpha", wxPen(Ink, 1), wxBrush(wxColour(40, 40, 250, 255)), wxPen(Ink, 1),
                    wxBrush(wxColour(40, 40, 250, 100))},
        PenPairCase{"fill then none", wxPen(Ink, 1), wxBrush(Ink), wxPen(Ink, 1), NoFill},
        PenPairCase{"fill then hatch", wxPen(Ink, 1), wxBrush(Ink), wxPen(Ink, 1),
                    wxBrush(Ink, wxBRUSHSTYLE_CROSSDIAG_HATCH)}),
    [](const testing::TestParamInfo<PenPairCase>& info)
    {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });
} // namespace
