// A trace draws its members once for each value of its variable, in the
// members' colours seen through the trace's transparency.

#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/tqCircle.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "document/variables/SymVariableArray.h"
#include "render/context/bzDC.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemImageTable.h"
#include "render/images/curves/tqCircleImage.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/dcmemory.h>

#include <algorithm>

namespace
{
// Records every drawing of a member for a value, with its line colour then.
class RecordingImage : public tqItemImage
{
public:
    void Draw(bzDC*, tqZoom*, const tqItemWeakPtr&) override {}
    void DrawForVariableValue(bzDC*, tqZoom*, const tqItemWeakPtr& item, tqItem::ItemLookup*, const SymScalar&,
                              ZRReal value) override
    {
        values.push_back(value.Value());
        if (const tqItemPtr member = item.lock())
            colours.push_back(member->GetDisplayProperties().GetLineColour(member->GetCategory()));
    }
    std::vector<double> values;
    std::vector<wxColour> colours;
};

class EnvelopeDrawing : public ViewFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
        recorder = std::make_shared<RecordingImage>();
        view->GetImageTable().Register<tqCircle>(recorder);
        const tqItemPtr centre = Doc().AddPoint(s_point(0, 0), ZRReal(0)).lock();
        circle = Doc().AddCircle(centre, Doc().AddPoint(s_point(1, 0), ZRReal(0)).lock()).lock();
        Doc().AddCircleRadiusConstraint(circle, tqValueObjectPtr(std::wstring(L"r"), 0));
    }
    void TearDown() override { FreeDefaultTable(); }

    tqDoc& Doc() { return *view->GetDoc(); }
    std::shared_ptr<tqEnvelope> Trace(const wchar_t* variable, double start, double end, double steps)
    {
        auto trace = std::make_shared<tqEnvelope>(SymScalar(std::wstring(variable), ZRReal(0)), ZRReal(start),
                                                  ZRReal(end), ZRReal(steps), std::vector<tqItemPtr>{circle});
        Doc().AddItem(trace);
        return trace;
    }
    // One paint into a bitmap, without the canvas's caches, as an export
    // draws; the recorder starts empty.
    void DrawOnce()
    {
        recorder->values.clear();
        recorder->colours.clear();
        wxBitmap bitmap(400, 300);
        wxMemoryDC memory(bitmap);
        bzDC dc(&memory);
        view->Draw(dc);
    }

    std::shared_ptr<RecordingImage> recorder;
    tqItemPtr circle;
};

struct FamilyCase
{
    const char* name;
    double start;
    double end;
    double steps;
    std::vector<double> values;
};

class EnvelopeFamily : public EnvelopeDrawing, public testing::WithParamInterface<FamilyCase>
{
};
} // namespace

TEST_F(EnvelopeDrawing, TheVariableIsTheEngines)
{
    SymVariableArray variables;
    Doc().GetEngineVariables(variables);
    EXPECT_GE(variables.IndexOf(L"r"), 0);
}

TEST_P(EnvelopeFamily, DrawsTheMembersForEachValue)
{
    const FamilyCase& c = GetParam();
    Trace(L"r", c.start, c.end, c.steps);
    DrawOnce();
    ASSERT_EQ(recorder->values.size(), c.values.size());
    for (size_t i = 0; i < c.values.size(); ++i)
        EXPECT_NEAR(recorder->values[i], c.values[i], 1e-12) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, EnvelopeFamily,
    testing::Values(FamilyCase{"FiveSteps", 0, 1, 5, {0, 0.25, 0.5, 0.75, 1}},
                    FamilyCase{"OneStep", 0, 1, 1, {0}},
                    FamilyCase{"StoredZeroSteps", 0, 1, 0, {0}},
                    FamilyCase{"EqualEnds", 2, 2, 3, {2, 2, 2}}),
    [](const testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.name); });

TEST_F(EnvelopeDrawing, AVariableTheEngineLacksDrawsNothing)
{
    Trace(L"q", 0, 1, 5);
    DrawOnce();
    EXPECT_TRUE(recorder->values.empty());
}

TEST_F(EnvelopeDrawing, TheTransparencyBlendsTheMembersWithWhiteForTheDrawingOnly)
{
    const wxColour own = circle->GetDisplayProperties().GetLineColour(circle->GetCategory());
    const auto trace = Trace(L"r", 0, 1, 2);
    for (const auto& [transparency, expected] : {std::pair{0, own}, std::pair{100, *wxWHITE}})
    {
        tqDisplayProperties properties = trace->GetDisplayProperties();
        properties.SetTransparency(transparency);
        trace->SetDisplayProperties(properties);
        DrawOnce();
        ASSERT_FALSE(recorder->colours.empty());
        for (const wxColour& colour : recorder->colours)
            EXPECT_EQ(colour.GetRGB(), expected.GetRGB()) << transparency;
        EXPECT_EQ(circle->GetDisplayProperties().GetLineColour(circle->GetCategory()).GetRGB(), own.GetRGB());
    }
}

// The circle's own image draws each member of a trace over its radius
// variable at that value's radius: a ring at every value and none between.
TEST_F(EnvelopeDrawing, ATraceOfACircleOverItsRadiusDrawsEachValuesRadius)
{
    view->GetImageTable().Register<tqCircle>(std::make_shared<tqCircleImage>());
    const auto trace = Trace(L"r", 2, 4, 3);
    tqDisplayProperties properties = trace->GetDisplayProperties();
    properties.SetTransparency(0);
    trace->SetDisplayProperties(properties);
    const wxSize size = view->GetCanvasClientSize();
    wxBitmap bitmap(size);
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        bzDC dc(&memory);
        view->Draw(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    tqZoom& zoom = *view->GetZoom();
    const wxPoint centre = zoom.ModelToDevicePixel(s_point(0, 0));
    // Whether a pixel right of the centre, within two of the radius's, is dark.
    const auto ringAt = [&](double radius)
    {
        const int x = centre.x + zoom.ModelLengthToPixels(ZRReal(radius));
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
            {
                const int px = x + dx;
                const int py = centre.y + dy;
                if (px >= 0 && py >= 0 && px < image.GetWidth() && py < image.GetHeight() &&
                    std::min({image.GetRed(px, py), image.GetGreen(px, py), image.GetBlue(px, py)}) < 200)
                    return true;
            }
        return false;
    };
    ASSERT_GT(zoom.ModelLengthToPixels(ZRReal(1)), 8);
    for (const double radius : {2.0, 3.0, 4.0})
        EXPECT_TRUE(ringAt(radius)) << "a ring at " << radius;
    for (const double radius : {2.5, 3.5, 4.5})
        EXPECT_FALSE(ringAt(radius)) << "no ring at " << radius;
}
