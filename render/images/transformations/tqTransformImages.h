#pragma once

#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/labels/tqResultImage.h"

#include <memory>

class tqEditRequestSymbolic;
class tqResult;

// A rhombus standing on its corner across the mirror, at a segment's
// midpoint or a line's reference point, its diagonals along and across the
// mirror and each half-diagonal two character units of the item's font;
// sub-part 0.
class tqReflectionImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    int GetValueSubpart() const override { return 1; }
};

// A short arrow beside the translation vector, 0.1 to its left and 0.4 of
// its length: model lengths that follow the figure, while the head follows
// the item's font. When 0.4 of the vector is no longer than the head, the
// whole head is drawn with a short stem, its tip where it would be; sub-part 0.
class tqTranslationImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    int GetValueSubpart() const override { return 1; }

    static constexpr double Offset = 0.1;
    static constexpr double LengthShare = 0.4;
    static constexpr double ShortStem = 0.008;
};

// A transformation by an amount typed in place (an angle, a factor): its
// amount is a value text recorded as sub-part 1 and must be a number.
class tqAmountTransformImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    int GetValueSubpart() const override { return 1; }
    int ValidateValue(tqDoc* doc, const tqItemWeakPtr& item, const SymExpression& value,
                      bool strict) override;

protected:
    // The amount's label with its top-left corner one character height
    // above the item's label anchor, lowered by drop pixels; sub-part 1.
    void DrawAmount(bzDC* dc, tqZoom* zoom, tqItem& item, const tqResult& amount, double drop);
    // The request over the bounds with the text, in a target of sub-part -1.
    static std::shared_ptr<tqItemTarget> MakeAmountTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                                          const wxString& text, bool angle);

    tqResultImage label;
};

// Three quarters of a circle about the centre, open below it, with a filled
// head at its left end, three character units in radius whatever the
// angle's sign, under the angle's value text. Picking either edits the angle.
class tqRotationImage : public tqAmountTransformImage
{
public:
    using tqAmountTransformImage::tqAmountTransformImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
};

// Four arrows from a centre one pixel above the item's position, each 2.5
// character units long (sub-part 0), under the factor's value text.
// Picking either edits the factor.
class tqDilationImage : public tqAmountTransformImage
{
public:
    using tqAmountTransformImage::tqAmountTransformImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
};

// The edit of a rotation's angle or a dilation's factor, whichever part
// was picked.
class tqRotationTarget : public tqValueTarget
{
public:
    using tqValueTarget::tqValueTarget;
};

class tqDilationTarget : public tqValueTarget
{
public:
    using tqValueTarget::tqValueTarget;
};
