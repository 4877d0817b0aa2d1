#include "document/items/expressions/tqExpressionResults.h"

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqItemVisitor.h"

namespace
{
class ResultsByNameVisitor : public tqItemVisitor
{
public:
    ResultsByNameVisitor(std::map<wxString, tqResult>& results, bool numeric)
        : results(results), numeric(numeric)
    {
    }

    void Visit(tqExpression& item, const tqItemWeakPtr&) override
    {
        tqResult result = item.GetResult();
        if (result.name.Text().empty())
            return;
        const wxString name(result.name.Text());
        if (numeric)
        {
            const ZRName kept = result.name;
            result = tqResult(item.GetDefinitionValue(), ResultComplete);
            result.name = kept;
        }
        results.emplace(name, result);
    }

    void VisitItem(tqItem& item, const tqItemWeakPtr&) override
    {
        // Measures only, and only those of one scalar value.
        if (item.GetKind() != tqItem::MeasureKind && item.GetCategory() != 34)
            return;
        if (dynamic_cast<tqCoordinateMeasure*>(&item) != nullptr ||
            dynamic_cast<tqVectorCoefficientMeasure*>(&item) != nullptr ||
            dynamic_cast<tqEquation*>(&item) != nullptr)
            return;
        auto* carrier = dynamic_cast<tqItemSymbolicResult*>(&item);
        if (carrier == nullptr || carrier->HasTwoResults())
            return;
        tqResult result =
            numeric ? carrier->ResultInMode(1, carrier->GetNumericValue()) : carrier->GetResult();
        if (result.name.Text().empty())
            return;
        results.emplace(wxString(result.name.Text()), result);
    }

private:
    std::map<wxString, tqResult>& results;
    bool numeric;
};
} // namespace

std::map<wxString, tqResult> GetMeasurementAndExpressionResults(tqDoc& document, bool numeric)
{
    std::map<wxString, tqResult> results;
    ResultsByNameVisitor visitor(results, numeric);
    document.VisitItems(visitor, tqDoc::PriorityOrder);
    return results;
}

std::vector<SymScalar> ExpressionVariables(const SymExpression& expression)
{
    std::vector<SymScalar> variables;
    if (expression.IsEmpty())
        return variables;
    OrderedSymScalarSet set;
    expression.Object()->CollectVariables(set);
    SymScalar variable;
    while (set.PopFront(variable))
        variables.push_back(variable);
    return variables;
}

wxString VariableText(const SymScalar& variable)
{
    return wxString(variable.AsString(15));
}
