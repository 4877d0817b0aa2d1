#include "fileformat/DocXmlCurveHandlers.h"

#include "document/core/tqDoc.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPolyLineCollection.h"
#include "fileformat/DocXmlCurveNames.h"
#include "fileformat/DocXmlNames.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// The trace dialog's range of step counts.
constexpr double FewestSteps = 1;
constexpr double MostSteps = 200;

// The real of the attribute; the fallback when it is absent.
ZRReal RealOr(tqXMLAttributeTable& attributes, const std::wstring& name, double fallback)
{
    const std::wstring& text = attributes[name];
    return text.empty() ? ZRReal(fallback) : tqDocXmlParser::tqDocXmlHandler::ParseReal(text);
}

// The scalar of the value the element's children left under the name;
// false when there is none or it is not a scalar.
bool ScalarValue(const tqDocXmlParser& parser, const std::wstring& name, SymScalar& out)
{
    const SymExpression value = parser.GetSymExpressionWithDegrees(name).first;
    const auto* scalar = dynamic_cast<const SymScalar*>(value.Object());
    if (scalar == nullptr)
        return false;
    out = *scalar;
    return true;
}

// A step count a trace can take: whole, within the trace dialog's range.
ZRReal ClampedSteps(ZRReal steps)
{
    const double value = steps.Value();
    if (!std::isfinite(value))
        return ZRReal(value > 0 ? MostSteps : FewestSteps);
    return ZRReal(std::clamp(std::floor(value), FewestSteps, MostSteps));
}

// Registers the element under its id with no item yet: the item comes at
// the end of the element.
void BeginDeferredItem(tqDocXmlParser& parser, const std::wstring& element)
{
    parser.RegisterItem(element, tqItemPtr(), -1);
    parser.ClearSymExpressions();
}
} // namespace

void DXH_Locus::StartElement(const std::wstring& name, tqXMLAttributeTable& attributes)
{
    id = attributes[DocXmlName::Id];
    index = ParseInt(attributes[DocXmlName::Index]);
    object = parser->FindItem(attributes[DocXmlName::LocusObject]);
    start = RealOr(attributes, DocXmlName::LocusStart, 0.0);
    end = RealOr(attributes, DocXmlName::LocusEnd, 1.0);
    const std::wstring& position = attributes[DocXmlName::CircleEnvelopePosition];
    branch = position == DocXmlName::PositiveBranch ? 0 : position == DocXmlName::NegativeBranch ? 1 : -1;
    BeginDeferredItem(*parser, name);
}

void DXH_Locus::EndElement(const std::wstring&, std::wstring)
{
    tqDoc* document = parser->GetDocument();
    SymScalar variable;
    if (document == nullptr || !ScalarValue(*parser, DocXmlName::LocusParameter, variable))
        return;
    const tqItemWeakPtr result =
        branch == -1 ? document->AddLocus(object, variable, start, end, false)
                     : document->AddCircleEnvelopeBranch(object, variable, branch, start, end, true);
    ApplyProperties(result, parser->GetCurrentProperties());
    parser->RegisterItem(id, result.lock(), index);
}

void DXH_Envelope::StartElement(const std::wstring& name, tqXMLAttributeTable& attributes)
{
    id = attributes[DocXmlName::Id];
    index = ParseInt(attributes[DocXmlName::Index]);
    start = RealOr(attributes, DocXmlName::StartValue, 0.0);
    end = RealOr(attributes, DocXmlName::EndValue, 1.0);
    // A count outside the trace dialog's range would give a trace the user
    // cannot set up, or one that never finishes drawing.
    steps = ClampedSteps(RealOr(attributes, DocXmlName::StepCount, 10.0));
    BeginDeferredItem(*parser, name);
    drawIndex = ParseInt(attributes[DocXmlName::DrawIndex]);
    parser->ClearSubElementLists();
}

void DXH_Envelope::EndElement(const std::wstring&, std::wstring)
{
    tqDoc* document = parser->GetDocument();
    const size_t count = parser->GetSubElementCount(DocXmlName::Parent);
    if (document == nullptr || count == 0)
        return;
    std::vector<tqItemWeakPtr> traced;
    for (size_t position = 0; position < count; ++position)
        traced.push_back(parser->FindItem(parser->GetParentId(position)));
    SymScalar variable;
    if (!ScalarValue(*parser, DocXmlName::TraceVariable, variable))
        return;
    const tqItemWeakPtr result = document->AddTrace(variable, start, end, steps, traced, false);
    ApplyProperties(result, parser->GetCurrentProperties());
    parser->RegisterItem(id, result.lock(), index);
    parser->SetCurrentItemDrawIndex(drawIndex);
}

void DXH_EnvelopeItem::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    parser->AddSubElementValue(DocXmlName::Parent, attributes[DocXmlName::Id]);
}

void DXH_CurveApproximation::StartElement(const std::wstring& name, tqXMLAttributeTable& attributes)
{
    id = attributes[DocXmlName::Id];
    index = ParseInt(attributes[DocXmlName::Index]);
    curve = attributes[DocXmlName::ApproximatedCurve];
    position = ParsePoint(attributes[DocXmlName::AttachedX], attributes[DocXmlName::AttachedY]);
    closed = ParseBool(attributes[DocXmlName::Closed]);
    maxIndex = ParseInt(attributes[DocXmlName::MaxIndex]);
    maxVertex = ParseInt(attributes[DocXmlName::MaxVertex]);
    indeterminate = ParseBool(attributes[DocXmlName::IndeterminateSegment]);
    drawIndex = ParseInt(attributes[DocXmlName::DrawIndex]);
    BeginDeferredItem(*parser, name);
    parser->ClearSubElementLists();
}

void DXH_CurveApproximation::EndElement(const std::wstring&, std::wstring)
{
    tqDoc* document = parser->GetDocument();
    if (document == nullptr)
        return;
    std::vector<tqItemWeakPtr> vertices;
    const size_t count = parser->GetSubElementCount(DocXmlName::PointType);
    for (size_t at = 0; at < count; ++at)
        vertices.push_back(parser->FindItem(parser->GetSubElementValue(DocXmlName::PointType, at)));
    SymScalar n;
    if (!ScalarValue(*parser, DocXmlName::PointCount, n))
        return;
    const tqItemWeakPtr result = document->RestoreCurveApproximation(
        parser->FindItem(curve), n, vertices, closed, maxIndex, maxVertex, indeterminate);
    ApplyPosition(result, position);
    ApplyProperties(result, parser->GetCurrentProperties());
    parser->RegisterItem(id, result.lock(), index);
    parser->SetCurrentItemDrawIndex(drawIndex);
}

void DXH_CurveApproximationItem::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    parser->AddSubElementValue(attributes[DocXmlName::Type], attributes[DocXmlName::Id]);
}

void RegisterCurveHandlers(tqDocXmlParser& parser)
{
    parser.RegisterHandler(DocXmlName::LocusElement, std::make_shared<DXH_Locus>(&parser));
    parser.RegisterHandler(DocXmlName::EnvelopeElement, std::make_shared<DXH_Envelope>(&parser));
    parser.RegisterHandler(DocXmlName::EnvelopeItemElement, std::make_shared<DXH_EnvelopeItem>(&parser));
    parser.RegisterHandler(DocXmlName::CurveApproximationElement,
                           std::make_shared<DXH_CurveApproximation>(&parser));
    parser.RegisterHandler(DocXmlName::CurveApproximationItemElement,
                           std::make_shared<DXH_CurveApproximationItem>(&parser));
}
