#include "geometry/engine/EngineFacade.h"

#include "algebra/poly/SymFunction.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/ZRObjectCreationHandler.h"
#include "geometry/engine/ZRVariableChangeHandler.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/SolverTestSupport.h"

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

class reason_log : public ZRVariableChangeHandler
{
public:
    explicit reason_log(std::vector<int>& reasons) : reasons(reasons) {}
    void OnVariablesChanged(int reason) override { reasons.push_back(reason); }

private:
    std::vector<int>& reasons;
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
