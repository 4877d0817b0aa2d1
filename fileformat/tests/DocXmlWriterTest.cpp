// The item writer's frame: the group banners, the inclusion of items in
// whole-document and selection-only mode, ids and draw indexes, and the
// value forms every element shares.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/expressions/tqMath2D.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolygon.h"
#include "document/results/tqResultDisplayOptions.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/tests/DocTestSupport.h"
#include "fileformat/DocXmlValues.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gsegment.h"
#include "geometry/values/SymVector.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
// An item that the document visits as a "math2d" item.
class Math2dItem : public TestItem
{
public:
    Math2dItem() : TestItem(OtherKind, 5) {}
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override
    {
        visitor.VisitMath2d(*this, self);
    }
};

TEST(DocXmlWriter, AnEmptyDocumentWritesTheSeventeenBannersAndNothingBetween)
{
    TestDocument document;
    XmlText text;
    tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), true, false);
    writer.WriteItems();

    std::wstring expected;
    for (int32_t group = 1; group < tqDocXmlOutputVisitor::GroupCount; ++group)
    {
        const std::wstring line = L"*** " + tqDocXmlOutputVisitor::GroupName(group) + L" ***";
        const std::wstring border(line.size(), L'*');
        expected += L"<!--" + border + L"-->\n<!--" + line + L"-->\n<!--" + border + L"-->\n";
    }
    EXPECT_EQ(text.Body(), expected);
    EXPECT_NE(expected.find(L"<!--**************-->\n<!--*** points ***-->\n"), std::wstring::npos);
    EXPECT_EQ(tqDocXmlOutputVisitor::GroupName(0), L"");
    EXPECT_EQ(tqDocXmlOutputVisitor::GroupName(16), L"labels");
    EXPECT_EQ(tqDocXmlOutputVisitor::GroupName(17), L"plots and tables");
}

TEST(DocXmlWriter, GroupZeroWritesNothing)
{
    TestDocument document;
    document->AddItem(std::make_shared<Math2dItem>());
    XmlText text;
    tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), true, false);
    writer.WriteGroupBanner();
    document->VisitItems(writer, tqDoc::PriorityOrder);
    EXPECT_EQ(text.Body(), L"");
}

TEST(DocXmlWriter, ColoursAreSixLowerCaseHexDigits)
{
    const struct
    {
        wxColour colour;
        std::wstring text;
    } cases[] = {
        {wxColour(255, 0, 0), L"ff0000"},
        {wxColour(0, 0, 128), L"000080"},
        {wxColour(1, 2, 3), L"010203"},
        {wxColour(255, 255, 255, 0), L"ffffff"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ColourText(c.colour), c.text);
        XmlText text;
        tqDocXmlOutputVisitor writer(nullptr, text.Stream(), false, false);
        text.Stream().StartElement(L"e");
        writer.WriteColour(c.colour, L"color");
        text.Stream().EndElement();
        EXPECT_EQ(text.Body(), L"<e color=\"" + c.text + L"\"/>\n");
    }
}

TEST(DocXmlWriter, FontWeightsMapToTheFileCodes)
{
    EXPECT_EQ(FileFontWeight(wxFont(wxFontInfo(10).Bold())), 92);
    EXPECT_EQ(FileFontWeight(wxFont(wxFontInfo(10))), 90);
    EXPECT_EQ(FileFontWeight(wxFont(wxFontInfo(10).Light())), 91);
    EXPECT_EQ(ToolkitFontWeight(92), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(ToolkitFontWeight(90), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(ToolkitFontWeight(700), wxFONTWEIGHT_NORMAL);

    XmlText text;
    tqDocXmlOutputVisitor writer(nullptr, text.Stream(), false, false);
    text.Stream().StartElement(L"e");
    writer.WriteFont(wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS).Italic().Bold().Underlined()),
                     L"title_font_");
    text.Stream().EndElement();
    const std::wstring body = text.Body();
    EXPECT_NE(body.find(L"title_font_size=\"12\" title_font_family=\"74\" title_font_style=\"93\" "
                        L"title_font_weight=\"92\" title_font_underline=\"1\" title_font_name=\""),
              std::wstring::npos)
        << body;
}

TEST(DocXmlWriter, ValueObjectsWriteTheirFormsThatAreNotEmpty)
{
    const SymExpression three = tqValueObjectPtr(L"3", 0).GetExpression(0);
    const SymExpression half = tqValueObjectPtr(L"1/2", 0).GetExpression(0);
    tqValueObjectPtr both(three, 0);
    both.SetBoth(three, half);
    tqValueObjectPtr firstOnly(three, 0);
    firstOnly.SetBoth(three, SymExpression());

    const struct
    {
        const char* what;
        tqValueObjectPtr value;
        bool written;
        std::wstring names;
    } cases[] = {
        {"both forms", both, true, L"value value_in_degrees "},
        {"only the first form", firstOnly, true, L"value "},
        {"no value", tqValueObjectPtr(), false, L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        XmlText text;
        tqDocXmlOutputVisitor writer(nullptr, text.Stream(), false, false);
        EXPECT_EQ(writer.WriteValueObject(L"value", c.value, false), c.written);
        const std::wstring body = text.Body();
        std::wstring names;
        for (size_t at = body.find(L"name=\""); at != std::wstring::npos; at = body.find(L"name=\"", at + 1))
            names += body.substr(at + 6, body.find(L'"', at + 6) - at - 6) + L" ";
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(Occurrences(body, L"evaluate=\"0\""), Occurrences(body, L"<symscalar"));
        EXPECT_EQ(Occurrences(body, L"<![CDATA[<?xml version=\"1.0\" encoding=\"UTF-16\"?><math"),
                  Occurrences(body, L"<symscalar"));
    }
}

TEST(DocXmlWriter, AnEmptyValueWritesNoSymScalar)
{
    XmlText text;
    tqDocXmlOutputVisitor writer(nullptr, text.Stream(), false, false);
    writer.WriteSymScalar(L"x", SymExpression(), true);
    writer.WriteAnnotation(L"a", RefCountPtr());
    EXPECT_EQ(text.Body(), L"");
}

TEST(DocXmlWriter, AttachModesOtherThanTheTwoWriteNoAttribute)
{
    const struct
    {
        int mode;
        std::wstring written;
    } cases[] = {
        {0, L"<e attach_mode=\"constant_distance\"/>\n"},
        {1, L"<e attach_mode=\"constant_clearance\"/>\n"},
        {2, L"<e/>\n"},
        {-1, L"<e/>\n"},
    };
    for (const auto& c : cases)
    {
        tqLabel label;
        label.SetAttachMode(c.mode, false);
        XmlText text;
        tqDocXmlOutputVisitor writer(nullptr, text.Stream(), false, false);
        text.Stream().StartElement(L"e");
        writer.WriteAttachMode(label);
        text.Stream().EndElement();
        EXPECT_EQ(text.Body(), c.written) << c.mode;
    }
}

TEST(DocXmlWriter, ResultSettingsWriteTheSevenOptionsInOrder)
{
    tqResultDisplayOptions options;
    options.Set(tqResultDisplayOptions::ShownOnDiagram, true);
    options.Set(tqResultDisplayOptions::ShownInOutputWindow, false);
    options.Set(tqResultDisplayOptions::ShownInOutputWindowIfTooBig, true);
    options.Set(tqResultDisplayOptions::ShowName, false);
    options.Set(tqResultDisplayOptions::ShowIntermediate, true);
    options.Set(tqResultDisplayOptions::UseAssumptions, false);
    options.Set(tqResultDisplayOptions::SubstituteIntermediate, true);
    XmlText text;
    tqDocXmlOutputVisitor writer(nullptr, text.Stream(), false, false);
    writer.WriteResultSettings(options);
    EXPECT_EQ(text.Body(), L"<result_settings diagram=\"1\" output=\"0\" output_if_too_big=\"1\" name=\"0\" "
                           L"intermediate=\"1\" assumptions=\"0\" substitute=\"1\"/>\n");
}

// A figure of three points A, B and C with their labels, and the segment AB.
class SelectionFigure : public ::testing::Test
{
protected:
    SelectionFigure()
    {
        a = AddPoint(0, 0);
        b = AddPoint(3, 4);
        c = AddPoint(-2, 1);
        labelA = AddLabel(a);
        labelC = AddLabel(c);
        const RefCountPtr segmentObject(
            new gsegment(as_gobject(a->GetEngineObject()), as_gobject(b->GetEngineObject())));
        engine().Engine().add_object(as_gobject(segmentObject));
        segment = document->AddItem(std::make_shared<tqLineSegment>(segmentObject));
        // B's label is made after the segment, so that the document visits
        // the two labels on either side of it in its own order.
        labelB = AddLabel(b);
    }

    EngineFacade& engine() { return *document->GetEngine(); }

    tqItemPtr AddPoint(int x, int y)
    {
        RefCountPtr point;
        engine().CreatePoint(point, SymVector(SymScalar(x), SymScalar(y)), true);
        return document->AddItem(std::make_shared<tqPoint>(point));
    }

    tqItemPtr AddLabel(const tqItemPtr& point)
    {
        auto label = std::make_shared<tqLabel>();
        label->SetParent(point, 0);
        return document->AddItem(label);
    }

    void Select(std::initializer_list<tqItemPtr> items)
    {
        for (const tqItemPtr& item : items)
            item->SetSelected(true);
        document->SelectionChanged();
    }

    std::vector<tqItemPtr> All() const { return {a, b, c, labelA, labelB, labelC, segment}; }

    std::vector<bool> Selection() const
    {
        std::vector<bool> selected;
        for (const tqItemPtr& item : All())
            selected.push_back(item->IsSelected());
        return selected;
    }

    // The inclusion of every item after a whole walk.
    std::vector<bool> Included(bool selectionOnly)
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), false, selectionOnly);
        writer.WriteItems();
        std::vector<bool> included;
        for (const tqItemPtr& item : All())
            included.push_back(writer.IsItemIncluded(item));
        return included;
    }

    TestDocument document;
    tqItemPtr a, b, c, labelA, labelB, labelC, segment;
};

TEST_F(SelectionFigure, ALoneSelectedSegmentBringsItsEndPointsWithTheirLabels)
{
    Select({segment});
    const std::vector<bool> before = Selection();
    //                                     a     b     c      labelA labelB labelC segment
    EXPECT_EQ(Included(true), (std::vector<bool>{true, true, false, true, true, false, true}));
    EXPECT_EQ(Selection(), before);
}

TEST_F(SelectionFigure, ASelectedPointBringsItsLabelAndAnUnselectedPointsLabelStaysOut)
{
    Select({c, labelA});
    //                                     a      b      c     labelA labelB labelC segment
    EXPECT_EQ(Included(true), (std::vector<bool>{false, false, true, false, false, true, false}));
}

TEST_F(SelectionFigure, WithAnEmptySelectionNoItemWithParentsIsWritten)
{
    //                                     a     b     c     labelA labelB labelC segment
    EXPECT_EQ(Included(true), (std::vector<bool>{true, true, true, false, false, false, true}));
}

TEST_F(SelectionFigure, WholeDocumentModeIncludesEveryItemSelectedOrNot)
{
    Select({a});
    EXPECT_EQ(Included(false), std::vector<bool>(All().size(), true));
}

TEST_F(SelectionFigure, IdsFollowTheVisitingOrderAndRepeatFromWriteToWrite)
{
    std::vector<uint32_t> first;
    std::vector<uint32_t> second;
    for (std::vector<uint32_t>* ids : {&first, &second})
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), false, false);
        writer.WriteItems();
        for (const tqItemPtr& item : All())
            ids->push_back(writer.GetItemId(item));
        EXPECT_EQ(writer.GetItemId(tqItemWeakPtr()), 0u);
        EXPECT_EQ(writer.GetDrawIndex(tqItemWeakPtr()), -1);
        EXPECT_EQ(writer.GetItemIndex(tqItemWeakPtr()), -1);
        EXPECT_EQ(writer.GetDrawIndex(a), 0);
        EXPECT_EQ(writer.GetDrawIndex(segment), 5);
        EXPECT_EQ(writer.GetItemIndex(a), engine().IndexOfObject(a->GetEngineObject()));
        EXPECT_GE(writer.GetItemIndex(a), 0);
        EXPECT_EQ(writer.GetItemIndex(labelA), -1);
    }
    EXPECT_EQ(first, second);
    std::vector<uint32_t> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SelectionFigure, DrawIndicesAreTheDrawOrderRanksAfterEveryReordering)
{
    tqDoc::ItemSet& items = *document->GetItemSet();
    const std::vector<std::pair<std::vector<tqItemWeakPtr>, int>> moves = {
        {{segment}, tqDocDrawOrderList::SendToBackMode},
        {{a, labelC}, tqDocDrawOrderList::BringToFrontMode},
        {{b}, tqDocDrawOrderList::BringForwardMode},
        {{c, segment}, tqDocDrawOrderList::SendBackwardMode},
    };
    for (const auto& [moved, mode] : moves)
    {
        items.ApplyDrawOrder(moved, mode);
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), false, false);
        const tqDocDrawOrderList::RankMap ranks = document->GetDrawOrderRanks();
        ASSERT_EQ(ranks.size(), All().size());
        for (const tqItemPtr& item : All())
            EXPECT_EQ(writer.GetDrawIndex(item), ranks.at(item)) << "after mode " << mode;
    }
}

TEST_F(SelectionFigure, ParentsAreWrittenByTheirIds)
{
    XmlText text;
    tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), false, false);
    writer.WriteItems();
    text.Stream().StartElement(L"label");
    writer.WriteParents(static_cast<tqLabel&>(*labelB));
    text.Stream().EndElement();
    EXPECT_NE(text.Body().find(L"<label>\n\t<parent id=\"" + std::to_wstring(writer.GetItemId(b)) +
                               L"\"/>\n</label>"),
              std::wstring::npos)
        << text.Body();
}

TEST(DocXmlWriter, ASelectedPolygonBringsItsVerticesWithoutSelectingThem)
{
    TestDocument document;
    std::vector<tqItemPtr> points;
    std::vector<RefCountPtr> vertices;
    for (const s_point& p : {s_point(0, 0), s_point(4, 0), s_point(0, 3), s_point(9, 9)})
    {
        points.push_back(document->AddPoint(p, ZRReal(0)).lock());
        ASSERT_TRUE(points.back());
        vertices.push_back(points.back()->GetEngineObject());
    }
    vertices.pop_back();
    const tqItemPtr polygon = document->AddPolygonFromPoints(vertices, {}).lock();
    ASSERT_TRUE(polygon);
    document->DeselectAll();
    polygon->SetSelected(true);
    document->SelectionChanged();

    XmlText text;
    tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), false, true);
    writer.WriteItems();

    EXPECT_TRUE(writer.IsItemIncluded(polygon));
    //                       three vertices       the fourth point
    const std::vector<bool> expected = {true, true, true, false};
    std::vector<bool> included;
    for (const tqItemPtr& point : points)
    {
        included.push_back(writer.IsItemIncluded(point));
        EXPECT_FALSE(point->IsSelected());
    }
    EXPECT_EQ(included, expected);
    EXPECT_EQ(document->GetSelectionCount(), 1);
}

TEST(DocXmlWriter, Math2dItemsAreWrittenInTheLabelsGroupWithTheirBlocks)
{
    TestDocument document;
    auto item = std::make_shared<Math2dItem>();
    item->DisplayProperties().SetTextColour(wxColour(0, 0, 128));
    document->AddItem(item);
    XmlText text;
    tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), false, false);
    writer.WriteItems();
    const std::wstring body = text.Body();
    const size_t element = body.find(L"<math2d>\n\t<text_properties color=\"000080\"/>\n</math2d>\n");
    ASSERT_NE(element, std::wstring::npos) << body;
    EXPECT_LT(body.find(L"*** labels ***"), element);
    EXPECT_GT(body.find(L"*** plots and tables ***"), element);
}
} // namespace

namespace
{
TEST(DocXmlWriter, FormulaItemsAreWrittenAsMath2dElements)
{
    TestDocument document;
    auto formula = std::make_shared<tqMath2D>(s_point(ZRReal(1), ZRReal(2)), SymExpression());
    tqDisplayProperties props;
    props.SetTextColour(wxColour(0, 128, 0));
    formula->SetDisplayProperties(props);
    document->AddItem(formula);
    XmlText text;
    tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), false, false);
    writer.WriteItems();
    const std::wstring body = text.Body();
    EXPECT_NE(body.find(L"<math2d>\n\t<text_properties color=\"008000\"/>\n</math2d>\n"), std::wstring::npos)
        << body;
}
} // namespace
