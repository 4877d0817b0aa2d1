#pragma once

#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/labels/tqResultImage.h"
#include "render/svg/SvgSymbolCache.h"

#include <vector>

class tqMechanicsInput;

// What the images of the mechanics inputs share: the value text is
// sub-part 1, a centred plain value that edits in place, drawn clear of the
// item's symbol.
class tqMechanicsInputImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    int GetValueSubpart() const override { return 1; }
    int GetLabelFlags() const override { return LABEL_CENTRED; }

protected:
    // The value as sub-part 1, its centre along the unit direction clear
    // pixels plus half its diagonal from the anchor, moved by the item's
    // label offset from the model point.
    void DrawValueBeside(bzDC* dc, tqZoom* zoom, tqMechanicsInput& item, const s_point& anchor,
                         const s_vector& direction, int clear, const s_point& model);

private:
    tqResultImage label;
};

// The images of the mechanics inputs that put one value on one parent.
//
// Applied forces and torques: a filled symbol of fixed size
// on the screen (an arrow whose tip touches the point of application, or two
// curved arrows about the middle of the body) as sub-part 2 and the value
// text as sub-part 1. Symbol and text alike open the value's editor, and a
// typed value is checked by nothing here but the edit's own parse.
class tqAppliedForceImage : public tqMechanicsInputImage
{
public:
    using tqMechanicsInputImage::tqMechanicsInputImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    // The arrow, tip at the origin pointing along +x, one unit long, drawn
    // through the transform with the current pen and brush.
    static void DrawArrowSymbol(bzDC* dc, const transform& toDevice);
    // The arrow's one polygon in symbol units.
    static const std::vector<ShapePolygon>& ArrowShape();
};

class tqAppliedTorqueImage : public tqMechanicsInputImage
{
public:
    using tqMechanicsInputImage::tqMechanicsInputImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    // One curved arrow about the origin, between the radii 0.4 and 0.6, its
    // head at 45 degrees; drawn as the force's arrow.
    static void DrawTorqueSymbol(bzDC* dc, const transform& toDevice);
    static const std::vector<ShapePolygon>& TorqueShape();
};

// The targets of forces and torques stand for the whole item (sub-part -1)
// and always answer the request to edit the value.
class tqAppliedForceTarget : public tqValueTarget
{
public:
    using tqValueTarget::tqValueTarget;
};

class tqAppliedTorqueTarget : public tqValueTarget
{
public:
    using tqValueTarget::tqValueTarget;
};

// The images of masses and moments: a filled disc on the point, or a filled
// capsule along the body, as sub-part 2, sized by the category's point size
// in widths of "X"; the value centred clear of it as sub-part 1, moved by
// the item's label offset alone. Any sub-part edits the value in place.
class tqMassImage : public tqMechanicsInputImage
{
public:
    using tqMechanicsInputImage::tqMechanicsInputImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    // The disc of radius |r| about the centre in the current pen and brush.
    static void DrawMassSymbol(bzDC* dc, const s_point& centre, int r);
};

class tqMomentImage : public tqMechanicsInputImage
{
public:
    using tqMechanicsInputImage::tqMechanicsInputImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    // The capsule about c along the unit vector u: a straight part of
    // length L between two round ends of radius r, made of two filled Bezier
    // lobes, one either side of the axis.
    static void DrawMomentSymbol(bzDC* dc, const s_point& c, int r, const s_vector& u, double length);
};

class tqMassTarget : public tqValueTarget
{
public:
    using tqValueTarget::tqValueTarget;
};

class tqMomentTarget : public tqValueTarget
{
public:
    using tqValueTarget::tqValueTarget;
};
