#pragma once

#include "document/items/tqItem.h"
#include "document/properties/tqDisplayProperties.h"

#include <wx/colour.h>

#include <optional>

// The colour with a further transparency of percent laid over its own
// (both in percent, the colour's own read from its alpha byte).
wxColour FadedColour(const wxColour& colour, int percent);

// Lends the item a faded copy of its display properties while it is drawn:
// the hide/show tool shows hidden items 60 % more transparent. The item's
// own record goes back when the scope ends, however it ends.
class FadedDisplay
{
public:
    static constexpr int FadePercent = 60;

    FadedDisplay(tqItem& item, bool fade);
    ~FadedDisplay();
    FadedDisplay(const FadedDisplay&) = delete;
    FadedDisplay& operator=(const FadedDisplay&) = delete;

private:
    tqItem& item;
    // The item's own record, copied only when it is faded: every item of
    // every paint passes through here.
    std::optional<tqDisplayProperties> kept;
};
