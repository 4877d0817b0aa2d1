// Fresh value names next to the variables of constraints: a variable that a
// new constraint's value brought into the engine is taken, though the
// document has not yet handed it back in its table of variables, so a row
// of constraints gets a name each.

#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{
// Two points, two crossing lines and a circle.
class ConstraintVariableNames : public ::testing::Test, public facade_figure
{
public:
    ConstraintVariableNames()
    {
        a = AddPoint(0, 0);
        b = AddPoint(4, 0);
        line = Register(
            new SymGLine(facade.FormulaContext(), SymLine(SymVector(Number(0), Number(1)), Number(-2))));
        other_line = Register(
            new SymGLine(facade.FormulaContext(), SymLine(SymVector(Number(1), Number(1)), Number(0))));
        circle = Register(new SymGCircle(facade.FormulaContext(), as_gobject(a), as_gobject(b)));
        facade.ResolveConstraints(false);
    }

    std::wstring Next(int32_t kind)
    {
        ZRName name;
        facade.NextName(name, kind, true);
        return name.Text();
    }

    RefCountPtr a, b, line, other_line, circle;
};

// A constraint whose value is a variable of a name kind: the name it
// takes, and the name offered after it.
struct named_constraint_case
{
    const char* what;
    int32_t kind;
    std::function<RefCountPtr(ConstraintVariableNames&, const SymScalar&)> add;
    const wchar_t* first;
    const wchar_t* second;
};

class NamedConstraint : public ConstraintVariableNames, public ::testing::WithParamInterface<named_constraint_case>
{
};
} // namespace

TEST_P(NamedConstraint, TheNextNameOfTheKindPassesTheConstraintsVariable)
{
    const std::wstring first = Next(GetParam().kind);
    ASSERT_EQ(first, GetParam().first);
    ASSERT_TRUE(GetParam().add(*this, SymScalar(first, ZRReal(0))).Get());
    EXPECT_EQ(Next(GetParam().kind), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedConstraint,
    ::testing::Values(
        named_constraint_case{"distance", 0,
                              [](ConstraintVariableNames& f, const SymScalar& value)
                              { return f.facade.AddDistanceConstraintIfNew(f.a, f.b, value); },
                              L"a", L"b"},
        named_constraint_case{"angle", 1,
                              [](ConstraintVariableNames& f, const SymScalar& value) {
                                  return f.facade.AddAngleConstraintIfNew(f.line, f.other_line, value, 1, 1,
                                                                           false);
                              },
                              L"\u03B8", L"\u03C6"},
        named_constraint_case{"radius", 2,
                              [](ConstraintVariableNames& f, const SymScalar& value)
                              { return f.facade.AddRadiusConstraintIfNew(f.circle, value); },
                              L"r", L"s"}),
    [](const ::testing::TestParamInfo<named_constraint_case>& info) { return std::string(info.param.what); });

TEST_F(ConstraintVariableNames, ARemovedConstraintsNameIsOfferedAgain)
{
    const RefCountPtr distance = facade.AddDistanceConstraintIfNew(a, b, SymScalar(Next(0), ZRReal(0)));
    ASSERT_TRUE(distance.Get());
    facade.ResolveConstraints(false);
    ASSERT_TRUE(facade.RemoveObject(distance, nullptr, true));
    EXPECT_EQ(Next(0), L"a");
}

TEST_F(ConstraintVariableNames, ADocumentVariableStaysTakenBesideTheConstraints)
{
    facade.SetVariables({Variable(L"a", 2)});
    ASSERT_EQ(Next(0), L"b");
    ASSERT_TRUE(facade.AddDistanceConstraintIfNew(a, b, SymScalar(std::wstring(L"b"), ZRReal(0))).Get());
    EXPECT_EQ(Next(0), L"c");
}
