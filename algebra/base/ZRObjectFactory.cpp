#include "algebra/base/ZRObjectFactory.h"

#include "algebra/AlgebraLibrary.h"
#include "algebra/base/ZRFile.h"

#include <array>

namespace
{
using CreatorTable = std::array<RValueFactory::Creator, RValueFactory::LastTypeCode + 1>;

CreatorTable& Creators()
{
    static CreatorTable creators{};
    return creators;
}

bool IsTypeCode(int32_t typeCode)
{
    return typeCode >= RValueFactory::FirstTypeCode && typeCode <= RValueFactory::LastTypeCode;
}
} // namespace

ZRSequenceableObject* ZRObjectFactory::Create(ZRReadFile& file)
{
    return CreateByType(file.ReadInt());
}

ZRSequenceableObject* ZRObjectFactory::CreateByType(int32_t)
{
    return nullptr;
}

ZRObjectFactory::~ZRObjectFactory() = default;

ZRSequenceableObject* RValueFactory::CreateByType(int32_t typeCode)
{
    InitializeAlgebraLibrary();
    if (!IsTypeCode(typeCode))
        return nullptr;
    const Creator create = Creators()[static_cast<size_t>(typeCode)];
    return create ? create() : nullptr;
}

bool RValueFactory::Register(int32_t typeCode, Creator create)
{
    if (!IsTypeCode(typeCode) || !create)
        return false;
    Creator& entry = Creators()[static_cast<size_t>(typeCode)];
    if (entry)
        return false;
    entry = create;
    return true;
}
