#pragma once

#include "document/items/quantities/tqQuantity.h"
#include "document/items/quantities/tqQuantityRoles.h"

// The area or the perimeter of a region: a polygon, a regular n-gon, a
// circle or another closed curve the engine can measure (a conic's area).
// Both exist only as measures: there is no constraint or annotation of
// them, and they give plots and tables no value. The label sits at a point
// of its own beside the region, its only parent.
class tqAreaPerimeterMeasure : public tqQuantityMeasure<tqQuantity>
{
public:
    // What a new area or perimeter measure is made from: a measure's record
    // whose first item is the region.
    using Record = tqQuantityMeasureRecord;

    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    int GetValueCount() const override { return 0; }
    // Shown as a value text beside the region, never as a formula.
    int GetResultExpressionCount() const override { return 0; }
    bool IsExtentResult() const override { return true; }
    // The context menu never offers it.
    bool CanConvertToConstraint() const override { return false; }
    // The value of the region as drawn: a polygon, circle or n-gon item
    // gives its own; any other region the number the engine gave at the
    // last symbolic update (0 before one).
    ZRReal GetNumericValue() const override;
    // Symbolic mode: the exact value, evaluated or kept as input as every
    // measure does; real mode: the engine's number as the complete result,
    // renewed at every update, since a real measure keeps no input.
    bool UpdateSymbolicResult(EngineFacade& facade) override;

    tqItemWeakPtr GetRegion() const { return GetParent(0); }
    // Empty when the region is gone or has none.
    RefCountPtr GetRegionEngineObject() const;

protected:
    explicit tqAreaPerimeterMeasure(const Record& record);

    bool MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value) override;
    // The measure of the drawn region from the facade, exact and as a
    // number.
    virtual SymScalar MeasureExact(EngineFacade& facade, const RefCountPtr& region) const = 0;
    virtual ZRReal MeasureNumber(EngineFacade& facade, const RefCountPtr& region) const = 0;
    // True for the area, false for the perimeter.
    virtual bool IsArea() const = 0;

private:
    ZRReal engineValue{0};
};

class tqAreaMeasure : public tqAreaPerimeterMeasure
{
public:
    explicit tqAreaMeasure(const Record& record);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;

protected:
    SymScalar MeasureExact(EngineFacade& facade, const RefCountPtr& region) const override;
    ZRReal MeasureNumber(EngineFacade& facade, const RefCountPtr& region) const override;
    bool IsArea() const override { return true; }
};

class tqPerimeterMeasure : public tqAreaPerimeterMeasure
{
public:
    explicit tqPerimeterMeasure(const Record& record);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;

protected:
    SymScalar MeasureExact(EngineFacade& facade, const RefCountPtr& region) const override;
    ZRReal MeasureNumber(EngineFacade& facade, const RefCountPtr& region) const override;
    bool IsArea() const override { return false; }
};

// Which kind of region an item is, by its class: 1 polygon, 2 circle, 3
// n-gon, 0 any other item.
int RegionItemKind(tqItem& item, const tqItemWeakPtr& self);
