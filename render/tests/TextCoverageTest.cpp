// Texts on a canvas whose transform shifts by whole pixels are composited
// from the kept coverage of their glyphs: each must leave exactly the pixels
// the toolkit's own drawing of it leaves, over any ground, at any place, in
// any colour, clipped or not, and whether the glyphs overlap or not.

#include "render/context/bzDC.h"
#include "render/formula/wxGCDCEx.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/GroundCanvas.h"
#include "render/tests/RenderTestCanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>

namespace
{
struct CoverageCase
{
    const char* what;
    wxString text;
    wxFont font;
    wxColour colour;
    wxPoint at;
    // A change of both contexts before drawing: an origin, a clipping box.
    std::function<void(wxDC&)> prepare;
};

void PrintTo(const CoverageCase& c, std::ostream* out)
{
    *out << c.what;
}

wxFont Italic(int points)
{
    wxFont font = DejaVuSans(points);
    font.SetStyle(wxFONTSTYLE_ITALIC);
    return font;
}

class KeptCoverage : public testing::TestWithParam<CoverageCase>
{
};

// Each text is drawn twice through the context, so that the second drawing
// comes from what the first kept, and twice by the toolkit.
TEST_P(KeptCoverage, LeavesThePixelsOfTheToolkitsDrawing)
{
    const CoverageCase& c = GetParam();
    GroundCanvas<wxGCDCEx> kept(wxSize(220, 70));
    GroundCanvas<wxGCDC> plain(wxSize(220, 70));
    for (wxDC* dc : std::array<wxDC*, 2>{&kept.DC(), &plain.DC()})
    {
        if (c.prepare)
            c.prepare(*dc);
        dc->SetFont(c.font);
        dc->SetTextForeground(c.colour);
    }
    bzDC through(&kept.DC());
    for (const wxPoint& at : {c.at, c.at + wxPoint(97, 31)})
    {
        through.DrawText(c.text, at.x, at.y);
        plain.DC().DrawText(c.text, at.x, at.y);
    }
    const wxImage a = kept.Snapshot();
    const wxImage b = plain.Snapshot();
    EXPECT_FALSE(RenderTestCanvas::Differ(a, b));
}

const wxColour red(200, 0, 0);
const wxColour translucentGreen(0, 150, 0, 110);

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptCoverage,
    testing::Values(
        CoverageCase{"a label", "P12", DejaVuSans(11), *wxBLACK, wxPoint(6, 4), nullptr},
        CoverageCase{"a coloured value over both grounds", "d = 4.25", DejaVuSans(13), red, wxPoint(10, 24),
                     nullptr},
        CoverageCase{"a translucent colour", "AB", DejaVuSans(18), translucentGreen, wxPoint(20, 20), nullptr},
        CoverageCase{"italic glyphs that reach into each other", "ffjf", Italic(20), *wxBLACK, wxPoint(5, 2),
                     nullptr},
        CoverageCase{"marks stacked on one letter", L"e\u0301\u0302\u0303", DejaVuSans(20), red, wxPoint(30, 5),
                     nullptr},
        CoverageCase{"a sign of the labels", L"\u21d2 \u2248", DejaVuSans(14), *wxBLACK, wxPoint(8, 10), nullptr},
        CoverageCase{"a text reaching past the canvas", "Wide W", DejaVuSans(16), *wxBLACK, wxPoint(-12, -6),
                     nullptr},
        CoverageCase{"a shifted origin", "x = 3", DejaVuSans(12), red, wxPoint(10, 10),
                     [](wxDC& dc) { dc.SetLogicalOrigin(-7, -3); }},
        CoverageCase{"a clipped context", "clipped text", DejaVuSans(15), *wxBLACK, wxPoint(4, 12),
                     [](wxDC& dc) { dc.SetClippingRegion(30, 15, 70, 40); }},
        CoverageCase{"blanks only", "   ", DejaVuSans(12), *wxBLACK, wxPoint(10, 10), nullptr},
        CoverageCase{"a scaled context draws its glyphs", "scaled", DejaVuSans(10), *wxBLACK, wxPoint(5, 5),
                     [](wxDC& dc) { dc.SetUserScale(1.5, 1.5); }}));
} // namespace
