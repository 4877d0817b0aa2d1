// A triangle built only through the document's operations over the real
// engine facade: three points, three segments, three distance constraints
// whose values are fresh variables, the polygon over the points and its area
// measure. The exact area evaluated in the background is Heron's formula in
// the three variables, and stays right when they take other values.

#include "algebra/expr/LookupMaps.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/tqPolygon.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "geometry/engine/EngineFacade.h"

#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <wx/app.h>

namespace
{
using Labels = std::vector<wxString>;

double Heron(double a, double b, double c)
{
    const double s = (a + b + c) / 2;
    return std::sqrt(s * (s - a) * (s - b) * (s - c));
}

class QuantityOperationsEndToEnd : public EditOperations
{
protected:
    // A new variable of the document named by the facade's generator of
    // distance names, holding the distance as drawn.
    tqValueObjectPtr FreshDistanceValue(const tqItemPtr& p, const tqItemPtr& q)
    {
        ZRName name;
        EngineFacade& facade = *document->GetEngine();
        facade.NextName(name, EngineFacade::DistanceNames, false);
        names.push_back(name.Text());
        const ZRReal drawn = facade.MeasureDistanceNumeric(p->GetEngineObject(), q->GetEngineObject());
        std::vector<SymScalar> variables = facade.GetVariables();
        variables.push_back(SymScalar(name, drawn));
        facade.SetVariables(variables);
        // The engine's own variable of that name.
        for (const SymScalar& variable : facade.GetVariables())
            if (SymScalarLookupMap::KeyOf(variable) == SymScalarLookupMap::KeyOf(SymScalar(name, drawn)))
                return tqValueObjectPtr(SymExpression(variable), 0);
        return tqValueObjectPtr();
    }

    // The draw view's tools open a step around the operations of points and
    // segments, which record none of their own.
    tqItemPtr Tool(const char* label, const std::function<tqItemWeakPtr()>& operation)
    {
        tqDocUndo step(document.Get(), label);
        tqItemPtr made = operation().lock();
        step.unchanged = !made;
        return made;
    }

    // The engine's variables by name.
    std::map<std::wstring, double> Values() const
    {
        std::map<std::wstring, double> values;
        for (const SymScalar& variable : document->GetEngine()->GetVariables())
            values[SymScalarLookupMap::KeyOf(variable)] = variable.Value().Value();
        return values;
    }

    // Gives the named variables new values and lets the figure follow.
    void SetValues(const std::map<std::wstring, double>& wanted)
    {
        std::vector<SymScalar> variables = document->GetEngine()->GetVariables();
        for (SymScalar& variable : variables)
        {
            const auto found = wanted.find(SymScalarLookupMap::KeyOf(variable));
            if (found != wanted.end())
                variable.SetValue(ZRReal(found->second));
        }
        document->GetEngine()->SetVariables(variables);
        document->RefreshAfterVariableChange();
    }

    // The triangle (0, 0), (4, 0), (1, 3) with its sides, their lengths
    // constrained to the fresh variables a, b, c, and the polygon over its
    // vertices; empty when an operation failed.
    tqItemPtr Triangle()
    {
        const auto point = [&](double x, double y) {
            return Tool("Add Point",
                        [&] { return document->AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(0)); });
        };
        const auto segment = [&](const tqItemPtr& p, const tqItemPtr& q)
        { return Tool("Add Line Segment", [&] { return document->AddLineSegment(p, q); }); };
        const tqItemPtr a = point(0, 0);
        const tqItemPtr b = point(4, 0);
        const tqItemPtr c = point(1, 3);
        if (!a || !b || !c || !segment(b, c) || !segment(c, a) || !segment(a, b) ||
            document->AddDistanceConstraint(b, c, FreshDistanceValue(b, c)).expired() ||
            document->AddDistanceConstraint(c, a, FreshDistanceValue(c, a)).expired() ||
            document->AddDistanceConstraint(a, b, FreshDistanceValue(a, b)).expired())
            return nullptr;
        return document
            ->AddPolygonFromPoints({a->GetEngineObject(), b->GetEngineObject(), c->GetEngineObject()}, {})
            .lock();
    }

    std::vector<std::wstring> names;
};

TEST_F(QuantityOperationsEndToEnd, TheTrianglesExactAreaIsHeronsFormula)
{
    const tqItemPtr polygon = Triangle();
    ASSERT_TRUE(polygon);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"a", L"b", L"c"}));
    const tqItemPtr area = document->AddAreaMeasure(polygon, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(area);
    EXPECT_EQ(Entries(),
              (Labels{"Add Point", "Add Point", "Add Point", "Add Line Segment", "Add Line Segment",
                      "Add Line Segment", "Add Distance Constraint", "Add Distance Constraint",
                      "Add Distance Constraint", "Add Polygon", "Add Polygon Area Measure"}));
    ASSERT_FALSE(document->IsUnsolvable());

    // The variables hold the drawn lengths.
    std::map<std::wstring, double> values = Values();
    EXPECT_NEAR(values[L"a"], std::hypot(3, 3), 1e-9);
    EXPECT_NEAR(values[L"b"], std::hypot(1, 3), 1e-9);
    EXPECT_NEAR(values[L"c"], 4, 1e-9);

    document->UpdateSymbolicResults(false);
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    wxTheApp->ProcessPendingEvents();
    const tqResult result = area->GetResultAt(0);
    ASSERT_EQ(result.state, ResultComplete);
    SymScalar exact = ScalarIn(result.value.GetExpression(0));
    // The result speaks of the document's own variables.
    document->GetEngine()->ConsolidateNames(exact);

    const auto& measure = dynamic_cast<tqAreaPerimeterMeasure&>(*area);
    for (const auto& [x, y, z] :
         {std::tuple(4.0, std::hypot(1, 3), std::hypot(3, 3)), std::tuple(5.0, 5.0, 6.0),
          std::tuple(7.0, 8.0, 9.0), std::tuple(3.0, 4.0, 5.0)})
    {
        SCOPED_TRACE(testing::Message() << x << ", " << y << ", " << z);
        SetValues({{L"a", x}, {L"b", y}, {L"c", z}});
        ASSERT_FALSE(document->IsUnsolvable());
        exact.Reevaluate();
        EXPECT_NEAR(exact.Value().Value(), Heron(x, y, z), 1e-9);
        // The polygon as drawn follows.
        EXPECT_NEAR(measure.GetNumericValue().Value(), Heron(x, y, z), 1e-9);
    }
}

// A real perimeter shows the polygon's number as drawn, renewed by every
// symbolic update after the figure changed.
TEST_F(QuantityOperationsEndToEnd, ARealPerimeterFollowsTheFigure)
{
    const tqItemPtr polygon = Triangle();
    ASSERT_TRUE(polygon);
    const tqItemPtr perimeter = document->AddPerimeterMeasure(polygon, 1, nullptr, nullptr, false).lock();
    ASSERT_TRUE(perimeter);
    EXPECT_EQ(Entries().back(), "Add Polygon Perimeter Measure");
    for (const auto& [x, y, z] : {std::tuple(5.0, 5.0, 6.0), std::tuple(7.0, 8.0, 9.0)})
    {
        SetValues({{L"a", x}, {L"b", y}, {L"c", z}});
        document->UpdateSymbolicResults(false);
        const tqResult result = perimeter->GetResultAt(0);
        ASSERT_EQ(result.state, ResultComplete);
        EXPECT_NEAR(ScalarIn(result.value.GetExpression(0)).Value().Value(), x + y + z, 1e-9);
    }
}
} // namespace
