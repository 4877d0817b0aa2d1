#include "mathlayout/MathMLTextEntry.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/simplify/SymScalarFunctional.h"
#include "mathlayout/Apply.h"
#include "xml/tqXMLDOM.h"
#include "mathlayout/CharacterEntityTable.h"
#include "mathlayout/SymScalarVisitor.h"
#include "mathlayout/ZRMuiObjectVisitor.h"

#include <algorithm>

namespace
{
// The text without control characters and with its character references
// numeric.
std::wstring PreparedText(const std::wstring& text)
{
    std::wstring prepared = text;
    std::erase_if(prepared, [](wchar_t c) { return c == L'\t' || c == L'\n' || c == L'\r' || c == L'\f'; });
    ReplaceCharacterEntities(prepared);
    return prepared;
}

// Whether the node is an operation that stays pending until the value is
// performed: reading in canonical form must not carry it out.
bool IsPendingOperation(const RValue& node)
{
    switch (node.TypeCode())
    {
    case EvaluateAtTypeCode:
    case DerivativeTypeCode:
    case DelayedEvaluationDerivativeTypeCode:
    case ExpandTypeCode:
    case SimplifyTypeCode:
    case GCDTypeCode:
    case ImplicitizeTypeCode:
    case FunctionDefinitionTypeCode:
    case SolveTypeCode:
    case UnevaluatedSumTypeCode:
    case IntegralTypeCode:
    case IndefiniteIntegralTypeCode:
        return true;
    default:
        return false;
    }
}

// Carries out every node bottom-up by its own rules; the definition of an
// intermediate variable used many times is carried out once.
class CanonicalFormFunctional : public OnceIntoEachIVRecurseFirstSymScalarFunctional
{
public:
    void Visit(SymScalar& handle) override
    {
        if (!IsPendingOperation(*handle.Node()))
            handle = handle.Node()->PerformOwn();
    }
};

SymExpression InCanonicalForm(const SymExpression& value)
{
    std::vector<SymScalar> components = Components(value);
    for (SymScalar& component : components)
    {
        component.ResolveNode();
        CanonicalFormFunctional canonical;
        canonical.Walk(component);
    }
    return Rebuilt(value, components);
}
} // namespace

bool MathMLToMUIObject(RefCountPtr& layout, const std::wstring& text)
{
    try
    {
        tqXMLDOM dom;
        if (!dom.Parse(PreparedText(text)))
            return false;
        ZRMuiObjectVisitor visitor;
        if (!dom.Accept(visitor) || visitor.Failed() || !visitor.GetResult())
            return false;
        layout = visitor.GetResult();
        return true;
    }
    catch (...)
    {
        // Running out of memory, or a layout that could not be built.
        return false;
    }
}

bool MathMLToSymExpression(SymExpression& value, const std::wstring& text, MathMLReading reading)
{
    try
    {
        std::wstring prepared = PreparedText(text);
        if (prepared.find(L"<?xml") == std::wstring::npos)
            prepared = L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n" + prepared;
        tqXMLDOM dom;
        if (!dom.Parse(prepared))
            return false;
        SymScalarVisitor visitor;
        SymExpression read;
        if (!dom.Accept(visitor) || !visitor.GetResult(read) || read.IsEmpty())
            return false;
        try
        {
            if (reading == MathMLReading::Performed)
                read = read.Object()->PerformedExpression();
            else if (reading == MathMLReading::Canonical)
                read = InCanonicalForm(read);
        }
        catch (const AlgebraException&)
        {
        }
        value = std::move(read);
        return true;
    }
    catch (...)
    {
        // Running out of memory, or a value the engine refused to build.
        return false;
    }
}

bool MathMLToSymExpression(SymExpression& value, const std::wstring& text, bool perform)
{
    return MathMLToSymExpression(value, text, perform ? MathMLReading::Performed : MathMLReading::AsWritten);
}
