// Loci, traces and curve approximations made and changed through the
// document's edit operations.

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqFunction.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/variables/tqVariableContainer.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gcurve_approximation.h"

#include <gtest/gtest.h>

namespace
{
class LocusOperations : public EditOperations
{
protected:
    LocusOperations() { document->GetEngine()->SetVariables({t}); }

    tqItemPtr Circle()
    {
        const tqItemPtr centre = Point(0, 0);
        const tqItemPtr through = Point(2, 0);
        tqDocUndo step(document.Get(), "Add Circle");
        tqItemPtr circle = document->AddCircle(centre, through).lock();
        step.unchanged = false;
        return circle;
    }

    std::shared_ptr<tqCartesianFunction> Function(double lo, double hi)
    {
        const SymScalar x(std::wstring(L"x"), ZRReal(0));
        const RefCountPtr handle =
            document->GetEngine()->CreateFunctionOnInterval(sin(x), x, ZRReal(lo), ZRReal(hi));
        auto item = std::make_shared<tqCartesianFunction>(handle, ZRReal(lo), ZRReal(hi));
        document->AddItem(item);
        return item;
    }

    SymScalar t{std::wstring(L"t"), ZRReal(0)};
};

TEST_F(LocusOperations, ALocusOfACircleIsBothBranchesInOneStep)
{
    const tqItemPtr circle = Circle();
    const size_t before = ItemCount();
    const size_t entries = Entries().size();
    const tqItemPtr result = document->AddLocus(circle, t, 0, 1, true).lock();
    ASSERT_TRUE(result);
    EXPECT_EQ(ItemCount(), before + 2);
    EXPECT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Add Locus");
    std::vector<int> branches;
    for (const tqItemPtr& item : PriorityOrder())
        if (auto* locus = dynamic_cast<tqLocus*>(item.get()))
            branches.push_back(locus->GetCircleEnvelopePosition());
    std::sort(branches.begin(), branches.end());
    EXPECT_EQ(branches, (std::vector<int>{0, 1}));

    // Again with the same variable: nothing new, the branches take the run.
    EXPECT_TRUE(document->AddLocus(circle, t, -2, 3, true).lock());
    EXPECT_EQ(ItemCount(), before + 2);
    for (const tqItemPtr& item : PriorityOrder())
        if (auto* locus = dynamic_cast<tqLocus*>(item.get()))
        {
            EXPECT_EQ(locus->GetStart().Value(), -2);
            EXPECT_EQ(locus->GetEnd().Value(), 3);
        }
}

TEST_F(LocusOperations, ALocusOfAPointIsReusedWithTheNewRun)
{
    const tqItemPtr point = Point(1, 1);
    const tqItemPtr first = document->AddLocus(point, t, 0, 1, false).lock();
    ASSERT_TRUE(first);
    EXPECT_LT(DrawIndex(first), DrawIndex(point));
    const size_t count = ItemCount();
    const tqItemPtr again = document->AddLocus(point, t, 2, 4, false).lock();
    EXPECT_EQ(again, first);
    EXPECT_EQ(ItemCount(), count);
    auto* locus = dynamic_cast<tqLocus*>(first.get());
    EXPECT_EQ(locus->GetStart().Value(), 2);
    EXPECT_EQ(locus->GetEnd().Value(), 4);
}

TEST_F(LocusOperations, SetRangeOrdersTheEnds)
{
    const tqItemPtr point = Point(1, 1);
    ASSERT_TRUE(document->AddLocus(point, t, 5, -5, true).lock());
    const tqVariable* variable = document->GetVariables().GetVariableRef(L"t");
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->GetMinimum().Value(), -5);
    EXPECT_EQ(variable->GetMaximum().Value(), 5);
}

TEST_F(LocusOperations, CurveStartFromText)
{
    const auto function = Function(-10, 10);
    struct Case
    {
        const char* text;
        bool changed;
        double start;
    };
    const Case cases[] = {{"", true, 0},
                          {"0", false, 0},
                          {"2*pi", true, 6.283185307179586},
                          {"x+1", false, 6.283185307179586},
                          {"-3", true, -3}};
    for (const Case& c : cases)
    {
        const size_t entries = Entries().size();
        EXPECT_EQ(document->SetCurveStart(function, c.text, false), c.changed) << c.text;
        EXPECT_NEAR(function->GetStart().Value(), c.start, 1e-12) << c.text;
        EXPECT_EQ(Entries().size(), entries + (c.changed ? 1 : 0)) << c.text;
    }

    const tqItemPtr point = Point(1, 1);
    const tqItemPtr locus = document->AddLocus(point, t, 1, 2, false).lock();
    ASSERT_TRUE(locus);
    EXPECT_FALSE(document->SetCurveStart(locus, "", false));
    EXPECT_EQ(dynamic_cast<tqFunction*>(locus.get())->GetStart().Value(), 1);
}

TEST_F(LocusOperations, ATraceIsMadeOnceBelowItsItems)
{
    const tqItemPtr a = Point(1, 1);
    const tqItemPtr b = Point(2, 1);
    const tqItemPtr trace = document->AddTrace(t, 0, 1, 10, {a, b}, true).lock();
    ASSERT_TRUE(trace);
    EXPECT_EQ(Entries().back(), "Add Trace");
    EXPECT_LT(DrawIndex(trace), DrawIndex(a));
    const size_t count = ItemCount();
    EXPECT_EQ(document->AddTrace(t, 0, 5, 3, {b, a}, true).lock(), trace);
    EXPECT_EQ(ItemCount(), count);
    EXPECT_FALSE(document->AddTrace(t, 0, 1, 0, {a}, true).lock());
}

TEST_F(LocusOperations, ApproximationCountsAreWholeAndRefusedOnesChangeNothing)
{
    const auto function = Function(-10, 10);
    const SymScalar n(std::wstring(L"n"), ZRReal(2.7));
    document->GetEngine()->SetVariables({t, n});
    const tqItemPtr made =
        document->AddCurveApproximation(function, -1, 1, n, tqItemWeakPtr(), tqItemWeakPtr()).lock();
    auto* approximation = dynamic_cast<tqCurveApproximation*>(made.get());
    ASSERT_NE(approximation, nullptr);
    // The engine keeps the whole count of points, at least 3, and the count
    // variable says so.
    const auto* engineObject = static_cast<const gcurve_approximation*>(
        gobject_ptr_as_gcurve_approximation(made->GetEngineObject()));
    ASSERT_NE(engineObject, nullptr);
    EXPECT_EQ(engineObject->segments(), 3);
    EXPECT_EQ(n.Node()->Evaluate().Value(), 3);
    EXPECT_EQ(Entries().back(), "Add Curve Approximation");

    const size_t entries = Entries().size();
    const RefCountPtr constraint = approximation->GetCountConstraint();
    EXPECT_FALSE(document->SetCurveApproximationValue(made, SymExpression(SymScalar(ZRReal(5000))), false));
    EXPECT_EQ(approximation->GetCountConstraint().Get(), constraint.Get());
    EXPECT_EQ(Entries().size(), entries);

    EXPECT_TRUE(document->SetCurveApproximationValue(made, SymExpression(SymScalar(ZRReal(6))), false));
    EXPECT_EQ(Entries().back(), "Set Curve Approximation Value");
    EXPECT_EQ(approximation->GetCount().Value().Value(), 6);
    EXPECT_FALSE(document->SetCurveApproximationValue(made, SymExpression(SymScalar(ZRReal(6))), false));
    EXPECT_EQ(Entries().size(), entries + 1);
}

TEST_F(LocusOperations, UndoTakesBothBranchesAwayAndRedoBringsThemBack)
{
    const tqItemPtr circle = Circle();
    const size_t before = ItemCount();
    ASSERT_TRUE(document->AddLocus(circle, t, 0, 1, false).lock());
    ASSERT_TRUE(document->GetCommandProcessor()->Undo());
    EXPECT_EQ(ItemCount(), before);
    ASSERT_TRUE(document->GetCommandProcessor()->Redo());
    EXPECT_EQ(ItemCount(), before + 2);
}

TEST_F(LocusOperations, CurveParameterTextsChangeTheLocusAndTheVariableRange)
{
    const SymScalar s(std::wstring(L"s"), ZRReal(0));
    document->GetEngine()->SetVariables({t, s});
    const tqItemPtr point = Point(1, 1);
    const tqItemPtr made = document->AddLocus(point, t, 0, 1, false).lock();
    auto* locus = dynamic_cast<tqLocus*>(made.get());
    ASSERT_NE(locus, nullptr);

    const size_t entries = Entries().size();
    EXPECT_FALSE(document->SetCurveT(made, "t", false));
    EXPECT_FALSE(document->SetCurveT(made, "(", false));
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_TRUE(document->SetCurveParameters(made, "s", "3", "-2", false));
    EXPECT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Set Curve Parameters");
    SymScalar parameter;
    ASSERT_TRUE(locus->GetParameter(parameter));
    EXPECT_EQ(parameter.AsString(15), L"s");
    EXPECT_EQ(locus->GetStart().Value(), 3);
    EXPECT_EQ(locus->GetEnd().Value(), -2);
    const tqVariable* variable = document->GetVariables().GetVariableRef(L"s");
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->GetMinimum().Value(), -2);
    EXPECT_EQ(variable->GetMaximum().Value(), 3);
    EXPECT_FALSE(document->SetCurveParameters(made, "s", "3", "-2", false));
}

TEST_F(LocusOperations, ATraceOfTheSelectionTracesTheSelectedItems)
{
    const tqItemPtr a = Point(1, 1);
    const tqItemPtr b = Point(2, 1);
    EXPECT_FALSE(document->AddTraceOfSelection(t, 0, 1, 5, false).lock());
    Select({b});
    const tqItemPtr made = document->AddTraceOfSelection(t, 0, 1, 5, false).lock();
    auto* trace = dynamic_cast<tqEnvelope*>(made.get());
    ASSERT_NE(trace, nullptr);
    EXPECT_EQ(trace->GetTracedItems(), std::vector<tqItemPtr>{b});
}
} // namespace
