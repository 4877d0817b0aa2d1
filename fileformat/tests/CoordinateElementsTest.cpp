// The coordinate, direction, vector-coefficient, area, perimeter and
// equation elements written by the document writer and read back through
// the document reader.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "document/tests/ResultTestSupport.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "fileformat/tqDocXmlParser.h"
#include "geometry/values/SymPoint.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A segment (id 1), a vector (id 2), a point (id 3) and a circle (id 4).
class CoordinateElements : public testing::Test
{
protected:
    CoordinateElements()
    {
        point = document->AddPoint(s_point(0, 0), ZRReal(0)).lock();
        const tqItemPtr b = document->AddPoint(s_point(3, 1), ZRReal(0)).lock();
        const tqItemPtr c = document->AddPoint(s_point(-2, 5), ZRReal(0)).lock();
        segment = document->AddLineSegment(point, b).lock();
        vector = document->AddVector(b, c).lock();
        circle = document
                     ->AddCircle(document->AddPoint(s_point(10, 0), ZRReal(0)),
                                 document->AddPoint(s_point(12, 0), ZRReal(0)))
                     .lock();
    }

    tqDocXmlParser& Read(const std::wstring& elements)
    {
        parser = std::make_unique<tqDocXmlParser>(document.Get(), false);
        parser->RegisterItem(L"1", segment, -1);
        parser->RegisterItem(L"2", vector, -1);
        parser->RegisterItem(L"3", point, -1);
        parser->RegisterItem(L"4", circle, -1);
        EXPECT_TRUE(ReadText(*parser, DocumentText(elements)));
        return *parser;
    }

    std::wstring Written()
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), true, false);
        writer.WriteItems();
        return text.Body();
    }

    // The start tag of the first element of the name in the written text.
    std::wstring WrittenTag(const std::wstring& name)
    {
        const std::wstring text = Written();
        const size_t at = text.find(L"<" + name + L" ");
        return at == std::wstring::npos ? std::wstring() : text.substr(at, text.find(L'>', at) - at);
    }

    // The "symscalar" element the writer makes for the value.
    std::wstring SymScalarText(const std::wstring& name, const SymExpression& value)
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), true, false);
        writer.WriteSymScalar(name, value, false);
        return text.Body();
    }

    void RemoveAll()
    {
        for (const auto& item : AllItemsOf<tqQuantity>(*document))
            document->GetItemSet()->Remove(item);
        for (const auto& item : AllItemsOf<tqEquation>(*document))
            document->GetItemSet()->Remove(item);
    }

    TestDocument document;
    tqItemPtr point, segment, vector, circle;
    std::unique_ptr<tqDocXmlParser> parser;
};

std::wstring ValueText(const tqValueObjectPtr& value)
{
    return value.HasValue() ? value.GetExpression(0).Print(15) : std::wstring();
}

std::wstring PointText(int x, int y)
{
    return SymExpression(SymPoint(SymScalar(x), SymScalar(y))).Print(15);
}

TEST_F(CoordinateElements, AnElementWithoutExactlyOneParentLeavesNoItemAndNoId)
{
    struct Case
    {
        std::wstring element;
        std::wstring parent;
        bool madeWithOne; // an annotation or measure is made with its one parent
    };
    const Case cases[] = {
        {L"coordinate_annotation", L"3", true}, {L"coordinate_constraint", L"3", false},
        {L"coordinate_measure", L"3", true},    {L"direction_annotation", L"1", true},
        {L"direction_constraint", L"1", false}, {L"direction_measure", L"1", true},
        {L"vector_annotation", L"2", true},     {L"vector_constraint", L"2", false},
        {L"vector_measure", L"2", true},        {L"area_measure", L"4", true},
        {L"perimeter_measure", L"4", true},     {L"equation_constraint", L"4", false},
        {L"equation_measure", L"4", true},
    };
    for (const Case& c : cases)
    {
        const std::wstring parent = L"<parent id=\"" + c.parent + L"\"/>";
        for (const std::wstring& parents : {std::wstring(), parent + parent, parent})
        {
            RemoveAll();
            const bool one = parents == parent;
            tqDocXmlParser& read = Read(L"<" + c.element + L" id=\"9\" type=\"1\" name=\"q\">" + parents +
                                        L"</" + c.element + L">");
            const bool made = !read.FindItem(L"9").expired();
            EXPECT_EQ(made, one && c.madeWithOne) << c.element << " " << parents;
        }
    }
}

TEST_F(CoordinateElements, TheDirectionTypeGivesTheKind)
{
    struct Case
    {
        std::wstring attributes;
        int kind;
    };
    const Case cases[] = {
        {L"", tqDirection::Direction},
        {L" direction_type=\"slope\"", tqDirection::Slope},
        {L" direction_type=\"Slope\"", tqDirection::Direction},
        {L" direction_type=\"angle\"", tqDirection::Direction},
    };
    for (const Case& c : cases)
    {
        for (const wchar_t* element : {L"direction_measure", L"direction_annotation"})
        {
            RemoveAll();
            Read(std::wstring(L"<") + element + L" id=\"9\" name=\"m\" type=\"0\"" + c.attributes +
                 L"><parent id=\"1\"/></" + element + L">");
            const auto direction = std::dynamic_pointer_cast<tqDirection>(parser->FindItem(L"9").lock());
            ASSERT_TRUE(direction) << element << c.attributes;
            EXPECT_EQ(direction->GetDirectionKind(), c.kind) << element << c.attributes;
        }
    }
}

// The label's slide along its arc and its place come back together.
TEST_F(CoordinateElements, ADirectionLabelComesBackWhereItWas)
{
    const auto slope = std::dynamic_pointer_cast<tqDirection>(
        document->AddDirectionMeasure(segment, tqDirection::Slope, 1, nullptr, nullptr, false).lock());
    const auto direction = std::dynamic_pointer_cast<tqDirection>(
        document->AddDirectionAnnotation(vector, tqDirection::Direction, RefCountPtr()).lock());
    ASSERT_TRUE(slope && direction);
    slope->SetAngleSlide(ZRReal(0.25));
    direction->SetAngleSlide(ZRReal(-0.5));
    const std::wstring text = WrittenDocument(*document);
    EXPECT_NE(text.find(L"angle_slide=\"0.25\" direction_type=\"slope\""), std::wstring::npos)
        << text;
    EXPECT_NE(text.find(L"angle_slide=\"-0.5\" direction_type=\"angle\""), std::wstring::npos);
    TestDocument reopened;
    ASSERT_TRUE(ReadDocumentText(*reopened, text));
    const auto read = AllItemsOf<tqDirection>(*reopened);
    ASSERT_EQ(read.size(), 2u);
    for (const auto& item : read)
    {
        const double expected = item->GetDirectionKind() == tqDirection::Slope ? 0.25 : -0.5;
        EXPECT_NEAR(item->GetAngleSlide().Value(), expected, 1e-9);
    }
    EXPECT_EQ(WrittenDocument(*reopened), text);
}

TEST_F(CoordinateElements, ACoordinateMeasureTakesItsPointFromTwoPartsOnlyWhenBothAreThere)
{
    const std::wstring x = SymScalarText(L"value_x", SymExpression(SymScalar(1)));
    const std::wstring y = SymScalarText(L"value_y", SymExpression(SymScalar(2)));
    struct Case
    {
        std::wstring attributes;
        std::wstring children;
        std::wstring expected; // empty: no value
    };
    const Case cases[] = {
        {L" type=\"0\" value_is_valid=\"0\" value_x_is_valid=\"1\" value_y_is_valid=\"1\"", x + y,
         PointText(1, 2)},
        {L" type=\"0\" value_is_valid=\"0\" value_x_is_valid=\"1\" value_y_is_valid=\"1\"", x, L""},
        {L" type=\"0\" value_is_valid=\"0\" value_x_is_valid=\"1\"", x + y, L""},
        // A real measure carries no value whatever it holds.
        {L" type=\"1\" value_is_valid=\"0\" value_x_is_valid=\"1\" value_y_is_valid=\"1\"", x + y, L""},
    };
    for (const Case& c : cases)
    {
        RemoveAll();
        Read(L"<coordinate_measure id=\"9\" name=\"p\"" + c.attributes + L"><parent id=\"3\"/>" + c.children +
             L"</coordinate_measure>");
        const auto measure = std::dynamic_pointer_cast<tqCoordinateMeasure>(parser->FindItem(L"9").lock());
        ASSERT_TRUE(measure) << c.attributes;
        if (c.expected.empty())
        {
            // Without a given value the symbolic measure waits for its
            // evaluation; the real one shows the point as drawn.
            if (measure->GetCalculationMode() == 0)
                EXPECT_NE(measure->GetResult().state, ResultComplete) << c.attributes;
            continue;
        }
        const tqResult result = measure->GetResult();
        EXPECT_EQ(ValueText(result.value), c.expected) << c.attributes;
    }
}

TEST_F(CoordinateElements, ACoordinateConstraintTakesItsPointFromTwoParts)
{
    const std::wstring x = SymScalarText(L"value_x", SymExpression(SymScalar(1)));
    const std::wstring y = SymScalarText(L"value_y", SymExpression(SymScalar(2)));
    Read(L"<coordinate_constraint id=\"9\"><parent id=\"3\"/>" + x + y + L"</coordinate_constraint>");
    const auto constraint = std::dynamic_pointer_cast<tqCoordinateConstraint>(parser->FindItem(L"9").lock());
    ASSERT_TRUE(constraint);
    EXPECT_EQ(ValueText(constraint->GetValue()), PointText(1, 2));

    RemoveAll();
    Read(L"<coordinate_constraint id=\"9\"><parent id=\"3\"/>" + x + L"</coordinate_constraint>");
    EXPECT_TRUE(parser->FindItem(L"9").expired());
}

TEST_F(CoordinateElements, WrittenAttributesFollowEachElementsOrderAndMode)
{
    document->AddCoordinateConstraint(
        point, tqValueObjectPtr(SymExpression(SymPoint(SymScalar(0), SymScalar(0))), 0));
    ASSERT_TRUE(
        document
            ->AddCoordinateMeasure(document->AddPoint(s_point(7, 7), ZRReal(0)), 1, nullptr, nullptr, false)
            .lock());
    document->AddAreaMeasure(circle, 1, nullptr, nullptr, false);
    const std::wstring constraint = WrittenTag(L"coordinate_constraint");
    EXPECT_EQ(constraint.find(L"<coordinate_constraint id=\""), 0u) << constraint;
    EXPECT_LT(constraint.find(L" draw_index="), constraint.find(L" index=")) << constraint;
    // A real coordinate measure has no value to write; a real area still
    // tells whether its result is complete.
    const std::wstring written = Written();
    const size_t measure = written.find(L"<coordinate_measure ");
    ASSERT_NE(measure, std::wstring::npos);
    const std::wstring element =
        written.substr(measure, written.find(L"</coordinate_measure>", measure) - measure);
    EXPECT_NE(element.find(L" type=\"1\""), std::wstring::npos) << element;
    EXPECT_EQ(element.find(L"value_is_valid"), std::wstring::npos) << element;
    EXPECT_EQ(element.find(L"value_id"), std::wstring::npos) << element;
    EXPECT_EQ(element.find(L"name=\"value\""), std::wstring::npos) << element;
    EXPECT_NE(element.find(L"<result_settings"), std::wstring::npos) << element;
    EXPECT_NE(WrittenTag(L"area_measure").find(L"value_is_valid=\""), std::wstring::npos);
}

// The vector elements write their attach mode, so that a label kept at a
// constant distance does not come back at a constant clearance.
TEST_F(CoordinateElements, VectorElementsKeepTheirAttachMode)
{
    // One quantity of each role, each on a vector of its own.
    const auto newVector = [this](double x)
    {
        return document
            ->AddVector(document->AddPoint(s_point(ZRReal(x), ZRReal(-3)), ZRReal(0)),
                        document->AddPoint(s_point(ZRReal(x + 1), ZRReal(-1)), ZRReal(0)))
            .lock();
    };
    ASSERT_TRUE(
        document->AddVectorCoefficientConstraint(newVector(20), tqValueObjectPtr(Parsed(L"(1, 2)"), 0))
            .lock());
    ASSERT_TRUE(document->AddVectorCoefficientMeasure(newVector(30), 0, nullptr, nullptr, false).lock());
    ASSERT_TRUE(document->AddVectorCoefficientAnnotation(newVector(40), RefCountPtr()).lock());
    const auto items = AllItemsOf<tqVectorCoefficient>(*document);
    ASSERT_EQ(items.size(), 3u);
    for (const auto& item : items)
        item->SetAttachMode(tqAttachedItem::ConstantDistance, false);
    const std::wstring text = WrittenDocument(*document);
    for (const wchar_t* element : {L"<vector_constraint ", L"<vector_measure ", L"<vector_annotation "})
    {
        const size_t at = text.find(element);
        ASSERT_NE(at, std::wstring::npos) << element << text;
        EXPECT_NE(text.substr(at, text.find(L'>', at) - at).find(L"attach_mode=\"constant_distance\""),
                  std::wstring::npos)
            << element;
    }
    TestDocument reopened;
    ASSERT_TRUE(ReadDocumentText(*reopened, text));
    const auto read = AllItemsOf<tqVectorCoefficient>(*reopened);
    ASSERT_EQ(read.size(), 3u);
    for (const auto& item : read)
        EXPECT_EQ(item->GetAttachMode(), tqAttachedItem::ConstantDistance) << item->GetTypeName();
}

TEST_F(CoordinateElements, AnEquationConstraintWithOnlyAnXPartReadsWithIt)
{
    const std::wstring value = SymScalarText(L"value_x", Parsed(L"(X-10)^2+Y^2-4=0"));
    Read(L"<equation_constraint id=\"9\" type=\"1\"><parent id=\"4\"/>" + value + L"</equation_constraint>");
    const auto constraint = std::dynamic_pointer_cast<tqEquationConstraint>(parser->FindItem(L"9").lock());
    ASSERT_TRUE(constraint);
}

TEST_F(CoordinateElements, AnEquationMeasureTakesTheTwoPartPathOnlyWithoutAName)
{
    struct Case
    {
        std::wstring attributes;
        wxString name;
    };
    const Case cases[] = {
        {L" name=\"\" value_is_valid=\"0\" name_x=\"e\"", "e"},
        {L" name=\"f\" value_is_valid=\"0\" name_x=\"e\"", "f"},
        {L" name=\"\" value_is_valid=\"0\"", ""},
    };
    for (const Case& c : cases)
    {
        RemoveAll();
        Read(L"<equation_measure id=\"9\" type=\"1\" part=\"0\"" + c.attributes +
             L"><parent id=\"4\"/></equation_measure>");
        const auto measure = std::dynamic_pointer_cast<tqEquationMeasure>(parser->FindItem(L"9").lock());
        ASSERT_TRUE(measure) << c.attributes;
        if (!c.name.empty())
            EXPECT_EQ(measure->GetResultName(), c.name) << c.attributes;
    }
}
} // namespace
