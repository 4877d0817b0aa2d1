#include "document/properties/tqPlotProperties.h"

#include "document/properties/DefaultFonts.h"

namespace
{
// The layer colours in order. Turquoise and lime green are the toolkit's
// colours of those names, given as numbers so that a record can be made
// before the toolkit's colour database exists.
const std::array<wxColour, tqPlotProperties::LayerCount>& LayerColours()
{
    static const std::array<wxColour, tqPlotProperties::LayerCount> colours = {
        wxColour(0, 0, 0),       wxColour(0, 0, 255),   wxColour(0, 255, 0),     wxColour(255, 0, 0),
        wxColour(192, 192, 192), wxColour(0, 255, 255), wxColour(173, 234, 234), wxColour(50, 204, 50),
        wxColour(255, 165, 0),   wxColour(255, 255, 0)};
    return colours;
}
} // namespace

tqPlotProperties::tqPlotProperties()
    : axesColour(0, 0, 0), axesFont(DefaultSwissFont(10)), axesFontColour(0, 0, 0)
{
    for (int layer = 0; layer < LayerCount; ++layer)
        layers[layer].colour = LayerColours()[layer];
}

bool tqPlotProperties::Layer::operator==(const Layer& other) const
{
    return colour == other.colour && width == other.width && style == other.style;
}

bool tqPlotProperties::operator==(const tqPlotProperties& other) const
{
    return axesColour == other.axesColour && axesFont == other.axesFont &&
           axesFontColour == other.axesFontColour && axesLineStyle == other.axesLineStyle &&
           axesLineWidth == other.axesLineWidth && title == other.title && titleColour == other.titleColour &&
           titleFont == other.titleFont && layers == other.layers;
}

int tqPlotProperties::GetLayerLineStyle(int layer) const
{
    return IsLayer(layer) ? layers[layer].style : 100;
}

int tqPlotProperties::GetLayerLineWidth(int layer) const
{
    return IsLayer(layer) ? layers[layer].width : 2;
}

wxColour tqPlotProperties::GetLayerColour(int layer) const
{
    // Black, the first layer's default: a pen of an unset colour draws nothing.
    return IsLayer(layer) ? layers[layer].colour : wxColour(0, 0, 0);
}

void tqPlotProperties::SetLayer(int layer, const wxColour& colour, int width, int style)
{
    if (IsLayer(layer))
        layers[layer] = Layer{colour, width, style};
}
