#include "document/images/wxImageEx.h"

#include <algorithm>
#include <cmath>

namespace
{
unsigned char Mix(unsigned char towards, unsigned char pixel, unsigned char opacity)
{
    return static_cast<unsigned char>((towards * (255 - opacity) + pixel * opacity) / 255);
}
} // namespace

void wxImageEx::Colourise(const wxColour& colour)
{
    // The components taken once: every formula typeset for the screen is
    // coloured pixel by pixel.
    const int opacity = colour.Alpha();
    const unsigned char red = colour.Red();
    const unsigned char green = colour.Green();
    const unsigned char blue = colour.Blue();
    ForEachPixelWithAlpha(
        [=](unsigned char* rgb, unsigned char& alpha)
        {
            alpha = ColourisedAlpha(opacity, Luminance(rgb[0], rgb[1], rgb[2]));
            rgb[0] = red;
            rgb[1] = green;
            rgb[2] = blue;
        });
}

void wxImageEx::MakeTransparent(const wxColour& colour)
{
    ForEachPixelWithAlpha(
        [&colour](unsigned char* rgb, unsigned char& alpha)
        {
            const bool match = rgb[0] == colour.Red() && rgb[1] == colour.Green() && rgb[2] == colour.Blue();
            alpha = match ? 0 : 255;
            if (match)
                rgb[0] = rgb[1] = rgb[2] = 0;
        });
}

void wxImageEx::Blend(const wxColour& colour, unsigned char opacity)
{
    if (!IsOk())
        return;
    UnShare();
    unsigned char* rgb = GetData();
    const long pixels = static_cast<long>(GetWidth()) * GetHeight();
    for (long i = 0; i < pixels; ++i, rgb += 3)
    {
        rgb[0] = Mix(colour.Red(), rgb[0], opacity);
        rgb[1] = Mix(colour.Green(), rgb[1], opacity);
        rgb[2] = Mix(colour.Blue(), rgb[2], opacity);
    }
}

wxColour BlendColours(unsigned char weight, const wxColour& a, const wxColour& b)
{
    return wxColour(Mix(b.Red(), a.Red(), weight), Mix(b.Green(), a.Green(), weight), Mix(b.Blue(), a.Blue(), weight),
                    wxALPHA_OPAQUE);
}

void wxImageEx::MakeDisabledImage()
{
    if (!IsOk())
        return;
    UnShare();
    unsigned char* rgb = GetData();
    const long pixels = static_cast<long>(GetWidth()) * GetHeight();
    for (long i = 0; i < pixels; ++i, rgb += 3)
    {
        const int g = std::min(
            255, static_cast<int>(std::sqrt(double(rgb[0] * rgb[0] + rgb[1] * rgb[1] + rgb[2] * rgb[2]))));
        const int v = std::clamp(static_cast<int>((192 - g) * 0.5 + g), 0, 255);
        rgb[0] = rgb[1] = rgb[2] = static_cast<unsigned char>(v);
    }
}
