// The document's results by name, values given to items, and the renaming
// of items and their results.

#include "algebra/print/FormulaLayoutFactory.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocVisitors.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/expressions/tqExpressionDependencies.h"
#include "document/items/expressions/tqExpressionResults.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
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

#include <vector>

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

// The names of the plain variables of the value, of both coordinates of a
// pair or point too.
std::set<std::wstring> NamesIn(const SymExpression& value)
{
    GetVariableSetFunctional names;
    if (const auto* scalar = dynamic_cast<const SymScalar*>(value.Object()))
    {
        SymScalar copy(*scalar);
        names.Walk(copy);
    }
    else
    {
        for (SymScalar variable : ExpressionVariables(value))
            names.Walk(variable);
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

// A character that may continue a name (Latin and Greek letters, digits
// and the underscore): a replaced name must not be part of a longer one.
bool IsNameCharacter(wchar_t c)
{
    const bool latin = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
    const bool greek = c >= 0x0391 && c <= 0x03C9;
    return latin || greek || (c >= L'0' && c <= L'9') || c == L'_';
}

// Replaces every whole occurrence of the name in the text; false when there
// was none.
bool ReplaceWholeName(std::wstring& text, const std::wstring& oldName, const std::wstring& newName)
{
    if (oldName.empty())
        return false;
    bool replaced = false;
    size_t at = 0;
    while ((at = text.find(oldName, at)) != std::wstring::npos)
    {
        const size_t end = at + oldName.size();
        const bool startsName = at == 0 || !IsNameCharacter(text[at - 1]);
        const bool endsName = end == text.size() || !IsNameCharacter(text[end]);
        if (startsName && endsName)
        {
            text.replace(at, oldName.size(), newName);
            at += newName.size();
            replaced = true;
        }
        else
            at = end;
    }
    return replaced;
}

// The named expressions of the document in priority order.
class ExpressionCollector : public tqItemVisitor
{
public:
    using tqItemVisitor::Visit;
    void Visit(tqExpression&, const tqItemWeakPtr& self) override { found.push_back(self); }
    std::vector<tqItemWeakPtr> found;
};

// Empties both maps, then lets the listing visitor, which fills them, see
// every item in priority order.
void ListResults(tqDoc& document, tqItemVisitor& listing, tqDoc::ResultMap& measurements,
                 tqDoc::ResultMap& expressions)
{
    measurements.clear();
    expressions.clear();
    document.VisitItemsOrdered(listing, false);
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

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqAreaMeasure& item, const tqItemWeakPtr&)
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

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqEquationMeasure& item, const tqItemWeakPtr&)
{
    List(item, true, measurements);
}

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqPerimeterMeasure& item, const tqItemWeakPtr&)
{
    List(item, false, measurements);
}

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqPinReactionMeasure& item, const tqItemWeakPtr&)
{
    List(item, false, measurements);
}

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqReactionForceMeasure& item, const tqItemWeakPtr&)
{
    List(item, false, measurements);
}

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqResultantAcceleration& item, const tqItemWeakPtr&)
{
    List(item, false, measurements);
}

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqVectorCoefficientMeasure& item,
                                                        const tqItemWeakPtr&)
{
    List(item, true, measurements);
}

void tqDoc::GetMeasurementsAndExpressionsVisitor::Visit(tqExpression& item, const tqItemWeakPtr&)
{
    List(item, false, expressions);
}

void tqDoc::GetMeasurementsAndExpressionsWithoutEquationMeasureVisitor::Visit(tqEquationMeasure&,
                                                                              const tqItemWeakPtr&)
{
}

void tqDoc::SetItemValueVisitor::Visit(tqExpression& item, const tqItemWeakPtr&)
{
    item.SetExpression(value.GetExpression(0));
    handled = true;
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
    GetMeasurementsAndExpressionsVisitor visitor(measurements, expressions, mode);
    ListResults(*this, visitor, measurements, expressions);
}

void tqDoc::GetCompleteResultsWithoutEquations(ResultMap& measurements, ResultMap& expressions)
{
    GetMeasurementsAndExpressionsWithoutEquationMeasureVisitor visitor(measurements, expressions,
                                                                       CompleteResults);
    ListResults(*this, visitor, measurements, expressions);
}

void tqDoc::GetMeasurementsAndExpressionsWithDisplayProperties(ResultMap& measurements, ResultMap& expressions,
                                                               DisplayPropertiesMap& properties)
{
    properties.clear();
    GetMeasurementsAndExpressionsWithDisplayPropertiesVisitor visitor(measurements, expressions, AllResults);
    ListResults(*this, visitor, measurements, expressions);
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
    // An expression may not use points, pairs or equations by name.
    if (dynamic_cast<tqExpression*>(item.get()) != nullptr &&
        ValueUsesNonScalarResultName(value.GetExpression(0)))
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
        RenameInExpressions(old, name);
        // An equation shows its name with its result.
        if (auto* equation = dynamic_cast<tqEquation*>(item.get()))
            equation->RefreshEquation();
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
        RenameInExpressions(old, name);
        UpdatePlotAndTableResultNames(old, name);
        return accepted;
    }
    return RenameObject(item->GetEngineObject(), name, force);
}

bool tqDoc::RenameInExpressions(const wxString& oldName, const wxString& newName)
{
    ExpressionCollector collector;
    VisitItemsOrdered(collector, false);
    bool changed = false;
    for (const tqItemWeakPtr& entry : collector.found)
    {
        const tqItemPtr item = entry.lock();
        auto* expression = dynamic_cast<tqExpression*>(item.get());
        if (expression == nullptr)
            continue;
        bool rewritten = false;
        if (expression->DependsOn(nullptr, oldName))
        {
            std::wstring text = expression->GetDefinition().Print(15);
            if (ReplaceWholeName(text, oldName.ToStdWstring(), newName.ToStdWstring()))
            {
                // A text that no longer parses leaves the expression as it is.
                const tqValueObjectPtr value(text, 0);
                if (value.HasValue() && SetItemValue(entry, value, -1, true))
                {
                    UpdateSymbolicResultsOf(entry, true);
                    Modify(true);
                    rewritten = true;
                }
            }
        }
        if (!rewritten && expression->DependsOn(nullptr, newName))
        {
            UpdateSymbolicResultsOf(entry, true);
            Modify(true);
            rewritten = true;
        }
        changed = changed || rewritten;
    }
    return changed;
}

void tqDoc::SetItemTextVisitor::VisitItem(tqItem& item, const tqItemWeakPtr& self)
{
    if (document == nullptr)
        return;
    if (item.GetKind() == tqItem::AnnotationKind &&
        item.SetAnnotationContent(FormulaLayoutFactory::Current().NewMUIString(text.ToStdWstring())))
    {
        result = true;
        if (updateViews)
            document->UpdateAllViews();
        return;
    }
    const tqValueObjectPtr value(text.ToStdWstring(), GetCurrentAngleMode());
    result = document->SetItemValue(self, value, -1, true);
}
