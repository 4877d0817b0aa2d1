#include "algebra/expr/SymExpressionObject.h"

#include "algebra/expr/ExpressionDocuments.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/print/MathMLContentOptions.h"
#include "algebra/scalar/SymScalar.h"

#include <map>
#include <memory>
#include <mutex>

namespace
{
// The makers of the kinds other libraries define, behind a lock: blobs are
// read on worker threads.
struct KindRegistry
{
    std::mutex lock;
    std::map<int32_t, SymExpressionObject::Creator> kinds;
};

KindRegistry& Registry()
{
    static KindRegistry registry;
    return registry;
}

SymExpressionObject::Creator RegisteredCreator(int32_t kind)
{
    KindRegistry& registry = Registry();
    const std::lock_guard<std::mutex> hold(registry.lock);
    const auto found = registry.kinds.find(kind);
    return found == registry.kinds.end() ? nullptr : found->second;
}

// A text of the value's formula layout; empty when there is no layout or the
// layout cannot give texts.
std::wstring LayoutDocumentText(const RefCountPtr& layout, std::wstring (FormulaLayoutTexts::*text)() const)
{
    const auto* texts = dynamic_cast<const FormulaLayoutTexts*>(layout.Get());
    return texts ? (texts->*text)() : std::wstring();
}
} // namespace

std::wstring SymExpressionObject::PrintMathMLContent(const MathMLContentOptions&) const
{
    return std::wstring();
}

std::wstring SymExpressionObject::PrintMathematica() const
{
    return std::wstring();
}

std::wstring SymExpressionObject::PrintMaple() const
{
    return std::wstring();
}

std::wstring SymExpressionObject::PrintMuPAD() const
{
    return std::wstring();
}

std::wstring SymExpressionObject::PrintDerive() const
{
    return std::wstring();
}

std::wstring SymExpressionObject::PrintMaxima() const
{
    return std::wstring();
}

std::wstring SymExpressionObject::PrintNSpire() const
{
    return std::wstring();
}

std::wstring SymExpressionObject::PrintC(const std::wstring&) const
{
    return std::wstring();
}

std::wstring SymExpressionObject::PrintCDefault() const
{
    return PrintC(std::wstring());
}

std::wstring SymExpressionObject::PrintJava(const std::wstring&) const
{
    return std::wstring();
}

std::wstring SymExpressionObject::PrintJavaDefault() const
{
    return PrintJava(std::wstring());
}

std::wstring SymExpressionObject::PrintCpp(const std::wstring&) const
{
    return std::wstring();
}

std::wstring SymExpressionObject::PrintCSharp(const std::wstring&) const
{
    return std::wstring();
}

std::wstring SymExpressionObject::PrintVB(const std::wstring&, int) const
{
    return std::wstring();
}

std::wstring SymExpressionObject::PrintJavaScript(const std::wstring&) const
{
    return std::wstring();
}

std::wstring SymExpressionObject::PrintActionScript(const std::wstring&) const
{
    return std::wstring();
}

std::wstring SymExpressionObject::PrintMathMLList(const std::wstring& content,
                                                  const MathMLContentOptions&) const
{
    return content;
}

RefCountPtr SymExpressionObject::BuildLayout(const LayoutOptions&) const
{
    return RefCountPtr();
}

void SymExpressionObject::CollectVariables(OrderedSymScalarList&) const {}

void SymExpressionObject::Reevaluate() {}

SymScalar SymExpressionObject::ToScalar() const
{
    return ReturnZeroScalar();
}

SymExpression SymExpressionObject::ToVector() const
{
    const std::unique_ptr<SymExpressionObject> zero = CreateKind(VectorExpressionKind);
    return zero ? SymExpression(*zero) : SymExpression();
}

SymExpressionObject* SymExpressionObject::CloneRadianTrigsToDegreeTrigs() const
{
    return Clone();
}

SymExpressionObject* SymExpressionObject::CloneDegreeTrigsToRadianTrigs() const
{
    return Clone();
}

SymExpressionObject* SymExpressionObject::FullSubstituteAndSimplify(const SimplifyOptions&) const
{
    return Clone();
}

void SymExpressionObject::UseVariableInstance(const SymScalar&) {}

void SymExpressionObject::ZeroIndexes() {}

std::wstring SymExpressionObject::ToMathML(bool presentation, bool content,
                                           const LayoutOptions& options) const
{
    std::wstring document;
    if (presentation)
        document += EscapeEntities(LayoutDocumentText(BuildLayout(options), &FormulaLayoutTexts::PresentationMathML));
    if (content)
    {
        const MathMLContentOptions contentOptions{options.digits, options.writeVariableValues};
        const std::wstring markup =
            EscapeEntities(PrintMathMLList(PrintMathMLContent(contentOptions), contentOptions));
        document += presentation
                        ? L"<annotation-xml encoding='MathML-Content'>" + markup + L"</annotation-xml>"
                        : markup;
    }
    if (presentation && content)
        document = XmlEnclose(L"semantics", document);
    return XmlEnclose(L"math", document);
}

std::wstring SymExpressionObject::ToTeX(const LayoutOptions& options, int form) const
{
    const std::wstring text = EscapeTeXNames(LayoutDocumentText(BuildLayout(options), &FormulaLayoutTexts::LaTeX));
    switch (form)
    {
    case TeXInMathElement:
        return XmlEnclose(L"math", text);
    case TeXInline:
        return L"$" + text + L"$";
    case TeXDisplayed:
        return L"$$" + text + L"$$";
    default:
        return text;
    }
}

void SymExpressionObject::RegisterKind(int32_t kind, Creator create)
{
    KindRegistry& registry = Registry();
    const std::lock_guard<std::mutex> hold(registry.lock);
    registry.kinds[kind] = create;
}

std::unique_ptr<SymExpressionObject> SymExpressionObject::CreateKind(int32_t kind)
{
    return CreateKind(kind, SymScalar(0), SymScalar(0));
}

std::unique_ptr<SymExpressionObject> SymExpressionObject::CreateKind(int32_t kind, const SymScalar& x,
                                                                     const SymScalar& y)
{
    const Creator create = RegisteredCreator(kind);
    return std::unique_ptr<SymExpressionObject>(create ? create(x, y) : nullptr);
}
