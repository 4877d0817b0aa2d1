#include "document/operations/tqDocEquivalentItemVisitors.h"

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/names/ZRName.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/scalar/SymScalar.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/operations/tqFreshValues.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqResultDisplayOptions.h"
#include "document/results/tqValueObjectPtr.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/values/SymPoint.h"
#include "geometry/values/SymVector.h"

namespace
{
// The variable's name when the scalar is a plain variable.
bool PlainVariableName(const SymScalar& scalar, ZRName& name)
{
    if (scalar.Node() == nullptr || !scalar.Node()->IsVariable())
        return false;
    name = static_cast<const RVVariable*>(scalar.Node())->GetName();
    return true;
}

// b_x and b_y give b; b_{kx} and b_{ky} give b_k; anything else nothing.
bool PairName(const ZRName& first, const ZRName& second, ZRName& name)
{
    std::wstring base1, sub1, base2, sub2;
    if (!first.Representation().GetSubscriptParts(base1, sub1) ||
        !second.Representation().GetSubscriptParts(base2, sub2))
        return false;
    if (base1 != base2 || sub1.empty() || sub2.empty() || sub1.back() != L'x' || sub2.back() != L'y')
        return false;
    const std::wstring rest = sub1.substr(0, sub1.size() - 1);
    if (rest != sub2.substr(0, sub2.size() - 1))
        return false;
    name = rest.empty() ? ZRName::FromText(base1) : ZRName::FromParts(base1, rest);
    return true;
}

// Curve classes that have an equation template: circle, straight object,
// central conic.
bool HasEquationTemplate(int curveClass)
{
    return curveClass >= 1 && curveClass <= 3;
}
} // namespace

tqResultDisplayOptions tqDoc::AddEquivalentMeasurementVisitor::MakeDisplayOptions(const SymExpression& value)
{
    tqResultDisplayOptions options;
    ZRName name;
    const SymExpressionObject* object = value.Object();
    if (object != nullptr)
    {
        if (object->TypeCode() == 1)
        {
            if (PlainVariableName(object->ToScalar(), name))
                options.SetRequestedName(name);
        }
        else if (const auto* vector = dynamic_cast<const SymVector*>(object))
        {
            ZRName first, second;
            if (PlainVariableName(vector->X(), first) && PlainVariableName(vector->Y(), second) &&
                PairName(first, second, name))
                options.SetRequestedName(name);
        }
    }
    options.Set(tqResultDisplayOptions::ShownOnDiagram, true);
    options.Set(tqResultDisplayOptions::ShowName, true);
    options.SetShownInOutputWindow(false);
    return options;
}

void tqDoc::AddEquivalentMeasurementVisitor::Finish(const tqItemWeakPtr& measure,
                                                    const tqItemWeakPtr& constraint)
{
    const tqItemPtr made = measure.lock();
    const tqItemPtr old = constraint.lock();
    if (made && old)
        made->CopyStyleFrom(old);
    if (made)
        document->UpdateSymbolicResultsOf(measure, false);
    handled = true;
}

void tqDoc::AddEquivalentMeasurementVisitor::Visit(tqAngleConstraint& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    const tqResultDisplayOptions options = MakeDisplayOptions(item.GetValue().GetExpression(0));
    Finish(document->AddAngleMeasure(item.GetQuadrant(), item.GetParent(0), item.GetParent(1), valueMode,
                                     nullptr, &options, false),
           self);
}

void tqDoc::AddEquivalentMeasurementVisitor::Visit(tqCircleRadiusConstraint& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    const tqResultDisplayOptions options = MakeDisplayOptions(item.GetValue().GetExpression(0));
    Finish(document->AddCircleRadiusMeasure(item.GetParent(0), valueMode, nullptr, &options, false), self);
}

void tqDoc::AddEquivalentMeasurementVisitor::Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    const tqResultDisplayOptions options = MakeDisplayOptions(item.GetValue().GetExpression(0));
    Finish(document->AddCoordinateMeasure(item.GetParent(0), valueMode, nullptr, &options, false), self);
}

void tqDoc::AddEquivalentMeasurementVisitor::Visit(tqDirectionConstraint& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    const tqResultDisplayOptions options = MakeDisplayOptions(item.GetValue().GetExpression(0));
    Finish(document->AddDirectionMeasure(item.GetParent(0), item.GetDirectionKind(), valueMode, nullptr,
                                         &options, false),
           self);
}

void tqDoc::AddEquivalentMeasurementVisitor::Visit(tqDistanceConstraint& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    const tqResultDisplayOptions options = MakeDisplayOptions(item.GetValue().GetExpression(0));
    Finish(document->AddDistanceMeasure(item.GetParent(0), item.GetParent(1), valueMode, nullptr, &options,
                                        false),
           self);
}

void tqDoc::AddEquivalentMeasurementVisitor::Visit(tqEquationConstraint& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    const tqResultDisplayOptions options =
        MakeDisplayOptions(item.GetResult().GetExpression().GetExpression(0));
    Finish(document->AddEquationMeasure(item.GetParent(0), item.GetForm(), valueMode, nullptr, &options, 0,
                                        false),
           self);
}

void tqDoc::AddEquivalentMeasurementVisitor::Visit(tqVectorCoefficientConstraint& item,
                                                   const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    const tqResultDisplayOptions options = MakeDisplayOptions(item.GetValue().GetExpression(0));
    Finish(document->AddVectorCoefficientMeasure(item.GetParent(0), valueMode, nullptr, &options, false),
           self);
}

void tqDoc::AddEquivalentConstraintVisitor::Finish(const tqItemWeakPtr& made, const tqItemWeakPtr& measure)
{
    const tqItemPtr item = made.lock();
    const tqItemPtr old = measure.lock();
    if (item && old)
        item->CopyStyleFrom(old);
    constraint = made;
}

void tqDoc::AddEquivalentConstraintVisitor::Visit(tqAngleMeasure& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    const tqValueObjectPtr value(SymExpression(FreshValues::Variable(*document, FreshValues::AngleNames)),
                                 GetCurrentAngleMode());
    Finish(document->AddAngleConstraint(item.GetQuadrant(), item.GetParent(0), item.GetParent(1), value),
           self);
}

void tqDoc::AddEquivalentConstraintVisitor::Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    const tqValueObjectPtr value(SymExpression(FreshValues::Variable(*document, FreshValues::RadiusNames)),
                                 GetCurrentAngleMode());
    Finish(document->AddCircleRadiusConstraint(item.GetParent(0), value), self);
}

void tqDoc::AddEquivalentConstraintVisitor::Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    const SymExpression point = FreshValues::Point(*document);
    if (point.IsEmpty())
        return;
    Finish(document->AddCoordinateConstraint(item.GetParent(0), tqValueObjectPtr(point, 0)), self);
}

void tqDoc::AddEquivalentConstraintVisitor::Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    const bool angle = item.GetResult().GetExpression().GetAngleFlag();
    const tqValueObjectPtr value(SymExpression(FreshValues::Variable(
                                     *document, angle ? FreshValues::AngleNames : FreshValues::SlopeNames)),
                                 GetCurrentAngleMode());
    Finish(document->AddDirectionConstraint(item.GetParent(0), item.GetDirectionKind(), value), self);
}

void tqDoc::AddEquivalentConstraintVisitor::Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    const tqValueObjectPtr value(SymExpression(FreshValues::Variable(*document, FreshValues::DistanceNames)),
                                 GetCurrentAngleMode());
    Finish(document->AddDistanceConstraint(item.GetParent(0), item.GetParent(1), value), self);
}

void tqDoc::AddEquivalentConstraintVisitor::Visit(tqEquationMeasure& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    // A function-like curve has no template: nothing is made.
    const int curveClass = ClassifyCurveObject(item.GetParent(0));
    if (!HasEquationTemplate(curveClass))
        return;
    const SymScalar equation = document->BuildEquationTemplate(curveClass);
    const tqValueObjectPtr value(SymExpression(equation), GetCurrentAngleMode());
    Finish(document->AddEquationConstraint(item.GetParent(0), item.GetForm(), value), self);
}

void tqDoc::AddEquivalentConstraintVisitor::Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    const SymExpression vector = FreshValues::Vector(*document);
    if (vector.IsEmpty())
        return;
    Finish(document->AddVectorCoefficientConstraint(item.GetParent(0), tqValueObjectPtr(vector, 0)), self);
}
