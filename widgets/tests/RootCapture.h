#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

// Reads the rectangle of the root window through Xlib: the X server's own
// pixels, whichever program painted them. Invalid without a display.
inline wxImage CaptureRootWithXlib(const wxRect& rect)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return wxImage();
    XImage* pixels =
        XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, rect.width, rect.height, AllPlanes, ZPixmap);
    wxImage image;
    if (pixels)
    {
        image.Create(rect.width, rect.height);
        for (int y = 0; y < rect.height; ++y)
            for (int x = 0; x < rect.width; ++x)
            {
                const unsigned long pixel = XGetPixel(pixels, x, y);
                image.SetRGB(x, y, (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
            }
        XDestroyImage(pixels);
    }
    XCloseDisplay(display);
    return image;
}
