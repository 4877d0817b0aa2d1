#include "export/tests/ExportScene.h"

#include "render/context/bzDC.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/pen.h>

namespace
{
// Opaque red fading to transparent from left to right.
wxBitmap FadingBitmap()
{
    wxImage image(24, 12, false);
    image.SetRGB(wxRect(0, 0, 24, 12), 220, 40, 40);
    image.InitAlpha();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 24; ++x)
            image.SetAlpha(x, y, static_cast<unsigned char>(255 - x * 255 / 23));
    return wxBitmap(image);
}
} // namespace

void DrawExportScene(bzDC& dc, int frame)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxColour(0, 0, 0), 1));
    dc.DrawLine(10, 10, 120, 40);
    dc.DrawLine(10, 150, 230, 150);

    // A square with a square hole: the odd-even rule leaves the hole empty.
    const wxPoint ring[] = {{140, 10}, {200, 10}, {200, 70}, {140, 70}, {140, 10},
                            {155, 25}, {185, 25}, {185, 55}, {155, 55}, {155, 25}};
    dc.SetPen(wxPen(wxColour(0, 0, 160), 1));
    dc.SetBrush(wxBrush(wxColour(120, 170, 230)));
    dc.DrawPolygon(10, ring, 0, 0, true, wxODDEVEN_RULE);

    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxColour(0, 120, 0), 2));
    dc.DrawCircle(60, 80, 25);
    dc.SetBrush(wxBrush(wxColour(250, 220, 90)));
    dc.DrawCircle(215, 110, 12);

    dc.SetPen(wxPen(wxColour(90, 0, 90), 1));
    dc.SetBrush(wxBrush(wxColour(230, 200, 240)));
    dc.DrawRoundedRectangle(wxRect(100, 90, 50, 30), 6);

    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxColour(160, 60, 0), 1));
    dc.DrawArc(210, 40, 170, 40, 190, 40);
    dc.DrawEllipticArc(wxPoint(20, 110), wxSize(60, 30), 0, 180, false);

    wxPen dashed(wxColour(0, 0, 0), 1, wxPENSTYLE_SHORT_DASH);
    dc.SetPen(dashed);
    dc.DrawLine(10, 135, 200, 135);

    // A circle cut by a clipping rectangle: only its left half shows.
    dc.PushClippingRect(wxRect(80, 40, 25, 50));
    dc.SetPen(wxPen(wxColour(200, 0, 0), 1));
    dc.DrawCircle(105, 65, 20);
    dc.PopClippingRect();

    dc.DrawBitmap(FadingBitmap(), wxPoint(160, 125), false);

    dc.SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)));
    dc.SetTextForeground(wxColour(0, 0, 0));
    dc.DrawText("x-1", 12, 45);
    dc.DrawText(wxString::FromUTF8("\xCE\xB1\xCE\xB2\xCE\xB3"), 12, 60);
    dc.DrawText("Area = 12", 150, 80);

    // The moving circle.
    dc.SetPen(wxPen(wxColour(0, 90, 200), 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawCircle(20 + 18 * frame, 118, 9);
}
