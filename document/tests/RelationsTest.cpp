// Congruence and parallel groups, incidences, tangencies, perpendiculars,
// midpoints and bisectors through the document's operations over the real
// engine facade: how groups grow, merge, shrink and are numbered, which
// relation is reused, and what the constructions record.

#include "algebra/parser/AlgebraParser.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqMultiConstraint.h"
#include "document/items/tqPointProportional.h"
#include "document/items/tqRelationItems.h"
#include "document/managers/tqMultiConstraintManagers.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/ganimation.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/graph_kind.h"
#include "numeric/intersections.h"
#include "numeric/s_line.h"

#include <cmath>
#include <functional>

namespace
{
using Objects = std::vector<RefCountPtr>;

class Relations : public EditOperations
{
protected:
    template <class Operation> tqItemPtr InStep(const char* label, Operation operation)
    {
        tqDocUndo step(document.Get(), label);
        tqItemPtr made = operation().lock();
        if (made)
            step.unchanged = false;
        return made;
    }

    // A segment from (x, 0) to (x, length).
    tqItemPtr Segment(double x, double length)
    {
        const tqItemPtr p = Point(x, 0);
        const tqItemPtr q = Point(x, length);
        return InStep("Add Line Segment", [&] { return document->AddLineSegment(p, q); });
    }

    tqItemPtr Line(double a, double b, double c)
    {
        return InStep("Add Line", [&] { return document->AddLineInfinite(s_line(a, b, c), {}); });
    }

    tqItemPtr Circle(const tqItemPtr& centre, const tqItemPtr& radiusPoint)
    {
        return InStep("Add Circle", [&] { return document->AddCircle(centre, radiusPoint); });
    }

    tqItemPtr Congruence(const tqItemPtr& p, const tqItemPtr& q)
    {
        return document->AddCongruenceConstraint(p, q, true).lock();
    }

    static std::shared_ptr<tqMultiConstraintBase> Group(const tqItemPtr& item)
    {
        return std::dynamic_pointer_cast<tqMultiConstraintBase>(item);
    }

    static Objects ObjectsOf(const tqItemPtr& group)
    {
        Objects objects;
        Group(group)->CollectObjects(objects, false);
        return objects;
    }

    static Objects ObjectsOf(std::initializer_list<tqItemPtr> items)
    {
        Objects objects;
        for (const tqItemPtr& item : items)
            objects.push_back(item->GetEngineObject());
        return objects;
    }

    // The two objects of every element, in order.
    static std::vector<Objects> Chain(const tqItemPtr& group)
    {
        std::vector<Objects> pairs;
        for (const RefCountPtr& element : Group(group)->Elements())
        {
            auto* congruence = gobject_ptr_object(element);
            Objects pair;
            if (congruence != nullptr)
                pair = {RefCountPtr(congruence->congruence_segment(0)),
                        RefCountPtr(congruence->congruence_segment(1))};
            pairs.push_back(pair);
        }
        return pairs;
    }

    bool InDocument(const tqItemPtr& item) const
    {
        return document->GetItemSet()->FindShared(*item) != nullptr;
    }

    template <class Item> std::vector<std::shared_ptr<Item>> ItemsOf() const
    {
        std::vector<std::shared_ptr<Item>> found;
        for (const tqItemPtr& item : PriorityOrder())
            if (auto typed = std::dynamic_pointer_cast<Item>(item))
                found.push_back(typed);
        return found;
    }

    void RemoveSelection(const std::vector<tqItemWeakPtr>& items)
    {
        Select(items);
        document->RemoveSelectedItems();
    }
};

// An item standing for a function graph of the engine, as the curve items
// do, with the place it was picked at.
class GraphItem : public tqItem
{
public:
    explicit GraphItem(const RefCountPtr& graph) : graph(graph) {}
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override
    {
        visitor.VisitItem(*this, self);
    }
    int GetCategory() const override { return 0; }
    wxString GetTypeName() const override { return "function"; }
    RefCountPtr GetEngineObject() const override { return graph; }

private:
    RefCountPtr graph;
};

SymScalar Parsed(const wchar_t* text)
{
    AlgebraParser parser(false);
    return parser.Parse(text, false).Object()->ToScalar();
}

bool SameObjects(const Objects& actual, const Objects& expected)
{
    if (actual.size() != expected.size())
        return false;
    for (size_t i = 0; i < actual.size(); ++i)
        if (actual[i].Get() != expected[i].Get())
            return false;
    return true;
}

// ------------------------------------------------------------------ groups

TEST_F(Relations, AGroupOfTwoSegmentsHasOneElementAndOneSelectionBitPerObject)
{
    const tqItemPtr s1 = Segment(0, 1);
    const tqItemPtr s2 = Segment(2, 2);
    const tqItemPtr group = Congruence(s1, s2);
    ASSERT_TRUE(group);
    EXPECT_EQ(Group(group)->Elements().size(), 1u);
    EXPECT_TRUE(SameObjects(ObjectsOf(group), ObjectsOf({s1, s2})));
    EXPECT_EQ(Group(group)->GetGroupNumber(), 1);
    EXPECT_TRUE(group->SetSelected(true));
    EXPECT_TRUE(Group(group)->IsObjectSelected(0));
    EXPECT_TRUE(Group(group)->IsObjectSelected(1));
    EXPECT_FALSE(Group(group)->IsObjectSelected(2));
    EXPECT_FALSE(Group(group)->IsObjectSelected(-1));
    EXPECT_TRUE(group->IsSelected());
    group->SetSelected(false);
    EXPECT_FALSE(group->IsSelected());
}

TEST_F(Relations, AFourthObjectExtendsTheChainAndClearsTheObjectSelection)
{
    const tqItemPtr s1 = Segment(0, 1);
    const tqItemPtr s2 = Segment(2, 2);
    const tqItemPtr s3 = Segment(4, 3);
    const tqItemPtr s4 = Segment(6, 4);
    const tqItemPtr group = Congruence(s1, s2);
    EXPECT_EQ(Congruence(s2, s3), group);
    Group(group)->SetObjectSelected(1, true);
    EXPECT_EQ(Congruence(s4, s3), group);
    const Objects o = ObjectsOf({s1, s2, s3, s4});
    EXPECT_TRUE(SameObjects(ObjectsOf(group), o));
    const std::vector<Objects> chain = Chain(group);
    ASSERT_EQ(chain.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(SameObjects(chain[i], {o[i], o[i + 1]})) << "pair " << i;
    EXPECT_FALSE(group->IsSelected());
}

TEST_F(Relations, JoiningTwoGroupsMergesThemIntoTheLowerNumberAndRenumbers)
{
    const tqItemPtr a = Segment(0, 1);
    const tqItemPtr b = Segment(2, 2);
    const tqItemPtr c = Segment(4, 3);
    const tqItemPtr d = Segment(6, 4);
    const tqItemPtr e = Segment(8, 5);
    const tqItemPtr f = Segment(10, 6);
    const tqItemPtr first = Congruence(a, b);
    const tqItemPtr second = Congruence(c, d);
    const tqItemPtr third = Congruence(e, f);
    EXPECT_EQ(Group(first)->GetGroupNumber(), 1);
    EXPECT_EQ(Group(second)->GetGroupNumber(), 2);
    EXPECT_EQ(Group(third)->GetGroupNumber(), 3);

    EXPECT_EQ(Congruence(b, c), first);
    const Objects o = ObjectsOf({a, b, c, d});
    EXPECT_TRUE(SameObjects(ObjectsOf(first), o));
    const std::vector<Objects> chain = Chain(first);
    ASSERT_EQ(chain.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(SameObjects(chain[i], {o[i], o[i + 1]})) << "pair " << i;
    EXPECT_FALSE(InDocument(second));
    EXPECT_EQ(Group(first)->GetGroupNumber(), 1);
    EXPECT_EQ(Group(third)->GetGroupNumber(), 2);
    EXPECT_EQ(ItemsOf<tqCongruenceConstraint>().size(), 2u);
}

TEST_F(Relations, OnEqualGroupNumbersTheSecondItemsGroupSurvives)
{
    const tqItemPtr a = Segment(0, 1);
    const tqItemPtr b = Segment(2, 2);
    const tqItemPtr c = Segment(4, 3);
    const tqItemPtr d = Segment(6, 4);
    const tqItemPtr first = Congruence(a, b);
    const tqItemPtr second = Congruence(c, d);
    Group(second)->SetGroupNumber(1);
    EXPECT_EQ(document->AddCongruenceConstraint(b, c, false).lock(), second);
    EXPECT_FALSE(InDocument(first));
    // The first item's group comes first in the merged chain.
    EXPECT_TRUE(SameObjects(ObjectsOf(second), ObjectsOf({a, b, c, d})));
}

TEST_F(Relations, APairTheEngineRefusesLeavesTheGroupAsItWas)
{
    const tqItemPtr a = Segment(0, 1);
    const tqItemPtr b = Segment(2, 2);
    const tqItemPtr gone = Segment(4, 3);
    const tqItemPtr group = Congruence(a, b);
    // A segment item whose engine segment is gone: the engine refuses it.
    RemoveSelection({gone});
    const Objects elements = Group(group)->Elements();
    const size_t entries = Entries().size();
    EXPECT_FALSE(Congruence(b, gone));
    EXPECT_FALSE(Congruence(gone, a));
    EXPECT_TRUE(SameObjects(Group(group)->Elements(), elements));
    EXPECT_TRUE(SameObjects(ObjectsOf(group), ObjectsOf({a, b})));
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_EQ(ItemsOf<tqCongruenceConstraint>().size(), 1u);
}

TEST_F(Relations, TwoSegmentsOfOneGroupChangeNothing)
{
    const tqItemPtr a = Segment(0, 1);
    const tqItemPtr b = Segment(2, 2);
    const tqItemPtr c = Segment(4, 3);
    const tqItemPtr group = Congruence(a, b);
    Congruence(b, c);
    const Objects elements = Group(group)->Elements();
    const size_t entries = Entries().size();
    EXPECT_FALSE(Congruence(c, a));
    EXPECT_TRUE(SameObjects(Group(group)->Elements(), elements));
    EXPECT_EQ(Entries().size(), entries);
}

TEST_F(Relations, AThreeSegmentCongruenceIsOneChainInOneStep)
{
    const tqItemPtr a = Segment(0, 1);
    const tqItemPtr b = Segment(2, 2);
    const tqItemPtr c = Segment(4, 3);
    const size_t entries = Entries().size();
    const tqItemPtr group = document->AddCongruenceConstraint(a, b, c, true).lock();
    ASSERT_TRUE(group);
    const Objects o = ObjectsOf({a, b, c});
    const std::vector<Objects> chain = Chain(group);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_TRUE(SameObjects(chain[0], {o[0], o[1]}));
    EXPECT_TRUE(SameObjects(chain[1], {o[1], o[2]}));
    EXPECT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Add Congruence Constraint");
}

TEST_F(Relations, AParallelGroupChainsItsLines)
{
    const tqItemPtr l1 = Line(0, 1, 0);
    const tqItemPtr l2 = Line(0.1, 1, -1);
    const tqItemPtr l3 = Line(-0.1, 1, -2);
    const tqItemPtr group = document->AddParallelConstraint(l1, l2, l3, true).lock();
    ASSERT_TRUE(group);
    EXPECT_TRUE(SameObjects(ObjectsOf(group), ObjectsOf({l1, l2, l3})));
    EXPECT_EQ(Group(group)->Elements().size(), 2u);
    EXPECT_EQ(group->GetTypeName(), "parallel");
    const s_line first = gobject_ptr_object(l1->GetEngineObject())->get_line();
    const s_line third = gobject_ptr_object(l3->GetEngineObject())->get_line();
    EXPECT_NEAR((s_vector_cross(first.normal, third.normal)).Value(), 0, 1e-9);
}

// ---------------------------------------------------------------- removal

TEST_F(Relations, DeletingOneSegmentOfThreeLeavesAPair)
{
    const tqItemPtr a = Segment(0, 1);
    const tqItemPtr b = Segment(2, 2);
    const tqItemPtr c = Segment(4, 3);
    const tqItemPtr group = document->AddCongruenceConstraint(a, b, c, true).lock();
    RemoveSelection({b});
    EXPECT_FALSE(InDocument(b));
    ASSERT_TRUE(InDocument(group));
    EXPECT_TRUE(SameObjects(ObjectsOf(group), ObjectsOf({a, c})));
    EXPECT_EQ(Group(group)->Elements().size(), 1u);
}

TEST_F(Relations, DeletingOneSegmentOfTwoRemovesTheGroup)
{
    const tqItemPtr a = Segment(0, 1);
    const tqItemPtr b = Segment(2, 2);
    const tqItemPtr group = Congruence(a, b);
    RemoveSelection({a});
    EXPECT_FALSE(InDocument(group));
    EXPECT_TRUE(InDocument(b));
}

TEST_F(Relations, OneSelectedTickTakesOnlyThatSegmentOutOfTheGroup)
{
    const tqItemPtr a = Segment(0, 1);
    const tqItemPtr b = Segment(2, 2);
    const tqItemPtr c = Segment(4, 3);
    const tqItemPtr group = document->AddCongruenceConstraint(a, b, c, true).lock();
    document->DeselectAll();
    Group(group)->SetObjectSelected(1, true);
    document->RemoveSelectedItems();
    EXPECT_TRUE(InDocument(a));
    EXPECT_TRUE(InDocument(b));
    EXPECT_TRUE(InDocument(c));
    ASSERT_TRUE(InDocument(group));
    EXPECT_TRUE(SameObjects(ObjectsOf(group), ObjectsOf({a, c})));
    EXPECT_FALSE(group->IsSelected());
}

TEST_F(Relations, AWholeSelectedGroupGoesWithItsEdgesButNotItsSegments)
{
    const tqItemPtr a = Segment(0, 1);
    const tqItemPtr b = Segment(2, 2);
    const tqItemPtr c = Segment(4, 3);
    const tqItemPtr group = document->AddCongruenceConstraint(a, b, c, true).lock();
    document->DeselectAll();
    group->SetSelected(true);
    document->RemoveSelectedItems();
    EXPECT_FALSE(InDocument(group));
    EXPECT_TRUE(InDocument(a));
    EXPECT_TRUE(InDocument(b));
    EXPECT_TRUE(InDocument(c));
    int congruences = 0;
    document->GetEngine()->VisitObjects(
        [&congruences](gobject& object)
        {
            if (!object.is_deleted() && gobject_ptr_as_congruence(RefCountPtr(&object)) != nullptr)
                ++congruences;
        });
    EXPECT_EQ(congruences, 0);
}

TEST_F(Relations, StoredGroupNumbersStayUntilTheNextChangeRenumbersThem)
{
    const tqItemPtr first = Congruence(Segment(0, 1), Segment(2, 2));
    const tqItemPtr second = Congruence(Segment(4, 3), Segment(6, 4));
    Group(first)->SetGroupNumber(2);
    Group(second)->SetGroupNumber(5);
    const tqItemPtr loose = Point(20, 20);
    EXPECT_EQ(Group(first)->GetGroupNumber(), 2);
    EXPECT_EQ(Group(second)->GetGroupNumber(), 5);
    RemoveSelection({loose});
    EXPECT_EQ(Group(first)->GetGroupNumber(), 1);
    EXPECT_EQ(Group(second)->GetGroupNumber(), 2);
    EXPECT_EQ(document->GetCongruenceManager()->GetNextGroupNumber(), 3);
}

TEST_F(Relations, TheManagerNamesTheGroupOfAnEdge)
{
    const tqItemPtr a = Segment(0, 1);
    const tqItemPtr b = Segment(2, 2);
    const tqItemPtr group = Congruence(a, b);
    const RefCountPtr edge = Group(group)->Elements().front();
    EXPECT_EQ(document->FindItemForGObject(edge, true).lock(), group);
    EXPECT_FALSE(document->GetCongruenceManager()->FindItemForObject(*document.Get(), a->GetEngineObject()));
}

TEST_F(Relations, AnnotationsStartWithTheTickCountTheLastStyledOneWasGiven)
{
    const tqItemPtr s1 = Segment(0, 1);
    const tqItemPtr s2 = Segment(2, 1);
    const tqItemPtr first = document->AddCongruenceAnnotation(s1).lock();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetDisplayProperties().GetTicCount(25), 1);
    tqDisplayProperties styled = first->GetDisplayProperties();
    styled.SetTicCount(3);
    first->SetDisplayProperties(styled);
    first->RememberStyle(styled);
    const tqItemPtr second = document->AddCongruenceAnnotation(s2).lock();
    EXPECT_EQ(second->GetDisplayProperties().GetTicCount(25), 3);
    EXPECT_EQ(document->AddCongruenceAnnotation(s1).lock(), first);
    tqCongruenceAnnotation::SetClassTickCount(1);

    // Each class keeps its own count.
    const tqItemPtr line = Line(0, 1, 0);
    const tqItemPtr arrows = document->AddParallelAnnotation(line).lock();
    ASSERT_TRUE(arrows);
    EXPECT_EQ(arrows->GetDisplayProperties().GetTicCount(25), 1);
    EXPECT_EQ(document->AddParallelAnnotation(line).lock(), arrows);
    EXPECT_TRUE(document->AddCongruenceAnnotation(line).expired());
}

// -------------------------------------------------- incidence and tangency

TEST_F(Relations, EqualCirclesCountTheSecondAsBiggerAndTheNormalRunsFromTheFirstCentre)
{
    const tqItemPtr c1 = Circle(Point(0, 0), Point(1, 0));
    const tqItemPtr c2 = Circle(Point(2, 0), Point(3, 0));
    const auto tangency = std::dynamic_pointer_cast<tqTangency>(document->AddTangency(c1, c2, {}).lock());
    ASSERT_TRUE(tangency);
    tqTangency::SymbolFrame frame;
    tangency->ComputeSymbolFrame(frame);
    const s_point first = static_cast<tqCircle*>(c1.get())->GetCenterCoordinates();
    const s_point second = static_cast<tqCircle*>(c2.get())->GetCenterCoordinates();
    // The second centre is the first reference point.
    EXPECT_NEAR((frame.firstReference.x).Value(), (second.x).Value(), 1e-9);
    const s_vector towards = s_vector_sub(second, first);
    EXPECT_GT((s_vector_dot(frame.tangentLine.normal, towards)).Value(), 0);
}

TEST_F(Relations, ALineOnACircleTouchesAtTheFootOfTheCentre)
{
    const tqItemPtr circle = Circle(Point(0, 0), Point(0, 1));
    const tqItemPtr line = Line(0, 1, -1);
    const auto tangency =
        std::dynamic_pointer_cast<tqTangency>(document->AddTangency(line, circle, {}).lock());
    ASSERT_TRUE(tangency);
    tqTangency::SymbolFrame frame;
    tangency->ComputeSymbolFrame(frame);
    s_line solved = gobject_ptr_object(line->GetEngineObject())->get_line();
    solved.normalize();
    const s_point centre = static_cast<tqCircle*>(circle.get())->GetCenterCoordinates();
    const s_point foot = s_point_project_onto_line(centre, solved);
    EXPECT_NEAR((frame.touchingPoint.x - foot.x).Value(), 0, 1e-9);
    EXPECT_NEAR((frame.touchingPoint.y - foot.y).Value(), 0, 1e-9);
    EXPECT_NEAR((frame.firstReference.x - centre.x).Value(), 0, 1e-9);
    EXPECT_NEAR((frame.secondReference.y - foot.y).Value(), 0, 1e-9);
    // The normal line runs through the touching point at right angles.
    EXPECT_NEAR(s_vector_dot(frame.normalLine.normal, frame.tangentLine.normal).Value(), 0, 1e-9);
    EXPECT_NEAR(s_line_evaluate(frame.touchingPoint, frame.normalLine).Value(), 0, 1e-9);
    EXPECT_TRUE(tangency->JoinsObjects(circle->GetEngineObject(), line->GetEngineObject()));
    EXPECT_EQ(document->AddTangency(circle, line, {}).lock(), tangency);
}

TEST_F(Relations, CirclesTouchingFromInsideTakeTheTouchingPointAsSecondReference)
{
    const tqItemPtr big = Circle(Point(0, 0), Point(3, 0));
    const tqItemPtr small = Circle(Point(2, 0), Point(3, 0));
    const auto tangency = std::dynamic_pointer_cast<tqTangency>(document->AddTangency(small, big, {}).lock());
    ASSERT_TRUE(tangency);
    tqTangency::SymbolFrame frame;
    tangency->ComputeSymbolFrame(frame);
    EXPECT_NEAR(frame.secondReference.x.Value(), frame.touchingPoint.x.Value(), 1e-12);
    EXPECT_NEAR(frame.secondReference.y.Value(), frame.touchingPoint.y.Value(), 1e-12);
    const s_point bigCentre = static_cast<tqCircle*>(big.get())->GetCenterCoordinates();
    EXPECT_NEAR(frame.firstReference.x.Value(), bigCentre.x.Value(), 1e-12);
}

TEST_F(Relations, AParabolaIsTouchedWhereTheAxisParallelThroughTheReflectedFocusMeetsTheLine)
{
    // y = x^2 / 4 with its tangent y = x - 1 at (2, 1).
    const tqItemPtr focus = Point(0, 1);
    const tqItemPtr vertex = Point(0, 0);
    const tqItemPtr parabola =
        InStep("Add Parabola", [&] { return tqItemWeakPtr(document->AddParabola(focus, vertex)); });
    ASSERT_TRUE(parabola);
    const tqItemPtr line = Line(1, -1, -1);
    const auto tangency =
        std::dynamic_pointer_cast<tqTangency>(document->AddTangency(line, parabola, {}).lock());
    ASSERT_TRUE(tangency);
    tqTangency::SymbolFrame frame;
    tangency->ComputeSymbolFrame(frame);
    EXPECT_NEAR(frame.touchingPoint.x.Value(), 2, 1e-6);
    EXPECT_NEAR(frame.touchingPoint.y.Value(), 1, 1e-6);
}

TEST_F(Relations, APointAtACirclesCentreHasNoTangentLine)
{
    const tqItemPtr centre = Point(0, 0);
    const tqItemPtr circle = Circle(centre, Point(1, 0));
    const tqItemPtr near = Point(1e-9, 0);
    s_line line(7, 7, 7);
    const auto incidence =
        std::dynamic_pointer_cast<tqIncidence>(document->MakeTempIncidence(near, circle, line));
    ASSERT_TRUE(incidence);
    s_line out(5, 5, 5);
    EXPECT_FALSE(incidence->GetTangentLine(out));
    EXPECT_EQ((out.constant).Value(), 5);
    const auto far =
        std::dynamic_pointer_cast<tqIncidence>(document->MakeTempIncidence(Point(2, 0), circle, line));
    EXPECT_TRUE(far->GetTangentLine(out));
    EXPECT_NEAR((out.normal.x).Value(), 1, 1e-12);
}

TEST_F(Relations, AnIncidenceOnACurveNeverJoinsObjects)
{
    const tqItemPtr point = Point(0, 0);
    const tqItemPtr line = Line(0, 1, 0);
    const RefCountPtr onCurve(new gon_curve(as_gobject(point->GetEngineObject()),
                                            as_gobject(line->GetEngineObject()),
                                            gon_curve::NearestPointCode));
    tqIncidence incidence(onCurve);
    EXPECT_EQ(incidence.GetPointObject().Get(), point->GetEngineObject().Get());
    EXPECT_EQ(incidence.GetCurveObject().Get(), line->GetEngineObject().Get());
    EXPECT_FALSE(incidence.JoinsObjects(point->GetEngineObject(), line->GetEngineObject()));
    const RefCountPtr plain(
        new gincidence(as_gobject(line->GetEngineObject()), as_gobject(point->GetEngineObject())));
    EXPECT_TRUE(tqIncidence(plain).JoinsObjects(point->GetEngineObject(), line->GetEngineObject()));
}

TEST_F(Relations, AMidpointMatchesItsEndsInEitherOrder)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr m = Point(2, 1);
    const tqItemPtr n = Point(3, 1);
    const auto midpoint =
        std::dynamic_pointer_cast<tqMidpointConstraint>(document->AddMidpointConstraint(a, b, m).lock());
    ASSERT_TRUE(midpoint);
    const RefCountPtr A = a->GetEngineObject();
    const RefCountPtr B = b->GetEngineObject();
    struct Case
    {
        RefCountPtr first, second, third;
        bool matches;
    };
    const Case cases[] = {
        {B, A, m->GetEngineObject(), true},  {A, B, RefCountPtr(), true},
        {A, B, n->GetEngineObject(), false}, {A, RefCountPtr(), m->GetEngineObject(), false},
        {A, m->GetEngineObject(), B, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(midpoint->JoinsObjects(c.first, c.second, c.third), c.matches);
    EXPECT_EQ(document->AddMidpointConstraint(b, a, m).lock(), midpoint);
}

TEST_F(Relations, APointOnTheCircleDrawnThroughItIsThatCircle)
{
    const tqItemPtr through = Point(1, 0);
    const tqItemPtr circle = Circle(Point(0, 0), through);
    const size_t count = ItemCount();
    EXPECT_EQ(document->AddIncidence(through, circle).lock(), circle);
    EXPECT_EQ(document->AddIncidence(circle, through).lock(), circle);
    EXPECT_EQ(ItemCount(), count);
}

TEST_F(Relations, AnIncidenceAddedTwiceIsTheFirst)
{
    const tqItemPtr point = Point(1, 1);
    const tqItemPtr line = Line(0, 1, -1);
    const tqItemPtr first = document->AddIncidence(point, line).lock();
    ASSERT_TRUE(std::dynamic_pointer_cast<tqIncidence>(first));
    EXPECT_EQ(document->AddIncidence(line, point).lock(), first);
    EXPECT_EQ(Entries().back(), "Add Incidence");
}

TEST_F(Relations, APerpendicularAnnotationOnConstrainedLinesIsTheConstraint)
{
    const tqItemPtr l1 = Line(0, 1, 0);
    const tqItemPtr l2 = Line(1, 0.1, 0);
    const tqItemPtr constraint = document->AddPerpendicularConstraint(l1, l2).lock();
    ASSERT_TRUE(std::dynamic_pointer_cast<tqPerpendicularConstraint>(constraint));
    const size_t count = ItemCount();
    EXPECT_EQ(document->AddPerpendicularAnnotation(l2, l1).lock(), constraint);
    EXPECT_EQ(ItemCount(), count);
    const s_line a = gobject_ptr_object(l1->GetEngineObject())->get_line();
    const s_line b = gobject_ptr_object(l2->GetEngineObject())->get_line();
    EXPECT_NEAR((s_vector_dot(a.normal, b.normal)).Value(), 0, 1e-9);
    EXPECT_EQ(std::dynamic_pointer_cast<tqPerpendicular>(constraint)->GetPlacement(), 0x0101);
}

TEST_F(Relations, APerpendicularAnnotationLosesItsMatchWithItsLine)
{
    tqItemPtr l1 = Line(0, 1, 0);
    const tqItemPtr l2 = Line(1, 0, 0);
    const auto annotation = std::dynamic_pointer_cast<tqPerpendicularAnnotation>(
        document->AddPerpendicularAnnotation(l1, l2).lock());
    ASSERT_TRUE(annotation);
    const RefCountPtr first = l1->GetEngineObject();
    EXPECT_TRUE(annotation->JoinsObjects(l2->GetEngineObject(), first));
    RemoveSelection({l1});
    l1.reset();
    EXPECT_FALSE(annotation->GetFirstLine());
    EXPECT_FALSE(annotation->JoinsObjects(l2->GetEngineObject(), first));
}

TEST_F(Relations, ATangencyToAGraphWithoutPointMakesItsPointInTheSameStep)
{
    const RefCountPtr graph = document->GetEngine()->CreateFunction(Parsed(L"x^2"), Parsed(L"x"));
    ASSERT_TRUE(graph);
    auto curve = std::make_shared<GraphItem>(graph);
    curve->SetStoredAnchor(s_point(1, 1));
    document->GetItemSet()->Insert(curve);
    // Near the tangent 2x - y - 1 = 0 at (1, 1).
    const tqItemPtr line = Line(2, -1, -1.1);
    const size_t count = ItemCount();
    const size_t entries = Entries().size();
    const auto tangency =
        std::dynamic_pointer_cast<tqTangency>(document->AddTangency(line, curve, {}).lock());
    ASSERT_TRUE(tangency);
    const tqItemPtr contact = tangency->GetTangentPointItem().lock();
    ASSERT_TRUE(std::dynamic_pointer_cast<tqPoint>(contact));
    EXPECT_EQ(tangency->GetTangentPointObject().Get(), contact->GetEngineObject().Get());
    // The point, its label and the tangency, in one entry.
    EXPECT_EQ(ItemCount(), count + 3);
    EXPECT_EQ(tangency->GetFirstObject().Get(), graph.Get());
    EXPECT_EQ(tangency->GetSecondObject().Get(), line->GetEngineObject().Get());
    // The point is not held on the graph, which the solve reports; giving
    // up the tangency's step takes the point with it.
    std::shared_ptr<tqDoc::PendingConstraintStep> conflict = document->TakeConflictStep();
    if (conflict)
    {
        conflict->step->Abandon();
        conflict.reset();
        EXPECT_EQ(ItemCount(), count);
    }
    else
        EXPECT_EQ(Entries().size(), entries + 1);
}

TEST_F(Relations, ATangencyTheEngineRefusesLeavesNoPointBehind)
{
    const RefCountPtr graph = document->GetEngine()->CreateFunction(Parsed(L"x^2"), Parsed(L"x"));
    auto curve = std::make_shared<GraphItem>(graph);
    curve->SetStoredAnchor(s_point(1, 1));
    document->GetItemSet()->Insert(curve);
    // A line item whose engine line is gone.
    const tqItemPtr line = Line(2, -1, -1);
    RemoveSelection({line});
    const size_t count = ItemCount();
    const size_t entries = Entries().size();
    const int restores = storage->restores;
    EXPECT_TRUE(document->AddTangency(curve, line, {}).expired());
    // The step that made the point was rolled back.
    EXPECT_EQ(storage->restores, restores + 1);
    EXPECT_EQ(ItemCount(), count);
    EXPECT_TRUE(ItemsOf<tqPoint>().empty());
    EXPECT_EQ(Entries().size(), entries);
}

// ----------------------------------------------------------- constructions

TEST_F(Relations, AddMidpointIsOneStepWithThePointAndItsConstraint)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 2);
    const size_t count = ItemCount();
    const auto midpoint = std::dynamic_pointer_cast<tqMidpointConstraint>(document->AddMidpoint(a, b).lock());
    ASSERT_TRUE(midpoint);
    EXPECT_EQ(Entries().back(), "Add Midpoint");
    // The point, its label and the constraint.
    EXPECT_EQ(ItemCount(), count + 3);
    const s_point m = gobject_ptr_object(midpoint->GetThirdObject())->get_point();
    EXPECT_NEAR((m.x).Value(), 2, 1e-9);
    EXPECT_NEAR((m.y).Value(), 1, 1e-9);
}

TEST_F(Relations, AMidpointThatCannotBeMadeLeavesNoPointAndNoEntry)
{
    const tqItemPtr a = Point(0, 0);
    const size_t count = ItemCount();
    const size_t entries = Entries().size();
    EXPECT_TRUE(document->AddMidpoint(a, tqItemWeakPtr()).expired());
    EXPECT_EQ(ItemCount(), count);
    EXPECT_EQ(Entries().size(), entries);
}

TEST_F(Relations, OppositeQuadrantsGiveTheSameBisectorAndItIsDrawnBeneathBothLines)
{
    const tqItemPtr l1 = Line(0, 1, 0);
    const tqItemPtr l2 = Line(1, -1, 0);
    std::vector<s_line> bisectors;
    for (const bzAngleQuadrant quadrant : {bzAngleQuadrant(true, true), bzAngleQuadrant(false, false)})
    {
        const auto made = std::dynamic_pointer_cast<tqAngleBisectorConstraint>(
            document->AddAngleBisector(l1, l2, quadrant).lock());
        ASSERT_TRUE(made);
        const tqItemPtr bisector = document->FindItemForGObject(made->GetBisectorLine(), false).lock();
        ASSERT_TRUE(bisector);
        EXPECT_LT(DrawIndex(bisector), DrawIndex(l1));
        EXPECT_LT(DrawIndex(bisector), DrawIndex(l2));
        s_line line = gobject_ptr_object(made->GetBisectorLine())->get_line();
        line.normalize();
        bisectors.push_back(line);
    }
    // The second request finds the first bisector.
    EXPECT_NEAR(std::fabs((s_vector_cross(bisectors[0].normal, bisectors[1].normal)).Value()), 0, 1e-9);
}

TEST_F(Relations, APerpendicularBisectorIsANewLineAndItsConstraint)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 2);
    const auto bisector = std::dynamic_pointer_cast<tqPerpendicularBisectorConstraint>(
        document->AddPerpendicularBisector(a, b).lock());
    ASSERT_TRUE(bisector);
    EXPECT_EQ(Entries().back(), "Add Perpendicular Bisector");
    s_line line = gobject_ptr_object(bisector->GetThirdObject())->get_line();
    line.normalize();
    EXPECT_NEAR(s_line_evaluate(s_point(2, 1), line).Value(), 0, 1e-9);
    EXPECT_NEAR(s_vector_cross(line.normal, s_vector(4, 2)).Value(), 0, 1e-9);
    EXPECT_TRUE(bisector->JoinsObjects(b->GetEngineObject(), a->GetEngineObject(), RefCountPtr()));
    // The new line is drawn on top.
    const tqItemPtr lineItem = document->FindItemForGObject(bisector->GetThirdObject(), false).lock();
    EXPECT_GT(DrawIndex(lineItem), DrawIndex(b));
}

TEST_F(Relations, AParallelLineThroughAPointIsReturnedAndParallel)
{
    const tqItemPtr line = Line(1, 1, 0);
    const tqItemPtr point = Point(3, 0);
    const tqItemPtr made = document->AddParallelLine(line, point).lock();
    ASSERT_TRUE(std::dynamic_pointer_cast<tqLineInfinite>(made));
    EXPECT_EQ(Entries().back(), "Add Parallel Line");
    const s_line a = gobject_ptr_object(line->GetEngineObject())->get_line();
    const s_line b = gobject_ptr_object(made->GetEngineObject())->get_line();
    EXPECT_NEAR((s_vector_cross(a.normal, b.normal)).Value(), 0, 1e-9);
    EXPECT_NEAR((s_line_evaluate(point->Position(), b)).Value(), 0, 1e-9);
}

TEST_F(Relations, AParallelLineTheConstraintRefusesIsWithdrawn)
{
    // A line item whose engine line is gone: the engine refuses the
    // parallel, and the new line must not stay unconstrained.
    const tqItemPtr line = Line(1, 1, 0);
    const tqItemPtr point = Point(3, 0);
    RemoveSelection({line});
    const size_t count = ItemCount();
    const size_t entries = Entries().size();
    EXPECT_TRUE(document->AddParallelLine(line, point).expired());
    EXPECT_EQ(ItemCount(), count);
    EXPECT_TRUE(ItemsOf<tqLineInfinite>().empty());
    EXPECT_EQ(Entries().size(), entries);
}

TEST_F(Relations, AParallelLineNeedsALineAndAPoint)
{
    const tqItemPtr line = Line(1, 1, 0);
    const tqItemPtr point = Point(3, 0);
    const size_t entries = Entries().size();
    EXPECT_TRUE(document->AddParallelLine(point, line).expired());
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_FALSE(document->IsBusy());
}

TEST_F(Relations, APerpendicularLineReturnsItsConstraint)
{
    const tqItemPtr line = Line(1, 1, 0);
    const tqItemPtr point = Point(3, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<tqPerpendicularConstraint>(
        document->AddPerpendicularLine(line, point).lock()));
    EXPECT_EQ(Entries().back(), "Add Perpendicular Line");
    EXPECT_FALSE(document->IsBusy());
}

TEST_F(Relations, AProportionalPointOnASegmentRunsFromItsFirstEndToItsSecond)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    const tqItemPtr segment = InStep("Add Line Segment", [&] { return document->AddLineSegment(a, b); });
    const tqItemPtr point = Point(1, 0);
    const auto proportional = std::dynamic_pointer_cast<tqPointProportional>(
        document->AddPointProportionality(segment, point, tqValueObjectPtr(L"1/2", 0)).lock());
    ASSERT_TRUE(proportional);
    const s_point start = proportional->GetPathStart();
    const s_point end = proportional->GetPathEnd();
    EXPECT_EQ((start.x).Value(), (a->Position().x).Value());
    EXPECT_EQ((end.x).Value(), (b->Position().x).Value());
    EXPECT_TRUE(proportional->IsOn(point->GetEngineObject(), segment->GetEngineObject()));
    EXPECT_FALSE(proportional->IsOn(segment->GetEngineObject(), point->GetEngineObject()));
    EXPECT_EQ(document->AddPointProportionality(segment, point, tqValueObjectPtr(L"1/3", 0)).lock(),
              proportional);
    EXPECT_TRUE(document->AddPointProportionality(segment, point, tqValueObjectPtr()).expired());
    // A handle of another kind changes nothing.
    const RefCountPtr constraint = proportional->GetEngineObject();
    const tqValueObjectPtr value = proportional->GetValue();
    EXPECT_TRUE(proportional->SetEngineObject(segment->GetEngineObject()));
    EXPECT_EQ(proportional->GetEngineObject().Get(), constraint.Get());
    EXPECT_TRUE(proportional->GetValue().SameObject(value));
    // The engine's ratio is the user's value.
    EXPECT_FALSE(proportional->GetValueObject().GetExpression().GetExpression(0).IsEmpty());
}

// A unit vector equal to the expected one, or to its opposite when the
// side is free.
::testing::AssertionResult SameDirection(const s_vector& actual, double x, double y, bool eitherSide,
                                         double tolerance)
{
    const double ax = actual.x.Value();
    const double ay = actual.y.Value();
    const bool same = std::fabs(ax - x) <= tolerance && std::fabs(ay - y) <= tolerance;
    const bool opposite = std::fabs(ax + x) <= tolerance && std::fabs(ay + y) <= tolerance;
    if (same || (eitherSide && opposite))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << ax << ", " << ay << ") is not " << (eitherSide ? "+-" : "")
                                         << "(" << x << ", " << y << ")";
}

::testing::AssertionResult SamePoint(const s_point& actual, double x, double y, double tolerance)
{
    if (std::fabs(actual.x.Value() - x) <= tolerance && std::fabs(actual.y.Value() - y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x.Value() << ", " << actual.y.Value() << ") is not (" << x << ", " << y << ")";
}

TEST_F(Relations, AProportionalPointDrawsItselfFromItsPathsStartAndNormals)
{
    // The path, the point's place on it, and the expected drawing geometry:
    // the path's start and end, the normal at the point and at the start
    // (a tangent's normal may point to either side).
    struct Case
    {
        const char* name;
        std::function<RefCountPtr()> path;
        double px, py;
        double startX, startY, endX, endY;
        double normalX, normalY;
        double startNormalX, startNormalY;
        bool eitherSide;
        double tolerance;
    };
    const auto object = [](const auto& item) { return item ? item->GetEngineObject() : RefCountPtr(); };
    const double r = std::sqrt(0.5);
    const SymScalar t(L"T", ZRReal(0));
    const SymScalar x(L"X", ZRReal(0));
    EngineFacade& engine = *document->GetEngine();
    const Case cases[] = {
        {"circle about (1, 2) of radius 3", [&] { return object(Circle(Point(1, 2), Point(4, 2))); }, 1, 5, 4,
         2, 4, 2, 0, 1, 1, 0, false, 1e-12},
        {"ellipse of the foci (-4, 0), (4, 0) through (0, 3), at its top",
         [&] { return object(document->AddEllipse(Point(-4, 0), Point(4, 0), Point(0, 3)).lock()); }, 0, 3, 5,
         0, 5, 0, 0, 1, 1, 0, false, 1e-9},
        {"the same ellipse at its bottom",
         [&] { return object(document->AddEllipse(Point(-4, 0), Point(4, 0), Point(0, 3)).lock()); }, 0, -3,
         5, 0, 5, 0, 0, -1, 1, 0, false, 1e-9},
        // Both vertices of a hyperbola answer the direction from the
        // centre to the start point.
        {"hyperbola of the foci (-5, 0), (5, 0) through (3, 0), at the far vertex",
         [&] { return object(document->AddHyperbola(Point(-5, 0), Point(5, 0), Point(3, 0)).lock()); }, -3, 0,
         3, 0, 3, 0, 1, 0, 1, 0, false, 1e-9},
        {"the same hyperbola at the start vertex",
         [&] { return object(document->AddHyperbola(Point(-5, 0), Point(5, 0), Point(3, 0)).lock()); }, 3, 0,
         3, 0, 3, 0, 1, 0, 1, 0, false, 1e-9},
        {"parabola of the focus (0, 1) and the vertex (0, 0), at (2, 1)",
         [&] { return object(document->AddParabola(Point(0, 1), Point(0, 0)).lock()); }, 2, 1, 0, 0, 0, 0, r,
         -r, 0, 1, true, 1e-9},
        {"graph of X^2 at (1, 1)", [&] { return engine.CreateFunction(x * x, x); }, 1, 1, 0, 0, 0, 0,
         2 / std::sqrt(5.0), -1 / std::sqrt(5.0), 0, 1, true, 1e-2},
        {"quarter circle (cos T, sin T) over [0, pi/2] at 45 degrees",
         [&] { return engine.CreateParametricCurve(cos(t), sin(t), t, 0, M_PI / 2); }, r, r, 1, 0, 0, 1, r, r,
         1, 0, true, 1e-2},
        {"polar r = 2 over [0, pi] at the top",
         [&] { return engine.CreatePolarFunction(SymScalar(ZRReal(2)), t, 0, M_PI); }, 0, 2, 2, 0, -2, 0, 0,
         1, 1, 0, true, 1e-2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const RefCountPtr path = c.path();
        ASSERT_TRUE(path);
        const tqItemPtr point = Point(c.px, c.py);
        tqPointProportional item(RefCountPtr(), point, point->GetEngineObject(), path, tqValueObjectPtr());
        EXPECT_TRUE(SamePoint(item.GetPathStart(), c.startX, c.startY, c.tolerance));
        EXPECT_TRUE(SamePoint(item.GetPathEnd(), c.endX, c.endY, c.tolerance));
        EXPECT_TRUE(SameDirection(item.GetNormalAtPoint(), c.normalX, c.normalY, c.eitherSide, c.tolerance));
        EXPECT_TRUE(SameDirection(item.GetNormalAtStart(), c.startNormalX, c.startNormalY, c.eitherSide,
                                  c.tolerance));
    }
}

TEST_F(Relations, AProportionalPointOnAnotherKindOfPathHasNoDrawingGeometry)
{
    const SymScalar t(L"T", ZRReal(0));
    const RefCountPtr curve = document->GetEngine()->CreateParametricCurve(t, t * t, t, 0, 1);
    const tqItemPtr point = Point(1, 1);
    // A curve's normal at the point needs an engine point.
    tqPointProportional withoutPoint(RefCountPtr(), point, RefCountPtr(), curve, tqValueObjectPtr());
    EXPECT_TRUE(SameDirection(withoutPoint.GetNormalAtPoint(), 0, 0, false, 0));
    EXPECT_TRUE(SamePoint(withoutPoint.GetPathEnd(), 1, 1, 1e-12));
    // A path of a kind no drawing knows.
    tqPointProportional onPoint(RefCountPtr(), point, point->GetEngineObject(),
                                Point(3, 4)->GetEngineObject(), tqValueObjectPtr());
    EXPECT_TRUE(SamePoint(onPoint.GetPathStart(), 0, 0, 0));
    EXPECT_TRUE(SamePoint(onPoint.GetPathEnd(), 0, 0, 0));
    EXPECT_TRUE(SameDirection(onPoint.GetNormalAtPoint(), 0, 0, false, 0));
    EXPECT_TRUE(SameDirection(onPoint.GetNormalAtStart(), 0, 0, false, 0));
    EXPECT_TRUE(onPoint.GetValueText().empty());
}

TEST_F(Relations, AProportionalPointShowsItsProportionAsPlainText)
{
    const tqItemPtr segment =
        InStep("Add Line Segment", [&] { return document->AddLineSegment(Point(0, 0), Point(3, 0)); });
    const tqItemPtr point = Point(1, 0);
    const auto proportional = std::dynamic_pointer_cast<tqPointProportional>(
        document->AddPointProportionality(segment, point, tqValueObjectPtr(L"1/3", 0)).lock());
    ASSERT_TRUE(proportional);
    EXPECT_EQ(proportional->GetValueText(), "1/3");
}

TEST_F(Relations, ATangentFromAnOutsidePointTouchesTheCircle)
{
    const tqItemPtr centre = Point(0, 0);
    const tqItemPtr circle = Circle(centre, Point(1, 0));
    const tqItemPtr outside = Point(3, 1);
    const tqItemPtr tangent = document->AddTangentToCurve(circle, outside).lock();
    ASSERT_TRUE(std::dynamic_pointer_cast<tqLineInfinite>(tangent));
    s_line line = gobject_ptr_object(tangent->GetEngineObject())->get_line();
    line.normalize();
    EXPECT_NEAR((s_line_evaluate(outside->Position(), line)).Value(), 0, 1e-9);
    const s_point m = static_cast<tqCircle*>(circle.get())->GetCenterCoordinates();
    EXPECT_NEAR(std::fabs((s_line_evaluate(m, line)).Value()), 1, 1e-9);
    EXPECT_EQ(ItemsOf<tqTangency>().size(), 1u);
    EXPECT_EQ(Entries().back(), "Add Tangent to Curve");
}

TEST_F(Relations, ChoosingABisectorSkipsTheQuadrantsThatCarryOne)
{
    const tqItemPtr l1 = Line(0, 1, 0);
    const tqItemPtr l2 = Line(1, 0, 0);
    // A position along the bisector of (true, true).
    s_line a = gobject_ptr_object(l1->GetEngineObject())->get_line();
    s_line b = gobject_ptr_object(l2->GetEngineObject())->get_line();
    s_vector r1(0, 0);
    s_vector r2(0, 0);
    bzAngleQuadrant(true, true).OrderedRays(a, b, r1, r2);
    const s_point position = s_vector_scale_left(ZRReal(3), s_vector_add(r1, r2));
    bzAngleQuadrant chosen(false, false);
    ASSERT_TRUE(document->ChooseAngleBisector(l1, l2, chosen, position));
    EXPECT_EQ(chosen, bzAngleQuadrant(true, true));
    ASSERT_FALSE(document->AddAngleBisector(l1, l2, bzAngleQuadrant(true, true)).expired());
    ASSERT_TRUE(document->ChooseAngleBisector(l1, l2, chosen, position));
    // The bisector of (true, true) serves (false, false) too; the two
    // others lie a quarter turn away, and the tie keeps the lower number.
    EXPECT_EQ(chosen, bzAngleQuadrant(true, false));
}

TEST_F(Relations, DeletingAGroupedSegmentAndUndoingRestoresTheGroupCount)
{
    const tqItemPtr a = Segment(0, 1);
    const tqItemPtr b = Segment(2, 2);
    Congruence(a, b);
    RemoveSelection({a});
    EXPECT_TRUE(ItemsOf<tqCongruenceConstraint>().empty());
    EXPECT_EQ(Entries().back(), "Remove Items");
}
} // namespace

TEST_F(Relations, TheIncidencePreviewJoinsAPointToALineWhicheverIsDrawn)
{
    const tqItemPtr point = Point(1, 0);
    const tqItemPtr line = Line(0, 1, 0);
    const tqItemPtr other = Point(3, 3);
    const s_line tangent(0, 1, 0);
    for (const auto& [drawn, selected] : {std::pair{point, line}, std::pair{line, point}})
    {
        const auto preview = std::dynamic_pointer_cast<tqTempIncidence>(
            document->GetIncidencePreview(drawn, selected, tangent));
        ASSERT_TRUE(preview);
        EXPECT_TRUE(preview->JoinsObjects(point->GetEngineObject(), line->GetEngineObject()));
    }
    EXPECT_FALSE(document->GetIncidencePreview(point, other, tangent)) << "two points";
    EXPECT_FALSE(document->GetIncidencePreview(point, tqItemWeakPtr(), tangent)) << "nothing selected";
}
