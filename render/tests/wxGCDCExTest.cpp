#include "render/formula/wxGCDCEx.h"

#include <gtest/gtest.h>

#include <cstring>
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
} // namespace
