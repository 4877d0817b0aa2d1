#pragma once

#include "document/items/tqItemVisitor.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"
#include "view/core/tqDrawView.h"

#include <memory>
#include <vector>

class bzDC;
class tqAttachedItem;

// Finds what hangs on one point: its label's place and the coordinate,
// pin-reaction and velocity/acceleration items that share the room about
// it. When several labels hang on the point, the last one visited counts.
class PointDistributeScanVisitor : public tqItemVisitor
{
public:
    explicit PointDistributeScanVisitor(const tqItemWeakPtr& point);

    void Visit(tqLabel& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqPinReactionMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqVelocityAccelerationMeasure& item, const tqItemWeakPtr& self) override;

    s_point labelPosition{0, 0};
    bool foundLabel = false;
    tqItemWeakPtr point;
    tqItemPtr lockedPoint;
    RefCountPtr pointObject;
    std::vector<tqItemWeakPtr> found;

private:
    bool HangsOnPoint(const tqAttachedItem& item) const;
    void Collect(tqAttachedItem& item, const tqItemWeakPtr& self);
};

// Turns one item about the centre to the angle, keeping its distance from
// the centre; an item lying on the centre goes to the fallback radius.
class PointDistributePlaceVisitor : public tqItemVisitor
{
public:
    PointDistributePlaceVisitor(const s_point& centre, ZRReal fallbackRadius, ZRReal angle)
        : centre(centre), fallbackRadius(fallbackRadius), angle(angle)
    {
    }

    void Visit(tqCoordinateAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqPinReactionMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqVelocityAccelerationMeasure& item, const tqItemWeakPtr& self) override;
    void PlaceAt(tqAttachedItem& item);

    s_point centre;
    ZRReal fallbackRadius;
    ZRReal angle;
};

// Draws, for every selected item, the incidence that would join the item
// being drawn to it.
class tqDrawView::DrawIncidenceToSelectedVisitor : public tqItemVisitor
{
public:
    DrawIncidenceToSelectedVisitor(tqItemImage* image, const s_line& line, tqDrawView* view, bzDC* dc,
                                   const tqItemWeakPtr& drawn)
        : image(image), line(line), view(view), dc(dc), drawn(drawn)
    {
    }
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;

    tqItemImage* image;
    s_line line;
    tqDrawView* view;
    bzDC* dc;
    tqItemWeakPtr drawn;
};

// Lists every attached item in visiting order.
class tqDrawView::GetAttachedItemListVisitor : public tqItemVisitor
{
public:
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;

    std::vector<tqItemWeakPtr> items;
};
