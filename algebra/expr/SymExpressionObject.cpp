#include "algebra/expr/SymExpressionObject.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/scalar/SymScalar.h"

#include <map>
#include <memory>

namespace
{
// The makers of the kinds other libraries define. Registration happens at
// start-up, before any thread reads the table.
std::map<int32_t, SymExpressionObject::Creator>& RegisteredKinds()
{
    static std::map<int32_t, SymExpressionObject::Creator> kinds;
    return kinds;
}
} // namespace

SymExpressionObject::~SymExpressionObject() = default;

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
    const std::unique_ptr<SymExpressionObject> zero(CreateKind(VectorExpressionKind));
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

void SymExpressionObject::RegisterKind(int32_t kind, Creator create)
{
    RegisteredKinds()[kind] = create;
}

SymExpressionObject* SymExpressionObject::CreateKind(int32_t kind)
{
    const auto& kinds = RegisteredKinds();
    const auto found = kinds.find(kind);
    return found != kinds.end() && found->second ? found->second() : nullptr;
}
