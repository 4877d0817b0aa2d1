#include "plots/canvas/tqPlotLayer.h"

#include <climits>
#include <cmath>
#include <wx/settings.h>

wxIMPLEMENT_ABSTRACT_CLASS(tqPlotLayer, wxObject);

int TruncatePixel(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= -static_cast<double>(INT_MAX))
        return -INT_MAX;
    return static_cast<int>(value);
}

tqPlotLayer::tqPlotLayer() : font(*wxNORMAL_FONT), pen(*wxBLACK_PEN) {}

void tqPlotLayer::PlotInRect(wxDC&, const wxRect&, double, double, double, double, int) {}
