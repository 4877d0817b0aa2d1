// New values of existing constraints over the real engine facade: what
// counts as a change, what is recorded, what is refused, the conflict a
// value the figure cannot take leads to, and the visitors that reach the
// setters (the in-place editors' and the drag end's).

#include "algebra/nodes/RValue.h"
#include "algebra/scalar/AngleScalar.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqQuantity.h"
#include "document/items/tqFunction.h"
#include "document/items/tqPointProportional.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqRelationItems.h"
#include "document/items/tqTransform.h"
#include "document/core/tqDocRecalcSuspension.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/operations/tqDocSetItemValueVisitor.h"
#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/DocumentTestSupport.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gobject.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <tuple>

namespace
{
using Labels = std::vector<wxString>;
using Setter = bool (tqDoc::*)(tqItem*, const SymExpression&, bool);

tqValueObjectPtr Value(const std::wstring& text)
{
    return tqValueObjectPtr(Parsed(text), 0);
}

class ConstraintValues : public EditOperations
{
protected:
    ConstraintValues() : EditOperations(true) {}

    // The visitor of the in-place editors run on the item; whether it
    // called an operation.
    bool SetThroughVisitor(const tqItemPtr& item, const tqValueObjectPtr& value)
    {
        tqDoc::SetItemValueVisitor visitor(document.Get(), value, false, -1);
        item->Accept(visitor, item);
        return visitor.Handled();
    }

    // The item's value as plain text (an angle's in radians).
    static std::wstring ValueText(const tqItemPtr& item)
    {
        tqValueObjectPtr value;
        if (auto* quantity = dynamic_cast<tqQuantity*>(item.get()))
            value = quantity->GetResult().GetExpression();
        else if (auto* proportional = dynamic_cast<tqPointProportional*>(item.get()))
            value = proportional->GetValue();
        return value.GetExpression(0).Print(15);
    }

    // The value the item's engine object holds, as plain text.
    static std::wstring EngineText(const tqItemPtr& item)
    {
        return ReadEdgeValue(item->GetEngineObject()).GetExpression(0).Print(15);
    }
};

// Each quantity constraint: the value it has again and a value of the
// wrong type change nothing; a new value, given through the visitor,
// changes the item's value on the same engine object in one step.
// Figures the cases start from.
class Figures : public ConstraintValues
{
public:
    tqDoc& Doc() { return *document; }
    tqItemPtr MakePoint(double x, double y) { return Point(x, y); }
    tqItemPtr MakeSegment(double x, double y) { return Segment(Point(0, 0), Point(x, y)); }
    tqItemPtr MakeVector(double x, double y)
    {
        const tqItemPtr tail = Point(0, 0);
        const tqItemPtr head = Point(x, y);
        return Tool("Add Vector", [&] { return document->AddVector(tail, head); });
    }
    tqItemPtr MakeCircle(double radius)
    {
        const tqItemPtr centre = Point(0, 0);
        const tqItemPtr through = Point(radius, 0);
        return Tool("Add Circle", [&] { return document->AddCircle(centre, through); });
    }
};

struct SetterCase
{
    const char* name;
    std::function<tqItemPtr(Figures&)> make;
    Setter set;
    const wchar_t* wrongType;
    const wchar_t* newValue;
    const char* label;
};

class ConstraintSetters : public Figures, public testing::WithParamInterface<SetterCase>
{
};

TEST_P(ConstraintSetters, OnlyANewValueOfTheRightTypeChangesTheItem)
{
    const SetterCase& c = GetParam();
    const tqItemPtr item = c.make(*this);
    ASSERT_TRUE(item);
    const RefCountPtr object = item->GetEngineObject();
    const std::wstring before = EngineText(item);
    const SymExpression current = ReadEdgeValue(object).GetExpression(0);
    document->Modify(false);
    const size_t entries = Entries().size();

    tqDoc* const doc = document.Get();
    EXPECT_FALSE((doc->*c.set)(item.get(), current, false));
    EXPECT_FALSE((doc->*c.set)(item.get(), Parsed(c.wrongType), false));
    EXPECT_FALSE((doc->*c.set)(item.get(), SymExpression(), false));
    EXPECT_FALSE((doc->*c.set)(nullptr, Parsed(c.newValue), false));
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(EngineText(item), before);

    EXPECT_TRUE(SetThroughVisitor(item, Value(c.newValue)));
    EXPECT_EQ(EngineText(item), Parsed(c.newValue).Print(15));
    EXPECT_EQ(ValueText(item), EngineText(item));
    EXPECT_EQ(item->GetEngineObject().Get(), object.Get());
    EXPECT_EQ(document->FindItemForGObject(object, false).lock(), item);
    EXPECT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), c.label);
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(document->TakeConflictStep());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConstraintSetters,
    testing::Values(
        SetterCase{"distance",
                   [](Figures& f) {
                       return f.Doc()
                           .AddDistanceConstraint(f.MakePoint(0, 0), f.MakePoint(3, 0), Value(L"3"))
                           .lock();
                   },
                   &tqDoc::SetDistanceConstraintValue, L"(1, 2)", L"5", "Set Distance Constraint Value"},
        SetterCase{
            "radius",
            [](Figures& f) { return f.Doc().AddCircleRadiusConstraint(f.MakeCircle(2), Value(L"2")).lock(); },
            &tqDoc::SetCircleRadiusConstraintValue, L"(1, 2)", L"3", "Set Circle Radius Constraint Value"},
        // The coordinates (1, 3) become (1, 2): only y differs.
        SetterCase{"coordinate",
                   [](Figures& f)
                   { return f.Doc().AddCoordinateConstraint(f.MakePoint(1, 3), Value(L"(1, 3)")).lock(); },
                   &tqDoc::SetCoordinateConstraintValue, L"2", L"(1, 2)", "Set Coordinate Constraint Value"},
        SetterCase{
            "coefficient",
            [](Figures& f)
            { return f.Doc().AddVectorCoefficientConstraint(f.MakeVector(4, 0), Value(L"(4, 0)")).lock(); },
            &tqDoc::SetVectorCoefficientValue, L"4", L"(4, 1)", "Set Coefficient Value"},
        SetterCase{"slope",
                   [](Figures& f)
                   { return f.Doc().AddDirectionConstraint(f.MakeSegment(2, 2), 0, Value(L"1")).lock(); },
                   &tqDoc::SetDirectionConstraintValue, L"(1, 2)", L"2", "Set Direction Constraint Value"},
        SetterCase{"direction",
                   [](Figures& f)
                   { return f.Doc().AddDirectionConstraint(f.MakeSegment(2, 2), 1, Value(L"pi/4")).lock(); },
                   &tqDoc::SetDirectionConstraintValue, L"(1, 2)", L"pi/3", "Set Direction Constraint Value"},
        SetterCase{
            "proportion",
            [](Figures& f)
            {
                const tqItemPtr segment = f.MakeSegment(4, 0);
                return f.Doc().AddPointProportionality(segment, f.MakePoint(1, 0), Value(L"1/4")).lock();
            },
            &tqDoc::SetPointProportionalValue, L"(1, 2)", L"1/2", "Set Point Proportional Value"}),
    [](const testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

// From a to 2*a: one entry, one solve (the views hear once, from the
// closing batch), the figure follows and the modified flag is set.
TEST_F(ConstraintValues, ADistanceFromAToTwiceARecordsOneEntryAndSolvesOnce)
{
    document->GetEngine()->SetVariables({SymScalar(std::wstring(L"a"), ZRReal(3))});
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 0);
    const tqItemPtr distance = document->AddDistanceConstraint(a, b, Value(L"a")).lock();
    ASSERT_TRUE(distance);
    document->Modify(false);
    const size_t entries = Entries().size();
    const int updates = document.Updates();

    EXPECT_FALSE(document->SetDistanceConstraintValue(distance.get(), Parsed(L"a"), false));
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_EQ(document.Updates(), updates);
    EXPECT_FALSE(document->IsModified());
    // Asked to, the views are updated even when nothing changed.
    EXPECT_FALSE(document->SetDistanceConstraintValue(distance.get(), Parsed(L"a"), true));
    EXPECT_EQ(document.Updates(), updates + 1);

    EXPECT_TRUE(document->SetDistanceConstraintValue(distance.get(), Parsed(L"2*a"), false));
    EXPECT_EQ(Entries(),
              (Labels{"Add Point", "Add Point", "Add Distance Constraint", "Set Distance Constraint Value"}));
    EXPECT_EQ(document.Updates(), updates + 2);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(ValueText(distance), Parsed(L"2*a").Print(15));
    // A number moves the figure at once.
    EXPECT_TRUE(document->SetDistanceConstraintValue(distance.get(), Parsed(L"5"), false));
    s_point p(0, 0);
    s_point q(0, 0);
    ASSERT_TRUE(a->GetPosition(p) && b->GetPosition(q));
    EXPECT_NEAR(s_vector(q.x - p.x, q.y - p.y).length().Value(), 5, 1e-9);
    // The refresh flag updates the views once more at the end.
    const int before = document.Updates();
    EXPECT_TRUE(document->SetDistanceConstraintValue(distance.get(), Parsed(L"3*a"), true));
    EXPECT_EQ(document.Updates(), before + 2);
}

// A variable the document does not know yet starts from the figure as
// drawn and joins the document's variables: a distance of 3 given as 2*a,
// when it is made or afterwards, gives a the value 1.5, and the figure keeps
// its length.
struct NewVariableCase
{
    const char* name;
    bool set;
};

class NewVariableInADistance : public ConstraintValues, public testing::WithParamInterface<NewVariableCase>
{
};

TEST_P(NewVariableInADistance, StartsFromTheDrawnLength)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 0);
    const tqItemPtr distance =
        document->AddDistanceConstraint(a, b, Value(GetParam().set ? L"3" : L"2*a")).lock();
    ASSERT_TRUE(distance);
    if (GetParam().set)
        EXPECT_TRUE(document->SetDistanceConstraintValue(distance.get(), Parsed(L"2*a"), false));

    tqVariable variable;
    ASSERT_TRUE(document->GetVariables().GetVariable(L"a", variable));
    EXPECT_NEAR(variable.GetNumber().Value(), 1.5, 1e-9);
    s_point p(0, 0);
    s_point q(0, 0);
    ASSERT_TRUE(a->GetPosition(p) && b->GetPosition(q));
    EXPECT_NEAR(s_vector(q.x - p.x, q.y - p.y).length().Value(), 3, 1e-9);
    // The document's value of a moves the figure.
    tqVariable* held = document->GetVariables().GetVariableRef(L"a");
    ASSERT_NE(held, nullptr);
    held->SetValue(SymScalar(ZRReal(2)));
    document->GetVariables().UpdateVariable(L"a");
    ASSERT_TRUE(a->GetPosition(p) && b->GetPosition(q));
    EXPECT_NEAR(s_vector(q.x - p.x, q.y - p.y).length().Value(), 4, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewVariableInADistance,
                         testing::Values(NewVariableCase{"added", false}, NewVariableCase{"set", true}),
                         [](const testing::TestParamInfo<NewVariableCase>& info)
                         { return std::string(info.param.name); });

// In degree mode a direction given as a variable the document does not
// know yet, when it is made or afterwards, gives the variable a full turn as
// its range, and the variable starts at the direction as drawn.
class NewVariableAsADirection : public ConstraintValues, public testing::WithParamInterface<NewVariableCase>
{
};

TEST_P(NewVariableAsADirection, GetsAFullTurnInDegrees)
{
    DefaultTableScope table;
    InitCategoryDefaults();
    SetCurrentAngleMode(1);
    tqValueObjectPtr typed(Parsed(L"t"), 1);
    typed.SetAngleFlag(true);
    const tqItemPtr segment = Segment(Point(0, 0), Point(2, 2));
    const tqItemPtr direction =
        document->AddDirectionConstraint(segment, 1, GetParam().set ? Value(L"pi/4") : typed).lock();
    const bool handled = direction && GetParam().set && SetThroughVisitor(direction, typed);
    SetCurrentAngleMode(0);
    ASSERT_TRUE(direction);
    EXPECT_EQ(handled, GetParam().set);

    tqVariable variable;
    ASSERT_TRUE(document->GetVariables().GetVariable(L"t", variable));
    EXPECT_NEAR(variable.GetNumber().Value(), 45, 1e-9);
    EXPECT_DOUBLE_EQ(variable.GetMinimum().Value(), 0);
    EXPECT_DOUBLE_EQ(variable.GetMaximum().Value(), 360);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewVariableAsADirection,
                         testing::Values(NewVariableCase{"added", false}, NewVariableCase{"set", true}),
                         [](const testing::TestParamInfo<NewVariableCase>& info)
                         { return std::string(info.param.name); });

// A new value after which the figure cannot be solved (here an object
// nothing constructs stands for it): the step is offered as a conflict, as
// a new constraint's would be; kept, it records its entry, given up, it
// rolls the document back.
struct UnsolvableCase
{
    const char* name;
    std::function<tqItemPtr(Figures&)> make;
    Setter set;
    const wchar_t* newValue;
    const char* label;
};

void PrintTo(const UnsolvableCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnsolvableValue : public Figures, public testing::WithParamInterface<std::tuple<UnsolvableCase, bool>>
{
};

TEST_P(UnsolvableValue, IsOfferedAsAConflictToKeepOrRollBack)
{
    const UnsolvableCase& c = std::get<0>(GetParam());
    const bool keep = std::get<1>(GetParam());
    const tqItemPtr item = c.make(*this);
    ASSERT_TRUE(item);
    ASSERT_FALSE(document->TakeConflictStep());
    document->GetEngine()->Engine().add_object(new gobject());
    const size_t entries = Entries().size();
    const int restores = storage->restores;

    tqDoc* const doc = document.Get();
    EXPECT_TRUE((doc->*c.set)(item.get(), Parsed(c.newValue), false));
    std::shared_ptr<tqDoc::PendingConstraintStep> conflict = document->TakeConflictStep();
    ASSERT_TRUE(conflict);
    EXPECT_EQ(conflict->item.lock(), item);
    EXPECT_EQ(Entries().size(), entries);
    if (!keep)
        conflict->step->Abandon();
    conflict.reset();
    EXPECT_EQ(document->GetEditStepDepth(), 0);
    if (keep)
    {
        EXPECT_EQ(Entries().size(), entries + 1);
        EXPECT_EQ(Entries().back(), c.label);
        EXPECT_EQ(storage->restores, restores);
    }
    else
    {
        EXPECT_EQ(Entries().size(), entries);
        EXPECT_EQ(storage->restores, restores + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    KeptOrGivenUp, UnsolvableValue,
    testing::Combine(
        testing::Values(
            // The third side of a triangle of unit sides.
            UnsolvableCase{"distance",
                           [](Figures& f)
                           {
                               const tqItemPtr a = f.MakePoint(0, 0);
                               const tqItemPtr b = f.MakePoint(1, 0);
                               const tqItemPtr c = f.MakePoint(0.5, 0.8);
                               f.Doc().AddDistanceConstraint(a, b, Value(L"1"));
                               f.Doc().AddDistanceConstraint(b, c, Value(L"1"));
                               return f.Doc().AddDistanceConstraint(c, a, Value(L"1")).lock();
                           },
                           &tqDoc::SetDistanceConstraintValue, L"2", "Set Distance Constraint Value"},
            UnsolvableCase{"rotation",
                           [](Figures& f) -> tqItemPtr
                           {
                               const tqItemPtr centre = f.MakePoint(0, 0);
                               return f.Doc().AddRotation({f.MakePoint(1, 0)}, centre, Value(L"1")).lock();
                           },
                           &tqDoc::SetTransformValue, L"2", "Set Transform Value"},
            UnsolvableCase{"dilation",
                           [](Figures& f) -> tqItemPtr
                           {
                               const tqItemPtr centre = f.MakePoint(0, 0);
                               return f.Doc().AddDilation({f.MakePoint(1, 0)}, centre, Value(L"2")).lock();
                           },
                           &tqDoc::SetTransformValue, L"3", "Set Transform Value"}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<UnsolvableCase, bool>>& info)
    { return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Kept" : "GivenUp"); });

// Regular n-gons: a new count makes the vertices the figure needs; a
// count the engine refuses leaves the n-gon and records nothing; a typed
// variable starts at the count as drawn.
class NgonValues : public ConstraintValues
{
protected:
    int Sides(const tqNgon& ngon) const
    {
        const auto* engine = static_cast<const gngon*>(gobject_ptr_as_gngon(ngon.GetEngineObject()));
        return engine != nullptr ? engine->sides() : 0;
    }

    std::shared_ptr<tqNgon> Pentagon()
    {
        const tqItemPtr centre = Point(0, 0);
        const tqItemPtr vertex = Point(2, 0);
        return document->AddNgon(centre, vertex, SymScalar(5), {}).lock();
    }
};

TEST_F(NgonValues, FiveSidesBecomeSevenWithTwoMoreVertices)
{
    const std::shared_ptr<tqNgon> ngon = Pentagon();
    ASSERT_TRUE(ngon);
    ASSERT_EQ(ngon->Points().size(), 4u);
    const RefCountPtr oldCount = ngon->GetCountConstraint();
    const size_t items = ItemCount();
    const size_t entries = Entries().size();

    EXPECT_FALSE(document->SetNgonValue(ngon.get(), Parsed(L"5"), false));
    EXPECT_TRUE(document->SetNgonValue(ngon.get(), Parsed(L"7"), false));
    EXPECT_EQ(Sides(*ngon), 7);
    EXPECT_EQ(ngon->Points().size(), 6u);
    EXPECT_EQ(ngon->Sides().size(), 7u);
    // Two vertices with their labels and two sides more.
    EXPECT_EQ(ItemCount(), items + 6);
    EXPECT_NE(ngon->GetCountConstraint().Get(), oldCount.Get());
    EXPECT_EQ(ngon->GetCountValue().Value(), 7);
    EXPECT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Set N-gon Value");
}

TEST_F(NgonValues, ARefusedCountLeavesTheNgonAndRecordsNothing)
{
    const std::shared_ptr<tqNgon> ngon = Pentagon();
    ASSERT_TRUE(ngon);
    const RefCountPtr count = ngon->GetCountConstraint();
    const size_t items = ItemCount();
    const size_t entries = Entries().size();
    for (const wchar_t* refused : {L"5000", L"(1, 2)"})
    {
        SCOPED_TRACE(std::wstring(refused));
        EXPECT_FALSE(document->SetNgonValue(ngon.get(), Parsed(refused), false));
        EXPECT_EQ(ngon->GetCountConstraint().Get(), count.Get());
        EXPECT_EQ(Sides(*ngon), 5);
        EXPECT_EQ(ItemCount(), items);
        EXPECT_EQ(Entries().size(), entries);
    }
}

TEST_F(NgonValues, ATypedVariableStartsAtTheCountAsDrawn)
{
    const std::shared_ptr<tqNgon> ngon = Pentagon();
    ASSERT_TRUE(ngon);
    const tqValueObjectPtr k(SymExpression(SymScalar(std::wstring(L"k"), ZRReal(0))), 0);
    EXPECT_TRUE(SetThroughVisitor(ngon, k));
    EXPECT_EQ(ngon->GetCount().AsString(15), L"k");
    EXPECT_EQ(ngon->GetCountValue().Value(), 5);
    EXPECT_EQ(Sides(*ngon), 5);
    // A value that is not a scalar is not handled.
    EXPECT_FALSE(SetThroughVisitor(ngon, Value(L"(1, 2)")));
}

// Angles: the value in radians through the visitor; a quadrant another
// angle item on the same lines shows is refused; a free one is taken
// without a value.
class AngleValues : public ConstraintValues
{
protected:
    void SetUp() override
    {
        const tqItemPtr a = Point(0, 0);
        ab = Segment(a, Point(4, 0));
        ac = Segment(a, Point(1, 3));
        constraint = document->AddAngleConstraint(bzAngleQuadrant(true, true), ab, ac, Value(L"pi/3")).lock();
        measure = document->AddAngleMeasure(bzAngleQuadrant(true, false), ab, ac, 0, nullptr, nullptr, false)
                      .lock();
        ASSERT_TRUE(constraint && measure);
        ASSERT_NE(constraint, measure);
    }

    bzAngleQuadrant QuadrantOf(const tqItemPtr& item) const
    {
        return dynamic_cast<tqAngle&>(*item).GetQuadrant();
    }

    tqItemPtr ab;
    tqItemPtr ac;
    tqItemPtr constraint;
    tqItemPtr measure;
};

TEST_F(AngleValues, AQuadrantInUseIsRefusedAndAFreeOneTaken)
{
    const size_t entries = Entries().size();
    const std::wstring value = EngineText(constraint);
    EXPECT_FALSE(document->SetAngleConstraintQuadrant(constraint.get(), bzAngleQuadrant(true, true), false));
    EXPECT_FALSE(document->SetAngleConstraintQuadrant(constraint.get(), bzAngleQuadrant(true, false), false));
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_TRUE(document->SetAngleConstraintQuadrant(constraint.get(), bzAngleQuadrant(false, false), false));
    EXPECT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Set Angle Constraint Value");
    EXPECT_EQ(EngineText(constraint), value);
    // The quadrant is the caller's to apply.
    EXPECT_TRUE(QuadrantOf(constraint) == bzAngleQuadrant(true, true));
}

TEST_F(AngleValues, TheVisitorGivesTheAngleInRadiansAndKeepsTheQuadrant)
{
    const size_t entries = Entries().size();
    // Typed in degrees: form 1.
    const tqValueObjectPtr degrees(Parsed(L"45"), 1);
    EXPECT_TRUE(SetThroughVisitor(constraint, degrees));
    EXPECT_NEAR(ScalarIn(ReadEdgeValue(constraint->GetEngineObject()).GetExpression(0)).Value().Value(),
                std::numbers::pi / 4, 1e-12);
    EXPECT_TRUE(QuadrantOf(constraint) == bzAngleQuadrant(true, true));
    EXPECT_EQ(Entries().size(), entries + 1);
    EXPECT_FALSE(document->SetAngleConstraintValueKeepQuadrant(constraint.get(), Parsed(L"(1, 2)"), false));
    EXPECT_FALSE(document->SetAngleConstraintValueKeepQuadrant(measure.get(), Parsed(L"1"), false));
    EXPECT_EQ(Entries().size(), entries + 1);
}

// The end of a drag: an angle measure or constraint whose label was
// dragged into another angle takes it only when no other angle item on the
// same lines shows it; either way the proposal is dropped.
struct DragEndCase
{
    const char* name;
    bool onConstraint;
    bzAngleQuadrant pending;
    bool taken;
};

class AngleDragEnd : public AngleValues, public testing::WithParamInterface<DragEndCase>
{
};

TEST_P(AngleDragEnd, TheProposedQuadrantIsTakenOnlyWhenUnused)
{
    const DragEndCase& c = GetParam();
    const tqItemPtr dragged = c.onConstraint ? constraint : measure;
    const bzAngleQuadrant before = QuadrantOf(dragged);
    auto& angle = dynamic_cast<tqAngle&>(*dragged);
    angle.SetPendingQuadrant(c.pending);
    document->DragSelectedItems();
    EXPECT_TRUE(QuadrantOf(dragged) == (c.taken ? c.pending : before));
    bzAngleQuadrant left;
    EXPECT_FALSE(angle.GetPendingQuadrant(left));
    EXPECT_EQ(Entries().back(), "Drag Selected Items");
}

// A constraint that takes another quadrant keeps its value for the angle
// it now shows: the figure turns so that this angle is the constraint's.
TEST_F(AngleValues, AConstraintInAnotherQuadrantHoldsItsValueThere)
{
    auto& angle = dynamic_cast<tqAngleConstraint&>(*constraint);
    const auto shown = [&]
    {
        ZRReal value(0);
        EXPECT_TRUE(angle.GetNumericAngle(value));
        return std::min(value.Value(), 2 * std::numbers::pi - value.Value());
    };
    EXPECT_NEAR(shown(), std::numbers::pi / 3, 1e-9);
    EXPECT_TRUE(angle.MatchesEdgeOrientation());
    angle.SetPendingQuadrant(bzAngleQuadrant(false, true));
    document->DragSelectedItems();
    ASSERT_TRUE(QuadrantOf(constraint) == bzAngleQuadrant(false, true));
    EXPECT_TRUE(angle.MatchesEdgeOrientation());
    EXPECT_NEAR(shown(), std::numbers::pi / 3, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngleDragEnd,
    testing::Values(DragEndCase{"constraint_to_free", true, bzAngleQuadrant(false, false), true},
                    DragEndCase{"constraint_to_used", true, bzAngleQuadrant(true, false), false},
                    DragEndCase{"measure_to_free", false, bzAngleQuadrant(false, true), true},
                    DragEndCase{"measure_to_used", false, bzAngleQuadrant(true, true), false}),
    [](const testing::TestParamInfo<DragEndCase>& info) { return std::string(info.param.name); });

TEST(EditErrorMessage, GivesTheTextOfEachCode)
{
    const std::pair<int32_t, const char*> cases[] = {
        {0, "No error"}, {1, "Object not found"}, {2, "Over constrained"}, {3, "Wrong object type"}, {7, ""},
        {-1, ""}};
    for (const auto& [code, text] : cases)
        EXPECT_EQ(EditErrorMessage(code), text) << code;
}

// The visitor has no visit for a line: nothing is called or changed.
TEST_F(ConstraintValues, TheVisitorLeavesALineAlone)
{
    const tqItemPtr line = Segment(Point(0, 0), Point(1, 1));
    document->Modify(false);
    const size_t entries = Entries().size();
    EXPECT_FALSE(SetThroughVisitor(line, Value(L"3")));
    EXPECT_FALSE(tqDoc::SetItemValueVisitor(nullptr, Value(L"3"), false, -1).Handled());
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_FALSE(document->IsModified());
}

// The function dialog's commit: the domain and the definition, each in its
// own step.
TEST_F(ConstraintValues, EditFunctionSetsTheDomainAndTheDefinition)
{
    const SymScalar x(std::wstring(L"X"), ZRReal(0));
    const tqItemPtr function =
        document->AddFunction(x, ScalarIn(Parsed(L"X")), x, 0, ZRReal(0), ZRReal(0)).lock();
    ASSERT_TRUE(function);
    const auto constraint = document->AddFunctionEquationConstraint(function, Value(L"x^2"), 0).lock();
    ASSERT_TRUE(constraint);
    const size_t entries = Entries().size();
    EXPECT_TRUE(document->EditFunction(function, x, ScalarIn(Parsed(L"X^3")), "-2", "3", false));
    EXPECT_EQ(Entries().size(), entries + 2);
    const auto& curve = dynamic_cast<tqFunction&>(*function);
    EXPECT_EQ(curve.GetStart().Value(), -2);
    EXPECT_EQ(curve.GetEnd().Value(), 3);
    EXPECT_EQ(Entries().back(), "Set Function Equation Constraint Value");
    // The same again changes nothing.
    EXPECT_FALSE(document->EditFunction(function, x, ScalarIn(Parsed(L"X^3")), "-2", "3", false));
    EXPECT_EQ(Entries().size(), entries + 2);
}

// The visitor reaches the setters of equations, function definitions and
// curve approximation counts too: each changes its item in one entry.
struct VisitCase
{
    const char* name;
    std::function<tqItemPtr(Figures&)> make;
    const wchar_t* newValue;
    const char* label;
    // The typed text again is the value the item holds.
    bool sameTextIsSameValue;
};

class OtherValueVisits : public Figures, public testing::WithParamInterface<VisitCase>
{
};

TEST_P(OtherValueVisits, ChangeTheItemInOneEntry)
{
    const VisitCase& c = GetParam();
    const tqItemPtr item = c.make(*this);
    ASSERT_TRUE(item);
    const size_t entries = Entries().size();
    EXPECT_TRUE(SetThroughVisitor(item, Value(c.newValue)));
    EXPECT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), c.label);
    // The same value again records nothing.
    if (!c.sameTextIsSameValue)
        return;
    EXPECT_TRUE(SetThroughVisitor(item, Value(c.newValue)));
    EXPECT_EQ(Entries().size(), entries + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherValueVisits,
    testing::Values(
        VisitCase{"equation",
                  [](Figures& f)
                  { return f.Doc().AddEquationConstraint(f.MakeCircle(2), 1, Value(L"X^2+Y^2-4=0")).lock(); },
                  L"X^2+Y^2-9=0", "Set Equation Constraint Value", false},
        VisitCase{"function_definition",
                  [](Figures& f)
                  {
                      const SymScalar x(std::wstring(L"X"), ZRReal(0));
                      const tqItemPtr function =
                          f.Doc().AddFunction(x, ScalarIn(Parsed(L"X")), x, 0, ZRReal(0), ZRReal(0)).lock();
                      return tqItemPtr(
                          f.Doc().AddFunctionEquationConstraint(function, Value(L"x^2"), 0).lock());
                  },
                  L"X^3", "Set Function Equation Constraint Value", true},
        VisitCase{"approximation_count",
                  [](Figures& f)
                  {
                      const tqItemPtr circle = f.MakeCircle(2);
                      return tqItemPtr(f.Doc()
                                           .AddCurveApproximation(circle, 0, 1, SymScalar(4), tqItemWeakPtr(),
                                                                  tqItemWeakPtr())
                                           .lock());
                  },
                  L"6", "Set Curve Approximation Value", true}),
    [](const testing::TestParamInfo<VisitCase>& info) { return std::string(info.param.name); });
// The variables a file hands over reach the figure however the reading is
// framed: on their own, inside an update batch (whose end evaluates the
// figure), with recalculation suspended only while they are read, or with
// the batch ending while still suspended.
enum class Framing
{
    Alone,
    InBatch,
    SuspendedInsideBatch,
    BatchEndingSuspended
};

struct AppliedVariableCase
{
    const char* name;
    Framing framing;
};

class AppliedVariables : public ConstraintValues, public testing::WithParamInterface<AppliedVariableCase>
{
};

TEST_P(AppliedVariables, MoveTheFigureThatUsesThem)
{
    document->GetEngine()->SetVariables({SymScalar(std::wstring(L"a"), ZRReal(3))});
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(3, 0);
    const tqItemPtr c = Point(1, 2);
    const tqItemPtr distance = document->AddDistanceConstraint(a, b, Value(L"a")).lock();
    ASSERT_TRUE(distance);
    // A midpoint of the constrained segment: it follows only if the step
    // that evaluates the figure runs after the new value arrived.
    const auto middle = std::dynamic_pointer_cast<tqMidpointConstraint>(document->AddMidpoint(a, b).lock());
    ASSERT_TRUE(middle);
    ASSERT_TRUE(c);
    auto& variables = document->GetVariables().Variables();
    ASSERT_EQ(variables.count(L"a"), 1u);
    variables.insert_or_assign(L"a", tqVariable(ZRName::FromText(L"a"), SymScalar(ZRReal(5)), false));

    const Framing framing = GetParam().framing;
    {
        std::unique_ptr<tqDocRecalcSuspension> outer;
        if (framing == Framing::BatchEndingSuspended)
            outer = std::make_unique<tqDocRecalcSuspension>(document.Get());
        std::unique_ptr<tqDocUpdateBatch> batch;
        if (framing != Framing::Alone)
            batch = std::make_unique<tqDocUpdateBatch>(document.Get());
        std::unique_ptr<tqDocRecalcSuspension> inner;
        if (framing == Framing::SuspendedInsideBatch)
            inner = std::make_unique<tqDocRecalcSuspension>(document.Get());
        document->ApplyVariablesAndFunctions();
    }

    s_point p(0, 0);
    s_point q(0, 0);
    ASSERT_TRUE(a->GetPosition(p) && b->GetPosition(q));
    const s_point m = gobject_ptr_object(middle->GetThirdObject())->get_point();
    EXPECT_NEAR(s_vector(q.x - p.x, q.y - p.y).length().Value(), 5, 1e-9);
    EXPECT_NEAR(m.x.Value(), ((p.x + q.x) * ZRReal(0.5)).Value(), 1e-9);
    EXPECT_NEAR(m.y.Value(), ((p.y + q.y) * ZRReal(0.5)).Value(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Framings, AppliedVariables,
                         testing::Values(AppliedVariableCase{"alone", Framing::Alone},
                                         AppliedVariableCase{"in_batch", Framing::InBatch},
                                         AppliedVariableCase{"suspended_inside_batch", Framing::SuspendedInsideBatch},
                                         AppliedVariableCase{"batch_ending_suspended", Framing::BatchEndingSuspended}),
                         [](const testing::TestParamInfo<AppliedVariableCase>& info)
                         { return std::string(info.param.name); });
} // namespace
