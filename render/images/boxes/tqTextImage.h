#pragma once

#include "render/images/boxes/tqResizeableBoxImages.h"

#include <memory>

class wxRichTextBuffer;

// A text box: its rich text laid out at its unzoomed size in the box's
// width divided by the view's size scale and drawn through a context scale
// of that size scale, so that text, line breaks and box grow and shrink
// together. Its own buffer is reloaded from the item at every drawing.
class tqTextImage : public tqResizeableBoxImage
{
public:
    explicit tqTextImage(int gap = 2);
    ~tqTextImage() override;

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    void DrawContents(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;

    // The text as last drawn, laid out.
    const wxRichTextBuffer& GetBuffer() const { return *buffer; }

private:
    std::unique_ptr<wxRichTextBuffer> buffer;
};

// Any part of a text box but its pin button: edited in the rich-text editor
// as the step "Edit Text", never in place.
class tqTextItemTarget : public tqResizeableBoxItemTarget
{
public:
    using tqResizeableBoxItemTarget::tqResizeableBoxItemTarget;
    std::shared_ptr<tqEditRequest> Edit(tqDoc* doc, tqZoom* zoom) override;
};
