#pragma once

#include <array>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

// How a plot box draws its axes and its ten data layers. Every display
// record carries one; the category defaults keep one per category.
class tqPlotProperties
{
public:
    static constexpr int LayerCount = 10;

    // Ten layers in distinct colours, each solid and 2 wide; black solid
    // axes 1 wide, labelled in a black 10-point swiss font.
    tqPlotProperties();

    bool operator==(const tqPlotProperties& other) const;

    // The layer's style, width and colour; a layer beyond the ten answers
    // solid, 2 wide, black.
    int GetLayerLineStyle(int layer) const;
    int GetLayerLineWidth(int layer) const;
    wxColour GetLayerColour(int layer) const;
    // Replaces one layer; a layer beyond the ten is ignored.
    void SetLayer(int layer, const wxColour& colour, int width, int style);

    wxColour axesColour;
    wxFont axesFont;
    wxColour axesFontColour;
    int axesLineStyle = 100;
    int axesLineWidth = 1;
    // The plot's title; an invalid font means none was chosen.
    wxString title;
    wxColour titleColour{0, 0, 0};
    wxFont titleFont;

private:
    struct Layer
    {
        wxColour colour;
        int width = 2;
        int style = 100;
        bool operator==(const Layer& other) const;
    };

    static bool IsLayer(int layer) { return layer >= 0 && layer < LayerCount; }

    std::array<Layer, LayerCount> layers;
};
