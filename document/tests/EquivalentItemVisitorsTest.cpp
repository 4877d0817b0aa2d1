// The visitors that turn a quantity constraint into the measure of the same
// quantity and a measure into the constraint, as relaxing and converting
// use them: the old item is removed first, then visited.

#include "algebra/names/ZRName.h"
#include "document/core/tqDocAreaPerimeterVisitors.h"
#include "document/core/tqDocParts.h"
#include "document/core/tqDocItemRemover.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/operations/tqDocEquivalentItemVisitors.h"
#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/results/tqResultDisplayOptions.h"
#include "document/tests/DocumentTestSupport.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/values/SymPoint.h"
#include "geometry/values/SymVector.h"

#include <functional>

namespace
{
SymScalar Variable(const std::wstring& base, const std::wstring& subscript = L"", double value = 0)
{
    const ZRName name = subscript.empty() ? ZRName::FromText(base) : ZRName::FromParts(base, subscript);
    return SymScalar(name, ZRReal(value));
}

struct NameCase
{
    const char* what;
    std::function<SymExpression()> value;
    std::wstring requested;
};

class RequestedNames : public testing::TestWithParam<NameCase>
{
};

TEST_P(RequestedNames, TheMeasureAsksForTheNameTheValueGives)
{
    const tqResultDisplayOptions options =
        tqDoc::AddEquivalentMeasurementVisitor::MakeDisplayOptions(GetParam().value());
    EXPECT_EQ(options.GetRequestedName().Text(), GetParam().requested);
    EXPECT_TRUE(options.IsShownOnDiagram());
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::ShowName));
    EXPECT_FALSE(options.IsShownInOutputWindow());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RequestedNames,
    testing::Values(
        NameCase{"plain_variable", [] { return SymExpression(Variable(L"d")); }, L"d"},
        NameCase{"number", [] { return SymExpression(SymScalar(ZRReal(2.5))); }, L""},
        NameCase{"sum", [] { return SymExpression(Variable(L"a") + Variable(L"b")); }, L""},
        NameCase{"point_p_x_p_y",
                 [] { return SymExpression(SymPoint(Variable(L"p", L"x"), Variable(L"p", L"y"))); }, L"p"},
        NameCase{"vector_u_kx_u_ky",
                 [] { return SymExpression(SymVector(Variable(L"u", L"kx"), Variable(L"u", L"ky"))); },
                 ZRName::FromParts(L"u", L"k").Text()},
        NameCase{"bases_differ",
                 [] { return SymExpression(SymPoint(Variable(L"p", L"x"), Variable(L"q", L"y"))); }, L""},
        NameCase{"swapped_ends",
                 [] { return SymExpression(SymPoint(Variable(L"p", L"y"), Variable(L"p", L"x"))); }, L""},
        NameCase{"prefixes_differ",
                 [] { return SymExpression(SymPoint(Variable(L"p", L"1x"), Variable(L"p", L"2y"))); }, L""},
        NameCase{"unsubscripted_components",
                 [] { return SymExpression(SymPoint(Variable(L"x"), Variable(L"y"))); }, L""},
        NameCase{"empty", [] { return SymExpression(); }, L""}),
    CaseNameOf());

class EquivalentItemVisitors : public EditOperations
{
protected:
    EquivalentItemVisitors() { InitCategoryDefaults(); }
    ~EquivalentItemVisitors() override { SetCurrentAngleMode(0); }

    void Remove(const tqItemPtr& item)
    {
        const std::shared_ptr<tqDocItemRemover> remover = document->GetItemRemover();
        remover->RemoveItem(item, false);
    }

    // The equivalent measure of the constraint, made after the constraint
    // left the document.
    tqItemPtr Measure(const tqItemPtr& constraint)
    {
        Remove(constraint);
        const size_t before = ItemCount();
        tqDoc::AddEquivalentMeasurementVisitor visitor(document.Get(), 0);
        constraint->Accept(visitor, constraint);
        EXPECT_TRUE(visitor.Handled());
        EXPECT_EQ(ItemCount(), before + 1);
        return MadeLast();
    }

    tqItemPtr Constraint(const tqItemPtr& measure)
    {
        Remove(measure);
        tqDoc::AddEquivalentConstraintVisitor visitor(document.Get());
        measure->Accept(visitor, measure);
        return visitor.GetConstraint().lock();
    }

    tqItemPtr MadeLast() const
    {
        const std::vector<tqItemPtr> order = DrawOrder();
        return order.empty() ? tqItemPtr() : order.back();
    }

    static std::wstring RequestedName(const tqItemPtr& measure)
    {
        tqResultDisplayOptions options;
        EXPECT_TRUE(measure->GetResultDisplayOptions(options));
        return options.GetRequestedName().Text();
    }

    static std::wstring ValueText(const tqItemPtr& item, int form)
    {
        return item->GetValueExpression(0).IsEmpty()
                   ? L""
                   : dynamic_cast<tqQuantity&>(*item).GetResult().GetExpression().GetExpression(form).Print(
                         15);
    }

    // Gives the item a label place and a text colour of its own.
    static void Decorate(const tqItemPtr& item)
    {
        tqDisplayProperties properties = item->GetDisplayProperties();
        properties.SetTextColour(wxColour(200, 10, 20));
        item->SetDisplayProperties(properties);
        dynamic_cast<tqAttachedItem&>(*item).SetAttachPoint(s_point(ZRReal(7), ZRReal(-3)), 0);
    }

    static void ExpectSameLook(const tqItemPtr& made, const tqItemPtr& old)
    {
        EXPECT_EQ(made->GetDisplayProperties().GetTextColour(made->GetCategory()), wxColour(200, 10, 20));
        const s_point place = dynamic_cast<tqAttachedItem&>(*made).GetAttachPoint(0);
        const s_point oldPlace = dynamic_cast<tqAttachedItem&>(*old).GetAttachPoint(0);
        EXPECT_NEAR(place.x.Value(), oldPlace.x.Value(), 1e-9);
        EXPECT_NEAR(place.y.Value(), oldPlace.y.Value(), 1e-9);
    }

    DefaultTableScope table;
};

TEST_F(EquivalentItemVisitors, ADistanceConstraintBecomesAMeasureNamedAfterItsVariable)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr constraint =
        document->AddDistanceConstraint(a, b, tqValueObjectPtr(SymExpression(Variable(L"d", L"", 5)), 0))
            .lock();
    ASSERT_TRUE(constraint);
    Decorate(constraint);
    const tqItemPtr measure = Measure(constraint);
    ASSERT_TRUE(dynamic_cast<tqDistanceMeasure*>(measure.get()));
    EXPECT_EQ(dynamic_cast<tqAttachedItem&>(*measure).GetParent(0).lock(), a);
    EXPECT_EQ(dynamic_cast<tqAttachedItem&>(*measure).GetParent(1).lock(), b);
    EXPECT_EQ(RequestedName(measure), L"d");
    tqResultDisplayOptions options;
    measure->GetResultDisplayOptions(options);
    EXPECT_TRUE(options.IsShownOnDiagram());
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::ShowName));
    EXPECT_FALSE(options.IsShownInOutputWindow());
    ExpectSameLook(measure, constraint);
}

TEST_F(EquivalentItemVisitors, ACoordinateConstraintBecomesAMeasureNamedAfterItsPoint)
{
    const tqItemPtr p = Point(1, 2);
    const SymExpression value(SymPoint(Variable(L"p", L"x", 1), Variable(L"p", L"y", 2)));
    const tqItemPtr constraint = document->AddCoordinateConstraint(p, tqValueObjectPtr(value, 0)).lock();
    ASSERT_TRUE(constraint);
    const tqItemPtr measure = Measure(constraint);
    ASSERT_TRUE(dynamic_cast<tqCoordinateMeasure*>(measure.get()));
    EXPECT_EQ(RequestedName(measure), L"p");
}

TEST_F(EquivalentItemVisitors, AnAngleMeasureBecomesAConstraintOnANewAngleVariable)
{
    SetCurrentAngleMode(1);
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr ab = Segment(a, Point(4, 0));
    const tqItemPtr ac = Segment(a, Point(1, 3));
    const bzAngleQuadrant quadrant(false, true);
    const tqItemPtr measure = document->AddAngleMeasure(quadrant, ab, ac, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(measure);
    Decorate(measure);
    const tqItemPtr constraint = Constraint(measure);
    auto* angle = dynamic_cast<tqAngleConstraint*>(constraint.get());
    ASSERT_TRUE(angle);
    EXPECT_TRUE(angle->GetQuadrant() == quadrant);
    EXPECT_EQ(angle->GetParent(0).lock(), ab);
    EXPECT_EQ(angle->GetParent(1).lock(), ac);
    EXPECT_EQ(ValueText(constraint, 1), L"θ");
    ExpectSameLook(constraint, measure);
}

TEST_F(EquivalentItemVisitors, ASlopeMeasureBecomesASlopeConstraintOnANewSlopeName)
{
    const tqItemPtr line = Segment(Point(0, 0), Point(4, 2));
    const tqItemPtr measure = document->AddDirectionMeasure(line, 0, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(measure);
    const tqItemPtr constraint = Constraint(measure);
    auto* slope = dynamic_cast<tqDirectionConstraint*>(constraint.get());
    ASSERT_TRUE(slope);
    EXPECT_EQ(slope->GetDirectionKind(), 0);
    EXPECT_EQ(ValueText(constraint, 0), ZRName::FromParts(L"m", L"0").Text());
}

TEST_F(EquivalentItemVisitors, ADistanceMeasureTakesTheFirstFreeDistanceName)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    // "a" is already one of the engine's variables.
    document->GetEngine()->SetVariables({Variable(L"a", L"", 6)});
    const tqItemPtr measure = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(measure);
    const tqItemPtr constraint = Constraint(measure);
    ASSERT_TRUE(dynamic_cast<tqDistanceConstraint*>(constraint.get()));
    EXPECT_EQ(ValueText(constraint, 0), L"b");
}

TEST_F(EquivalentItemVisitors, AMeasureWhoseEquivalentExistsReturnsIt)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr measure = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(measure);
    const size_t before = ItemCount();
    const size_t entries = Entries().size();
    tqDoc::AddEquivalentConstraintVisitor visitor(document.Get());
    measure->Accept(visitor, measure);
    EXPECT_EQ(visitor.GetConstraint().lock(), measure);
    EXPECT_EQ(ItemCount(), before);
    EXPECT_EQ(Entries().size(), entries);
}

TEST_F(EquivalentItemVisitors, ItemsWithoutAnEquivalentAreLeftAlone)
{
    const tqItemPtr line = Segment(Point(0, 0), Point(4, 2));
    const tqItemPtr centre = Point(0, 0);
    const tqItemPtr through = Point(2, 0);
    const tqItemPtr circle = Tool("Add Circle", [&] { return document->AddCircle(centre, through); });
    const tqItemPtr area = document->AddAreaMeasure(circle, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(area);
    const size_t before = ItemCount();
    for (const tqItemPtr& item : {line, area})
    {
        tqDoc::AddEquivalentMeasurementVisitor measurement(document.Get(), 0);
        item->Accept(measurement, item);
        EXPECT_FALSE(measurement.Handled());
        tqDoc::AddEquivalentConstraintVisitor constraint(document.Get());
        item->Accept(constraint, item);
        EXPECT_FALSE(constraint.GetConstraint().lock());
    }
    EXPECT_EQ(ItemCount(), before);
}

TEST_F(EquivalentItemVisitors, RegionsWithoutAnEngineObjectFindOnlyTheirOwnMeasures)
{
    const tqItemPtr measured = document->AddItem(std::make_shared<TestItem>());
    const tqItemPtr other = document->AddItem(std::make_shared<TestItem>());
    tqAreaPerimeterMeasure::Record record;
    record.manager = document->GetResultManager();
    record.handler = document->GetBackgroundHandler();
    record.first = measured;
    const tqItemPtr area = document->AddItem(std::make_shared<tqAreaMeasure>(record));
    const tqItemPtr perimeter = document->AddItem(std::make_shared<tqPerimeterMeasure>(record));
    struct Case
    {
        const char* what;
        tqItemWeakPtr region;
        tqItemPtr area;
        tqItemPtr perimeter;
    };
    for (const Case& c : {Case{"the measured region", measured, area, perimeter},
                          Case{"another region", other, nullptr, nullptr},
                          Case{"no region at all", tqItemWeakPtr(), nullptr, nullptr}})
    {
        SCOPED_TRACE(c.what);
        tqDoc::FindEquivalentAreaVisitor areas(document.Get(), RefCountPtr(), c.region);
        document->VisitItems(areas, tqDoc::PriorityOrder);
        EXPECT_EQ(areas.GetFound().lock(), c.area);
        tqDoc::FindEquivalentPerimeterVisitor perimeters(document.Get(), RefCountPtr(), c.region);
        document->VisitItems(perimeters, tqDoc::PriorityOrder);
        EXPECT_EQ(perimeters.GetFound().lock(), c.perimeter);
    }
}

TEST_F(EquivalentItemVisitors, WithoutADocumentNothingHappens)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 4);
    const tqItemPtr measure = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(measure);
    tqDoc::AddEquivalentConstraintVisitor visitor(nullptr);
    measure->Accept(visitor, measure);
    EXPECT_FALSE(visitor.GetConstraint().lock());
}
} // namespace

namespace
{
class EquivalentEquations : public EquivalentItemVisitors
{
};

// An implicit equation measure of a circle becomes an equation constraint
// of the same form whose value is the circle's template in fresh
// coefficients; turned back, the constraint gives an equation measure.
TEST_F(EquivalentEquations, ACircleEquationGoesBothWays)
{
    const tqItemPtr centre = Point(0, 0);
    const tqItemPtr through = Point(2, 0);
    const tqItemPtr circle = Tool("Add Circle", [&] { return document->AddCircle(centre, through); });
    ASSERT_TRUE(circle);
    const tqItemPtr measure = document->AddEquationMeasure(circle, 1, 0, nullptr, nullptr, 0, false).lock();
    ASSERT_TRUE(dynamic_cast<tqEquationMeasure*>(measure.get()));
    const tqItemPtr constraint = Constraint(measure);
    auto* equation = dynamic_cast<tqEquationConstraint*>(constraint.get());
    ASSERT_TRUE(equation);
    EXPECT_EQ(equation->GetForm(), 1);
    EXPECT_EQ(equation->GetParent(0).lock(), circle);
    EXPECT_NE(equation->GetResult().GetExpression().GetExpression(0).Print(15).find(L'X'),
              std::wstring::npos);
    const tqItemPtr back = Measure(constraint);
    auto* again = dynamic_cast<tqEquationMeasure*>(back.get());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetForm(), 1);
}
} // namespace

namespace
{
class EquivalentVectors : public EquivalentItemVisitors
{
};

// A vector's coefficient measure becomes a constraint on the fresh pair
// u_0, v_0; the two letters share no base, so the measure made back from it
// asks for no name of its own.
TEST_F(EquivalentVectors, AVectorMeasureGoesBothWays)
{
    const tqItemPtr tail = Point(0, 0);
    const tqItemPtr head = Point(3, 1);
    const tqItemPtr vector = Tool("Add Vector", [&] { return document->AddVector(tail, head); });
    ASSERT_TRUE(vector);
    const tqItemPtr measure =
        document->AddVectorCoefficientMeasure(vector, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(measure);
    const tqItemPtr constraint = Constraint(measure);
    ASSERT_TRUE(dynamic_cast<tqVectorCoefficientConstraint*>(constraint.get()));
    const SymExpression value = constraint->GetValueExpression(0);
    const auto* pair = dynamic_cast<const SymVector*>(value.Object());
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->X().AsString(15), ZRName::FromParts(L"u", L"0").Text());
    EXPECT_EQ(pair->Y().AsString(15), ZRName::FromParts(L"v", L"0").Text());
    const tqItemPtr back = Measure(constraint);
    ASSERT_TRUE(dynamic_cast<tqVectorCoefficientMeasure*>(back.get()));
    EXPECT_EQ(RequestedName(back), L"");
}
} // namespace
