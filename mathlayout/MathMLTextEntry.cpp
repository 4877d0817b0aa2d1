#include "mathlayout/MathMLTextEntry.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/simplify/SymScalarFunctional.h"
#include "fileformat/xml/tqXMLDOM.h"
#include "mathlayout/Apply.h"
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

// Carries out every node bottom-up by its own rules, so that a value read
// has the canonical form of the value written: the markup writes a quotient
// where the value held a rational factor, x^2/3 for x^2·(1/3). Pending
// operations and function definitions are left as read, with what they hold.
class CanonicalFormFunctional : public RecurseFirstSymScalarFunctional
{
public:
    bool ShouldDescend(SymScalar& handle) override
    {
        switch (handle.Node()->TypeCode())
        {
        case EvaluateAtTypeCode:
        case DerivativeTypeCode:
        case ExpandTypeCode:
        case SimplifyTypeCode:
        case GCDTypeCode:
        case ImplicitizeTypeCode:
        case FunctionDefinitionTypeCode:
        case SolveTypeCode:
        case UnevaluatedSumTypeCode:
        case IntegralTypeCode:
        case IndefiniteIntegralTypeCode:
            return false;
        default:
            return true;
        }
    }

    void Visit(SymScalar& handle) override { handle = handle.Node()->PerformOwn(); }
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

bool MathMLToSymExpression(SymExpression& value, const std::wstring& text, bool perform)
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
        if (perform)
        {
            // An operation whose result would be too large stays pending, as
            // in typed input.
            try
            {
                read = read.Object()->PerformedExpression();
            }
            catch (const AlgebraException&)
            {
            }
        }
        else
        {
            // A power too large to carry out stays as read, as in typed input.
            try
            {
                read = InCanonicalForm(read);
            }
            catch (const AlgebraException&)
            {
            }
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
