#pragma once

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/pen.h>
#include <wx/string.h>

class tqPlotCanvas;

// A double converted to a pixel coordinate, truncated toward zero; values
// beyond the range of int stop at ±INT_MAX (so that negating one stays an
// int) and an undefined value gives 0: a view far from its curves still yields
// coordinates the toolkit can take.
int TruncatePixel(double value);

// One drawn part of a plot (a curve, an axis) with its font, text colour, pen
// and name. A plot canvas draws its layers in the order they were added.
class tqPlotLayer : public wxObject
{
public:
    tqPlotLayer();

    // Whether the layer's extent counts when the canvas fits its view.
    virtual bool HasBBox() { return true; }
    // The layer's extent in plot coordinates.
    virtual double GetMinX() { return -1.0; }
    virtual double GetMaxX() { return 1.0; }
    virtual double GetMinY() { return -1.0; }
    virtual double GetMaxY() { return 1.0; }
    // Draws the layer into the pixel rectangle of the context as if the view
    // (its centre posX, posY and pixels per unit scaleX, scaleY) were centred
    // on the rectangle; the texts and lines take the given alpha (0 to 255).
    // The rectangle is in the context's logical coordinates.
    virtual void PlotInRect(wxDC& dc, const wxRect& rect, double posX, double posY, double scaleX,
                            double scaleY, int alpha);
    // Draws the layer over the whole canvas, whose device origin is at its
    // centre.
    virtual void Plot(wxDC& dc, tqPlotCanvas& canvas) = 0;

    const wxFont& GetFont() const { return font; }
    void SetFont(const wxFont& value) { font = value; }
    const wxColour& GetFontColour() const { return fontColour; }
    void SetFontColour(const wxColour& value) { fontColour = value; }
    const wxPen& GetPen() const { return pen; }
    void SetPen(const wxPen& value) { pen = value; }
    const wxString& GetName() const { return name; }
    void SetName(const wxString& value) { name = value; }

protected:
    wxFont font;
    wxColour fontColour;
    wxPen pen;
    wxString name;

private:
    wxDECLARE_ABSTRACT_CLASS(tqPlotLayer);
};
