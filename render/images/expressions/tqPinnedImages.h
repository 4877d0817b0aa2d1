#pragma once

#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"
#include "render/images/labels/tqResultImage.h"

#include <wx/bitmap.h>

struct DrawAttributes;
class tqExpressionAnnotation;

// The image of a box of text on the page that can be pinned there: while
// its item is selected a pin button stands left of the box, which pins the
// box or lets it follow its parent again. The button is sub-part 4 and is
// never highlighted.
class tqPinnedImage : public tqItemImage
{
public:
    // The bitmap the button shows while the item is pinned, and while not.
    static constexpr int PinnedButton = 0;
    static constexpr int UnpinnedButton = 1;
    static constexpr int ButtonSubpart = 4;

    // Reads both button bitmaps from the resource location.
    explicit tqPinnedImage(int gap = 2);

    bool GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width, wxColour* colour) override;

    // The button centred vertically on the box, half a button width left
    // of it; recorded under the sub-part.
    void DrawPinButton(bzDC* dc, const wxRect& box, int which, int subPart) const;
    const wxBitmap& GetButton(int which) const { return buttons[which]; }

    // Pins the box or lets it go as one undoable step.
    class tqPinTarget : public tqItemTarget
    {
    public:
        explicit tqPinTarget(const tqItemWeakPtr& item) : tqItemTarget(item, -1) {}
        void OnClick(tqDoc* doc) override;
    };

protected:
    // The icon, then the button while the item is selected.
    void FinishBox(bzDC* dc, tqItem& item, wxRect& box);
    // The item's text style in its calculation mode, and the device pixel
    // of its page position.
    static DrawAttributes BoxStyle(tqExpressionAnnotation& item, tqZoom* zoom, wxPoint& anchor);

private:
    wxBitmap buttons[2];
};

// A formula typed onto the page: the formula, sub-part 2, starts at the
// anchor and is centred on it vertically.
class tqExpressionAnnotationImage : public tqPinnedImage
{
public:
    using tqPinnedImage::tqPinnedImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 2; }

    // Draws the formula and answers the box it fills with the anchor's
    // pixel.
    class ExpressionAnnotationImage : public tqResultImage
    {
    public:
        wxRect DrawFormula(bzDC* dc, const RefCountPtr& formula, const wxPoint& anchor,
                           DrawAttributes& attributes) const;
    };

private:
    ExpressionAnnotationImage formula;
};

// A named expression: its name right-aligned against the anchor (sub-part
// 2), then unless the symbol is hidden its input and an arrow, then its
// value (sub-part 3); the whole box is sub-part 1.
class tqExpressionImage : public tqPinnedImage
{
public:
    // Added to the label flags while the input is shown.
    static constexpr int ShowInput = 0x40000000;

    using tqPinnedImage::tqPinnedImage;

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    int GetValueSubpart() const override { return 1; }
    int GetLabelFlags() const override { return LABEL_NAME; }

    // Lays out and draws name, input and value; answers the whole box. The
    // parts record nothing of their own: the name's box and the whole box
    // are recorded as two solid rectangles.
    class ExpressionResultImage : public tqResultImage
    {
    public:
        wxRect DrawExpression(bzDC* dc, const tqResult& input, const tqResult& display, const wxPoint& anchor,
                              const DrawAttributes& attributes, int flags) const;
    };

private:
    ExpressionResultImage layout;
};

// The targets of a formula's and a named expression's parts, with the edit
// their part starts, if any.
class tqExpressionAnnotationTarget : public tqValueTarget
{
public:
    tqExpressionAnnotationTarget(const tqItemWeakPtr& item, std::shared_ptr<tqEditRequest> request)
        : tqValueTarget(item, -1, std::move(request))
    {
    }
};

class tqExpressionTarget : public tqValueTarget
{
public:
    tqExpressionTarget(const tqItemWeakPtr& item, std::shared_ptr<tqEditRequest> request)
        : tqValueTarget(item, -1, std::move(request))
    {
    }
};
