#pragma once

// Image files and GIF animations read back by an independent decoder:
// Pillow, run by the system's Python as a child process without a shell, in
// a private folder, with a time limit. A missing Python or Pillow fails the
// read (the caller's test fails; it never skips).

#include <map>
#include <string>
#include <vector>
#include <wx/image.h>

struct PillowFrame
{
    int duration = -1;           // milliseconds, -1 when the frame has none
    std::string mode;            // Pillow's mode of the frame as decoded
    int paletteEntries = -1;     // the colour table's size, P-mode frames only
    std::vector<int> palette;    // its entries as r, g, b, r, g, b, ...
    std::vector<int> indices;    // the indices the pixels use, ascending
    wxImage pixels;              // the frame as RGB
};

struct PillowImage
{
    bool read = false;           // the decoder ran and opened the file
    std::string problem;         // its output when it did not
    std::string format;          // "BMP", "JPEG", "TIFF", "PNG", "XPM", "GIF"
    int width = 0;
    int height = 0;
    std::string mode;
    bool hasDpi = false;
    double dpiX = 0;
    double dpiY = 0;
    int loop = -1;               // the GIF's loop count, -1 when it has none
    std::vector<PillowFrame> frames;
};

PillowImage ReadWithPillow(const std::string& path);

// The largest difference of one sample between two images of one size.
int WorstSampleDifference(const wxImage& one, const wxImage& other);
