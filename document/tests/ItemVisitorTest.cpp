#include "document/items/tqItemAllIncidenceVisitor.h"
#include "document/items/tqItemVisitor.h"
#include "document/tests/DocumentTestSupport.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
TEST(ItemVisitor, ThatOverridesNothingVisitsAndDoesNothing)
{
    auto item = std::make_shared<TestItem>();
    tqItemVisitor visitor;
    item->Accept(visitor, item);
    visitor.VisitMath2d(*item, item);
    SUCCEED();
}

TEST(ItemVisitor, ReservedOperationFallsBackToTheGenericVisit)
{
    auto item = std::make_shared<TestItem>(5);
    RecordingVisitor visitor;
    visitor.VisitMath2d(*item, item);
    EXPECT_EQ(visitor.kinds, std::vector<int>{5});
}

// The incidence visitor adds one operation for its derived classes and
// otherwise visits as any visitor does.
class IncidenceCounter : public tqItemAllIncidenceVisitor
{
public:
    void OnIncidence(const RefCountPtr&, const RefCountPtr&) override { ++relations; }
    int relations = 0;
};

TEST(ItemAllIncidenceVisitor, ReportsNoRelationForAnItemOfNoKnownClass)
{
    auto item = std::make_shared<TestItem>();
    IncidenceCounter visitor;
    item->Accept(visitor, item);
    EXPECT_EQ(visitor.relations, 0);
}
} // namespace
