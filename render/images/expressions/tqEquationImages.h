#pragma once

#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/labels/tqResultImage.h"

// The image of an equation item: its shown equation as a value label hung
// at the item's attachment point, sub-part 1, followed by the category
// icon. The subclasses place the label differently and edit it differently.
class tqEquationImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;

protected:
    tqResultImage label;
};

// An imposed equation: the label centred on its anchor, edited in place as
// a symbolic value starting from the current equation.
class tqEquationConstraintImage : public tqEquationImage
{
public:
    using tqEquationImage::tqEquationImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    // The equation must suit the curve and may name no measure.
    int ValidateValue(tqDoc* doc, const tqItemWeakPtr& item, const SymExpression& value, bool strict) override;
    int GetLabelFlags() const override { return LABEL_CENTRED; }
};

// A measured equation: the label centred with its name part; editing
// renames the measure's output.
class tqEquationMeasureImage : public tqEquationImage
{
public:
    using tqEquationImage::tqEquationImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetLabelFlags() const override { return LABEL_NAME | LABEL_CENTRED; }
};

// The definition imposed on a function: the label's top-left corner at the
// anchor, drawn only while the function can be placed. A parametric
// definition is typed as a vector.
class tqFunctionEquationConstraintImage : public tqEquationImage
{
public:
    using tqEquationImage::tqEquationImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    // Only a parametric definition is checked here, for being a vector; the
    // document judges the other forms.
    int ValidateValue(tqDoc* doc, const tqItemWeakPtr& item, const SymExpression& value, bool strict) override;
    int GetLabelFlags() const override { return 0; }
};

// The whole equation, edited through the request made with it.
class tqEquationConstraintTarget : public tqValueTarget
{
public:
    tqEquationConstraintTarget(const tqItemWeakPtr& item, std::shared_ptr<tqEditRequest> request)
        : tqValueTarget(item, -1, std::move(request))
    {
    }
};

class tqFunctionEquationConstraintTarget : public tqValueTarget
{
public:
    tqFunctionEquationConstraintTarget(const tqItemWeakPtr& item, std::shared_ptr<tqEditRequest> request)
        : tqValueTarget(item, -1, std::move(request))
    {
    }
};
