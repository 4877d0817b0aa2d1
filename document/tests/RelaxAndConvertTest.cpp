// Relaxing constraints into measurements, switching measurements between
// symbolic and real, and enabling constraints again, over the real engine
// facade.

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDocParts.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqLabel.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"

#include <cmath>
#include <numbers>

namespace
{
class RelaxAndConvert : public EditOperations
{
protected:
    RelaxAndConvert() : a(Point(0, 0)), b(Point(3, 4)) {}

    std::shared_ptr<tqDistanceConstraint> DistanceConstraint()
    {
        tqDocUndo step(document.Get(), "Add Distance Constraint");
        bool added = false;
        const RefCountPtr edge = document->GetEngine()->AddDistanceConstraint(
            a->GetEngineObject(), b->GetEngineObject(), SymScalar(L"d", ZRReal(5)), added);
        auto item = std::make_shared<tqDistanceConstraint>(edge, a, b, tqValueObjectPtr());
        document->AddItem(item);
        step.unchanged = false;
        return item;
    }

    tqItemPtr a;
    tqItemPtr b;
};

TEST_F(RelaxAndConvert, RelaxingADistanceConstraintLeavesADistanceMeasureOnTheSamePoints)
{
    tqItemWeakPtr constraint = DistanceConstraint();
    const auto entries = Entries().size();
    document->RelaxItem(constraint);
    EXPECT_TRUE(All<tqDistanceConstraint>().empty());
    const auto measures = All<tqDistanceMeasure>();
    ASSERT_EQ(measures.size(), 1u);
    EXPECT_EQ(measures[0]->GetParent(0).lock(), a);
    EXPECT_EQ(measures[0]->GetParent(1).lock(), b);
    EXPECT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Relax item");
}

TEST_F(RelaxAndConvert, ConvertingAConstraintToAMeasurementReplacesIt)
{
    const auto constraint = DistanceConstraint();
    const auto entries = Entries().size();
    EXPECT_TRUE(document->ConvertConstraintToMeasurement(constraint));
    EXPECT_TRUE(All<tqDistanceConstraint>().empty());
    EXPECT_EQ(All<tqDistanceMeasure>().size(), 1u);
    EXPECT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Convert Constraint to Measurement");
}

TEST_F(RelaxAndConvert, ConvertingAnImplicitEquationConstraintLeavesTheEquationMeasureOfItsCurve)
{
    const tqItemPtr circle = document->AddCircle(a, b).lock();
    ASSERT_TRUE(circle);
    const tqValueObjectPtr equation(Parsed(L"X^2+Y^2-25=0"), 0);
    const tqItemPtr constraint = document->AddEquationConstraint(circle, tqEquation::ImplicitForm, equation).lock();
    ASSERT_TRUE(constraint);
    ASSERT_TRUE(constraint->CanConvertToMeasurement());
    const auto entries = Entries().size();
    EXPECT_TRUE(document->ConvertConstraintToMeasurement(constraint));
    EXPECT_TRUE(All<tqEquationConstraint>().empty());
    const auto measures = All<tqEquationMeasure>();
    ASSERT_EQ(measures.size(), 1u);
    EXPECT_EQ(measures[0]->GetParent(0).lock(), circle);
    EXPECT_EQ(measures[0]->GetForm(), tqEquation::ImplicitForm);
    EXPECT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Convert Constraint to Measurement");
}

TEST_F(RelaxAndConvert, AnItemWithoutAnEquivalentMeasurementIsNotConverted)
{
    // A point is no constraint: nothing is removed and nothing recorded.
    const auto entries = Entries().size();
    EXPECT_FALSE(document->ConvertConstraintToMeasurement(a));
    EXPECT_FALSE(document->ConvertConstraintToMeasurement(tqItemWeakPtr()));
    EXPECT_GE(DrawIndex(a), 0);
    EXPECT_EQ(Entries().size(), entries);
}

TEST_F(RelaxAndConvert, RelaxingItemsRecordsNothingOfItsOwn)
{
    tqItemWeakPtr constraint = DistanceConstraint();
    const auto entries = Entries().size();
    document->RelaxItems({constraint});
    EXPECT_TRUE(All<tqDistanceConstraint>().empty());
    EXPECT_EQ(Entries().size(), entries);
}

TEST_F(RelaxAndConvert, AMeasureConvertedToRealAndBackKeepsItsNameStyleAndPlace)
{
    const auto constraint = DistanceConstraint();
    document->RelaxItem(constraint);
    auto measure = All<tqDistanceMeasure>().at(0);
    tqDisplayProperties style = measure->GetDisplayProperties();
    style.SetTextColour(wxColour(1, 2, 3));
    measure->SetDisplayProperties(style);
    measure->SetAttachPoint(s_point(ZRReal(7), ZRReal(8)), 0);
    const s_point place = measure->GetAttachPoint(0);
    ZRName name;
    ASSERT_TRUE(measure->GetResultName(name));

    for (const char* label : {"Convert to Real", "Convert to Symbolic"})
    {
        const auto entries = Entries().size();
        document->DeselectAll();
        measure->SetSelected(true);
        document->SelectionChanged();
        document->ConvertMeasurement(measure);
        const auto now = All<tqDistanceMeasure>();
        ASSERT_EQ(now.size(), 1u);
        EXPECT_NE(now[0], measure);
        measure = now[0];
        ZRName after;
        ASSERT_TRUE(measure->GetResultName(after));
        EXPECT_EQ(after.Text(), name.Text());
        EXPECT_FALSE(name.Text().empty());
        EXPECT_EQ(measure->GetDisplayProperties().GetTextColour(measure->GetCategory()), wxColour(1, 2, 3));
        EXPECT_NEAR(measure->GetAttachPoint(0).x.Value(), place.x.Value(), 1e-9);
        EXPECT_NEAR(measure->GetAttachPoint(0).y.Value(), place.y.Value(), 1e-9);
        EXPECT_EQ(Entries().size(), entries + 1);
        EXPECT_EQ(Entries().back(), label);
    }
}

// An area or a perimeter measure of a circle of radius 5.
struct RegionMeasureCase
{
    const char* what;
    tqItemWeakPtr (tqDoc::*add)(const tqItemWeakPtr&, int, const SymExpression*, const tqResultDisplayOptions*,
                                bool);
    double value;
};

class RegionMeasureConversion : public RelaxAndConvert, public testing::WithParamInterface<RegionMeasureCase>
{
};

TEST_P(RegionMeasureConversion, SwitchesBetweenSymbolicAndRealBothWays)
{
    const tqItemPtr circle = document->AddCircle(a, b).lock();
    ASSERT_TRUE(circle);
    tqItemPtr measure = ((*document).*GetParam().add)(circle, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(measure);
    ASSERT_EQ(measure->GetCalculationMode(), 0);
    const tqItem& made = *measure;
    const std::type_info& kind = typeid(made);
    for (const auto& [label, mode] : {std::pair{"Convert to Real", 1}, std::pair{"Convert to Symbolic", 0}})
    {
        SCOPED_TRACE(label);
        document->ConvertMeasurement(measure);
        const auto now = All<tqAreaPerimeterMeasure>();
        ASSERT_EQ(now.size(), 1u);
        EXPECT_NE(now[0], measure);
        const tqItem& converted = *now[0];
        EXPECT_EQ(typeid(converted), kind);
        EXPECT_EQ(now[0]->GetRegion().lock(), circle);
        EXPECT_EQ(now[0]->GetCalculationMode(), mode);
        EXPECT_NEAR(now[0]->GetNumericValue().Value(), GetParam().value, 1e-9);
        EXPECT_EQ(Entries().back(), label);
        measure = now[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionMeasureConversion,
                         testing::Values(RegionMeasureCase{"area", &tqDoc::AddAreaMeasure, 25 * std::numbers::pi},
                                         RegionMeasureCase{"perimeter", &tqDoc::AddPerimeterMeasure,
                                                           10 * std::numbers::pi}),
                         [](const testing::TestParamInfo<RegionMeasureCase>& info) { return info.param.what; });

TEST_F(RelaxAndConvert, ConvertingAMeasurementReplacesOnlyThatMeasurement)
{
    const auto constraint = DistanceConstraint();
    document->RelaxItem(constraint);
    const auto measure = All<tqDistanceMeasure>().at(0);
    // The rest of the selection stays.
    Select({measure, a});
    document->ConvertMeasurement(measure);
    EXPECT_GE(DrawIndex(a), 0);
    EXPECT_EQ(All<tqDistanceMeasure>().size(), 1u);
}

TEST_F(RelaxAndConvert, DisabledConstraintsAreEnabledAgain)
{
    const auto constraint = DistanceConstraint();
    document->EnableAllConstraints();
    document->DisableObject(constraint);
    ASSERT_TRUE(document->IsDisabledObject(constraint));
    document->EnableItemConstraint(constraint);
    EXPECT_FALSE(document->IsDisabledObject(constraint));
    EXPECT_EQ(gobject_ptr_object(constraint->GetEngineObject())->state(), gobject::RegisteredState);

    document->DisableObject(constraint);
    document->EnableAllConstraints();
    EXPECT_FALSE(document->IsDisabledObject(constraint));
    EXPECT_EQ(gobject_ptr_object(constraint->GetEngineObject())->state(), gobject::RegisteredState);
}

// A disabled constraint is out of the solve, not deleted: removing other
// items, which purges the deleted engine objects, leaves it, and enabled
// again it holds the figure as before.
TEST_F(RelaxAndConvert, ADisabledConstraintOutlastsARemovalAndHoldsTheFigureWhenEnabled)
{
    const auto constraint = DistanceConstraint();
    const RefCountPtr edge = constraint->GetEngineObject();
    document->DisableObject(constraint);
    const tqItemPtr other = Point(7, 7);
    Select({other});
    document->RemoveSelectedItems();
    ASSERT_EQ(DrawIndex(other), -1);
    EXPECT_GE(DrawIndex(constraint), 0);
    EXPECT_TRUE(document->IsDisabledObject(constraint));
    bool registered = false;
    document->GetEngine()->VisitObjects([&](gobject& object)
                                        { registered = registered || &object == edge.Get(); });
    EXPECT_TRUE(registered);

    document->EnableItemConstraint(constraint);
    EXPECT_FALSE(document->IsDisabledObject(constraint));
    EXPECT_GE(document->GetEngine()->IndexOfObject(edge), 0);
    EXPECT_EQ(document->GetEngine()->ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_FALSE(document->IsUnsolvedConstraint(constraint));
    s_point pa(0, 0);
    s_point pb(0, 0);
    ASSERT_TRUE(a->GetPosition(pa));
    ASSERT_TRUE(b->GetPosition(pb));
    EXPECT_NEAR(s_point_distance(pa, pb).Value(), 5, 1e-9);
}

TEST_F(RelaxAndConvert, ALabelInTheSelectionIsHiddenNotRemoved)
{
    const tqItemPtr label = document->FindLabelForPoint(a).lock();
    ASSERT_TRUE(label);
    Select({label});
    document->RemoveSelectedItems();
    EXPECT_GE(DrawIndex(label), 0);
    EXPECT_FALSE(Visible(label));
}
TEST_F(RelaxAndConvert, ConvertingAMeasurementToAConstraintReplacesIt)
{
    document->RelaxItem(DistanceConstraint());
    const auto measure = All<tqDistanceMeasure>().at(0);
    const auto entries = Entries().size();
    EXPECT_TRUE(document->ConvertMeasurementToConstraint(measure));
    EXPECT_TRUE(All<tqDistanceMeasure>().empty());
    const auto constraints = All<tqDistanceConstraint>();
    ASSERT_EQ(constraints.size(), 1u);
    EXPECT_EQ(constraints[0]->GetParent(0).lock(), a);
    EXPECT_EQ(constraints[0]->GetParent(1).lock(), b);
    EXPECT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Convert Measurement to Constraint");
}

TEST_F(RelaxAndConvert, OnlySymbolicMeasurementsAreConvertedToConstraints)
{
    document->RelaxItem(DistanceConstraint());
    document->ConvertMeasurement(All<tqDistanceMeasure>().at(0));
    const auto real = All<tqDistanceMeasure>().at(0);
    ASSERT_EQ(real->GetCalculationMode(), 1);
    const auto entries = Entries().size();
    EXPECT_FALSE(document->ConvertMeasurementToConstraint(real));
    EXPECT_FALSE(document->ConvertMeasurementToConstraint(a));
    EXPECT_FALSE(document->ConvertMeasurementToConstraint(tqItemWeakPtr()));
    EXPECT_GE(DrawIndex(real), 0);
    EXPECT_TRUE(All<tqDistanceConstraint>().empty());
    EXPECT_EQ(Entries().size(), entries);
}

TEST_F(RelaxAndConvert, AMeasurementWhoseConstraintCannotBeMadeIsPutBack)
{
    // The second parent has no engine object, so no constraint can join it.
    const tqItemPtr loose = document->AddItem(std::make_shared<TestItem>());
    tqQuantityMeasureRecord record;
    record.manager = document->GetResultManager();
    record.handler = document->GetBackgroundHandler();
    record.first = a;
    record.second = loose;
    record.valueMode = 0;
    const auto measure = std::make_shared<tqDistanceMeasure>(record);
    {
        tqDocUndo step(document.Get(), "Add Distance Measure");
        document->AddItem(measure);
        step.unchanged = false;
    }
    const auto entries = Entries().size();
    const int restores = storage->restores;
    EXPECT_FALSE(document->ConvertMeasurementToConstraint(measure));
    // The step was rolled back to the snapshot that still holds the
    // measurement, and nothing was recorded.
    EXPECT_EQ(storage->restores, restores + 1);
    EXPECT_EQ(Entries().size(), entries);
}
} // namespace
