#pragma once

#include "document/core/tqDoc.h"
#include "document/items/tqItemVisitor.h"

class tqResultDisplayOptions;

// Adds, for a quantity or equation constraint, the measure of the same
// quantity on the same parents, through the document's adding operations
// (so an existing equivalent item is reused). The new measure takes the
// constraint's display properties and label place. Other items are left
// alone and Handled stays false.
class tqDoc::AddEquivalentMeasurementVisitor : public tqItemVisitor
{
public:
    AddEquivalentMeasurementVisitor(tqDoc* document, int valueMode) : document(document), valueMode(valueMode)
    {
    }

    void Visit(tqAngleConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqEquationConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientConstraint& item, const tqItemWeakPtr& self) override;

    // The options of the new measure: shown on the diagram with its name,
    // not in the output window, asking for the name the constraint's value
    // gives (a plain variable's name; for a point or vector of two variables
    // b_x and b_y, or b_{kx} and b_{ky}, the name b or b_k).
    static tqResultDisplayOptions MakeDisplayOptions(const SymExpression& value);

    bool Handled() const { return handled; }

private:
    // Copies the constraint's settings onto the new measure and starts its
    // symbolic result.
    void Finish(const tqItemWeakPtr& measure, const tqItemWeakPtr& constraint);

    tqDoc* document;
    bool handled = false;
    int valueMode;
};

// Adds, for a quantity or equation measure, the constraint of the same
// quantity on the same parents with a fresh symbolic value named by the
// engine's name generators. GetConstraint answers the item made or found.
// Area, perimeter, arc length and mechanics measures make nothing.
class tqDoc::AddEquivalentConstraintVisitor : public tqItemVisitor
{
public:
    explicit AddEquivalentConstraintVisitor(tqDoc* document) : document(document) {}

    void Visit(tqAngleMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqEquationMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self) override;

    const tqItemWeakPtr& GetConstraint() const { return constraint; }

private:
    void Finish(const tqItemWeakPtr& made, const tqItemWeakPtr& measure);

    tqDoc* document;
    tqItemWeakPtr constraint;
};
