#include "fileformat/DocXmlRelationElements.h"

#include "document/core/tqDoc.h"
#include "document/core/tqItemLock.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/tqMultiConstraint.h"
#include "document/items/tqPointProportional.h"
#include "document/items/tqRelationItems.h"
#include "document/results/tqValueObjectPtr.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxXmlOutputStream.h"

namespace
{
const std::wstring IncidenceElement = L"incidence";
const std::wstring TangencyElement = L"tangency";
const std::wstring PerpendicularElement = L"perpendicular";
const std::wstring PerpendicularAnnotationElement = L"perpendicular_annotation";
const std::wstring MidpointElement = L"midpoint_constraint";
const std::wstring PerpendicularBisectorElement = L"perpendicular_bisector_constraint";
const std::wstring AngleBisectorElement = L"angle_bisector_constraint";
const std::wstring ParallelElement = L"parallel_constraint";
const std::wstring CongruenceElement = L"congruence_constraint";
const std::wstring ParallelAnnotationElement = L"parallel_annotation";
const std::wstring CongruenceAnnotationElement = L"congruence_annotation";
const std::wstring PointProportionalElement = L"point_proportional_constraint";

const std::wstring PointAttribute = L"point";
const std::wstring CurveAttribute = L"curve";
const std::wstring Object1Attribute = L"object1";
const std::wstring Object2Attribute = L"object2";
const std::wstring Line1Attribute = L"line1";
const std::wstring Line2Attribute = L"line2";
const std::wstring MidpointAttribute = L"midpoint";
const std::wstring BisectorAttribute = L"bisector";
const std::wstring QuadrantAttribute = L"quadrant";
const std::wstring PtAttribute = L"pt";
} // namespace

// ------------------------------------------------------------------ reading

void DXH_FixedRelation::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr || parser->GetDocument() == nullptr)
        return;
    tqDoc& document = *parser->GetDocument();
    const std::wstring id = attributes[DocXmlName::Id];
    const int32_t index = ParseInt(attributes[DocXmlName::Index]);
    const auto find = [&](const std::wstring& attribute) { return parser->FindItem(attributes[attribute]); };
    tqItemWeakPtr made;
    if (element == IncidenceElement)
        made = document.AddIncidence(find(PointAttribute), find(CurveAttribute));
    else if (element == TangencyElement)
        made = document.AddTangency(find(Object1Attribute), find(Object2Attribute), find(PointAttribute));
    else if (element == PerpendicularElement)
        made = document.AddPerpendicularConstraint(find(Line1Attribute), find(Line2Attribute));
    else if (element == PerpendicularAnnotationElement)
        made = document.AddPerpendicularAnnotation(find(Line1Attribute), find(Line2Attribute));
    else if (element == MidpointElement)
        made = document.AddMidpointConstraint(find(DocXmlName::Point1), find(DocXmlName::Point2),
                                              find(MidpointAttribute));
    else if (element == PerpendicularBisectorElement)
        made = document.AddPerpendicularBisectorConstraint(find(DocXmlName::Point1), find(DocXmlName::Point2),
                                                           find(BisectorAttribute));
    else if (element == AngleBisectorElement)
    {
        const int32_t packed = ParseInt(attributes[QuadrantAttribute]);
        // Anything but 0 to 3 stands for both flags, as a constraint without
        // its engine bisector is written.
        const int32_t flags = packed >= 0 && packed <= 3 ? packed : 3;
        const bzAngleQuadrant quadrant((flags & 1) != 0, (flags & 2) != 0);
        made = document.AddAngleBisectorConstraint(find(Line1Attribute), find(Line2Attribute),
                                                   find(BisectorAttribute), quadrant);
    }
    parser->RegisterItem(id, made.lock(), index);
    parser->SetCurrentItemDrawIndex(ParseInt(attributes[DocXmlName::DrawIndex]));
}

void DXH_GroupConstraint::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    id = attributes[DocXmlName::Id];
    groupNumber = ParseInt(attributes[DocXmlName::Index]);
    parser->RegisterItem(std::wstring(), tqItemPtr(), -1);
    drawIndex = ParseInt(attributes[DocXmlName::DrawIndex]);
    parser->ClearSubElementLists();
}

void DXH_GroupConstraint::EndElement(const std::wstring&, std::wstring)
{
    if (parser == nullptr || parser->GetDocument() == nullptr)
        return;
    tqDoc& document = *parser->GetDocument();
    const size_t count = parser->GetSubElementCount(DocXmlName::Parent);
    if (count < 2)
        return;
    tqItemWeakPtr previous = parser->FindItem(parser->GetParentId(0));
    tqItemWeakPtr result;
    for (size_t i = 1; i < count; ++i)
    {
        const tqItemWeakPtr current = parser->FindItem(parser->GetParentId(i));
        result = congruence ? document.AddCongruenceConstraint(previous, current, false)
                            : document.AddParallelConstraint(previous, current, false);
        previous = current;
    }
    const tqItemPtr group = result.lock();
    if (auto* multi = dynamic_cast<tqMultiConstraintBase*>(group.get()))
    {
        multi->SetGroupNumber(groupNumber);
        ApplyProperties(group, parser->GetCurrentProperties());
    }
    parser->RegisterItem(id, group, -1);
    parser->SetCurrentItemDrawIndex(drawIndex);
}

void DXH_MarkAnnotation::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr || parser->GetDocument() == nullptr)
        return;
    tqDoc& document = *parser->GetDocument();
    const std::wstring id = attributes[DocXmlName::Id];
    const tqItemWeakPtr annotated = parser->FindItem(attributes[DocXmlName::Parent]);
    const int32_t index = ParseInt(attributes[DocXmlName::Index]);
    const tqItemWeakPtr made =
        congruence ? document.AddCongruenceAnnotation(annotated) : document.AddParallelAnnotation(annotated);
    parser->RegisterItem(id, made.lock(), index);
    parser->SetCurrentItemDrawIndex(ParseInt(attributes[DocXmlName::DrawIndex]));
}

void DXH_PointProportionalConstraint::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    id = attributes[DocXmlName::Id];
    index = ParseInt(attributes[DocXmlName::Index]);
    position = ParsePoint(attributes[DocXmlName::X], attributes[DocXmlName::Y]);
    state = ReadAttachMode(attributes);
    parser->RegisterItem(std::wstring(), tqItemPtr(), -1);
    drawIndex = ParseInt(attributes[DocXmlName::DrawIndex]);
    parser->ClearSubElementLists();
    parser->ClearSymExpressions();
    pointId = attributes[PtAttribute];
    curveId = attributes[CurveAttribute];
}

void DXH_PointProportionalConstraint::EndElement(const std::wstring&, std::wstring)
{
    if (parser == nullptr || parser->GetDocument() == nullptr)
        return;
    if (parser->GetSubElementCount(DocXmlName::Parent) != 1)
        return;
    const auto [value, inDegrees] = parser->GetSymExpressionWithDegrees(DocXmlName::Value);
    tqValueObjectPtr proportion;
    if (!value.IsEmpty())
        proportion = tqValueObjectPtr(value, 0);
    const tqItemWeakPtr made = parser->GetDocument()->AddPointProportionality(
        parser->FindItem(curveId), parser->FindItem(pointId), proportion);
    ApplyAttachMode(made);
    ApplyPosition(made, position);
    ApplyProperties(made, parser->GetCurrentProperties());
    parser->RegisterItem(id, made.lock(), index);
    parser->SetCurrentItemDrawIndex(drawIndex);
}

void RegisterRelationHandlers(tqDocXmlParser& parser)
{
    for (const std::wstring* element :
         {&IncidenceElement, &TangencyElement, &PerpendicularElement, &PerpendicularAnnotationElement,
          &MidpointElement, &PerpendicularBisectorElement, &AngleBisectorElement})
        parser.RegisterHandler(*element, std::make_shared<DXH_FixedRelation>(&parser, *element));
    parser.RegisterHandler(ParallelElement, std::make_shared<DXH_ParallelConstraint>(&parser, false));
    parser.RegisterHandler(CongruenceElement, std::make_shared<DXH_CongruenceConstraint>(&parser, true));
    parser.RegisterHandler(ParallelAnnotationElement,
                           std::make_shared<DXH_ParallelAnnotation>(&parser, false));
    parser.RegisterHandler(CongruenceAnnotationElement,
                           std::make_shared<DXH_CongruenceAnnotation>(&parser, true));
    parser.RegisterHandler(PointProportionalElement,
                           std::make_shared<DXH_PointProportionalConstraint>(&parser));
}

// ------------------------------------------------------------------ writing

namespace
{
// The id of the item standing for the engine object; 0 without one.
uint32_t OwnerId(tqDocXmlOutputVisitor& writer, const RefCountPtr& object)
{
    tqDoc* document = writer.GetDocument();
    if (document == nullptr || !object)
        return 0;
    return writer.GetItemId(document->FindItemForGObject(object, false));
}

bool ObjectSelected(const RefCountPtr& object)
{
    return gobject_ptr_test_flag_bit10(object);
}
} // namespace

void tqDocXmlOutputVisitor::OpenRelationElement(const std::wstring& element, const tqItemWeakPtr& self,
                                                bool withDrawIndex)
{
    stream.StartElement(element);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    if (withDrawIndex)
        WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
}

void tqDocXmlOutputVisitor::CloseRelationElement(tqItem& item)
{
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::DecideRelation(const tqItemWeakPtr& self,
                                           std::initializer_list<RefCountPtr> objects)
{
    const bool included = DecideBase(self);
    if (!included || !selectionOnly)
        return;
    for (const RefCountPtr& object : objects)
        if (!ObjectSelected(object))
        {
            SetIncluded(self, false, true);
            return;
        }
}

void tqDocXmlOutputVisitor::Visit(tqIncidence& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideRelation(self, {item.GetPointObject(), item.GetCurveObject()});
    if (!WritesInGroup(self, ConstraintsGroup))
        return;
    OpenRelationElement(IncidenceElement, self, true);
    stream.WriteUnsignedAttribute(PointAttribute, OwnerId(*this, item.GetPointObject()));
    stream.WriteUnsignedAttribute(CurveAttribute, OwnerId(*this, item.GetCurveObject()));
    CloseRelationElement(item);
}

void tqDocXmlOutputVisitor::Visit(tqTangency& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideRelation(self, {item.GetFirstObject(), item.GetSecondObject()});
    if (!WritesInGroup(self, ConstraintsGroup))
        return;
    OpenRelationElement(TangencyElement, self, true);
    stream.WriteUnsignedAttribute(Object1Attribute, OwnerId(*this, item.GetFirstObject()));
    stream.WriteUnsignedAttribute(Object2Attribute, OwnerId(*this, item.GetSecondObject()));
    stream.WriteUnsignedAttribute(PointAttribute, OwnerId(*this, item.GetTangentPointObject()));
    CloseRelationElement(item);
}

void tqDocXmlOutputVisitor::WritePerpendicular(const std::wstring& element, int32_t group,
                                               tqPerpendicular& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
    {
        const tqItemPtr first = item.GetFirstLineRef().lock();
        const tqItemPtr second = item.GetSecondLineRef().lock();
        if (first && second)
            DecideRelation(self, {first->GetEngineObject(), second->GetEngineObject()});
        else
            DecideBase(self);
    }
    if (!WritesInGroup(self, group))
        return;
    OpenRelationElement(element, self, true);
    stream.WriteUnsignedAttribute(Line1Attribute, GetItemId(item.GetFirstLineRef()));
    stream.WriteUnsignedAttribute(Line2Attribute, GetItemId(item.GetSecondLineRef()));
    CloseRelationElement(item);
}

void tqDocXmlOutputVisitor::Visit(tqPerpendicularConstraint& item, const tqItemWeakPtr& self)
{
    WritePerpendicular(PerpendicularElement, ConstraintsGroup, item, self);
}

void tqDocXmlOutputVisitor::Visit(tqPerpendicularAnnotation& item, const tqItemWeakPtr& self)
{
    WritePerpendicular(PerpendicularAnnotationElement, AnnotationGroup, item, self);
}

void tqDocXmlOutputVisitor::DecideThreeObjects(const tqItemWeakPtr& self,
                                               std::initializer_list<RefCountPtr> objects)
{
    if (!selectionOnly || !hasSelection)
    {
        DecideBase(self);
        return;
    }
    bool all = true;
    for (const RefCountPtr& object : objects)
        all = all && ObjectSelected(object);
    // Included by force: writing a copy leaves the document's selection
    // as it was.
    SetIncluded(self, all, true);
}

void tqDocXmlOutputVisitor::Visit(tqMidpointConstraint& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideThreeObjects(self, {item.GetEndObjectA(), item.GetEndObjectB(), item.GetThirdObject()});
    if (!WritesInGroup(self, ConstraintsGroup))
        return;
    OpenRelationElement(MidpointElement, self, false);
    stream.WriteUnsignedAttribute(DocXmlName::Point1, OwnerId(*this, item.GetEndObjectA()));
    stream.WriteUnsignedAttribute(DocXmlName::Point2, OwnerId(*this, item.GetEndObjectB()));
    stream.WriteUnsignedAttribute(MidpointAttribute, OwnerId(*this, item.GetThirdObject()));
    CloseRelationElement(item);
}

void tqDocXmlOutputVisitor::Visit(tqPerpendicularBisectorConstraint& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideThreeObjects(self, {item.GetEndObjectA(), item.GetEndObjectB(), item.GetThirdObject()});
    if (!WritesInGroup(self, ConstraintsGroup))
        return;
    OpenRelationElement(PerpendicularBisectorElement, self, false);
    stream.WriteUnsignedAttribute(DocXmlName::Point1, OwnerId(*this, item.GetEndObjectA()));
    stream.WriteUnsignedAttribute(DocXmlName::Point2, OwnerId(*this, item.GetEndObjectB()));
    stream.WriteUnsignedAttribute(BisectorAttribute, OwnerId(*this, item.GetThirdObject()));
    CloseRelationElement(item);
}

void tqDocXmlOutputVisitor::Visit(tqAngleBisectorConstraint& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideThreeObjects(self, {item.GetSideLine1(), item.GetSideLine2(), item.GetBisectorLine()});
    if (!WritesInGroup(self, ConstraintsGroup))
        return;
    OpenRelationElement(AngleBisectorElement, self, false);
    stream.WriteUnsignedAttribute(Line1Attribute, OwnerId(*this, item.GetSideLine1()));
    stream.WriteUnsignedAttribute(Line2Attribute, OwnerId(*this, item.GetSideLine2()));
    stream.WriteUnsignedAttribute(BisectorAttribute, OwnerId(*this, item.GetBisectorLine()));
    WriteAttribute(QuadrantAttribute, item.GetQuadrant().GetIndex());
    CloseRelationElement(item);
}

void tqDocXmlOutputVisitor::WriteGroup(const std::wstring& element, tqMultiConstraintBase& item,
                                       const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideBase(self);
    if (!WritesInGroup(self, ConstraintsGroup))
        return;
    stream.StartElement(element);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteAttribute(DocXmlName::Index, item.GetGroupNumber());
    std::vector<RefCountPtr> members;
    item.CollectObjects(members, false);
    for (const RefCountPtr& member : members)
    {
        stream.StartElement(DocXmlName::Child);
        stream.WriteUnsignedAttribute(DocXmlName::Id, OwnerId(*this, member));
        stream.EndElement();
    }
    CloseRelationElement(item);
}

void tqDocXmlOutputVisitor::Visit(tqCongruenceConstraint& item, const tqItemWeakPtr& self)
{
    WriteGroup(CongruenceElement, item, self);
}

void tqDocXmlOutputVisitor::Visit(tqParallelConstraint& item, const tqItemWeakPtr& self)
{
    WriteGroup(ParallelElement, item, self);
}

void tqDocXmlOutputVisitor::WriteMark(const std::wstring& element, tqMarkAnnotation& item,
                                      const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideBase(self);
    if (!WritesInGroup(self, AnnotationGroup))
        return;
    OpenRelationElement(element, self, true);
    stream.WriteUnsignedAttribute(DocXmlName::Parent, GetItemId(item.GetAnnotatedItemRef()));
    CloseRelationElement(item);
}

void tqDocXmlOutputVisitor::Visit(tqCongruenceAnnotation& item, const tqItemWeakPtr& self)
{
    WriteMark(CongruenceAnnotationElement, item, self);
}

void tqDocXmlOutputVisitor::Visit(tqParallelAnnotation& item, const tqItemWeakPtr& self)
{
    WriteMark(ParallelAnnotationElement, item, self);
}

void tqDocXmlOutputVisitor::Visit(tqPointProportional& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideAttached(self);
    if (!WritesInGroup(self, ConstraintsGroup))
        return;
    stream.StartElement(PointProportionalElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    const s_point position = WriteAttachment(item);
    WriteRealAttribute(DocXmlName::X, position.x);
    WriteRealAttribute(DocXmlName::Y, position.y);
    WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    stream.WriteUnsignedAttribute(PtAttribute, OwnerId(*this, item.GetPointObject()));
    stream.WriteUnsignedAttribute(CurveAttribute, OwnerId(*this, item.GetPathObject()));
    const int32_t type = item.GetCalculationMode();
    WriteAttribute(DocXmlName::Type, type);
    // The proportion is the user's value: written whatever state a
    // background result of it is in.
    const SymExpression value = item.GetValue().GetExpression(0);
    if (type == 0)
    {
        WriteResultValidity(!value.IsEmpty(), -1, DocXmlName::Value);
    }
    WriteParents(item);
    if (type == 0 && !value.IsEmpty())
        WriteSymScalar(DocXmlName::Value, value, false);
    CloseRelationElement(item);
}
