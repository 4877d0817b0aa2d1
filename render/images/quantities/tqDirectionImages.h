#pragma once

#include "document/items/quantities/tqDirection.h"
#include "numeric/s_vector.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/labels/tqResultImage.h"
#include "render/images/quantities/tqQuantityPartTargets.h"

#include <memory>

struct DrawAttributes;

// The device points of a slope triangle or a direction angle. p0 is the
// vertex on the line. A slope uses p1 (the end of the run) and p2 (the
// point on the line). A direction's arms end at p1 and p2; its arc runs
// from p3 to p4, and with outside arcs a second arc from p5 to p6; p7 and
// p8 only aim the arrowheads.
struct tqDirectionSymbol
{
    s_point p[9] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    bool outsideArcs = false;
};

// The image of a slope or direction of a line: the slope triangle (run and
// rise as arrow lines) or the direction angle between the horizontal and the
// line, with the value text. The symbol is sub-part 1, the text sub-part 2.
class tqDirectionImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    // The selection colour on the symbol when the symbol is selected, on
    // the text when the text is.
    bool GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width, wxColour* colour) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetLabelFlags() const override { return 0; }

    void DrawDirection(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item);
    // Five character widths as a model length; 0 without a transform.
    ZRReal GetArmLength(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item);
    // Keeps the choice of outside arcs on the item, so that it changes only
    // once the arm ends are clearly nearer or farther than the arcs need.
    void ComputeSymbol(tqDirection* item, bzDC* dc, tqZoom* zoom, ZRReal armLength, tqDirectionSymbol& symbol);
    void DrawSymbol(const tqDirectionSymbol& symbol, bzDC* dc, tqDirection* item, int charWidth);
    // Draws the value text under sub-part 2 and answers its device
    // rectangle; gives the item the label's gap and size first.
    virtual wxRect DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, DrawAttributes& attributes);

protected:
    void StoreLabelGeometry(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, tqDirection& direction,
                            const wxSize& size);

    tqResultImage label;
};

// Annotations: the typed formula as the text, edited in place.
class tqDirectionAnnotationImage : public tqDirectionImage
{
public:
    using tqDirectionImage::tqDirectionImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 2; }
    int GetLabelFlags() const override { return LABEL_CENTRED; }
    wxRect DrawValueText(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                         DrawAttributes& attributes) override;
};

// Constraints: the text edits the value, which is checked before it
// applies; a direction may be negative.
class tqDirectionConstraintImage : public tqDirectionImage
{
public:
    using tqDirectionImage::tqDirectionImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 2; }
    int ValidateValue(tqDoc* doc, const tqItemWeakPtr& item, const SymExpression& value,
                      bool strict) override;
    int GetLabelFlags() const override { return LABEL_CENTRED; }
};

// Measures: the text renames.
class tqDirectionMeasureImage : public tqDirectionImage
{
public:
    using tqDirectionImage::tqDirectionImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetLabelFlags() const override { return LABEL_NAME | LABEL_CENTRED; }
};

// A part of a direction: the symbol (sub-part 1) and the value text (sub-part 2) are
// selected each on its own; any other sub-part stands for both.
class tqDirectionItemTarget : public tqQuantityPartTarget<tqDirection>
{
public:
    using tqQuantityPartTarget::tqQuantityPartTarget;
};

class tqDirectionAnnotationTarget : public tqQuantityTextTarget<tqDirectionItemTarget>
{
public:
    using tqQuantityTextTarget::tqQuantityTextTarget;
};

class tqDirectionConstraintTarget : public tqQuantityTextTarget<tqDirectionItemTarget>
{
public:
    using tqQuantityTextTarget::tqQuantityTextTarget;
};
