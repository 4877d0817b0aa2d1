#pragma once

#include "document/items/tqItem.h"
#include "numeric/s_line.h"

class gobject;

// The base of the items of straight objects: segments, vectors, infinite
// lines and axes. It holds the engine line (a line, segment or vector
// vertex) and answers the numeric questions that painters, attachments,
// writers and searches ask of any straight item; nothing is cached, every
// query reads the engine object as it is now.
class tqLine : public tqItem
{
public:
    // Where LocatePointAlong finds a point.
    enum Location
    {
        BetweenEnds = 0,
        AtSecondEnd = 1,
        AtFirstEnd = 2,
        BeyondSecondEnd = 3,
        BeyondFirstEnd = 4,
    };

    explicit tqLine(const RefCountPtr& engineObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 1; }
    int GetKind() const override { return 6; }
    int GetSecondaryKind() const override { return GetKind(); }
    // All properties but the arrowheads' switch.
    void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const override;
    RefCountPtr GetEngineObject() const override { return engineObject; }
    // The engine line's own representative point: the foot of its reference
    // point, or the middle of a segment; false for an object that is not
    // straight.
    bool GetPosition(s_point& position) const override;

    // The engine objects of the defining points, or null; a plain line has
    // none.
    virtual gobject* GetFirstPoint() const;
    virtual gobject* GetSecondPoint() const;

    bool GetFirstPointCoordinates(s_point& out) const;
    bool GetSecondPointCoordinates(s_point& out) const;
    // The engine object's line a*x + b*y + c = 0; the line x = 0 when the
    // object is not straight.
    s_line GetNumericLine() const;
    // (b, -a) of the numeric line.
    s_vector GetDirection() const;
    // The position of the one defining point both items share; false when
    // they share none or both.
    bool GetCommonEndPoint(const tqLine& other, s_point& out) const;
    // The common end point, else the meeting point of the two lines; false
    // for parallel lines, and then out is untouched.
    bool IntersectWith(const tqLine& other, s_point& out) const;
    // Where the point lies with respect to the defining points (Location);
    // a point at the second end wins over any finding at the first.
    int LocatePointAlong(const s_point& point, double tolerance) const;

private:
    RefCountPtr engineObject;
};
