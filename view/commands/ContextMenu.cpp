#include "dialogs/properties/tqDisplayPropertiesMenuManager.h"
#include "document/items/tqItem.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqViewHost.h"
#include "widgets/TidyMenuSeparators.h"

#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <vector>

namespace
{
// The index of the item in the menu's own list; the item count when absent.
size_t PositionOf(wxMenu& menu, int id)
{
    const wxMenuItemList& items = menu.GetMenuItems();
    size_t index = 0;
    for (wxMenuItemList::const_iterator it = items.begin(); it != items.end(); ++it, ++index)
        if ((*it)->GetId() == id)
            return index;
    return menu.GetMenuItemCount();
}

// Whether the view's rule for the command enables it now.
bool RuleEnables(tqDrawView& view, int id)
{
    wxUpdateUIEvent update(id);
    update.Enable(false);
    view.ProcessEvent(update);
    return update.GetSetEnabled() && update.GetEnabled();
}
} // namespace

void tqDrawView::OnContextMenu(wxContextMenuEvent& event)
{
    // Only the select tool offers the menu, and not while a conflict is
    // resolved: the event ends here then.
    if (GetCurrentModeKind() != ModeKind::Select || m_resolvingConflict)
        return;
    // The event climbs from whatever window was clicked, the status bar and
    // the panes among them: the object is asked what it is, never assumed.
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!window || !ShowContextMenu(window, event.GetPosition()))
        event.Skip();
}

bool tqDrawView::ShowContextMenu(wxWindow* window, const wxPoint& screen)
{
    // The figure's menu belongs to the figure's canvas alone.
    if (!window || window != m_canvas || !std::as_const(*this).GetDoc())
        return false;
    const std::unique_ptr<wxMenu> menu = BuildContextMenu();
    if (!menu)
        return false;
    window->PopupMenu(menu.get(), window->ScreenToClient(screen));
    return true;
}

std::unique_ptr<wxMenu> tqDrawView::BuildContextMenu()
{
    tqDoc* doc = std::as_const(*this).GetDoc();
    if (!doc)
        return nullptr;
    std::unique_ptr<wxMenu> menu(wxXmlResource::Get()->LoadMenu("CONTEXT_MENU_SELECTION"));
    if (!menu)
        return nullptr;
    AddConversionItems(menu.get());
    const std::vector<tqItemWeakPtr> selected = doc->GetSelectedItems();
    if (!selected.empty())
    {
        SharedMenuManager& shared = DisplayPropertiesMenuManager();
        if (!shared.handler)
            shared.handler = std::make_shared<tqDisplayPropertiesMenuManager>();
        auto* manager = static_cast<tqDisplayPropertiesMenuManager*>(shared.handler.get());
        manager->SetHost(this);
        manager->AddPropertyMenus(menu.get(), PositionOf(*menu, XRCID("EDIT_PROPERTIES")), selected);
        // Once on the frame's chain, the manager serves every later menu.
        tqViewHost* frame = GetFrame();
        if (!shared.installed && frame)
        {
            frame->PushEventHandler(manager);
            shared.installed = true;
            manager->SetPushed(true);
        }
    }
    bool removed = false;
    for (const char* name : {"SEND_TO_MATHEMATICA", "EDIT_CURVE_DOMAIN"})
    {
        const int id = XRCID(name);
        if (menu->FindChildItem(id) && !RuleEnables(*this, id))
        {
            menu->Destroy(id);
            removed = true;
        }
    }
    for (const char* name : {"CONSTRAIN_MENU", "CONSTRUCT_MENU", "CALCULATE_MENU"})
    {
        const int id = XRCID(name);
        if (!SubmenuHasEnabledCommand(menu.get(), id) && menu->FindChildItem(id))
        {
            menu->Destroy(id);
            removed = true;
        }
    }
    if (removed)
        TidyMenuSeparators(menu.get());
    return menu;
}

void tqDrawView::AddConversionItems(wxMenu* menu)
{
    tqDoc* doc = std::as_const(*this).GetDoc();
    if (!doc || !menu)
        return;
    std::unique_ptr<wxMenu> convert(wxXmlResource::Get()->LoadMenu("CONTEXT_MENU_CONVERT"));
    if (!convert)
        return;
    std::vector<int> picked;
    if (const tqItemPtr item = doc->GetSingleSelectedItem().lock())
    {
        if (item->CanConvertToMeasurement())
            picked.push_back(XRCID("EDIT_CONVERT_CONSTRAINT_TO_MEASUREMENT"));
        else if (item->CanConvertToConstraint())
            picked.push_back(XRCID("EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT"));
        if (item->CanConvertToReal())
            picked.push_back(XRCID("EDIT_CONVERT_SYMBOLIC_TO_REAL"));
        else if (item->CanConvertToSymbolic())
            picked.push_back(XRCID("EDIT_CONVERT_REAL_TO_SYMBOLIC"));
    }
    if (picked.empty())
        return;
    const size_t position = PositionOf(*menu, XRCID("EDIT_PROPERTIES"));
    // The separator goes before the item above Properties; each later pick
    // is inserted above the earlier ones.
    menu->InsertSeparator(position > 0 ? position - 1 : 0);
    for (int id : picked)
        if (const wxMenuItem* source = convert->FindChildItem(id))
            menu->Insert(position, id, source->GetItemLabel(), source->GetHelp(), source->GetKind());
}

bool tqDrawView::SubmenuHasEnabledCommand(wxMenu* menu, int id)
{
    wxMenuItem* holder = menu ? menu->FindChildItem(id) : nullptr;
    if (!holder || !holder->GetSubMenu())
        return false;
    for (const wxMenuItem* item : holder->GetSubMenu()->GetMenuItems())
    {
        if (GetCreationCode(item->GetId()) < 0)
            continue;
        wxUpdateUIEvent update(item->GetId());
        OnUpdateCreationCommand(update);
        if (update.GetSetEnabled() && update.GetEnabled())
            return true;
    }
    return false;
}
