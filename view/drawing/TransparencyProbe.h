#pragma once

#include <wx/dc.h>

// A device that paints nothing and notes whether anything drawn on it is
// semi-transparent: a stroke or a solid fill in a colour of less than full
// opacity, text in such a colour, or a bitmap with a pixel that is not fully
// opaque or masked out. Hatched fills do not count: a hatch is a pattern of
// lines, which the vector formats draw as a hatch or fill solid, never as a
// translucent area. Text is measured as on the screen, so that the drawing
// lays out as it does there.
class tqTransparencyProbeDC : public wxDC
{
public:
    explicit tqTransparencyProbeDC(const wxSize& size);

    bool FoundTransparency() const;
};
