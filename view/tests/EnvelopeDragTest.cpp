// Traces that ask for it are hidden while the figure is dragged and are
// rendered afresh when the drag ends; the others keep their image.

#include "document/items/tqEnvelope.h"
#include "document/properties/CategoryDefaults.h"
#include "render/formula/tqImageBuffer.h"
#include "render/formula/tqValueBufferSet.h"
#include "view/core/tqCanvas.h"
#include "view/tests/ViewTestSupport.h"

namespace
{
class EnvelopeDrag : public ViewFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
    }
    void TearDown() override { FreeDefaultTable(); }

    // A trace with its cached image, hiding during drags as told.
    std::shared_ptr<tqEnvelope> Trace(bool hideDuringDrag)
    {
        auto trace = std::make_shared<tqEnvelope>(SymScalar(std::wstring(L"t"), ZRReal(0)), ZRReal(0), ZRReal(1),
                                                  ZRReal(5), std::vector<tqItemPtr>{});
        tqDisplayProperties properties = trace->GetDisplayProperties();
        properties.SetHideDuringDrag(hideDuringDrag);
        trace->SetDisplayProperties(properties);
        view->GetDoc()->AddItem(trace);
        Buffers().Store(trace, std::make_shared<tqImageBuffer>());
        return trace;
    }
    tqEnvelopeBufferSet& Buffers() { return *view->GetCanvas()->GetEnvelopeBuffers(); }
};
} // namespace

TEST_F(EnvelopeDrag, HidesOnlyTheTracesThatAskAndRendersThemAfresh)
{
    const auto hiding = Trace(true);
    const auto staying = Trace(false);
    const std::shared_ptr<tqImageBuffer> kept = Buffers().Find(staying.get());

    view->HideEnvelopesOnDrag(true);
    EXPECT_FALSE(hiding->IsShown(0, false));
    EXPECT_TRUE(staying->IsShown(0, false));

    view->HideEnvelopesOnDrag(false);
    EXPECT_TRUE(hiding->IsShown(0, false));
    EXPECT_FALSE(Buffers().Find(hiding.get())) << "rendered afresh at the next paint";
    EXPECT_EQ(Buffers().Find(staying.get()), kept);
}
