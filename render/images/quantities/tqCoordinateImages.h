#pragma once

#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/labels/tqResultImage.h"

// The image of a point's coordinates: the value text at the item's place
// beside the point, recorded as sub-part 1.
class tqCoordinateImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    int GetLabelFlags() const override { return 0; }

protected:
    void DrawCoordinate(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item);

    tqResultImage label;
};

// Measures: the text renames the measure.
class tqCoordinateMeasureImage : public tqCoordinateImage
{
public:
    using tqCoordinateImage::tqCoordinateImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetLabelFlags() const override { return LABEL_NAME | LABEL_CENTRED; }
};

// Constraints: the text edits the fixed coordinates, checked per coordinate.
class tqCoordinateConstraintImage : public tqCoordinateImage
{
public:
    using tqCoordinateImage::tqCoordinateImage;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    int ValidateValue(tqDoc* doc, const tqItemWeakPtr& item, const SymExpression& value,
                      bool strict) override;
    int GetLabelFlags() const override { return LABEL_CENTRED; }
};

// Annotations: the typed formula beside the point, edited from its text.
class tqCoordinateAnnotationImage : public tqCoordinateImage
{
public:
    using tqCoordinateImage::tqCoordinateImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    int ValidateValue(tqDoc* doc, const tqItemWeakPtr& item, const SymExpression& value,
                      bool strict) override;
    int GetLabelFlags() const override { return LABEL_CENTRED; }

private:
    void DrawAnnotation(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item);
};

// The targets of a coordinate constraint and annotation: the item as a
// whole (sub-part -1), edited as its value.
class tqCoordinateConstraintTarget : public tqValueTarget
{
public:
    tqCoordinateConstraintTarget(const tqItemWeakPtr& item, std::shared_ptr<tqEditRequest> request)
        : tqValueTarget(item, -1, std::move(request))
    {
    }
};

class tqCoordinateAnnotationTarget : public tqValueTarget
{
public:
    tqCoordinateAnnotationTarget(const tqItemWeakPtr& item, std::shared_ptr<tqEditRequest> request)
        : tqValueTarget(item, -1, std::move(request))
    {
    }
};
