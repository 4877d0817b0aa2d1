#pragma once

#include "document/core/tqItemLock.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemTarget.h"

#include <wx/bitmap.h>

// The sub-parts of a box: the frame with the contents moves it, the
// handles move the edges their number minus 16 names (1 left, 2 right,
// 4 top, 8 bottom), the pin button pins it.
constexpr int BoxFrameSubpart = 16;
constexpr int BoxPinSubpart = 32;

// The edges a drag of the sub-part moves: 15 for the frame, the handle's
// edges, 0 for any other part.
int BoxSubpartEdges(int subPart);

class bzDC;

// The contents of a box are drawn unrecorded and recorded as one solid
// rectangle over the whole box under sub-part 16 when the scope ends, so
// that a click anywhere in the box picks it whatever was drawn.
class BoxContentsRecording
{
public:
    BoxContentsRecording(bzDC* dc, const wxRect& box);
    ~BoxContentsRecording();
    BoxContentsRecording(const BoxContentsRecording&) = delete;
    BoxContentsRecording& operator=(const BoxContentsRecording&) = delete;

private:
    bzDC* dc;
    wxRect box;
    bool recording = false;
};

// The image of a box kept in page coordinates (pictures, plots, tables,
// text): the concrete image paints the contents, recorded as one solid
// rectangle under sub-part 16; while the box is selected a 1-pixel frame,
// eight 7 x 7 handles and the pin button outside its top-left corner follow.
class tqResizeableBoxImage : public tqItemImage
{
public:
    // The bitmap the button shows while the box is pinned, and while not.
    static constexpr int PinnedButton = 0;
    static constexpr int UnpinnedButton = 1;

    // Reads both button bitmaps from the resource location.
    explicit tqResizeableBoxImage(int category, int gap = 2);

    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    // The frame always, of the handles only the one being dragged.
    bool GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width, wxColour* colour) override;
    // The pin target for the button; nothing for any other part.
    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    virtual void DrawContents(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item);

    int GetCategory() const { return category; }
    const wxBitmap& GetButton(int which) const { return buttons[which]; }

protected:
    // The box's device rectangle: inclusive between the pixels of its two
    // corners.
    static wxRect DeviceRect(tqItem& box, tqZoom* zoom);

    // The box's own target: the pin target for the button, a target of the
    // kind's class for every other part of a box of the kind's item class.
    template <class Item, class Target>
    std::shared_ptr<tqItemTarget> CreateBoxTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                                  int subPart)
    {
        if (std::shared_ptr<tqItemTarget> made = tqResizeableBoxImage::CreateTarget(item, bounds, subPart))
            return made;
        return tqItemLockOf<Item>(item) ? std::make_shared<Target>(item, subPart) : nullptr;
    }

private:
    static void DrawFrame(bzDC* dc, int x, int y, int width, int height, int subPart);
    static void DrawHandle(bzDC* dc, int x, int y, int subPart);
    void DrawPinButton(bzDC* dc, int x, int y, int which, int subPart) const;

    int category;
    wxBitmap buttons[2];
};

// A picture from the image store, at the box's size and its transparency.
class tqPictureImage : public tqResizeableBoxImage
{
public:
    explicit tqPictureImage(int gap = 2) : tqResizeableBoxImage(22, gap) {}

    std::shared_ptr<tqItemTarget> CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                               int subPart) override;
    void DrawContents(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
};

// A part of a box: selecting it makes its edges the ones a drag moves.
class tqResizeableBoxItemTarget : public tqItemTarget
{
public:
    using tqItemTarget::tqItemTarget;

    bool IsSelected() const override;
    void SetSelected(bool on) override;
    bool EditsValueOnActivate() const override { return false; }
};

// The pin button of a box.
class tqResizeableBoxPinTarget : public tqItemTarget
{
public:
    explicit tqResizeableBoxPinTarget(const tqItemWeakPtr& item) : tqItemTarget(item, -1) {}
    void OnClick(tqDoc* doc) override;
};

// A picture has nothing to edit.
class tqPictureItemTarget : public tqResizeableBoxItemTarget
{
public:
    using tqResizeableBoxItemTarget::tqResizeableBoxItemTarget;
    std::shared_ptr<tqEditRequest> Edit(tqDoc*, tqZoom*) override { return nullptr; }
};
