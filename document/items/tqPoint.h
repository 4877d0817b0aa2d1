#pragma once

#include "document/items/tqItem.h"

// The item of a point of the figure: free, constructed or an image. The
// point itself is a point vertex of the constraint engine; the item keeps a
// counted handle to it and reads the position from it at every query, so it
// follows every solve without being told.
class tqPoint : public tqItem
{
public:
    // Keeps a copy of the handle (possibly empty) for the item's life.
    explicit tqPoint(const RefCountPtr& engineObject);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 0; }
    int GetKind() const override { return PointKind; }
    int GetSecondaryKind() const override { return PointKind; }
    RefCountPtr GetEngineObject() const override { return engineObject; }
    // The engine point's coordinates; false, and the output untouched, for
    // an empty handle.
    bool GetPosition(s_point& position) const override;
    wxString GetTypeName() const override;
    // Another point item at the same place; never the item itself.
    bool IsEquivalent(const tqItemWeakPtr& other) const override;

    // Whether the given engine point lies on this item's point: their
    // distance is exactly 0, which the square root's radicand threshold
    // gives for points less than 1e-6 apart. An empty handle stands for the
    // origin on either side.
    bool CoincidesWith(const RefCountPtr& otherPoint) const;

private:
    RefCountPtr engineObject;
};
