#include "render/images/boxes/tqResizeableBoxImages.h"

#include "document/core/tqDoc.h"
#include "document/core/tqItemLock.h"
#include "document/images/tqImageManager.h"
#include "document/items/tqPicture.h"
#include "document/items/tqResizeableBox.h"
#include "document/properties/CategoryDefaults.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/transform/tqZoom.h"

#include <algorithm>
#include <wx/brush.h>
#include <wx/pen.h>

int BoxSubpartEdges(int subPart)
{
    switch (subPart)
    {
    case BoxFrameSubpart:
        return 15;
    case 17:
    case 18:
    case 20:
    case 21:
    case 22:
    case 24:
    case 25:
    case 26:
        return subPart - BoxFrameSubpart;
    default:
        return 0;
    }
}

BoxContentsRecording::BoxContentsRecording(bzDC* dc, const wxRect& box) : dc(dc), box(box)
{
    dc->shapes.SetTarget(BoxFrameSubpart);
    recording = dc->shapes.SwitchRecording(false);
}

BoxContentsRecording::~BoxContentsRecording()
{
    dc->shapes.SwitchRecording(recording);
    dc->RecordRectangle(box.x, box.y, box.width, box.height);
}

tqResizeableBoxImage::tqResizeableBoxImage(int category, int gap) : tqItemImage(gap), category(category)
{
    buttons[PinnedButton] = LoadResourceBitmap("detach_floating.png");
    buttons[UnpinnedButton] = LoadResourceBitmap("detach.png");
}

wxRect tqResizeableBoxImage::DeviceRect(tqItem& box, tqZoom* zoom)
{
    const wxRect2DDouble page = dynamic_cast<tqResizeableBox&>(box).GetRect(zoom);
    const wxPoint topLeft = zoom->PageToDevicePixel(s_point(ZRReal(page.m_x), ZRReal(page.m_y)));
    const wxPoint bottomRight =
        zoom->PageToDevicePixel(s_point(ZRReal(page.m_x + page.m_width), ZRReal(page.m_y + page.m_height)));
    return wxRect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x + 1, bottomRight.y - topLeft.y + 1);
}

void tqResizeableBoxImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqResizeableBox> box(item);
    if (!dc || !dc->GetDC() || !zoom || !box)
        return;
    const tqDCStateScope state(dc);
    const wxRect r = DeviceRect(*box.Get(), zoom);
    DrawContents(dc, zoom, item);
    if (box->IsSelected() && box->ShowsResizeHandles())
    {
        dc->SetBrush(*wxBLACK_BRUSH);
        dc->SetPen(*wxBLACK_PEN);
        DrawFrame(dc, r.x, r.y, r.width, r.height, BoxFrameSubpart);
        const int left = r.x;
        const int top = r.y;
        const int right = r.x + r.width - 1;
        const int bottom = r.y + r.height - 1;
        const int midX = (left + right) / 2;
        const int midY = (top + bottom) / 2;
        DrawHandle(dc, midX, top, 20);
        DrawHandle(dc, right, top, 22);
        DrawHandle(dc, right, midY, 18);
        DrawHandle(dc, right, bottom, 26);
        DrawHandle(dc, midX, bottom, 24);
        DrawHandle(dc, left, bottom, 25);
        DrawHandle(dc, left, midY, 17);
        DrawHandle(dc, left, top, 21);
        const bool pinned = box->GetDisplayProperties().GetPinned(category);
        DrawPinButton(dc, left, top, pinned ? PinnedButton : UnpinnedButton, BoxPinSubpart);
    }
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->SetPen(*wxTRANSPARENT_PEN);
}

void tqResizeableBoxImage::DrawFrame(bzDC* dc, int x, int y, int width, int height, int subPart)
{
    dc->shapes.SetTarget(subPart);
    const int right = x + width - 1;
    const int bottom = y + height - 1;
    dc->DrawLine(x, y, right, y);
    dc->DrawLine(right, y, right, bottom);
    dc->DrawLine(right, bottom, x, bottom);
    dc->DrawLine(x, bottom, x, y);
}

void tqResizeableBoxImage::DrawHandle(bzDC* dc, int x, int y, int subPart)
{
    dc->shapes.SetTarget(subPart);
    dc->DrawRectangle(wxRect(x - 3, y - 3, 7, 7), true);
}

void tqResizeableBoxImage::DrawPinButton(bzDC* dc, int x, int y, int which, int subPart) const
{
    if (which < 0 || which > 1)
        return;
    const wxBitmap& button = buttons[which];
    const int w = button.IsOk() ? button.GetWidth() : 0;
    const int h = button.IsOk() ? button.GetHeight() : 0;
    dc->shapes.SetTarget(subPart);
    dc->DrawBitmap(button, wxPoint(x - w - 3, y - h - 3), true);
}

void tqResizeableBoxImage::DrawContents(bzDC*, tqZoom*, const tqItemWeakPtr&)
{
}

bool tqResizeableBoxImage::GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width, wxColour* colour)
{
    const tqItemLockOf<tqResizeableBox> box(item);
    if (!box)
        return false;
    const int highlight = box->GetHighlightCategory();
    if (!box->IsSelected() && highlight == -1)
        return false;
    if (subPart != BoxFrameSubpart && box->GetResizeMask() != BoxSubpartEdges(subPart))
        return false;
    return CategoryHighlightStyle(highlight != -1 ? highlight : DC_SELECTION, width, colour);
}

std::shared_ptr<tqItemTarget> tqResizeableBoxImage::CreateTarget(const tqItemWeakPtr& item, const wxRect*,
                                                                 int subPart)
{
    if (subPart == BoxPinSubpart && tqItemLockOf<tqResizeableBox>(item))
        return std::make_shared<tqResizeableBoxPinTarget>(item);
    return nullptr;
}

std::shared_ptr<tqItemTarget> tqPictureImage::CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                                           int subPart)
{
    return CreateBoxTarget<tqPicture, tqPictureItemTarget>(item, bounds, subPart);
}

void tqPictureImage::DrawContents(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqPicture> picture(item);
    if (!dc || !zoom || !picture)
        return;
    const wxRect r = DeviceRect(*picture.Get(), zoom);
    const BoxContentsRecording recording(dc, r);
    const tqDisplayProperties& props = picture->GetDisplayProperties();
    const std::shared_ptr<wxImageEx> image =
        dc->drawEnabled ? picture->GetRotatedImage(props.GetAngleDegrees(GetCategory())) : nullptr;
    if (image && image->IsOk() && r.width > 0 && r.height > 0)
    {
        wxImage scaled = image->Scale(r.width, r.height, wxIMAGE_QUALITY_NORMAL);
        const unsigned opacity = 100u - static_cast<unsigned>(props.GetTransparency(GetCategory()));
        if (scaled.HasAlpha())
        {
            unsigned char* alpha = scaled.GetAlpha();
            for (size_t i = 0, n = size_t(r.width) * size_t(r.height); i < n; ++i)
                alpha[i] = static_cast<unsigned char>(opacity * alpha[i] / 100u);
        }
        else
        {
            scaled.InitAlpha();
            const auto value = static_cast<unsigned char>(opacity * 255u / 100u);
            unsigned char* alpha = scaled.GetAlpha();
            std::fill(alpha, alpha + size_t(r.width) * size_t(r.height), value);
        }
        dc->DrawBitmap(wxBitmap(scaled), r.GetTopLeft(), false);
    }
}

bool tqResizeableBoxItemTarget::IsSelected() const
{
    const tqItemLockOf<tqResizeableBox> box(item);
    return box && box->GetResizeMask() == BoxSubpartEdges(subPart);
}

void tqResizeableBoxItemTarget::SetSelected(bool on)
{
    const tqItemLockOf<tqResizeableBox> box(item);
    if (box)
        box->SetResizeMask(on ? BoxSubpartEdges(subPart) : 0);
}

void tqResizeableBoxPinTarget::OnClick(tqDoc* doc)
{
    if (doc)
        doc->TogglePinned(item);
}
