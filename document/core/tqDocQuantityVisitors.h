#pragma once

#include "document/core/tqDoc.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/tqItemVisitor.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/results/tqResultDisplayOptions.h"

#include <memory>

class tqAngle;
class tqAttachedItem;
class tqAttachedItemBehavior;
class tqDocUndo;

// The searches an edit operation runs, in priority order, before it adds a
// quantity item: an item of the same quantity on the same parents answers
// the request whatever its role. The first match wins; engine objects are
// compared by identity.
class tqEquivalentQuantitySearch : public tqItemVisitor
{
public:
    using tqItemVisitor::Visit;
    const tqItemWeakPtr& GetFound() const { return found; }

protected:
    explicit tqEquivalentQuantitySearch(tqDoc* document) : document(document) {}
    // Keeps the item when it matches and nothing was found before.
    void Consider(const tqItemWeakPtr& self, bool matches);

    tqItemWeakPtr found;
    tqDoc* document;
};

// A radius item of the circle.
class tqDoc::FindEquivalentCircleRadiusVisitor : public tqEquivalentQuantitySearch
{
public:
    FindEquivalentCircleRadiusVisitor(tqDoc* document, const RefCountPtr& circle)
        : tqEquivalentQuantitySearch(document), circle(circle)
    {
    }
    void Visit(tqCircleRadiusAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusConstraint& item, const tqItemWeakPtr& self) override;

private:
    RefCountPtr circle;
};

// A coordinate item whose parent is the point.
class tqDoc::FindEquivalentCoordinateVisitor : public tqEquivalentQuantitySearch
{
public:
    FindEquivalentCoordinateVisitor(tqDoc* document, const RefCountPtr& point)
        : tqEquivalentQuantitySearch(document), point(point)
    {
    }
    void Visit(tqCoordinateAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self) override;

private:
    RefCountPtr point;
};

// A coefficient annotation or measure of the vector. Coefficient
// constraints are not seen: the engine refuses a second equal edge, so a
// request for one always makes its own.
class tqDoc::FindEquivalentVectorVisitor : public tqEquivalentQuantitySearch
{
public:
    FindEquivalentVectorVisitor(tqDoc* document, const RefCountPtr& vector)
        : tqEquivalentQuantitySearch(document), vector(vector)
    {
    }
    void Visit(tqVectorCoefficientAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self) override;

private:
    RefCountPtr vector;
};

// A slope or direction item of the line.
class tqDoc::FindEquivalentDirectionVisitor : public tqEquivalentQuantitySearch
{
public:
    FindEquivalentDirectionVisitor(tqDoc* document, const RefCountPtr& line)
        : tqEquivalentQuantitySearch(document), line(line)
    {
    }
    void Visit(tqDirectionAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self) override;

private:
    RefCountPtr line;
};

// An arc-length annotation or measure of the arc.
class tqDoc::FindEquivalentArcDistanceVisitor : public tqEquivalentQuantitySearch
{
public:
    FindEquivalentArcDistanceVisitor(tqDoc* document, const RefCountPtr& arc)
        : tqEquivalentQuantitySearch(document), arc(arc)
    {
    }
    void Visit(tqArcDistanceAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqArcDistanceMeasure& item, const tqItemWeakPtr& self) override;

private:
    RefCountPtr arc;
};

// A distance item between the two objects, in either order.
class tqDoc::FindEquivalentDistanceVisitor : public tqEquivalentQuantitySearch
{
public:
    FindEquivalentDistanceVisitor(tqDoc* document, const RefCountPtr& first, const RefCountPtr& second)
        : tqEquivalentQuantitySearch(document), first(first), second(second)
    {
    }
    void Visit(tqDistanceAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self) override;

private:
    RefCountPtr first;
    RefCountPtr second;
};

// An angle item on the two lines (either order) with the quadrant, seen
// from the given order. Built without a quadrant it collects: every angle on
// the two lines is found (the last one stays) and the bit of its quadrant
// (2 for the second flag plus 1 for the first) is set in the mask.
class tqDoc::FindEquivalentAngleVisitor : public tqEquivalentQuantitySearch
{
public:
    FindEquivalentAngleVisitor(tqDoc* document, const bzAngleQuadrant& quadrant, const RefCountPtr& first,
                               const RefCountPtr& second)
        : tqEquivalentQuantitySearch(document), quadrant(quadrant), first(first), second(second)
    {
    }
    FindEquivalentAngleVisitor(tqDoc* document, const RefCountPtr& first, const RefCountPtr& second)
        : tqEquivalentQuantitySearch(document), collect(true), first(first), second(second)
    {
    }
    void Visit(tqAngleAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqAngleConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqAngleMeasure& item, const tqItemWeakPtr& self) override;
    int32_t GetQuadrantMask() const { return mask; }

private:
    void Inspect(const tqAngle& item, const tqItemWeakPtr& self);

    bzAngleQuadrant quadrant;
    int32_t mask = 0;
    bool collect = false;
    RefCountPtr first;
    RefCountPtr second;
};

// An angle bisector constraint of the two lines (either order) for the
// quadrant or its vertical opposite, and of the third line when given.
// Built without a quadrant it collects: the last one stays, and the bits of
// its quadrant and of the opposite one are set in the mask.
class tqDoc::FindEquivalentAngleBisectorConstraintVisitor : public tqEquivalentQuantitySearch
{
public:
    FindEquivalentAngleBisectorConstraintVisitor(tqDoc* document, const bzAngleQuadrant& quadrant,
                                                 const RefCountPtr& first, const RefCountPtr& second,
                                                 const RefCountPtr& third = RefCountPtr())
        : tqEquivalentQuantitySearch(document), quadrant(quadrant), first(first), second(second), third(third)
    {
    }
    FindEquivalentAngleBisectorConstraintVisitor(tqDoc* document, const RefCountPtr& first,
                                                 const RefCountPtr& second,
                                                 const RefCountPtr& third = RefCountPtr())
        : tqEquivalentQuantitySearch(document), collect(true), first(first), second(second), third(third)
    {
    }
    void Visit(tqAngleBisectorConstraint& item, const tqItemWeakPtr& self) override;
    int32_t GetQuadrantMask() const { return mask; }

private:
    bzAngleQuadrant quadrant;
    int32_t mask = 0;
    bool collect = false;
    RefCountPtr first;
    RefCountPtr second;
    RefCountPtr third;
};

// Switches a measure between symbolic and real in one step: the old
// measure goes and a new one of the same kind on the same parents takes its
// name, result options, display properties and placement.
class tqDoc::ConvertMeasurementVisitor : public tqItemVisitor
{
public:
    explicit ConvertMeasurementVisitor(tqDoc* document) : document(document) {}

    using tqItemVisitor::Visit;
    void Visit(tqAngleMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqArcDistanceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqAreaMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self) override;

    // The item's placement behaviour; empty when it is gone or not an
    // attached item.
    static std::shared_ptr<tqAttachedItemBehavior> CapturePlacement(const tqItemWeakPtr& item);
    // Gives the new attached item the display properties, and lets its own
    // behaviour take the captured placement; nothing for another item.
    static void ApplyAppearance(const tqDisplayProperties& properties,
                                const std::shared_ptr<tqAttachedItemBehavior>& placement,
                                const tqItemWeakPtr& newItem);
    // The new measure takes the old one's appearance, its symbolic result
    // is updated when it shows one, and the step is committed.
    void Finish(const tqItemWeakPtr& oldItem);

    const tqItemWeakPtr& GetNewMeasurement() const { return newMeasurement; }

private:
    // Opens the step, keeps what the new measure takes over and removes the
    // old one.
    void Capture(tqItem& item, const tqItemWeakPtr& self);
    // Adds the new measure and finishes.
    void Add(const tqItemPtr& measure, const tqItemWeakPtr& oldItem);
    // The record of the new measure on the old one's parents.
    template <class Record> Record MakeRecord(const tqAttachedItem& old) const;

    tqDoc* document;
    std::shared_ptr<tqDocUndo> step;
    tqItemWeakPtr newMeasurement;
    bool real = false;
    tqResultDisplayOptions options;
    tqDisplayProperties properties;
    std::shared_ptr<tqAttachedItemBehavior> placement;
};
