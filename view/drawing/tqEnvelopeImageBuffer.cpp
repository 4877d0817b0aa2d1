#include "view/drawing/tqEnvelopeImageBuffer.h"

#include <algorithm>
#include <wx/image.h>

bool tqEnvelopeImageBuffer::Covers(const s_region& visible) const
{
    return coveredRegion.contains(visible.top_left()) && coveredRegion.contains(visible.bottom_right());
}

void tqEnvelopeImageBuffer::MoveTo(const wxPoint& topLeft)
{
    const int dx = topLeft.x - position.x;
    const int dy = topLeft.y - position.y;
    if (dx != 0 || dy != 0)
        shapes.Offset(dx, dy);
    position.x = topLeft.x;
    position.y = topLeft.y;
}

void tqEnvelopeImageBuffer::Seal()
{
    if (!memoryDC || !bitmap)
        return;
    dc.SetDC(memoryDC.get());
    graphicsDC.reset();
    memoryDC->SelectObject(wxNullBitmap);
    wxImage image = bitmap->ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < count; ++i, rgb += 3)
    {
        // The least opacity with which some colour over white gives the
        // pixel, and that colour.
        const int cover = 255 - std::min({rgb[0], rgb[1], rgb[2]});
        alpha[i] = static_cast<unsigned char>(cover);
        for (int c = 0; c < 3; ++c)
            rgb[c] = cover == 0 ? 0 : static_cast<unsigned char>(255 - (255 - rgb[c]) * 255 / cover);
    }
    *bitmap = wxBitmap(image, 32);
    memoryDC->SelectObject(*bitmap);
    sealed = true;
}

void tqEnvelopeImageBuffer::Blit(bzDC* target, int x, int y, int logicalFunction)
{
    if (logicalFunction != wxAND || !sealed)
    {
        tqImageBuffer::Blit(target, x, y, logicalFunction);
        return;
    }
    if (target && bitmap)
        target->DrawBitmap(*bitmap, wxPoint(x, y), false);
}
