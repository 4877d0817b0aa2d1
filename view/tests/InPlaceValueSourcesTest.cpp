// The value an in-place editor starts from, for each kind of item whose
// image shows an editable value: mechanics inputs, the motions that drive a
// constraint, the parts of a spring, damper and actuator, the counts of
// n-gons and curve approximations and a function's equation.

#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/tqCircle.h"
#include "document/items/tqFunction.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/tests/ResultTestSupport.h"
#include "view/modes/tqEditModes.h"
#include "view/tests/DrawingToolFixture.h"

#include <functional>
#include <string>

namespace
{
tqValueObjectPtr Value(const std::wstring& text)
{
    return tqValueObjectPtr(Parsed(text), 0);
}

class InPlaceValueSources;

struct ValueSourceCase
{
    const char* name;
    std::function<tqItemPtr(InPlaceValueSources&)> make;
    int valueIndex;
    // Empty when the editor starts with nothing.
    const wchar_t* expected;
};

// Two points with the segment between them, and a third point joined to
// the first.
class InPlaceValueSources : public DrawingToolFixture, public testing::WithParamInterface<ValueSourceCase>
{
public:
    using DrawingToolFixture::Doc;

    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        a = PointAt(wxPoint(150, 250));
        b = PointAt(wxPoint(350, 250));
        c = PointAt(wxPoint(250, 120));
        ab = Doc().AddLineSegment(a, b).lock();
        ac = Doc().AddLineSegment(a, c).lock();
    }

    // A spring of constant 8 beside a damper of coefficient 7 and an
    // actuator of force 6.
    tqItemPtr Element()
    {
        tqSpringDamperActuatorValues values;
        values.SetDefaults(Doc().GetEngine());
        values.SetActuator(SymScalar(6), SymScalar(0), SymScalar(0), true);
        values.SetDamper(SymScalar(7), true);
        values.SetSpring(SymScalar(1), SymScalar(8), true);
        return Doc().AddSpringDamperActuator(a, b, values).lock();
    }

    tqItemPtr Motion(const tqItemPtr& driven, const wchar_t* velocity, const wchar_t* acceleration)
    {
        return Doc().AddVelocityAcceleration(driven, Value(velocity), Value(acceleration)).lock();
    }

    tqItemPtr a, b, c, ab, ac;
};
} // namespace

TEST_P(InPlaceValueSources, StartFromTheValueTheItemShows)
{
    const ValueSourceCase& k = GetParam();
    const tqItemPtr item = k.make(*this);
    ASSERT_TRUE(item);
    ItemValueVisitor visitor(k.valueIndex);
    item->Accept(visitor, item);
    if (*k.expected == L'\0')
        EXPECT_TRUE(visitor.value.IsEmpty()) << Printed(visitor.value);
    else
        EXPECT_EQ(Printed(visitor.value), Printed(Parsed(k.expected)));
}

INSTANTIATE_TEST_SUITE_P(
    Items, InPlaceValueSources,
    testing::Values(
        ValueSourceCase{"Mass", [](InPlaceValueSources& f) { return tqItemPtr(f.Doc().AddMass(f.a, Value(L"2")).lock()); },
                        -1, L"2"},
        ValueSourceCase{"Force",
                        [](InPlaceValueSources& f)
                        { return tqItemPtr(f.Doc().AddAppliedForce(f.a, Value(L"(3,-4)")).lock()); },
                        -1, L"(3,-4)"},
        ValueSourceCase{"Torque",
                        [](InPlaceValueSources& f)
                        { return tqItemPtr(f.Doc().AddAppliedTorque(f.ab, Value(L"k+1")).lock()); },
                        -1, L"k+1"},
        ValueSourceCase{"Moment",
                        [](InPlaceValueSources& f)
                        { return tqItemPtr(f.Doc().AddMoment(f.ab, Value(L"5")).lock()); },
                        -1, L"5"},
        ValueSourceCase{"ScalarVelocity",
                        [](InPlaceValueSources& f)
                        { return f.Motion(f.Doc().AddDistanceConstraint(f.a, f.b, Value(L"2")).lock(), L"9", L"3"); },
                        1, L"9"},
        ValueSourceCase{"ScalarAcceleration",
                        [](InPlaceValueSources& f)
                        { return f.Motion(f.Doc().AddDistanceConstraint(f.a, f.b, Value(L"2")).lock(), L"9", L"3"); },
                        2, L"3"},
        ValueSourceCase{"VectorVelocity",
                        [](InPlaceValueSources& f)
                        {
                            return f.Motion(f.Doc().AddCoordinateConstraint(f.c, Value(L"(1,3)")).lock(), L"(1,2)",
                                            L"(0,-1)");
                        },
                        1, L"(1,2)"},
        ValueSourceCase{"MotionWithoutAThirdValue",
                        [](InPlaceValueSources& f)
                        { return f.Motion(f.Doc().AddDistanceConstraint(f.a, f.b, Value(L"2")).lock(), L"9", L"3"); },
                        3, L""},
        ValueSourceCase{"Actuator", [](InPlaceValueSources& f) { return f.Element(); },
                        tqSpringDamperActuator::ActuatorPart, L"6"},
        ValueSourceCase{"Damper", [](InPlaceValueSources& f) { return f.Element(); },
                        tqSpringDamperActuator::DamperPart, L"7"},
        ValueSourceCase{"Spring", [](InPlaceValueSources& f) { return f.Element(); },
                        tqSpringDamperActuator::SpringPart, L"8"},
        ValueSourceCase{"ElementWithoutAPart", [](InPlaceValueSources& f) { return f.Element(); }, 0, L""},
        ValueSourceCase{"NgonSides",
                        [](InPlaceValueSources& f)
                        { return tqItemPtr(f.Doc().AddNgon(f.a, f.c, SymScalar(5), {}).lock()); },
                        -1, L"5"},
        ValueSourceCase{"ApproximationPoints",
                        [](InPlaceValueSources& f)
                        {
                            const tqItemPtr circle = f.Doc().AddCircle(f.a, f.c).lock();
                            return tqItemPtr(f.Doc()
                                                 .AddCurveApproximation(circle, 0, 1, SymScalar(4), tqItemWeakPtr(),
                                                                        tqItemWeakPtr())
                                                 .lock());
                        },
                        -1, L"4"},
        ValueSourceCase{"FunctionEquation",
                        [](InPlaceValueSources& f)
                        {
                            const SymScalar x(std::wstring(L"X"), ZRReal(0));
                            const tqItemPtr function =
                                f.Doc().AddFunction(x, ScalarIn(Parsed(L"X")), x, 0, ZRReal(0), ZRReal(0)).lock();
                            return tqItemPtr(f.Doc().AddFunctionEquationConstraint(function, Value(L"X^2"), 0).lock());
                        },
                        -1, L"X^2"},
        ValueSourceCase{"PlainPoint", [](InPlaceValueSources& f) { return f.c; }, -1, L""}),
    [](const testing::TestParamInfo<ValueSourceCase>& info) { return std::string(info.param.name); });
