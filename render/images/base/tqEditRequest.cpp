#include "render/images/base/tqEditRequest.h"

#include "render/images/base/ItemImageFunctions.h"

#include <wx/settings.h>

wxFont tqEditRequest::MakeEditFont(tqZoom* zoom) const
{
    if (const tqItemPtr edited = item.lock())
        return MakeScaledFont(edited.get(), zoom);
    return *wxNORMAL_FONT;
}
