// The transformation elements written and read back: the rotation rebuilt
// over the images read as items of their own, bound pair by pair, and the
// elements that cannot be rebuilt skipped.

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqTransform.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocXmlOutputVisitor.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<std::shared_ptr<tqRotation>> Rotations(tqDoc& document)
{
    class Collect : public tqItemVisitor
    {
    public:
        void Visit(tqRotation&, const tqItemWeakPtr& self) override
        {
            found.push_back(std::dynamic_pointer_cast<tqRotation>(self.lock()));
        }
        std::vector<std::shared_ptr<tqRotation>> found;
    } collect;
    document.VisitItems(collect, tqDoc::PriorityOrder);
    return collect.found;
}

// The points of a figure: a centre and two points, and two more where the
// second document's images stand.
struct Figure
{
    explicit Figure(tqDoc& document)
    {
        tqDocUndo step(&document, "Figure");
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 1}})
            points.push_back(document.AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(0)).lock());
        step.unchanged = false;
    }
    std::vector<tqItemPtr> points;
};

std::wstring Write(tqDoc& document, std::unique_ptr<tqDocXmlOutputVisitor>& writer, XmlText& text)
{
    writer = std::make_unique<tqDocXmlOutputVisitor>(&document, text.Stream(), true, false);
    writer->WriteItems();
    return text.Body();
}

std::wstring Write(tqDoc& document)
{
    XmlText text;
    std::unique_ptr<tqDocXmlOutputVisitor> writer;
    return Write(document, writer, text);
}

// Reads the text into the document, whose items stand for the ids the writer
// gave the written ones (the point elements are not read here).
bool Read(tqDoc& document, const std::wstring& body, tqDocXmlOutputVisitor& writer,
          const std::vector<tqItemPtr>& written, const std::vector<tqItemPtr>& counterparts)
{
    tqDocXmlParser parser(&document, false);
    for (size_t i = 0; i < written.size(); ++i)
        parser.RegisterItem(std::to_wstring(writer.GetItemId(written[i])), counterparts[i], -1);
    tqDocUndo step(&document, "Load File");
    step.unchanged = false;
    return ReadText(parser, DocumentText(body));
}

std::wstring Replaced(std::wstring text, const std::wstring& from, const std::wstring& to)
{
    for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class DocXmlTransforms : public testing::Test
{
protected:
    // A rotation of two points about a centre by 1, written.
    std::wstring RotatedFigure()
    {
        tqDoc& document = *first.Get();
        Figure figure(document);
        tqDocUndo step(&document, "Rotate");
        rotation = document
                       .AddRotation({figure.points[1], figure.points[2]}, figure.points[0],
                                    tqValueObjectPtr(SymExpression(SymScalar(1)), 0))
                       .lock();
        step.unchanged = false;
        written = figure.points;
        for (const auto& entry : rotation->GetImageItems())
            written.push_back(entry.item.lock());
        return Write(document, writer, text);
    }

    // A fresh document with the figure's points and two image points, read
    // from the text.
    bool ReadBack(TestDocument& target, const std::wstring& body)
    {
        Figure figure(*target.Get());
        counterparts = figure.points;
        for (int i = 0; i < 2; ++i)
            counterparts.push_back(
                target.Get()->AddPoint(s_point(ZRReal(5 + i), ZRReal(5)), ZRReal(0)).lock());
        return Read(*target.Get(), body, *writer, written, counterparts);
    }

    MarkerStorageScope storage;
    TestDocument first;
    TestDocument second;
    std::shared_ptr<tqRotation> rotation;
    XmlText text;
    std::unique_ptr<tqDocXmlOutputVisitor> writer;
    std::vector<tqItemPtr> written;
    std::vector<tqItemPtr> counterparts;
};

TEST_F(DocXmlTransforms, ARotationWithTwoExplicitPairsIsRebuiltWithBothBound)
{
    const std::wstring body = RotatedFigure();
    ASSERT_TRUE(rotation);
    EXPECT_NE(body.find(L"<rotation "), std::wstring::npos);
    EXPECT_NE(body.find(L"type=\"source\""), std::wstring::npos);
    EXPECT_NE(body.find(L"name=\"value\""), std::wstring::npos);

    // The whole document, points and images included, read into an empty
    // one: the rotation comes back bound to the points read, pair by pair.
    ASSERT_TRUE(ReadDocumentText(*second.Get(), WrittenDocument(*first.Get())));
    const auto read = Rotations(*second.Get());
    ASSERT_EQ(read.size(), 1u);
    ASSERT_EQ(read[0]->GetSourceItems().size(), 2u);
    ASSERT_EQ(read[0]->GetImageItems().size(), 2u);
    const auto near = [](const s_point& a, const s_point& b)
    { return std::abs(a.x.Value() - b.x.Value()) < 1e-9 && std::abs(a.y.Value() - b.y.Value()) < 1e-9; };
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(read[0]->GetSourceItems()[i].flag);
        EXPECT_TRUE(read[0]->GetImageItems()[i].flag);
        const tqItemPtr image = read[0]->GetImageItems()[i].item.lock();
        const tqItemPtr source = read[0]->GetSourceItems()[i].item.lock();
        ASSERT_TRUE(image && source);
        EXPECT_TRUE(near(image->Position(), rotation->GetImageItems()[i].item.lock()->Position()));
        EXPECT_TRUE(near(source->Position(), rotation->GetSourceItems()[i].item.lock()->Position()));
    }
    EXPECT_EQ(read[0]->GetAngleText(), "1");
    const tqItemPtr centre = read[0]->GetParent(0).lock();
    ASSERT_TRUE(centre);
    EXPECT_TRUE(near(centre->Position(), rotation->GetParent(0).lock()->Position()));
}

TEST_F(DocXmlTransforms, OnlyTheText1IsExplicit)
{
    const std::wstring body = RotatedFigure();
    struct Case
    {
        const wchar_t* flag;
        size_t rotations;
    };
    const Case cases[] = {{L"true", 0}, {L"0", 0}, {L"1", 1}};
    for (const Case& c : cases)
    {
        TestDocument target;
        ASSERT_TRUE(ReadBack(target, Replaced(body, L"explicit_transform=\"1\"",
                                              std::wstring(L"explicit_transform=\"") + c.flag + L"\"")));
        EXPECT_EQ(Rotations(*target.Get()).size(), c.rotations) << c.flag;
    }
}

TEST_F(DocXmlTransforms, ARotationWithoutAnAttachModeReadsBackWithConstantClearance)
{
    std::wstring body = Replaced(RotatedFigure(), L"attach_mode=\"constant_clearance\"",
                                 L"attach_mode=\"constant_distance\"");
    ASSERT_TRUE(ReadBack(second, body));
    EXPECT_EQ(Rotations(*second.Get()).at(0)->GetAttachMode(), tqAttachedItem::ConstantDistance);

    body = Replaced(body, L" attach_mode=\"constant_distance\"", L"");
    TestDocument target;
    ASSERT_TRUE(ReadBack(target, body));
    EXPECT_EQ(Rotations(*target.Get()).at(0)->GetAttachMode(), tqAttachedItem::ConstantClearance);
}

TEST_F(DocXmlTransforms, ARotationWhoseCentreIsMissingOrNoPointIsSkipped)
{
    const std::wstring body = RotatedFigure();
    const std::wstring centre = L" point=\"" + std::to_wstring(writer->GetItemId(written[0])) + L"\"";
    ASSERT_NE(body.find(centre), std::wstring::npos);
    const std::wstring image = L" point=\"" + std::to_wstring(writer->GetItemId(rotation)) + L"\"";
    for (const std::wstring& reference : {std::wstring(L" point=\"9999\""), image})
    {
        TestDocument target;
        ASSERT_TRUE(ReadBack(target, Replaced(body, centre, reference)));
        EXPECT_TRUE(Rotations(*target.Get()).empty());
    }
}
// A segment's image is tied through the images of its end points only; a
// second tie of its own made the figure read back over-constrained, and its
// images stopped following their sources.
TEST_F(DocXmlTransforms, ARotatedSegmentReadBackFollowsItsSource)
{
    tqDoc& document = *first.Get();
    Figure figure(document);
    tqItemPtr segment;
    {
        tqDocUndo step(&document, "Rotate");
        segment = std::shared_ptr<tqItem>(document.AddLineSegment(figure.points[1], figure.points[2]).lock());
        rotation = document
                       .AddRotation({figure.points[1], figure.points[2], segment}, figure.points[0],
                                    tqValueObjectPtr(SymExpression(SymScalar(1)), 0))
                       .lock();
        step.unchanged = false;
    }
    ASSERT_TRUE(segment && rotation);
    ASSERT_TRUE(ReadDocumentText(*second.Get(), WrittenDocument(document)));
    const auto read = Rotations(*second.Get());
    ASSERT_EQ(read.size(), 1u);
    tqDoc& reopened = *second.Get();
    for (size_t i = 0; i < read[0]->GetSourceItems().size(); ++i)
    {
        const tqItemPtr source = read[0]->GetSourceItems()[i].item.lock();
        const tqItemPtr image = read[0]->GetImageItems().at(i).item.lock();
        if (!std::dynamic_pointer_cast<tqPoint>(source) || !image)
            continue;
        reopened.SetItemsSelected({source}, true, true);
        reopened.SelectionChanged();
        const s_point from = source->Position();
        reopened.DragSelection(from, s_point(from.x + ZRReal(1), from.y), from, from);
        // Turned by 1 about the origin.
        const double x = source->Position().x.Value();
        const double y = source->Position().y.Value();
        EXPECT_NEAR(x, from.x.Value() + 1, 1e-9);
        EXPECT_NEAR(image->Position().x.Value(), x * std::cos(1.0) - y * std::sin(1.0), 1e-9) << i;
        EXPECT_NEAR(image->Position().y.Value(), x * std::sin(1.0) + y * std::cos(1.0), 1e-9) << i;
    }
}
} // namespace
