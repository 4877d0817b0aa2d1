#pragma once

#include "document/items/tqLineSegment.h"

// The item of a vector: a segment directed from its first point to its
// second.
class tqVector : public tqLineSegment
{
public:
    explicit tqVector(const RefCountPtr& engineObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 32; }
    wxString GetTypeName() const override;
    // The vector's end points; none when the engine object is not a vector.
    gobject* GetFirstPoint() const override;
    gobject* GetSecondPoint() const override;

    // Whether the engine object is a vector between p and q, in either order.
    bool IsBetween(const gobject* p, const gobject* q) const;
};
