// The relation elements written and read back: the groups rebuilt pair by
// neighbouring pair with their numbers, the fixed relations rebuilt through
// the document's operations, and a figure of every relation that writes the
// same text again after being read.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqMultiConstraint.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPointProportional.h"
#include "document/items/tqRelationItems.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "geometry/solver/gcongruence.h"
#include "geometry/solver/gsegment.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Items = std::vector<tqItemPtr>;

// The items every figure of these tests starts from, made in one order so
// that two documents hold matching items.
struct BaseFigure
{
    explicit BaseFigure(tqDoc& document)
    {
        tqDocUndo step(&document, "Base");
        for (int i = 0; i < 6; ++i)
        {
            const tqItemPtr p = document.AddPoint(s_point(ZRReal(2.0 * i), ZRReal(0)), ZRReal(0)).lock();
            const tqItemPtr q =
                document.AddPoint(s_point(ZRReal(2.0 * i), ZRReal(1.0 + i)), ZRReal(0)).lock();
            segments.push_back(document.AddLineSegment(p, q).lock());
            all.push_back(p);
            all.push_back(q);
            all.push_back(segments.back());
        }
        for (int i = 0; i < 3; ++i)
        {
            lines.push_back(
                document.AddLineInfinite(s_line(ZRReal(0.1 * i), ZRReal(1), ZRReal(-5.0 - i)), {}).lock());
            all.push_back(lines.back());
        }
        centre = document.AddPoint(s_point(ZRReal(20), ZRReal(20)), ZRReal(0)).lock();
        rim = document.AddPoint(s_point(ZRReal(21), ZRReal(20)), ZRReal(0)).lock();
        circle = document.AddCircle(centre, rim).lock();
        loose = document.AddPoint(s_point(ZRReal(30), ZRReal(3)), ZRReal(0)).lock();
        free = document.AddPoint(s_point(ZRReal(10), ZRReal(2)), ZRReal(0)).lock();
        all.insert(all.end(), {centre, rim, circle, loose, free});
        step.unchanged = false;
    }

    Items segments;
    Items lines;
    tqItemPtr centre;
    tqItemPtr rim;
    tqItemPtr circle;
    tqItemPtr loose;
    tqItemPtr free;
    Items all;
};

template <class Item> std::vector<std::shared_ptr<Item>> ItemsOf(tqDoc& document)
{
    class Collect : public tqItemVisitor
    {
    public:
        void VisitItem(tqItem&, const tqItemWeakPtr& self) override
        {
            if (auto item = std::dynamic_pointer_cast<Item>(self.lock()))
                found.push_back(item);
        }
        void Visit(tqCongruenceConstraint& item, const tqItemWeakPtr& self) override
        {
            VisitItem(item, self);
        }
        void Visit(tqParallelConstraint& item, const tqItemWeakPtr& self) override { VisitItem(item, self); }
        void Visit(tqIncidence& item, const tqItemWeakPtr& self) override { VisitItem(item, self); }
        void Visit(tqTangency& item, const tqItemWeakPtr& self) override { VisitItem(item, self); }
        void Visit(tqMidpointConstraint& item, const tqItemWeakPtr& self) override { VisitItem(item, self); }
        void Visit(tqPointProportional& item, const tqItemWeakPtr& self) override { VisitItem(item, self); }
        void Visit(tqAngleBisectorConstraint& item, const tqItemWeakPtr& self) override
        {
            VisitItem(item, self);
        }
        std::vector<std::shared_ptr<Item>> found;
    } collect;
    document.VisitItems(collect, tqDoc::PriorityOrder);
    return collect.found;
}

// The text without the draw indexes and the engine positions.
std::wstring WithoutPositions(std::wstring text)
{
    for (const std::wstring key : {L" draw_index=\"", L" index=\""})
        for (size_t at = text.find(key); at != std::wstring::npos; at = text.find(key, at))
            text.erase(at, text.find(L'"', at + key.size()) + 1 - at);
    return text;
}

class DocXmlRelations : public testing::Test
{
protected:
    MarkerStorageScope storage;
    TestDocument first;
    TestDocument second;
};

TEST_F(DocXmlRelations, AFigureOfEveryRelationReadsBackAndWritesTheSameText)
{
    BaseFigure a(*first.Get());
    const Items& s = a.segments;
    tqDoc& doc = *first.Get();
    ASSERT_TRUE(doc.AddCongruenceConstraint(s[0], s[1], true).lock());
    ASSERT_TRUE(doc.AddCongruenceConstraint(s[2], s[3], s[4], true).lock());
    ASSERT_TRUE(doc.AddParallelConstraint(a.lines[0], a.lines[1], a.lines[2], true).lock());
    ASSERT_TRUE(doc.AddIncidence(a.loose, a.lines[0]).lock());
    ASSERT_TRUE(doc.AddTangency(a.lines[1], a.circle, {}).lock());
    ASSERT_TRUE(doc.AddMidpointConstraint(a.all[0], a.all[1], a.all[3]).lock());
    ASSERT_TRUE(doc.AddPointProportionality(s[5], a.free, tqValueObjectPtr(L"1/3", 0)).lock());

    const std::wstring written = WrittenDocument(doc);
    EXPECT_NE(written.find(L"<congruence_constraint "), std::wstring::npos);
    EXPECT_NE(written.find(L"name=\"value\""), std::wstring::npos);

    // The base items come back from their own elements.
    ASSERT_TRUE(ReadDocumentText(*second.Get(), written));
    EXPECT_EQ(ItemsOf<tqLineSegment>(*second.Get()).size(), a.segments.size());
    EXPECT_EQ(ItemsOf<tqPoint>(*second.Get()).size(), ItemsOf<tqPoint>(doc).size());

    const auto groups = ItemsOf<tqCongruenceConstraint>(*second.Get());
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->GetGroupNumber() + groups[1]->GetGroupNumber(), 3);
    EXPECT_EQ(ItemsOf<tqParallelConstraint>(*second.Get()).size(), 1u);
    EXPECT_EQ(ItemsOf<tqIncidence>(*second.Get()).size(), 1u);
    EXPECT_EQ(ItemsOf<tqTangency>(*second.Get()).size(), 1u);
    EXPECT_EQ(ItemsOf<tqMidpointConstraint>(*second.Get()).size(), 1u);
    EXPECT_EQ(ItemsOf<tqPointProportional>(*second.Get()).size(), 1u);

    // The solver settles the read figure in its last digits, the midpoint,
    // which carries no draw index, reads back in its default place, and the
    // engine positions take one more reading to settle: from the second
    // reopening on the text is stable, draw indexes, positions and all.
    const std::wstring rewritten = WrittenDocument(*second.Get());
    TestDocument third;
    ASSERT_TRUE(ReadDocumentText(*third.Get(), rewritten));
    const std::wstring stable = WrittenDocument(*third.Get());
    EXPECT_EQ(WithoutPositions(stable), WithoutPositions(rewritten));
    TestDocument fourth;
    ASSERT_TRUE(ReadDocumentText(*fourth.Get(), stable));
    EXPECT_EQ(WrittenDocument(*fourth.Get()), stable);
}

TEST_F(DocXmlRelations, AGroupIsRebuiltFromNeighbouringChildrenAndTakesTheStoredNumber)
{
    BaseFigure a(*first.Get());
    tqDocXmlParser parser(first.Get(), false);
    parser.RegisterItem(L"11", a.segments[0], -1);
    parser.RegisterItem(L"12", a.segments[1], -1);
    parser.RegisterItem(L"13", a.segments[2], -1);
    tqDocUndo step(first.Get(), "Load File");
    ASSERT_TRUE(
        ReadText(parser, DocumentText(L"<congruence_constraint id=\"40\" draw_index=\"-1\" index=\"5\">"
                                      L"<child id=\"11\"/><child id=\"12\"/><child id=\"13\"/>"
                                      L"</congruence_constraint>"
                                      L"<congruence_constraint id=\"41\" index=\"2\"><child id=\"11\"/>"
                                      L"</congruence_constraint>")));
    const auto group = std::dynamic_pointer_cast<tqCongruenceConstraint>(parser.FindItem(L"40").lock());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetGroupNumber(), 5);
    ASSERT_EQ(group->Elements().size(), 2u);
    const auto* firstPair = dynamic_cast<gcongruence*>(as_gobject(group->Elements()[0]));
    const auto* secondPair = dynamic_cast<gcongruence*>(as_gobject(group->Elements()[1]));
    EXPECT_EQ(firstPair->congruence_segment(0), as_gobject(a.segments[0]->GetEngineObject()));
    EXPECT_EQ(firstPair->congruence_segment(1), as_gobject(a.segments[1]->GetEngineObject()));
    EXPECT_EQ(secondPair->congruence_segment(0), as_gobject(a.segments[1]->GetEngineObject()));
    EXPECT_EQ(secondPair->congruence_segment(1), as_gobject(a.segments[2]->GetEngineObject()));
    EXPECT_TRUE(parser.FindItem(L"41").expired());
    EXPECT_EQ(ItemsOf<tqCongruenceConstraint>(*first.Get()).size(), 1u);
}

TEST_F(DocXmlRelations, TheQuadrantPacksTheFirstFlagInBitZero)
{
    struct Case
    {
        const wchar_t* quadrant;
        bzAngleQuadrant expected;
    };
    const Case cases[] = {
        {L"3", {true, true}}, {L"2", {false, true}}, {L"1", {true, false}}, {L"0", {false, false}}};
    int id = 50;
    for (const Case& c : cases)
    {
        TestDocument document;
        BaseFigure a(*document.Get());
        tqDocXmlParser parser(document.Get(), false);
        parser.RegisterItem(L"1", a.lines[0], -1);
        parser.RegisterItem(L"2", a.segments[0], -1);
        parser.RegisterItem(L"3", a.lines[2], -1);
        const std::wstring key = std::to_wstring(++id);
        ASSERT_TRUE(ReadText(
            parser, DocumentText(L"<angle_bisector_constraint id=\"" + key +
                                 L"\" index=\"4\" line1=\"1\" line2=\"2\" bisector=\"3\" quadrant=\"" +
                                 c.quadrant + L"\"/>")));
        const auto bisector =
            std::dynamic_pointer_cast<tqAngleBisectorConstraint>(parser.FindItem(key).lock());
        ASSERT_TRUE(bisector) << c.quadrant;
        EXPECT_EQ(bisector->GetQuadrant(), c.expected) << c.quadrant;
    }
}

TEST_F(DocXmlRelations, ATangencyWithoutPointReadsBackWithoutPointOfContact)
{
    BaseFigure a(*first.Get());
    tqDocXmlParser parser(first.Get(), false);
    parser.RegisterItem(L"1", a.lines[0], -1);
    parser.RegisterItem(L"2", a.circle, -1);
    ASSERT_TRUE(
        ReadText(parser, DocumentText(L"<tangency id=\"9\" draw_index=\"-1\" index=\"3\" object1=\"1\" "
                                      L"object2=\"2\" point=\"0\"/>")));
    const auto tangency = std::dynamic_pointer_cast<tqTangency>(parser.FindItem(L"9").lock());
    ASSERT_TRUE(tangency);
    EXPECT_TRUE(tangency->GetTangentPointItem().expired());
    EXPECT_FALSE(tangency->GetTangentPointObject());
}

// Each item's selected flag, in priority order.
std::vector<bool> SelectedFlags(tqDoc& document)
{
    struct Flags : tqItemVisitor
    {
        void VisitItem(tqItem& item, const tqItemWeakPtr&) override { flags.push_back(item.IsSelected()); }
        std::vector<bool> flags;
    } flags;
    document.VisitItems(flags, tqDoc::PriorityOrder);
    return flags.flags;
}

TEST_F(DocXmlRelations, AConstraintOnThreeSelectedObjectsIsWrittenWithoutSelectingIt)
{
    // Which three objects the constraint is made on, which of them are
    // selected, and whether a selection-only write takes the constraint.
    struct Case
    {
        const char* name;
        const wchar_t* element;
        std::function<tqItemPtr(tqDoc&, const BaseFigure&)> make;
        std::function<std::vector<tqItemWeakPtr>(const BaseFigure&)> selected;
        bool written;
    };
    const auto midpoint = [](tqDoc& doc, const BaseFigure& a)
    { return doc.AddMidpointConstraint(a.all[0], a.all[1], a.free).lock(); };
    const Case cases[] = {
        {"midpoint", L"<midpoint_constraint ", midpoint,
         [](const BaseFigure& a) {
             return std::vector<tqItemWeakPtr>{a.all[0], a.all[1], a.free};
         },
         true},
        {"midpoint, two of three", L"<midpoint_constraint ", midpoint,
         [](const BaseFigure& a) {
             return std::vector<tqItemWeakPtr>{a.all[0], a.free};
         },
         false},
        {"perpendicular bisector", L"<perpendicular_bisector_constraint ",
         [](tqDoc& doc, const BaseFigure& a)
         { return doc.AddPerpendicularBisectorConstraint(a.all[0], a.all[1], a.lines[0]).lock(); },
         [](const BaseFigure& a) {
             return std::vector<tqItemWeakPtr>{a.all[0], a.all[1], a.lines[0]};
         },
         true},
        {"angle bisector", L"<angle_bisector_constraint ",
         [](tqDoc& doc, const BaseFigure& a)
         {
             return doc
                 .AddAngleBisectorConstraint(a.lines[0], a.lines[1], a.lines[2], bzAngleQuadrant(true, true))
                 .lock();
         },
         [](const BaseFigure& a) {
             return std::vector<tqItemWeakPtr>{a.lines[0], a.lines[1], a.lines[2]};
         },
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestDocument document;
        tqDoc& doc = *document.Get();
        BaseFigure a(doc);
        const tqItemPtr constraint = c.make(doc, a);
        ASSERT_TRUE(constraint);
        doc.DeselectAll();
        doc.SetItemsSelected(c.selected(a), true, true);
        doc.SelectionChanged();
        const std::vector<bool> before = SelectedFlags(doc);
        const int32_t count = doc.GetSelectionCount();

        XmlText text;
        tqDocXmlOutputVisitor writer(&doc, text.Stream(), true, true);
        writer.WriteItems();

        EXPECT_EQ(text.Body().find(c.element) != std::wstring::npos, c.written);
        EXPECT_FALSE(constraint->IsSelected());
        EXPECT_EQ(SelectedFlags(doc), before);
        EXPECT_EQ(doc.GetSelectionCount(), count);
    }
}

// The place of a segment of the base figure, from the x of its first end
// (segment i starts at x = 2i): it survives the rebuilding of every item
// that undoing a step does.
int SegmentPlace(const gobject* segment)
{
    const auto* line = dynamic_cast<const gsegment*>(segment);
    if (line == nullptr || line->first_end_point() == nullptr)
        return -1;
    return static_cast<int>(std::lround(line->first_end_point()->get_point().x.Value() / 2));
}

// Each congruence group of the document, in priority order, as its number,
// the places of its segments and then those of each engine pair's two
// segments (each plus 10).
std::vector<std::vector<int>> CongruenceGroups(tqDoc& document)
{
    std::vector<std::vector<int>> groups;
    for (const auto& group : ItemsOf<tqCongruenceConstraint>(document))
    {
        std::vector<int> entry{group->GetGroupNumber()};
        std::vector<RefCountPtr> objects;
        group->CollectObjects(objects, false);
        for (const RefCountPtr& object : objects)
            entry.push_back(SegmentPlace(as_gobject(object)));
        for (const RefCountPtr& element : group->Elements())
            for (int end = 0; end < 2; ++end)
                entry.push_back(10 + SegmentPlace(as_gobject(element)->congruence_segment(end)));
        groups.push_back(entry);
    }
    return groups;
}

TEST(DocXmlRelationsUndo, DeletingAGroupedSegmentAndUndoingRestoresTheGroupsAndTheirNumbers)
{
    InstallDocumentStorage();
    // Which segment is deleted, and the groups afterwards: a group of two
    // that loses a segment goes and the group after it takes its number; a
    // group of three keeps a pair.
    struct Case
    {
        const char* name;
        int deleted;
        std::vector<std::vector<int>> afterwards;
    };
    const std::vector<std::vector<int>> before = {{1, 0, 1, 10, 11}, {2, 2, 3, 4, 12, 13, 13, 14}};
    const Case cases[] = {
        {"a pair loses a segment", 0, {{1, 2, 3, 4, 12, 13, 13, 14}}},
        {"a group of three loses its middle", 3, {{1, 0, 1, 10, 11}, {2, 2, 4, 12, 14}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestDocument document;
        tqDoc& doc = *document.Get();
        BaseFigure a(doc);
        {
            tqDocUndo step(&doc, "Add Congruence");
            ASSERT_TRUE(doc.AddCongruenceConstraint(a.segments[0], a.segments[1], true).lock());
            step.unchanged = false;
        }
        {
            tqDocUndo step(&doc, "Add Congruence");
            ASSERT_TRUE(
                doc.AddCongruenceConstraint(a.segments[2], a.segments[3], a.segments[4], true).lock());
            step.unchanged = false;
        }
        ASSERT_EQ(CongruenceGroups(doc), before);

        doc.DeselectAll();
        doc.SetItemsSelected({a.segments[c.deleted]}, true, true);
        doc.SelectionChanged();
        doc.RemoveSelectedItems();
        EXPECT_EQ(CongruenceGroups(doc), c.afterwards);

        ASSERT_TRUE(doc.GetCommandProcessor()->Undo());
        EXPECT_EQ(CongruenceGroups(doc), before);
        EXPECT_EQ(ItemsOf<tqLineSegment>(doc).size(), a.segments.size());

        ASSERT_TRUE(doc.GetCommandProcessor()->Redo());
        EXPECT_EQ(CongruenceGroups(doc), c.afterwards);
    }
}

TEST_F(DocXmlRelations, AReferenceToAnUnknownIdMakesNothing)
{
    BaseFigure a(*first.Get());
    tqDocXmlParser parser(first.Get(), false);
    parser.RegisterItem(L"1", a.loose, -1);
    ASSERT_TRUE(
        ReadText(parser, DocumentText(L"<incidence id=\"9\" index=\"3\" point=\"1\" curve=\"77\"/>"
                                      L"<point_proportional_constraint id=\"10\" pt=\"1\" curve=\"77\">"
                                      L"<parent id=\"1\"/></point_proportional_constraint>")));
    EXPECT_TRUE(parser.FindItem(L"9").expired());
    EXPECT_TRUE(parser.FindItem(L"10").expired());
    EXPECT_TRUE(ItemsOf<tqIncidence>(*first.Get()).empty());
}
} // namespace
