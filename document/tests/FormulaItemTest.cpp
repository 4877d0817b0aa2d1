#include "algebra/expr/SymExpressionObject.h"
#include "document/items/expressions/tqMath2D.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/DocTestSupport.h"
#include "document/tests/ResultTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Sees which operation an item's visit reaches.
class Math2dVisitor : public tqItemVisitor
{
public:
    void VisitItem(tqItem& item, const tqItemWeakPtr&) override
    {
        ++generic;
        order.push_back(&item);
    }
    void VisitMath2d(tqItem& item, const tqItemWeakPtr& self) override
    {
        visited = &item;
        selfVisited = self.lock();
        order.push_back(&item);
    }
    std::vector<const tqItem*> order;
    const tqItem* visited = nullptr;
    tqItemPtr selfVisited;
    int generic = 0;
};

TEST(FormulaItem, KeepsItsModelPositionAndACopyOfItsFormula)
{
    const SymExpression expression = Parsed(L"x^2+1");
    const tqMath2D formula(s_point(ZRReal(1.5), ZRReal(-2.0)), expression);
    s_point position(ZRReal(0), ZRReal(0));
    EXPECT_TRUE(formula.GetPosition(position));
    ExpectPoint(position, 1.5, -2.0);
    EXPECT_EQ(formula.GetExpression().Object()->PrintMathematica(), expression.Object()->PrintMathematica());
    EXPECT_EQ(formula.GetCategory(), DC_EXPRESSION);
    EXPECT_EQ(formula.GetKind(), tqItem::OtherKind);
}

TEST(FormulaItem, IsVisitedAsTheFormulaItOnlyIs)
{
    auto formula = std::make_shared<tqMath2D>(s_point(ZRReal(0), ZRReal(0)), Parsed(L"x"));
    Math2dVisitor visitor;
    formula->Accept(visitor, formula);
    EXPECT_EQ(visitor.visited, formula.get());
    EXPECT_EQ(visitor.selfVisited, formula);
    EXPECT_EQ(visitor.generic, 0);
}

TEST(FormulaItem, KeepsItsSelectionWithoutAnEngineObject)
{
    tqMath2D formula(s_point(ZRReal(0), ZRReal(0)), Parsed(L"x"));
    EXPECT_FALSE(formula.IsSelected());
    formula.SetSelected(true);
    EXPECT_TRUE(formula.IsSelected());
    formula.SetSelected(false);
    EXPECT_FALSE(formula.IsSelected());
}

TEST(FormulaItem, IsAddedOnTopOfTheDrawOrder)
{
    TestDocument document;
    document->AddItem(std::make_shared<TestItem>());
    const tqItemPtr formula =
        document->AddItem(std::make_shared<tqMath2D>(s_point(ZRReal(0), ZRReal(0)), Parsed(L"x")));
    ASSERT_TRUE(formula);
    Math2dVisitor visitor;
    document->VisitItems(visitor, tqDoc::DrawOrder);
    ASSERT_EQ(visitor.order.size(), 2u);
    EXPECT_EQ(visitor.order.back(), formula.get());
    EXPECT_TRUE(document->IsModified());
}
} // namespace
