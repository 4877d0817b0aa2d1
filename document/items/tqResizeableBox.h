#pragma once

#include "document/items/tqItem.h"
#include "numeric/s_vector.h"

#include <functional>
#include <wx/gdicmn.h>
#include <wx/geometry.h>

class tqViewTransform;

// A rectangle on the page rather than a piece of the figure: the base of
// text boxes, pictures, plot boxes and table boxes. It keeps the rectangle
// in page coordinates, lets the user move it or drag its edges, optionally
// keeps its aspect ratio, and ties its top-left corner to a model point so
// that it follows zooming and panning unless it is pinned.
class tqResizeableBox : public tqItem
{
public:
    // The edges a drag moves.
    static constexpr int LeftEdge = 1;
    static constexpr int RightEdge = 2;
    static constexpr int TopEdge = 4;
    static constexpr int BottomEdge = 8;
    static constexpr int WholeBox = 15;

    // How the aspect ratio is kept.
    static constexpr int KeepByWidth = 1;
    static constexpr int KeepByHeight = 2;
    static constexpr int KeepByDraggedEdges = 3;

    // Whether the key that asks for the aspect to be kept is held down now;
    // the view installs the toolkit's key state. Without one it is never
    // held.
    using KeyStateSource = std::function<bool()>;
    static void InstallAspectKeyState(KeyStateSource source);

    // Resize mask 0, anchor (0, 0) not valid, aspect kept by the dragged
    // edges at the rectangle's own ratio, handles shown.
    explicit tqResizeableBox(const wxRect2DDouble& rectangle);

    // Selection is the resize mask: 15 when on, 0 when off. Answers true.
    bool SetSelected(bool on) override;
    bool IsSelected() const override;
    // Moves the box, or the edges of its resize mask, by the displacement;
    // count is the number of items moved together. The aspect is kept when
    // the installed key state says so.
    void MoveBox(const s_vector& displacement, int count) override;
    // The same with the key state given.
    void MoveBox(const s_vector& displacement, int count, bool aspectKeyDown);
    // Another box whose rectangle equals this one's in steps of 0.0001.
    bool IsEquivalent(const tqItemWeakPtr& other) const override;

    void SetAspectRatio(int mode, double ratio);
    int GetAspectMode() const { return aspectMode; }
    double GetAspectRatio() const { return aspectRatio; }
    // The rectangle with the aspect ratio applied when aspectKeyDown holds
    // and a ratio is set: the width or height follows the other as the mode
    // and, in mode 3, the dragged edges say. x and y never change.
    wxRect2DDouble ConstrainAspect(double x, double y, double width, double height, int mask,
                                   bool aspectKeyDown) const;

    int GetResizeMask() const { return resizeMask; }
    void SetResizeMask(int mask) { resizeMask = mask; }

    void SetAnchor(const s_point& point);
    const s_point& GetAnchorPoint() const { return anchorPoint; }
    bool IsAnchorValid() const { return anchorValid; }
    // The anchor mapped to the page becomes the top-left corner; nothing
    // without a transform or without a valid anchor.
    void RectFromAnchor(const tqViewTransform* view);
    // The top-left corner mapped to the model becomes the anchor; nothing
    // without a transform.
    void AnchorFromRect(const tqViewTransform* view);
    // The rectangle for drawing: a pinned box, or one without a valid
    // anchor, keeps its page place and takes the anchor from it; any other
    // follows its anchor.
    const wxRect2DDouble& GetRect(const tqViewTransform* view);
    // The rectangle as it stands, without consulting the anchor.
    const wxRect2DDouble& GetPageRect() const { return rectangle; }
    void SetPageRect(const wxRect2DDouble& r) { rectangle = r; }
    // The rectangle spanned by the device pixels of the two corners.
    wxRect GetDeviceRect(const tqViewTransform& view) const;

    bool ShowsResizeHandles() const { return showsResizeHandles; }
    void SetShowsResizeHandles(bool shown) { showsResizeHandles = shown; }

private:
    wxRect2DDouble rectangle;
    int resizeMask = 0;
    int aspectMode = KeepByDraggedEdges;
    double aspectRatio = 0.0;
    s_point anchorPoint{0, 0};
    bool anchorValid = false;
    bool showsResizeHandles = true;
};
