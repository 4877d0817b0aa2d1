#include "document/items/tqResizeableBox.h"

#include "document/items/tqViewTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
tqResizeableBox::KeyStateSource& AspectKeyState()
{
    static tqResizeableBox::KeyStateSource source;
    return source;
}

// Steps of 0.0001, truncated toward zero, in which two boxes are compared.
long long Quantised(double value)
{
    return static_cast<long long>(value / 0.0001);
}
} // namespace

void tqResizeableBox::InstallAspectKeyState(KeyStateSource source)
{
    AspectKeyState() = std::move(source);
}

tqResizeableBox::tqResizeableBox(const wxRect2DDouble& rectangle) : rectangle(rectangle)
{
    aspectRatio = rectangle.m_height != 0 ? rectangle.m_width / rectangle.m_height : 0.0;
}

bool tqResizeableBox::SetSelected(bool on)
{
    resizeMask = on ? WholeBox : 0;
    return true;
}

bool tqResizeableBox::IsSelected() const
{
    return resizeMask != 0;
}

void tqResizeableBox::MoveBox(const s_vector& displacement, int count)
{
    const KeyStateSource& keyState = AspectKeyState();
    MoveBox(displacement, count, keyState && keyState());
}

void tqResizeableBox::MoveBox(const s_vector& displacement, int count, bool aspectKeyDown)
{
    const double dx = displacement.x.Value();
    const double dy = displacement.y.Value();
    if (count > 1 || resizeMask == WholeBox)
    {
        rectangle.m_x += dx;
        rectangle.m_y += dy;
    }
    else
    {
        double left = rectangle.m_x;
        double top = rectangle.m_y;
        double right = rectangle.m_x + rectangle.m_width;
        double bottom = rectangle.m_y + rectangle.m_height;
        if (resizeMask & LeftEdge)
            left += dx;
        if (resizeMask & TopEdge)
            top += dy;
        if (resizeMask & RightEdge)
            right += dx;
        if (resizeMask & BottomEdge)
            bottom += dy;
        // An edge dragged past the opposite one turns the box over.
        rectangle = ConstrainAspect(std::min(left, right), std::min(top, bottom), std::abs(right - left),
                                    std::abs(bottom - top), resizeMask, aspectKeyDown);
    }
    anchorValid = false;
}

bool tqResizeableBox::IsEquivalent(const tqItemWeakPtr& other) const
{
    const tqItemPtr item = other.lock();
    const auto* box = dynamic_cast<const tqResizeableBox*>(item.get());
    if (box == nullptr || box == this)
        return false;
    const wxRect2DDouble& a = rectangle;
    const wxRect2DDouble& b = box->rectangle;
    return Quantised(a.m_x) == Quantised(b.m_x) && Quantised(a.m_y) == Quantised(b.m_y) &&
           Quantised(a.m_width) == Quantised(b.m_width) && Quantised(a.m_height) == Quantised(b.m_height);
}

void tqResizeableBox::SetAspectRatio(int mode, double ratio)
{
    aspectMode = mode;
    aspectRatio = ratio;
}

wxRect2DDouble tqResizeableBox::ConstrainAspect(double x, double y, double width, double height, int mask,
                                                bool aspectKeyDown) const
{
    if (aspectRatio > 0 && width > 0 && height > 0 && aspectKeyDown)
    {
        switch (aspectMode)
        {
        case KeepByWidth:
            height = width / aspectRatio;
            break;
        case KeepByHeight:
            width = height * aspectRatio;
            break;
        case KeepByDraggedEdges:
            if (mask & (LeftEdge | RightEdge))
                height = width / aspectRatio;
            else if (mask & (TopEdge | BottomEdge))
                width = height * aspectRatio;
            break;
        default:
            break;
        }
    }
    return wxRect2DDouble(x, y, width, height);
}

void tqResizeableBox::SetAnchor(const s_point& point)
{
    anchorPoint = point;
    anchorValid = true;
}

void tqResizeableBox::RectFromAnchor(const tqViewTransform* view)
{
    if (view == nullptr || !anchorValid)
        return;
    const s_point corner = view->ModelToPage(anchorPoint);
    rectangle.m_x = corner.x.Value();
    rectangle.m_y = corner.y.Value();
}

void tqResizeableBox::AnchorFromRect(const tqViewTransform* view)
{
    if (view != nullptr)
        SetAnchor(view->PageToModel(s_point(rectangle.m_x, rectangle.m_y)));
}

const wxRect2DDouble& tqResizeableBox::GetRect(const tqViewTransform* view)
{
    if (GetDisplayProperties().GetPinned(GetCategory()) || !anchorValid)
        AnchorFromRect(view);
    else
        RectFromAnchor(view);
    return rectangle;
}

wxRect tqResizeableBox::GetDeviceRect(const tqViewTransform& view) const
{
    const wxPoint a = view.PageToDevicePixel(s_point(rectangle.m_x, rectangle.m_y));
    const wxPoint b = view.PageToDevicePixel(
        s_point(rectangle.m_x + rectangle.m_width, rectangle.m_y + rectangle.m_height));
    return wxRect(wxPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                  wxPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
}
