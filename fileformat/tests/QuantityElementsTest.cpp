// The angle, distance, arc-distance and radius elements read through the
// document reader: the attributes' readings, the parent counts, result
// names, radii and stored results.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqArc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/results/tqValueRecord.h"
#include "document/tests/DocTestSupport.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "fileformat/tqDocXmlParser.h"
#include "geometry/solver/gangle.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Two segments from a common point, a circle and an arc on it, registered
// under the ids 1 and 2 (segments), 3 (circle) and 4 (arc).
class QuantityElements : public testing::Test
{
protected:
    QuantityElements()
    {
        const tqItemPtr a = document->AddPoint(s_point(0, 0), ZRReal(0)).lock();
        const tqItemPtr b = document->AddPoint(s_point(4, 0), ZRReal(0)).lock();
        const tqItemPtr c = document->AddPoint(s_point(1, 3), ZRReal(0)).lock();
        first = document->AddLineSegment(a, b).lock();
        second = document->AddLineSegment(a, c).lock();
        const tqItemPtr centre = document->AddPoint(s_point(10, 0), ZRReal(0)).lock();
        const tqItemPtr on = document->AddPoint(s_point(12, 0), ZRReal(0)).lock();
        circle = document->AddCircle(centre, on).lock();
        arc = document->AddArc(circle, 0, 0, on, document->AddPoint(s_point(10, 2), ZRReal(0))).lock();
    }

    // Reads the elements; the parser stays for looking up what it
    // registered.
    tqDocXmlParser& Read(const std::wstring& elements, bool honoured = false)
    {
        parser = std::make_unique<tqDocXmlParser>(document.Get(), false);
        parser->SetResultIdsHonoured(honoured);
        parser->RegisterItem(L"1", first, -1);
        parser->RegisterItem(L"2", second, -1);
        parser->RegisterItem(L"3", circle, -1);
        parser->RegisterItem(L"4", arc, -1);
        EXPECT_TRUE(ReadText(*parser, DocumentText(elements)));
        return *parser;
    }

    // The start tag of the first element of the name in the written text.
    std::wstring WrittenTag(const std::wstring& name)
    {
        const std::wstring text = Written();
        const size_t at = text.find(L"<" + name + L" ");
        return at == std::wstring::npos ? std::wstring() : text.substr(at, text.find(L'>', at) - at);
    }

    std::wstring Written()
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), true, false);
        writer.WriteItems();
        return text.Body();
    }

    // Two new segments as the fixture's first two, further along each
    // time, read as 1 and 2 from now on: an angle constraint on lines that
    // another constraint held keeps that one's engine edge.
    void FreshLines()
    {
        shift += 20;
        const tqItemPtr a = document->AddPoint(s_point(ZRReal(shift), ZRReal(50)), ZRReal(0)).lock();
        first = document->AddLineSegment(a, document->AddPoint(s_point(ZRReal(shift + 4), ZRReal(50)), ZRReal(0)))
                    .lock();
        second =
            document->AddLineSegment(a, document->AddPoint(s_point(ZRReal(shift + 1), ZRReal(53)), ZRReal(0)))
                .lock();
    }

    void RemoveAll()
    {
        for (const auto& item : AllItemsOf<tqQuantity>(*document))
            document->GetItemSet()->Remove(item);
    }

    TestDocument document;
    tqItemPtr first, second, circle, arc;
    std::unique_ptr<tqDocXmlParser> parser;
    double shift = 0;
};

const std::wstring Lines = L"<parent id=\"1\"/><parent id=\"2\"/>";

TEST_F(QuantityElements, TheQuadrantGivesTheSideFlagsFromItsTwoLowBits)
{
    struct Case
    {
        std::wstring attribute;
        bzAngleQuadrant expected;
    };
    const Case cases[] = {
        {L" quadrant=\"5\"", bzAngleQuadrant(true, false)},
        {L" quadrant=\"-1\"", bzAngleQuadrant(true, true)},
        {L" quadrant=\"2\"", bzAngleQuadrant(false, true)},
        {L"", bzAngleQuadrant(false, false)},
        {L" quadrant=\"x\"", bzAngleQuadrant(false, false)},
    };
    for (const Case& c : cases)
    {
        RemoveAll();
        Read(L"<angle_annotation id=\"9\"" + c.attribute + L">" + Lines + L"</angle_annotation>");
        const auto angles = AllItemsOf<tqAngleAnnotation>(*document);
        ASSERT_EQ(angles.size(), 1u) << c.attribute;
        EXPECT_EQ(angles[0]->GetQuadrant(), c.expected) << c.attribute;
    }
}

TEST_F(QuantityElements, AWrongParentCountMakesAndRegistersNothing)
{
    const std::wstring cases[] = {
        L"<angle_constraint id=\"9\">" + Lines + L"<parent id=\"1\"/></angle_constraint>",
        L"<angle_measure id=\"9\" name=\"a\"><parent id=\"1\"/></angle_measure>",
        L"<radius_constraint id=\"9\"><parent id=\"3\"/><parent id=\"3\"/></radius_constraint>",
        L"<distance_annotation id=\"9\"></distance_annotation>",
    };
    for (const std::wstring& elements : cases)
    {
        tqDocXmlParser& read = Read(elements);
        EXPECT_TRUE(AllItemsOf<tqQuantity>(*document).empty()) << elements;
        EXPECT_TRUE(read.FindItem(L"9").expired()) << elements;
    }
}

TEST_F(QuantityElements, AnArcDistanceMeasureKeepsItsResultNameAndIgnoresParents)
{
    tqDocXmlParser& read =
        Read(L"<arc_distance_measure id=\"9\" name=\"s\" type=\"0\" arc=\"4\"><parent id=\"1\"/>"
             L"</arc_distance_measure>");
    const auto measures = AllItemsOf<tqArcDistanceMeasure>(*document);
    ASSERT_EQ(measures.size(), 1u);
    EXPECT_EQ(measures[0]->GetResultName(), "s");
    EXPECT_EQ(measures[0]->GetArc().lock(), arc);
    EXPECT_EQ(read.FindItem(L"9").lock(), measures[0]);
    EXPECT_NE(Written().find(L"name=\"s\""), std::wstring::npos);
}

TEST_F(QuantityElements, AnAngleRadiusIsKeptWithOrWithoutAResultName)
{
    struct Case
    {
        std::wstring element;
        bool set;
    };
    const Case cases[] = {
        {L"<angle_measure id=\"9\" name=\"\" radius=\"2.5\" type=\"0\" quadrant=\"0\">", true},
        {L"<angle_measure id=\"9\" name=\"w\" radius=\"2.5\" type=\"0\" quadrant=\"0\">", true},
        {L"<angle_measure id=\"9\" name=\"w\" radius=\"\" type=\"0\" quadrant=\"0\">", false},
        {L"<angle_measure id=\"9\" name=\"w\" radius=\"far\" type=\"0\" quadrant=\"0\">", false},
    };
    for (const Case& c : cases)
    {
        RemoveAll();
        Read(c.element + Lines + L"</angle_measure>");
        const auto angles = AllItemsOf<tqAngleMeasure>(*document);
        ASSERT_EQ(angles.size(), 1u) << c.element;
        EXPECT_EQ(angles[0]->IsLabelDistanceSet(), c.set) << c.element;
        if (c.set)
        {
            EXPECT_EQ(angles[0]->GetLabelDistance().Value(), 2.5);
            EXPECT_NE(WrittenTag(L"angle_measure").find(L"radius=\"2.5\""), std::wstring::npos);
        }
        else
            EXPECT_EQ(WrittenTag(L"angle_measure").find(L" radius="), std::wstring::npos);
    }
}

TEST_F(QuantityElements, LineSidesAreReadCaseSensitivelyAndWrittenBack)
{
    Read(L"<angle_measure id=\"9\" name=\"w\" type=\"0\" quadrant=\"0\" line0_side=\"Positive\" "
         L"line1_side=\"negative\">" +
         Lines + L"</angle_measure>");
    const auto angles = AllItemsOf<tqAngleMeasure>(*document);
    ASSERT_EQ(angles.size(), 1u);
    int firstSide = 7;
    int secondSide = 7;
    angles[0]->GetLineSides(firstSide, secondSide);
    EXPECT_EQ(firstSide, 0);
    EXPECT_EQ(secondSide, -1);
    const std::wstring written = Written();
    EXPECT_NE(written.find(L"line0_side=\"invalid\" line1_side=\"negative\""), std::wstring::npos) << written;
}

TEST_F(QuantityElements, TheAngleConstraintSetsOnlyTheEngineBitsItGives)
{
    struct Case
    {
        std::wstring attributes;
        int counterclockwise; // -1: as the operation made it
        int halfTurn;
    };
    const Case cases[] = {
        {L" counter_clockwise=\"0\"", 0, -1},
        {L" counter_clockwise=\"3\"", 1, -1},
        {L" add_pi=\"1\"", -1, 1},
        {L" add_pi=\"0\" counter_clockwise=\"x\"", -1, 0},
        {L"", -1, -1},
    };
    std::wstring value;
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), true, false);
        writer.WriteSymScalar(L"value", tqValueObjectPtr(L"1", 0).GetExpression(0), false);
        value = text.Body();
    }
    // Each reading on lines of its own, as the operation alone makes them
    // on another pair.
    double shift = 0;
    const auto freshLines = [this, &shift]
    {
        shift += 20;
        const tqItemPtr a = document->AddPoint(s_point(ZRReal(shift), ZRReal(50)), ZRReal(0)).lock();
        first =
            document->AddLineSegment(a, document->AddPoint(s_point(ZRReal(shift + 4), ZRReal(50)), ZRReal(0)))
                .lock();
        second =
            document->AddLineSegment(a, document->AddPoint(s_point(ZRReal(shift + 1), ZRReal(53)), ZRReal(0)))
                .lock();
    };
    for (const Case& c : cases)
    {
        freshLines();
        const tqItemPtr made =
            document
                ->AddAngleConstraint(bzAngleQuadrant(true, true), first, second, tqValueObjectPtr(L"1", 0))
                .lock();
        ASSERT_TRUE(made);
        const gangle* edge = dynamic_cast<const gangle*>(made->GetEngineObject().Get());
        ASSERT_NE(edge, nullptr);
        const uint8_t before = edge->orientation();

        freshLines();
        Read(L"<angle_constraint id=\"9\" quadrant=\"3\"" + c.attributes + L">" + Lines + value +
             L"</angle_constraint>");
        const auto angle = std::dynamic_pointer_cast<tqAngleConstraint>(parser->FindItem(L"9").lock());
        ASSERT_TRUE(angle) << c.attributes;
        const gangle* read = dynamic_cast<const gangle*>(angle->GetEngineObject().Get());
        ASSERT_NE(read, nullptr);
        const auto bit = [](uint8_t flags, uint8_t mask) { return (flags & mask) != 0 ? 1 : 0; };
        EXPECT_EQ(bit(read->orientation(), gangle::CounterclockwiseBit),
                  c.counterclockwise >= 0 ? c.counterclockwise : bit(before, gangle::CounterclockwiseBit))
            << c.attributes;
        EXPECT_EQ(bit(read->orientation(), gangle::HalfTurnBit),
                  c.halfTurn >= 0 ? c.halfTurn : bit(before, gangle::HalfTurnBit))
            << c.attributes;
    }
}

// A stored result's id is taken only while the document restores its own
// snapshot; in a paste it names another document's result.
TEST_F(QuantityElements, AStoredResultIsTakenByIdOnlyWhenIdsAreHonoured)
{
    struct Case
    {
        const wchar_t* valid;
        bool honoured;
        const wchar_t* expected; // empty: no value
    };
    const Case cases[] = {
        {L"0", false, L""},
        {L"0", true, L"42"},
        // Valid but without a "value" child: no value, whatever the id.
        {L"1", true, L""},
    };
    document->GetResultStore().Store(
        17, tqValueRecord::FromValue(tqValueObjectPtr(SymExpression(SymScalar(42)), 0)));
    ASSERT_EQ(document->GetResult(17).state, ResultComplete);
    for (const Case& c : cases)
    {
        for (const auto& item : AllItemsOf<tqCircleRadiusMeasure>(*document))
            document->GetItemSet()->Remove(item);
        Read(std::wstring(L"<radius_measure id=\"9\" name=\"r\" type=\"0\" value_is_valid=\"") + c.valid +
                 L"\" value_id=\"17\"><parent id=\"3\"/></radius_measure>",
             c.honoured);
        const auto radii = AllItemsOf<tqCircleRadiusMeasure>(*document);
        ASSERT_EQ(radii.size(), 1u);
        const tqResult result = radii[0]->GetResult();
        const std::wstring got = result.state == ResultComplete && result.value.HasValue()
                                     ? result.value.GetExpression(0).Print(15)
                                     : L"";
        EXPECT_EQ(got, c.expected) << c.valid << c.honoured;
    }
}
} // namespace

// The label's angle and radius about the vertex come back exactly when both
// are read and can be drawn; otherwise the position places the label.
TEST_F(QuantityElements, AnAngleLabelPlaceIsTakenWhenBothPartsAreReadAndDrawable)
{
    struct Case
    {
        std::wstring attributes;
        bool taken;
        double offset;
        double radius;
    };
    const Case cases[] = {
        {L" label_angle=\"0.1000000000000001\" label_radius=\"2.0000000000000004\"", true, 0.1000000000000001,
         2.0000000000000004},
        {L" label_angle=\"-3.3306690738754696e-16\" label_radius=\"0\"", true, -3.3306690738754696e-16, 0},
        {L" label_angle=\"0.1\"", false, 0, 0},
        {L" label_radius=\"2\"", false, 0, 0},
        {L" label_angle=\"nan\" label_radius=\"2\"", false, 0, 0},
        {L" label_angle=\"0.1\" label_radius=\"inf\"", false, 0, 0},
        {L" label_angle=\"0.1\" label_radius=\"1e300\"", false, 0, 0},
        {L" label_angle=\"x\" label_radius=\"2\"", false, 0, 0},
    };
    std::wstring value;
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), true, false);
        writer.WriteSymScalar(L"value", tqValueObjectPtr(L"1", 0).GetExpression(0), false);
        value = text.Body();
    }
    for (const Case& c : cases)
        for (const std::wstring element : {L"angle_annotation", L"angle_measure", L"angle_constraint"})
        {
            SCOPED_TRACE(element + c.attributes);
            FreshLines();
            Read(L"<" + element + L" id=\"9\" name=\"w\" index=\"0\" x=\"3\" y=\"1\" quadrant=\"3\"" +
                 c.attributes + L">" + Lines + (element == L"angle_constraint" ? value : L"") + L"</" + element +
                 L">");
            const auto angle = std::dynamic_pointer_cast<tqAngle>(parser->FindItem(L"9").lock());
            ASSERT_TRUE(angle);
            ZRReal offset(0);
            ZRReal radius(0);
            ASSERT_TRUE(angle->GetLabelPlace(offset, radius));
            if (c.taken)
            {
                EXPECT_EQ(offset.Value(), c.offset);
                EXPECT_EQ(radius.Value(), c.radius);
                continue;
            }
            // The position (3, 1) places it.
            const s_point at = angle->GetAttachPoint(0);
            EXPECT_NEAR(at.x.Value(), 3, 1e-9);
            EXPECT_NEAR(at.y.Value(), 1, 1e-9);
        }
}

// A constraint read back draws its mark along its quadrant while the edge's
// bits are those the quadrant gives (as the operation makes them), and the
// other way round when the file gives the other turn.
TEST_F(QuantityElements, AnAngleConstraintTurnsItsMarkAsItsEdgeIsMeasured)
{
    std::wstring value;
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), true, false);
        writer.WriteSymScalar(L"value", tqValueObjectPtr(L"1", 0).GetExpression(0), false);
        value = text.Body();
    }
    const tqItemPtr made =
        document->AddAngleConstraint(bzAngleQuadrant(false, true), first, second, tqValueObjectPtr(L"1", 0)).lock();
    ASSERT_TRUE(made);
    const auto* angle = dynamic_cast<const tqAngleConstraint*>(made.get());
    ASSERT_NE(angle, nullptr);
    EXPECT_TRUE(angle->MatchesEdgeOrientation());
    EXPECT_TRUE(angle->GetOrientation());
    const uint8_t bits = dynamic_cast<const gangle*>(made->GetEngineObject().Get())->orientation();
    const int counterclockwise = (bits & gangle::CounterclockwiseBit) != 0 ? 1 : 0;
    const int halfTurn = (bits & gangle::HalfTurnBit) != 0 ? 1 : 0;

    for (const auto& [turned, orientation] : {std::pair{0, true}, std::pair{1, false}})
    {
        SCOPED_TRACE(orientation ? "the bits the quadrant gives" : "the other turn");
        FreshLines();
        Read(L"<angle_constraint id=\"9\" index=\"0\" quadrant=\"2\" counter_clockwise=\"" +
             std::to_wstring(counterclockwise ^ turned) + L"\" add_pi=\"" + std::to_wstring(halfTurn) + L"\">" +
             Lines + value + L"</angle_constraint>");
        const auto read = std::dynamic_pointer_cast<tqAngleConstraint>(parser->FindItem(L"9").lock());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->MatchesEdgeOrientation(), orientation);
        EXPECT_EQ(read->GetOrientation(), orientation);
    }
}
