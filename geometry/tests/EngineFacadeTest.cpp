#include "geometry/engine/EngineFacade.h"

#include "algebra/poly/SymFunction.h"
#include "geometry/engine/SymCountValue.h"
#include "geometry/engine/SymCountedObject.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymbolicEdgeReplacer.h"
#include "geometry/engine/ZRObjectCreationHandler.h"
#include "geometry/engine/ZRVariableChangeHandler.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/SolverTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Records every object the facade reports deleted, by name.
class deletion_log : public ZRObjectCreationHandler
{
public:
    void OnObjectDeleted(const RefCountPtr& object) override
    {
        names.push_back(as_gobject(object)->name_text());
    }
    void OnObjectCreated(const RefCountPtr&, const RefCountPtr&) override {}

    std::vector<std::wstring> names;
};

class EngineFacadeTest : public ::testing::Test
{
protected:
    RefCountPtr AddPoint(double x, double y)
    {
        RefCountPtr handle;
        facade.CreatePoint(handle, Point(x, y), true);
        return handle;
    }

    std::wstring NextPointName()
    {
        RefCountPtr next = AddPoint(0, 0);
        return as_gobject(next)->name_text();
    }

    EngineFacade facade;
};
} // namespace

TEST_F(EngineFacadeTest, ResolvesAnEmptyGraph)
{
    EXPECT_EQ(facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_FALSE(facade.PlanChanged());
    EXPECT_FALSE(facade.HasUndeterminedObjects());
}

TEST_F(EngineFacadeTest, CreatedPointHoldsItsPositionAndTheFirstPointName)
{
    const RefCountPtr a = AddPoint(3, 4);
    const RefCountPtr b = AddPoint(5, 6);
    auto* point = static_cast<SymGPoint*>(as_gobject(a));
    EXPECT_EQ(point->name_text(), L"A");
    EXPECT_EQ(as_gobject(b)->name_text(), L"B");
    ExpectPoint(point->GetPoint(), 3, 4);
    EXPECT_NEAR(point->get_point().x.Value(), 3, 1e-12);
    EXPECT_NEAR(point->get_point().y.Value(), 4, 1e-12);
    EXPECT_EQ(point->Context(), facade.FormulaContext());
    // New points go to the front of the objects list.
    EXPECT_EQ(facade.IndexOfObject(b), 0);
    EXPECT_EQ(facade.IndexOfObject(a), 1);
}

TEST_F(EngineFacadeTest, UnnamedPointByCommand)
{
    RefCountPtr handle;
    facade.CreatePointByCommand(handle, SymScalar(1), SymScalar(2), false);
    EXPECT_TRUE(as_gobject(handle)->name_text().empty());
    EXPECT_EQ(facade.IndexOfObject(handle), 0);
}

TEST_F(EngineFacadeTest, RefusesNullAndForeignObjects)
{
    EngineFacade other;
    RefCountPtr foreign;
    other.CreatePoint(foreign, Point(1, 1), true);
    const RefCountPtr own = AddPoint(0, 0);
    const RefCountPtr none;
    const RefCountPtr unregistered(new SymGPoint(nullptr, Point(0, 0)));
    for (const RefCountPtr* h : std::vector<const RefCountPtr*>{&foreign, &none, &unregistered})
    {
        EXPECT_EQ(facade.IndexOfObject(*h), -1);
        EXPECT_FALSE(facade.Select(*h));
        EXPECT_FALSE(facade.MoveObjectToIndex(*h, 0));
        EXPECT_FALSE(facade.RemoveObject(*h, nullptr, true));
        EXPECT_FALSE(facade.RemoveEdgesBetween(own, *h, nullptr));
    }
    EXPECT_FALSE(facade.SetObjectName(none, ZRName::FromText(L"Q")));
    EXPECT_EQ(facade.IndexOfObject(own), 0);
    EXPECT_EQ(other.IndexOfObject(foreign), 0);
}

TEST_F(EngineFacadeTest, TwentySeventhPointIsAA)
{
    std::wstring name;
    for (int i = 0; i < 27; ++i)
        name = NextPointName();
    EXPECT_EQ(name, L"AA");
}

struct removal_case
{
    const char* what;
    int removed;
    const wchar_t* next;
};

class PointNameAfterRemoval : public EngineFacadeTest, public ::testing::WithParamInterface<removal_case>
{
};

TEST_P(PointNameAfterRemoval, OffersOnlyTheNewestFreedLetters)
{
    std::vector<RefCountPtr> points;
    for (int i = 0; i < 3; ++i)
        points.push_back(AddPoint(i, 0));
    EXPECT_TRUE(facade.RemoveObject(points[static_cast<size_t>(GetParam().removed)], nullptr, false));
    EXPECT_EQ(NextPointName(), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointNameAfterRemoval,
                         ::testing::Values(removal_case{"newest", 2, L"C"}, removal_case{"middle", 1, L"D"}));

TEST_F(EngineFacadeTest, RemovingAPointRemovesItsDependantsAndReportsEachOnce)
{
    const RefCountPtr a = AddPoint(0, 0);
    const RefCountPtr b = AddPoint(1, 0);
    RefCountPtr link(new stub_edge(as_gobject(a), as_gobject(b)));
    as_gobject(link)->set_name(ZRName::FromText(L"d"));
    RefCountPtr dependant(new stub_vertex(L"M"));
    static_cast<stub_vertex*>(as_gobject(dependant))->depends_on.push_back(as_gobject(a));
    facade.Engine().add_object(as_gobject(link));
    facade.Engine().add_object(as_gobject(dependant));
    deletion_log log;
    EXPECT_TRUE(facade.RemoveObject(a, &log, true));
    // In the order of the objects list: A (at the front), the edge, M.
    EXPECT_EQ(log.names, (std::vector<std::wstring>{L"A", L"d", L"M"}));
    EXPECT_EQ(facade.IndexOfObject(a), -1);
    EXPECT_EQ(facade.IndexOfObject(link), -1);
    EXPECT_EQ(facade.IndexOfObject(b), 0);
    EXPECT_EQ(NextPointName(), L"A");
}

TEST_F(EngineFacadeTest, RemovingTheSelectionAndTheEdgesBetweenTwoObjects)
{
    const RefCountPtr a = AddPoint(0, 0);
    const RefCountPtr b = AddPoint(1, 0);
    const RefCountPtr c = AddPoint(2, 0);
    RefCountPtr ab(new stub_edge(as_gobject(a), as_gobject(b)));
    RefCountPtr ac(new stub_edge(as_gobject(a), as_gobject(c)));
    facade.Engine().add_object(as_gobject(ab));
    facade.Engine().add_object(as_gobject(ac));
    EXPECT_TRUE(facade.RemoveEdgesBetween(a, b, nullptr));
    EXPECT_EQ(facade.IndexOfObject(ab), -1);
    EXPECT_NE(facade.IndexOfObject(ac), -1);
    EXPECT_TRUE(facade.Select(c));
    facade.RemoveSelected(nullptr, false);
    EXPECT_EQ(facade.IndexOfObject(c), -1);
    EXPECT_EQ(facade.IndexOfObject(ac), -1);
    EXPECT_NE(facade.IndexOfObject(a), -1);
    EXPECT_FALSE(as_gobject(a)->is_selected());
}

TEST_F(EngineFacadeTest, MovesAndVisitsInListOrder)
{
    const RefCountPtr a = AddPoint(0, 0);
    AddPoint(1, 0);
    AddPoint(2, 0);
    EXPECT_TRUE(facade.MoveObjectToIndex(a, 0));
    std::wstring order;
    facade.VisitObjects([&order](gobject& object) { order += object.name_text(); });
    EXPECT_EQ(order, L"ACB");
}

TEST_F(EngineFacadeTest, FreePointResolvesAndFollowsItsDrag)
{
    const RefCountPtr a = AddPoint(3, 4);
    auto* point = static_cast<SymGPoint*>(as_gobject(a));
    ASSERT_EQ(facade.ResolveConstraints(false), EngineFacade::Solved);
    ASSERT_EQ(facade.Engine().plan().Count(), 1);
    ExpectPoint(point->GetPoint(), 3, 4);
    EXPECT_FALSE(point->GetPoint().X().Node()->IsConstant());
    // The drag moves the point; the next resolution makes its variables
    // again, at the new position.
    point->translate(s_vector(1, 2));
    ASSERT_EQ(facade.ResolveConstraints(false), EngineFacade::Solved);
    ExpectPoint(point->GetPoint(), 4, 6);
    EXPECT_NEAR(point->get_point().x.Value(), 4, 1e-12);
    EXPECT_NEAR(point->get_point().y.Value(), 6, 1e-12);
}

TEST_F(EngineFacadeTest, FreePointsAreNamedFromTheFirstAgainInEveryResolution)
{
    const RefCountPtr points[] = {AddPoint(1, 2), AddPoint(4, 6), AddPoint(1, 5)};
    for (int pass = 0; pass < 2; ++pass)
    {
        ASSERT_EQ(facade.ResolveConstraints(false), EngineFacade::Solved);
        // The plan's order decides which point comes first.
        std::vector<SymPoint> exact;
        for (const RefCountPtr& point : points)
            exact.push_back(static_cast<SymGPoint*>(as_gobject(point))->GetPoint());
        int withOwnCoordinates = 0;
        for (const SymPoint& p : exact)
            withOwnCoordinates += p.X().Contains(SymScalar(std::wstring(L"u[0]"), ZRReal(0)), false) &&
                                  !p.X().Contains(SymScalar(std::wstring(L"d[0]"), ZRReal(0)), false) &&
                                  !p.X().Contains(SymScalar(std::wstring(L"d[1]"), ZRReal(0)), false);
        EXPECT_EQ(withOwnCoordinates, 1);
        for (const wchar_t* name : {L"d[0]", L"\u03B8[0]", L"d[1]", L"\u03B8[1]"})
        {
            const SymScalar variable(std::wstring(name), ZRReal(0));
            int holders = 0;
            for (const SymPoint& p : exact)
                holders += p.X().Contains(variable, false) ? 1 : 0;
            EXPECT_EQ(holders, 1) << pass;
        }
        ExpectPoint(exact[1], 4, 6);
        ExpectPoint(exact[2], 1, 5);
    }
}

TEST_F(EngineFacadeTest, ResolutionFromInsideAResolutionAnswersBusy)
{
    struct reentrant : ZRVariableChangeHandler
    {
        explicit reentrant(EngineFacade& facade) : facade(facade) {}
        void OnVariablesChanged(int) override { inner = facade.ResolveConstraints(false); }
        EngineFacade& facade;
        int32_t inner = 0;
    };
    auto handler = std::make_unique<reentrant>(facade);
    reentrant* probe = handler.get();
    facade.SetVariableChangeHandler(std::move(handler));
    EXPECT_EQ(facade.ResolveConstraints(false), EngineFacade::Solved);
    EXPECT_EQ(probe->inner, EngineFacade::ResolveBusy);
}

TEST_F(EngineFacadeTest, UpdateVariablesReportsOnlyWhatChanged)
{
    std::vector<int> reasons;
    facade.SetVariableChangeHandler(std::make_unique<reason_log>(reasons));
    facade.UpdateVariables(false);
    facade.UpdateVariables(false);
    facade.UpdateVariables(true);
    EXPECT_EQ(reasons, (std::vector<int>{1, 2}));
}

TEST_F(EngineFacadeTest, StructuralChangeAndResolutionEndADragPhase)
{
    facade.Engine().save_graph();
    AddPoint(0, 0);
    EXPECT_FALSE(facade.Engine().is_saved());
    facade.Engine().save_graph();
    facade.ResolveConstraints(true);
    EXPECT_FALSE(facade.Engine().is_saved());
    EXPECT_FALSE(facade.PlanChanged());
}

struct distance_name_case
{
    const char* what;
    std::vector<const wchar_t*> variables;
    const wchar_t* first;
};

class DistanceName : public EngineFacadeTest, public ::testing::WithParamInterface<distance_name_case>
{
};

TEST_P(DistanceName, SkipsDocumentVariables)
{
    std::vector<SymScalar> table;
    for (const wchar_t* name : GetParam().variables)
        table.push_back(Variable(name, 1));
    facade.SetVariables(table);
    ZRName name;
    facade.NextName(name, EngineFacade::DistanceNames, true);
    EXPECT_EQ(name.Text(), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DistanceName,
    ::testing::Values(distance_name_case{"none", {}, L"a"}, distance_name_case{"a", {L"a"}, L"b"},
                      distance_name_case{
                          "a to h", {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h"}, L"a[0]"}));

struct first_name_case
{
    const char* what;
    int32_t type;
    const wchar_t* first;
};

class FirstName : public EngineFacadeTest, public ::testing::WithParamInterface<first_name_case>
{
};

TEST_P(FirstName, ComesFromTheTypesGenerator)
{
    ZRName name;
    EXPECT_EQ(facade.NextName(name, GetParam().type, true).Text(), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstName,
    ::testing::Values(first_name_case{"angle", 1, L"\u03B8"}, first_name_case{"radius", 2, L"r"},
                      first_name_case{"ratio", 9, L"t"}, first_name_case{"m", 3, L"m[0]"},
                      first_name_case{"torque", 22, L"\u03C4"}, first_name_case{"no generator", 5, L""}));

TEST_F(EngineFacadeTest, SecondAngleNameIsPhiOnceThetaIsAVariable)
{
    facade.SetVariables({Variable(L"\u03B8", 1)});
    ZRName name;
    EXPECT_EQ(facade.NextName(name, 1, true).Text(), L"\u03C6");
}

TEST_F(EngineFacadeTest, CoordinateNamesSkipTakenSubscriptsAndComeBack)
{
    std::vector<ZRName> names;
    ASSERT_TRUE(facade.NextNameArray(EngineFacade::CoordinateNames, names));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].Text() + names[1].Text(), L"x[0]y[0]");
    facade.SetVariables({Variable(L"x[0]", 1), Variable(L"y[0]", 2)});
    facade.NextNameArray(EngineFacade::CoordinateNames, names);
    EXPECT_EQ(names[0].Text() + names[1].Text(), L"x[1]y[1]");
    facade.SetVariables({});
    facade.NextNameArray(EngineFacade::CoordinateNames, names);
    EXPECT_EQ(names[0].Text() + names[1].Text(), L"x[0]y[0]");
    EXPECT_FALSE(facade.NextNameArray(3, names));
    EXPECT_EQ(names[0].Text(), L"x[0]");
}

TEST_F(EngineFacadeTest, ResultNamesAreClaimed)
{
    ZRName name;
    EXPECT_EQ(facade.NextResultName(name).Text(), L"z[0]");
    EXPECT_EQ(facade.NextResultName(name).Text(), L"z[1]");
    EXPECT_EQ(facade.ClaimResultName(name, ZRName::FromText(L"q")).Text(), L"q");
    EXPECT_EQ(facade.ClaimResultName(name, ZRName::FromText(L"z[1]")).Text(), L"z[2]");
}

TEST_F(EngineFacadeTest, DocumentFunctionTakesItsName)
{
    std::vector<int> reasons;
    facade.SetVariableChangeHandler(std::make_unique<reason_log>(reasons));
    facade.SetFunctions({SymFunction(new SymGenericFunction(ZRName::FromText(L"f"), SymFunction(), false))});
    ZRName name;
    EXPECT_EQ(facade.NextName(name, 21, true).Text(), L"g");
    ASSERT_FALSE(reasons.empty());
    EXPECT_EQ(reasons.back(), ZRVariableChangeHandler::BindingsRebuilt);
}

TEST_F(EngineFacadeTest, AnswersItsVariablesAndFunctionsInNameOrder)
{
    const SymScalar b = Variable(L"b", 2);
    const SymScalar a = Variable(L"a", 1);
    facade.SetVariables({b, a});
    const std::vector<SymScalar> variables = facade.GetVariables();
    ASSERT_EQ(variables.size(), 2u);
    EXPECT_EQ(variables[0].Node(), a.Node()) << "the engine's own variable";
    EXPECT_EQ(variables[1].Node(), b.Node());
    EXPECT_TRUE(facade.GetFunctions().empty());
}

// Known names become the document's own objects; new names stay the
// expression's and are not registered.
TEST_F(EngineFacadeTest, ConsolidatingNamesRegistersNothing)
{
    const SymScalar a = Variable(L"a", 3);
    facade.SetVariables({a});
    SymScalar expression = Variable(L"a", 1) * Variable(L"k", 1);
    facade.ConsolidateNames(expression);
    bool found = false;
    facade.DocumentVariables().Lookup(L"k", found);
    EXPECT_FALSE(found);
    EXPECT_EQ(facade.GetVariables().size(), 1u);
    EXPECT_NEAR(expression.PerformedWithEvaluatedIVs().Node()->Evaluate().Value(), 3, 1e-12);
}

TEST_F(EngineFacadeTest, HooksItsPartsIntoTheEngine)
{
    EXPECT_EQ(facade.Formulas().Engine(), &facade.Engine());
    EXPECT_EQ(facade.Engine().get_formulas(), &facade.Formulas());
    EXPECT_EQ(facade.Engine().get_symbolic_context(), facade.FormulaContext());
    auto* replacer = dynamic_cast<SymbolicEdgeReplacer*>(facade.Engine().get_replacer());
    ASSERT_NE(replacer, nullptr);
    // An empty figure offers nothing to rewrite: a stuck solve would go on
    // to the later fallbacks with the graph unchanged.
    EXPECT_FALSE(replacer->replace(facade.Engine()));
}

namespace
{
// Logs "t" and "p" with its name when told to touch and push its values.
template <class Base>
class value_reporter : public Base
{
public:
    template <class... Args>
    explicit value_reporter(std::vector<std::wstring>* log, Args&&... args)
        : Base(std::forward<Args>(args)...), log(log)
    {
    }
    void touch_values() override { log->push_back(L"t" + this->name_text()); }
    void push_values() override { log->push_back(L"p" + this->name_text()); }

    std::vector<std::wstring>* log;
};
} // namespace

TEST_F(EngineFacadeTest, RefreshObjectValuesReportsTheObjectItsFollowersAndItsEdges)
{
    std::vector<std::wstring> log;
    using reporting_vertex = value_reporter<stub_vertex>;
    using reporting_edge = value_reporter<stub_edge>;
    std::vector<RefCountPtr> held;
    auto add = [this, &held](gobject* object, const wchar_t* name) {
        object->set_name(ZRName::FromText(name));
        held.emplace_back(object);
        facade.Engine().add_object(object);
        return object;
    };
    gobject* o = add(new reporting_vertex(&log, L"O"), L"O");
    gobject* image = add(new reporting_vertex(&log, L"I"), L"I");
    gobject* dependant = add(new reporting_vertex(&log, L"D"), L"D");
    gobject* other = add(new reporting_vertex(&log, L"R"), L"R");
    // The incident list runs by ascending ce type: distance (25), then
    // dependency (28), then image (29).
    add(new reporting_edge(&log, o, image, graph_kind::gimage, 29), L"i");
    add(new reporting_edge(&log, dependant, o, graph_kind::gdependency, 28), L"e");
    add(new reporting_edge(&log, o, other, graph_kind::gdistance, 25), L"d");

    std::vector<int> reasons;
    facade.SetVariableChangeHandler(std::make_unique<reason_log>(reasons));
    facade.UpdateVariables(false);
    reasons.clear();
    ASSERT_TRUE(facade.RefreshObjectValues(held[0]));
    EXPECT_EQ(log, (std::vector<std::wstring>{L"tO", L"pO", L"td", L"pd", L"tD", L"pD", L"te", L"pe", L"tI",
                                              L"pI", L"ti", L"pi"}));
    // The far end of a plain constraint does not report.
    facade.UpdateVariables(false);
    EXPECT_EQ(reasons, (std::vector<int>{ZRVariableChangeHandler::ValuesReread}));

    EngineFacade foreign;
    RefCountPtr stranger;
    foreign.CreatePoint(stranger, Point(0, 0), true);
    log.clear();
    EXPECT_FALSE(facade.RefreshObjectValues(stranger));
    EXPECT_FALSE(facade.RefreshObjectValues(RefCountPtr()));
    EXPECT_TRUE(log.empty());
}

namespace
{
// What a counted object was told.
struct count_calls
{
    bool from_value = false;
    double value = 0;
    bool new_count = false;
    int adjusted = 0;
};

class counted_vertex : public stub_vertex, public SymCountedObject
{
public:
    counted_vertex(int32_t kind, int32_t points, const SymScalar& n) : stub_vertex(L"N", kind, 0), points(points), n(n)
    {
    }
    int32_t ExplicitPointCount() const override { return points; }
    SymScalar CountExpression() const override { return n; }
    void SetCountFromValue(const ZRReal& value) override
    {
        calls.from_value = true;
        calls.value = value.Value();
    }
    void SetCount(const SymScalar& count) override
    {
        calls.new_count = true;
        n = count;
    }
    void AdjustToCount(EngineFacade&) override { ++calls.adjusted; }

    int32_t points;
    SymScalar n;
    count_calls calls;
};

class count_edge : public stub_edge, public SymCountValue
{
public:
    count_edge(gobject* owner, const SymScalar& value, int32_t count)
        : stub_edge(owner, nullptr, graph_kind::gcount, 46), value(value), count(count)
    {
    }
    const SymScalar& CountValue() const override { return value; }
    int32_t IntegerCount() const override { return count; }

    SymScalar value;
    int32_t count;
};

enum class count_source
{
    shared,     // the edge holds the object's own count expression
    equal,      // an equal expression of its own
    other,      // a different number
    variable,   // the object counts by a variable, the edge by a number
};

struct count_case
{
    const char* what;
    int32_t kind;
    int32_t points;
    int32_t edge_count;
    count_source source;
    bool from_value;
    bool new_count;
};

class CountedObjectSync : public EngineFacadeTest, public ::testing::WithParamInterface<count_case>
{
};
} // namespace

TEST_P(CountedObjectSync, FollowsTheCountEdgeWhenOutOfStep)
{
    const count_case& c = GetParam();
    const SymScalar n = c.source == count_source::variable ? Variable(L"k", 5) : Number(5);
    SymScalar value = n;
    if (c.source == count_source::equal || c.source == count_source::variable)
        value = Number(5);
    else if (c.source == count_source::other)
        value = Number(6);
    RefCountPtr owner(new counted_vertex(c.kind, c.points, n));
    RefCountPtr count(new count_edge(as_gobject(owner), value, c.edge_count));
    facade.Engine().add_object(as_gobject(owner));
    facade.Engine().add_object(as_gobject(count));
    facade.Engine().save_graph();

    facade.SyncCountedObjects();

    const count_calls& calls = static_cast<counted_vertex*>(as_gobject(owner))->calls;
    EXPECT_EQ(calls.from_value, c.from_value);
    EXPECT_EQ(calls.new_count, c.new_count);
    const bool synced = c.from_value || c.new_count;
    EXPECT_EQ(calls.adjusted, synced ? 1 : 0);
    if (c.from_value)
    {
        EXPECT_EQ(calls.value, 5);
    }
    // Only a change ends the drag phase.
    EXPECT_EQ(facade.Engine().is_saved(), !synced);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountedObjectSync,
    ::testing::Values(count_case{"n-gon in step", graph_kind::gngon, 5, 5, count_source::shared, false, false},
                      count_case{"equal expression", graph_kind::gngon, 5, 5, count_source::equal, false, false},
                      count_case{"own value renumbered", graph_kind::gngon, 4, 5, count_source::shared, true, false},
                      count_case{"approximation renumbered", graph_kind::gcurve_approximation, 3, 5,
                                 count_source::shared, true, false},
                      count_case{"new number", graph_kind::gngon, 5, 5, count_source::other, false, true},
                      count_case{"variable replaced", graph_kind::gcurve_approximation, 5, 5,
                                 count_source::variable, false, true},
                      count_case{"not a counted kind", graph_kind::gline, 4, 5, count_source::other, false, false}));

TEST_F(EngineFacadeTest, ResolutionBringsCountedObjectsInStepFirst)
{
    RefCountPtr owner(new counted_vertex(graph_kind::gngon, 5, Number(5)));
    RefCountPtr count(new count_edge(as_gobject(owner), Number(7), 7));
    facade.Engine().add_object(as_gobject(owner));
    facade.Engine().add_object(as_gobject(count));
    facade.ResolveConstraints(true);
    const count_calls& calls = static_cast<counted_vertex*>(as_gobject(owner))->calls;
    EXPECT_TRUE(calls.new_count);
    EXPECT_EQ(calls.adjusted, 1);
    // In step now: the next resolution leaves it alone.
    static_cast<counted_vertex*>(as_gobject(owner))->points = 7;
    facade.ResolveConstraints(true);
    EXPECT_EQ(calls.adjusted, 1);
}

namespace
{
// One change of the objects list: the order, the live objects, or both.
struct list_change
{
    const char* what;
    std::function<void(EngineFacade&, const std::vector<RefCountPtr>&)> apply;
};

// Each object's position among the live objects as the list gives it, and
// whether the facade takes it as one of its live objects, compared with what
// the facade answers; a foreign handle is never one of them.
void ExpectIndexesOfLiveList(EngineFacade& facade, const RefCountPtr& foreign, const char* after)
{
    SCOPED_TRACE(after);
    const std::vector<gobject*> live = facade.Engine().objects().live();
    for (gobject* object : facade.Engine().objects().all())
    {
        const auto found = std::find(live.begin(), live.end(), object);
        const int32_t expected = found == live.end() ? -1 : static_cast<int32_t>(found - live.begin());
        const RefCountPtr handle(object);
        EXPECT_EQ(facade.IndexOfObject(handle), expected) << as_gobject(handle)->name_text();
        EXPECT_EQ(facade.Select(handle), expected >= 0) << as_gobject(handle)->name_text();
    }
    EXPECT_EQ(facade.IndexOfObject(foreign), -1);
    EXPECT_FALSE(facade.Select(foreign));
    facade.ClearSelection();
}
} // namespace

TEST_F(EngineFacadeTest, IndexesFollowEveryChangeOfTheObjectsList)
{
    EngineFacade other;
    RefCountPtr foreign;
    other.CreatePoint(foreign, Point(9, 9), true);
    std::vector<RefCountPtr> points;
    for (int i = 0; i < 5; ++i)
        points.push_back(AddPoint(i, i % 2));
    points.push_back(facade.CreateSegment(points[0], points[1], false));
    points.push_back(facade.CreateSegment(points[2], points[3], false));
    // The changes run one after the other on the same figure, each asked
    // after the answers of the one before were given.
    const std::vector<list_change> changes = {
        {"nothing", [](EngineFacade&, const std::vector<RefCountPtr>&) {}},
        {"a point disabled",
         [](EngineFacade&, const std::vector<RefCountPtr>& h) { as_gobject(h[2])->set_state(gobject::DisabledState); }},
        {"an object moved to the front",
         [](EngineFacade& f, const std::vector<RefCountPtr>& h) { f.MoveObjectToIndex(h[5], 0); }},
        {"the disabled point back",
         [](EngineFacade&, const std::vector<RefCountPtr>& h) { as_gobject(h[2])->set_state(gobject::RegisteredState); }},
        {"a point deleted, not yet purged",
         [](EngineFacade& f, const std::vector<RefCountPtr>& h) { f.Engine().delete_object(as_gobject(h[1])); }},
        {"the live objects reversed",
         [](EngineFacade& f, const std::vector<RefCountPtr>&)
         {
             std::vector<gobject*> order = f.Engine().objects().live();
             std::reverse(order.begin(), order.end());
             ASSERT_TRUE(f.Engine().reorder_objects(order));
         }},
        {"the deleted objects purged",
         [](EngineFacade& f, const std::vector<RefCountPtr>&) { f.Engine().purge_deleted(); }},
        {"a drag's added point",
         [](EngineFacade& f, const std::vector<RefCountPtr>&)
         {
             f.Engine().save_graph();
             RefCountPtr added;
             f.CreatePoint(added, Point(7, 7), true);
             ASSERT_GE(f.IndexOfObject(added), 0);
         }},
        {"the graph before the drag restored",
         [](EngineFacade& f, const std::vector<RefCountPtr>&) { f.Engine().restore_graph(); }},
        {"a point removed", [](EngineFacade& f, const std::vector<RefCountPtr>& h) { f.RemoveObject(h[4], nullptr, false); }},
    };
    for (const list_change& change : changes)
    {
        change.apply(facade, points);
        ExpectIndexesOfLiveList(facade, foreign, change.what);
    }
    EXPECT_EQ(facade.IndexOfObject(points[1]), -1);
    EXPECT_EQ(facade.IndexOfObject(points[4]), -1);
}
