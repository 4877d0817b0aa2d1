#pragma once

#include "render/images/relations/tqMemberMarkImage.h"

class tqParallelAnnotation;
class tqParallelConstraint;

// Parallel lines carry open chevrons one after the other along them, all
// pointing the same way; their number tells the parallel groups apart.
class tqParallelImage
{
public:
    // count chevrons from the model point onwards along the direction, tip
    // first, their arms and spacing two character units of the owner's font
    // at 30 degrees to the line.
    static void DrawChevrons(bzDC* dc, tqZoom* zoom, const tqItem& owner, s_point at,
                             const s_vector& direction, int count);
    // The chevrons on a shown straight item, at its midpoint (a line: its
    // reference point). Its direction is turned to agree with the previous
    // one of the same call and, unless it is of zero length, becomes the
    // previous one; direction receives it. The caller starts the previous
    // direction at (0, 0).
    static void DrawLineChevrons(bzDC* dc, tqZoom* zoom, const tqItem& owner, const tqItemPtr& line,
                                 int count, s_vector& previous, s_vector& direction);
};

// Each member carries as many chevrons as the group's number, all members'
// pointing one way.
class tqParallelConstraintImage : public tqMemberMarkImage
{
public:
    using tqMemberMarkImage::tqMemberMarkImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;

protected:
    tqMultiConstraintBase* AsOwnClass(tqItem* item) const override;
    void DrawMember(bzDC* dc, tqZoom* zoom, tqMultiConstraintBase& constraint, const tqItemPtr& member,
                    s_vector& shared) override;
};

// The annotated line carries as many chevrons as the annotation's tick count.
class tqParallelAnnotationImage : public tqLineMarkAnnotationImage
{
public:
    using tqLineMarkAnnotationImage::tqLineMarkAnnotationImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;

protected:
    tqMarkAnnotation* AsOwnClass(tqItem* item) const override;
    void DrawMarks(bzDC* dc, tqZoom* zoom, tqMarkAnnotation& annotation, const tqItemPtr& annotated) override;
};

using tqParallelConstraintItemTarget = tqMemberMarkTarget<tqParallelConstraint>;
using tqParallelAnnotationItemTarget = tqMarkAnnotationTarget<tqParallelAnnotation>;
