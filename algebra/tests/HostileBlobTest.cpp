// Blobs from outside: whatever the bytes, reading gives either the whole value
// or an empty holder and a failed read, never a half-built value, a cycle, a
// crash, a stack overflow or a tree too large to print.

#include "algebra/expr/SymExpression.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/names/ZRName.h"
#include "algebra/nodes/BinaryNodes.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/poly/SymFunction.h"
#include "algebra/simplify/SimplifyOptions.h"
#include "algebra/tests/BlobBytes.h"
#include "algebra/tests/NodeTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <pthread.h>

namespace
{
// The part of a scalar handle before its object reference: the cached kind
// and value.
Bytes& Handle(Bytes& bytes)
{
    return bytes.Int(ZRReal::Finite).Double(0.0);
}

// A new object numbered so, with its type code and sign code.
Bytes& NewNode(Bytes& bytes, int32_t number, int32_t typeCode)
{
    return bytes.Int(number).Int(typeCode).Int(SignUnknown);
}

// A handle on a new integer node of the value.
Bytes& IntegerHandle(Bytes& bytes, int32_t number, uint16_t value)
{
    return NewNode(Handle(bytes), number, IntegerTypeCode).Byte(0).Int(1).Limb(value);
}

// A handle on a new free variable node whose name has the given bytes.
Bytes& VariableHandle(Bytes& bytes, int32_t number, const Bytes& name)
{
    NewNode(Handle(bytes), number, VariableTypeCode).Int(0);
    Handle(bytes).Int(0);
    bytes.Append(name.All());
    // Value, fixed flag, range flag and range.
    return Handle(bytes).Int(0).Int(0).Int(ZRReal::Finite).Double(0.0).Int(ZRReal::Finite).Double(0.0);
}

Bytes PlainName(const std::u16string& text)
{
    return std::move(Bytes().Int(StringNameKind).String(text));
}

// The blob of a holder of a scalar whose handle bytes are given, with the
// header words a writer would put: the total size and the objects plus 1.
std::vector<uint8_t> ScalarBlob(int32_t objects, const Bytes& scalar)
{
    Bytes body;
    body.Int(ScalarExpressionKind).Append(scalar.All());
    return Bytes().Int(static_cast<int32_t>(body.All().size()) + 8).Int(objects + 1).Append(body.All()).All();
}

// A function application of f to the integer 2, where f's kind code and
// payload follow the application's operand.
std::vector<uint8_t> ApplicationBlob(int32_t objects, const std::function<void(Bytes&)>& function)
{
    Bytes scalar;
    NewNode(Handle(scalar), 1, FunctionApplicationTypeCode);
    IntegerHandle(scalar, 2, 2);
    function(scalar);
    return ScalarBlob(objects, scalar);
}

// Derivative functions nested order times over the body x in x.
void NestedDerivatives(Bytes& bytes, int order)
{
    for (int level = 0; level < order; ++level)
        bytes.Int(SymFunction::DerivativeFunctionKind);
    bytes.Int(SymFunction::FunctionBodyKind);
    VariableHandle(bytes, 3, PlainName(u"x"));
    Handle(bytes).Int(3);
}

// count negations, one inside another, of the integer 1.
std::vector<uint8_t> NestedNegations(int32_t count)
{
    Bytes scalar;
    for (int32_t number = 1; number <= count; ++number)
        NewNode(Handle(scalar), number, UMinusTypeCode);
    IntegerHandle(scalar, count + 1, 1);
    return ScalarBlob(count + 1, scalar);
}

// A variable named by count derivative names, one inside another: the name
// of the derivative of the derivative ... of f, each by x.
std::vector<uint8_t> NestedDerivativeNames(int32_t count)
{
    Bytes name;
    for (int32_t level = 0; level < count; ++level)
        name.Int(DerivativeNameKind);
    name.Append(PlainName(u"f").All());
    for (int32_t level = 0; level < count; ++level)
        name.Append(PlainName(u"x").All());
    Bytes scalar;
    VariableHandle(scalar, 1, name);
    return ScalarBlob(1, scalar);
}

// Sums each adding the previous one to itself, over x: the blob is small,
// the tree it stands for has 2^(count+1) - 1 nodes.
std::vector<uint8_t> DoubledSums(int count)
{
    SymScalar sum = NamedVariable(L"x", 1);
    for (int level = 0; level < count; ++level)
        sum = SymScalar(new SumRValue(sum, sum));
    return BytesOf(SymExpression(sum).WriteBlob());
}

struct HostileBlob
{
    const char* name;
    std::function<std::vector<uint8_t>()> bytes;
};

class HostileBlobs : public ::testing::TestWithParam<HostileBlob>
{
};
} // namespace

TEST_P(HostileBlobs, GiveAnEmptyHolderAndAFailedRead)
{
    SymExpression read{SymScalar(1)};
    EXPECT_FALSE(read.ReadBlob(BlobOfBytes(GetParam().bytes())));
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_EQ(read.Print(15), L"");
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileBlobs,
    ::testing::Values(
        HostileBlob{"TwelveBytesCutOffAfterTheKind", [] { return Bytes().Int(12).Int(1).Int(1).All(); }},
        HostileBlob{"GcdWithoutOperands",
                    []
                    {
                        Bytes scalar;
                        NewNode(Handle(scalar), 1, GCDTypeCode);
                        return ScalarBlob(1, scalar);
                    }},
        HostileBlob{"GcdWithNullOperands",
                    []
                    {
                        Bytes scalar;
                        NewNode(Handle(scalar), 1, GCDTypeCode);
                        Handle(scalar).Int(0);
                        Handle(scalar).Int(0);
                        return ScalarBlob(1, scalar);
                    }},
        HostileBlob{"NegationOfItself",
                    []
                    {
                        Bytes scalar;
                        NewNode(Handle(scalar), 1, UMinusTypeCode);
                        Handle(scalar).Int(1);
                        return ScalarBlob(1, scalar);
                    }},
        HostileBlob{"SumHoldingItselfTwoLevelsDown",
                    []
                    {
                        Bytes scalar;
                        NewNode(Handle(scalar), 1, SumTypeCode).Int(2);
                        IntegerHandle(scalar, 2, 7);
                        NewNode(Handle(scalar), 3, SinTypeCode);
                        Handle(scalar).Int(1).Int(0);
                        return ScalarBlob(3, scalar);
                    }},
        HostileBlob{"UnknownTypeCode",
                    []
                    {
                        Bytes scalar;
                        NewNode(Handle(scalar), 1, 9);
                        return ScalarBlob(1, scalar);
                    }},
        HostileBlob{"DerivativeOfNoFunction",
                    []
                    {
                        return ApplicationBlob(
                            2, [](Bytes& bytes)
                            { bytes.Int(SymFunction::DerivativeFunctionKind).Int(SymFunction::NoFunctionKind); });
                    }},
        HostileBlob{"UnknownFunctionKind",
                    [] { return ApplicationBlob(2, [](Bytes& bytes) { bytes.Int(7); }); }},
        HostileBlob{"DerivativesBeyondTheHighestOrder",
                    []
                    {
                        return ApplicationBlob(3, [](Bytes& bytes)
                                               { NestedDerivatives(bytes, SymFunction::MaxReadDerivativeOrder + 1); });
                    }},
        HostileBlob{"FortyDoubledSums", [] { return DoubledSums(40); }},
        HostileBlob{"DoubledSumsJustBeyondTheSizeLimit", [] { return DoubledSums(19); }},
        HostileBlob{"FiftyThousandNestedNegations", [] { return NestedNegations(50000); }},
        HostileBlob{"NegationsOneLevelTooDeep", [] { return NestedNegations(ZRReadFile::MaxNestingDepth); }},
        HostileBlob{"HundredThousandNestedDerivativeNames", [] { return NestedDerivativeNames(100000); }}),
    [](const ::testing::TestParamInfo<HostileBlob>& info) { return info.param.name; });

// The parser makes such functions from definitions like f(2) = 3, so a
// parameter that is a number must read back: the derivative is taken by a name
// that matches nothing and the application prints.
TEST(HostileBlobs, AFunctionWhoseParameterIsANumberReadsBack)
{
    const std::vector<uint8_t> bytes = ApplicationBlob(
        4,
        [](Bytes& bytes)
        {
            bytes.Int(SymFunction::DerivativeFunctionKind).Int(SymFunction::FunctionBodyKind);
            IntegerHandle(bytes, 3, 1);
            IntegerHandle(bytes, 4, 5);
        });
    SymExpression read;
    EXPECT_TRUE(read.ReadBlob(BlobOfBytes(bytes)));
    EXPECT_FALSE(read.Print(15).empty());
}

TEST(HostileBlobs, EveryCutOfAGoodBlobFails)
{
    const SymScalar x = NamedVariable(L"x", 0.5);
    const SymScalar shared = sin(x) * x;
    SymExpression written{SymScalar(new SumRValue(shared, pow(shared, Rational(2, 3))))};
    const std::vector<uint8_t> bytes = BytesOf(written.WriteBlob());
    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        SCOPED_TRACE(cut);
        SymExpression read{SymScalar(1)};
        EXPECT_FALSE(read.ReadBlob(BlobOfBytes(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut))));
        EXPECT_TRUE(read.IsEmpty());
    }
    SymExpression read;
    EXPECT_TRUE(read.ReadBlob(BlobOfBytes(bytes)));
    EXPECT_EQ(read.Print(15), written.Print(15));
}

TEST(HostileBlobs, LimitsLeaveTheLargestGoodValuesReadable)
{
    const std::vector<uint8_t> good[] = {
        DoubledSums(18),
        NestedNegations(ZRReadFile::MaxNestingDepth - 1),
        ApplicationBlob(3, [](Bytes& bytes) { NestedDerivatives(bytes, SymFunction::MaxReadDerivativeOrder); }),
        NestedDerivativeNames(ZRReadFile::MaxNestingDepth - 3),
    };
    for (const std::vector<uint8_t>& bytes : good)
    {
        SymExpression read;
        EXPECT_TRUE(read.ReadBlob(BlobOfBytes(bytes)));
        EXPECT_FALSE(read.Print(15).empty());
    }
}

// A node shared by the two operands of the top-level sum is reached one
// level deeper the second time: the height measured is that of the longest
// path, not of the order of reading.
TEST(HostileBlobs, TheHeightCountsTheLongestPathThroughSharedNodes)
{
    const auto chainOver = [](int32_t length)
    {
        // The list holds first a chain of negations (numbered 2 ..), then a
        // sine of the chain's top, so every node is read at a small depth.
        Bytes scalar;
        NewNode(Handle(scalar), 1, ListTypeCode).Int(length + 1);
        IntegerHandle(scalar, 2, 1);
        for (int32_t number = 3; number < length + 3; ++number)
        {
            NewNode(Handle(scalar), number, UMinusTypeCode);
            Handle(scalar).Int(number - 1);
        }
        return ScalarBlob(length + 2, scalar);
    };
    SymExpression read;
    EXPECT_TRUE(read.ReadBlob(BlobOfBytes(chainOver(ZRReadFile::MaxNestingDepth - 3))));
    // Each negation, read at depth 2, holds the one before it: the longest
    // path goes down the whole chain.
    EXPECT_FALSE(read.ReadBlob(BlobOfBytes(chainOver(ZRReadFile::MaxNestingDepth))));
    EXPECT_TRUE(read.IsEmpty());
}

TEST(HostileBlobs, TheNameReaderStopsAtTheNestingDepth)
{
    Bytes bytes;
    for (int32_t level = 0; level < 100000; ++level)
        bytes.Int(DerivativeNameKind);
    ZRMemReadFile reader(BlobOfBytes(Bytes().Int(8).Int(1).Append(bytes.All()).All()), nullptr);
    ZRName name;
    name.Read(reader);
    EXPECT_TRUE(reader.Failed());
}

// What a node derives from its parts it computes on first use, after the
// whole blob was read and checked.
TEST(HostileBlobs, DerivedPartsAreComputedWhenFirstUsed)
{
    const SymScalar x = NamedVariable(L"x", 3);
    SymExpression gcd{SymScalar(new GCDRValue(x * x - SymScalar(1), x + SymScalar(1)))};
    SymExpression read;
    ASSERT_TRUE(read.ReadBlob(gcd.WriteBlob()));
    const SymScalar divisor = read.Object()->ToScalar();
    EXPECT_DOUBLE_EQ(divisor.Node()->Evaluate().Value(), 4.0);
    EXPECT_EQ(Text(Performed(divisor)), Text(Performed(gcd.Object()->ToScalar())));

    const SymFunction square(new SymFunctionBody(x * x, x));
    const SymFunction derivative(new SymDerivativeFunction(square));
    ASSERT_TRUE(read.ReadBlob(SymExpression(derivative->Apply(SymScalar(5))).WriteBlob()));
    const SymScalar application = read.Object()->ToScalar();
    EXPECT_DOUBLE_EQ(application.Node()->Evaluate().Value(), 10.0);
}

namespace
{
// Runs the work on a new thread with a stack of the given size, as the
// background evaluation's workers may have, and waits for it.
void OnThreadWithStack(size_t stackBytes, std::function<void()> work)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    pthread_t thread;
    const auto run = [](void* argument) -> void*
    {
        (*static_cast<std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}
} // namespace

// The deepest value a blob may hold is read, printed, differentiated and
// simplified on a thread with a stack of 1 MiB (a fraction of the main
// thread's).
TEST(HostileBlobs, TheDeepestValueIsSafeOnASmallStack)
{
    const SymScalar x = NamedVariable(L"x", 0.25);
    SymScalar deep = x;
    for (int32_t level = 0; level + 3 < ZRReadFile::MaxNestingDepth; ++level)
        deep = level % 2 ? sin(deep) : SymScalar(new UMinusRValue(deep));
    const RefCountPtr blob = SymExpression(deep).WriteBlob();
    OnThreadWithStack(1 << 20,
                      [&]
                      {
                          SymExpression read;
                          ASSERT_TRUE(read.ReadBlob(blob));
                          EXPECT_FALSE(read.Print(15).empty());
                          const SymScalar value = read.Object()->ToScalar();
                          EXPECT_FALSE(Text(value.Derivative(x)).empty());
                          EXPECT_FALSE(read.Simplified(SimplifyOptions()).IsEmpty());
                      });
}
