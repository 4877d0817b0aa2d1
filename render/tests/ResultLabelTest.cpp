#include "algebra/names/ZRName.h"
#include "render/context/GlyphDisplay.h"
#include "render/formula/OffscreenFormulas.h"
#include "render/images/labels/tqResultImage.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/RecordingTest.h"
#include "render/tests/RenderTestCanvas.h"
#include "render/tests/RenderTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Display options of the cases.
constexpr int ShowName = 1;
constexpr int OnDiagram = 2;
constexpr int InOutputWindow = 4;

struct LabelCase
{
    const char* what;
    int state;
    const wchar_t* text;
    int options;
    int mode;
    int flags;
    // The pieces from left to right: n the name, a the arrow, s the similar
    // sign, v the value.
    const char* pieces;
    // The value text expected, when the pieces hold a value.
    const char* valueText;
};

void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.what;
}

// A result named d with the case's state, text and options.
tqResult MakeResult(const LabelCase& c)
{
    tqResult result(c.state);
    result.name = ZRName::FromText(L"d");
    result.text = c.text;
    result.displayOptions.Set(tqResultDisplayOptions::ShowName, (c.options & ShowName) != 0);
    result.displayOptions.Set(tqResultDisplayOptions::ShownOnDiagram, (c.options & OnDiagram) != 0);
    result.displayOptions.Set(tqResultDisplayOptions::ShownInOutputWindow, (c.options & InOutputWindow) != 0);
    return result;
}

class ValueLabels : public RecordingTest, public testing::WithParamInterface<LabelCase>
{
protected:
    ValueLabels() { attributes.mode = GetParam().mode; }

    // Each expected piece's rectangle when the label's top-left corner is at
    // (0, 0), measured piece by piece in the label's font; the label's width
    // goes to width.
    std::vector<wxRect> ExpectedPieces(int& width)
    {
        dc.SetFont(*attributes.font);
        std::vector<wxRect> rects;
        width = 0;
        for (const char* piece = GetParam().pieces; *piece != 0; ++piece)
        {
            wxSize size;
            switch (*piece)
            {
            case 'n':
                size = MeasureNameFormula(ZRName::FromText(L"d"), attributes.font);
                break;
            case 'a':
                size = MeasureGlyph(&dc, GLYPH_IMPLIES);
                break;
            case 's':
                size = MeasureGlyph(&dc, GLYPH_SIMILAR);
                break;
            case 'v':
                size = dc.GetDC()->GetTextExtent(GetParam().valueText);
                break;
            }
            rects.emplace_back(width, 0, size.x, size.y);
            width += size.x + (*piece == 'a' ? tqResultImage::GetSpaceWidth(&dc) : 0);
        }
        return rects;
    }

    DrawAttributes attributes = FormulaAttributes();
    tqResultImage label;
};

TEST_P(ValueLabels, HoldTheirPiecesInOrder)
{
    const LabelCase& c = GetParam();
    const tqResult result = MakeResult(c);
    int width = 0;
    const std::vector<wxRect> expected = ExpectedPieces(width);
    int height = 0;
    for (const wxRect& r : expected)
        height = std::max(height, r.height);
    EXPECT_EQ(label.GetLabelSize(&dc, result, attributes, c.flags), wxSize(width, height));

    // The name part and the value, drawn where the layout puts them, record
    // each expected piece and nothing outside them.
    tqResultImage::NamePart part;
    part.flags = c.flags;
    part.name = result.name;
    part.options = result.displayOptions;
    const wxSize name = part.Draw(&dc, 0, 0, attributes, true);
    const wxSize value = label.DrawValue(&dc, result, 0, 0, attributes, c.flags, false);
    label.DrawValue(&dc, result, name.x + value.x / 2, 50, attributes, c.flags, true);
    Recorded();
    const std::vector<wxRect> drawn = SolidRects(dc.shapes, 1);
    wxRect bounds(0, 0, 0, 0);
    for (const wxRect& r : drawn)
        bounds = bounds.IsEmpty() ? r : bounds.Union(r);
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const bool found = std::any_of(drawn.begin(), drawn.end(),
                                       [&](const wxRect& r)
                                       { return r.x == expected[i].x && r.width == expected[i].width; });
        EXPECT_TRUE(found) << "piece " << i << " at " << expected[i].x;
    }
    EXPECT_EQ(bounds.x, 0);
    EXPECT_EQ(bounds.width, expected.empty() ? 0 : expected.back().GetRight() + 1);
}

// A label prepared once is the label at whatever anchor it is then drawn:
// the same rectangle as its measuring there gives, the same pixels and the
// same recorded rectangle as its drawing there in one step leaves.
TEST_P(ValueLabels, ArePreparedOnceForAnyAnchor)
{
    const LabelCase& c = GetParam();
    const tqResult result = MakeResult(c);
    const tqResultImage::PreparedLabel prepared = label.PrepareLabel(&dc, result, attributes, c.flags);
    for (const wxPoint& anchor : {wxPoint(0, 0), wxPoint(37, 41), wxPoint(-13, 22)})
    {
        RenderTestCanvas once(300, 120);
        RenderTestCanvas apart(300, 120);
        once.Context().BeginRecording(1);
        apart.Context().BeginRecording(1);
        const wxRect drawn = label.DrawPrepared(&once.Context(), result, prepared, anchor, c.flags);
        const wxRect whole = label.DrawLabel(&apart.Context(), result, anchor, attributes, c.flags);
        once.Context().EndRecording();
        apart.Context().EndRecording();
        EXPECT_EQ(tqResultImage::PreparedRect(prepared, anchor),
                  label.GetLabelRect(&dc, result, anchor, attributes, c.flags));
        EXPECT_EQ(drawn, whole);
        EXPECT_EQ(once.Context().shapes.GetTargetBounds(1), apart.Context().shapes.GetTargetBounds(1));
        EXPECT_FALSE(RenderTestCanvas::Differ(once.Snapshot(), apart.Snapshot())) << "at " << anchor.x;
    }
}

constexpr int Named = LABEL_NAME;

INSTANTIATE_TEST_SUITE_P(
    Results, ValueLabels,
    testing::Values(
        // clang-format off
        LabelCase{"ASymbolicMeasureCalculatingReadsNameArrowSpaceCalculating", 1, L"", ShowName | OnDiagram, 0,
                  Named, "nav", "(Calculating...)"},
        LabelCase{"WithoutShowNameAndOutsideTheOutputWindowTheNameIsNotDrawn", 1, L"", OnDiagram, 0, Named, "av",
                  "(Calculating...)"},
        LabelCase{"AValueAlsoInTheOutputWindowShowsItsNameWithoutShowName", 1, L"", OnDiagram | InOutputWindow, 0,
                  Named, "nav", "(Calculating...)"},
        LabelCase{"CentredWithoutANamePartIsTheValueAlone", 1, L"", ShowName | OnDiagram, 0, LABEL_CENTRED, "v",
                  "(Calculating...)"},
        LabelCase{"ARealMeasurementGetsTheSimilarSignRightBeforeTheValue", 0, L"", ShowName | OnDiagram, 1, Named,
                  "nasv", "(Stopped)"},
        LabelCase{"AValueHiddenFromTheDiagramDrawsOnlyTheName", 3, L"", 0, 0, Named, "n", ""},
        LabelCase{"AHiddenValueWithArrowAlwaysDrawsNameAndArrow", 3, L"", 0, 0, Named | LABEL_ARROW_ALWAYS, "na", ""},
        LabelCase{"AHiddenValueWithArrowOnlyDrawsNothing", 3, L"", 0, 0, Named | LABEL_ARROW_ONLY, "", ""},
        LabelCase{"AShownValueWithArrowOnlyDrawsNoName", 1, L"", ShowName | OnDiagram, 0, Named | LABEL_ARROW_ONLY,
                  "av", "(Calculating...)"},
        LabelCase{"AResultWithATextShowsItEvenWhenComplete", 3, L"Circular Reference", ShowName | OnDiagram, 0,
                  Named, "nav", "Circular Reference"},
        LabelCase{"AStoppedResultReadsStopped", 0, L"", ShowName | OnDiagram, 0, Named, "nav", "(Stopped)"},
        LabelCase{"TheOutputWindowFollowsItsOwnOptions", 1, L"", ShowName | InOutputWindow, 0,
                  Named | LABEL_OUTPUT_WINDOW, "nav", "(Calculating...)"} // clang-format on
        ),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.what); });

// A calculating result named d, shown with its name.
tqResult Calculating()
{
    return MakeResult(LabelCase{"", 1, L"", ShowName | OnDiagram, 0, Named, "", ""});
}

class DrawnLabels : public RecordingTest
{
protected:
    DrawAttributes attributes = FormulaAttributes();
    tqResultImage label;
};

TEST_F(DrawnLabels, LeaveOneSolidRectangleOfTheirBoundsWithWhatTheTargetHeldBefore)
{
    dc.RecordRectangle(20, 20, 5, 5);
    const wxRect r = label.DrawLabel(&dc, Calculating(), wxPoint(40, 40), attributes, LABEL_NAME);
    ASSERT_EQ(Recorded(), std::vector<std::string>{"SolidRect"});
    const wxRect bounds = ShapeBounds(dc.shapes, 1, 0);
    EXPECT_EQ(bounds.GetLeft(), 20);
    EXPECT_EQ(bounds.GetRight(), r.GetRight());
    EXPECT_EQ(bounds.GetBottom(), r.GetBottom());
}

TEST_F(DrawnLabels, AreOneSolidRectangleOfTheLabelsBounds)
{
    const wxRect r = label.DrawLabel(&dc, Calculating(), wxPoint(40, 40), attributes, LABEL_NAME);
    ASSERT_EQ(Recorded(), std::vector<std::string>{"SolidRect"});
    EXPECT_TRUE(r.Contains(ShapeBounds(dc.shapes, 1, 0)));
    EXPECT_EQ(r.GetTopLeft(), wxPoint(40, 40));
    // Every pixel of the label lies inside its rectangle.
    EXPECT_TRUE(r.Contains(canvas.InkBounds()));
    EXPECT_FALSE(canvas.InkBounds().IsEmpty());
}

TEST_F(DrawnLabels, CentredOnesHaveTheirCentreOnTheAnchor)
{
    const wxRect r = label.DrawLabel(&dc, Calculating(), wxPoint(200, 100), attributes, LABEL_CENTRED);
    EXPECT_EQ(r.x, 200 - r.width / 2);
    EXPECT_EQ(r.y, 100 - r.height / 2);
}

TEST_F(DrawnLabels, WithoutAContextDrawNothingAndLeaveALayoutAlone)
{
    EXPECT_EQ(label.DrawLabel(nullptr, Calculating(), wxPoint(5, 5), attributes, LABEL_NAME),
              wxRect(0, 0, 0, 0));
    EXPECT_EQ(label.DrawLabelAt(nullptr, Calculating(), P(5, 5), attributes, LABEL_NAME), wxRect(0, 0, 0, 0));
    tqResultImage::LabelLayout layout;
    layout.whole = wxRect(1, 2, 3, 4);
    label.Layout(nullptr, Calculating(), wxPoint(5, 5), attributes, LABEL_NAME, tqResultImage::NamePart(),
                 layout);
    EXPECT_EQ(layout.whole, wxRect(1, 2, 3, 4));
}

TEST_F(DrawnLabels, KeepThePenAndBrushTheyFound)
{
    const wxPen pen(*wxRED, 3);
    dc.SetPen(pen);
    dc.SetBrush(*wxGREEN_BRUSH);
    label.DrawLabel(&dc, Calculating(), wxPoint(40, 40), attributes, LABEL_NAME);
    EXPECT_EQ(dc.GetDC()->GetPen().GetColour(), *wxRED);
    EXPECT_EQ(dc.GetDC()->GetPen().GetWidth(), 3);
    EXPECT_EQ(dc.GetDC()->GetBrush().GetColour(), wxGREEN_BRUSH->GetColour());
}

TEST_F(DrawnLabels, ShowPartialResultsAsFormulasLikeCompleteOnes)
{
    tqResult result = Calculating();
    result.value = tqValueObjectPtr(Parsed(L"4"), 0);
    dc.SetFont(*attributes.font);
    const int namePart = MeasureNameFormula(result.name, attributes.font).x +
                         MeasureGlyph(&dc, GLYPH_IMPLIES).x + tqResultImage::GetSpaceWidth(&dc);
    const wxSize four = dc.MeasureFormula(Parsed(L"4"), attributes);
    for (const int state : {ResultPartial, ResultComplete})
    {
        result.state = state;
        EXPECT_EQ(label.GetLabelSize(&dc, result, attributes, LABEL_NAME).x, namePart + four.x) << state;
        EXPECT_EQ(label.DrawValue(&dc, result, 0, 0, attributes, LABEL_NAME, false), four) << state;
    }
}

struct AnchorCase
{
    double x;
    double y;
    wxPoint pixel;
};

class LabelAnchors : public RecordingTest, public testing::WithParamInterface<AnchorCase>
{
};

TEST_P(LabelAnchors, GoToTheNearestPixelWithHalvesAwayFromZero)
{
    const AnchorCase& c = GetParam();
    const wxRect r =
        tqResultImage().DrawLabelAt(&dc, Calculating(), P(c.x, c.y), FormulaAttributes(), LABEL_NAME);
    EXPECT_EQ(r.GetTopLeft(), c.pixel);
}

INSTANTIATE_TEST_SUITE_P(Points, LabelAnchors,
                         testing::Values(AnchorCase{-2.5, 2.5, wxPoint(-3, 3)},
                                         AnchorCase{2.5, -2.5, wxPoint(3, -3)},
                                         AnchorCase{2.4, -2.4, wxPoint(2, -2)},
                                         AnchorCase{10.6, 0.49, wxPoint(11, 0)}));
} // namespace
