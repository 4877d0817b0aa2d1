#include "widgets/TidyMenuSeparators.h"

#include <wx/menu.h>

void TidyMenuSeparators(wxMenu* menu)
{
    if (menu == nullptr)
        return;
    while (menu->GetMenuItemCount() > 0)
    {
        wxMenuItem* last = menu->FindItemByPosition(menu->GetMenuItemCount() - 1);
        if (!last->IsSeparator())
            break;
        menu->Destroy(last);
    }
    bool previousWasSeparator = false;
    for (size_t position = 0; position < menu->GetMenuItemCount();)
    {
        wxMenuItem* item = menu->FindItemByPosition(position);
        if (item->IsSeparator() && previousWasSeparator)
        {
            menu->Destroy(item);
            continue;
        }
        previousWasSeparator = item->IsSeparator();
        ++position;
    }
}
