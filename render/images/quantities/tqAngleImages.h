#pragma once

#include "document/items/quantities/tqAngle.h"
#include "numeric/s_vector.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/labels/tqResultImage.h"
#include "render/images/quantities/tqQuantityPartTargets.h"

#include <memory>

struct DrawAttributes;

// The device points of one angle mark, each rounded to a whole pixel. The
// arc runs from arcStart to arcEnd about the vertex; when split, the mark is
// two short arcs outside the legs (the second from arc2Start to arc2End)
// with arrowheads pointing in. The arrow references lie on the arc's circle
// a little inside each tip and only aim the arrowheads.
struct tqAngleMarkGeometry
{
    s_point vertex{0, 0};
    s_point leg1End{0, 0};
    s_point leg2End{0, 0};
    s_point arcStart{0, 0};
    s_point arcEnd{0, 0};
    s_point arc2Start{0, 0};
    s_point arc2End{0, 0};
    s_point arrowRef1{0, 0};
    s_point arrowRef2{0, 0};
    bool split = false;
};

// The image of an angle between two lines: two short legs from the vertex,
// an arc between them (or, when the angle is too narrow for the arc, two
// short arcs outside the legs with inward arrowheads), congruence marks and
// the value text. The main mark is sub-part 1, the value text sub-part 2;
// while the label is dragged about the vertex, the mark of the turned legs
// is drawn as well under sub-part 0. The subclasses differ in the text, the
// pen's category, the targets and the checks of typed values.
class tqAngleImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    // The selection colour on the mark when the mark is selected, on the
    // text when the text is; never on the turned mark.
    bool GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width, wxColour* colour) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetLabelFlags() const override { return 0; }

    // The value text, then unless the symbol is hidden the mark, drawn with
    // the line pen of the category.
    void DrawAngle(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, int penCategory);
    // The arc's model radius before the placement's offsets: four character
    // widths, and room for the congruence marks; 0 without a transform.
    ZRReal GetMarkRadius(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item);
    // The mark for the legs of the frame mode (0 current, 1 turned by the
    // label's drag, 2 the angle the drag points into). Keeps the choice of
    // outside arcs on the item, so that it changes only once the leg ends
    // are clearly nearer or farther than the arcs need. False, the geometry
    // untouched, when the lines give no mark.
    bool ComputeMarkGeometry(bzDC* dc, tqAngle* item, tqZoom* zoom, ZRReal radius,
                             tqAngleMarkGeometry& geometry, int frameMode);
    void DrawMark(const tqAngleMarkGeometry& geometry, bzDC* dc, tqAngle* item, tqZoom* zoom, int charWidth);
    // count - 1 arcs beside the main one, alternately inside and outside
    // it, one character width apart.
    void DrawCongruenceArcs(const tqAngleMarkGeometry& geometry, bzDC* dc, tqAngle* item, tqZoom* zoom,
                            int charWidth, int count);
    // count radial strokes across the arc, centred in it.
    void DrawCongruenceTicks(const tqAngleMarkGeometry& geometry, bzDC* dc, tqAngle* item, tqZoom* zoom,
                             int charWidth, int count);
    // Draws the value text under sub-part 2 and answers its device
    // rectangle, empty when nothing was drawn. Gives the item the label's
    // distance from the vertex and its size first, so the label is placed
    // clear of the mark.
    virtual wxRect DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                 DrawAttributes& attributes);

protected:
    // Where the label stands: the placement's anchor, or between the
    // lines when they do not meet.
    static s_point LabelAnchor(const tqAngle& angle);
    // The label's distance and size, in model units, for the placement.
    void StoreLabelGeometry(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, tqAngle& angle,
                            const wxSize& size);

    tqResultImage label;
};

// Annotations: the typed formula as the text, edited in place.
class tqAngleAnnotationImage : public tqAngleImage
{
public:
    using tqAngleImage::tqAngleImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 2; }
    int GetLabelFlags() const override { return LABEL_CENTRED; }
    wxRect DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                         DrawAttributes& attributes) override;
};

// Constraints: the text edits the value, which is checked before it
// applies.
class tqAngleConstraintImage : public tqAngleImage
{
public:
    using tqAngleImage::tqAngleImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 2; }
    int ValidateValue(tqDoc* doc, const tqItemWeakPtr& item, const SymExpression& value,
                      bool strict) override;
    int GetLabelFlags() const override { return LABEL_CENTRED; }
};

// Measures: drawn in the measures' colour; the text renames.
class tqAngleMeasureImage : public tqAngleImage
{
public:
    using tqAngleImage::tqAngleImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetLabelFlags() const override { return LABEL_NAME | LABEL_CENTRED; }
};

// A part of an angle: the mark (sub-part 1) and the value text (sub-part 2) are
// selected each on its own; any other sub-part stands for both.
class tqAngleItemTarget : public tqQuantityPartTarget<tqAngle>
{
public:
    using tqQuantityPartTarget::tqQuantityPartTarget;
};

class tqAngleAnnotationTarget : public tqQuantityTextTarget<tqAngleItemTarget>
{
public:
    using tqQuantityTextTarget::tqQuantityTextTarget;
};

class tqAngleConstraintTarget : public tqQuantityTextTarget<tqAngleItemTarget>
{
public:
    using tqQuantityTextTarget::tqQuantityTextTarget;
};
