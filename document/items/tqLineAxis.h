#pragma once

#include "document/items/tqLine.h"

// The item of a coordinate axis, drawn as a line; its number says which
// axis it is (0 the first).
class tqLineAxis : public tqLine
{
public:
    tqLineAxis(const RefCountPtr& engineObject, int axisNumber);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 11; }
    int GetKind() const override { return 13; }
    // Always offers the axis units; allows neither visible nor arrowheads.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    wxString GetTypeName() const override;

    int GetAxisNumber() const { return axisNumber; }

private:
    int axisNumber;
};
