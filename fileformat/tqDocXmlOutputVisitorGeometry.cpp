// The elements of points, segments, infinite lines, axes, vectors, circles,
// conics and arcs.

#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqArc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqVector.h"
#include "fileformat/DocXmlGeometryNames.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxXmlOutputStream.h"
#include "geometry/solver/gobject.h"

void tqDocXmlOutputVisitor::WriteObjectReference(const std::wstring& name, const gobject* object)
{
    if (object == nullptr)
        return;
    tqItemWeakPtr owner;
    if (document != nullptr)
        owner = document->FindItemForGObject(RefCountPtr(const_cast<gobject*>(object)), false);
    stream.WriteUnsignedAttribute(name, GetItemId(owner));
}

void tqDocXmlOutputVisitor::WriteElement(tqPoint& item, const tqItemWeakPtr& self)
{
    if (!WritesInGroup(self, PointsGroup))
        return;
    stream.StartElement(DocXmlName::PointElement);
    std::wstring name;
    if (const gobject* object = gobject_ptr_object(item.GetEngineObject()))
        name = object->name().Text();
    stream.WriteAttribute(DocXmlName::Name, name);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    stream.WriteLongAttribute(DocXmlName::Index, GetItemIndex(self));
    s_point position(0, 0);
    item.GetPosition(position);
    WriteRealAttribute(DocXmlName::X, position.x);
    WriteRealAttribute(DocXmlName::Y, position.y);
    stream.WriteLongAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::WriteElement(tqLineSegment& item, const tqItemWeakPtr& self)
{
    if (!WritesInGroup(self, LinesGroup))
        return;
    stream.StartElement(DocXmlName::LineSegmentElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    stream.WriteLongAttribute(DocXmlName::Index, GetItemIndex(self));
    WriteObjectReference(DocXmlName::Point1, item.GetFirstPoint());
    WriteObjectReference(DocXmlName::Point2, item.GetSecondPoint());
    stream.WriteLongAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::WriteElement(tqVector& item, const tqItemWeakPtr& self)
{
    if (!WritesInGroup(self, LinesGroup))
        return;
    stream.StartElement(DocXmlName::VectorElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    stream.WriteLongAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    stream.WriteLongAttribute(DocXmlName::Index, GetItemIndex(self));
    WriteObjectReference(DocXmlName::Point1, item.GetFirstPoint());
    WriteObjectReference(DocXmlName::Point2, item.GetSecondPoint());
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::WriteElement(tqLineInfinite& item, const tqItemWeakPtr& self)
{
    if (!WritesInGroup(self, LinesGroup))
        return;
    stream.StartElement(DocXmlName::LineInfiniteElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    stream.WriteLongAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    stream.WriteLongAttribute(DocXmlName::Index, GetItemIndex(self));
    const s_line line = item.GetNumericLine();
    WriteRealAttribute(DocXmlName::A, line.normal.x);
    WriteRealAttribute(DocXmlName::B, line.normal.y);
    WriteRealAttribute(DocXmlName::C, line.constant);
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::WriteElement(tqLineAxis& item, const tqItemWeakPtr& self)
{
    if (!WritesInGroup(self, LinesGroup))
        return;
    stream.StartElement(DocXmlName::LineAxisElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    stream.WriteLongAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    stream.WriteLongAttribute(DocXmlName::Index, GetItemIndex(self));
    stream.WriteLongAttribute(DocXmlName::Type, item.GetAxisNumber());
    WriteAxisProperties(item.GetDisplayProperties(), item.GetCategory());
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::WriteElement(tqCircle& item, const tqItemWeakPtr& self)
{
    if (!WritesInGroup(self, LinesGroup))
        return;
    stream.StartElement(DocXmlName::CircleElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    stream.WriteLongAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    stream.WriteLongAttribute(DocXmlName::Index, GetItemIndex(self));
    // Only a circle made from its centre and a point on it names them.
    const gobject* centre = item.GetCenterObject();
    const gobject* radiusPoint = item.GetRadiusPointObject();
    if (centre != nullptr && radiusPoint != nullptr)
    {
        WriteObjectReference(DocXmlName::Center, centre);
        WriteObjectReference(DocXmlName::Radius, radiusPoint);
    }
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::WriteElement(tqConic& item, const tqItemWeakPtr& self)
{
    if (!WritesInGroup(self, LinesGroup))
        return;
    stream.StartElement(DocXmlName::ConicElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    stream.WriteLongAttribute(DocXmlName::Index, GetItemIndex(self));
    stream.WriteLongAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    const int kind = item.GetConicKind();
    stream.WriteLongAttribute(DocXmlName::Type, kind);
    if (kind == tqConicParabolaKind)
    {
        WriteObjectReference(DocXmlName::ParabolaFocus, item.GetParabolaFocus());
        WriteObjectReference(DocXmlName::Vertex, item.GetVertex());
    }
    else
    {
        WriteObjectReference(DocXmlName::Focus0, item.GetFocus0());
        WriteObjectReference(DocXmlName::Focus1, item.GetFocus1());
        WriteObjectReference(DocXmlName::Perimeter0, item.GetPerimeterPoint());
    }
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::WriteElement(tqArc& item, const tqItemWeakPtr& self)
{
    if (!WritesInGroup(self, ArcsGroup))
        return;
    stream.StartElement(DocXmlName::ArcElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    stream.WriteLongAttribute(DocXmlName::Index, GetItemIndex(self));
    stream.WriteUnsignedAttribute(DocXmlName::Curve, GetItemId(item.GetCurve()));
    stream.WriteUnsignedAttribute(DocXmlName::Point1, GetItemId(item.GetPoint1()));
    stream.WriteUnsignedAttribute(DocXmlName::Point2, GetItemId(item.GetPoint2()));
    stream.WriteLongAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}
