#pragma once

#include "fileformat/DocXmlQuantityElements.h"

#include <cstdint>
#include <string>

// The handlers of the quantity elements of points, lines, vectors and
// regions: a point's coordinates, a line's slope or direction, a vector's
// components, each as a constraint, a measure or an annotation, and the
// area and the perimeter of a region, which exist only as measures. Every
// one of them has exactly one parent.

// "coordinate_constraint", "coordinate_measure", "coordinate_annotation".
// Besides "value", a constraint or a measure may carry its point as the two
// values "value_x" and "value_y".
class DXH_Coordinate : public DXH_QuantityElement
{
public:
    using DXH_QuantityElement::DXH_QuantityElement;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    // The point of "value_x" and "value_y" when both are scalars; empty
    // otherwise.
    tqValueObjectPtr TwoPartPoint() const;

    int32_t valueXIsValid = 0;
    int32_t valueYIsValid = 0;
};

// "vector_constraint", "vector_measure", "vector_annotation".
class DXH_VectorCoefficient : public DXH_QuantityElement
{
public:
    using DXH_QuantityElement::DXH_QuantityElement;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;
};

// "direction_constraint", "direction_measure", "direction_annotation": a
// slope ("direction_type" exactly "slope") or a direction (anything else),
// and the label's slide along its arc.
class DXH_Direction : public DXH_QuantityElement
{
public:
    using DXH_QuantityElement::DXH_QuantityElement;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    void ApplySlide(const tqItemPtr& item) const;

    int directionKind = 1;
    ZRReal angleSlide{0};
};

// "area_measure" and "perimeter_measure".
class DXH_AreaPerimeter : public DXH_QuantityElement
{
public:
    DXH_AreaPerimeter(tqDocXmlParser* parser, bool area) : DXH_QuantityElement(parser, Measure), area(area) {}
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    bool area;
};

// Registers the handlers above with the reader.
void RegisterCoordinateHandlers(tqDocXmlParser& parser);
