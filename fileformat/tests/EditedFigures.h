#pragma once

// Figures built step by step through the edit operations, as a user builds
// them: a right triangle by value on a variable, a truss with a reaction on
// an incidence, a triangle rotated, translated and dilated, a regular
// pentagon, the locus of a point on a circle, a named
// expression, expressions that use each other in a cycle, a text box and
// relations made in the reverse of the order the file lists them. Each
// step is one committed step of the history, and the text and point names
// of the state after it are kept.

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqText.h"
#include "document/results/tqResultDisplayOptions.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/DocTestSupport.h"
#include "document/tests/DocumentTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "document/undo/tqDocXmlCommand.h"
#include "document/variables/tqVariable.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocIO.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "geometry/values/SymPoint.h"
#include "mathlayout/MathMLTextEntry.h"
#include "numeric/s_line.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include <wx/app.h>

// The figure's variable: ten decimals do not hold it.
inline constexpr double VariableValue = 1.58113883008419;

// The evaluations of the document finished, so that every measure holds
// its complete result.
inline void Resolve(tqDoc& document)
{
    document.BeginUpdate();
    document.EndUpdate();
    document.RecalculateIfIdle(true);
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    wxTheApp->ProcessPendingEvents();
}

inline std::wstring SettledText(tqDoc& document)
{
    Resolve(document);
    return WrittenDocument(document);
}

// The names of the document's points, sorted.
inline std::vector<std::wstring> PointNames(tqDoc& document)
{
    std::vector<std::wstring> names;
    for (const auto& point : AllItemsOf<tqPoint>(document))
    {
        const auto* object = dynamic_cast<const gobject*>(point->GetEngineObject().Get());
        names.push_back(object != nullptr ? object->name().Text() : std::wstring());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The exact values of the document's distance measures, in priority order.
inline std::vector<std::wstring> MeasureValues(tqDoc& document)
{
    std::vector<std::wstring> values;
    for (const auto& measure : AllItemsOf<tqDistanceMeasure>(document))
        values.push_back(measure->GetResultExpression(0).Print(17));
    return values;
}

// The edit steps of one figure: each operation is one committed step of the
// history, as the tools run them, and the text, point names and exact values
// of the distance measures of the state after it are kept.
class Steps
{
public:
    explicit Steps(tqDoc& document) : document(document) { Keep(); }

    void operator()(const std::function<void()>& operation)
    {
        Commit(operation);
        Keep();
    }

    tqItemPtr Point(double x, double y)
    {
        return document.AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(0)).lock();
    }

    tqDoc& document;
    std::vector<std::wstring> texts;
    std::vector<std::vector<std::wstring>> names;
    std::vector<std::vector<std::wstring>> measures;

protected:
    // Runs the operation as one committed step of the history.
    void Commit(const std::function<void()>& operation)
    {
        tqDocUndo step(&document, "step");
        operation();
        step.unchanged = false;
    }

    void Keep()
    {
        texts.push_back(SettledText(document));
        names.push_back(PointNames(document));
        measures.push_back(MeasureValues(document));
    }
};

inline tqValueObjectPtr Value(const wchar_t* text)
{
    return tqValueObjectPtr(std::wstring(text), 0);
}

// The corners (x, y), (x + width, y), (x, y + height), then the sides.
inline std::vector<tqItemPtr> Triangle(Steps& step, double x, double y, double width = 3, double height = 1.5)
{
    std::vector<tqItemPtr> corners;
    step(
        [&]
        {
            for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, std::pair{width, 0.0}, std::pair{0.0, height}})
                corners.push_back(step.Point(x + dx, y + dy));
        });
    std::vector<tqItemPtr> sides;
    step(
        [&]
        {
            for (size_t i = 0; i < 3; ++i)
                sides.push_back(step.document.AddLineSegment(corners[i], corners[(i + 1) % 3]).lock());
        });
    corners.insert(corners.end(), sides.begin(), sides.end());
    return corners;
}

inline void RightTriangleByValue(Steps& step)
{
    step(
        [&]
        {
            tqVariable a(ZRName::FromText(L"a"), SymScalar(ZRReal(VariableValue)), false);
            step.document.GetVariables().Variables().insert_or_assign(L"a", a);
            step.document.ApplyVariablesAndFunctions();
        });
    // Drawn to its values already.
    const std::vector<tqItemPtr> parts = Triangle(step, 0, 0, 2 * VariableValue, VariableValue);
    step([&] { step.document.AddDistanceConstraint(parts[0], parts[1], Value(L"2*a")); });
    step([&] { step.document.AddDistanceConstraint(parts[0], parts[2], Value(L"a")); });
    step([&] { step.document.AddPerpendicularConstraint(parts[3], parts[5]); });
}

inline void TrussWithAReaction(Steps& step)
{
    const std::vector<tqItemPtr> parts = Triangle(step, 0, 0);
    tqItemPtr ground;
    step([&] { ground = step.document.AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(0)), {}).lock(); });
    tqItemPtr incidence;
    step([&] { incidence = step.document.AddIncidence(parts[0], ground).lock(); });
    step([&] { step.document.AddMass(parts[2], tqValueObjectPtr(SymExpression(SymScalar(2)), 0)); });
    step([&] { step.document.AddReactionForceMeasure(incidence, 1, SymExpression(), nullptr, false); });
}

inline void TransformedTriangle(Steps& step)
{
    const std::vector<tqItemPtr> parts = Triangle(step, 1, 0);
    const std::vector<tqItemWeakPtr> items(parts.begin(), parts.end());
    tqItemPtr centre;
    tqItemPtr vector;
    step([&] { centre = step.Point(-1, -1); });
    step([&] { vector = step.document.AddVector(step.Point(5, 5), step.Point(7, 6)).lock(); });
    step([&] { step.document.AddRotation(items, centre, Value(L"pi/3")); });
    step([&] { step.document.AddTranslation(items, vector); });
    step([&] { step.document.AddDilation(items, centre, Value(L"2")); });
}

inline void RegularPentagon(Steps& step)
{
    tqItemPtr centre;
    tqItemPtr vertex;
    step(
        [&]
        {
            centre = step.Point(0, 0);
            vertex = step.Point(2, 0);
        });
    step([&] { step.document.AddNgon(centre, vertex, SymScalar(5), {}); });
}

inline void LocusOfAPointOnACircle(Steps& step)
{
    const SymScalar t(std::wstring(L"t"), ZRReal(0));
    tqItemPtr driven;
    step(
        [&]
        {
            step.document.GetEngine()->SetVariables({t});
            driven = step.Point(2, 0);
        });
    step(
        [&]
        {
            step.document.AddCoordinateConstraint(
                driven, tqValueObjectPtr(SymExpression(SymPoint(cos(t) * SymScalar(2), sin(t) * SymScalar(2))), 0));
        });
    step([&] { step.document.AddLocus(driven, t, ZRReal(0), ZRReal(6), false); });
}

inline void NamedExpression(Steps& step)
{
    step(
        [&]
        {
            RefCountPtr half;
            MathMLToMUIObject(half, L"<math><mfrac><mn>7</mn><mn>2</mn></mfrac></math>");
            const SymExpression exact = Value(L"7/2").GetExpression(0);
            step.document.AddExpression(10, 20, half, 0, &exact, nullptr, false);
        });
}

// p = 2 and q = p + 1, then p edited to q + 1: the document keeps both
// and shows each as a circular reference.
inline void CycleOfExpressions(Steps& step)
{
    const auto layout = [](const wchar_t* mathML)
    {
        RefCountPtr content;
        MathMLToMUIObject(content, mathML);
        return content;
    };
    const auto named = [&](const wchar_t* name, const wchar_t* mathML)
    {
        tqResultDisplayOptions options;
        options.SetRequestedName(ZRName::FromText(name));
        return step.document.AddExpression(10, 20, layout(mathML), 0, nullptr, &options, false).lock();
    };
    std::shared_ptr<tqExpression> p;
    step([&] { p = named(L"p", L"<math><mn>2</mn></math>"); });
    step([&] { named(L"q", L"<math><mi>p</mi><mo>+</mo><mn>1</mn></math>"); });
    step([&] { step.document.SetItemAnnotation(p, layout(L"<math><mi>q</mi><mo>+</mo><mn>1</mn></math>"), true); });
}

inline void TextBox(Steps& step)
{
    step([&] { step.document.AddTextBox(wxRect2DDouble(10, 20, 120.5, 40))->SetText(L"plain & <text>"); });
}

// The relations made in the reverse of the order in which the file lists
// them.
inline void RelationsInReverse(Steps& step)
{
    std::vector<tqItemPtr> segments;
    tqItemPtr held;
    tqItemPtr onLine;
    tqItemPtr circle;
    tqItemPtr l1;
    tqItemPtr l2;
    step(
        [&]
        {
            for (int i = 0; i < 5; ++i)
            {
                const tqItemPtr a = step.Point(2.0 * i, 0);
                const tqItemPtr b = step.Point(2.0 * i, i < 4 ? 1.0 + i / 2 : 6.0);
                segments.push_back(step.document.AddLineSegment(a, b).lock());
            }
            circle = step.document.AddCircle(step.Point(20, 20), step.Point(21, 20)).lock();
            onLine = step.Point(30, 3);
            held = step.Point(8, 1);
            l1 = step.document.AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(-3)), {}).lock();
            l2 = step.document.AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(-21)), {}).lock();
        });
    step([&] { step.document.AddParallelConstraint(l1, l2, true); });
    step([&] { step.document.AddCongruenceConstraint(segments[2], segments[3], true); });
    step([&] { step.document.AddCongruenceConstraint(segments[0], segments[1], true); });
    step([&] { step.document.AddPointProportionality(segments[4], held, Value(L"1/3")); });
    step([&] { step.document.AddTangency(l2, circle, {}); });
    step([&] { step.document.AddIncidence(onLine, l1); });
}

struct FigureCase
{
    const char* name;
    std::function<void(Steps&)> build;
};

inline const std::vector<FigureCase>& EditedFigures()
{
    static const std::vector<FigureCase> figures = {
        {"RightTriangleByValue", RightTriangleByValue},
        {"TrussWithAReactionOnAnIncidence", TrussWithAReaction},
        {"RotatedTranslatedAndDilatedTriangle", TransformedTriangle},
        {"RegularPentagon", RegularPentagon},
        {"LocusOfAPointOnACircle", LocusOfAPointOnACircle},
        {"NamedExpression", NamedExpression},
        {"CycleOfExpressions", CycleOfExpressions},
        {"TextBox", TextBox},
        {"RelationsMadeInReverseOrder", RelationsInReverse},
    };
    return figures;
}
