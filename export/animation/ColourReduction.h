#pragma once

// The GIF encoder's reduction of one frame to at most 256 colours: black and
// white keep fixed entries 0 and 1, every other colour goes into a colour
// tree whose least-used deepest branches are merged as soon as it holds more
// leaves than entries are left, so a frame of any size never holds more than
// 254 leaves between pixels.

#include <wx/image.h>

#include <array>
#include <vector>

struct ReducedColours
{
    // Entries 0 and 1 are black and white; the tree's leaves follow in the
    // order of a depth-first walk; unused entries are black.
    std::array<std::array<unsigned char, 3>, 256> palette{};
    // The fixed entries plus the leaves.
    int colourCount = 2;
    // One palette index a pixel, in row order.
    std::vector<unsigned char> indices;
};

ReducedColours ReduceColours(const wxImage& image);
