// Idle time: a constraint that left the figure unsolvable is resolved
// through one conflict mode, however many idle events follow. The idle
// events are sent to the canvas as the toolkit's loop would, since the
// test's yields do not run the idle cycle.

#include "document/core/tqDocItemSet.h"
#include "document/operations/tqDocConstraintStep.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/DocumentTestSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqCanvas.h"
#include "view/tests/ViewTestSupport.h"

namespace
{
// Ends the resolution when it goes, as the conflict mode does.
class TestConflictMode : public TestMode
{
public:
    explicit TestConflictMode(tqDrawView* view) : TestMode(view, 21) {}
    ~TestConflictMode() override { view->EndConflictResolution(); }
};

struct IdleCase
{
    const char* what;
    bool involvesAxes;
};

std::ostream& operator<<(std::ostream& out, const IdleCase& c)
{
    return out << c.what;
}

class Idle : public ViewFixture, public testing::WithParamInterface<IdleCase>
{
protected:
    Idle() : axesShownByDefault((CreateDefaultTable(), tqDisplayProperties().GetVisible(11)))
    {
        tqDisplayProperties::SetVisibleDefault(false, 11);
        ModeFactory::InstallConflictMode(
            [this](tqDrawView* view, std::shared_ptr<tqDoc::PendingConstraintStep>) {
                ++resolutions;
                return std::make_shared<TestConflictMode>(view);
            },
            [this](tqDoc&) { return GetParam().involvesAxes; });
    }
    ~Idle() override
    {
        ModeFactory::InstallConflictMode(nullptr, nullptr);
        tqDisplayProperties::SetVisibleDefault(axesShownByDefault, 11);
    }

    // A constraint added to a figure that cannot be solved: an object that
    // nothing constructs stands for the conflict.
    void AddConflictingConstraint()
    {
        tqDoc* doc = view->GetDoc();
        doc->GetEngine()->Engine().add_object(new gobject());
        auto constraint = std::make_shared<TestItem>();
        tqDoc::ConstraintStep step(doc, "Add Constraint");
        doc->GetItemSet()->Insert(constraint);
        step.SetItem(constraint);
    }

    void SendIdle()
    {
        wxIdleEvent idle;
        idle.SetEventObject(view->GetCanvas());
        view->GetCanvas()->GetEventHandler()->ProcessEvent(idle);
    }

    bool axesShownByDefault;
    int resolutions = 0;
};
}

TEST_P(Idle, APendingConflictStartsOneResolution)
{
    OpenDocument();
    auto tool = std::make_shared<TestMode>(view, 5);
    view->SetMode(tool);
    AddConflictingConstraint();
    ASSERT_FALSE(view->IsBusy());
    ASSERT_FALSE(view->GetAxesProperties().GetVisible(11));

    for (int i = 0; i < 4; ++i)
        SendIdle();

    EXPECT_EQ(resolutions, 1);
    EXPECT_EQ(view->GetCurrentModeKind(), 21);
    EXPECT_TRUE(view->IsBusy());
    EXPECT_TRUE(view->IsResolvingConflict());
    EXPECT_EQ(view->GetAxesProperties().GetVisible(11), GetParam().involvesAxes);
    EXPECT_EQ(tool->idles, 1) << "the tool current when the first idle event came sees it";

    view->PopMode();
    EXPECT_FALSE(view->IsBusy());
    EXPECT_EQ(view->GetCurrentModeKind(), 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, Idle,
                         testing::Values(IdleCase{"a conflict of points", false},
                                         IdleCase{"a conflict with the axes", true}));
