#include "render/context/bzDC.h"
#include "render/tests/GroundCanvas.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>
#include <wx/dcgraph.h>

// Tall curves drawn for the wanted parts of a context only, as the paint of
// a changed area asks: each band of the parts' rows that the curve may
// reach is drawn on its own, clipped to its rows across the whole width.
// Inside the parts every pixel must be the one a drawing of the whole curve
// gives, bit for bit; rows the curve meets but no part wants stay undrawn.
namespace
{
constexpr int Width = 800;
constexpr int Height = 200;

struct BandCase
{
    const char* what;
    std::function<void(bzDC&)> draw;
    wxPen pen;
    wxBrush brush;
    std::vector<wxRect> wanted;
    // The context's origin moved up by this many rows, as a strip's is.
    int top;
};

void PrintTo(const BandCase& c, std::ostream* out)
{
    *out << c.what;
}

std::uint32_t PixelOf(const wxImage& image, int x, int y)
{
    return std::uint32_t(image.GetRed(x, y)) << 16 | std::uint32_t(image.GetGreen(x, y)) << 8 |
           image.GetBlue(x, y);
}

class BandCanvas : public GroundCanvas<wxGCDC>
{
public:
    BandCanvas() : GroundCanvas(wxSize(Width, Height)) {}
};

class WantedBands : public testing::TestWithParam<BandCase>
{
};

TEST_P(WantedBands, GiveTheWholeCurvesPixelsInTheParts)
{
    const BandCase& c = GetParam();
    BandCanvas whole;
    BandCanvas banded;
    BandCanvas ground;
    for (BandCanvas* canvas : {&whole, &banded})
    {
        canvas->DC().SetDeviceOrigin(0, -c.top);
        bzDC dc(&canvas->DC());
        if (canvas == &banded)
            dc.wantedParts = &c.wanted;
        dc.SetPen(c.pen);
        dc.SetBrush(c.brush);
        c.draw(dc);
    }
    const wxImage a = whole.Snapshot();
    const wxImage b = banded.Snapshot();
    const wxImage before = ground.Snapshot();
    int inked = 0;
    for (const wxRect& part : c.wanted)
        for (int y = part.y; y < part.GetBottom() + 1; ++y)
            for (int x = std::max(part.x, 0); x < std::min(part.GetRight() + 1, Width); ++x)
            {
                const int row = y - c.top;
                if (row < 0 || row >= Height)
                    continue;
                inked += PixelOf(a, x, row) != PixelOf(before, x, row) ? 1 : 0;
                EXPECT_EQ(PixelOf(b, x, row), PixelOf(a, x, row)) << "pixel " << x << "," << y;
            }
    EXPECT_GT(inked, 0) << "the curve misses the parts";
    // Rows that no part wants are left as the ground was.
    int spared = 0;
    for (int row = 0; row < Height; ++row)
    {
        const int y = row + c.top;
        const bool wanted =
            std::any_of(c.wanted.begin(), c.wanted.end(),
                        [y](const wxRect& part) { return y >= part.y && y <= part.GetBottom(); });
        for (int x = 0; x < Width && !wanted; ++x)
            spared += PixelOf(a, x, row) != PixelOf(before, x, row) &&
                      PixelOf(b, x, row) == PixelOf(before, x, row);
    }
    EXPECT_GT(spared, 0) << "the curve was drawn whole";
}

wxPen Pen(int width)
{
    return wxPen(wxColour(20, 40, 200), width);
}

// A ring of radius 600 about (400, -450): it crosses the canvas from (0, 3)
// through its lowest point (400, 150) on rows 0 to 150.
void BigRing(bzDC& dc)
{
    dc.DrawCircle(400, -450, 600);
}

// The lower half of the same ring drawn as an arc of its box.
void BigArc(bzDC& dc)
{
    dc.DrawEllipticArc(wxPoint(-200, -1050), wxSize(1200, 1200), 180, 360, false);
}

// An ellipse of the canvas's width and 180 rows, filled.
void TallEllipse(bzDC& dc)
{
    dc.DrawEllipse(wxPoint(20, 10), wxSize(760, 180));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WantedBands,
    testing::Values(
        BandCase{"a thin ring under two parts",
                 BigRing,
                 Pen(1),
                 *wxTRANSPARENT_BRUSH,
                 {wxRect(380, 140, 40, 20), wxRect(60, 60, 30, 20)},
                 0},
        BandCase{"a wide ring under parts side by side",
                 BigRing,
                 Pen(3),
                 *wxTRANSPARENT_BRUSH,
                 {wxRect(300, 138, 50, 10), wxRect(350, 138, 60, 16), wxRect(700, 40, 40, 40)},
                 0},
        BandCase{"a ring in a strip moved up",
                 BigRing,
                 Pen(2),
                 *wxTRANSPARENT_BRUSH,
                 {wxRect(380, 180, 40, 12), wxRect(100, 150, 300, 2)},
                 60},
        BandCase{"an arc under a part", BigArc, Pen(1), *wxTRANSPARENT_BRUSH, {wxRect(390, 130, 20, 30)}, 0},
        BandCase{"an arc under parts apart",
                 BigArc,
                 Pen(2),
                 *wxTRANSPARENT_BRUSH,
                 {wxRect(0, 0, 40, 20), wxRect(380, 140, 40, 20)},
                 0},
        BandCase{"a filled ellipse under a part",
                 TallEllipse,
                 Pen(1),
                 wxBrush(wxColour(200, 120, 30)),
                 {wxRect(50, 150, 60, 30)},
                 0}),
    [](const testing::TestParamInfo<BandCase>& info)
    {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });
} // namespace
