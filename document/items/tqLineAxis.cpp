#include "document/items/tqLineAxis.h"

#include "document/items/tqItemVisitor.h"

tqLineAxis::tqLineAxis(const RefCountPtr& engineObject, int axisNumber)
    : tqLine(engineObject), axisNumber(axisNumber)
{
}

void tqLineAxis::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

void tqLineAxis::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    tqLine::GetPropertyMasks(added, kept);
    added = PropertySelector(DP_AXIS_UNITS);
    kept &= ~PropertySelector(DP_VISIBLE);
}

wxString tqLineAxis::GetTypeName() const
{
    return "axis line";
}
