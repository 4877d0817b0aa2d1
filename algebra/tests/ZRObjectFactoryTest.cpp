#include "algebra/base/ZRObjectFactory.h"

#include "algebra/base/ZRFile.h"
#include "algebra/nodes/RValue.h"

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

ZRSequenceableObject* MakeProbe()
{
    return new Probe();
}

const bool probeRegistered = RValueFactory::Register(ProbeTypeCode, &MakeProbe);

ZRSequenceableObject* MakeNothing()
{
    return nullptr;
}
} // namespace

TEST(RValueFactory, MakesARegisteredClass)
{
    ASSERT_TRUE(probeRegistered);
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

// Every code the engine writes makes an empty node of the class that writes
// it; minus infinity (code 6) is read as an infinity, which writes code 5.
TEST(RValueFactory, MakesTheNodeClassOfEveryTypeCode)
{
    RValueFactory factory;
    for (int32_t typeCode = RValueFactory::FirstTypeCode; typeCode <= RValueFactory::LastTypeCode; ++typeCode)
    {
        if (typeCode == 9 || typeCode == 11 || typeCode == ProbeTypeCode)
            continue;
        SCOPED_TRACE(typeCode);
        std::unique_ptr<ZRSequenceableObject> made(factory.CreateByType(typeCode));
        const auto* node = dynamic_cast<const RValue*>(made.get());
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->TypeCode(), typeCode == MinusInfinityTypeCode ? InfinityTypeCode : typeCode);
    }
}
