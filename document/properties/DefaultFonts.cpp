#include "document/properties/DefaultFonts.h"

#include <map>
#include <mutex>

const wxFont& DefaultSwissFont(int pointSize)
{
    static std::mutex guard;
    static std::map<int, wxFont> fonts;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = fonts.find(pointSize);
    if (found == fonts.end())
        found = fonts
                    .emplace(pointSize, wxFont(pointSize, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                                               wxFONTWEIGHT_NORMAL, false, wxEmptyString))
                    .first;
    return found->second;
}
