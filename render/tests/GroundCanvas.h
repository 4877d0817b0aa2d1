#pragma once

#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <memory>

// A bitmap with a ground of two colours, its upper half light and its lower
// half dark, so that what is composited with partial alpha shows what it
// was composited over, and an anti-aliasing context of the kind over it.
template <typename Smooth = wxGCDC>
class GroundCanvas
{
public:
    static constexpr unsigned char LightRed = 250;
    static constexpr unsigned char DarkRed = 40;

    explicit GroundCanvas(const wxSize& size) : bitmap(size.x, size.y, 24), memory(bitmap)
    {
        memory.SetBackground(wxBrush(wxColour(LightRed, 250, 240)));
        memory.Clear();
        memory.SetPen(*wxTRANSPARENT_PEN);
        memory.SetBrush(wxBrush(wxColour(DarkRed, 90, 160)));
        memory.DrawRectangle(0, size.y / 2, size.x, size.y - size.y / 2);
        smooth = std::make_unique<Smooth>(memory);
    }
    Smooth& DC() { return *smooth; }
    wxImage Snapshot()
    {
        smooth.reset();
        memory.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

private:
    wxBitmap bitmap;
    wxMemoryDC memory;
    std::unique_ptr<Smooth> smooth;
};
