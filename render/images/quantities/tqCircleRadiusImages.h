#pragma once

#include "numeric/s_vector.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/labels/tqResultImage.h"

#include <memory>

class tqCircleRadius;
struct DrawAttributes;

// The image of a circle's radius: a line from the centre towards the label
// with a solid arrowhead on the circle, broken around the value text when
// the label sits inside the circle clear of its rim; otherwise a leader
// from the circle's nearest point to the label, its arrowhead pointing in.
// The text is sub-part 1, the symbol sub-part 0. The subclasses differ in
// the pen's category, the text and the targets.
class tqCircleRadiusImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    int GetLabelFlags() const override { return 0; }

    // The value text, then unless the symbol is hidden the radius, in the
    // line pen of the category.
    void DrawRadius(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, int category);
    // The radius through the label; false, drawing nothing, when the label
    // with its gap does not fit between the centre and the circle.
    bool DrawInside(bzDC* dc, tqZoom* zoom, tqCircleRadius& item, const s_point& label, const wxRect& text);
    // The leader from the circle's nearest point to the label.
    void DrawOutside(bzDC* dc, tqZoom* zoom, tqCircleRadius& item, const s_point& label, const wxRect& text);
    // Draws the value text under sub-part 1 and answers its device
    // rectangle, empty when nothing was drawn; gives the item the text's
    // size first, so the label is placed by it.
    virtual wxRect DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                 DrawAttributes& attributes);

protected:
    tqResultImage label;
};

// Annotations: the typed formula as the text, edited in place.
class tqCircleRadiusAnnotationImage : public tqCircleRadiusImage
{
public:
    using tqCircleRadiusImage::tqCircleRadiusImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    int GetLabelFlags() const override { return LABEL_CENTRED; }
    wxRect DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                         DrawAttributes& attributes) override;
};

// Constraints: the text edits the radius, which must be a positive number.
class tqCircleRadiusConstraintImage : public tqCircleRadiusImage
{
public:
    using tqCircleRadiusImage::tqCircleRadiusImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    int ValidateValue(tqDoc* doc, const tqItemWeakPtr& item, const SymExpression& value,
                      bool strict) override;
    int GetLabelFlags() const override { return LABEL_CENTRED; }
};

// Measures: drawn in the measures' colour; the text renames.
class tqCircleRadiusMeasureImage : public tqCircleRadiusImage
{
public:
    using tqCircleRadiusImage::tqCircleRadiusImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetLabelFlags() const override { return LABEL_NAME | LABEL_CENTRED; }
};

// The whole item's targets: any part edits the value or formula.
class tqCircleRadiusConstraintTarget : public tqValueTarget
{
public:
    using tqValueTarget::tqValueTarget;
};

class tqCircleRadiusAnnotationTarget : public tqValueTarget
{
public:
    using tqValueTarget::tqValueTarget;
};
