#include "view/drawing/Fading.h"

wxColour FadedColour(const wxColour& colour, int percent)
{
    if (!colour.IsOk())
        return colour;
    const int own = static_cast<int>(100 - colour.Alpha() / 255.0 * 100);
    const int combined = static_cast<int>(100 - (100 - percent) * (100 - own) / 100.0);
    return wxColour(colour.Red(), colour.Green(), colour.Blue(), (100 - combined) * 255 / 100);
}

FadedDisplay::FadedDisplay(tqItem& item, bool fade) : item(item)
{
    if (!fade)
        return;
    const tqDisplayProperties& own = kept.emplace(item.GetDisplayProperties());
    const int category = item.GetCategory();
    tqDisplayProperties faded = own;
    faded.SetFillColour(FadedColour(own.GetFillColour(category), FadePercent));
    faded.SetTextColour(FadedColour(own.GetTextColour(category), FadePercent));
    faded.SetLineColour(FadedColour(own.GetLineColour(category), FadePercent));
    faded.SetPointColour(FadedColour(own.GetPointColour(category), FadePercent));
    faded.SetTransparency(100 - (100 - own.GetTransparency(category)) * (100 - FadePercent) / 100);
    item.SetDisplayProperties(faded);
}

FadedDisplay::~FadedDisplay()
{
    if (kept)
        item.SetDisplayProperties(*kept);
}
