#include "render/context/GlyphDisplay.h"

#include "render/tests/FormulaTestSupport.h"
#include "render/tests/RecordingTest.h"

#include <gtest/gtest.h>

namespace
{
class Glyphs : public RecordingTest, public testing::WithParamInterface<int>
{
};

TEST_P(Glyphs, AreDrawnInTheContextsFontAndRecordedWhereTheyStand)
{
    dc.SetFont(DejaVuSans(10));
    const wxSize small = MeasureGlyph(&dc, GetParam());
    dc.SetFont(DejaVuSans(20));
    const wxSize large = DrawGlyph(&dc, 100, 50, GetParam());
    EXPECT_GT(large.y, small.y);
    EXPECT_GT(large.x, 0);
    // The caller's font stays selected.
    EXPECT_EQ(dc.GetDC()->GetFont().GetPointSize(), 20);
    ASSERT_EQ(Recorded(), std::vector<std::string>{"SolidRect"});
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0), wxRect(wxPoint(100, 50), large));
    EXPECT_TRUE(wxRect(wxPoint(100, 50), large).Contains(canvas.InkBounds()));
    EXPECT_FALSE(canvas.InkBounds().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Codes, Glyphs, testing::Values(GLYPH_SIMILAR, GLYPH_IMPLIES, GLYPH_COLON));

class UnknownGlyphs : public RecordingTest, public testing::WithParamInterface<int>
{
};

TEST_P(UnknownGlyphs, DrawNothingAndMeasureNothing)
{
    EXPECT_EQ(DrawGlyph(&dc, 10, 10, GetParam()), wxSize(0, 0));
    EXPECT_EQ(MeasureGlyph(&dc, GetParam()), wxSize(0, 0));
    EXPECT_TRUE(Recorded().empty());
    EXPECT_TRUE(canvas.InkBounds().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Codes, UnknownGlyphs, testing::Values(0, 4, -1));

TEST(GlyphsWithoutAContext, MeasureNothing)
{
    EXPECT_EQ(MeasureGlyph(nullptr, GLYPH_IMPLIES), wxSize(0, 0));
    EXPECT_EQ(DrawGlyph(nullptr, 0, 0, GLYPH_IMPLIES), wxSize(0, 0));
}
} // namespace
