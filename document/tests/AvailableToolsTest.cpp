// The tool set of the selection: the bits that depend on the kinds of the
// selected items, and its recomputation only after a selection change.

#include "document/core/tqDocParts.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/tqArc.h"
#include "document/tests/EditOperationsSupport.h"
#include "numeric/s_line.h"

namespace
{
bool Has(uint64_t tools, int bit)
{
    return (tools >> bit & 1u) != 0;
}

class AvailableTools : public EditOperations
{
protected:
    tqItemPtr Line(double a, double b, double c)
    {
        return document->AddLineInfinite(s_line(ZRReal(a), ZRReal(b), ZRReal(c)), {}).lock();
    }
};

TEST_F(AvailableTools, TwoLinesOfferTheBisectorAndTheTransformations)
{
    Select({Line(0, 1, 0), Line(1, 0, 0)});
    const uint64_t tools = document->GetAvailableTools();
    EXPECT_TRUE(Has(tools, 1));
    for (int bit : {15, 47, 48, 52})
        EXPECT_TRUE(Has(tools, bit)) << bit;
    // Never set here.
    EXPECT_FALSE(Has(tools, 26));
}

TEST_F(AvailableTools, AnArcInTheSelectionDisablesTheTransformations)
{
    const tqItemPtr centre = Point(0, 0);
    const tqItemPtr circle = document->AddCircle(centre, Point(1, 0)).lock();
    ASSERT_TRUE(circle);
    const tqItemPtr arc = document->AddArc(circle, ZRReal(0), ZRReal(1), {}, {}).lock();
    ASSERT_TRUE(arc);
    Select({centre, arc});
    const uint64_t tools = document->GetAvailableTools();
    for (int bit : {15, 47, 48, 52})
        EXPECT_FALSE(Has(tools, bit)) << bit;
}

TEST_F(AvailableTools, AnEmptySelectionOffersNothing)
{
    document->DeselectAll();
    document->SelectionChanged();
    EXPECT_EQ(document->GetAvailableTools(), 0u);
}

TEST_F(AvailableTools, TheSetIsKeptUntilTheSelectionChanges)
{
    const tqItemPtr p = Point(0, 0);
    const tqItemPtr q = Point(1, 1);
    Select({p, q});
    const uint64_t first = document->GetAvailableTools();
    EXPECT_TRUE(Has(first, 34));
    EXPECT_FALSE(document->IsSelectionChanged());
    EXPECT_EQ(document->GetAvailableTools(), first);
    Select({p});
    EXPECT_FALSE(Has(document->GetAvailableTools(), 34));
}
TEST_F(AvailableTools, TwoLinesWithAngleItemsInAllFourQuadrantsOfferNoAngleTool)
{
    const tqItemPtr first = Line(0, 1, 0);
    const tqItemPtr second = Line(1, 0, 0);
    for (int index = 0; index < 4; ++index)
    {
        tqAngleMeasureRecord record;
        record.manager = document->GetResultManager();
        record.handler = document->GetBackgroundHandler();
        record.first = first;
        record.second = second;
        record.valueMode = 1;
        record.quadrant.SetIndex(index);
        document->AddItem(std::make_shared<tqAngleMeasure>(record));
    }
    Select({first, second});
    const uint64_t tools = document->GetAvailableTools();
    for (int bit : {0, 3, 4})
        EXPECT_FALSE(Has(tools, bit)) << bit;
    EXPECT_TRUE(Has(tools, 1));
}

TEST_F(AvailableTools, ParallelConstrainedLinesOfferNoAngleParallelPerpendicularOrDistanceConstraint)
{
    const tqItemPtr first = Line(0, 1, 0);
    const tqItemPtr second = Line(0, 1, -2);
    Select({first, second});
    const uint64_t before = document->GetAvailableTools();
    for (int bit : {3, 20, 38, 40})
        EXPECT_TRUE(Has(before, bit)) << bit;

    ASSERT_TRUE(document->AddParallelConstraint(first, second, false).lock());
    Select({first, second});
    const uint64_t after = document->GetAvailableTools();
    for (int bit : {3, 20, 38, 40})
        EXPECT_FALSE(Has(after, bit)) << bit;
}
} // namespace
