// The result options of the only selected item, read and set through the
// document's selection.

#include "document/core/tqDocParts.h"
#include "document/items/quantities/tqDistance.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/QuantityTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class SelectedResultOptions : public ::testing::Test, public QuantityFigure
{
protected:
    std::shared_ptr<tqDistanceMeasure> Measure(int mode)
    {
        auto measure = std::make_shared<tqDistanceMeasure>(Record(a, b, mode));
        document->AddItem(measure);
        return measure;
    }

    void Select(const std::vector<tqItemPtr>& items)
    {
        document->DeselectAll();
        for (const tqItemPtr& item : items)
            item->SetSelected(true);
        document->SelectionChanged();
    }

    tqItemPtr a = AddPoint(0, 0);
    tqItemPtr b = AddPoint(3, 4);
};

// The symbolic byte tells whether the item shows its exact result.
TEST_F(SelectedResultOptions, BelongToASingleItemWithAResult)
{
    auto symbolic = Measure(0);
    auto real = Measure(1);
    tqResultDisplayOptions options;
    Select({symbolic});
    ASSERT_TRUE(document->GetSelectedResultOptions(options));
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::Symbolic));
    Select({real});
    ASSERT_TRUE(document->GetSelectedResultOptions(options));
    EXPECT_FALSE(options.Get(tqResultDisplayOptions::Symbolic));

    Select({symbolic, real});
    EXPECT_FALSE(document->GetSelectedResultOptions(options));
    Select({a});
    EXPECT_FALSE(document->GetSelectedResultOptions(options)) << "a point has no result";
    Select({});
    EXPECT_FALSE(document->GetSelectedResultOptions(options));
    EXPECT_FALSE(document->SetSelectedResultOptions(options));
}

TEST_F(SelectedResultOptions, AreGivenToTheSelectedItem)
{
    auto measure = Measure(0);
    Select({measure});
    tqResultDisplayOptions options;
    ASSERT_TRUE(document->GetSelectedResultOptions(options));
    EXPECT_TRUE(document->SetSelectedResultOptions(options)) << "the same options change nothing";

    options.Set(tqResultDisplayOptions::ShowName, !options.Get(tqResultDisplayOptions::ShowName));
    ASSERT_TRUE(document->SetSelectedResultOptions(options));
    tqResultDisplayOptions taken;
    ASSERT_TRUE(measure->GetResultDisplayOptions(taken));
    EXPECT_EQ(taken.Get(tqResultDisplayOptions::ShowName), options.Get(tqResultDisplayOptions::ShowName));
    tqResultDisplayOptions read;
    ASSERT_TRUE(document->GetSelectedResultOptions(read));
    EXPECT_TRUE(read.Equals(options));
    EXPECT_EQ(GetRunningBackgroundEvaluationCount(), 0) << "the name's display needs no evaluation";
}

// Other assumptions need a new evaluation of the selected measure.
TEST_F(SelectedResultOptions, OtherAssumptionsRestartTheEvaluation)
{
    auto measure = Measure(0);
    Solve();
    ASSERT_TRUE(measure->UpdateSymbolicResult(facade));
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    ASSERT_FALSE(measure->NeedsEvaluation());
    Select({measure});
    tqResultDisplayOptions options;
    ASSERT_TRUE(document->GetSelectedResultOptions(options));
    options.Set(tqResultDisplayOptions::UseAssumptions, !options.Get(tqResultDisplayOptions::UseAssumptions));
    ASSERT_TRUE(document->SetSelectedResultOptions(options));
    EXPECT_FALSE(measure->IsRestartRequested()) << "the evaluation started again";
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    EXPECT_EQ(measure->GetResult().state, ResultComplete);
}
} // namespace
