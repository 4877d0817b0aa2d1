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

// The base figure saved as a file's text, into which a test puts elements of
// its own that name the figure's items by the ids the file gave them, and
// which it then opens as a file.
class SavedBase
{
public:
    explicit SavedBase(tqDoc& source) : figure(source), text(WrittenDocument(source)) {}

    // The id written for the n-th element (from 0) that starts with the tag.
    std::wstring Id(const std::wstring& tag, size_t n) const
    {
        size_t at = text.find(L"<" + tag + L" ");
        for (size_t i = 0; i < n && at != std::wstring::npos; ++i)
            at = text.find(L"<" + tag + L" ", at + 1);
        if (at == std::wstring::npos)
            return L"0";
        const size_t value = text.find(L" id=\"", at) + 5;
        return text.substr(value, text.find(L'"', value) - value);
    }

    // Opens the saved text with the elements added among the figure's own.
    bool OpenWith(tqDoc& into, const std::wstring& elements) const
    {
        std::wstring added = text;
        added.insert(added.find(L"<variables"), elements);
        return ReadDocumentText(into, added);
    }

    BaseFigure figure;

private:
    std::wstring text;
};

TEST_F(DocXmlRelations, AGroupIsRebuiltFromNeighbouringChildrenAndTakesTheStoredNumber)
{
    const SavedBase saved(*first.Get());
    const auto child = [&](size_t n) { return L"<child id=\"" + saved.Id(L"line_segment", n) + L"\"/>"; };
    // A group of one makes nothing, and an annotation on it finds nothing.
    ASSERT_TRUE(
        saved.OpenWith(*second.Get(), L"<congruence_constraint id=\"90\" draw_index=\"-1\" index=\"5\">" +
                                          child(0) + child(1) + child(2) +
                                          L"</congruence_constraint>"
                                          L"<congruence_constraint id=\"91\" index=\"2\">" +
                                          child(3) +
                                          L"</congruence_constraint>"
                                          L"<congruence_annotation id=\"92\" index=\"-1\" parent=\"91\"/>"));
    const auto groups = AllItemsOf<tqCongruenceConstraint>(*second.Get());
    ASSERT_EQ(groups.size(), 1u);
    const auto& group = groups.front();
    EXPECT_EQ(group->GetGroupNumber(), 5);
    EXPECT_TRUE(AllItemsOf<tqCongruenceAnnotation>(*second.Get()).empty());
    const auto segments = AllItemsOf<tqLineSegment>(*second.Get());
    ASSERT_EQ(segments.size(), saved.figure.segments.size());
    ASSERT_EQ(group->Elements().size(), 2u);
    const auto* firstPair = dynamic_cast<gcongruence*>(as_gobject(group->Elements()[0]));
    const auto* secondPair = dynamic_cast<gcongruence*>(as_gobject(group->Elements()[1]));
    ASSERT_TRUE(firstPair != nullptr && secondPair != nullptr);
    EXPECT_EQ(firstPair->congruence_segment(0), as_gobject(segments[0]->GetEngineObject()));
    EXPECT_EQ(firstPair->congruence_segment(1), as_gobject(segments[1]->GetEngineObject()));
    EXPECT_EQ(secondPair->congruence_segment(0), as_gobject(segments[1]->GetEngineObject()));
    EXPECT_EQ(secondPair->congruence_segment(1), as_gobject(segments[2]->GetEngineObject()));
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
    const SavedBase saved(*first.Get());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.quadrant);
        TestDocument document;
        ASSERT_TRUE(saved.OpenWith(
            *document.Get(), L"<angle_bisector_constraint id=\"90\" index=\"4\" line1=\"" +
                                 saved.Id(L"line_infinite", 0) + L"\" line2=\"" +
                                 saved.Id(L"line_segment", 0) + L"\" bisector=\"" +
                                 saved.Id(L"line_infinite", 2) + L"\" quadrant=\"" + c.quadrant + L"\"/>"));
        const auto bisectors = AllItemsOf<tqAngleBisectorConstraint>(*document.Get());
        ASSERT_EQ(bisectors.size(), 1u);
        EXPECT_EQ(bisectors.front()->GetQuadrant(), c.expected);
    }
}

TEST_F(DocXmlRelations, ATangencyWithoutPointReadsBackWithoutPointOfContact)
{
    const SavedBase saved(*first.Get());
    ASSERT_TRUE(
        saved.OpenWith(*second.Get(), L"<tangency id=\"90\" draw_index=\"-1\" index=\"3\" object1=\"" +
                                          saved.Id(L"line_infinite", 0) + L"\" object2=\"" +
                                          saved.Id(L"circle", 0) + L"\" point=\"0\"/>"));
    const auto tangencies = AllItemsOf<tqTangency>(*second.Get());
    ASSERT_EQ(tangencies.size(), 1u);
    EXPECT_TRUE(tangencies.front()->GetTangentPointItem().expired());
    EXPECT_FALSE(tangencies.front()->GetTangentPointObject());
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
    const SavedBase saved(*first.Get());
    const std::wstring point = saved.Id(L"point", 0);
    ASSERT_TRUE(saved.OpenWith(*second.Get(), L"<incidence id=\"90\" index=\"3\" point=\"" + point +
                                                  L"\" curve=\"777\"/>"
                                                  L"<point_proportional_constraint id=\"91\" pt=\"" +
                                                  point + L"\" curve=\"777\"><parent id=\"" + point +
                                                  L"\"/></point_proportional_constraint>"));
    EXPECT_TRUE(AllItemsOf<tqIncidence>(*second.Get()).empty());
    EXPECT_TRUE(AllItemsOf<tqPointProportional>(*second.Get()).empty());
    EXPECT_EQ(AllItemsOf<tqPoint>(*second.Get()).size(), AllItemsOf<tqPoint>(*first.Get()).size());
}
} // namespace
