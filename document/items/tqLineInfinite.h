#pragma once

#include "document/items/tqLine.h"

// The item of an infinite line.
class tqLineInfinite : public tqLine
{
public:
    explicit tqLineInfinite(const RefCountPtr& engineObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    // Everything but the arrows' placement and style: an infinite line may
    // still show arrowheads.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    // The stored anchor, when one is set.
    bool GetAnchor(s_point& anchor) const override;
    wxString GetTypeName() const override;
    // Another infinite line on the same points with the same orientation of
    // its normal, within 1e-8.
    bool IsEquivalent(const tqItemWeakPtr& other) const override;
};
