#pragma once

#include "fileformat/tqDocXmlParser.h"

#include <cstdint>
#include <string>
#include <vector>

// The handlers of the quantity elements: angles, distances, arc distances
// and circle radii, each as a constraint, a measure or an annotation. Each
// creates its item at the end of its element, through the edit operation
// the user's command runs, once the "parent", "symscalar" and "annotation"
// children have been gathered.

// What every quantity element shares: its id, index or result name, label
// place and attach mode, draw index; a measure's type, validity and result
// id. At its start the item is begun with none and the children's tables
// are emptied; at its end the parent count is checked and the new item
// finished.
class DXH_QuantityElement : public tqDocXmlParser::tqDocXmlHandler
{
public:
    enum Kind
    {
        Constraint,
        Measure,
        Annotation
    };

    DXH_QuantityElement(tqDocXmlParser* parser, Kind kind) : tqDocXmlHandler(parser), kind(kind) {}

protected:
    // The shared attributes, read before the element's own ones.
    void ReadCommon(tqXMLAttributeTable& attributes);
    // The item begun, the draw index kept and the children's tables emptied.
    void Begin(tqXMLAttributeTable& attributes);
    // A constraint's value: "value" and its "_in_degrees" twin.
    tqValueObjectPtr ConstraintValue() const;
    // The value written under the name and its "_in_degrees" twin; empty
    // without either.
    tqValueObjectPtr NamedValue(const std::wstring& name) const;
    // A measure's value: written, or the stored result of its id while a
    // snapshot of the same document is restored; empty without one.
    tqValueObjectPtr MeasureValue() const;
    // The same for a value written under the name, with its own validity
    // and result id.
    tqValueObjectPtr StoredValue(int32_t valid, int32_t resultId, const std::wstring& name) const;
    // The value's form 0 kept in holder, or null without a value.
    static const SymExpression* ExactOf(const tqValueObjectPtr& value, SymExpression& holder);
    // An annotation's formula layout, empty without one.
    RefCountPtr AnnotationLayout() const;
    // The steps after the item is made: attach mode, result name (measures),
    // position, properties, result settings, registration and draw index.
    void Finish(const tqItemPtr& item);

    Kind kind;
    std::wstring id;
    int32_t index = -1;
    std::wstring resultName;
    s_point position{0, 0};
    int32_t valueMode = 0;
    int32_t valueIsValid = 0;
    int32_t valueId = -1;
};

// "distance_constraint", "distance_measure", "distance_annotation".
class DXH_Distance : public DXH_QuantityElement
{
public:
    using DXH_QuantityElement::DXH_QuantityElement;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;
};

// "radius_constraint", "radius_measure", "radius_annotation".
class DXH_CircleRadius : public DXH_QuantityElement
{
public:
    using DXH_QuantityElement::DXH_QuantityElement;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;
};

// "arc_distance_measure", "arc_distance_annotation": the arc by its id,
// any "parent" children ignored.
class DXH_ArcDistance : public DXH_QuantityElement
{
public:
    using DXH_QuantityElement::DXH_QuantityElement;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::wstring arcId;
};

// "angle_constraint", "angle_measure", "angle_annotation": two lines, the
// quadrant, an optional arc radius; the constraint's engine edge bits, the
// measure's line sides.
class DXH_Angle : public DXH_QuantityElement
{
public:
    using DXH_QuantityElement::DXH_QuantityElement;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    // The kept radius given to the item, when one was read.
    void ApplyRadius(const tqItemPtr& item) const;
    // The label place the attachment kept, given back over the one the
    // position gave, when both its attributes were read.
    void ApplyLabelPlace(const tqItemPtr& item) const;

    int32_t quadrant = 0;
    bool hasRadius = false;
    ZRReal radius{0};
    int32_t counterClockwise = -1;
    int32_t addPi = -1;
    int32_t firstSide = 0;
    int32_t secondSide = 0;
    bool hasLabelPlace = false;
    ZRReal labelAngle{0};
    ZRReal labelRadius{0};
};

// Registers the handlers of the quantity elements with the reader.
void RegisterQuantityHandlers(tqDocXmlParser& parser);
