// The document's results by name, values given to items, and the renaming
// of items and their results.

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocVisitors.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqTransform.h"
#include "document/operations/tqDocResultVisitors.h"
#include "document/properties/AngleMode.h"
#include "document/results/GetVariableSetFunctional.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/results/tqItemTwoSymbolicResults.h"

namespace
{
// Listing modes.
constexpr int AllResults = 0;
constexpr int NonScalarResults = 2;
constexpr int ScalarResults = 4;
constexpr int ScalarRealResults = 5;
constexpr int CompleteResults = 6;

bool InRealMode(int mode)
{
    return mode == 1 || mode == 3 || mode == 5;
}

// The names of the plain variables of the value.
std::set<std::wstring> NamesIn(const SymExpression& value)
{
    GetVariableSetFunctional names;
    if (const auto* scalar = dynamic_cast<const SymScalar*>(value.Object()))
    {
        SymScalar copy(*scalar);
        names.Walk(copy);
    }
    return names.Names();
}

bool UsesAnyName(const SymExpression& value, const tqDoc::ResultMap& first, const tqDoc::ResultMap& second)
{
    for (const std::wstring& name : NamesIn(value))
        if (first.count(name) > 0 || second.count(name) > 0)
            return true;
    return false;
}

bool FindByName(const tqDoc::ResultMap& results, const wxString& name, tqResult& out)
{
    const auto found = results.find(name);
    if (found == results.end())
        return false;
    out = found->second;
    return true;
}
} // namespace

void tqDoc::GetMeasurementsAndExpressionsVisitor::List(tqItem& item, bool nonScalar, ResultMap& into)
{
    auto* result = dynamic_cast<tqItemSymbolicResult*>(&item);
    if (result == nullptr)
        return;
    if ((mode == 2 || mode == 3) && !nonScalar)
        return;
    if ((mode == 4 || mode == 5) && nonScalar)
        return;
    if (mode == CompleteResults && result->GetResult().state != ResultComplete)
        return;
    const wxString name = result->GetResultName();
    if (name.empty())
        return;
    auto* quantity = dynamic_cast<tqQuantity*>(&item);
    const int shown = item.GetCalculationMode();
    if (InRealMode(mode) && quantity != nullptr)
        quantity->SetValueMode(1);
    into[name] = result->GetResult();
    if (InRealMode(mode) && quantity != nullptr)
        quantity->SetValueMode(shown);
}

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqAngleMeasure& item, const tqItemWeakPtr&)
{
    List(item, false, measurements);
}

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqArcDistanceMeasure& item, const tqItemWeakPtr&)
{
    List(item, false, measurements);
}

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr&)
{
    List(item, false, measurements);
}

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqCoordinateMeasure& item, const tqItemWeakPtr&)
{
    List(item, true, measurements);
}

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqDirectionMeasure& item, const tqItemWeakPtr&)
{
    List(item, false, measurements);
}

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqDistanceMeasure& item, const tqItemWeakPtr&)
{
    List(item, false, measurements);
}

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqVectorCoefficientMeasure& item,
                                                        const tqItemWeakPtr&)
{
    List(item, true, measurements);
}

void tqDoc::SetItemValueVisitor::Visit(tqRotation& item, const tqItemWeakPtr&)
{
    if (document == nullptr)
        return;
    // The angle is handed on in radians.
    value.SetAngleFlag(true);
    document->SetTransformValue(&item, value.GetExpression(0), refresh);
    handled = true;
}

void tqDoc::SetItemValueVisitor::Visit(tqDilation& item, const tqItemWeakPtr&)
{
    if (document == nullptr)
        return;
    value.SetAngleFlag(false);
    document->SetTransformValue(&item, value.GetExpression(0), refresh);
    handled = true;
}

void tqDoc::GetMeasurementsAndExpressions(ResultMap& measurements, ResultMap& expressions, int mode)
{
    measurements.clear();
    expressions.clear();
    GetMeasurementsAndExpressionsVisitor visitor(measurements, expressions, mode);
    VisitItemsOrdered(visitor, false);
}

void tqDoc::GetScalarResults(ResultMap& measurements, ResultMap& expressions)
{
    GetMeasurementsAndExpressions(measurements, expressions, ScalarResults);
}

void tqDoc::GetScalarRealResults(ResultMap& measurements, ResultMap& expressions)
{
    GetMeasurementsAndExpressions(measurements, expressions, ScalarRealResults);
}

bool tqDoc::FindMeasurementResult(const wxString& name, tqResult& out)
{
    ResultMap measurements;
    ResultMap expressions;
    GetMeasurementsAndExpressions(measurements, expressions, AllResults);
    return FindByName(measurements, name, out);
}

bool tqDoc::FindExpressionResult(const wxString& name, tqResult& out)
{
    ResultMap measurements;
    ResultMap expressions;
    GetMeasurementsAndExpressions(measurements, expressions, AllResults);
    return FindByName(expressions, name, out);
}

bool tqDoc::ValueUsesResultName(const SymExpression& value)
{
    ResultMap measurements;
    ResultMap expressions;
    GetMeasurementsAndExpressions(measurements, expressions, AllResults);
    return UsesAnyName(value, measurements, expressions);
}

bool tqDoc::ValueUsesNonScalarResultName(const SymExpression& value)
{
    ResultMap measurements;
    ResultMap expressions;
    GetMeasurementsAndExpressions(measurements, expressions, NonScalarResults);
    return UsesAnyName(value, measurements, ResultMap());
}

bool tqDoc::SetItemValue(const tqItemWeakPtr& entry, const tqValueObjectPtr& value, int valueIndex,
                         bool fromText)
{
    if (!value.HasValue())
        return false;
    const tqItemPtr item = entry.lock();
    if (!item)
        return false;
    // A constraint may not be defined through results.
    if (item->GetConstraintKind() != 0 && ValueUsesResultName(value.GetExpression(0)))
        return false;
    SetItemValueVisitor visitor(this, value, fromText, valueIndex);
    item->Accept(visitor, entry);
    return visitor.Handled();
}

bool tqDoc::RenameItem(const tqItemWeakPtr& entry, const wxString& name, int which, bool force)
{
    const tqItemPtr item = entry.lock();
    if (!item)
        return false;
    if (auto* result = dynamic_cast<tqItemSymbolicResult*>(item.get()))
    {
        const wxString old = result->GetResultName();
        if (old == name)
            return false;
        const bool accepted = result->SetResultName(name);
        UpdatePlotAndTableResultNames(old, name);
        return accepted;
    }
    if (auto* results = dynamic_cast<tqItemTwoSymbolicResults*>(item.get()))
    {
        wxString first;
        wxString second;
        results->GetResultNames(first, second);
        const wxString old = which == 1 ? first : second;
        if (old == name)
            return false;
        const bool accepted = results->SetResultName(which == 1 ? 0 : 1, name);
        UpdatePlotAndTableResultNames(old, name);
        return accepted;
    }
    return RenameObject(item->GetEngineObject(), name, force);
}

void tqDoc::SetItemTextVisitor::VisitItem(tqItem&, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    const tqValueObjectPtr value(text.ToStdWstring(), GetCurrentAngleMode());
    result = document->SetItemValue(self, value, -1, true);
}
