#pragma once

#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/labels/tqResultImage.h"

#include <memory>

// A vector: its stem from the first to the second end point with a filled
// head at the second, sized by the item's font; a vector shorter on screen
// than its head shows its stem alone. Recorded as sub-part 1.
class tqVectorImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    // The vector with its end points taken at the variable's value.
    void DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, tqItem::ItemLookup* lookup,
                              const SymScalar& variable, ZRReal value) override;
    static void DrawVectorArrow(bzDC* dc, tqZoom* zoom, const tqItem& item, const s_point& start,
                                const s_point& end);

    // The head's length and half-width over the item's character width.
    static constexpr double HeadLength = 3.2;
    static constexpr double HeadHalfWidth = 0.8;
};

// The components of a vector as a value label at the item's place, with
// the category icon right of it; sub-part 1. The text renames the measure.
class tqVectorCoefficientMeasureImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetLabelFlags() const override { return LABEL_NAME; }

protected:
    tqResultImage label;
};

// The imposed components, edited in place as a pair checked coordinate by
// coordinate.
class tqVectorCoefficientConstraintImage : public tqVectorCoefficientMeasureImage
{
public:
    using tqVectorCoefficientMeasureImage::tqVectorCoefficientMeasureImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    int ValidateValue(tqDoc* doc, const tqItemWeakPtr& item, const SymExpression& value,
                      bool strict) override;
    int GetLabelFlags() const override { return 0; }
};

// The typed formula at the item's place, edited from its text; nothing at
// all without one.
class tqVectorCoefficientAnnotationImage : public tqVectorCoefficientMeasureImage
{
public:
    using tqVectorCoefficientMeasureImage::tqVectorCoefficientMeasureImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    int GetLabelFlags() const override { return 0; }
};

// The targets of the constraint and the annotation: the item as a whole
// (sub-part -1), edited as its value.
class tqVectorCoefficientConstraintTarget : public tqValueTarget
{
public:
    using tqValueTarget::tqValueTarget;
};

class tqVectorCoefficientAnnotationTarget : public tqValueTarget
{
public:
    using tqValueTarget::tqValueTarget;
};
