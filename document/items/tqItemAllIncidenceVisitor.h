#pragma once

#include "algebra/base/RefCountObject.h"
#include "document/items/tqItemVisitor.h"

// Turns the items into a stream of point-on-curve relations: a circle's
// radius point on the circle, an incidence's point on its curve, a
// segment's or vector's end points on it and a proportional point on its
// path. A derived class receives each relation in OnIncidence, including
// relations with an empty handle, which it ignores.
class tqItemAllIncidenceVisitor : public tqItemVisitor
{
public:
    using tqItemVisitor::Visit;

    // A circle's radius point on it; a segment's and a vector's two end
    // points on it.
    void Visit(tqCircle& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineSegment& item, const tqItemWeakPtr& self) override;
    void Visit(tqVector& item, const tqItemWeakPtr& self) override;
    // An incidence's point on its curve; a proportional point on its path.
    void Visit(tqIncidence& item, const tqItemWeakPtr& self) override;
    void Visit(tqPointProportional& item, const tqItemWeakPtr& self) override;

    // The point object lies on the other object.
    virtual void OnIncidence(const RefCountPtr& point, const RefCountPtr& onObject) = 0;
};
