#include "render/context/tqSymbolDisplay.h"

#include "render/tests/FormulaTestSupport.h"
#include "render/tests/RecordingTest.h"

#include <gtest/gtest.h>
#include <wx/string.h>

namespace
{
class SymbolDisplay : public RecordingTest
{
protected:
    tqSymbolDisplay& display = *tqSymbolDisplay::Get();
};

TEST_F(SymbolDisplay, IsOneDisplayForTheProcess)
{
    EXPECT_EQ(tqSymbolDisplay::Get(), tqSymbolDisplay::Get());
    EXPECT_NE(dynamic_cast<tqUnicodeSymbolDisplay*>(tqSymbolDisplay::Get().get()), nullptr);
}

TEST_F(SymbolDisplay, TheArrowIsDrawnAtTheSizeOfTheSelectedTextFont)
{
    const wxFont text = DejaVuSans(20);
    dc.SetFont(text);
    display.Draw(&dc, 100, 50, 2);
    // The caller's font is selected again.
    EXPECT_EQ(dc.GetDC()->GetFont().GetPointSize(), 20);
    EXPECT_EQ(dc.GetDC()->GetFont().GetFaceName(), text.GetFaceName());
    const wxSize arrow = display.GetExtent(&dc, 2);
    EXPECT_EQ(arrow, dc.GetDC()->GetTextExtent(wxString(wchar_t(0x21D2))));
    // The ink lies within the glyph's 20-point text cell and fills more
    // than half its width, which a smaller sign would not.
    const wxRect ink = canvas.InkBounds();
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(wxRect(wxPoint(100, 50), arrow).Contains(ink));
    EXPECT_GT(ink.width * 2, arrow.x);
    dc.SetFont(DejaVuSans(10));
    EXPECT_LT(display.GetExtent(&dc, 2).y, arrow.y);
}

TEST_F(SymbolDisplay, TheColonMeasuresTheContextsFontSize)
{
    dc.SetFont(DejaVuSans(10));
    const wxSize small = display.GetExtent(&dc, 3);
    dc.SetFont(DejaVuSans(14));
    const wxSize large = display.GetExtent(&dc, 3);
    EXPECT_GT(small.y, 0);
    EXPECT_NE(small.y, large.y);
    // Measuring selects no font.
    EXPECT_EQ(dc.GetDC()->GetFont().GetPointSize(), 14);
}

TEST_F(SymbolDisplay, TheDrawnSignIsRecordedAsAShapeOfTheTarget)
{
    dc.SetFont(DejaVuSans(12));
    display.Draw(&dc, 30, 40, 1);
    const wxSize size = display.GetExtent(&dc, 1);
    ASSERT_EQ(Recorded(), std::vector<std::string>{"SolidRect"});
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0), wxRect(wxPoint(30, 40), size));
}

class NoSign : public SymbolDisplay, public testing::WithParamInterface<int>
{
};

TEST_P(NoSign, DrawsNothingAndMeasuresNothing)
{
    EXPECT_EQ(tqSymbolDisplay::SymbolCode(GetParam()), 0);
    display.Draw(&dc, 10, 10, GetParam());
    EXPECT_EQ(display.GetExtent(&dc, GetParam()), wxSize(0, 0));
    EXPECT_TRUE(Recorded().empty());
    EXPECT_TRUE(canvas.InkBounds().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, NoSign, testing::Values(0, 4, -1));

TEST_F(SymbolDisplay, WithoutAContextNothingIsDrawnOrMeasured)
{
    display.Draw(nullptr, 0, 0, 2);
    EXPECT_EQ(display.GetExtent(nullptr, 2), wxSize(0, 0));
}
} // namespace
