#include "algebra/base/ZRFile.h"

#include "algebra/base/ZRObjectFactory.h"
#include "algebra/tests/BlobBytes.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace
{
// A serialisable node for the tests: a type code, a few payload fields and
// references to other nodes.
class TestNode : public ZRSequenceableObject
{
public:
    static constexpr int32_t NodeTypeCode = 7;

    void Write(ZRWriteFile& file) override
    {
        file.WriteInt(typeCode);
        file.WriteInt(number);
        file.WriteDouble(value);
        file.WriteString(name);
        file.WriteInt(static_cast<int32_t>(children.size()));
        for (TestNode* child : children)
            file.WriteObject(child);
    }

    void Read(ZRReadFile& file) override
    {
        number = file.ReadInt();
        value = file.ReadDouble();
        name = file.ReadString();
        const int32_t childCount = file.ReadInt();
        for (int32_t index = 0; index < childCount && !file.Failed(); ++index)
            children.push_back(static_cast<TestNode*>(file.ReadObject()));
    }

    int32_t typeCode = NodeTypeCode;
    int32_t number = 0;
    double value = 0.0;
    std::wstring name;
    std::vector<TestNode*> children;
};

// Owns the nodes of one graph.
class Graph
{
public:
    TestNode* Make(int32_t number, std::vector<TestNode*> children = {})
    {
        nodes.push_back(std::make_unique<TestNode>());
        TestNode* node = nodes.back().get();
        node->number = number;
        node->value = number + 0.25;
        node->name = L"n" + std::to_wstring(number) + L"\U0001F600";
        node->children = std::move(children);
        return node;
    }

    void ResetSequenceNumbers()
    {
        ++resets;
        for (const auto& node : nodes)
            node->SetSequenceNumber(0);
    }

    RefCountPtr WriteFrom(TestNode* root)
    {
        return WriteBlob([root](ZRWriteFile& file) { file.WriteObject(root); },
                         [this] { ResetSequenceNumbers(); });
    }

    std::vector<std::unique_ptr<TestNode>> nodes;
    int resets = 0;
};

// Makes test nodes for their type code and keeps them, since the reader does
// not own what it reads.
class TestFactory : public ZRObjectFactory
{
public:
    ZRSequenceableObject* CreateByType(int32_t typeCode) override
    {
        if (typeCode != TestNode::NodeTypeCode)
            return nullptr;
        made.push_back(std::make_unique<TestNode>());
        return made.back().get();
    }

    std::vector<std::unique_ptr<TestNode>> made;
};

std::vector<uint8_t> BytesOf(const RefCountPtr& blob)
{
    const ZRBufObject* buffer = ZRBufObject::From(blob);
    if (!buffer || !buffer->Data())
        return {};
    return std::vector<uint8_t>(buffer->Data(), buffer->Data() + buffer->Length());
}

int32_t IntAt(const RefCountPtr& blob, size_t offset)
{
    const std::vector<uint8_t> bytes = BytesOf(blob);
    uint32_t value = 0;
    for (size_t index = 0; index < 4; ++index)
        value |= static_cast<uint32_t>(bytes.at(offset + index)) << (8 * index);
    return static_cast<int32_t>(value);
}

RefCountPtr BlobWriting(const std::function<void(ZRWriteFile&)>& writeEverything)
{
    return WriteBlob(writeEverything, [] {});
}

TestNode* ReadRoot(const RefCountPtr& blob, TestFactory& factory, bool expectFailure = false)
{
    ZRMemReadFile reader(blob, &factory);
    TestNode* root = static_cast<TestNode*>(reader.ReadObject());
    EXPECT_EQ(reader.Failed(), expectFailure);
    return root;
}
} // namespace

TEST(Blob, HeaderWordsGiveTheSizeAndTheObjectsPlusOne)
{
    Graph graph;
    TestNode* root = graph.Make(1, {graph.Make(2), graph.Make(3)});
    const RefCountPtr blob = graph.WriteFrom(root);
    ASSERT_TRUE(blob);
    EXPECT_EQ(IntAt(blob, 0), ZRBufObject::From(blob)->Length());
    EXPECT_EQ(IntAt(blob, 4), 4);
    EXPECT_EQ(graph.resets, 2);

    const RefCountPtr empty = BlobWriting([](ZRWriteFile&) {});
    EXPECT_EQ(BytesOf(empty), (std::vector<uint8_t>{8, 0, 0, 0, 1, 0, 0, 0}));
}

TEST(Blob, StoresItemsLittleEndianWithUtf16Strings)
{
    const RefCountPtr blob = BlobWriting(
        [](ZRWriteFile& file)
        {
            file.WriteInt(0x01020304);
            file.WriteDouble(5.0);
            file.WriteString(L"a\U0001F600");
            file.WriteByte(0xAB);
            file.WriteObject(nullptr);
        });
    const std::vector<std::vector<uint8_t>> items = {
        {35, 0, 0, 0, 1, 0, 0, 0},                     // header: size, no objects
        {4, 3, 2, 1},                                  // int
        {0, 0, 0, 0, 0, 0, 0x14, 0x40},                // 5.0
        {3, 0, 0, 0, 0x61, 0, 0x3D, 0xD8, 0x00, 0xDE}, // three UTF-16 units
        {0xAB},                                        // byte
        {0, 0, 0, 0},                                  // null object
    };
    std::vector<uint8_t> expected;
    for (const std::vector<uint8_t>& item : items)
        expected.insert(expected.end(), item.begin(), item.end());
    EXPECT_EQ(BytesOf(blob), expected);
}

TEST(Blob, WritingTheSameGraphTwiceGivesIdenticalBytes)
{
    Graph graph;
    TestNode* shared = graph.Make(3);
    TestNode* root = graph.Make(1, {graph.Make(2, {shared}), shared, nullptr});
    const std::vector<uint8_t> first = BytesOf(graph.WriteFrom(root));
    const std::vector<uint8_t> second = BytesOf(graph.WriteFrom(root));
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST(Blob, ASharedNodeIsWrittenOnceAndReadBackShared)
{
    Graph graph;
    TestNode* shared = graph.Make(4);
    TestNode* root = graph.Make(1, {graph.Make(2, {shared}), graph.Make(3, {shared})});
    const RefCountPtr blob = graph.WriteFrom(root);
    EXPECT_EQ(IntAt(blob, 4), 5);
    EXPECT_EQ(root->SequenceNumber(), 1);
    EXPECT_EQ(shared->SequenceNumber(), 3);

    TestFactory factory;
    TestNode* copy = ReadRoot(blob, factory);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(factory.made.size(), 4u);
    ASSERT_EQ(copy->children.size(), 2u);
    TestNode* left = copy->children[0];
    TestNode* right = copy->children[1];
    ASSERT_EQ(left->children.size(), 1u);
    ASSERT_EQ(right->children.size(), 1u);
    EXPECT_EQ(left->children[0], right->children[0]);
    EXPECT_EQ(left->children[0]->number, 4);
    EXPECT_EQ(right->number, 3);
    EXPECT_EQ(right->value, 3.25);
    EXPECT_EQ(right->name, L"n3\U0001F600");
}

// An object may not be a part of itself: counted holders would never let go
// of a cycle, and walking it would not end. The reference back to an object
// still reading its payload reads as null and fails the reader.
TEST(Blob, AReferenceToAnObjectStillBeingReadIsRefused)
{
    Graph graph;
    TestNode* root = graph.Make(1);
    root->children = {graph.Make(2, {root}), root};
    TestFactory factory;
    TestNode* copy = ReadRoot(graph.WriteFrom(root), factory, true);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->children.size(), 1u);
    EXPECT_EQ(copy->children[0]->children, std::vector<TestNode*>{nullptr});
}

TEST(Blob, ANullReferenceReadsBackNull)
{
    Graph graph;
    TestNode* root = graph.Make(1, {nullptr, graph.Make(2)});
    TestFactory factory;
    TestNode* copy = ReadRoot(graph.WriteFrom(root), factory);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->children.size(), 2u);
    EXPECT_EQ(copy->children[0], nullptr);
    ASSERT_NE(copy->children[1], nullptr);
    EXPECT_EQ(copy->children[1]->number, 2);
}

TEST(Blob, AnUnknownTypeCodeReadsAsNullAndStopsTheReader)
{
    Graph graph;
    TestNode* unknown = graph.Make(2);
    unknown->typeCode = 48;
    TestNode* root = graph.Make(1, {unknown, graph.Make(3)});
    TestFactory factory;
    TestNode* copy = ReadRoot(graph.WriteFrom(root), factory, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->children, std::vector<TestNode*>{nullptr});
}

TEST(Blob, ValuesSurviveTheRoundTrip)
{
    const std::vector<int32_t> ints = {
        0, 1, -1, 123456789, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    const std::vector<double> doubles = {0.0,
                                         -0.0,
                                         1e-300,
                                         -2.5,
                                         std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::max(),
                                         std::numeric_limits<double>::denorm_min()};
    const std::vector<std::wstring> strings = {L"", L"x_1", L"\u03c0\U0001D400", std::wstring(5000, L'q')};
    const RefCountPtr blob = BlobWriting(
        [&](ZRWriteFile& file)
        {
            for (int32_t value : ints)
                file.WriteInt(value);
            for (double value : doubles)
                file.WriteDouble(value);
            file.WriteDouble(std::nan(""));
            for (const std::wstring& text : strings)
                file.WriteString(text);
            file.WriteByte(200);
        });
    ZRMemReadFile reader(blob, nullptr);
    for (int32_t value : ints)
        EXPECT_EQ(reader.ReadInt(), value);
    for (double value : doubles)
    {
        const double read = reader.ReadDouble();
        EXPECT_EQ(read, value);
        EXPECT_EQ(std::signbit(read), std::signbit(value));
    }
    EXPECT_TRUE(std::isnan(reader.ReadDouble()));
    for (const std::wstring& text : strings)
        EXPECT_EQ(reader.ReadString(), text);
    EXPECT_EQ(reader.ReadByte(), 200);
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(reader.ReadByte(), 0);
    EXPECT_TRUE(reader.Failed());
}

TEST(Blob, MismatchedPassesGiveNoBlob)
{
    int calls = 0;
    const RefCountPtr blob = BlobWriting(
        [&calls](ZRWriteFile& file)
        {
            for (int index = 0; index <= calls; ++index)
                file.WriteInt(index);
            ++calls;
        });
    EXPECT_FALSE(blob);
}

TEST(ZRMemWriteFile, OpensOnce)
{
    ZRMemWriteFile file;
    file.WriteInt(1);
    EXPECT_EQ(file.MeasuredSize(), 4);
    EXPECT_FALSE(file.Buffer());
    file.Open();
    const RefCountObject* buffer = file.Buffer().Get();
    file.Open();
    EXPECT_EQ(file.Buffer().Get(), buffer);
    EXPECT_EQ(file.WrittenSize(), 8);
    file.WriteInt(1);
    EXPECT_EQ(BytesOf(file.Buffer()), (std::vector<uint8_t>{12, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
}

TEST(BrokenBlob, EveryTruncationReadsSafelyAndFails)
{
    Graph graph;
    TestNode* shared = graph.Make(3);
    TestNode* root = graph.Make(1, {graph.Make(2, {shared}), shared});
    const std::vector<uint8_t> bytes = BytesOf(graph.WriteFrom(root));
    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        SCOPED_TRACE(cut);
        TestFactory factory;
        ReadRoot(BlobOfBytes(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut)), factory, true);
    }
}

TEST(BrokenBlob, ObjectNumbersOutsideTheTableReadAsNull)
{
    for (int32_t number : {1, 2, 99, -1, std::numeric_limits<int32_t>::min()})
    {
        SCOPED_TRACE(number);
        const RefCountPtr blob = BlobWriting([number](ZRWriteFile& file) { file.WriteInt(number); });
        TestFactory factory;
        EXPECT_EQ(ReadRoot(blob, factory, true), nullptr);
        EXPECT_TRUE(factory.made.empty());
    }
}

TEST(BrokenBlob, AChildNumberOutsideTheTableReadsAsNull)
{
    Graph graph;
    TestNode* root = graph.Make(1, {graph.Make(2)});
    std::vector<uint8_t> bytes = BytesOf(graph.WriteFrom(root));
    // The child's number is the root's last four bytes before the child's payload.
    const size_t childNumber = 8 + 4 + 4 + 4 + 8 + 4 + 2 * 4 + 4;
    ASSERT_EQ(bytes.at(childNumber), 2);
    bytes[childNumber] = 9;
    TestFactory factory;
    TestNode* copy = ReadRoot(BlobOfBytes(bytes), factory, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->children, std::vector<TestNode*>{nullptr});
}

TEST(BrokenBlob, BadHeadersFailTheReader)
{
    const std::vector<std::vector<uint8_t>> headers = {
        {},
        {8, 0, 0, 0},
        {8, 0, 0, 0, 0, 0, 0, 0},
        {8, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
        {12, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0},
        {12, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0},
    };
    for (const std::vector<uint8_t>& header : headers)
    {
        SCOPED_TRACE(header.size());
        TestFactory factory;
        ZRMemReadFile reader(BlobOfBytes(header), &factory);
        EXPECT_TRUE(reader.Failed());
        EXPECT_EQ(reader.ReadInt(), 0);
        EXPECT_EQ(reader.ReadObject(), nullptr);
    }
}

TEST(BrokenBlob, PointersWithoutABufferFailTheReader)
{
    class NotABuffer : public RefCountObject
    {
    };
    for (const RefCountPtr& blob : {RefCountPtr(), RefCountPtr(new NotABuffer())})
    {
        ZRMemReadFile reader(blob, nullptr);
        EXPECT_TRUE(reader.Failed());
        EXPECT_EQ(reader.ReadDouble(), 0.0);
    }
}

TEST(BrokenBlob, StringLengthsBeyondTheBlobReadAsEmpty)
{
    for (int32_t length : {3, 1 << 20, std::numeric_limits<int32_t>::max(), -1})
    {
        SCOPED_TRACE(length);
        const RefCountPtr blob = BlobWriting(
            [length](ZRWriteFile& file)
            {
                file.WriteInt(length);
                file.WriteInt(0x00620061);
            });
        ZRMemReadFile reader(blob, nullptr);
        EXPECT_EQ(reader.ReadString(), L"");
        EXPECT_TRUE(reader.Failed());
    }
}

TEST(BrokenBlob, ANewObjectWithoutAFactoryReadsAsNull)
{
    Graph graph;
    ZRMemReadFile reader(graph.WriteFrom(graph.Make(1)), nullptr);
    EXPECT_EQ(reader.ReadObject(), nullptr);
    EXPECT_TRUE(reader.Failed());
}

TEST(CopyBlob, GivesAPrivateCopyOfTheBytes)
{
    const RefCountPtr original = BlobWriting([](ZRWriteFile& file) { file.WriteInt(42); });
    RefCountPtr handedOver = original;
    CopyBlob(handedOver);
    ASSERT_TRUE(handedOver);
    EXPECT_NE(handedOver.Get(), original.Get());
    EXPECT_EQ(BytesOf(handedOver), BytesOf(original));
    EXPECT_EQ(original->ReferenceCount(), 1);
    EXPECT_EQ(handedOver->ReferenceCount(), 1);
}

TEST(CopyBlob, LeavesEmptyPointersAndEmptyBuffersAlone)
{
    RefCountPtr empty;
    CopyBlob(empty);
    EXPECT_FALSE(empty);

    ZRBufObject* noData = new ZRBufObject(0);
    RefCountPtr withoutData(noData);
    CopyBlob(withoutData);
    EXPECT_EQ(withoutData.Get(), noData);
}
