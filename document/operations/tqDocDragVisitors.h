#pragma once

#include "document/core/tqDoc.h"
#include "document/items/tqItemVisitor.h"

class tqAngle;

// At the end of a drag: an angle annotation or measure whose lines swung to
// another of their four angles takes it when no other angle item over the
// same lines shows it, else keeps its own (an angle constraint through
// "Set Angle Constraint Value"); an angle measure whose lines
// turned over asks for its result again. Renew tells that symbolic results
// must be renewed.
class tqDoc::OnDragEndVisitor : public tqItemVisitor
{
public:
    explicit OnDragEndVisitor(tqDoc* document) : document(document) {}
    using tqItemVisitor::Visit;
    void Visit(tqAngleAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqAngleMeasure& item, const tqItemWeakPtr& self) override;
    // An angle constraint takes the pending quadrant through the document,
    // which refuses one that another angle item shows.
    void Visit(tqAngleConstraint& item, const tqItemWeakPtr& self) override;
    bool Renew() const { return renew; }

private:
    void TakePendingQuadrant(tqAngle& item, const tqItemWeakPtr& self);

    tqDoc* document;
    bool renew = false;
};
