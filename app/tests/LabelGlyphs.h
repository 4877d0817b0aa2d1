#pragma once

// The glyphs of a label as a picture shows them, compared between two
// pictures of the same label: the canvas's capture and another program's
// rendering of an exported file. A glyph is a connected part of the ink
// (pixels darker than mid grey); the parts of the other picture are mapped
// into canvas pixels by a scale and an offset. Two renderings in different
// fonts of the same metrics family differ a little in their glyphs' widths,
// so places are compared within a tolerance; glyphs drawn over each other,
// run together or moved off their line are far beyond it.

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace label_glyphs
{
inline bool Dark(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128;
}

// The boxes of the connected parts (eight neighbours) of the ink inside the
// region, in the image's pixels; parts of fewer pixels than least are
// specks of anti-aliasing and left out.
inline std::vector<wxRect> InkParts(const wxImage& image, const wxRect& region, int least = 2)
{
    const wxRect inside = region.Intersect(wxRect(image.GetSize()));
    std::vector<char> seen(static_cast<size_t>(inside.width) * static_cast<size_t>(inside.height), 0);
    const auto index = [&](int x, int y)
    { return static_cast<size_t>(y - inside.y) * static_cast<size_t>(inside.width) + static_cast<size_t>(x - inside.x); };
    std::vector<wxRect> parts;
    for (int y = inside.y; y < inside.GetBottom() + 1; ++y)
        for (int x = inside.x; x < inside.GetRight() + 1; ++x)
        {
            if (seen[index(x, y)] || !Dark(image, x, y))
                continue;
            std::vector<wxPoint> stack{wxPoint(x, y)};
            seen[index(x, y)] = 1;
            wxRect box(x, y, 1, 1);
            int count = 0;
            while (!stack.empty())
            {
                const wxPoint at = stack.back();
                stack.pop_back();
                ++count;
                box.Union(wxRect(at, wxSize(1, 1)));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        const wxPoint next(at.x + dx, at.y + dy);
                        if (!inside.Contains(next) || seen[index(next.x, next.y)] || !Dark(image, next.x, next.y))
                            continue;
                        seen[index(next.x, next.y)] = 1;
                        stack.push_back(next);
                    }
            }
            if (count >= least)
                parts.push_back(box);
        }
    return parts;
}

// A part's box in canvas pixels: each side taken through
// canvas = offset + image / scale.
inline wxRect2DDouble ToCanvas(const wxRect& part, double scale, const wxRealPoint& offset)
{
    return wxRect2DDouble(offset.x + part.x / scale, offset.y + part.y / scale, part.width / scale,
                          part.height / scale);
}

// What differs between the label on the canvas and in the other picture:
// empty when every canvas glyph has a glyph in the other picture whose
// centre lies within the tolerance of its own and whose height is within
// the tolerance too, and every glyph of the other picture lies within the
// tolerance of a canvas glyph's box (a font may draw a glyph in pieces).
inline std::string Mismatch(const std::vector<wxRect>& canvas, const std::vector<wxRect2DDouble>& other,
                            double tolerance)
{
    std::ostringstream out;
    if (canvas.empty())
        out << "the canvas shows no glyph; ";
    for (const wxRect& glyph : canvas)
    {
        const double cx = glyph.x + glyph.width / 2.0;
        const double cy = glyph.y + glyph.height / 2.0;
        double nearest = 1e9;
        const wxRect2DDouble* match = nullptr;
        for (const wxRect2DDouble& candidate : other)
        {
            const double d = std::hypot(candidate.m_x + candidate.m_width / 2 - cx,
                                        candidate.m_y + candidate.m_height / 2 - cy);
            if (d < nearest)
            {
                nearest = d;
                match = &candidate;
            }
        }
        if (match == nullptr || nearest > tolerance || std::abs(match->m_height - glyph.height) > tolerance)
            out << "the glyph at (" << glyph.x << "," << glyph.y << ") " << glyph.width << "x" << glyph.height
                << " has " << (match ? "its nearest " + std::to_string(nearest) + " away" : std::string("none"))
                << "; ";
    }
    for (const wxRect2DDouble& part : other)
    {
        const double px = part.m_x + part.m_width / 2;
        const double py = part.m_y + part.m_height / 2;
        const bool near = std::any_of(canvas.begin(), canvas.end(),
                                      [&](const wxRect& glyph)
                                      {
                                          return px >= glyph.x - tolerance && py >= glyph.y - tolerance &&
                                                 px <= glyph.x + glyph.width + tolerance &&
                                                 py <= glyph.y + glyph.height + tolerance;
                                      });
        if (!near)
            out << "a glyph at (" << part.m_x << "," << part.m_y << ") where the canvas shows none; ";
    }
    return out.str();
}
} // namespace label_glyphs
