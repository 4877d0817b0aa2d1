#pragma once

#include "document/items/tqLine.h"

// The item of a coordinate axis, drawn as a line; its number says which
// axis it is (0 the first).
class tqLineAxis : public tqLine
{
public:
    // The priority order's kind of the axes, which no other item has.
    static constexpr int Kind = 13;

    tqLineAxis(const RefCountPtr& engineObject, int axisNumber);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 11; }
    int GetKind() const override { return Kind; }
    // Always offers the axis units; allows neither visible nor arrowheads.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    wxString GetTypeName() const override;

    int GetAxisNumber() const { return axisNumber; }

private:
    int axisNumber;
};
