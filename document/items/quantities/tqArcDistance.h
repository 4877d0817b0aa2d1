#pragma once

#include "document/items/quantities/tqDistance.h"

// The length of an arc between two objects. On an arc of a circle the arc is
// the item's only parent and the label follows the curve; on another curve
// the two objects stay the first parents, placed as a distance, and the arc
// is the third. There is no arc-length constraint.
class tqArcDistance : public tqDistance
{
public:
    tqArcDistance(const tqItemWeakPtr& first, const tqItemWeakPtr& second, const tqItemWeakPtr& arc);

    wxString GetTypeName() const override;
    // The arc's first end point for index 0 and its second for index 1;
    // (0, 0) otherwise or without the arc.
    s_point GetEndPoint(int index) const override;

    tqItemWeakPtr GetArc() const { return arc; }
    // Empty when the arc is gone.
    RefCountPtr GetArcEngineObject() const;

private:
    tqItemWeakPtr arc;
};

// The exact length of an arc; in real mode the length the engine gives
// for the drawn arc, renewed at every symbolic update.
class tqArcDistanceMeasure : public tqQuantityMeasure<tqArcDistance>
{
public:
    // What a new arc-length measure is made from: a measure's record with
    // the two objects, and the arc.
    struct Record : tqQuantityMeasureRecord
    {
        tqItemWeakPtr arc;
    };

    explicit tqArcDistanceMeasure(const Record& record);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    bool IsExtentResult() const override { return true; }
    // The context menu never offers it.
    bool CanConvertToConstraint() const override { return false; }
    // The length the engine gave at the last symbolic update.
    ZRReal GetNumericValue() const override { return numericLength; }
    // Symbolic mode: the exact length, evaluated or kept as input as every
    // measure does; real mode: the engine's number as the complete result.
    bool UpdateSymbolicResult(EngineFacade& facade) override;

protected:
    bool MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value) override;

private:
    ZRReal numericLength{0};
};

// An arc-length label typed by the user; unlike the other quantity
// annotations it keeps decimal digits.
class tqArcDistanceAnnotation : public tqQuantityAnnotation<tqArcDistance>
{
public:
    tqArcDistanceAnnotation(const tqItemWeakPtr& first, const tqItemWeakPtr& second, const tqItemWeakPtr& arc,
                            const RefCountPtr& labelObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
};
