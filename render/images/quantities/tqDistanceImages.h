#pragma once

#include "document/core/tqItemLock.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqTextPartTarget.h"
#include "render/images/labels/tqResultImage.h"

#include <memory>

class tqDistance;
class tqLine;
struct DrawAttributes;

// The image of a distance drawn as an engineering dimension: a dimension
// line beside the measured objects at the label's offset, open around the
// value text, with extension lines and two solid arrowheads; drawn outside
// the extension lines when the text does not fit between them. The text is
// sub-part 1, the symbol sub-part 0. The subclasses differ in the
// arrowheads' colour, the value text and the targets.
class tqDistanceImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;

    // The value text, then unless the symbol is hidden the dimension; the
    // category's line colour fills the arrowheads.
    virtual void DrawDimension(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, int category);
    // Draws the value text and answers its device rectangle, empty when
    // nothing was drawn. Gives the item the label's gap and size first, so
    // the label is placed clear of the dimension line.
    virtual wxRect DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                 DrawAttributes& attributes);
    int GetLabelFlags() const override { return 0; }
    // The arrows between the extension lines with the line open around the
    // label; false, drawing nothing, when the label does not fit.
    virtual bool DrawInside(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor, const wxRect& label);
    // Short leaders outside each end with the arrowheads pointing inwards,
    // 2N pixels nearer to the objects than the label.
    virtual void DrawOutside(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor,
                             const wxRect& label);

    // From the label's centre along the dimension line towards d0 to the
    // border of the label box grown by a pad with rounded corners.
    static s_vector LabelGapVector(const tqItem& item, const s_point& d0, const s_point& d1,
                                   const wxRect& label, int n);
    // Prolongs the line from its nearer defining point to ext past q, when
    // q lies beyond it.
    static void DrawLineExtension(bzDC* dc, tqZoom* zoom, const tqLine& line, const s_point& q, ZRReal ext);
    // The item's parent number index when it is a line, else null.
    static const tqLine* GetParentLine(const tqItem& item, int index);
    // The target of an annotation's part, its request editing the formula
    // shown; null for an item of another class.
    template <class Annotation, class Target>
    static std::shared_ptr<tqItemTarget> MakeAnnotationTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                                              int subPart)
    {
        const tqItemLockOf<Annotation> annotation(item);
        if (!annotation)
            return nullptr;
        auto request = std::make_shared<tqEditRequestAnnotation>(item);
        if (bounds)
            request->textBox = *bounds;
        // Editing starts from the formula shown, not from an empty editor.
        request->SetText(annotation->GetLabelText());
        return std::make_shared<Target>(item, subPart, request);
    }

protected:
    // The value label of a result (measure, constraint, system variable).
    wxRect DrawResultText(bzDC* dc, tqZoom* zoom, tqItem& item, const tqResult& result,
                          DrawAttributes& attributes);
    // An annotation's formula centred on the label under sub-part 1, after
    // giving the item the label's gap and size; empty without a formula.
    wxRect DrawFormulaText(bzDC* dc, tqZoom* zoom, tqDistance& item, const RefCountPtr& formula);
    // The item's label gap (half an arrow size) and label size, in model
    // units, for the placement.
    static void StoreLabelGeometry(tqItem& item, tqZoom* zoom, int arrowSize, const wxSize& label);

    tqResultImage label;
};

// Measures: the arrowheads in the measures' colour; the text renames.
class tqDistanceMeasureImage : public tqDistanceImage
{
public:
    using tqDistanceImage::tqDistanceImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetLabelFlags() const override { return LABEL_NAME | LABEL_CENTRED; }
};

// Constraints: the arrowheads in the item's own colour; the text edits the
// value, which is checked before it applies.
class tqDistanceConstraintImage : public tqDistanceImage
{
public:
    using tqDistanceImage::tqDistanceImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    int ValidateValue(tqDoc* doc, const tqItemWeakPtr& item, const SymExpression& value,
                      bool strict) override;
    int GetLabelFlags() const override { return LABEL_CENTRED; }
};

// The checks of a typed length (a distance or a radius): a positive
// number of a sensible size, naming no measurement, no equation.
int ValidateLengthValue(tqDoc* doc, const SymExpression& value, bool strict);

// Annotations: the typed formula as the text, edited in place.
class tqDistanceAnnotationImage : public tqDistanceImage
{
public:
    using tqDistanceImage::tqDistanceImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    // The formula centred on the anchor; empty without one.
    wxRect DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                         DrawAttributes& attributes) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    int GetLabelFlags() const override { return LABEL_CENTRED; }
};

// The targets of a distance constraint's or annotation's parts: the text
// edits the value or formula, the symbol nothing.
class tqDistanceConstraintTarget : public tqTextPartTarget
{
public:
    using tqTextPartTarget::tqTextPartTarget;
};

class tqDistanceAnnotationTarget : public tqTextPartTarget
{
public:
    using tqTextPartTarget::tqTextPartTarget;
};
