#pragma once

#include "render/images/relations/tqMemberMarkImage.h"

class tqCongruenceAnnotation;
class tqCongruenceConstraint;

// Congruent segments carry the same number of ticks across them, so
// congruence groups are told apart by their tick counts.
class tqCongruenceImage
{
public:
    // count ticks across the direction about the point, each two character
    // units of the item's font long and one unit apart: odd counts centred
    // on the point, even ones half a unit towards the direction.
    static void DrawTicks(bzDC* dc, tqZoom* zoom, const tqItem& item, s_point at, s_vector direction,
                          int count);
};

// Each member carries as many ticks as the group's number, with the
// constraint's icon at its midpoint.
class tqCongruenceConstraintImage : public tqMemberMarkImage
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

// The annotated item carries as many ticks as the annotation's tick count,
// with the icon at its midpoint.
class tqCongruenceAnnotationImage : public tqLineMarkAnnotationImage
{
public:
    using tqLineMarkAnnotationImage::tqLineMarkAnnotationImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;

protected:
    tqMarkAnnotation* AsOwnClass(tqItem* item) const override;
    void DrawMarks(bzDC* dc, tqZoom* zoom, tqMarkAnnotation& annotation, const tqItemPtr& annotated) override;
};

using tqCongruenceConstraintItemTarget = tqMemberMarkTarget<tqCongruenceConstraint>;
using tqCongruenceAnnotationItemTarget = tqMarkAnnotationTarget<tqCongruenceAnnotation>;
