#include "mathlayout/MathMLTextEntry.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/simplify/SymScalarFunctional.h"
#include "mathlayout/Apply.h"
#include "xml/XmlText.h"
#include "xml/tqXMLDOM.h"
#include "mathlayout/CharacterEntityTable.h"
#include "mathlayout/SymScalarVisitor.h"
#include "mathlayout/ZRMuiObjectVisitor.h"

#include <algorithm>

namespace
{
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

std::u16string PreparedMathMLUnits(const std::wstring& text, bool declareWhenMissing)
{
    // The references are looked for in the text without its control
    // characters, which may split one; then the text goes to the parser's
    // units in the same pass that rewrites them, with no wide copy between.
    std::wstring stripped = text;
    std::erase_if(stripped, [](wchar_t c) { return c == L'\t' || c == L'\n' || c == L'\r' || c == L'\f'; });
    // A rewritten reference neither makes nor breaks a declaration.
    static const std::wstring declaration = L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n";
    const bool declare = declareWhenMissing && stripped.find(L"<?xml") == std::wstring::npos;
    // Room for the most the text can take: two units a character, and a
    // rewritten reference ("&#x222B;") at each ampersand.
    constexpr size_t rewritten = 8;
    const size_t ampersands = static_cast<size_t>(std::count(stripped.begin(), stripped.end(), L'&'));
    std::u16string units(
        (declare ? declaration.size() : 0) + 2 * stripped.size() + rewritten * ampersands, u'\0');
    char16_t* out = units.data();
    if (declare)
        for (const wchar_t c : declaration)
            *out++ = static_cast<char16_t>(c);
    const size_t size = stripped.size();
    for (size_t at = 0; at < size; ++at)
    {
        const wchar_t c = stripped[at];
        size_t end = 0;
        const std::wstring reference = c == L'&' ? NumericReferenceAt(stripped, at, end) : std::wstring();
        if (reference.empty())
        {
            out = PutXmlUnits(out, c);
            continue;
        }
        for (const wchar_t r : reference)
            *out++ = static_cast<char16_t>(r);
        at = end;
    }
    units.resize(static_cast<size_t>(out - units.data()));
    return units;
}

bool MathMLToMUIObject(RefCountPtr& layout, const std::wstring& text)
{
    try
    {
        tqXMLDOM dom;
        if (!dom.ParseUnits(PreparedMathMLUnits(text, false)))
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
        tqXMLDOM dom;
        if (!dom.ParseUnits(PreparedMathMLUnits(text, true)))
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
