// The quantity elements of the document format: the writer's visits of the
// angle, distance, arc-distance and circle-radius items and the handlers
// that read them back.

#include "fileformat/DocXmlQuantityElements.h"

#include "document/core/tqDoc.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqDistance.h"
#include "document/results/tqResultDisplayOptions.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/DocXmlReals.h"
#include "fileformat/DocXmlValues.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxXmlOutputStream.h"
#include "geometry/solver/gangle.h"

namespace
{
const std::wstring AngleConstraintElement = L"angle_constraint";
const std::wstring AngleMeasureElement = L"angle_measure";
const std::wstring AngleAnnotationElement = L"angle_annotation";
const std::wstring DistanceConstraintElement = L"distance_constraint";
const std::wstring DistanceMeasureElement = L"distance_measure";
const std::wstring DistanceAnnotationElement = L"distance_annotation";
const std::wstring ArcDistanceMeasureElement = L"arc_distance_measure";
const std::wstring ArcDistanceAnnotationElement = L"arc_distance_annotation";
const std::wstring RadiusConstraintElement = L"radius_constraint";
const std::wstring RadiusMeasureElement = L"radius_measure";
const std::wstring RadiusAnnotationElement = L"radius_annotation";

const std::wstring Arc = L"arc";
const std::wstring Radius = L"radius";
const std::wstring Quadrant = L"quadrant";
const std::wstring LabelAngle = L"label_angle";
const std::wstring LabelRadius = L"label_radius";
const std::wstring CounterClockwise = L"counter_clockwise";
const std::wstring AddPi = L"add_pi";
const std::wstring Line0Side = L"line0_side";
const std::wstring Line1Side = L"line1_side";
const std::wstring Positive = L"positive";
const std::wstring Negative = L"negative";
const std::wstring Invalid = L"invalid";

// 1 for exactly "positive", -1 for exactly "negative", 0 otherwise.
int32_t ParseSide(const std::wstring& text)
{
    if (text == Positive)
        return 1;
    if (text == Negative)
        return -1;
    return 0;
}

const std::wstring& SideText(int side)
{
    if (side == 1)
        return Positive;
    if (side == -1)
        return Negative;
    return Invalid;
}

// The quadrant's flags from bits 0 and 1 of the kept number.
bzAngleQuadrant QuadrantOf(int32_t value)
{
    return bzAngleQuadrant((value & 1) != 0, (value & 2) != 0);
}

gangle* AngleEdge(const tqItem& item)
{
    return dynamic_cast<gangle*>(item.GetEngineObject().Get());
}
} // namespace

// Writer.

bool tqDocXmlOutputVisitor::OpenQuantity(tqAttachedItem& item, const tqItemWeakPtr& self,
                                         const std::wstring& element, int32_t group)
{
    if (currentGroup == InclusionGroup)
    {
        DecideAttached(self);
        return false;
    }
    if (!WritesInGroup(self, group))
        return false;
    stream.StartElement(element);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    return true;
}

void tqDocXmlOutputVisitor::WriteQuantityPlace(tqAttachedItem& item, const tqItemWeakPtr& self)
{
    const s_point position = WriteAttachment(item);
    WriteRealAttribute(DocXmlName::X, position.x);
    WriteRealAttribute(DocXmlName::Y, position.y);
    WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
}

void tqDocXmlOutputVisitor::WriteMeasureResultAttributes(tqAttachedItem& item, const tqResult& result)
{
    WriteAttribute(DocXmlName::Type, item.GetCalculationMode());
    WriteResultValidity(result, DocXmlName::Value);
}

void tqDocXmlOutputVisitor::CloseQuantity(tqAttachedItem& item, const tqValueObjectPtr& value,
                                          const RefCountPtr& layout, const tqResult* result)
{
    WriteParents(item);
    if (layout)
        WriteAnnotation(DocXmlName::Value, layout);
    if (result != nullptr)
    {
        if (result->state == ResultComplete)
            WriteValueObject(DocXmlName::Value, result->value, true);
    }
    else
        WriteValueObject(DocXmlName::Value, value, true);
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    if (result != nullptr)
    {
        tqResultDisplayOptions options;
        item.GetResultDisplayOptions(options);
        WriteResultSettings(options);
    }
    stream.EndElement();
}

void tqDocXmlOutputVisitor::WriteIndexedQuantity(tqAttachedItem& item, const tqItemWeakPtr& self,
                                                 const std::wstring& element, int32_t group,
                                                 const tqValueObjectPtr& value, const RefCountPtr& layout)
{
    if (!OpenQuantity(item, self, element, group))
        return;
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    WriteQuantityPlace(item, self);
    CloseQuantity(item, value, layout, nullptr);
}

void tqDocXmlOutputVisitor::WriteQuantityMeasure(tqAttachedItem& item, tqItemSymbolicResult& named,
                                                 const tqItemWeakPtr& self, const std::wstring& element)
{
    if (!OpenQuantity(item, self, element, MeasurementsGroup))
        return;
    stream.WriteAttribute(DocXmlName::Name, named.GetResultName().ToStdWstring());
    WriteQuantityPlace(item, self);
    const tqResult result = named.GetResult();
    WriteMeasureResultAttributes(item, result);
    CloseQuantity(item, tqValueObjectPtr(), RefCountPtr(), &result);
}

void tqDocXmlOutputVisitor::Visit(tqDistanceConstraint& item, const tqItemWeakPtr& self)
{
    // The constant is there only while the engine object is the symbolic
    // distance edge.
    WriteIndexedQuantity(item, self, DistanceConstraintElement, ConstraintsGroup, item.GetValue(),
                         RefCountPtr());
}

void tqDocXmlOutputVisitor::Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self)
{
    WriteQuantityMeasure(item, item, self, DistanceMeasureElement);
}

void tqDocXmlOutputVisitor::Visit(tqDistanceAnnotation& item, const tqItemWeakPtr& self)
{
    WriteIndexedQuantity(item, self, DistanceAnnotationElement, AnnotationGroup, tqValueObjectPtr(),
                         item.GetLabelObject());
}

void tqDocXmlOutputVisitor::Visit(tqCircleRadiusConstraint& item, const tqItemWeakPtr& self)
{
    WriteIndexedQuantity(item, self, RadiusConstraintElement, ConstraintsGroup, item.GetValue(),
                         RefCountPtr());
}

void tqDocXmlOutputVisitor::Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self)
{
    WriteQuantityMeasure(item, item, self, RadiusMeasureElement);
}

void tqDocXmlOutputVisitor::Visit(tqCircleRadiusAnnotation& item, const tqItemWeakPtr& self)
{
    WriteIndexedQuantity(item, self, RadiusAnnotationElement, AnnotationGroup, tqValueObjectPtr(),
                         item.GetLabelObject());
}

void tqDocXmlOutputVisitor::Visit(tqArcDistanceMeasure& item, const tqItemWeakPtr& self)
{
    if (!OpenQuantity(item, self, ArcDistanceMeasureElement, MeasurementsGroup))
        return;
    stream.WriteAttribute(DocXmlName::Name, item.GetResultName().ToStdWstring());
    WriteQuantityPlace(item, self);
    const tqResult result = item.GetResult();
    WriteMeasureResultAttributes(item, result);
    stream.WriteUnsignedAttribute(Arc, GetItemId(item.GetArc()));
    CloseQuantity(item, tqValueObjectPtr(), RefCountPtr(), &result);
}

void tqDocXmlOutputVisitor::Visit(tqArcDistanceAnnotation& item, const tqItemWeakPtr& self)
{
    if (!OpenQuantity(item, self, ArcDistanceAnnotationElement, AnnotationGroup))
        return;
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    WriteQuantityPlace(item, self);
    stream.WriteUnsignedAttribute(Arc, GetItemId(item.GetArc()));
    CloseQuantity(item, tqValueObjectPtr(), item.GetLabelObject(), nullptr);
}

void tqDocXmlOutputVisitor::WriteAngleLabelPlace(tqAngle& item)
{
    ZRReal angleOffset(0);
    ZRReal radius(0);
    if (!item.GetLabelPlace(angleOffset, radius))
        return;
    WriteRealAttribute(LabelAngle, angleOffset);
    WriteRealAttribute(LabelRadius, radius);
}

void tqDocXmlOutputVisitor::Visit(tqAngleAnnotation& item, const tqItemWeakPtr& self)
{
    if (!OpenQuantity(item, self, AngleAnnotationElement, AnnotationGroup))
        return;
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    WriteQuantityPlace(item, self);
    if (item.IsLabelDistanceSet())
        WriteRealAttribute(Radius, item.GetLabelDistance());
    WriteAttribute(Quadrant, item.GetQuadrant().GetIndex());
    WriteAngleLabelPlace(item);
    CloseQuantity(item, tqValueObjectPtr(), item.GetLabelObject(), nullptr);
}

void tqDocXmlOutputVisitor::Visit(tqAngleConstraint& item, const tqItemWeakPtr& self)
{
    if (!OpenQuantity(item, self, AngleConstraintElement, ConstraintsGroup))
        return;
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    if (item.IsLabelDistanceSet())
        WriteRealAttribute(Radius, item.GetLabelDistance());
    WriteQuantityPlace(item, self);
    WriteAttribute(Quadrant, item.GetQuadrant().GetIndex());
    WriteAngleLabelPlace(item);
    if (const gangle* edge = AngleEdge(item))
    {
        WriteAttribute(CounterClockwise, (edge->orientation() & gangle::CounterclockwiseBit) != 0 ? 1 : 0);
        WriteAttribute(AddPi, (edge->orientation() & gangle::HalfTurnBit) != 0 ? 1 : 0);
    }
    CloseQuantity(item, item.GetValue(), RefCountPtr(), nullptr);
}

void tqDocXmlOutputVisitor::Visit(tqAngleMeasure& item, const tqItemWeakPtr& self)
{
    if (!OpenQuantity(item, self, AngleMeasureElement, MeasurementsGroup))
        return;
    stream.WriteAttribute(DocXmlName::Name, item.GetResultName().ToStdWstring());
    WriteQuantityPlace(item, self);
    if (item.IsLabelDistanceSet())
        WriteRealAttribute(Radius, item.GetLabelDistance());
    const tqResult result = item.GetResult();
    WriteAttribute(DocXmlName::Type, item.GetCalculationMode());
    WriteAttribute(Quadrant, item.GetQuadrant().GetIndex());
    int first = 0;
    int second = 0;
    item.GetLineSides(first, second);
    stream.WriteAttribute(Line0Side, SideText(first));
    stream.WriteAttribute(Line1Side, SideText(second));
    WriteAngleLabelPlace(item);
    WriteResultValidity(result, DocXmlName::Value);
    CloseQuantity(item, tqValueObjectPtr(), RefCountPtr(), &result);
}

// Reader.

void DXH_QuantityElement::ReadCommon(tqXMLAttributeTable& attributes)
{
    id = attributes[DocXmlName::Id];
    if (kind == Measure)
        resultName = attributes[DocXmlName::Name];
    else
        index = ParseInt(attributes[DocXmlName::Index]);
    position = ParsePoint(attributes[DocXmlName::X], attributes[DocXmlName::Y]);
    state = ReadAttachMode(attributes);
    if (kind == Measure)
    {
        // A type that is not a whole number reads as symbolic.
        valueMode = ParseDecimalOr(attributes[DocXmlName::Type], 0);
        valueIsValid = ParseDecimalOr(attributes[DocXmlName::ValueIsValid], 0);
        valueId = ParseDecimalOr(attributes[DocXmlName::ValueId], -1);
    }
}

void DXH_QuantityElement::Begin(tqXMLAttributeTable& attributes)
{
    parser->RegisterItem(id, nullptr, -1);
    drawIndex = ParseInt(attributes[DocXmlName::DrawIndex]);
    parser->ClearSubElementLists();
    parser->ClearSymExpressions();
    if (kind == Annotation)
        parser->ForgetAnnotation(DocXmlName::Value);
}

tqValueObjectPtr DXH_QuantityElement::ConstraintValue() const
{
    return NamedValue(DocXmlName::Value);
}

tqValueObjectPtr DXH_QuantityElement::NamedValue(const std::wstring& name) const
{
    const auto [radians, degrees] = parser->GetSymExpressionWithDegrees(name);
    tqValueObjectPtr value;
    if (!radians.IsEmpty() || !degrees.IsEmpty())
        value.SetBoth(radians, degrees);
    return value;
}

tqValueObjectPtr DXH_QuantityElement::MeasureValue() const
{
    return StoredValue(valueIsValid, valueId, DocXmlName::Value);
}

tqValueObjectPtr DXH_QuantityElement::StoredValue(int32_t valid, int32_t resultId,
                                                  const std::wstring& name) const
{
    if (valid != 0)
        return NamedValue(name);
    // A stored result's id names a result of this document only while one
    // of its own snapshots is restored; in a paste it names another
    // document's result.
    if (resultId != -1 && parser->AreResultIdsHonoured())
    {
        const tqResult stored = parser->GetDocument()->GetResult(resultId);
        if (stored.state == ResultComplete)
            return stored.GetExpression();
    }
    return tqValueObjectPtr();
}

RefCountPtr DXH_QuantityElement::AnnotationLayout() const
{
    RefCountPtr layout;
    int32_t angleMode = 0;
    parser->GetAnnotation(DocXmlName::Value, layout, angleMode);
    return layout;
}

void DXH_QuantityElement::Finish(const tqItemPtr& item)
{
    ApplyAttachMode(item);
    if (kind == Measure)
    {
        auto* measure = dynamic_cast<tqItemSymbolicResult*>(item.get());
        if (measure != nullptr && !resultName.empty())
            measure->SetResultName(wxString(resultName));
    }
    ApplyPosition(item, position);
    ApplyProperties(item, parser->GetCurrentProperties());
    if (kind == Measure)
        ApplyResultSettings(item);
    parser->RegisterItem(id, item, kind == Measure ? -1 : index);
    parser->SetCurrentItemDrawIndex(drawIndex);
}

const SymExpression* DXH_QuantityElement::ExactOf(const tqValueObjectPtr& value, SymExpression& holder)
{
    if (!value.HasValue())
        return nullptr;
    holder = value.GetExpression(0);
    return &holder;
}

void DXH_Distance::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    ReadCommon(attributes);
    Begin(attributes);
}

void DXH_Distance::EndElement(const std::wstring&, std::wstring)
{
    std::vector<tqItemWeakPtr> parents;
    tqDoc* document = ExactParents(2, parents);
    if (document == nullptr)
        return;
    tqItemPtr item;
    if (kind == Constraint)
        item = document->AddDistanceConstraint(parents[0], parents[1], ConstraintValue()).lock();
    else if (kind == Annotation)
        item = document->AddDistanceAnnotation(parents[0], parents[1], AnnotationLayout()).lock();
    else
    {
        SymExpression holder;
        item = document
                   ->AddDistanceMeasure(parents[0], parents[1], valueMode, ExactOf(MeasureValue(), holder),
                                        nullptr, parser->IsMerging())
                   .lock();
    }
    Finish(item);
}

void DXH_CircleRadius::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    ReadCommon(attributes);
    Begin(attributes);
}

void DXH_CircleRadius::EndElement(const std::wstring&, std::wstring)
{
    std::vector<tqItemWeakPtr> parents;
    tqDoc* document = ExactParents(1, parents);
    if (document == nullptr)
        return;
    tqItemPtr item;
    if (kind == Constraint)
        item = document->AddCircleRadiusConstraint(parents[0], ConstraintValue()).lock();
    else if (kind == Annotation)
        item = document->AddCircleRadiusAnnotation(parents[0], AnnotationLayout()).lock();
    else
    {
        SymExpression holder;
        item = document
                   ->AddCircleRadiusMeasure(parents[0], valueMode, ExactOf(MeasureValue(), holder), nullptr,
                                            parser->IsMerging())
                   .lock();
    }
    Finish(item);
}

void DXH_ArcDistance::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    ReadCommon(attributes);
    arcId = attributes[Arc];
    Begin(attributes);
}

void DXH_ArcDistance::EndElement(const std::wstring&, std::wstring)
{
    if (parser == nullptr || parser->GetDocument() == nullptr)
        return;
    tqDoc* document = parser->GetDocument();
    const tqItemWeakPtr arc = parser->FindItem(arcId);
    tqItemPtr item;
    if (kind == Annotation)
        item = document->AddArcDistanceAnnotation(arc, AnnotationLayout()).lock();
    else
    {
        SymExpression holder;
        item = document
                   ->AddArcDistanceMeasure(arc, valueMode, ExactOf(MeasureValue(), holder), nullptr,
                                           parser->IsMerging())
                   .lock();
    }
    Finish(item);
}

void DXH_Angle::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    ReadCommon(attributes);
    // The measure keeps no default of its own for a missing quadrant; 0 is
    // taken.
    quadrant = ParseDecimalOr(attributes[Quadrant], 0);
    const std::wstring& radiusText = attributes[Radius];
    hasRadius = !radiusText.empty() && ParseRealText(radiusText, radius);
    counterClockwise = ParseDecimalOr(attributes[CounterClockwise], -1);
    addPi = ParseDecimalOr(attributes[AddPi], -1);
    firstSide = ParseSide(attributes[Line0Side]);
    secondSide = ParseSide(attributes[Line1Side]);
    // A place that could not be drawn leaves the one the position gives.
    hasLabelPlace = ParseRealText(attributes[LabelAngle], labelAngle) &&
                    ParseRealText(attributes[LabelRadius], labelRadius) && labelAngle.IsBoundedFinite() &&
                    labelRadius.IsBoundedFinite();
    Begin(attributes);
}

void DXH_Angle::ApplyRadius(const tqItemPtr& item) const
{
    if (!hasRadius)
        return;
    if (auto* angle = dynamic_cast<tqAngle*>(item.get()))
        angle->SetLabelDistance(radius);
}

void DXH_Angle::ApplyLabelPlace(const tqItemPtr& item) const
{
    if (!hasLabelPlace)
        return;
    if (auto* angle = dynamic_cast<tqAngle*>(item.get()))
        angle->SetLabelPlace(labelAngle, labelRadius);
}

void DXH_Angle::EndElement(const std::wstring&, std::wstring)
{
    std::vector<tqItemWeakPtr> parents;
    tqDoc* document = ExactParents(2, parents);
    if (document == nullptr)
        return;
    const bzAngleQuadrant sides = QuadrantOf(quadrant);
    tqItemPtr item;
    if (kind == Annotation)
    {
        item = document->AddAngleAnnotation(sides, parents[0], parents[1], AnnotationLayout()).lock();
        if (dynamic_cast<tqAngleAnnotation*>(item.get()) != nullptr)
            ApplyRadius(item);
        Finish(item);
        ApplyLabelPlace(item);
        return;
    }
    if (kind == Constraint)
    {
        tqValueObjectPtr value = ConstraintValue();
        // An angle value is read in its angle form.
        value.SetAngleFlag(true);
        item = document->AddAngleConstraint(sides, parents[0], parents[1], value).lock();
        if (item)
        {
            if (gangle* edge = AngleEdge(*item))
            {
                bool counter = (edge->orientation() & gangle::CounterclockwiseBit) != 0;
                bool halfTurn = (edge->orientation() & gangle::HalfTurnBit) != 0;
                if (counterClockwise >= 0)
                    counter = counterClockwise != 0;
                if (addPi >= 0)
                    halfTurn = addPi != 0;
                edge->set_orientation(halfTurn, counter);
            }
            if (auto* angle = dynamic_cast<tqAngle*>(item.get()))
            {
                ApplyRadius(item);
                // The mark turns the way the constraint is measured: along
                // its quadrant while the edge's bits are the ones the
                // quadrant gives, the other way round otherwise.
                const bool orientation = angle->MatchesEdgeOrientation();
                if (orientation != angle->GetOrientation())
                    angle->SetOrientation(orientation);
            }
        }
        Finish(item);
        ApplyLabelPlace(item);
        return;
    }
    tqValueObjectPtr value = MeasureValue();
    value.SetAngleFlag(true);
    SymExpression holder;
    item = document
               ->AddAngleMeasure(sides, parents[0], parents[1], valueMode, ExactOf(value, holder), nullptr,
                                 parser->IsMerging())
               .lock();
    ApplyAttachMode(item);
    auto* measure = dynamic_cast<tqAngleMeasure*>(item.get());
    if (measure != nullptr && !resultName.empty())
        measure->SetResultName(wxString(resultName));
    // The radius is kept whether or not the measure has a result name.
    if (measure != nullptr)
        ApplyRadius(item);
    ApplyPosition(item, position);
    ApplyLabelPlace(item);
    ApplyProperties(item, parser->GetCurrentProperties());
    ApplyResultSettings(item);
    if (measure != nullptr)
        measure->SetLineSides(firstSide, secondSide);
    parser->RegisterItem(id, item, -1);
    parser->SetCurrentItemDrawIndex(drawIndex);
}

void RegisterQuantityHandlers(tqDocXmlParser& parser)
{
    using K = DXH_QuantityElement;
    parser.RegisterHandler(DistanceConstraintElement, std::make_shared<DXH_Distance>(&parser, K::Constraint));
    parser.RegisterHandler(DistanceMeasureElement, std::make_shared<DXH_Distance>(&parser, K::Measure));
    parser.RegisterHandler(DistanceAnnotationElement, std::make_shared<DXH_Distance>(&parser, K::Annotation));
    parser.RegisterHandler(RadiusConstraintElement,
                           std::make_shared<DXH_CircleRadius>(&parser, K::Constraint));
    parser.RegisterHandler(RadiusMeasureElement, std::make_shared<DXH_CircleRadius>(&parser, K::Measure));
    parser.RegisterHandler(RadiusAnnotationElement,
                           std::make_shared<DXH_CircleRadius>(&parser, K::Annotation));
    parser.RegisterHandler(ArcDistanceMeasureElement, std::make_shared<DXH_ArcDistance>(&parser, K::Measure));
    parser.RegisterHandler(ArcDistanceAnnotationElement,
                           std::make_shared<DXH_ArcDistance>(&parser, K::Annotation));
    parser.RegisterHandler(AngleConstraintElement, std::make_shared<DXH_Angle>(&parser, K::Constraint));
    parser.RegisterHandler(AngleMeasureElement, std::make_shared<DXH_Angle>(&parser, K::Measure));
    parser.RegisterHandler(AngleAnnotationElement, std::make_shared<DXH_Angle>(&parser, K::Annotation));
}
