// The colour submenus of the selection's context menu walked with the
// keyboard over the small figure of the menu walks (see MenuWalk.h): a
// right click away from the figure opens the menu of the selected item, Down
// and Right reach its colour submenu, whose swatches show on the screen, and
// Return on an entry gives the item that colour. Neither the menus nor the
// choice leave a GTK message.

#include <gtest/gtest.h>

#include "app/tests/MenuWalk.h"
#include "dialogs/palette/tqColorDB.h"
#include "render/transform/tqZoom.h"
#include "widgets/tests/RootCapture.h"

#include <functional>

namespace
{
// Walks the popup menu from inside its own loop, one key a tick: the
// toolkit's popup runs a loop of its own until it closes. Down moves to the
// entry of each label in turn, Right opens its submenu; at the last entry
// the screen is read, then Return chooses it. A walk that cannot go on
// closes the menus with Escape.
class PopupWalk : public wxTimer, public wxEventFilter
{
public:
    PopupWalk(MenuEvents& events, std::vector<wxString> labels) : events(events), labels(std::move(labels))
    {
        wxEvtHandler::AddFilter(this);
        Start(60);
    }
    ~PopupWalk() override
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
        if (done)
            return;
        if (++ticks > 300)
            return GiveUp(wxString::Format("the walk took too long: menu %s, level %d, entry %d, highlighted %d",
                                           menu ? "open" : "never opened", int(level), item ? item->GetId() : 0,
                                           events.highlighted));
        if (menu == nullptr)
            return;
        if (item == nullptr)
        {
            // The pointer leaves the menu's corner, where it opened it, so
            // that only the keys move the highlight.
            keys.MouseMove(wxGetMousePosition() - wxPoint(40, 40));
            item = Find(menu, labels[0]);
            if (item == nullptr)
                GiveUp("no entry " + labels[0]);
            return;
        }
        if (events.highlighted == item->GetId())
        {
            if (level + 1 < labels.size())
            {
                parent = item->GetId();
                item = Find(item->GetSubMenu(), labels[++level]);
                if (item == nullptr)
                    return GiveUp("no entry " + labels[level]);
                keys.Char(WXK_RIGHT);
                return;
            }
            // The submenu painted, then read before the choice.
            if (++waited < 4)
                return;
            screen = CaptureRootWithXlib(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
            keys.Char(WXK_RETURN);
            done = true;
            return;
        }
        // Right opens the submenu with its first entry highlighted.
        if (events.highlighted == parent)
            return;
        keys.Char(WXK_DOWN);
    }

    bool done = false;
    wxString failure;
    wxImage screen;

private:
    static wxMenuItem* Find(wxMenu* in, const wxString& label)
    {
        if (in != nullptr)
            for (wxMenuItem* entry : in->GetMenuItems())
                if (entry->GetItemLabelText() == label)
                    return entry;
        return nullptr;
    }

    void GiveUp(const wxString& why)
    {
        failure = why;
        done = true;
        for (int press = 0; press < 4; ++press)
            keys.Char(WXK_ESCAPE);
    }

    MenuEvents& events;
    std::vector<wxString> labels;
    wxMenu* menu = nullptr;
    wxMenuItem* item = nullptr;
    int parent = wxID_NONE;
    size_t level = 0;
    int ticks = 0;
    int waited = 0;
    wxUIActionSimulator keys;
};

// How many pixels of the screen have exactly the colour.
int PixelsOf(const wxImage& screen, const wxColour& colour)
{
    int count = 0;
    const unsigned char* rgb = screen.GetData();
    for (size_t pixel = 0; pixel < size_t(screen.GetWidth()) * screen.GetHeight(); ++pixel)
        if (rgb[3 * pixel] == colour.Red() && rgb[3 * pixel + 1] == colour.Green() &&
            rgb[3 * pixel + 2] == colour.Blue())
            ++count;
    return count;
}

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
    const wxImage closed = CaptureRootWithXlib(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
    {
        PopupWalk walk(events, {c.group, c.submenu, entry});
        events.highlighted = wxID_NONE;
        keys.MouseClick(wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(WaitFor([&] { return walk.done; }, 20000)) << "the menu never opened or was never walked";
        EXPECT_TRUE(walk.failure.empty()) << walk.failure;
        WaitFor([&] { return events.closed >= events.opened; }, 2000);
        Flush();

        // Each swatch of the submenu adds pixels of its exact colour to the
        // screen; the colours all the program's windows show anyway are left
        // out.
        ASSERT_TRUE(walk.screen.IsOk());
        for (int index = 0; index < palette->GetCount(); ++index)
        {
            const wxColour colour = palette->GetColour(index);
            if (std::max({colour.Red(), colour.Green(), colour.Blue()}) -
                    std::min({colour.Red(), colour.Green(), colour.Blue()}) < 60)
                continue;
            EXPECT_GE(PixelsOf(walk.screen, colour) - PixelsOf(closed, colour), 16 * 12 - 20)
                << "no swatch of " << colour.GetAsString(wxC2S_CSS_SYNTAX);
        }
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
