#include "document/items/expressions/tqExpression.h"

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/print/FormulaLayoutFactory.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/items/expressions/tqExpressionResults.h"
#include "document/properties/AngleMode.h"
#include "document/variables/tqVariable.h"

#include <wx/intl.h>

namespace
{
// The formula of a layout's one-line text, its pending operations carried
// out; an empty expression when the text does not parse.
SymExpression ParseLayout(const RefCountPtr& layout)
{
    if (!layout)
        return SymExpression();
    const std::wstring text = FormulaLayoutFactory::Current().LinearText(layout);
    AlgebraParser parser(false);
    SymExpression parsed = parser.Parse(text, true);
    if (parser.ErrorNumber() != NoParseError)
        return SymExpression();
    return parsed;
}

SymExpression Performed(const SymExpression& expression)
{
    if (expression.IsEmpty())
        return expression;
    return expression.Object()->PerformedExpression();
}
} // namespace

tqExpression::tqExpression(const tqExpressionRecord& record)
    : tqSymbolicResultItem(record, record.x, record.y, record.labelLayout)
{
    SymExpression parsed = ParseLayout(record.labelLayout);
    if (record.degrees && !parsed.IsEmpty())
        parsed = SymExpression(
            std::unique_ptr<SymExpressionObject>(parsed.Object()->CloneDegreeTrigsToRadianTrigs()));
    SetExpression(parsed);
    valueMode = record.valueMode;
    if (!record.exact.IsEmpty())
        SetKnownResult(record.exact, 0);
}

tqExpression::~tqExpression()
{
    references.clear();
}

void tqExpression::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

void tqExpression::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqItem::GetPropertyMasks(added, kept);
    added |= PropertySelector(DP_DECIMAL_DIGITS) | PropertySelector(DP_HIDE_SYMBOL);
}

wxString tqExpression::GetTypeName() const
{
    return wxGetTranslation("expression");
}

tqResult tqExpression::GetResult()
{
    if (valueMode == 1)
        return tqResult(definition, ResultComplete);
    tqResult result = SymbolicResult().GetResult(true);
    if (circularReference)
        result.text = wxGetTranslation("Circular Reference").ToStdWstring();
    return result;
}

ZRReal tqExpression::GetNumericValue() const
{
    const SymExpression value = definition.GetExpression(0);
    if (value.IsEmpty() || value.Object()->TypeCode() != ScalarExpressionKind)
        return ZRReal(0);
    return value.Object()->ToScalar().Value();
}

bool tqExpression::SetAnnotationContent(const RefCountPtr& content)
{
    if (!content)
        return false;
    SetExpression(ParseLayout(content));
    return true;
}

void tqExpression::SetExpression(const SymExpression& expression)
{
    definition = tqValueObjectPtr(expression, 0);
    labelLayout = FormulaLayoutFactory::Current().NewMUIString(expression.IsEmpty() ? std::wstring()
                                                                                    : expression.Print(15));
    performedDefinition = tqValueObjectPtr(expression.IsEmpty() ? expression : Performed(expression), 0);
    SetRestartRequested(true);
}

bool tqExpression::NeedsEvaluation()
{
    return NeedsEvaluationInMode(valueMode);
}

bool tqExpression::NeedsCompile()
{
    return numeric || NeedsEvaluation() || (!SymbolicResult().Evaluation().HasInput() && !circularReference);
}

bool tqExpression::Compile(tqDoc& document, EngineFacade&)
{
    const bool start = NeedsEvaluation();
    if (!NeedsCompile())
        return false;
    // An expression in a cycle could only take its value from the values of
    // the cycle itself, which then drift at each recalculation and at each
    // opening of the file: it keeps the value it has until the cycle is
    // broken.
    if (circularReference)
        return false;
    references.clear();
    compiled = false;
    SymExpression current = GetPerformedDefinition();
    if (!current.IsEmpty())
    {
        const wxString own = GetResultName();
        std::map<wxString, tqResult> results = GetMeasurementAndExpressionResults(document, false);
        numeric = false;
        for (const SymScalar& variable : ExpressionVariables(current))
        {
            const auto found = results.find(VariableText(variable));
            if (found != results.end() && !found->second.displayOptions.Get(tqResultDisplayOptions::Symbolic))
            {
                numeric = true;
                break;
            }
        }
        if (numeric)
            results = GetMeasurementAndExpressionResults(document, true);

        // Each pass replaces one level of references; a chain without a
        // cycle ends within as many passes as there are results. A stale
        // input that leads back to itself would never end, and counts as a
        // circular reference.
        const size_t passLimit = results.size() + 1;
        size_t passes = 0;
        bool selfReference = false;
        bool changed = true;
        while (changed && !selfReference)
        {
            if (passes++ > passLimit)
            {
                selfReference = true;
                circularReference = true;
                break;
            }
            changed = false;
            for (const SymScalar& variable : ExpressionVariables(current))
            {
                const wxString name = VariableText(variable);
                if (name == own)
                {
                    selfReference = true;
                    break;
                }
                references.insert(name);
                const auto found = results.find(name);
                if (found != results.end())
                {
                    const tqValueObjectPtr value =
                        numeric ? found->second.GetExpression() : found->second.GetInputExpression();
                    const SymExpression replacement = value.GetExpression(GetCurrentAngleMode());
                    if (replacement.IsEmpty())
                        continue;
                    current = Performed(current.Object()->SubstitutedExpression(
                        variable, replacement.Object()->ToScalar(), 0));
                    changed = true;
                }
                else if (numeric)
                {
                    tqVariable documentVariable;
                    if (document.GetVariables().GetVariable(name.ToStdWstring(), documentVariable))
                    {
                        current = Performed(current.Object()->SubstitutedExpression(
                            variable, SymScalar(documentVariable.GetNumber()), 0));
                        changed = true;
                    }
                }
            }
        }
        if (selfReference)
            return false;
    }

    tqResultDisplayOptions options = SymbolicResult().GetDisplayOptions(true);
    if (numeric)
    {
        if (!current.IsEmpty())
            current = current.Object()->NumericExpression();
        options.Set(tqResultDisplayOptions::Symbolic, false);
    }
    else
        options.Set(tqResultDisplayOptions::Symbolic, true);
    SymbolicResult().SetDisplayOptions(options);

    const tqValueObjectPtr value(current, GetCurrentAngleMode());
    TakeExactValue(value, start);
    compiled = true;
    return true;
}

bool tqExpression::DependsOn(tqDoc* document, const wxString& name)
{
    std::set<wxString> searched;
    return DependsOn(document, name, searched);
}

bool tqExpression::DependsOn(tqDoc* document, const wxString& name, std::set<wxString>& searched)
{
    if (!compiled)
        return false;
    if (references.count(name) > 0)
        return true;
    if (document == nullptr)
        return false;
    // An expression met again in this search adds nothing new.
    if (!searched.insert(GetResultName()).second)
        return false;
    DependsOnVisitor visitor(document, name, references, searched);
    document->VisitItems(visitor, tqDoc::PriorityOrder);
    return visitor.Found();
}

tqExpression::DependsOnVisitor::DependsOnVisitor(tqDoc* document, const wxString& name,
                                                 const std::set<wxString>& references,
                                                 std::set<wxString>& searched)
    : document(document), name(name), references(references), searched(searched)
{
}

void tqExpression::DependsOnVisitor::Visit(tqExpression& item, const tqItemWeakPtr&)
{
    if (found)
        return;
    if (references.count(item.GetResultName()) > 0)
        found = item.DependsOn(document, name, searched);
}
