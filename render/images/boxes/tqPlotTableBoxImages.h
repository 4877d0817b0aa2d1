#pragma once

#include "render/images/boxes/tqResizeableBoxImages.h"

// The room a box's title takes: the margin above and below the text (a
// tenth of its height), whether the box is large enough to show it, and
// the inner area below it, which loses the title's height and both margins
// whether it is shown or not (never below no height).
struct BoxTitlePlace
{
    int margin = 0;
    bool shown = false;
    wxRect inner;
};

BoxTitlePlace PlaceBoxTitle(const wxRect& box, const wxRect& inner, const wxSize& title);

// The rectangle shrunk by the inset on every side, or by half its size
// where it is smaller than twice the inset.
wxRect InsetBoxArea(const wxRect& r, int inset);

// A plot box: a 3-pixel frame when the frame switch is on, the title, the
// plot in the area left inside.
class tqPlotBoxImage : public tqResizeableBoxImage
{
public:
    explicit tqPlotBoxImage(int gap = 2) : tqResizeableBoxImage(30, gap) {}

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    void DrawContents(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;

    bool framed = true;
};

// A table box: a 3-pixel frame, the title on the grid's label colour, the
// cells in the area left inside.
class tqTableBoxImage : public tqResizeableBoxImage
{
public:
    explicit tqTableBoxImage(int gap = 2) : tqResizeableBoxImage(31, gap) {}

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    void DrawContents(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
};

// Opens the plot editor as the step "Edit Plot"; cancelled, the record
// gets back what it held before and nothing is recorded.
class tqPlotBoxItemTarget : public tqResizeableBoxItemTarget
{
public:
    using tqResizeableBoxItemTarget::tqResizeableBoxItemTarget;
    std::shared_ptr<tqEditRequest> Edit(tqDoc* doc, tqZoom* zoom) override;
};

// Opens the table editor as the step "Edit Table", likewise.
class tqTableBoxItemTarget : public tqResizeableBoxItemTarget
{
public:
    using tqResizeableBoxItemTarget::tqResizeableBoxItemTarget;
    std::shared_ptr<tqEditRequest> Edit(tqDoc* doc, tqZoom* zoom) override;
};
