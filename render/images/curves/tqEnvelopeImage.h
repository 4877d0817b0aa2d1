#pragma once

#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"

// An envelope (a trace) is painted by the view's envelope buffers, not by
// its image: the image only gives it a pick target, whose editing opens the
// trace-parameters dialog.
class tqEnvelopeImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    // Nothing: the envelope buffers draw the trace.
    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    // The whole envelope (sub-part -1), whatever part was hit.
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
};

// The target of a whole envelope. Edit opens the trace-parameters dialog,
// which applies a confirmed change itself; no in-place edit follows, and
// GetEditRequest has none to give.
class tqEvenlopeItemTarget : public tqItemTarget
{
public:
    explicit tqEvenlopeItemTarget(const tqItemWeakPtr& item) : tqItemTarget(item, -1) {}

    std::shared_ptr<tqEditRequest> Edit(tqDoc* doc, tqZoom* zoom) override;
    bool EditsValueOnActivate() const override { return false; }
};
