#include "view/drawing/Fading.h"

wxColour FadedColour(const wxColour& colour, int percent)
{
    if (!colour.IsOk())
        return colour;
    const int own = static_cast<int>(100 - colour.Alpha() / 255.0 * 100);
    const int combined = static_cast<int>(100 - (100 - percent) * (100 - own) / 100.0);
    return wxColour(colour.Red(), colour.Green(), colour.Blue(), (100 - combined) * 255 / 100);
}

FadedDisplay::FadedDisplay(tqItem& item, bool fade) : item(item), kept(item.GetDisplayProperties()), fade(fade)
{
    if (!fade)
        return;
    const int category = item.GetCategory();
    tqDisplayProperties faded = kept;
    faded.SetFillColour(FadedColour(kept.GetFillColour(category), FadePercent));
    faded.SetTextColour(FadedColour(kept.GetTextColour(category), FadePercent));
    faded.SetLineColour(FadedColour(kept.GetLineColour(category), FadePercent));
    faded.SetPointColour(FadedColour(kept.GetPointColour(category), FadePercent));
    faded.SetTransparency(100 - (100 - kept.GetTransparency(category)) * (100 - FadePercent) / 100);
    item.SetDisplayProperties(faded);
}

FadedDisplay::~FadedDisplay()
{
    if (fade)
        item.SetDisplayProperties(kept);
}
