#pragma once

#include "document/items/tqItem.h"
#include "document/items/tqItemVisitor.h"
#include "view/generators/tqItemGenerator.h"

// The first placement of new attached items, one rule per kind of item, so
// that a new label, constraint, measure or annotation starts where it can be
// read. Every rule changes only the new item's placement data and does
// nothing when what it needs is missing.
namespace PlacementRules
{
// An item with a single parent goes to the parent's anchor, when it has one.
void PlaceByDefault(tqDrawView& view, const tqItemWeakPtr& item);
// An angle's radius grows with the angle, in whole pixels of its value font.
void PlaceAngle(tqDrawView& view, const tqItemWeakPtr& item);
// The items about the first parent point are spread out again.
void PlaceCoordinate(tqDrawView& view, const tqItemWeakPtr& item);
// A direction sits at its line's anchor.
void PlaceDirection(tqDrawView& view, const tqItemWeakPtr& item);
// A distance sits on the emptier side of its two parents, an eighth of
// their distance away; an arc length 28 pixels outside its arc's middle.
void PlaceDistance(tqDrawView& view, const tqItemWeakPtr& item);
// A point proportion starts at a sixth of a half turn.
void PlaceProportion(tqDrawView& view, const tqItemWeakPtr& item);
// A function's equation hangs on the curve point at its anchor.
void PlaceEquation(tqDrawView& view, const tqItemWeakPtr& item);
// A pin reaction or a velocity of a point joins the items spread about
// the point; of anything else it goes to the parent's anchor.
void PlacePinReaction(tqDrawView& view, const tqItemWeakPtr& item);
void PlaceVelocity(tqDrawView& view, const tqItemWeakPtr& item);

// How far outside the middle of its arc an arc length sits, in pixels.
inline constexpr int ArcLengthGapPixels = 28;
} // namespace PlacementRules

// Votes for the side of a new distance between two points that fewer of the
// segments at its ends lie on: -1 the right side (seen from the first point
// towards the second), +1 the left, 0 a tie or unreadable points.
class tqDrawView::DistanceGenerator::ChooseSideVisitor : public tqItemVisitor
{
public:
    ChooseSideVisitor(const tqItemWeakPtr& first, const tqItemWeakPtr& second);

    void Visit(tqLineSegment& item, const tqItemWeakPtr& self) override;
    int GetVote() const;

private:
    static bool Coincide(const s_point& a, const s_point& b);

    bool valid = false;
    s_point ends[2] = {s_point(0, 0), s_point(0, 0)};
    double directionX = 0;
    double directionY = 0;
    int leftCount = 0;
    int rightCount = 0;
};
