#include "document/items/quantities/tqAreaPerimeterMeasure.h"

#include "document/items/tqPointAttachment.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/graph_kind.h"

#include <numbers>
#include <wx/intl.h>

namespace
{
// Tells the region classes apart without needing their definitions.
class RegionKindVisitor : public tqItemVisitor
{
public:
    using tqItemVisitor::Visit;
    void Visit(tqPolygon&, const tqItemWeakPtr&) override { kind = 1; }
    void Visit(tqCircle&, const tqItemWeakPtr&) override { kind = 2; }
    void Visit(tqNgon&, const tqItemWeakPtr&) override { kind = 3; }

    int kind = 0;
};
} // namespace

int RegionItemKind(tqItem& item, const tqItemWeakPtr& self)
{
    RegionKindVisitor visitor;
    item.Accept(visitor, self);
    return visitor.kind;
}

tqAreaPerimeterMeasure::tqAreaPerimeterMeasure(const Record& record) : tqQuantityMeasure(record)
{
    SetParent(record.first, 0);
    SetBehavior(std::make_shared<tqPointAttachment>());
}

void tqAreaPerimeterMeasure::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqQuantity::GetPropertyMasks(added, kept);
    added |= PropertySelector(DP_DECIMAL_DIGITS);
}

RefCountPtr tqAreaPerimeterMeasure::GetRegionEngineObject() const
{
    const tqItemPtr region = GetRegion().lock();
    return region ? region->GetEngineObject() : RefCountPtr();
}

ZRReal tqAreaPerimeterMeasure::GetNumericValue() const
{
    const tqItemWeakPtr self = GetRegion();
    const tqItemPtr region = self.lock();
    if (!region)
        return ZRReal(0);
    const RefCountPtr handle = region->GetEngineObject();
    const gobject* object = gobject_ptr_object(handle);
    if (object == nullptr)
        return ZRReal(0);
    switch (RegionItemKind(*region, self))
    {
    case 1:
        if (const auto* polygon = dynamic_cast<const gcurvilinear_polygon*>(object))
            return IsArea() ? polygon->area() : polygon->perimeter();
        return ZRReal(0);
    case 2:
        if (object->kind_code() == graph_kind::gcircle)
        {
            const double r = object->get_circle().radius.Value();
            return ZRReal(IsArea() ? std::numbers::pi * r * r : 2 * std::numbers::pi * r);
        }
        return ZRReal(0);
    case 3:
        if (const auto* ngon = dynamic_cast<const gngon*>(object))
            return IsArea() ? ngon->area() : ngon->perimeter();
        return ZRReal(0);
    default:
        // A conic region: what the engine measured, as the exact side takes
        // it, rather than a 0 that would pass for a complete result.
        return engineValue;
    }
}

bool tqAreaPerimeterMeasure::UpdateSymbolicResult(EngineFacade& facade)
{
    if (GetCalculationMode() == 0)
        return tqQuantityMeasure::UpdateSymbolicResult(facade);
    const RefCountPtr object = GetRegionEngineObject();
    if (!object)
        return false;
    engineValue = MeasureNumber(facade, object);
    SymbolicResult().SetCompleteResult(tqValueObjectPtr(SymExpression(SymScalar(engineValue)), 0));
    return true;
}

bool tqAreaPerimeterMeasure::MakeExactValue(EngineFacade& facade, tqValueObjectPtr& value)
{
    const RefCountPtr object = GetRegionEngineObject();
    if (!object)
        return false;
    const SymScalar exact = MeasureExact(facade, object);
    engineValue = exact.Value();
    value = tqValueObjectPtr(SymExpression(exact), 0);
    return true;
}

tqAreaMeasure::tqAreaMeasure(const Record& record) : tqAreaPerimeterMeasure(record) {}

void tqAreaMeasure::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqAreaMeasure::GetTypeName() const
{
    return wxGetTranslation("area");
}

SymScalar tqAreaMeasure::MeasureExact(EngineFacade& facade, const RefCountPtr& region) const
{
    return facade.MeasureArea(region);
}

ZRReal tqAreaMeasure::MeasureNumber(EngineFacade& facade, const RefCountPtr& region) const
{
    return facade.AreaValue(region);
}

tqPerimeterMeasure::tqPerimeterMeasure(const Record& record) : tqAreaPerimeterMeasure(record) {}

void tqPerimeterMeasure::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqPerimeterMeasure::GetTypeName() const
{
    return wxGetTranslation("perimeter");
}

SymScalar tqPerimeterMeasure::MeasureExact(EngineFacade& facade, const RefCountPtr& region) const
{
    return facade.MeasurePerimeter(region);
}

ZRReal tqPerimeterMeasure::MeasureNumber(EngineFacade& facade, const RefCountPtr& region) const
{
    return facade.PerimeterValue(region);
}
