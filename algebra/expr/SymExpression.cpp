#include "algebra/expr/SymExpression.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/base/ZRFile.h"
#include "algebra/base/ZRObjectFactory.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/scalar/SymScalar.h"

namespace
{
// A new empty value of the kind: the scalar is this library's own, the other
// kinds are made by the libraries that registered them.
std::unique_ptr<SymExpressionObject> CreateEmpty(int32_t kind)
{
    if (kind == ScalarExpressionKind)
        return std::make_unique<SymScalar>();
    return kind == EmptyExpressionKind ? nullptr : SymExpressionObject::CreateKind(kind);
}

bool IsScalar(const SymExpression& expression)
{
    return !expression.IsEmpty() && expression.Object()->TypeCode() == ScalarExpressionKind;
}

const SymScalar& ScalarOf(const SymExpression& expression)
{
    return static_cast<const SymScalar&>(*expression.Object());
}

// The holder of operation(a, b) when both hold scalars, else a copy of a.
template <typename Operation>
SymExpression ScalarOperation(const SymExpression& a, const SymExpression& b, Operation operation)
{
    if (!IsScalar(a) || !IsScalar(b))
        return a;
    return SymExpression(operation(ScalarOf(a), ScalarOf(b)));
}
} // namespace

SymExpression::SymExpression() = default;

SymExpression::SymExpression(const SymExpressionObject& object) : object(object.Clone()) {}

SymExpression::SymExpression(std::unique_ptr<SymExpressionObject> object) : object(std::move(object)) {}

SymExpression::SymExpression(const SymExpression& other)
    : object(other.object ? other.object->Clone() : nullptr)
{
}

SymExpression::SymExpression(SymExpression&& other) noexcept = default;

SymExpression& SymExpression::operator=(const SymExpression& other)
{
    // The clone is taken before the old value goes, so self-assignment keeps it.
    object.reset(other.object ? other.object->Clone() : nullptr);
    return *this;
}

SymExpression& SymExpression::operator=(SymExpression&& other) noexcept = default;

SymExpression::~SymExpression()
{
    Clear();
}

void SymExpression::Clear()
{
    object.reset();
}

std::wstring SymExpression::Print(int digits) const
{
    return object ? object->AsString(digits) : std::wstring();
}

SymExpression SymExpression::Negated(const SymExpression& a)
{
    return IsScalar(a) ? SymExpression(-ScalarOf(a)) : a;
}

SymExpression SymExpression::Plus(const SymExpression& a, const SymExpression& b)
{
    return ScalarOperation(a, b, [](const SymScalar& x, const SymScalar& y) { return x + y; });
}

SymExpression SymExpression::Minus(const SymExpression& a, const SymExpression& b)
{
    return ScalarOperation(a, b, [](const SymScalar& x, const SymScalar& y) { return x - y; });
}

SymExpression SymExpression::Times(const SymExpression& a, const SymExpression& b)
{
    return ScalarOperation(a, b, [](const SymScalar& x, const SymScalar& y) { return x * y; });
}

SymExpression SymExpression::Divide(const SymExpression& a, const SymExpression& b)
{
    return ScalarOperation(a, b, SymScalarDivide);
}

SymExpression SymExpression::Power(const SymExpression& a, const SymExpression& b)
{
    return ScalarOperation(a, b, [](const SymScalar& x, const SymScalar& y) { return pow(x, y); });
}

SymExpression SymExpression::VectorOf(const SymExpression& a, const SymExpression& b)
{
    if (!IsScalar(a) || !IsScalar(b))
        return a;
    std::unique_ptr<SymExpressionObject> vector =
        SymExpressionObject::CreateKind(VectorExpressionKind, ScalarOf(a), ScalarOf(b));
    return vector ? SymExpression(std::move(vector)) : a;
}

SymExpression SymExpression::ListOf(const SymExpression& a)
{
    if (!IsScalar(a))
        return a;
    auto* list = new ListRValue();
    list->Append(ScalarOf(a));
    return SymExpression(SymScalar(list));
}

SymExpression SymExpression::AppendToList(const SymExpression& a, const SymExpression& b)
{
    const RValue* node = IsScalar(a) && IsScalar(b) ? ScalarOf(a).Node() : nullptr;
    if (node && node->TypeCode() == ListTypeCode)
        static_cast<ListRValue*>(ScalarOf(a).Node())->Append(ScalarOf(b));
    return a;
}

SymExpression SymExpression::Simplified(const SimplifyOptions& options) const
{
    if (!object)
        return SymExpression();
    try
    {
        return SymExpression(
            std::unique_ptr<SymExpressionObject>(object->FullSubstituteAndSimplify(options)));
    }
    catch (const AlgebraException&)
    {
        return *this;
    }
}

void SymExpression::WriteTo(ZRWriteFile& file)
{
    file.WriteInt(object ? object->TypeCode() : EmptyExpressionKind);
    if (!object)
        return;
    object->ZeroIndexes();
    object->WriteTo(file);
}

void SymExpression::ReadFrom(ZRReadFile& file)
{
    Clear();
    const int32_t kind = file.ReadInt();
    object = CreateEmpty(kind);
    if (object)
        object->ReadFrom(file);
    else if (kind != EmptyExpressionKind)
        file.Fail();
}

RefCountPtr SymExpression::WriteBlob()
{
    // WriteTo clears the sequence numbers itself, so both passes number the
    // nodes alike.
    return ::WriteBlob([this](ZRWriteFile& file) { WriteTo(file); }, [] {});
}

bool SymExpression::ReadBlob(const RefCountPtr& blob)
{
    Clear();
    RValueFactory factory;
    ZRMemReadFile reader(blob, &factory);
    // The value is read aside and taken only when the whole blob was read and
    // checked: a broken blob frees all it built.
    SymExpression read;
    read.ReadFrom(reader);
    if (!reader.Finish())
        return false;
    *this = std::move(read);
    return true;
}
