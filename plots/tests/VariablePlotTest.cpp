// The curve layer of a plot: its extent, its polylines and label, and the
// plot window's layers built from and following the plot's record.

#include "document/variables/SymVariableArray.h"
#include "plots/plot/tqVariablePlot.h"
#include "plots/tests/PlotTestSupport.h"
#include "render/formula/OffscreenFormulas.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <wx/dcmemory.h>

namespace
{

struct ExtentCase
{
    const char* what;
    const wchar_t* expression;
    double from;
    double to;
    double minX;
    double maxX;
    double minY;
    double maxY;
};

class CurveExtent : public ::testing::TestWithParam<ExtentCase>
{
};

TEST_P(CurveExtent, IsTheRangeAndThePaddedValues)
{
    const ExtentCase& c = GetParam();
    tqVariablePlot layer(NamedVariable(L"a"), ParsedResult(L"f", c.expression), c.from, c.to, 0);
    EXPECT_EQ(layer.GetMinX(), c.minX);
    EXPECT_EQ(layer.GetMaxX(), c.maxX);
    if (!std::isnan(c.minY))
    {
        EXPECT_NEAR(layer.GetMinY(), c.minY, 0.02);
        EXPECT_NEAR(layer.GetMaxY(), c.maxY, 0.02);
    }
    EXPECT_EQ(layer.GetName(), "f");
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveExtent,
                         ::testing::Values(ExtentCase{"square", L"a^2", -2, 2, -2, 2, -0.2, 4.2},
                                           ExtentCase{"constant", L"3", -2, 2, -2, 2, 2, 4},
                                           // Both ends of a straight line are inside: 1 and 13, padded.
                                           ExtentCase{"straight line", L"3*a+7", -2, 2, -2, 2, 0.4, 13.6},
                                           ExtentCase{"falling line", L"7-3*a", -2, 2, -2, 2, 0.4, 13.6},
                                           // From the end of the domain, 0, to 2.
                                           ExtentCase{"undefined at the left end", L"sqrt(a)", -1, 4, -1, 4,
                                                      -0.1, 2.1},
                                           ExtentCase{"huge bound", L"a^2", -1e21, 5, 0, 10, NAN, NAN},
                                           // The walk finds no value over a reversed range, which
                                           // leaves one unit on each side of 0.
                                           ExtentCase{"reversed range", L"2*a", 1, -1, 1, -1, -1, 1}),
                         [](const auto& info) { return std::to_string(info.index); });

// A 400 by 300 drawing of the layer on white, and the pixels it drew.
struct Drawing
{
    explicit Drawing(int w = 400, int h = 300) : bitmap(w, h), dc(bitmap)
    {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    wxImage Image()
    {
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    static int Drawn(const wxImage& image, const wxRect& area)
    {
        int count = 0;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                count += image.GetRed(x, y) < 200 || image.GetGreen(x, y) < 200 || image.GetBlue(x, y) < 200;
        return count;
    }
    // The drawn pixels' bounding box.
    static wxRect Box(const wxImage& image)
    {
        wxRect box;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (Drawn(image, wxRect(x, y, 1, 1)))
                    box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
        return box;
    }

    wxBitmap bitmap;
    wxMemoryDC dc;
};

TEST(CurveLayer, APoleBreaksTheCurveIntoTwoPolylinesWithNothingBetween)
{
    tqVariablePlot layer(NamedVariable(L"a"), ParsedResult(L"g", L"1/a"), -1, 1, 0);
    layer.SetPen(wxPen(*wxBLUE, 1));
    Drawing drawing;
    layer.PlotInRect(drawing.dc, wxRect(0, 0, 400, 300), 0, 0, 150, 10, 255);
    const std::list<GraphSegment>& segments = layer.GetSegments();
    ASSERT_GT(segments.size(), 10u);
    int breaks = 0;
    for (auto it = segments.begin(); std::next(it) != segments.end(); ++it)
    {
        const auto pixel = [](const s_point& p)
        { return PlotToPixelInRect({p.x.Value(), p.y.Value()}, wxRect(0, 0, 400, 300), 0, 0, 150, 10); };
        if (pixel(it->end) != pixel(std::next(it)->start))
        {
            ++breaks;
            EXPECT_LT(it->end.x.Value(), 0);
            EXPECT_GT(std::next(it)->start.x.Value(), 0);
        }
    }
    EXPECT_EQ(breaks, 1);
    const wxImage image = drawing.Image();
    EXPECT_GT(Drawing::Drawn(image, wxRect(300, 0, 100, 300)), 50) << "the right branch";
    EXPECT_EQ(Drawing::Drawn(image, wxRect(190, 20, 21, 260)), 0) << "no pixel joins the branches";
}

// The largest distance, in pixels of the drawing, between a drawn piece of
// the layer and the curve between the parameters of its ends, where the
// curve is inside the layer's extent (the view).
double LargestPixelsFromTheCurve(tqVariablePlot& layer, double scaleX, double scaleY)
{
    double largest = 0;
    for (const GraphSegment& piece : layer.GetSegments())
    {
        const double ax = piece.start.x.Value() * scaleX;
        const double ay = piece.start.y.Value() * scaleY;
        const double dx = piece.end.x.Value() * scaleX - ax;
        const double dy = piece.end.y.Value() * scaleY - ay;
        const double length2 = dx * dx + dy * dy;
        for (int i = 0; i <= 32; ++i)
        {
            const double a =
                piece.startParameter.Value() + (piece.endParameter - piece.startParameter).Value() * i / 32;
            const double value = layer.EvaluateAt(a).Value();
            if (!(value >= layer.GetMinY() && value <= layer.GetMaxY()))
                continue;
            const double qx = a * scaleX - ax;
            const double qy = value * scaleY - ay;
            const double along = length2 > 0 ? std::clamp((qx * dx + qy * dy) / length2, 0.0, 1.0) : 0.0;
            largest = std::max(largest, std::hypot(qx - along * dx, qy - along * dy));
        }
    }
    return largest;
}

TEST(CurveLayer, AFastOscillationIsDrawnWithinAPixelOfTheCurve)
{
    tqVariablePlot layer(NamedVariable(L"a"), ParsedResult(L"f", L"sin(20*a)*a^2"), -10, 10, 0);
    // Both factors follow the variable.
    EXPECT_NEAR(layer.EvaluateAt(2).Value(), std::sin(40.0) * 4, 1e-12);
    EXPECT_LT(layer.GetMinY(), -95);
    EXPECT_GT(layer.GetMaxY(), 95);
    // The layer's whole extent on 1600 by 1200 pixels.
    const double scaleX = 1600 / (layer.GetMaxX() - layer.GetMinX());
    const double scaleY = 1200 / (layer.GetMaxY() - layer.GetMinY());
    const double posY = (layer.GetMinY() + layer.GetMaxY()) / 2;
    Drawing drawing(1600, 1200);
    layer.PlotInRect(drawing.dc, wxRect(0, 0, 1600, 1200), 0, posY, scaleX, scaleY, 255);
    const std::list<GraphSegment>& pieces = layer.GetSegments();
    ASSERT_FALSE(pieces.empty());
    EXPECT_NEAR(pieces.front().start.x.Value(), -10, 1e-9);
    EXPECT_NEAR(pieces.back().end.x.Value(), 10, 1e-9);
    EXPECT_LE(LargestPixelsFromTheCurve(layer, scaleX, scaleY), 1.0);
}

TEST(CurveLayer, ALabelAsWideAsTheRectangleIsAnchoredAtTheLastSegment)
{
    tqVariablePlot layer(NamedVariable(L"a"), ParsedResult(L"f", L"a^2"), -2, 2, 0);
    const wxSize label = MeasureNameFormula(ZRName::FromText(L"f"), &layer.GetFont());
    const wxRect narrow(0, 0, label.x + 16, 300);
    {
        Drawing curve;
        layer.PlotInRect(curve.dc, narrow, 0, 0, 20, 20, 255);
    }
    ASSERT_GT(layer.GetSegments().size(), 1u);
    Drawing drawing;
    layer.DrawLabel(drawing.dc, narrow, 0, 0, 20, 20);
    const GraphSegment& last = layer.GetSegments().back();
    const wxPoint middle = PlotToPixelInRect({(last.start.x + last.end.x).Value() / 2,
                                              (last.start.y + last.end.y).Value() / 2},
                                             narrow, 0, 0, 20, 20);
    const wxRect box = Drawing::Box(drawing.Image());
    ASSERT_FALSE(box.IsEmpty());
    EXPECT_NEAR(box.x, middle.x, 6);
    EXPECT_NEAR(box.y, middle.y, label.y);
}

TEST(CurveLayer, ALabelNeedsAFiniteValueInSomeColumn)
{
    tqVariablePlot layer(NamedVariable(L"a"), ParsedResult(L"r", L"sqrt(a)"), 0, 4, 0);
    {
        Drawing curve;
        layer.PlotInRect(curve.dc, wxRect(0, 0, 400, 300), 2, 1, 80, 80, 255);
        EXPECT_GT(Drawing::Drawn(curve.Image(), wxRect(0, 0, 400, 300)), 100);
    }
    ASSERT_GT(layer.GetSegments().size(), 1u);
    Drawing where;
    layer.DrawLabel(where.dc, wxRect(0, 0, 400, 300), 2, 1, 80, 80);
    EXPECT_GT(Drawing::Drawn(where.Image(), wxRect(0, 0, 400, 300)), 0) << "a view of the curve has its label";
    // Every column of a view far left of 0 has an undefined root.
    Drawing nowhere;
    layer.DrawLabel(nowhere.dc, wxRect(0, 0, 400, 300), -1000, 1, 80, 80);
    EXPECT_EQ(Drawing::Drawn(nowhere.Image(), wxRect(0, 0, 400, 300)), 0);
}

TEST(CurveLayer, NearestPointIsFalseBeforeAnyDrawing)
{
    tqVariablePlot layer(NamedVariable(L"a"), ParsedResult(L"f", L"a"), -2, 2, 0);
    wxRealPoint q(7, 7);
    EXPECT_FALSE(layer.NearestPoint(wxRealPoint(0, 0), q));
    EXPECT_EQ(q, wxRealPoint(7, 7));
}

TEST(CurveLayer, AResultWithoutScalarInputKeepsTheExpressionButTakesTheName)
{
    tqVariablePlot layer(NamedVariable(L"a"), ParsedResult(L"f", L"a^2"), -2, 2, 0);
    tqResult empty;
    empty.name = ZRName::FromText(L"p");
    layer.SetResult(empty);
    EXPECT_EQ(layer.GetName(), "p");
    EXPECT_EQ(layer.EvaluateAt(3).Value(), 9);
}

// The layers of a plot window, with the record they were built from.
class PlotLayers : public ::testing::Test
{
protected:
    std::vector<tqVariablePlot*> Curves(tqPlot& plot)
    {
        std::vector<tqVariablePlot*> curves;
        for (const auto& layer : plot.GetLayers())
            if (auto* curve = dynamic_cast<tqVariablePlot*>(layer.get()))
                curves.push_back(curve);
        return curves;
    }
};

TEST_F(PlotLayers, TwoAxesAndOneCurvePerOutputTheEleventhInTheFallbackStyle)
{
    std::vector<std::pair<std::wstring, std::wstring>> outputs;
    for (int i = 0; i < 11; ++i)
        outputs.emplace_back(L"f" + std::to_wstring(i), L"a+" + std::to_wstring(i));
    PlotFrame window(PlotRecord(L"a", -2, 2, outputs));
    ASSERT_EQ(window.plot->GetLayers().size(), 13u);
    EXPECT_EQ(window.plot->GetLayers()[0]->GetName(), "a");
    EXPECT_EQ(window.plot->GetLayers()[1]->GetName(), "");
    const std::vector<tqVariablePlot*> curves = Curves(*window.plot);
    const tqPlotProperties& properties = window.plot->GetPlotData()->GetPlotProperties();
    EXPECT_EQ(curves[0]->GetPen().GetColour(), properties.GetLayerColour(0));
    EXPECT_EQ(curves[9]->GetPen().GetColour(), properties.GetLayerColour(9));
    EXPECT_EQ(curves[10]->GetPen().GetColour(), *wxBLACK);
    EXPECT_EQ(curves[10]->GetPen().GetWidth(), 2);
    EXPECT_EQ(curves[10]->GetPen().GetStyle(), wxPENSTYLE_SOLID);
}

TEST_F(PlotLayers, ANewRecordTakesTheCurvesUnionAsItsViewRectangle)
{
    PlotFrame window(PlotRecord(L"a", -2, 2, {{L"f", L"a^2"}, {L"g", L"a"}}));
    const tqPlotData& data = *window.plot->GetPlotData();
    const std::vector<tqVariablePlot*> curves = Curves(*window.plot);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(data.GetBoundaryX(), -2);
    EXPECT_EQ(data.GetBoundaryWidth(), 4);
    EXPECT_EQ(data.GetBoundaryY(), std::min(curves[0]->GetMinY(), curves[1]->GetMinY()));
    EXPECT_NEAR(data.GetBoundaryY() + data.GetBoundaryHeight(), 4.2, 1e-9);
    EXPECT_EQ(window.plot->GetScaleX(), 1) << "without a page box the scales stay";
}

TEST_F(PlotLayers, ARebuildKeepsTheRecordsViewWhileItHasAViewRectangle)
{
    auto data = PlotRecord(L"a", -2, 2, {{L"f", L"a^2"}});
    data->SetViewRect(wxRect2DDouble(-1, -1, 4, 3), 400, 300);
    PlotFrame window(data);
    window.plot->SetPlotData(data);
    EXPECT_EQ(window.plot->GetPosX(), 1);
    EXPECT_EQ(window.plot->GetPosY(), 0.5);
    EXPECT_EQ(window.plot->GetScaleX(), 100);
    EXPECT_EQ(window.plot->GetScaleY(), 100);
    EXPECT_EQ(data->GetBoundaryWidth(), 4);
}

TEST_F(PlotLayers, AConstantOverARangeOfOnePointLeavesTheRecordsViewAlone)
{
    auto data = PlotRecord(L"a", 1, 1, {{L"c", L"a"}});
    PlotFrame window(data);
    EXPECT_EQ(data->GetBoundaryWidth(), 0);
    EXPECT_EQ(window.plot->GetScaleX(), 1);
    EXPECT_TRUE(std::isfinite(window.plot->GetPosX()));
}

struct PruneCase
{
    const char* what;
    std::vector<std::pair<std::wstring, std::wstring>> outputs;
    std::vector<wxString> kept;
    bool empty;
};

class PlotPruning : public PlotLayers, public ::testing::WithParamInterface<PruneCase>
{
};

TEST_P(PlotPruning, DropsExactlyTheOutputsWithoutTheVariable)
{
    const PruneCase& c = GetParam();
    PlotFrame window(PlotRecord(L"a", -2, 2, c.outputs));
    EXPECT_EQ(window.plot->RemoveExpressionsWithoutVariable(), c.empty);
    const tqPlotData& data = *window.plot->GetPlotData();
    ASSERT_EQ(data.GetResults().size(), c.kept.size());
    for (size_t i = 0; i < c.kept.size(); ++i)
        EXPECT_EQ(data.GetResultName(static_cast<int>(i)), c.kept[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotPruning,
    ::testing::Values(PruneCase{"first and third", {{L"f", L"b+1"}, {L"g", L"a*b"}, {L"h", L"2"}}, {"g"}, false},
                      PruneCase{"the only one", {{L"f", L"b"}}, {}, true},
                      PruneCase{"a point", {{L"p", L"[a, 1]"}, {L"g", L"a"}}, {"g"}, false}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(PlotLayers, UsesAnyVariableComparesNames)
{
    PlotFrame window(PlotRecord(L"a", -2, 2, {{L"f", L"a"}}));
    SymVariableArray none;
    EXPECT_FALSE(window.plot->UsesAnyVariable(none));
    SymVariableArray table;
    table.Resize(2);
    table.SetEntry(0, NamedVariable(L"b").GetValue());
    EXPECT_FALSE(window.plot->UsesAnyVariable(table));
    table.SetEntry(1, NamedVariable(L"a").GetValue());
    EXPECT_TRUE(window.plot->UsesAnyVariable(table));
}

TEST_F(PlotLayers, RemovingAnExpressionDropsEveryOutputOfItsName)
{
    PlotFrame window(PlotRecord(L"a", -2, 2, {{L"f", L"a"}, {L"g", L"a^2"}, {L"f", L"a"}}));
    window.plot->RemoveExpression(ParsedResult(L"f", L"a"));
    ASSERT_EQ(Curves(*window.plot).size(), 1u);
    EXPECT_EQ(Curves(*window.plot)[0]->GetName(), "g");
    EXPECT_EQ(window.plot->GetPlotData()->GetResults().size(), 1u);
}

TEST_F(PlotLayers, ARenameReachesTheRecordAndTheLayerAndLaterChangesFollowTheNewName)
{
    PlotFrame window(PlotRecord(L"x", -2, 2, {{L"a", L"x^2"}}));
    tqPlot& plot = *window.plot;
    plot.OnResultRenamed("c", "d");
    EXPECT_EQ(Curves(plot)[0]->GetName(), "a");
    EXPECT_EQ(plot.GetPlotData()->GetResultName(0), "a");
    plot.OnResultRenamed("a", "b");
    EXPECT_EQ(plot.GetPlotData()->GetResultName(0), "b");
    EXPECT_EQ(Curves(plot)[0]->GetName(), "b");
    plot.OnResultChanged(ParsedResult(L"b", L"3*x"));
    EXPECT_EQ(Curves(plot)[0]->EvaluateAt(2).Value(), 6);
    plot.OnResultChanged(ParsedResult(L"a", L"5*x"));
    EXPECT_EQ(Curves(plot)[0]->EvaluateAt(2).Value(), 6);
}

TEST_F(PlotLayers, NamedValuesReachTheCurvesVariables)
{
    PlotFrame window(PlotRecord(L"x", -2, 2, {{L"f", L"k*x"}}));
    SymVariableArray table;
    table.Resize(1);
    table.SetEntry(0, NamedVariable(L"k").GetValue());
    table.SetValue(0, ZRReal(3));
    window.plot->SetVariableValues(table);
    EXPECT_EQ(Curves(*window.plot)[0]->EvaluateAt(2).Value(), 6);
}

} // namespace
