#include "algebra/base/ZRObjectFactory.h"

#include "algebra/base/ZRFile.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
// No expression node takes type code 51, so the tests may.
constexpr int32_t ProbeTypeCode = 51;

// A class registered with the expression-node factory for the tests.
class Probe : public ZRSequenceableObject
{
};

REGISTER_RVALUE_CLASS(ProbeTypeCode, Probe);

ZRSequenceableObject* MakeNothing()
{
    return nullptr;
}
} // namespace

TEST(RValueFactory, MakesARegisteredClass)
{
    RValueFactory factory;
    std::unique_ptr<ZRSequenceableObject> made(factory.CreateByType(ProbeTypeCode));
    EXPECT_NE(dynamic_cast<Probe*>(made.get()), nullptr);
}

TEST(RValueFactory, AnswersNullForCodesNobodyRegistered)
{
    RValueFactory factory;
    for (int32_t typeCode : {9, 11, 0, -1, 68, 1000})
    {
        SCOPED_TRACE(typeCode);
        EXPECT_EQ(factory.CreateByType(typeCode), nullptr);
    }
}

TEST(RValueFactory, RefusesCodesOutsideTheTableAndCodesTaken)
{
    EXPECT_FALSE(RValueFactory::Register(0, MakeNothing));
    EXPECT_FALSE(RValueFactory::Register(68, MakeNothing));
    EXPECT_FALSE(RValueFactory::Register(ProbeTypeCode, MakeNothing));
    EXPECT_FALSE(RValueFactory::Register(11, nullptr));
    RValueFactory factory;
    std::unique_ptr<ZRSequenceableObject> made(factory.CreateByType(ProbeTypeCode));
    EXPECT_NE(dynamic_cast<Probe*>(made.get()), nullptr);
}

TEST(ZRObjectFactory, CreateReadsTheTypeCode)
{
    const RefCountPtr blob = WriteBlob(
        [](ZRWriteFile& file)
        {
            file.WriteInt(ProbeTypeCode);
            file.WriteInt(9);
        },
        [] {});
    RValueFactory factory;
    ZRMemReadFile reader(blob, &factory);
    std::unique_ptr<ZRSequenceableObject> made(factory.Create(reader));
    EXPECT_NE(dynamic_cast<Probe*>(made.get()), nullptr);
    EXPECT_EQ(factory.Create(reader), nullptr);

    ZRObjectFactory base;
    EXPECT_EQ(base.CreateByType(ProbeTypeCode), nullptr);
}
