#pragma once

// What a window's paints covered, and how two captures of it differ.

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/window.h>

#include <algorithm>
#include <functional>

// Counts the paints of a window from now on, and the area they covered.
class PaintCounter
{
public:
    explicit PaintCounter(wxWindow* window) : window(window)
    {
        window->Bind(wxEVT_PAINT, &PaintCounter::OnPaint, this);
    }
    ~PaintCounter() { window->Unbind(wxEVT_PAINT, &PaintCounter::OnPaint, this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int count = 0;
    // The box of every area the paints were asked to cover; empty before the first.
    wxRect area{0, 0, 0, 0};
    // The box of the area the first paint was asked to cover.
    wxRect first{0, 0, 0, 0};

private:
    void OnPaint(wxPaintEvent& event)
    {
        const wxRect box = window->GetUpdateRegion().GetBox();
        if (count++ == 0)
            first = box;
        area = area.IsEmpty() ? box : area.Union(box);
        event.Skip();
    }
    wxWindow* window;
};

// The pixels of the two pictures' common area that differ, of those counted
// (all without a choice).
inline int CountDiffering(const wxImage& first, const wxImage& second,
                          const std::function<bool(int x, int y)>& counted = nullptr)
{
    int count = 0;
    for (int y = 0; y < std::min(first.GetHeight(), second.GetHeight()); ++y)
        for (int x = 0; x < std::min(first.GetWidth(), second.GetWidth()); ++x)
            if ((!counted || counted(x, y)) &&
                (first.GetRed(x, y) != second.GetRed(x, y) || first.GetGreen(x, y) != second.GetGreen(x, y) ||
                 first.GetBlue(x, y) != second.GetBlue(x, y)))
                ++count;
    return count;
}

// The pixels of two captures of the canvas that differ in the figure: the
// toolkit's overlay scroll bars fade in and out along the right and bottom
// edges as they please, and those bands are left out.
constexpr int ScrollBarBand = 12;
inline int CountDifferingInFigure(const wxImage& shown, const wxImage& expected)
{
    const wxSize size = shown.GetSize();
    return CountDiffering(shown, expected,
                          [size](int x, int y) { return x < size.x - ScrollBarBand && y < size.y - ScrollBarBand; });
}
