// The document reader's frame: the attribute readers, items found by id,
// the draw order and engine order handed to the document, the sub-element
// lists and the common sub-elements ("symscalar", "annotation",
// "result_settings", "parent", "child", "settings").

#include "algebra/base/ZRFile.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/Crc32.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqLabel.h"
#include "document/items/tqPoint.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/tests/DocTestSupport.h"
#include "fileformat/DocXmlCommonHandlers.h"
#include "fileformat/DocXmlReals.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "fileformat/tqDocXmlParser.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/values/SymVector.h"
#include "mathlayout/layout/MUIObject.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
using Handler = tqDocXmlParser::tqDocXmlHandler;

// Stands for an item element that creates its item at its start: hands out
// the next of the given items under the element's "id", with its "index"
// and "draw_index".
class TestItemHandler : public Handler
{
public:
    TestItemHandler(tqDocXmlParser* parser, std::vector<tqItemPtr> items)
        : Handler(parser), items(std::move(items))
    {
    }

    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        const tqItemPtr item = next < items.size() ? items[next++] : tqItemPtr();
        parser->RegisterItem(attributes[L"id"], item, ParseInt(attributes[L"index"]));
        parser->SetCurrentItemDrawIndex(ParseInt(attributes[L"draw_index"]));
    }

private:
    std::vector<tqItemPtr> items;
    size_t next = 0;
};

// Records what the id in "ref" finds when the element is read.
class ProbeHandler : public Handler
{
public:
    using Handler::Handler;
    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        found.push_back(parser->FindItem(attributes[L"ref"]).lock());
    }
    std::vector<tqItemPtr> found;
};

TEST(DocXmlReader, IntegersAreWholeDecimalTexts)
{
    const struct
    {
        std::wstring text;
        int32_t value;
    } cases[] = {
        {L"42", 42},
        {L" 42", 42},
        {L"-3", -3},
        {L"+7", 7},
        {L"", -1},
        {L"12abc", -1},
        {L"4.5", -1},
        {L"42 ", -1},
        {L"-", -1},
        {L"2147483647", 2147483647},
        {L"2147483648", -1},
        {L"-2147483648", -2147483647 - 1},
        {L"99999999999999999999", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Handler::ParseInt(c.text), c.value) << std::string(c.text.begin(), c.text.end());
}

TEST(DocXmlReader, ColoursReadRedGreenAndBlueFromTheirBits)
{
    const struct
    {
        std::wstring text;
        wxColour colour;
    } cases[] = {
        {L"ff0000", wxColour(255, 0, 0)},
        {L"000080", wxColour(0, 0, 128)},
        {L"0A0b0C", wxColour(10, 11, 12)},
        {L"80", wxColour(0, 0, 128)},
    };
    for (const auto& c : cases)
    {
        const wxColour read = Handler::ParseColour(c.text);
        EXPECT_EQ(read, c.colour);
        EXPECT_EQ(read.Alpha(), 255);
    }
}

TEST(DocXmlReader, RealsThatAreNotFiniteReadBackAsTheirKind)
{
    const struct
    {
        ZRReal value;
        ZRReal::Kind kind;
    } cases[] = {
        {ZRReal(ZRReal::PlusInfinity), ZRReal::PlusInfinity},
        {ZRReal(ZRReal::MinusInfinity), ZRReal::MinusInfinity},
        {ZRReal(ZRReal::Indeterminate), ZRReal::Indeterminate},
        {ZRReal(2.5), ZRReal::Finite},
    };
    for (const auto& c : cases)
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(nullptr, text.Stream(), false, false);
        text.Stream().StartElement(L"e");
        writer.WriteRealAttribute(L"x", c.value);
        text.Stream().EndElement();
        const std::wstring body = text.Body();
        const size_t start = body.find(L'"') + 1;
        const ZRReal read = Handler::ParseReal(body.substr(start, body.find(L'"', start) - start));
        EXPECT_EQ(read.GetKind(), c.kind) << std::string(body.begin(), body.end());
        if (c.kind == ZRReal::Finite)
            EXPECT_EQ(read.Value(), 2.5);
    }
    const s_point point = Handler::ParsePoint(L"-inf", L" 1.0000000000");
    EXPECT_EQ(point.x.GetKind(), ZRReal::MinusInfinity);
    EXPECT_EQ(point.y.Value(), 1.0);
    EXPECT_EQ(Handler::ParseReal(L"2.5x").Value(), 0);
    EXPECT_EQ(Handler::ParseReal(L"").Value(), 0);
}

struct RealTextCase
{
    const char* what;
    std::wstring text;
    bool read;
    double value;
};

class RealTexts : public ::testing::TestWithParam<RealTextCase>
{
};

// A real attribute is a decimal number after optional white space and
// nothing else, however long its text; anything else reads 0.
TEST_P(RealTexts, ReadAsTheWriterWritesThem)
{
    const RealTextCase& c = GetParam();
    ZRReal value = -7;
    EXPECT_EQ(ParseRealText(c.text, value), c.read);
    EXPECT_EQ(value.Value(), c.read ? c.value : -7);
    EXPECT_EQ(Handler::ParseReal(c.text).Value(), c.read ? c.value : 0);
    EXPECT_EQ(ParseRealOr(c.text, ZRReal(3)).Value(), c.read ? c.value : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RealTexts,
    ::testing::Values(RealTextCase{"shortest form", L"-0.033333333333333326", true, -0.033333333333333326},
                      RealTextCase{"exponent", L"-2.5e-07", true, -2.5e-07},
                      RealTextCase{"leading white space", L" \t\r\n4", true, 4},
                      RealTextCase{"trailing white space", L"4 ", false, 0},
                      RealTextCase{"only white space", L" \t", false, 0},
                      RealTextCase{"empty", L"", false, 0},
                      RealTextCase{"plus sign", L"+1", false, 0},
                      RealTextCase{"beyond ASCII", L"1\u00b2", false, 0},
                      RealTextCase{"longer than any number written", L"0." + std::wstring(70, L'5'), true,
                                   0.55555555555555556},
                      RealTextCase{"white space before a long number", std::wstring(80, L' ') + L"12.5", true, 12.5},
                      RealTextCase{"long text that is no number", std::wstring(100, L'7') + L"x", false, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(DocXmlReader, AttachModesAreClearanceUnlessAnotherTextIsGiven)
{
    const struct
    {
        bool present;
        std::wstring text;
        int32_t mode;
    } cases[] = {
        {false, L"", 1},
        {true, L"", 1},
        {true, L"constant_clearance", 1},
        {true, L"Constant_Clearance", 0},
        {true, L"constant_distance", 0},
        {true, L"anything", 0},
    };
    for (const auto& c : cases)
    {
        tqXMLAttributeTable attributes;
        if (c.present)
            attributes[L"attach_mode"] = c.text;
        EXPECT_EQ(Handler::ReadAttachMode(attributes), c.mode);
    }
}

TEST(DocXmlReader, FontsReadTheFileCodes)
{
    const wxFont font = Handler::ParseFont(L"12", L"74", L"93", L"92", L"1", L"");
    EXPECT_EQ(font.GetPointSize(), 12);
    EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_SWISS);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(font.GetUnderlined());
    const wxFont plain = Handler::ParseFont(L"10", L"70", L"90", L"90", L"0", L"");
    EXPECT_EQ(plain.GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_FALSE(plain.GetUnderlined());
    // Malformed codes give a usable font.
    EXPECT_TRUE(Handler::ParseFont(L"x", L"9999", L"-4", L"", L"", L"").IsOk());
}

TEST(DocXmlReader, PolygonSegmentKindsFollowTheirType)
{
    const struct
    {
        std::wstring type;
        int32_t kind;
    } cases[] = {
        {L"arc", 1}, {L"curve", 1}, {L"ngon", 2}, {L"CURVE", 0}, {L"", 0}, {L"line", 0},
    };
    TestDocument document;
    tqDocXmlParser parser(document.Get(), false);
    for (const auto& c : cases)
        parser.AddPolygonSegment(tqItemWeakPtr(), tqItemWeakPtr(), tqItemWeakPtr(), c.type);
    ASSERT_EQ(parser.GetPolygonSegments().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(parser.GetPolygonSegments()[i].kind, cases[i].kind);
}

TEST(DocXmlReader, NoDocumentMakesEveryReadingFail)
{
    tqDocXmlParser parser(nullptr, false);
    EXPECT_FALSE(ReadText(parser, DocumentText(L"")));
}

TEST(DocXmlReader, IdsAreMatchedAsTextsAndOnlyAfterTheirRegistration)
{
    TestDocument document;
    const tqItemPtr first = document->AddItem(std::make_shared<TestItem>());
    const tqItemPtr second = document->AddItem(std::make_shared<TestItem>());
    tqDocXmlParser parser(document.Get(), false);
    parser.RegisterHandler(L"point", std::make_shared<TestItemHandler>(&parser, std::vector{first, second}));
    auto probe = std::make_shared<ProbeHandler>(&parser);
    parser.RegisterHandler(L"probe", probe);
    ASSERT_TRUE(ReadText(parser, DocumentText(L"<probe ref=\"7\"/><point id=\"7\"/><probe ref=\"7\"/>"
                                              L"<probe ref=\"07\"/><point id=\"7\"/><probe ref=\"7\"/>")));
    EXPECT_EQ(probe->found, (std::vector<tqItemPtr>{nullptr, first, nullptr, second}));
}

TEST(DocXmlReader, TheLaterOfTwoItemsWithOneDrawIndexKeepsTheDrawOrderEntry)
{
    TestDocument document;
    const tqItemPtr first = document->AddItem(std::make_shared<TestItem>());
    const tqItemPtr second = document->AddItem(std::make_shared<TestItem>());
    tqDocXmlParser parser(document.Get(), false);
    parser.RegisterHandler(L"point", std::make_shared<TestItemHandler>(&parser, std::vector{first, second}));
    ASSERT_TRUE(ReadText(
        parser, DocumentText(L"<point id=\"1\" draw_index=\"3\"/><point id=\"2\" draw_index=\"3\"/>")));
    EXPECT_EQ(parser.GetDrawOrderTable().size(), 1u);
    EXPECT_EQ(parser.GetDrawOrderTable().at(3), second);
    EXPECT_EQ(parser.GetDrawIndexTable().at(first), 3);
    EXPECT_EQ(parser.GetDrawIndexTable().at(second), 3);
}

TEST(DocXmlReader, AnItemWithoutDrawIndexTakesItsDefaultRank)
{
    TestDocument document;
    const tqItemPtr item = document->AddItem(std::make_shared<TestItem>(6));
    tqDocXmlParser parser(document.Get(), false);
    parser.SetItemDrawIndex(-1, item);
    parser.SetItemDrawIndex(4, tqItemWeakPtr());
    EXPECT_EQ(parser.GetDrawIndexTable().at(item), -6);
    EXPECT_EQ(parser.GetDrawIndexTable().size(), 1u);
}

// A document of three engine points, and the reading of a text that gives
// their items engine positions and draw indexes.
class OrderedFigure : public ::testing::Test
{
protected:
    OrderedFigure()
    {
        for (int i = 0; i < 3; ++i)
        {
            RefCountPtr point;
            engine().CreatePoint(point, SymVector(SymScalar(i), SymScalar(0)), true);
            points.push_back(document->AddItem(std::make_shared<tqPoint>(point)));
        }
        for (const tqItemPtr& point : points)
            slots.push_back(engine().IndexOfObject(point->GetEngineObject()));
        std::sort(slots.begin(), slots.end());
    }

    EngineFacade& engine() { return *document->GetEngine(); }

    // Each point's engine position among the three positions they hold.
    std::vector<int32_t> EngineOrder()
    {
        std::vector<int32_t> order;
        for (const tqItemPtr& point : points)
        {
            const int32_t index = engine().IndexOfObject(point->GetEngineObject());
            order.push_back(
                static_cast<int32_t>(std::find(slots.begin(), slots.end(), index) - slots.begin()));
        }
        return order;
    }

    std::vector<const tqItem*> DrawOrder()
    {
        std::vector<const tqItem*> order(points.size());
        for (const auto& [item, rank] : document->GetDrawOrderRanks())
            order.at(rank) = item.get();
        return order;
    }

    bool Read(const std::wstring& elements)
    {
        tqDocXmlParser parser(document.Get(), false);
        parser.RegisterHandler(L"point", std::make_shared<TestItemHandler>(&parser, points));
        return ReadText(parser, DocumentText(elements));
    }

    // The element of the next point: its engine position given as one of
    // the three positions (or as written when slot is negative or past them).
    std::wstring Point(int id, int32_t slot, int32_t drawIndex)
    {
        const int32_t index = slot >= 0 && slot < 3 ? slots[slot] : slot;
        return L"<point id=\"" + std::to_wstring(id) + L"\" index=\"" + std::to_wstring(index) +
               L"\" draw_index=\"" + std::to_wstring(drawIndex) + L"\"/>";
    }

    TestDocument document;
    std::vector<tqItemPtr> points;
    std::vector<int32_t> slots;
};

TEST_F(OrderedFigure, EngineObjectsGoToTheirWrittenPositions)
{
    const std::vector<int32_t> before = EngineOrder();
    for (const std::vector<int32_t>& wanted :
         {std::vector<int32_t>{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {2, 0, 1}, {1, 0, 2}, {0, 2, 1}})
    {
        ASSERT_TRUE(Read(Point(1, wanted[0], 2) + Point(2, wanted[1], 1) + Point(3, wanted[2], 0)));
        EXPECT_EQ(EngineOrder(), wanted);
    }
    EXPECT_NE(before, std::vector<int32_t>());
    EXPECT_EQ(DrawOrder(), (std::vector<const tqItem*>{points[2].get(), points[1].get(), points[0].get()}));
}

TEST_F(OrderedFigure, PositionsPastTheObjectListAndNegativeOnesAreLeftOut)
{
    ASSERT_TRUE(Read(Point(1, 0, 0) + Point(2, 1, 1) + Point(3, 2, 2)));
    ASSERT_TRUE(Read(Point(1, slots[2] + 99, 0) + Point(2, -1, 1) + Point(3, 0, 2)));
    EXPECT_EQ(EngineOrder(), (std::vector<int32_t>{1, 2, 0}));
}

TEST_F(OrderedFigure, AReadingThatFailsHalfwayAppliesNoIndexAndNoDrawOrder)
{
    const std::vector<const tqItem*> drawOrder = DrawOrder();
    const std::vector<int32_t> engineOrder = EngineOrder();
    EXPECT_FALSE(Read(Point(1, engineOrder[2], 2) + Point(2, engineOrder[1], 1) +
                      Point(3, engineOrder[0], 0) + L"<broken"));
    EXPECT_EQ(EngineOrder(), engineOrder);
    EXPECT_EQ(DrawOrder(), drawOrder);
}

// Registers the item the element names by its place ("item") with the
// element's "index", as often as elements name it.
class ChosenItemHandler : public Handler
{
public:
    ChosenItemHandler(tqDocXmlParser* parser, std::vector<tqItemPtr> items) : Handler(parser), items(std::move(items)) {}

    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        parser->RegisterItem(attributes[L"id"], items.at(static_cast<size_t>(ParseInt(attributes[L"item"]))),
                             ParseInt(attributes[L"index"]));
    }

private:
    std::vector<tqItemPtr> items;
};

// Registrations of the three points: the point and its position among the
// three (negative or past them: written as it stands).
struct IndexRegistration
{
    size_t point;
    int32_t slot;
};

class RegisteredIndexes : public OrderedFigure, public ::testing::WithParamInterface<std::vector<IndexRegistration>>
{
protected:
    // The engine order the reader gave when it kept one table entry per
    // item (the item's last registration), taken in the order of the
    // items' addresses.
    std::vector<int32_t> AsMappedOnce(const std::vector<int32_t>& before)
    {
        std::map<const tqItem*, std::pair<size_t, int32_t>> table;
        for (const IndexRegistration& registration : GetParam())
        {
            const int32_t index = registration.slot >= 0 && registration.slot < 3 ? registration.slot : 99;
            table[points[registration.point].get()] = {registration.point, registration.slot < 0 ? -1 : index};
        }
        std::vector<std::pair<int32_t, size_t>> written;
        for (const auto& [item, entry] : table)
            if (entry.second >= 0)
                written.emplace_back(entry.second, entry.first);
        std::stable_sort(written.begin(), written.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Which point each slot takes: the first claim of a slot wins, the
        // points no claim places keep their order in the slots left.
        std::vector<int> wanted(3, -1);
        std::vector<bool> placed(3, false);
        for (const auto& [index, point] : written)
        {
            if (index >= 3 || wanted[static_cast<size_t>(index)] != -1 || placed[point])
                continue;
            wanted[static_cast<size_t>(index)] = static_cast<int>(point);
            placed[point] = true;
        }
        std::vector<size_t> byBefore = {0, 1, 2};
        std::sort(byBefore.begin(), byBefore.end(), [&before](size_t a, size_t b) { return before[a] < before[b]; });
        size_t free = 0;
        for (const size_t point : byBefore)
        {
            if (placed[point])
                continue;
            while (wanted[free] != -1)
                ++free;
            wanted[free] = static_cast<int>(point);
        }
        std::vector<int32_t> order(3);
        for (size_t slot = 0; slot < 3; ++slot)
            order[static_cast<size_t>(wanted[slot])] = static_cast<int32_t>(slot);
        return order;
    }
};

TEST_P(RegisteredIndexes, PlaceTheEngineObjectsAsATableEntryPerItemDid)
{
    const std::vector<int32_t> before = EngineOrder();
    std::wstring elements;
    int id = 1;
    for (const IndexRegistration& registration : GetParam())
    {
        const int32_t index = registration.slot >= 0 && registration.slot < 3 ? slots[registration.slot]
                                                                             : registration.slot < 0 ? -1
                                                                                                     : slots[2] + 99;
        elements += L"<again id=\"" + std::to_wstring(id++) + L"\" item=\"" + std::to_wstring(registration.point) +
                    L"\" index=\"" + std::to_wstring(index) + L"\"/>";
    }
    tqDocXmlParser parser(document.Get(), false);
    parser.RegisterHandler(L"again", std::make_shared<ChosenItemHandler>(&parser, points));
    ASSERT_TRUE(ReadText(parser, DocumentText(elements)));
    EXPECT_EQ(EngineOrder(), AsMappedOnce(before));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegisteredIndexes,
    ::testing::Values(std::vector<IndexRegistration>{},
                      std::vector<IndexRegistration>{{0, 2}, {1, 1}, {2, 0}},
                      std::vector<IndexRegistration>{{0, 2}, {0, 0}, {1, 1}},
                      std::vector<IndexRegistration>{{0, 0}, {1, 0}, {2, 0}},
                      std::vector<IndexRegistration>{{2, 1}, {1, 1}, {0, 1}},
                      std::vector<IndexRegistration>{{1, 2}, {2, 2}, {1, -1}},
                      std::vector<IndexRegistration>{{0, 1}, {0, 5}, {2, 1}},
                      std::vector<IndexRegistration>{{2, 0}, {1, 0}, {2, 2}, {0, 2}, {1, 1}},
                      std::vector<IndexRegistration>{{1, -1}, {2, -1}, {0, 2}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Stands for an item element that makes a new item at its start, drawn on
// top of the items before it, with the element's "id" and "draw_index".
class NewItemHandler : public Handler
{
public:
    NewItemHandler(tqDocXmlParser* parser, std::vector<tqItemPtr>& made) : Handler(parser), made(made) {}

    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        made.push_back(parser->GetDocument()->AddItem(std::make_shared<TestItem>(tqItem::PointKind)));
        // An item the draw order lists twice.
        if (attributes[L"twice"] == L"1")
            parser->GetDocument()->AddItem(made.back());
        parser->RegisterItem(attributes[L"id"], made.back(), -1);
        parser->SetCurrentItemDrawIndex(ParseInt(attributes[L"draw_index"]));
    }

private:
    std::vector<tqItemPtr>& made;
};

struct DrawIndexCase
{
    const char* what;
    std::vector<int32_t> drawIndexes; // of the items in their reading order
    std::vector<size_t> drawn;        // the items bottom to top, by reading order
    std::vector<size_t> twice = {};   // the items the draw order lists twice
};

class DrawIndexesOfAWholeText : public ::testing::TestWithParam<DrawIndexCase>
{
};

// A text read into an empty document gives its items the draw order it
// writes; the items whose index the order cannot take fill the places left
// free in the order they were made.
TEST_P(DrawIndexesOfAWholeText, PlaceTheItems)
{
    const DrawIndexCase& c = GetParam();
    TestDocument document;
    std::vector<tqItemPtr> made;
    tqDocXmlParser parser(document.Get(), false);
    parser.RegisterHandler(L"item", std::make_shared<NewItemHandler>(&parser, made));
    std::wstring elements;
    for (size_t i = 0; i < c.drawIndexes.size(); ++i)
        elements += L"<item id=\"" + std::to_wstring(i + 1) + L"\" draw_index=\"" +
                    std::to_wstring(c.drawIndexes[i]) + L"\" twice=\"" +
                    (std::count(c.twice.begin(), c.twice.end(), i) != 0 ? L"1" : L"0") + L"\"/>";
    ASSERT_TRUE(ReadText(parser, DocumentText(elements)));
    ASSERT_EQ(made.size(), c.drawIndexes.size());
    ASSERT_EQ(document->GetItemSet()->GetDrawOrder().Entries().size(), made.size() + c.twice.size());
    std::vector<size_t> drawn;
    for (const tqItemPtr& item : document->GetItemSet()->GetDrawOrder().Entries())
        drawn.push_back(static_cast<size_t>(std::find(made.begin(), made.end(), item) - made.begin()));
    EXPECT_EQ(drawn, c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawIndexesOfAWholeText,
    ::testing::Values(DrawIndexCase{"as made", {0, 1, 2, 3}, {0, 1, 2, 3}},
                      DrawIndexCase{"reversed", {3, 2, 1, 0}, {3, 2, 1, 0}},
                      DrawIndexCase{"shuffled", {2, 0, 3, 1}, {1, 3, 0, 2}},
                      DrawIndexCase{"the later of two with one index takes it", {0, 0, 1, 2}, {1, 2, 3, 0}},
                      DrawIndexCase{"indexes past the list fill the free places", {7, 2, 9, 0}, {3, 0, 1, 2}},
                      DrawIndexCase{"negative indexes fill the free places", {-5, 3, -2, 1}, {0, 3, 2, 1}},
                      DrawIndexCase{"gaps", {10, 20, 30, 1}, {0, 3, 1, 2}},
                      DrawIndexCase{"an item listed twice", {1, 0, 2}, {1, 0, 0, 2}, {0}},
                      DrawIndexCase{"two items listed twice", {2, 1, 0}, {2, 1, 1, 0, 0}, {0, 1}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Draw indexes handed to the reader one by one: the item, by its place
// among the items made, and the index (-1 for the item's default rank).
struct GivenDrawIndex
{
    size_t item;
    int32_t drawIndex;
};

struct DrawTableCase
{
    const char* what;
    size_t items;
    std::vector<GivenDrawIndex> given;
    // The items the document's draw order lists again, in this order,
    // after all of them.
    std::vector<size_t> twice = {};
    // Whether the document held an item (the first made) before the reader
    // was made.
    bool held = false;
};

// The draw order tables and the order handed to the document, made as the
// reader made them with a table entry per call: the last item given a
// rank keeps it, and each item keeps the last rank it was given.
struct DrawOrderAsMappedOnce
{
    std::map<int32_t, tqItemPtr> drawOrder;
    std::map<tqItemPtr, int32_t> drawIndexes;

    void Give(int32_t drawIndex, const tqItemPtr& item)
    {
        const int32_t key = drawIndex == -1 ? -item->GetDefaultDrawRank() : drawIndex;
        drawOrder[key] = item;
        drawIndexes[item] = key;
    }

    void Apply(tqDoc& document, bool startedEmpty) const
    {
        if (!startedEmpty)
        {
            document.GetItemSet()->SortDrawOrder(drawIndexes);
            return;
        }
        const std::list<tqItemPtr>& entries = document.GetItemSet()->GetDrawOrder().Entries();
        std::vector<tqItemPtr> present;
        std::unordered_map<const tqItem*, size_t> listed;
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            if (*entry && listed.emplace(entry->get(), present.size()).second)
                present.push_back(*entry);
        std::reverse(present.begin(), present.end());
        const size_t count = present.size();
        for (auto& [item, position] : listed)
            position = count - 1 - position;
        std::vector<tqItemPtr> wanted(count);
        std::vector<bool> placed(count, false);
        for (const auto& [rank, item] : drawOrder)
        {
            if (rank < 0 || static_cast<size_t>(rank) >= count || wanted[static_cast<size_t>(rank)])
                continue;
            const auto found = listed.find(item.get());
            if (found == listed.end() || placed[found->second])
                continue;
            wanted[static_cast<size_t>(rank)] = item;
            placed[found->second] = true;
        }
        size_t free = 0;
        for (size_t position = 0; position < count; ++position)
        {
            if (placed[position])
                continue;
            while (wanted[free])
                ++free;
            wanted[free] = present[position];
        }
        if (entries.size() == count)
        {
            document.GetItemSet()->ArrangeDrawOrder(wanted);
            return;
        }
        tqDocDrawOrderList::RankMap ranks;
        for (size_t position = 0; position < count; ++position)
            ranks[wanted[position]] = static_cast<int32_t>(position);
        document.GetItemSet()->SortDrawOrder(ranks);
    }
};

class DrawTablesOfTheReader : public ::testing::TestWithParam<DrawTableCase>
{
protected:
    // The case's items in a document of their own; the reader is made after
    // the held item, if any, and before the others.
    std::unique_ptr<tqDocXmlParser> Make(TestDocument& document, std::vector<tqItemPtr>& made)
    {
        const DrawTableCase& c = GetParam();
        std::unique_ptr<tqDocXmlParser> parser;
        for (size_t i = 0; i < c.items; ++i)
        {
            if (!parser && !(c.held && i == 0))
                parser = std::make_unique<tqDocXmlParser>(document.Get(), false);
            made.push_back(document->AddItem(std::make_shared<TestItem>(i % 2 == 0 ? tqItem::PointKind : 0)));
        }
        if (!parser)
            parser = std::make_unique<tqDocXmlParser>(document.Get(), false);
        // Listed again after all the others, so that an item's first and
        // last entries lie apart.
        for (const size_t again : c.twice)
            document->AddItem(made.at(again));
        return parser;
    }

    static std::vector<size_t> Drawn(TestDocument& document, const std::vector<tqItemPtr>& made)
    {
        std::vector<size_t> drawn;
        for (const tqItemPtr& item : document->GetItemSet()->GetDrawOrder().Entries())
            drawn.push_back(static_cast<size_t>(std::find(made.begin(), made.end(), item) - made.begin()));
        return drawn;
    }

    template <class Table> static std::map<int32_t, size_t> ByRank(const Table& table, const std::vector<tqItemPtr>& made)
    {
        std::map<int32_t, size_t> ranks;
        for (const auto& [rank, item] : table)
            ranks[rank] = static_cast<size_t>(std::find(made.begin(), made.end(), item) - made.begin());
        return ranks;
    }

    template <class Table> static std::map<size_t, int32_t> ByItem(const Table& table, const std::vector<tqItemPtr>& made)
    {
        std::map<size_t, int32_t> items;
        for (const auto& [item, rank] : table)
            items[static_cast<size_t>(std::find(made.begin(), made.end(), item) - made.begin())] = rank;
        return items;
    }
};

TEST_P(DrawTablesOfTheReader, MatchATableEntryPerCall)
{
    const DrawTableCase& c = GetParam();
    TestDocument read;
    std::vector<tqItemPtr> readItems;
    const std::unique_ptr<tqDocXmlParser> parser = Make(read, readItems);
    TestDocument mapped;
    std::vector<tqItemPtr> mappedItems;
    const bool startedEmpty = !c.held;
    Make(mapped, mappedItems);
    DrawOrderAsMappedOnce once;
    for (const GivenDrawIndex& given : c.given)
    {
        parser->SetItemDrawIndex(given.drawIndex, readItems.at(given.item));
        once.Give(given.drawIndex, mappedItems.at(given.item));
        // Asking between the calls sees the calls so far.
        EXPECT_EQ(ByRank(parser->GetDrawOrderTable(), readItems), ByRank(once.drawOrder, mappedItems));
    }
    EXPECT_EQ(ByItem(parser->GetDrawIndexTable(), readItems), ByItem(once.drawIndexes, mappedItems));
    parser->ApplyDrawOrder();
    once.Apply(*mapped.Get(), startedEmpty);
    EXPECT_EQ(Drawn(read, readItems), Drawn(mapped, mappedItems));
}

TEST_P(DrawTablesOfTheReader, OrderTheDocumentAsATableEntryPerCallDid)
{
    // The same without asking for the tables before the order is handed
    // over.
    const DrawTableCase& c = GetParam();
    TestDocument read;
    std::vector<tqItemPtr> readItems;
    const std::unique_ptr<tqDocXmlParser> parser = Make(read, readItems);
    TestDocument mapped;
    std::vector<tqItemPtr> mappedItems;
    Make(mapped, mappedItems);
    DrawOrderAsMappedOnce once;
    for (const GivenDrawIndex& given : c.given)
    {
        parser->SetItemDrawIndex(given.drawIndex, readItems.at(given.item));
        once.Give(given.drawIndex, mappedItems.at(given.item));
    }
    parser->ApplyDrawOrder();
    once.Apply(*mapped.Get(), !c.held);
    EXPECT_EQ(Drawn(read, readItems), Drawn(mapped, mappedItems));
    EXPECT_EQ(ByRank(parser->GetDrawOrderTable(), readItems), ByRank(once.drawOrder, mappedItems));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTablesOfTheReader,
    ::testing::Values(
        DrawTableCase{"none given", 3, {}},
        DrawTableCase{"one each", 4, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
        DrawTableCase{"an item given two ranks keeps the last", 3, {{0, 0}, {1, 1}, {0, 2}, {2, 0}}},
        DrawTableCase{"a rank given twice goes to the later item", 3, {{0, 1}, {1, 1}, {2, 0}}},
        DrawTableCase{"a rank taken back by its first item", 3, {{0, 1}, {1, 1}, {0, 1}, {2, 2}}},
        DrawTableCase{"default ranks", 4, {{0, -1}, {1, -1}, {2, 0}, {3, -1}}},
        DrawTableCase{"negative and past the list", 4, {{0, -7}, {1, 9}, {2, 1}, {3, 4}}},
        DrawTableCase{"every item given every rank", 3,
                      {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
        DrawTableCase{"items listed twice", 4, {{0, 2}, {1, 0}, {2, 3}, {3, 1}}, {0, 2}},
        DrawTableCase{"a listed-twice item given two ranks", 3, {{1, 0}, {1, 2}, {0, 1}}, {1}},
        DrawTableCase{"into a document that held an item", 4, {{1, 2}, {2, 0}, {3, 1}}, {}, true},
        DrawTableCase{"into a held document, ranks given twice", 4, {{1, 0}, {2, 0}, {3, 5}, {1, 3}}, {}, true},
        DrawTableCase{"into a held document, the held item ranked", 3, {{0, 2}, {1, 0}, {2, 1}}, {2}, true},
        DrawTableCase{"items listed again in another order", 4, {{3, 0}, {2, 3}}, {2, 0}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(DocXmlReader, ParentAndChildElementsFillOneParentList)
{
    TestDocument document;
    const tqItemPtr point = document->AddItem(std::make_shared<TestItem>(tqItem::PointKind));
    auto label = std::make_shared<tqLabel>();
    label->SetParent(point, 0);
    document->AddItem(label);
    tqDocXmlParser parser(document.Get(), false);
    parser.RegisterHandler(L"point", std::make_shared<TestItemHandler>(&parser, std::vector{point}));
    ASSERT_TRUE(ReadText(parser, DocumentText(L"<point id=\"5\"/><x><parent id=\"5\"/></x>")));
    EXPECT_EQ(parser.FindSingleParentLabel().lock(), label);
    ASSERT_TRUE(ReadText(parser, DocumentText(L"<x><child id=\"9\"/><parent/></x>")));
    EXPECT_EQ(parser.GetSubElementCount(L"parent"), 3u);
    EXPECT_EQ(parser.GetParentId(1), L"9");
    EXPECT_EQ(parser.GetParentId(2), L"");
    EXPECT_EQ(parser.GetParentId(3), L"");
    EXPECT_TRUE(parser.FindSingleParentLabel().expired());
    parser.ClearSubElementLists();
    EXPECT_EQ(parser.GetSubElementCount(L"parent"), 0u);
}

// The hexadecimal text of an expression's blob, without its length word.
std::wstring HexOfBlob(const SymExpression& value, uint32_t& crc, size_t& length)
{
    SymExpression copy = value;
    const RefCountPtr blob = copy.WriteBlob();
    const auto* buffer = static_cast<const ZRBufObject*>(blob.Get());
    const uint8_t* bytes = buffer->Data() + 4;
    length = static_cast<size_t>(buffer->Length()) - 4;
    crc = Crc32(bytes, length);
    std::wstring text;
    const wchar_t* digits = L"0123456789abcdef";
    for (size_t i = 0; i < length; ++i)
        text += std::wstring{digits[bytes[i] >> 4], digits[bytes[i] & 15]};
    return text;
}

TEST(DocXmlReader, SymScalarsReadTheirTwoForms)
{
    const SymExpression value = tqValueObjectPtr(L"x^2+1", 0).GetExpression(0);
    uint32_t crc = 0;
    size_t length = 0;
    const std::wstring hex = HexOfBlob(value, crc, length);
    std::wstring upper = hex;
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    const std::wstring attributes =
        L"length=\"" + std::to_wstring(length) + L"\" crc=\"" + std::to_wstring(crc) + L"\"";

    const struct
    {
        const char* what;
        std::wstring element;
        std::wstring printed;
    } cases[] = {
        {"hexadecimal, checksum matches",
         L"<symscalar name=\"v\" " + attributes + L">" + hex + L"</symscalar>", value.Print(15)},
        {"hexadecimal in capitals", L"<symscalar name=\"v\" " + attributes + L">" + upper + L"</symscalar>",
         L""},
        {"checksum differs",
         L"<symscalar name=\"v\" length=\"" + std::to_wstring(length) + L"\" crc=\"" +
             std::to_wstring(crc + 1) + L"\">" + hex + L"</symscalar>",
         L""},
        {"length 3, one capital digit", L"<symscalar name=\"v\" length=\"3\" crc=\"0\">0a0B0c</symscalar>",
         L""},
        {"content MathML",
         L"<symscalar name=\"v\"><![CDATA[<?xml version=\"1.0\" "
         L"encoding=\"UTF-16\"?><math><cn>3</cn></math>]]>"
         L"</symscalar>",
         L"3"},
        {"not MathML", L"<symscalar name=\"v\">nothing</symscalar>", L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestDocument document;
        tqDocXmlParser parser(document.Get(), false);
        parser.SetSymExpression(L"v", tqValueObjectPtr(L"5", 0).GetExpression(0));
        ASSERT_TRUE(ReadText(parser, DocumentText(c.element)));
        EXPECT_EQ(parser.GetSymExpression(L"v").Print(15), c.printed);
    }
}

// Records the evaluate flag each "symscalar" is read with.
class EvaluateProbe : public DXH_SymExpression
{
public:
    using DXH_SymExpression::DXH_SymExpression;
    void EndElement(const std::wstring& name, std::wstring text) override
    {
        flags.push_back(evaluate);
        DXH_SymExpression::EndElement(name, text);
    }
    std::vector<bool> flags;
};

TEST(DocXmlReader, SymScalarsEvaluateUnlessTold)
{
    TestDocument document;
    tqDocXmlParser parser(document.Get(), false);
    auto probe = std::make_shared<EvaluateProbe>(&parser);
    parser.RegisterHandler(L"symscalar", probe);
    const std::wstring value = L"<![CDATA[<math><cn>1</cn></math>]]>";
    ASSERT_TRUE(ReadText(parser, DocumentText(L"<symscalar name=\"a\">" + value +
                                              L"</symscalar>"
                                              L"<symscalar name=\"b\" evaluate=\"yes\">" +
                                              value +
                                              L"</symscalar>"
                                              L"<symscalar name=\"c\" evaluate=\"1\">" +
                                              value +
                                              L"</symscalar>"
                                              L"<symscalar name=\"d\" evaluate=\"0\">" +
                                              value +
                                              L"</symscalar>"
                                              L"<symscalar name=\"e\" evaluate=\"\">" +
                                              value + L"</symscalar>")));
    EXPECT_EQ(probe->flags, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(parser.GetSymExpression(L"b").Print(15), L"1");
}

TEST(DocXmlReader, ValuesPairWithTheirDegreeForms)
{
    TestDocument document;
    tqDocXmlParser parser(document.Get(), false);
    ASSERT_TRUE(ReadText(
        parser, DocumentText(L"<symscalar name=\"value_in_degrees\"><![CDATA[<math><cn>90</cn></math>]]>"
                             L"</symscalar>")));
    const auto [radians, degrees] = parser.GetSymExpressionWithDegrees(L"value");
    EXPECT_TRUE(radians.IsEmpty());
    EXPECT_EQ(degrees.Print(15), L"90");
}

TEST(DocXmlReader, AnnotationsKeepTheirLayoutAndAngleMode)
{
    TestDocument document;
    tqDocXmlParser parser(document.Get(), false);
    RefCountPtr layout;
    int32_t angleMode = 7;
    EXPECT_FALSE(parser.GetAnnotation(L"a", layout, angleMode));
    ASSERT_TRUE(ReadText(
        parser, DocumentText(L"<annotation name=\"a\" angle_mode=\"1\"><![CDATA[<math><mi>x</mi></math>]]>"
                             L"</annotation><annotation name=\"b\">&lt;broken</annotation>")));
    ASSERT_TRUE(parser.GetAnnotation(L"a", layout, angleMode));
    EXPECT_TRUE(layout);
    EXPECT_EQ(angleMode, 1);
    angleMode = 7;
    ASSERT_TRUE(parser.GetAnnotation(L"b", layout, angleMode));
    EXPECT_TRUE(layout);
    EXPECT_EQ(angleMode, 7);
    // A later annotation of the same name without a mode keeps none.
    ASSERT_TRUE(ReadText(
        parser, DocumentText(L"<annotation name=\"a\"><![CDATA[<math><mi>y</mi></math>]]></annotation>")));
    ASSERT_TRUE(parser.GetAnnotation(L"a", layout, angleMode));
    EXPECT_EQ(angleMode, 7);
}

TEST(DocXmlReader, ResultSettingsStartFromTheDefaultsAndApplyOnlyAfterBeingRead)
{
    TestDocument document;
    tqDocXmlParser parser(document.Get(), false);
    EXPECT_FALSE(parser.HasResultSettings());
    ASSERT_TRUE(ReadText(
        parser,
        DocumentText(L"<result_settings diagram=\"0\" output=\"1\" name=\"t\" assumptions=\"yes\"/>")));
    ASSERT_TRUE(parser.HasResultSettings());
    const tqResultDisplayOptions defaults;
    const tqResultDisplayOptions read = parser.GetResultSettings();
    EXPECT_FALSE(read.Get(tqResultDisplayOptions::ShownOnDiagram));
    EXPECT_TRUE(read.Get(tqResultDisplayOptions::ShownInOutputWindow));
    EXPECT_TRUE(read.Get(tqResultDisplayOptions::ShowName));
    EXPECT_FALSE(read.Get(tqResultDisplayOptions::UseAssumptions));
    EXPECT_EQ(read.Get(tqResultDisplayOptions::ShowSystem), defaults.Get(tqResultDisplayOptions::ShowSystem));
    EXPECT_EQ(read.Get(tqResultDisplayOptions::ShowIntermediate),
              defaults.Get(tqResultDisplayOptions::ShowIntermediate));
    parser.RegisterItem(L"1", tqItemPtr(), -1);
    EXPECT_FALSE(parser.HasResultSettings());
}

// Records, while the text is read, whether the engine knew the names.
class EngineNameProbe : public Handler
{
public:
    using Handler::Handler;
    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        known.push_back(parser->IsEngineVariableName(attributes[L"name"]));
        known.push_back(parser->IsEngineFunctionName(attributes[L"name"]));
    }
    std::vector<bool> known;
};

TEST(DocXmlReader, EngineNamesAreThoseTheEngineKnewWhenABufferReadingBegan)
{
    TestDocument document;
    document->GetEngine()->SetVariables({SymScalar(ZRName::FromText(L"a"), ZRReal(2))});
    const std::wstring text = DocumentText(L"<probe name=\"a\"/><probe name=\"b\"/>");
    {
        tqDocXmlParser parser(document.Get(), false);
        auto probe = std::make_shared<EngineNameProbe>(&parser);
        parser.RegisterHandler(L"probe", probe);
        ASSERT_TRUE(ReadText(parser, text));
        EXPECT_EQ(probe->known, (std::vector<bool>{true, false, false, false}));
    }
    // A file reading gathers no names.
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "quorrin-engine-names.xml";
    {
        std::ofstream file(path, std::ios::binary);
        const std::vector<unsigned char> bytes = Utf16Bytes(text);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    tqDocXmlParser parser(document.Get(), false);
    auto probe = std::make_shared<EngineNameProbe>(&parser);
    parser.RegisterHandler(L"probe", probe);
    EXPECT_TRUE(parser.ParseDocumentFile(path.wstring()));
    std::filesystem::remove(path);
    EXPECT_EQ(probe->known, (std::vector<bool>{false, false, false, false}));
}

// Reads "attach_mode" as an item element does and applies it to the item.
class AttachModeHandler : public Handler
{
public:
    AttachModeHandler(tqDocXmlParser* parser, tqItemPtr item) : Handler(parser), item(std::move(item)) {}
    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        if (attributes.count(L"keep") == 0)
            state = ReadAttachMode(attributes);
        ApplyAttachMode(item);
    }
    tqItemPtr item;
};

TEST(DocXmlReader, FinishingStepsReachOnlyTheItemsThatTakeThem)
{
    TestDocument document;
    auto label = std::make_shared<tqLabel>();
    const tqItemPtr plain = std::make_shared<TestItem>();
    tqDocXmlParser parser(document.Get(), false);
    auto handler = std::make_shared<AttachModeHandler>(&parser, label);
    parser.RegisterHandler(L"attached", handler);

    ASSERT_TRUE(ReadText(parser, DocumentText(L"<attached attach_mode=\"constant_distance\"/>")));
    EXPECT_EQ(label->GetAttachMode(), tqAttachedItem::ConstantDistance);
    // A handler that read no mode leaves the item's alone.
    ASSERT_TRUE(ReadText(parser, DocumentText(L"<attached keep=\"1\"/>")));
    EXPECT_EQ(label->GetAttachMode(), tqAttachedItem::ConstantDistance);
    ASSERT_TRUE(ReadText(parser, DocumentText(L"<attached/>")));
    EXPECT_EQ(label->GetAttachMode(), tqAttachedItem::ConstantClearance);

    EXPECT_TRUE(Handler::ApplyPosition(label, s_point(1, 2)));
    EXPECT_FALSE(Handler::ApplyPosition(plain, s_point(1, 2)));
    tqDisplayProperties properties;
    properties.SetPointSize(6);
    EXPECT_TRUE(Handler::ApplyProperties(plain, properties));
    EXPECT_EQ(plain->GetDisplayProperties().GetMask(), PropertySelector(DP_POINT_SIZE));
    EXPECT_FALSE(Handler::ApplyProperties(tqItemWeakPtr(), properties));

    // Result settings reach an item only once read, and only one that
    // bears results.
    EXPECT_FALSE(handler->ApplyResultSettings(plain));
    ASSERT_TRUE(ReadText(parser, DocumentText(L"<result_settings diagram=\"0\"/>")));
    EXPECT_FALSE(handler->ApplyResultSettings(plain));
    EXPECT_FALSE(handler->ApplyResultSettings(tqItemWeakPtr()));
}

TEST(DocXmlReader, ItemCastsReachOnlyLiveItemsOfTheirClass)
{
    auto label = std::make_shared<tqLabel>();
    const tqItemPtr plain = std::make_shared<TestItem>();
    EXPECT_TRUE(tqItemCast<tqLabel>(label));
    EXPECT_EQ(tqItemCast<tqLabel>(label).item, label.get());
    EXPECT_TRUE(tqItemCast<tqAttachedItem>(label));
    EXPECT_FALSE(tqItemCast<tqLabel>(plain));
    EXPECT_TRUE(tqItemCast<tqLabel>(plain).held);
    tqItemWeakPtr gone;
    {
        gone = std::make_shared<tqLabel>();
    }
    EXPECT_FALSE(tqItemCast<tqLabel>(gone));
    EXPECT_FALSE(tqItemCast<tqLabel>(gone).held);
}

TEST(DocXmlReader, ValuesAndLayoutsReadBackAsWritten)
{
    tqValueObjectPtr value(tqValueObjectPtr(L"x^2+sqrt(2)", 0).GetExpression(0), 0);
    value.SetBoth(value.GetExpression(0), tqValueObjectPtr(L"sin(y)", 0).GetExpression(0));
    const RefCountPtr layout = NewMUIString(L"x<y & z");
    XmlText text;
    tqDocXmlOutputVisitor writer(nullptr, text.Stream(), false, false);
    text.Stream().StartElement(L"tq");
    writer.WriteValueObject(L"value", value, false);
    writer.WriteAnnotation(L"label", layout);
    text.Stream().EndElement();
    const std::wstring written = text.Text();
    EXPECT_NE(written.find(L"<annotation name=\"label\" angle_mode=\"0\">"), std::wstring::npos) << written;
    EXPECT_NE(written.find(L"<![CDATA[<?xml version=\"1.0\" encoding=\"UTF-16\"?><math>"),
              std::wstring::npos);

    TestDocument document;
    tqDocXmlParser parser(document.Get(), false);
    ASSERT_TRUE(ReadText(parser, written));
    const auto [radians, degrees] = parser.GetSymExpressionWithDegrees(L"value");
    ASSERT_FALSE(radians.IsEmpty());
    EXPECT_TRUE(
        AreCanonicallyEqual(radians.Object()->ToScalar(), value.GetExpression(0).Object()->ToScalar()))
        << radians.Print(15);
    EXPECT_EQ(degrees.Print(15), L"sin(y)");
    RefCountPtr read;
    int32_t angleMode = -1;
    ASSERT_TRUE(parser.GetAnnotation(L"label", read, angleMode));
    ASSERT_NE(AsMUIObject(read), nullptr);
    EXPECT_EQ(AsMUIObject(read)->ToLinearText(), AsMUIObject(layout)->ToLinearText());
    EXPECT_EQ(angleMode, 0);
}

TEST(DocXmlReader, TheReaderKnowsExactlyItsElementNames)
{
    const std::vector<std::wstring>& names = tqDocXmlParser::ElementNames();
    EXPECT_EQ(std::set<std::wstring>(names.begin(), names.end()).size(), names.size());
    for (const wchar_t* name : {L"tq", L"document", L"function_variables", L"math2d", L"draw_view"})
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << std::wstring(name).size();
    for (const wchar_t* name : {L"point", L"symscalar", L"settings", L"table_row", L"transformed_child"})
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1);
}
} // namespace
