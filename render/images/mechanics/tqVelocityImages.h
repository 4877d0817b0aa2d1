#pragma once

#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/labels/tqResultImage.h"

// The images of a prescribed motion and of a measured one: two lines of
// text at the item's place, an arrow and the velocity (sub-part 1), and
// below it a longer arrow and the acceleration (sub-part 2). While the item
// is selected, the line last picked for editing is framed. A prescribed
// motion edits its values in place, a measured one its output names.
class tqVelocityAccelerationImage : public tqItemImage
{
public:
    // margin is the frame's distance from the edited value and its corner
    // radius.
    explicit tqVelocityAccelerationImage(int margin = 2) : tqItemImage(margin), margin(margin) {}

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    int GetLabelFlags() const override { return 0; }

    // One line at the pixel (x, y): the arrow in the context's font (arrow
    // mode 1 adds a copy a quarter of its width to the left, a longer
    // shaft with the same tip), the frame when asked around the label
    // rectangle (placed at the line, moved past the arrow) and the label
    // after the arrow; answers the label's rectangle.
    wxRect DrawArrowLabel(bzDC* dc, const tqResult& result, int arrowMode, const wxPoint& at,
                          const wxRect& labelRect, const DrawAttributes& attributes, int flags,
                          bool framed) const;

    // Both lines below the anchor's pixel, the second one label height plus
    // half an "X" lower; the edited line is framed while the item is
    // selected.
    void DrawLines(bzDC* dc, tqZoom* zoom, tqItem& item, const s_point& anchor, const tqResult& velocity,
                   const tqResult& acceleration, int editedSubpart);

private:
    int margin;
    tqResultImage label;
};

class tqVelocityAccelerationMeasureImage : public tqVelocityAccelerationImage
{
public:
    using tqVelocityAccelerationImage::tqVelocityAccelerationImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return -1; }
    int GetLabelFlags() const override { return LABEL_NAME; }
};

class tqVelocityAccelerationTarget : public tqValueTarget
{
public:
    using tqValueTarget::tqValueTarget;
};

class tqVelocityAccelerationMeasureTarget : public tqValueTarget
{
public:
    using tqValueTarget::tqValueTarget;
};
