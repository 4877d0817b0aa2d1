#include "document/items/tqEnvelope.h"
#include "render/images/curves/tqEnvelopeImage.h"
#include "render/tests/MechanicsImagesSupport.h"

#include <gtest/gtest.h>

namespace
{
class EnvelopeImage : public MechanicsStage
{
protected:
    void SetUp() override
    {
        point = Point(1, 1);
        trace = document->AddTrace(t, 0, 1, 10, {point}, true).lock();
    }

    SymScalar t{std::wstring(L"t"), ZRReal(0)};
    tqItemPtr point;
    tqItemPtr trace;
    DialogsScope dialogs;
};

class EnvelopeTargets : public EnvelopeImage, public testing::WithParamInterface<int>
{
};

TEST_P(EnvelopeTargets, StandForTheWholeEnvelopeWhateverWasHit)
{
    ASSERT_TRUE(trace);
    const wxRect bounds(1, 2, 3, 4);
    const std::shared_ptr<tqItemTarget> target = ImageOf(trace)->CreateTarget(trace, &bounds, GetParam());
    ASSERT_TRUE(std::dynamic_pointer_cast<tqEvenlopeItemTarget>(target));
    EXPECT_EQ(target->GetSubPart(), -1);
    EXPECT_EQ(target->GetItem().lock(), trace);
    EXPECT_FALSE(target->EditsValueOnActivate());
}

INSTANTIATE_TEST_SUITE_P(SubParts, EnvelopeTargets, testing::Values(-1, 0, 1, 4));

TEST_F(EnvelopeImage, EditsThroughTheDialogAndNeverInPlace)
{
    ASSERT_TRUE(trace);
    const std::shared_ptr<tqItemTarget> target = ImageOf(trace)->CreateTarget(trace, nullptr, 1);
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->GetEditRequest(document.Get()));
    EXPECT_EQ(dialogs->envelopeDialogs, 0) << "asking opens nothing";

    const std::vector<wxString> before = Entries();
    SymScalar variable(0);
    ZRReal start(0), end(0), steps(0);
    dynamic_cast<tqEnvelope*>(trace.get())->GetParameters(variable, start, end, steps);
    EXPECT_FALSE(target->Edit(document.Get(), &zoom));
    EXPECT_EQ(dialogs->envelopeDialogs, 1);
    EXPECT_EQ(dialogs->edited, trace);
    // The fake cancels: item and history as they were.
    EXPECT_EQ(Entries(), before);
    SymScalar variableAfter(0);
    ZRReal startAfter(0), endAfter(0), stepsAfter(0);
    dynamic_cast<tqEnvelope*>(trace.get())->GetParameters(variableAfter, startAfter, endAfter, stepsAfter);
    EXPECT_EQ(startAfter.Value(), start.Value());
    EXPECT_EQ(endAfter.Value(), end.Value());
    EXPECT_EQ(stepsAfter.Value(), steps.Value());
}

TEST_F(EnvelopeImage, DrawsAndRecordsNothingOfItsOwn)
{
    ASSERT_TRUE(trace);
    const bzShapeSet shapes = DrawAlone(*ImageOf(trace), trace);
    std::set<int> targets;
    shapes.GetTargets(targets);
    for (const int target : targets)
        EXPECT_TRUE(shapes.GetTargetShapes(target)->IsEmpty());
    EXPECT_TRUE(canvas.InkBounds().IsEmpty());
}

TEST_F(EnvelopeImage, OtherItemsGetNoEnvelopeTarget)
{
    tqEnvelopeImage image;
    EXPECT_FALSE(image.CreateTarget(point, nullptr, 1));
    EXPECT_FALSE(image.CreateTarget(tqItemWeakPtr(), nullptr, 1));
    tqImageDialogs::Install(nullptr);
    EXPECT_FALSE(tqEvenlopeItemTarget(trace).Edit(document.Get(), &zoom)) << "nothing opens without dialogs";
}
} // namespace
