#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

// How a table box draws its cells and its title. Every display record
// carries one; the category defaults keep one per category.
class tqTableProperties
{
public:
    // The toolkit's alignment codes that the defaults use.
    static constexpr int CentreAlignment = 0x0900;
    static constexpr int RightAlignment = 0x0200;

    // Labels shown, cells centred vertically and right-aligned, black
    // 10-point swiss text, no title, a black 14-point swiss title font.
    tqTableProperties();

    bool operator==(const tqTableProperties& other) const = default;

    bool showLabels = true;
    int verticalAlignment = CentreAlignment;
    int horizontalAlignment = RightAlignment;
    wxColour textColour;
    wxFont textFont;
    wxString title;
    wxFont titleFont;
    wxColour titleColour;
};
