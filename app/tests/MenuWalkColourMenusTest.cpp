// The colour submenus of the selection's context menu over the small figure
// of the menu walks (see MenuWalk.h): a right click away from the figure
// opens the menu of the selected item with its colour submenus, whose
// entries show swatches, and the choice of an entry gives the item that
// colour. Neither building and showing the menus nor the choice leave a GTK
// message.

#include <gtest/gtest.h>

#include "app/tests/MenuWalk.h"
#include "dialogs/palette/tqColorDB.h"
#include "render/transform/tqZoom.h"

#include <dlfcn.h>
#include <functional>

namespace
{
// Answers the popup menu from inside its own loop once it has opened: the
// entry at the end of the labels' path is chosen as the menu sends it, then
// the menu is closed. A popup does not take the simulated keys under Xvfb
// here, so its entries cannot be walked to with Down and Right (see
// widgets/tests/PopupDriver.h).
class PopupChoice : public wxTimer, public wxEventFilter
{
public:
    PopupChoice(wxWindow* window, std::vector<wxString> labels) : window(window), labels(std::move(labels))
    {
        wxEvtHandler::AddFilter(this);
        Start(60);
    }
    ~PopupChoice() override
    {
        Stop();
        wxEvtHandler::RemoveFilter(this);
    }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_MENU_OPEN && menu == nullptr)
        {
            auto& opened = static_cast<wxMenuEvent&>(event);
            if (opened.IsPopup() && opened.GetMenu() != nullptr)
                menu = opened.GetMenu();
        }
        return Event_Skip;
    }

    void Notify() override
    {
        if (done || menu == nullptr)
            return;
        wxMenu* in = menu;
        wxMenuItem* entry = nullptr;
        for (const wxString& label : labels)
        {
            entry = Find(in, label);
            if (entry == nullptr)
            {
                failure = "no entry " + label;
                break;
            }
            in = entry->GetSubMenu();
        }
        if (entry != nullptr)
        {
            kind = entry->GetKind();
            picture = entry->GetBitmap().ConvertToImage();
            wxCommandEvent command(wxEVT_MENU, entry->GetId());
            command.SetEventObject(window);
            wxQueueEvent(window, command.Clone());
        }
        // The toolkit offers no call that closes a popup.
        using Popdown = void (*)(void*);
        static const auto popdown = reinterpret_cast<Popdown>(dlsym(RTLD_DEFAULT, "gtk_menu_popdown"));
        if (popdown != nullptr)
            popdown(menu->m_menu);
        done = true;
    }

    bool done = false;
    wxString failure;
    // The chosen entry's kind and picture; the menu is gone once closed.
    wxItemKind kind = wxITEM_MAX;
    wxImage picture;

private:
    static wxMenuItem* Find(wxMenu* in, const wxString& label)
    {
        if (in != nullptr)
            for (wxMenuItem* entry : in->GetMenuItems())
                if (entry->GetItemLabelText() == label)
                    return entry;
        return nullptr;
    }

    wxWindow* window;
    std::vector<wxString> labels;
    wxMenu* menu = nullptr;
};

using ColourOf = wxColour (tqDisplayProperties::*)(int) const;

struct ColourMenuCase
{
    const char* what;
    Selected state;
    bool circle; // the circle selected instead of the state's item
    const char* group;
    const char* submenu;
    ColourOf colour;
};

std::ostream& operator<<(std::ostream& out, const ColourMenuCase& c)
{
    return out << c.what;
}

class MenuWalkColourMenus : public MenuWalk, public testing::WithParamInterface<ColourMenuCase>
{
protected:
    // A place on the canvas away from every corner of the figure, where the
    // menu opens over nothing drawn.
    wxPoint AwayFromTheFigure()
    {
        const wxSize size = view->GetCanvas()->GetClientSize();
        const wxPoint candidates[] = {{40, 40}, {size.x / 2, 40}, {40, size.y / 2}, {size.x / 2, size.y / 2}};
        wxRect figure;
        for (const auto& point : AllItemsOf<tqPoint>(*document))
        {
            const wxPoint at = view->GetZoom()->ModelToDevicePixel(PositionOf(point));
            figure = figure.IsEmpty() ? wxRect(at, wxSize(1, 1)) : figure.Union(wxRect(at, wxSize(1, 1)));
        }
        figure.Inflate(60);
        for (const wxPoint& candidate : candidates)
            if (!figure.Intersects(wxRect(candidate, wxSize(420, 420))))
                return candidate;
        return candidates[0];
    }
};

TEST_P(MenuWalkColourMenus, ShowSwatchesAndGiveTheChosenColour)
{
    const ColourMenuCase& c = GetParam();
    current = std::string(c.what);
    Restore(c.state);
    ASSERT_FALSE(HasFatalFailure());
    if (c.circle)
    {
        document->DeselectAll();
        document->SetItemsSelected({circle}, true, true);
        document->SelectionChanged();
        Flush();
    }
    const tqItemPtr item = document->GetSingleSelectedItem().lock();
    ASSERT_TRUE(item);
    Complaints(current + ", restoring");

    tqColorDB* palette = tqColorDB::Get();
    ASSERT_GT(palette->GetCount(), 1);
    const wxColour before = (item->GetDisplayProperties().*c.colour)(item->GetCategory());
    wxColour wanted;
    for (int index = 0; index < palette->GetCount() && !wanted.IsOk(); ++index)
        if (palette->GetColour(index) != before && palette->GetColour(index) != *wxWHITE)
            wanted = palette->GetColour(index);
    const wxString entry = wxString::Format("(%d,%d,%d)", wanted.Red(), wanted.Green(), wanted.Blue());

    wxWindow* canvas = view->GetCanvas();
    const wxPoint at = AwayFromTheFigure();
    keys.MouseMove(canvas->ClientToScreen(at));
    Flush();
    {
        PopupChoice choice(canvas, {c.group, c.submenu, entry});
        keys.MouseClick(wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(WaitFor([&] { return choice.done; }, 20000)) << "the menu never opened";
        EXPECT_TRUE(choice.failure.empty()) << choice.failure;
        WaitFor([&] { return events.closed >= events.opened; }, 2000);
        Flush();
        // The entry is a plain one showing its colour's swatch.
        EXPECT_EQ(choice.kind, wxITEM_NORMAL);
        const wxImage& swatch = choice.picture;
        ASSERT_TRUE(swatch.IsOk());
        const wxPoint inside(swatch.GetWidth() - 8, swatch.GetHeight() / 2);
        EXPECT_EQ(wxColour(swatch.GetRed(inside.x, inside.y), swatch.GetGreen(inside.x, inside.y),
                           swatch.GetBlue(inside.x, inside.y)),
                  wanted);
    }
    const tqItemPtr after = document->GetSingleSelectedItem().lock();
    ASSERT_TRUE(after);
    EXPECT_EQ((after->GetDisplayProperties().*c.colour)(after->GetCategory()), wanted) << entry;
    Complaints(current);
    for (const std::string& note : notes)
        ADD_FAILURE() << note;
}

INSTANTIATE_TEST_SUITE_P(
    Submenus, MenuWalkColourMenus,
    testing::Values(ColourMenuCase{"LineColourOfASide", Selected::Side, false, "Line Properties", "Line Color",
                                   &tqDisplayProperties::GetLineColour},
                    ColourMenuCase{"FillColourOfTheCircle", Selected::Nothing, true, "Fill Properties", "Fill Color",
                                   &tqDisplayProperties::GetFillColour},
                    ColourMenuCase{"PointColourOfAPoint", Selected::Point, false, "Point Properties", "Point Color",
                                   &tqDisplayProperties::GetPointColour},
                    ColourMenuCase{"TextColourOfTheMeasurement", Selected::Measurement, false, "Text Properties",
                                   "Text Color", &tqDisplayProperties::GetTextColour}),
    [](const testing::TestParamInfo<ColourMenuCase>& info) { return std::string(info.param.what); });
} // namespace
