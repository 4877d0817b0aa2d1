#pragma once

#include "numeric/s_circle.h"
#include "numeric/s_region.h"
#include "render/images/quantities/tqDistanceImages.h"

class gcircle;
class tqArc;

// The image of an arc's length: the distance image's value text and
// dimension, with the dimension following the arc. On a circle given by
// its centre and a point the dimension is an arc concentric with it, broken
// around the text, with radial extension lines; a label beside the arc's
// range gets two short stubs beyond its ends instead. On the other curves it
// is the curve moved to the label's offset; where neither applies the
// distance image's straight outside form is drawn.
class tqArcDistanceImage : public tqDistanceImage
{
public:
    using tqDistanceImage::tqDistanceImage;

    bool DrawInside(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor, const wxRect& label) override;
    // Nothing about a circle, whose every form DrawInside draws; the
    // straight form otherwise.
    void DrawOutside(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor, const wxRect& label) override;

    // The measured arc while it lives; null for any other item.
    static tqArc* GetArcItem(const tqItem& item);
    // The engine circle the arc lies on when it is one given by its centre
    // and a point, else null.
    static gcircle* GetArcCircle(const tqItem& item);
    // Whether the label lies within the arc's range of angles: the whole
    // dimension arc then, else the stubs.
    bool DrawCircularArcLength(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor, const wxRect& label);
    // Draws the dimension arc from e1 to e2 on the circle around the label
    // box, broken where it crosses the box; false, drawing nothing, when it
    // crosses the box fewer than twice.
    static bool DrawArcAroundLabel(bzDC* dc, tqZoom* zoom, const s_region& box, const s_circle& circle,
                                   const s_point& e1, const s_point& e2, const s_point& centre, ZRReal t1,
                                   ZRReal t2, ZRReal tLabel);
    // The arc's curve at the label's offset between the arc's ends; false,
    // drawing nothing, when the arc's curve is of no kind it can follow.
    bool DrawCurveArcLength(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor);
};

// The polar angle of the point about the circle's centre, in [0, 2 pi).
ZRReal AngleAroundCentre(const s_circle& circle, const s_point& point);
// The circle's point at the polar angle about its centre.
s_point PointOnCircleAtAngle(const s_circle& circle, ZRReal angle);

// Measures: the arrowheads in the measures' colour; the text renames.
class tqArcDistanceMeasureImage : public tqArcDistanceImage
{
public:
    using tqArcDistanceImage::tqArcDistanceImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetLabelFlags() const override { return LABEL_NAME | LABEL_CENTRED; }
};

// Annotations: the typed formula as the text, edited in place.
class tqArcDistanceAnnotationImage : public tqArcDistanceImage
{
public:
    using tqArcDistanceImage::tqArcDistanceImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    wxRect DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                         DrawAttributes& attributes) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    int GetLabelFlags() const override { return LABEL_CENTRED; }
};

// The target of an arc-length annotation's parts: only the text edits.
class tqArcDistanceAnnotationTarget : public tqTextPartTarget
{
public:
    using tqTextPartTarget::tqTextPartTarget;
};
