#include "app/tqToolPanel.h"

#include "app/wxAuiManagerEx.h"

#include <algorithm>
#include <climits>
#include <wx/sizer.h>

namespace
{
// Room enough below the rows for any pane: the sizer lays its rows out by
// the width alone, so the height it is given only has to hold them all.
constexpr int RoomForAllRows = 100000;
} // namespace

tqToolPanel::tqToolPanel()
{
    Bind(wxEVT_SIZE, &tqToolPanel::OnSize, this);
}

int tqToolPanel::HeightForWidth(int width)
{
    if (!WrapsButtons() || GetSizer() == nullptr)
        return -1;
    const int height = PlaceRows(width);
    if (width != GetClientSize().x)
        PlaceRows(GetClientSize().x);
    return height;
}

int tqToolPanel::NarrowestWidth()
{
    wxSizer* sizer = GetSizer();
    if (!WrapsButtons() || sizer == nullptr)
        return -1;
    int widest = 0;
    for (wxSizerItem* item : sizer->GetChildren())
        if (item->IsShown())
            widest = std::max(widest, item->GetMinSizeWithBorder().x);
    return widest;
}

bool tqToolPanel::Layout()
{
    wxSizer* sizer = GetSizer();
    if (sizer == nullptr)
        return wxPanel::Layout();
    const wxSize client = GetClientSize();
    if (WrapsButtons())
    {
        PlaceRows(client.x);
        return true;
    }
    // A pane smaller than its controls shows their top left part: squeezed,
    // a notebook or a list would be laid out at a negative size.
    const wxSize least = sizer->GetMinSize();
    sizer->SetDimension(wxPoint(0, 0), wxSize(std::max(client.x, least.x), std::max(client.y, least.y)));
    return true;
}

int tqToolPanel::PlaceRows(int width)
{
    wxSizer* sizer = GetSizer();
    sizer->SetDimension(wxPoint(0, 0), wxSize(std::max(width, 1), RoomForAllRows));
    int top = INT_MAX;
    int bottom = 0;
    for (const wxSizerItem* item : sizer->GetChildren())
    {
        const wxWindow* window = item->GetWindow();
        if (window == nullptr || !window->IsShown())
            continue;
        top = std::min(top, window->GetPosition().y);
        bottom = std::max(bottom, window->GetRect().GetBottom() + 1);
    }
    return top == INT_MAX ? 0 : bottom + top;
}

void tqToolPanel::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (auto* manager = dynamic_cast<wxAuiManagerEx*>(wxAuiManager::GetManager(this)))
        manager->FitPaneHeightsLater();
}
