#pragma once

#include "document/items/tqLine.h"

class gsegment;

// The item of a segment between two points.
class tqLineSegment : public tqLine
{
public:
    explicit tqLineSegment(const RefCountPtr& engineObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    wxString GetTypeName() const override;
    // The segment's end points; none when the engine object is not a segment.
    gobject* GetFirstPoint() const override;
    gobject* GetSecondPoint() const override;

    // Whether the engine object is a segment between p and q, in either
    // order; an object that is not a point never matches.
    bool IsBetween(const gobject* p, const gobject* q) const;
    // Whether the other item's engine object is a segment between the same
    // two points; a vector over them is not.
    bool HasSameEnds(const tqItem& other) const;

protected:
    // Whether the segment (or vector) has both ends and they are the point
    // objects p and q in either order.
    static bool EndsAre(const gsegment* segment, const gobject* p, const gobject* q);
};
