#pragma once

#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"

#include <wx/font.h>

class bzDC;
class tqEditRequestLabel;
class tqEditRequestOutputName;

// The text of a label in the label's font: its text font (its category's
// when it sets none) at the view's size scale, truncated and never below 1
// point; unscaled without a zoom.
wxFont MakeLabelFont(const tqItem* item, tqZoom* zoom);
// Selects that font on the context; nothing without a context.
void SetLabelFont(const tqItem* item, tqZoom* zoom, bzDC* dc);
// Sets the context's text colour to the item's text colour.
void SetLabelTextColour(const tqItem* item, bzDC* dc);

// The image of a label: its text with the top-left corner at the label's
// place, recorded as sub-part 1 and edited in place as the label's text.
class tqLabelImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    // Whatever the sub-part, a label target whose editor opens over the
    // bounds with the label's text; empty for an item that is no label.
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
};

// A label as a whole, edited as its text.
class tqLabelTarget : public tqValueTarget
{
public:
    tqLabelTarget(const tqItemWeakPtr& item, std::shared_ptr<tqEditRequestLabel> request);
};

// A measure as a whole, edited as its output name; its value cannot be
// edited from the drawing.
class tqOutputNameTarget : public tqValueTarget
{
public:
    tqOutputNameTarget(const tqItemWeakPtr& item, std::shared_ptr<tqEditRequestOutputName> request);
};

// The output-name target that measure images make for every sub-part:
// its editor opens over the bounds, empty, to rename the measure. Empty for
// an item that is gone.
std::shared_ptr<tqItemTarget> MakeOutputNameTarget(const tqItemWeakPtr& item, const wxRect* bounds);
