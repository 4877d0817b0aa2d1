// The elements of loci, traces and curve approximations.

#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPolyLineCollection.h"
#include "fileformat/DocXmlCurveNames.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxXmlOutputStream.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/solver/gobject.h"

namespace
{
tqItemWeakPtr ItemOf(tqDoc* document, gobject* object)
{
    if (document == nullptr || object == nullptr)
        return tqItemWeakPtr();
    return document->FindItemForGObject(RefCountPtr(object), false);
}
} // namespace

void tqDocXmlOutputVisitor::Visit(tqLocus& item, const tqItemWeakPtr& self)
{
    const RefCountPtr driver = item.GetDriverObject();
    const tqItemWeakPtr source = ItemOf(document, as_gobject(driver));
    if (currentGroup == InclusionGroup)
    {
        // A locus brings its source object's item along, without its
        // label, when that object is selected.
        if (DecideBase(self) && hasSelection && driver && gobject_ptr_test_flag_bit10(driver))
            SetIncluded(source, true, true);
        return;
    }
    if (!WritesInGroup(self, LociGroup))
        return;
    stream.StartElement(DocXmlName::LocusElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    stream.WriteLongAttribute(DocXmlName::Index, GetItemIndex(self));
    if (driver)
        stream.WriteUnsignedAttribute(DocXmlName::LocusObject, GetItemId(source));
    if (item.GetCircleEnvelopePosition() == 0)
        stream.WriteAttribute(DocXmlName::CircleEnvelopePosition, DocXmlName::PositiveBranch);
    else if (item.GetCircleEnvelopePosition() == 1)
        stream.WriteAttribute(DocXmlName::CircleEnvelopePosition, DocXmlName::NegativeBranch);
    WriteRealAttribute(DocXmlName::LocusStart, item.GetStart());
    WriteRealAttribute(DocXmlName::LocusEnd, item.GetEnd());
    SymScalar parameter;
    if (item.GetParameter(parameter) && parameter.Node())
        WriteSymScalar(DocXmlName::LocusParameter, SymExpression(parameter), false);
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::Visit(tqEnvelope& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
    {
        DecideBase(self);
        return;
    }
    if (!WritesInGroup(self, EnvelopeGroup))
        return;
    SymScalar variable;
    ZRReal start;
    ZRReal end;
    ZRReal steps;
    item.GetParameters(variable, start, end, steps);
    stream.StartElement(DocXmlName::EnvelopeElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    stream.WriteLongAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    stream.WriteLongAttribute(DocXmlName::Index, GetItemIndex(self));
    WriteRealAttribute(DocXmlName::StartValue, start);
    WriteRealAttribute(DocXmlName::EndValue, end);
    WriteRealAttribute(DocXmlName::StepCount, steps);
    if (variable.Node())
        WriteSymScalar(DocXmlName::TraceVariable, SymExpression(variable), false);
    for (const tqItemPtr& traced : item.GetTracedItems())
    {
        stream.StartElement(DocXmlName::EnvelopeItemElement);
        stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(traced));
        stream.EndElement();
    }
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::Visit(tqCurveApproximation& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
    {
        DecideAttached(self);
        return;
    }
    if (!WritesInGroup(self, PolylineCollectionsGroup))
        return;
    stream.StartElement(DocXmlName::CurveApproximationElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    stream.WriteLongAttribute(DocXmlName::Index, GetItemIndex(self));
    auto* approximation = dynamic_cast<SymGCurveApproximation*>(as_gobject(item.GetEngineObject()));
    stream.WriteUnsignedAttribute(
        DocXmlName::ApproximatedCurve,
        GetItemId(ItemOf(document, approximation ? approximation->curve() : nullptr)));
    if (approximation != nullptr)
    {
        stream.WriteLongAttribute(DocXmlName::Closed, approximation->is_closed() ? 1 : 0);
        stream.WriteLongAttribute(DocXmlName::MaxIndex, approximation->Created());
        stream.WriteLongAttribute(DocXmlName::MaxVertex, approximation->LastIndex());
        stream.WriteLongAttribute(DocXmlName::IndeterminateSegment, approximation->EndRemoved() ? 1 : 0);
    }
    const s_point position = WriteAttachment(item);
    WriteRealAttribute(DocXmlName::AttachedX, position.x);
    WriteRealAttribute(DocXmlName::AttachedY, position.y);
    stream.WriteLongAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    if (approximation != nullptr)
    {
        WriteSymScalar(DocXmlName::PointCount, SymExpression(item.GetCount()), false);
        // The vertices in index order, the end point of an open one last.
        std::vector<gobject*> vertices;
        for (int32_t index = 0; index <= approximation->LastIndex(); ++index)
            vertices.push_back(approximation->FindPoint(index));
        if (!approximation->is_closed())
            vertices.push_back(approximation->FindPoint(-1));
        for (gobject* vertex : vertices)
        {
            stream.StartElement(DocXmlName::CurveApproximationItemElement);
            stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(ItemOf(document, vertex)));
            stream.WriteAttribute(DocXmlName::Type, DocXmlName::PointType);
            stream.EndElement();
        }
    }
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}
