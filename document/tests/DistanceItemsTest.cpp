// The distance constraint, measure and annotation over the real engine
// facade: roles, placement behaviours, exact and real results, symbolic
// updates, equivalence and result names.

#include "document/items/quantities/tqDistance.h"
#include "document/items/tqLineLineAttachment.h"
#include "document/items/tqPointLineAttachment.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/QuantityTestSupport.h"
#include "document/tests/ResultTestSupport.h"

#include <gtest/gtest.h>
#include <typeinfo>
#include <wx/app.h>

namespace
{
class DistanceItems : public ::testing::Test, public QuantityFigure
{
protected:
    // A point at the origin and one at (3, 4).
    tqItemPtr a = AddPoint(0, 0);
    tqItemPtr b = AddPoint(3, 4);

    std::shared_ptr<tqDistanceMeasure> Measure(const tqItemPtr& first, const tqItemPtr& second, int mode = 0,
                                               const SymExpression& exact = SymExpression())
    {
        auto measure = std::make_shared<tqDistanceMeasure>(Record(first, second, mode, exact));
        document->AddItem(measure);
        return measure;
    }

    std::shared_ptr<tqDistanceConstraint> Constraint(const tqItemPtr& first, const tqItemPtr& second,
                                                     const tqValueObjectPtr& value = tqValueObjectPtr())
    {
        bool added = false;
        const RefCountPtr edge = facade.AddDistanceConstraint(first->GetEngineObject(),
                                                              second->GetEngineObject(), SymScalar(5), added);
        return std::make_shared<tqDistanceConstraint>(edge, first, second, value);
    }
};

// What each role answers.
struct RoleCase
{
    const char* what;
    int category;
    int kind;
    int constraintKind;
    int resultCount;
    int valueCount;
};

class DistanceRoles : public DistanceItems, public ::testing::WithParamInterface<RoleCase>
{
protected:
    tqItemPtr Make(const std::string& what)
    {
        if (what == "constraint")
            return Constraint(a, b);
        if (what == "measure")
            return Measure(a, b);
        return std::make_shared<tqDistanceAnnotation>(a, b, RefCountPtr());
    }
};

TEST_P(DistanceRoles, AnswerTheirCodes)
{
    const RoleCase& role = GetParam();
    const tqItemPtr item = Make(role.what);
    EXPECT_EQ(item->GetCategory(), role.category);
    EXPECT_EQ(item->GetKind(), role.kind);
    EXPECT_EQ(item->GetConstraintKind(), role.constraintKind);
    EXPECT_EQ(item->GetResultCount(), role.resultCount);
    EXPECT_EQ(item->GetValueCount(), role.valueCount);
    EXPECT_EQ(item->GetTypeName(), "distance");
    EXPECT_EQ(item->IsAnnotation(), role.kind == tqItem::AnnotationKind);
    EXPECT_EQ(item->IsMeasure(), role.kind == tqItem::MeasureKind);
    // Decimal digits and the hide-symbol flag are added; an annotation shows
    // no value, so it keeps no decimal digits.
    tqPropertyMask added = 0;
    tqPropertyMask kept = 0;
    item->GetPropertyMasks(added, kept);
    EXPECT_NE(added & PropertySelector(DP_DECIMAL_DIGITS), 0u);
    EXPECT_NE(added & PropertySelector(DP_HIDE_SYMBOL), 0u);
    EXPECT_EQ((kept & PropertySelector(DP_DECIMAL_DIGITS)) != 0, role.kind != tqItem::AnnotationKind);
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceRoles,
                         ::testing::Values(RoleCase{"constraint", 3, 7, 2, 0, 1},
                                           RoleCase{"measure", 4, 9, 0, 1, 1},
                                           RoleCase{"annotation", 25, 8, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// The behaviour is chosen from the parents' classes once.
TEST_F(DistanceItems, ChooseTheirBehaviourFromTheParents)
{
    const tqItemPtr line = AddLine(0, 1, -2);
    const tqItemPtr other = AddLine(0, 1, 1);
    const tqItemPtr circle = AddCircle(a, b);
    auto pointLine = Measure(a, line);
    auto linePoint = Measure(line, a);
    auto lineLine = Measure(line, other);
    auto pointCircle = Measure(a, circle);
    EXPECT_TRUE(dynamic_cast<tqPointLineAttachment*>(pointLine->GetBehavior().get()));
    EXPECT_TRUE(dynamic_cast<tqPointLineAttachment*>(linePoint->GetBehavior().get()));
    EXPECT_TRUE(dynamic_cast<tqLineLineAttachment*>(lineLine->GetBehavior().get()));
    // From a point to the line Y = 2: from the point to its foot.
    EXPECT_NEAR(pointLine->GetNumericValue().Value(), 2, 1e-12);
    EXPECT_NEAR(lineLine->GetNumericValue().Value(), 3, 1e-12);

    // A point and a circle: no behaviour, end points (0, 0), value 0.
    EXPECT_EQ(pointCircle->GetBehavior(), nullptr);
    EXPECT_EQ(pointCircle->GetEndPoint(1).x.Value(), 0);
    EXPECT_EQ(pointCircle->GetEndPoint(1).y.Value(), 0);
    EXPECT_EQ(pointCircle->GetNumericValue().Value(), 0);
    // The two points' ends are the points themselves.
    auto measure = Measure(a, b);
    EXPECT_EQ(measure->GetEndPoint(1).x.Value(), 3);
    EXPECT_EQ(measure->GetEndPoint(1).y.Value(), 4);
}

// Between two points the exact distance is evaluated in the background and
// stored by the document; the numeric value is the separation.
TEST_F(DistanceItems, MeasureBetweenTwoPointsIsEvaluatedAndStored)
{
    auto measure = Measure(a, b);
    Solve();
    EXPECT_NEAR(measure->GetNumericValue().Value(), 5, 1e-12);
    EXPECT_TRUE(measure->NeedsEvaluation());
    EXPECT_TRUE(measure->NeedsSymbolicUpdate());
    ASSERT_TRUE(measure->UpdateSymbolicResult(facade));
    EXPECT_FALSE(measure->IsRestartRequested());
    const int32_t index = measure->GetResult().index;
    EXPECT_GE(index, 0);
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    wxTheApp->ProcessPendingEvents();

    const tqResult result = measure->GetResult();
    ASSERT_EQ(result.state, ResultComplete);
    EXPECT_NEAR(ScalarIn(result.value.GetExpression(0)).Value().Value(), 5, 1e-12);
    EXPECT_EQ(result.name.Text(), measure->SymbolicResult().GetName().Text());
    EXPECT_EQ(Printed(measure->GetValueExpression(0)), Printed(result.value.GetExpression(0)));
    EXPECT_TRUE(measure->GetValueExpression(1).IsEmpty());
    EXPECT_FALSE(measure->NeedsEvaluation());
    EXPECT_FALSE(measure->NeedsSymbolicUpdate());
    EXPECT_FALSE(measure->UpdateSymbolicResult(facade)) << "nothing new without a refresh";

    const tqResult stored = document->GetResult(index);
    ASSERT_EQ(stored.state, ResultComplete);
    EXPECT_EQ(Printed(stored.value.GetExpression(0)), Printed(result.value.GetExpression(0)));

    // The refresh marks it stale: the next update starts again.
    measure->SetRestartRequested(true);
    EXPECT_TRUE(measure->NeedsEvaluation());
    EXPECT_TRUE(measure->UpdateSymbolicResult(facade));
    EXPECT_TRUE(RunEventLoopUntilWorkersEnd());
}

TEST_F(DistanceItems, MeasureWithAKnownResultIsCompleteAtOnce)
{
    auto measure = Measure(a, b, 0, SymExpression(SymScalar(5)));
    EXPECT_EQ(measure->GetResult().state, ResultComplete);
    EXPECT_FALSE(measure->NeedsEvaluation());
    // The input is still to be built, without a new evaluation.
    EXPECT_TRUE(measure->NeedsSymbolicUpdate());
    EXPECT_TRUE(measure->UpdateSymbolicResult(facade));
    EXPECT_EQ(GetRunningBackgroundEvaluationCount(), 0);
    EXPECT_EQ(measure->GetResult().state, ResultComplete);
    EXPECT_FALSE(measure->GetResult().input.GetExpression(0).IsEmpty());
}

// In real mode the measure answers its numeric value as complete and never
// evaluates, but keeps the exact input for a later switch to symbolic.
TEST_F(DistanceItems, RealMeasureAnswersItsNumericValue)
{
    auto measure = Measure(a, b, 1);
    EXPECT_EQ(measure->GetCalculationMode(), 1);
    const tqResult result = measure->GetResult();
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_NEAR(ScalarIn(result.value.GetExpression(0)).Value().Value(), 5, 1e-12);
    EXPECT_EQ(result.name.Text(), measure->SymbolicResult().GetName().Text());
    EXPECT_FALSE(measure->NeedsEvaluation());
    EXPECT_TRUE(measure->UpdateSymbolicResult(facade));
    EXPECT_EQ(GetRunningBackgroundEvaluationCount(), 0);
    EXPECT_TRUE(measure->SymbolicResult().Evaluation().HasInput());
    EXPECT_FALSE(measure->UpdateSymbolicResult(facade));
    EXPECT_TRUE(measure->CanConvertToSymbolic());
    EXPECT_FALSE(measure->CanConvertToReal());
}

TEST_F(DistanceItems, JoinsObjectsInEitherOrderWhileBothParentsLive)
{
    tqItemPtr c = AddPoint(1, 1);
    auto measure = Measure(a, c);
    const RefCountPtr objectA = a->GetEngineObject();
    const RefCountPtr objectC = c->GetEngineObject();
    EXPECT_TRUE(measure->JoinsObjects(objectA, objectC));
    EXPECT_TRUE(measure->JoinsObjects(objectC, objectA));
    EXPECT_FALSE(measure->JoinsObjects(objectA, b->GetEngineObject()));
    document->GetItemSet()->Remove(c);
    c.reset();
    EXPECT_FALSE(measure->JoinsObjects(objectA, objectC));
    EXPECT_FALSE(measure->JoinsObjects(objectC, objectA));
    EXPECT_FALSE(measure->UpdateSymbolicResult(facade)) << "no exact value without the parent";
}

TEST_F(DistanceItems, RefusedResultNamesKeepTheOldOne)
{
    auto first = Measure(a, b);
    auto second = Measure(b, a);
    const wxString before = second->GetResultName();
    ASSERT_FALSE(before.empty());
    EXPECT_FALSE(second->SetResultName(wxString()));
    EXPECT_FALSE(second->SetResultName(first->GetResultName()));
    EXPECT_EQ(second->GetResultName(), before);
    EXPECT_TRUE(second->SetResultName(wxString("width")));
    EXPECT_EQ(second->GetResultName(), "width");
    EXPECT_EQ(second->GetResult().name.Text(), L"width");
}

TEST_F(DistanceItems, ConstraintKeepsItsEdgeAndValue)
{
    auto constraint = Constraint(a, b);
    ASSERT_TRUE(constraint->GetEngineObject());
    EXPECT_EQ(constraint->GetValueText(), "5");
    const tqResult result = constraint->GetResult();
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_EQ(Printed(result.input.GetExpression(0)), "5");
    EXPECT_EQ(Printed(constraint->GetValueExpression(0)), "5");

    // Its selection is the edge's.
    constraint->SetSelected(true);
    EXPECT_TRUE(constraint->IsSelected());
    EXPECT_TRUE(gobject_ptr_object(constraint->GetEngineObject())->has_status(gobject::SelectedStatus));

    // An angle edge changes nothing and is still answered with true.
    const tqItemPtr first = AddLine(0, 1, 0);
    const tqItemPtr second = AddLine(1, 0, 0);
    bool added = false;
    const RefCountPtr angle = facade.AddAngleConstraint(first->GetEngineObject(), second->GetEngineObject(),
                                                        SymScalar(90), added, 1, 1, true);
    ASSERT_TRUE(angle);
    const RefCountPtr edge = constraint->GetEngineObject();
    EXPECT_TRUE(constraint->SetEngineObject(angle));
    EXPECT_EQ(constraint->GetEngineObject().Get(), edge.Get());
    EXPECT_EQ(constraint->GetValueText(), "5");
    EXPECT_TRUE(constraint->SetEngineObject(RefCountPtr()));
    EXPECT_EQ(constraint->GetEngineObject().Get(), edge.Get());
}

TEST_F(DistanceItems, ConstraintSharesAGivenValue)
{
    const tqValueObjectPtr shared(SymExpression(SymScalar(L"d", ZRReal(5))), 0);
    auto constraint = Constraint(a, b, shared);
    EXPECT_TRUE(constraint->GetValue().SameObject(shared));
    EXPECT_EQ(constraint->GetValueText(), "d");
}

// Between two lines the constraint cannot become a measure; between a point
// and a line it can.
TEST_F(DistanceItems, ConversionToMeasureNeedsANonLinearEnd)
{
    const tqItemPtr line = AddLine(0, 1, -2);
    const tqItemPtr other = AddLine(0, 1, 1);
    auto lines = Constraint(line, other);
    auto pointLine = Constraint(a, line);
    ASSERT_TRUE(lines->GetEngineObject());
    ASSERT_TRUE(pointLine->GetEngineObject());
    EXPECT_TRUE(lines->IsBetweenLinearObjects());
    EXPECT_FALSE(lines->CanConvertToMeasurement());
    EXPECT_FALSE(pointLine->IsBetweenLinearObjects());
    EXPECT_TRUE(pointLine->CanConvertToMeasurement());
    EXPECT_FALSE(lines->CanConvertToConstraint());
    EXPECT_FALSE(lines->CanConvertToReal());

    auto measure = Measure(a, line);
    EXPECT_TRUE(measure->CanConvertToConstraint());
    EXPECT_TRUE(measure->CanConvertToReal());
    EXPECT_FALSE(measure->CanConvertToMeasurement());
}

TEST_F(DistanceItems, AnnotationHasALabelAndNoValue)
{
    const RefCountPtr label = b->GetEngineObject();
    tqDistanceAnnotation annotation(a, b, label);
    EXPECT_EQ(annotation.GetLabelObject().Get(), label.Get());
    EXPECT_EQ(annotation.GetResult().state, ResultStopped);
    EXPECT_TRUE(annotation.GetValueExpression(0).IsEmpty());
    EXPECT_FALSE(annotation.IsSelected());
    annotation.SetSelected(true);
    EXPECT_TRUE(annotation.IsSelected());
    EXPECT_FALSE(b->IsSelected()) << "the flag is the annotation's own";
    EXPECT_FALSE(annotation.CanConvertToConstraint());
    EXPECT_FALSE(annotation.CanConvertToMeasurement());
}
} // namespace
