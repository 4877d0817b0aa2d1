#pragma once

#include <wx/colour.h>
#include <wx/image.h>

// Each channel is a * weight / 255 + b * (1 - weight / 255); opaque.
wxColour BlendColours(unsigned char weight, const wxColour& a, const wxColour& b);

// An image with the helpers the off-screen buffers apply to their drawings.
class wxImageEx : public wxImage
{
public:
    wxImageEx() = default;
    explicit wxImageEx(const wxImage& image) : wxImage(image) {}

    // Every pixel takes the colour; its alpha becomes the colour's alpha
    // times (255 - luminance) / 255, luminance being (30 red + 59 green +
    // 11 blue) / 100 of the drawn pixel: black drawing on white becomes
    // drawing in the colour on a transparent background.
    void Colourise(const wxColour& colour);
    // The two steps of that colouring for one pixel, for the pictures that
    // colour their pixels without an image between.
    static int Luminance(int red, int green, int blue) { return (30 * red + 59 * green + 11 * blue) / 100; }
    static unsigned char ColourisedAlpha(int opacity, int luminance)
    {
        return static_cast<unsigned char>(opacity * (255 - luminance) / 255);
    }
    // Pixels equal to the colour become black with alpha 0, all others get
    // alpha 255.
    void MakeTransparent(const wxColour& colour);
    // Each channel becomes colour * (1 - opacity / 255) + pixel * opacity / 255.
    void Blend(const wxColour& colour, unsigned char opacity);

    // A light grey version of the image for a disabled control: each pixel
    // becomes (v, v, v) with g = |(R, G, B)| limited to 255 and
    // v = (192 - g) / 2 + g. Nothing happens to an invalid image.
    void MakeDisabledImage();

private:
    // Gives every pixel's colour and alpha to change, with an alpha channel
    // made first when the image has none. A template, so that the change is
    // inlined into the loop: a call for each pixel cost more than the
    // arithmetic of a formula's colouring.
    template <typename Change>
    void ForEachPixelWithAlpha(const Change& change)
    {
        if (!IsOk())
            return;
        // The pixels may be shared with the image this one was copied from.
        UnShare();
        if (!HasAlpha())
            InitAlpha();
        unsigned char* rgb = GetData();
        unsigned char* alpha = GetAlpha();
        const long pixels = static_cast<long>(GetWidth()) * GetHeight();
        for (long i = 0; i < pixels; ++i, rgb += 3)
            change(rgb, alpha[i]);
    }
};
