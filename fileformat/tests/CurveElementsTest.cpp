// Loci, traces and curve approximations written to and read from the
// document format.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqCircle.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqFunction.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/tests/DocTestSupport.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "geometry/engine/EngineFacade.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
class CurveElements : public testing::Test
{
protected:
    CurveElements()
    {
        document->GetEngine()->SetVariables({t});
        point = document->AddPoint(s_point(1, 2), ZRReal(0)).lock();
    }

    // The "symscalar" element the writer makes for the value.
    std::wstring SymScalarText(const std::wstring& name, const SymScalar& value)
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), true, false);
        writer.WriteSymScalar(name, SymExpression(value), false);
        return text.Body();
    }

    std::wstring WrittenItems()
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), true, false);
        writer.WriteItems();
        return text.Body();
    }

    // Reads the elements with the point registered under id 1.
    void Read(const std::wstring& elements)
    {
        tqDocXmlParser parser(document.Get(), false);
        parser.RegisterItem(L"1", point, 0);
        ASSERT_TRUE(ReadText(parser, DocumentText(elements)));
    }

    TestDocument document;
    SymScalar t{std::wstring(L"t"), ZRReal(0)};
    tqItemPtr point;
};

TEST_F(CurveElements, ATraceWritesItsRunItsVariableAndItsItems)
{
    ASSERT_TRUE(document->AddTrace(t, -1, 2, 7, {point}, false).lock());
    const std::wstring body = WrittenItems();
    EXPECT_NE(body.find(L"start_val=\"-1\""), std::wstring::npos) << body;
    EXPECT_NE(body.find(L"end_val=\"2\""), std::wstring::npos);
    EXPECT_NE(body.find(L"step_count=\"7\""), std::wstring::npos);
    EXPECT_NE(body.find(L"name=\"var\""), std::wstring::npos);
    EXPECT_EQ(Occurrences(body, L"<envelope_item "), 1u);
}

TEST_F(CurveElements, ATraceIsReadWithDefaultsAndACountTheDialogAllows)
{
    struct Case
    {
        std::wstring attributes;
        double start, end, steps;
    };
    const Case cases[] = {
        {L"", 0, 1, 10},
        {L" start_val=\"-2\" end_val=\"3\" step_count=\"4\"", -2, 3, 4},
        {L" step_count=\"500\"", 0, 1, 200},
        {L" step_count=\"0\"", 0, 1, 1},
        {L" step_count=\"2.5\"", 0, 1, 2},
        {L" step_count=\"-7\"", 0, 1, 1},
    };
    const std::wstring variable = SymScalarText(L"var", t);
    for (const Case& c : cases)
    {
        for (const auto& envelope : AllItemsOf<tqEnvelope>(*document))
            document->GetItemSet()->Remove(envelope);
        Read(L"<envelope id=\"5\"" + c.attributes + L">" + variable +
             L"<envelope_item id=\"1\"/></envelope>");
        const auto envelopes = AllItemsOf<tqEnvelope>(*document);
        ASSERT_EQ(envelopes.size(), 1u) << c.attributes;
        EXPECT_EQ(envelopes[0]->GetStartValue().Value(), c.start) << c.attributes;
        EXPECT_EQ(envelopes[0]->GetEndValue().Value(), c.end) << c.attributes;
        EXPECT_EQ(envelopes[0]->GetStepCount().Value(), c.steps) << c.attributes;
        EXPECT_EQ(envelopes[0]->GetTracedItems(), std::vector<tqItemPtr>{point});
    }
}

TEST_F(CurveElements, ATraceWithoutItemsOrVariableMakesNothing)
{
    const std::wstring variable = SymScalarText(L"var", t);
    Read(L"<envelope id=\"5\">" + variable + L"</envelope>");
    Read(L"<envelope id=\"6\"><envelope_item id=\"1\"/></envelope>");
    EXPECT_TRUE(AllItemsOf<tqEnvelope>(*document).empty());
}

TEST_F(CurveElements, ALocusIsReadOnItsBranch)
{
    const tqItemPtr through = document->AddPoint(s_point(3, 2), ZRReal(0)).lock();
    const tqItemPtr circle = document->AddCircle(point, through).lock();
    ASSERT_TRUE(circle);
    const std::wstring parameter = SymScalarText(L"t", t);
    struct Case
    {
        std::wstring object;
        std::wstring position;
        bool withParameter;
        int branch; // -2: nothing made
    };
    const Case cases[] = {
        {L"2", L" circle_envelope_position=\"negative\"", true, 1},
        {L"2", L" circle_envelope_position=\"positive\"", true, 0},
        {L"1", L"", true, -1},
        {L"1", L"", false, -2},
    };
    for (const Case& c : cases)
    {
        for (const auto& locus : AllItemsOf<tqLocus>(*document))
            document->GetItemSet()->Remove(locus);
        tqDocXmlParser parser(document.Get(), false);
        parser.RegisterItem(L"1", point, 0);
        parser.RegisterItem(L"2", circle, 1);
        ASSERT_TRUE(ReadText(parser, DocumentText(L"<locus id=\"7\" object=\"" + c.object + L"\"" +
                                                  c.position + L" start=\"-1\" end=\"4\">" +
                                                  (c.withParameter ? parameter : L"") + L"</locus>")));
        const auto loci = AllItemsOf<tqLocus>(*document);
        if (c.branch == -2)
        {
            EXPECT_TRUE(loci.empty());
            EXPECT_TRUE(parser.FindItem(L"7").expired());
            continue;
        }
        ASSERT_EQ(loci.size(), 1u) << c.position;
        EXPECT_EQ(loci[0]->GetCircleEnvelopePosition(), c.branch);
        EXPECT_EQ(loci[0]->GetStart().Value(), -1);
        EXPECT_EQ(loci[0]->GetEnd().Value(), 4);
        EXPECT_EQ(parser.FindItem(L"7").lock(), loci[0]);
    }
}

TEST_F(CurveElements, ALocusWritesItsSourceBranchRunAndParameter)
{
    const tqItemPtr through = document->AddPoint(s_point(3, 2), ZRReal(0)).lock();
    const tqItemPtr circle = document->AddCircle(point, through).lock();
    ASSERT_TRUE(document->AddLocus(circle, t, 0, 2, false).lock());
    const std::wstring body = WrittenItems();
    EXPECT_EQ(Occurrences(body, L"<locus "), 2u) << body;
    EXPECT_EQ(Occurrences(body, L"circle_envelope_position=\"positive\""), 1u);
    EXPECT_EQ(Occurrences(body, L"circle_envelope_position=\"negative\""), 1u);
    EXPECT_EQ(Occurrences(body, L"name=\"t\""), 2u);
}

TEST_F(CurveElements, AnApproximationWritesItsVerticesAndReadsBack)
{
    const SymScalar x(std::wstring(L"x"), ZRReal(0));
    const RefCountPtr handle =
        document->GetEngine()->CreateFunctionOnInterval(sin(x), x, ZRReal(-10), ZRReal(10));
    auto function = std::make_shared<tqCartesianFunction>(handle, ZRReal(-10), ZRReal(10));
    document->AddItem(function);
    const SymScalar n(std::wstring(L"n"), ZRReal(4));
    document->GetEngine()->SetVariables({t, n});
    const tqItemPtr approximation =
        document->AddCurveApproximation(function, -1, 1, n, tqItemWeakPtr(), tqItemWeakPtr()).lock();
    ASSERT_TRUE(approximation);
    const std::wstring body = WrittenItems();
    const size_t at = body.find(L"<curve_approximation ");
    ASSERT_NE(at, std::wstring::npos) << body;
    const std::wstring element = body.substr(at, body.find(L"</curve_approximation>", at) - at);
    EXPECT_NE(element.find(L"closed=\"0\""), std::wstring::npos) << element;
    const size_t vertex = element.find(L"max_vertex=\"");
    ASSERT_NE(vertex, std::wstring::npos);
    const int maxVertex = std::stoi(element.substr(vertex + 12));
    EXPECT_EQ(Occurrences(element, L"<curve_approximation_item "), static_cast<size_t>(maxVertex + 2));
    EXPECT_EQ(Occurrences(element, L"type=\"point\""), static_cast<size_t>(maxVertex + 2));
}

TEST(CurveElementsRoundTrip, LociAndTracesReadBackWriteTheSameText)
{
    const SymScalar t(std::wstring(L"t"), ZRReal(0));
    TestDocument first;
    first->GetEngine()->SetVariables({t});
    const tqItemPtr point = first->AddPoint(s_point(1, 2), ZRReal(0)).lock();
    ASSERT_TRUE(first->AddLocus(point, t, -1, 3, false).lock());
    ASSERT_TRUE(first->AddTrace(t, 0, 2, 6, {point}, false).lock());
    const std::wstring text = WrittenDocument(*first);
    ASSERT_NE(text.find(L"<locus "), std::wstring::npos);
    ASSERT_NE(text.find(L"<envelope "), std::wstring::npos);

    // The point comes back from its own element, and the locus and the
    // trace find it under the id the text gave it.
    TestDocument second;
    ASSERT_TRUE(ReadDocumentText(*second, text));
    EXPECT_EQ(AllItemsOf<tqPoint>(*second).size(), 1u);
    EXPECT_EQ(AllItemsOf<tqLocus>(*second).size(), 1u);
    EXPECT_EQ(AllItemsOf<tqEnvelope>(*second).size(), 1u);
    EXPECT_EQ(WrittenDocument(*second), text);
}
} // namespace
