// What the view drops of the traces' cached images when the properties
// command asks: a trace whose transparency changed loses its own image
// only, and an item whose properties changed takes the images of the traces
// that trace it along. (Which of the two the command asks for is the
// dialogs' test; any later change of the figure clears every image anyway.)

#include "document/items/tqCircle.h"
#include "document/items/tqEnvelope.h"
#include "document/properties/CategoryDefaults.h"
#include "render/context/bzDC.h"
#include "render/formula/tqValueBufferSet.h"
#include "view/core/tqCanvas.h"
#include "view/drawing/tqEnvelopeImageBuffer.h"
#include "view/tests/CommandSupport.h"

namespace
{
class PropertiesTraceBuffers : public CommandFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
        tqDocUndo step(&Doc(), "Figure");
        for (double x : {0.0, 5.0})
        {
            const tqItemPtr centre = Point(x, 0);
            circles.push_back(Doc().AddCircle(centre, Point(x + 1, 0)).lock());
        }
        Doc().AddCircleRadiusConstraint(circles[0], tqValueObjectPtr(std::wstring(L"r"), 0));
        Doc().AddCircleRadiusConstraint(circles[1], tqValueObjectPtr(std::wstring(L"s"), 0));
        traces.push_back(Trace(L"r", circles[0]));
        traces.push_back(Trace(L"s", circles[1]));
        step.unchanged = false;
    }
    void TearDown() override { FreeDefaultTable(); }

    std::shared_ptr<tqEnvelope> Trace(const wchar_t* variable, const tqItemPtr& member)
    {
        auto trace = std::make_shared<tqEnvelope>(SymScalar(std::wstring(variable), ZRReal(0)), ZRReal(1),
                                                  ZRReal(3), ZRReal(5), std::vector<tqItemPtr>{member});
        Doc().AddItem(trace);
        return trace;
    }
    // Paints the canvas with its caches, which renders every trace's image.
    void Paint()
    {
        PaintIntoBitmap(*view, [this](bzDC& dc) { view->GetCanvas()->Draw(dc.GetDC(), true, true); });
    }
    // The trace's cached image now; a paint renders a dropped one anew.
    std::shared_ptr<tqImageBuffer> Image(const tqItemPtr& trace)
    {
        return view->GetCanvas()->GetEnvelopeBuffers()->Find(trace.get());
    }

    std::vector<tqItemPtr> circles;
    std::vector<tqItemPtr> traces;
};
} // namespace

TEST_F(PropertiesTraceBuffers, ATracesOwnImageIsDroppedAlone)
{
    Paint();
    const auto first = Image(traces[0]);
    const auto second = Image(traces[1]);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    tqDisplayPropertiesHost& host = *view;
    host.DropItemBuffer(traces[0]);
    EXPECT_FALSE(Image(traces[0]));
    EXPECT_EQ(Image(traces[1]), second);
}

TEST_F(PropertiesTraceBuffers, ATracedItemTakesTheImagesOfItsTracesAlong)
{
    Paint();
    const auto first = Image(traces[0]);
    const auto second = Image(traces[1]);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    tqDisplayPropertiesHost& host = *view;
    host.DropEnvelopesTracing(circles[1]);
    EXPECT_EQ(Image(traces[0]), first);
    EXPECT_FALSE(Image(traces[1]));
}
