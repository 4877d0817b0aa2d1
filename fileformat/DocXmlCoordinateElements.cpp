// The quantity elements of points, lines, vectors and regions: the writer's
// visits of the coordinate, direction, vector-coefficient, area and
// perimeter items and the handlers that read them back.

#include "fileformat/DocXmlCoordinateElements.h"

#include "document/core/tqDoc.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/DocXmlValues.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxXmlOutputStream.h"
#include "geometry/values/SymPoint.h"

#include <memory>
#include <vector>

namespace
{
const std::wstring CoordinateConstraintElement = L"coordinate_constraint";
const std::wstring CoordinateMeasureElement = L"coordinate_measure";
const std::wstring CoordinateAnnotationElement = L"coordinate_annotation";
const std::wstring DirectionConstraintElement = L"direction_constraint";
const std::wstring DirectionMeasureElement = L"direction_measure";
const std::wstring DirectionAnnotationElement = L"direction_annotation";
const std::wstring VectorConstraintElement = L"vector_constraint";
const std::wstring VectorMeasureElement = L"vector_measure";
const std::wstring VectorAnnotationElement = L"vector_annotation";
const std::wstring AreaMeasureElement = L"area_measure";
const std::wstring PerimeterMeasureElement = L"perimeter_measure";

const std::wstring ValueX = L"value_x";
const std::wstring ValueY = L"value_y";
const std::wstring ValueXIsValid = L"value_x_is_valid";
const std::wstring ValueYIsValid = L"value_y_is_valid";
const std::wstring AngleSlide = L"angle_slide";
const std::wstring DirectionType = L"direction_type";
const std::wstring SlopeType = L"slope";
const std::wstring AngleType = L"angle";

// The scalar of an expression; null when it holds none.
const SymScalar* ScalarIn(const SymExpression& expression)
{
    return dynamic_cast<const SymScalar*>(expression.Object());
}
} // namespace

// Writer.

void tqDocXmlOutputVisitor::WriteSymbolicOnlyMeasure(tqAttachedItem& item, tqItemSymbolicResult& named,
                                                     const tqItemWeakPtr& self, const std::wstring& element)
{
    if (!OpenQuantity(item, self, element, MeasurementsGroup))
        return;
    stream.WriteAttribute(DocXmlName::Name, named.GetResultName().ToStdWstring());
    WriteQuantityPlace(item, self);
    const int mode = item.GetCalculationMode();
    WriteAttribute(DocXmlName::Type, mode);
    // A real measure's value is the figure as drawn: nothing of it is
    // written, and the result settings alone follow.
    tqResult result;
    if (mode == 0)
    {
        result = named.GetResult();
        WriteResultValidity(result, DocXmlName::Value);
    }
    CloseQuantity(item, tqValueObjectPtr(), RefCountPtr(), &result);
}

void tqDocXmlOutputVisitor::WriteDirectionAttributes(tqDirection& item)
{
    WriteRealAttribute(AngleSlide, item.GetAngleSlide());
    if (item.GetDirectionKind() == tqDirection::Slope)
        stream.WriteAttribute(DirectionType, SlopeType);
    else if (item.GetDirectionKind() == tqDirection::Direction)
        stream.WriteAttribute(DirectionType, AngleType);
}

void tqDocXmlOutputVisitor::Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self)
{
    if (!OpenQuantity(item, self, CoordinateConstraintElement, ConstraintsGroup))
        return;
    // This element alone writes its draw index second.
    WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    const s_point position = WriteAttachment(item);
    WriteRealAttribute(DocXmlName::X, position.x);
    WriteRealAttribute(DocXmlName::Y, position.y);
    CloseQuantity(item, item.GetValue(), RefCountPtr(), nullptr);
}

void tqDocXmlOutputVisitor::Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self)
{
    WriteSymbolicOnlyMeasure(item, item, self, CoordinateMeasureElement);
}

void tqDocXmlOutputVisitor::Visit(tqCoordinateAnnotation& item, const tqItemWeakPtr& self)
{
    WriteIndexedQuantity(item, self, CoordinateAnnotationElement, AnnotationGroup, tqValueObjectPtr(),
                         item.GetLabelObject());
}

// The vector elements write their attach mode like every other quantity,
// so that a label kept at a constant distance comes back so.

void tqDocXmlOutputVisitor::Visit(tqVectorCoefficientConstraint& item, const tqItemWeakPtr& self)
{
    WriteIndexedQuantity(item, self, VectorConstraintElement, ConstraintsGroup, item.GetValue(),
                         RefCountPtr());
}

void tqDocXmlOutputVisitor::Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self)
{
    WriteSymbolicOnlyMeasure(item, item, self, VectorMeasureElement);
}

void tqDocXmlOutputVisitor::Visit(tqVectorCoefficientAnnotation& item, const tqItemWeakPtr& self)
{
    WriteIndexedQuantity(item, self, VectorAnnotationElement, AnnotationGroup, tqValueObjectPtr(),
                         item.GetLabelObject());
}

void tqDocXmlOutputVisitor::Visit(tqDirectionConstraint& item, const tqItemWeakPtr& self)
{
    if (!OpenQuantity(item, self, DirectionConstraintElement, ConstraintsGroup))
        return;
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    WriteQuantityPlace(item, self);
    WriteDirectionAttributes(item);
    CloseQuantity(item, item.GetValue(), RefCountPtr(), nullptr);
}

void tqDocXmlOutputVisitor::Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self)
{
    if (!OpenQuantity(item, self, DirectionMeasureElement, MeasurementsGroup))
        return;
    stream.WriteAttribute(DocXmlName::Name, item.GetResultName().ToStdWstring());
    WriteQuantityPlace(item, self);
    WriteDirectionAttributes(item);
    const tqResult result = item.GetResult();
    WriteMeasureResultAttributes(item, result);
    CloseQuantity(item, tqValueObjectPtr(), RefCountPtr(), &result);
}

void tqDocXmlOutputVisitor::Visit(tqDirectionAnnotation& item, const tqItemWeakPtr& self)
{
    if (!OpenQuantity(item, self, DirectionAnnotationElement, AnnotationGroup))
        return;
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    WriteQuantityPlace(item, self);
    WriteDirectionAttributes(item);
    CloseQuantity(item, tqValueObjectPtr(), item.GetLabelObject(), nullptr);
}

void tqDocXmlOutputVisitor::Visit(tqAreaMeasure& item, const tqItemWeakPtr& self)
{
    WriteQuantityMeasure(item, item, self, AreaMeasureElement);
}

void tqDocXmlOutputVisitor::Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self)
{
    WriteQuantityMeasure(item, item, self, PerimeterMeasureElement);
}

// Reader.

void DXH_Coordinate::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    ReadCommon(attributes);
    valueXIsValid = 0;
    valueYIsValid = 0;
    if (kind == Measure)
    {
        // A real measure carries no value.
        if (valueMode == 0)
        {
            valueXIsValid = ParseDecimalOr(attributes[ValueXIsValid], 0);
            valueYIsValid = ParseDecimalOr(attributes[ValueYIsValid], 0);
        }
        else
        {
            valueIsValid = 0;
            valueId = -1;
        }
    }
    Begin(attributes);
}

tqValueObjectPtr DXH_Coordinate::TwoPartPoint() const
{
    const SymExpression x = parser->GetSymExpressionWithDegrees(ValueX).first;
    const SymExpression y = parser->GetSymExpressionWithDegrees(ValueY).first;
    const SymScalar* xScalar = ScalarIn(x);
    const SymScalar* yScalar = ScalarIn(y);
    if (xScalar == nullptr || yScalar == nullptr)
        return tqValueObjectPtr();
    return tqValueObjectPtr(SymExpression(SymPoint(*xScalar, *yScalar)), 0);
}

void DXH_Coordinate::EndElement(const std::wstring&, std::wstring)
{
    std::vector<tqItemWeakPtr> parents;
    tqDoc* document = ExactParents(1, parents);
    if (document == nullptr)
        return;
    tqItemPtr item;
    if (kind == Annotation)
        item = document->AddCoordinateAnnotation(parents[0], AnnotationLayout()).lock();
    else if (kind == Constraint)
    {
        tqValueObjectPtr value = ConstraintValue();
        if (!value.HasValue())
            value = TwoPartPoint();
        item = document->AddCoordinateConstraint(parents[0], value).lock();
    }
    else
    {
        tqValueObjectPtr value;
        if (valueMode == 0)
        {
            if (valueIsValid == 0 && valueXIsValid != 0 && valueYIsValid != 0)
                value = TwoPartPoint();
            else
                value = MeasureValue();
        }
        SymExpression holder;
        item = document
                   ->AddCoordinateMeasure(parents[0], valueMode, ExactOf(value, holder), nullptr,
                                          parser->IsMerging())
                   .lock();
    }
    Finish(item);
}

void DXH_VectorCoefficient::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    ReadCommon(attributes);
    if (kind == Measure && valueMode != 0)
    {
        valueIsValid = 0;
        valueId = -1;
    }
    Begin(attributes);
}

void DXH_VectorCoefficient::EndElement(const std::wstring&, std::wstring)
{
    std::vector<tqItemWeakPtr> parents;
    tqDoc* document = ExactParents(1, parents);
    if (document == nullptr)
        return;
    tqItemPtr item;
    if (kind == Annotation)
        item = document->AddVectorCoefficientAnnotation(parents[0], AnnotationLayout()).lock();
    else if (kind == Constraint)
        item = document->AddVectorCoefficientConstraint(parents[0], ConstraintValue()).lock();
    else
    {
        SymExpression holder;
        item = document
                   ->AddVectorCoefficientMeasure(parents[0], valueMode, ExactOf(MeasureValue(), holder),
                                                 nullptr, parser->IsMerging())
                   .lock();
    }
    Finish(item);
}

void DXH_Direction::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    ReadCommon(attributes);
    // Any text but exactly "slope", absence included, is a direction.
    directionKind = attributes[DirectionType] == SlopeType ? tqDirection::Slope : tqDirection::Direction;
    const std::wstring& slide = attributes[AngleSlide];
    angleSlide = slide.empty() ? ZRReal(0) : ParseReal(slide);
    Begin(attributes);
}

void DXH_Direction::ApplySlide(const tqItemPtr& item) const
{
    if (auto* direction = dynamic_cast<tqDirection*>(item.get()))
        direction->SetAngleSlide(angleSlide);
}

void DXH_Direction::EndElement(const std::wstring&, std::wstring)
{
    std::vector<tqItemWeakPtr> parents;
    tqDoc* document = ExactParents(1, parents);
    if (document == nullptr)
        return;
    tqItemPtr item;
    if (kind == Annotation)
        item = document->AddDirectionAnnotation(parents[0], directionKind, AnnotationLayout()).lock();
    else if (kind == Constraint)
    {
        tqValueObjectPtr value = ConstraintValue();
        // A direction's value is read in its angle form, a slope's not.
        value.SetAngleFlag(directionKind == tqDirection::Direction);
        item = document->AddDirectionConstraint(parents[0], directionKind, value).lock();
    }
    else
    {
        tqValueObjectPtr value = MeasureValue();
        value.SetAngleFlag(directionKind == tqDirection::Direction);
        SymExpression holder;
        item = document
                   ->AddDirectionMeasure(parents[0], directionKind, valueMode, ExactOf(value, holder),
                                         nullptr, parser->IsMerging())
                   .lock();
    }
    // The label's place sets its slide as well: the slide written is given
    // after it, so that the label comes back where it was.
    Finish(item);
    ApplySlide(item);
}

void DXH_AreaPerimeter::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    ReadCommon(attributes);
    Begin(attributes);
}

void DXH_AreaPerimeter::EndElement(const std::wstring&, std::wstring)
{
    std::vector<tqItemWeakPtr> parents;
    tqDoc* document = ExactParents(1, parents);
    if (document == nullptr)
        return;
    SymExpression holder;
    const SymExpression* exact = ExactOf(MeasureValue(), holder);
    const tqItemWeakPtr made =
        area ? document->AddAreaMeasure(parents[0], valueMode, exact, nullptr, parser->IsMerging())
             : document->AddPerimeterMeasure(parents[0], valueMode, exact, nullptr, parser->IsMerging());
    Finish(made.lock());
}

void RegisterCoordinateHandlers(tqDocXmlParser& parser)
{
    using K = DXH_QuantityElement;
    parser.RegisterHandler(CoordinateConstraintElement,
                           std::make_shared<DXH_Coordinate>(&parser, K::Constraint));
    parser.RegisterHandler(CoordinateMeasureElement, std::make_shared<DXH_Coordinate>(&parser, K::Measure));
    parser.RegisterHandler(CoordinateAnnotationElement,
                           std::make_shared<DXH_Coordinate>(&parser, K::Annotation));
    parser.RegisterHandler(VectorConstraintElement,
                           std::make_shared<DXH_VectorCoefficient>(&parser, K::Constraint));
    parser.RegisterHandler(VectorMeasureElement,
                           std::make_shared<DXH_VectorCoefficient>(&parser, K::Measure));
    parser.RegisterHandler(VectorAnnotationElement,
                           std::make_shared<DXH_VectorCoefficient>(&parser, K::Annotation));
    parser.RegisterHandler(DirectionConstraintElement,
                           std::make_shared<DXH_Direction>(&parser, K::Constraint));
    parser.RegisterHandler(DirectionMeasureElement, std::make_shared<DXH_Direction>(&parser, K::Measure));
    parser.RegisterHandler(DirectionAnnotationElement,
                           std::make_shared<DXH_Direction>(&parser, K::Annotation));
    parser.RegisterHandler(AreaMeasureElement, std::make_shared<DXH_AreaPerimeter>(&parser, true));
    parser.RegisterHandler(PerimeterMeasureElement, std::make_shared<DXH_AreaPerimeter>(&parser, false));
}
