// A regular n-gon built as the program builds it: the n-gon tool's centre
// and vertex with the count named n, the count retyped, the side between
// the first two vertices constrained and its value typed as s, then
// Calculate › Perimeter and Calculate › Area. The shown results are those
// a person writes: the perimeter n·s for every count, and the area's closed
// form for the counts 3 to 12.

#include "algebra/expr/LookupMaps.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/operations/tqFreshValues.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gngon.h"

#include <cmath>
#include <string>
#include <wx/app.h>

namespace
{
// The engine's name series of counts, which the n-gon tool draws from.
constexpr int32_t CountNames = 11;
// The count the n-gon tool gives a new n-gon.
constexpr double ToolSides = 5;

struct NgonCase
{
    int sides;
    // The shown area; null where only the value is checked.
    const wchar_t* area;
};

class NgonMeasures : public EditOperations, public ::testing::WithParamInterface<NgonCase>
{
protected:
    // The n-gon the tool makes from a centre and a vertex, with its count
    // typed as the case's (the tool's count is the variable n).
    std::shared_ptr<tqNgon> Ngon(int sides)
    {
        const tqItemPtr centre = Point(0, 0);
        const tqItemPtr vertex = Point(2, 0);
        ZRName name;
        document->GetEngine()->NextName(name, CountNames, true);
        const std::shared_ptr<tqNgon> ngon =
            document->AddNgon(centre, vertex, SymScalar(name, ZRReal(ToolSides)), {}).lock();
        if (ngon)
            document->SetItemValue(ngon, tqValueObjectPtr(std::to_wstring(sides), 0), -1, true);
        first = vertex;
        return ngon;
    }

    // The vertex after the first one.
    tqItemPtr SecondVertex(tqNgon& ngon) const
    {
        const auto* engine = static_cast<const gngon*>(gobject_ptr_as_gngon(ngon.GetEngineObject()));
        for (const tqItemWeakPtr& each : ngon.Points())
        {
            const tqItemPtr point = each.lock();
            if (point && engine && as_gobject(point->GetEngineObject()) == engine->PointAt(1))
                return point;
        }
        return nullptr;
    }

    // Constrain › Distance on the first side, its fresh value retyped as s.
    tqItemPtr SideConstrainedToS(tqNgon& ngon)
    {
        const tqItemPtr second = SecondVertex(ngon);
        if (!second)
            return nullptr;
        const tqItemPtr constraint =
            document
                ->AddDistanceConstraint(
                    first, second,
                    tqValueObjectPtr(
                        SymExpression(FreshValues::Variable(*document.Get(), FreshValues::DistanceNames)), 0))
                .lock();
        if (constraint &&
            !document->SetItemValue(constraint, tqValueObjectPtr(std::wstring(L"s"), 0), -1, true))
            return nullptr;
        return constraint;
    }

    // The value of s in the engine.
    double ValueOfS() const
    {
        for (const SymScalar& variable : document->GetEngine()->GetVariables())
            if (SymScalarLookupMap::KeyOf(variable) == L"s")
                return variable.Value().Value();
        return NAN;
    }

    static SymScalar Shown(const tqItemPtr& measure)
    {
        const tqResult result = measure->GetResultAt(0);
        EXPECT_EQ(result.state, ResultComplete);
        return ScalarIn(result.value.GetExpression(0));
    }

    tqItemPtr first;
};

TEST_P(NgonMeasures, ShowThePerimeterAsNTimesTheSideAndTheAreaInClosedForm)
{
    const NgonCase& c = GetParam();
    const std::shared_ptr<tqNgon> ngon = Ngon(c.sides);
    ASSERT_TRUE(ngon);
    ASSERT_TRUE(SideConstrainedToS(*ngon));
    ASSERT_FALSE(document->IsUnsolvable());
    const tqItemPtr perimeter = document->AddPerimeterMeasure(ngon, 0, nullptr, nullptr, false).lock();
    const tqItemPtr area = document->AddAreaMeasure(ngon, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(perimeter && area);
    document->UpdateSymbolicResults(false);
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    wxTheApp->ProcessPendingEvents();

    const double s = ValueOfS();
    ASSERT_TRUE(std::isfinite(s));
    EXPECT_EQ(Shown(perimeter).AsString(15), L"(s*" + std::to_wstring(c.sides) + L")");
    const SymScalar shownArea = Shown(area);
    if (c.area)
        EXPECT_EQ(shownArea.AsString(15), c.area);
    const double n = c.sides;
    EXPECT_NEAR(shownArea.Node()->Evaluate().Value(), n * s * s / (4 * std::tan(M_PI / n)), 1e-9 * n * s * s);
}

INSTANTIATE_TEST_SUITE_P(Counts, NgonMeasures,
                         ::testing::Values(NgonCase{3, L"((s)^(2)*(3)^(1/2)*1/4)"}, NgonCase{4, L"(s)^(2)"},
                                           NgonCase{5, L"(((25+((5)^(1/2)*10)))^(1/2)*(s)^(2)*1/4)"},
                                           NgonCase{6, L"((s)^(2)*(3)^(1/2)*3/2)"},
                                           NgonCase{7, L"((tan((\u03c0*1/7)))^((-1))*(s)^(2)*7/4)"},
                                           NgonCase{8, L"((1+(2)^(1/2))*(s)^(2)*2)"},
                                           NgonCase{9, L"((tan((\u03c0*1/9)))^((-1))*(s)^(2)*9/4)"},
                                           NgonCase{10, L"(((5+((5)^(1/2)*2)))^(1/2)*(s)^(2)*5/2)"},
                                           NgonCase{11, L"((tan((\u03c0*1/11)))^((-1))*(s)^(2)*11/4)"},
                                           NgonCase{12, L"((2+(3)^(1/2))*(s)^(2)*3)"}, NgonCase{13, nullptr},
                                           NgonCase{16, nullptr}, NgonCase{24, nullptr},
                                           NgonCase{100, nullptr}, NgonCase{1000, nullptr}),
                         [](const ::testing::TestParamInfo<NgonCase>& info)
                         { return std::to_string(info.param.sides) + "Sides"; });
} // namespace
