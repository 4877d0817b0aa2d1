#include "algebra/expr/SymExpression.h"

#include "algebra/base/ZRFile.h"
#include "algebra/base/ZRObjectFactory.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/SymScalar.h"

namespace
{
// A new empty value of the kind: the scalar is this library's own, the other
// kinds are made by the libraries that registered them.
SymExpressionObject* CreateEmpty(int32_t kind)
{
    if (kind == ScalarExpressionKind)
        return new SymScalar();
    return kind == EmptyExpressionKind ? nullptr : SymExpressionObject::CreateKind(kind);
}
} // namespace

SymExpression::SymExpression() = default;

SymExpression::SymExpression(const SymExpressionObject& object) : object(object.Clone()) {}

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
    object.reset(CreateEmpty(file.ReadInt()));
    if (object)
        object->ReadFrom(file);
}

RefCountPtr SymExpression::WriteBlob()
{
    // WriteTo clears the sequence numbers itself, so both passes number the
    // nodes alike.
    return ::WriteBlob([this](ZRWriteFile& file) { WriteTo(file); }, [] {});
}

void SymExpression::ReadBlob(const RefCountPtr& blob)
{
    RValueFactory factory;
    ZRMemReadFile reader(blob, &factory);
    ReadFrom(reader);
}
