#pragma once

#include "document/items/tqItemVisitor.h"
#include "document/tests/DocTestSupport.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/cmdproc.h>
#include <wx/xrc/xmlres.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

// Whether anything darker than a light grey lies in the square of the
// radius about the point of the capture.
inline bool HasInkNear(const wxImage& capture, const wxPoint& centre, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
        {
            const int x = centre.x + dx;
            const int y = centre.y + dy;
            if (x >= 0 && y >= 0 && x < capture.GetWidth() && y < capture.GetHeight() &&
                capture.GetRed(x, y) + capture.GetGreen(x, y) + capture.GetBlue(x, y) < 600)
                return true;
        }
    return false;
}

// A view with an empty figure, whose drawing tools the real pointer drives:
// the tool is installed as its command installs it, and the results are read
// from the document's items and undo history.
class DrawingToolFixture : public ViewFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
        view->PaintNow();
        Settle();
        // The new canvas may get the window of the last test's, and GTK
        // would join this test's first press with that one's last into a
        // double click.
        OutwaitDoubleClick();
        Doc().Modify(false);
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }
    void TearDown() override
    {
        if (shiftHeld)
            LetGoOfKey(simulator, WXK_SHIFT);
        Settle();
        FreeDefaultTable();
    }

    tqDoc& Doc() { return *view->GetDoc(); }
    tqZoom& Zoom() { return *view->GetZoom(); }

    // As a tool command: the selection cleared, the current tool reset,
    // then the new one set. The fixture keeps the tool alive after the view
    // has let it go.
    template <class Tool>
    Tool* Install()
    {
        auto tool = std::make_shared<Tool>(view);
        Doc().DeselectAll();
        if (tqDrawView::ModePtr current = view->GetCurrentMode())
            current->Reset();
        view->SetMode(tool);
        Settle();
        installed.push_back(tool);
        return tool.get();
    }

    wxPoint OnScreen(const wxPoint& inCanvas) const { return view->GetCanvas()->ClientToScreen(inCanvas); }
    void MoveTo(const wxPoint& at) { MovePointer(simulator, OnScreen(at)); }
    void MouseDown(wxMouseButton button = wxMOUSE_BTN_LEFT) { PressButton(simulator, button); }
    void MouseUp(wxMouseButton button = wxMOUSE_BTN_LEFT) { ReleaseButton(simulator, button); }
    void Press(const wxPoint& at)
    {
        MoveTo(at);
        MouseDown();
    }
    void Release() { MouseUp(); }
    void Click(const wxPoint& at)
    {
        Press(at);
        Release();
    }
    // From the press to the release in steps, the button held.
    void Drag(const wxPoint& from, const wxPoint& to)
    {
        Press(from);
        for (int step = 1; step <= 4; ++step)
            MoveTo(from + wxPoint((to.x - from.x) * step / 4, (to.y - from.y) * step / 4));
        Release();
    }
    // A drag whose first motion is a pixel or two, as a hand's is.
    void DragFinely(const wxPoint& from, const wxPoint& to)
    {
        Press(from);
        MoveTo(from + wxPoint(to.x > from.x ? 1 : 0, to.y < from.y ? -2 : 2));
        for (int step = 1; step <= 4; ++step)
            MoveTo(from + wxPoint((to.x - from.x) * step / 4, (to.y - from.y) * step / 4));
        Release();
    }
    void HoldShift()
    {
        HoldKey(simulator, WXK_SHIFT);
        shiftHeld = true;
    }
    void ReleaseShift()
    {
        LetGoOfKey(simulator, WXK_SHIFT);
        shiftHeld = false;
    }

    s_point Model(const wxPoint& pixel) { return Zoom().DevicePixelToModel(pixel); }
    // The point of the figure nearest to the pixel; null without points.
    tqItemPtr PointNearest(const wxPoint& pixel)
    {
        tqItemPtr nearest;
        double best = 1e300;
        for (const auto& point : ItemsOf<tqPoint>())
            if (const double d = Distance(PositionOf(point), Model(pixel)); d < best)
            {
                best = d;
                nearest = point;
            }
        return nearest;
    }
    tqItemPtr PointAt(const wxPoint& pixel)
    {
        tqItemPtr point = Doc().AddPoint(Model(pixel), ZRReal(0)).lock();
        view->PaintNow();
        Settle();
        return point;
    }
    // How many model units one pixel is.
    double Pixel() { return Zoom().PixelsToModelLength(1).Value(); }
    static double Distance(const s_point& a, const s_point& b)
    {
        return std::hypot((a.x - b.x).Value(), (a.y - b.y).Value());
    }

    // The document's items of a class, in priority order.
    template <class Item>
    std::vector<std::shared_ptr<Item>> ItemsOf()
    {
        return AllItemsOf<Item>(Doc());
    }

    // A command of the view's table, sent as its menu item sends it.
    void Run(const char* command)
    {
        wxCommandEvent event(wxEVT_MENU, XRCID(command));
        view->ProcessEvent(event);
        Settle();
    }

    // The items the command added, in priority order.
    std::vector<tqItemPtr> Added(const std::function<void()>& command)
    {
        const std::vector<tqItemPtr> before = ItemsOf<tqItem>();
        command();
        std::vector<tqItemPtr> added;
        for (const tqItemPtr& item : ItemsOf<tqItem>())
            if (std::find(before.begin(), before.end(), item) == before.end())
                added.push_back(item);
        return added;
    }

    // The labels of the undo history since the set-up, oldest first.
    std::vector<wxString> Steps()
    {
        std::vector<wxString> labels;
        size_t index = 0;
        for (const wxObject* command : Doc().GetCommandProcessor()->GetCommands())
            if (index++ >= stepsBefore)
                labels.push_back(static_cast<const wxCommand*>(command)->GetName());
        return labels;
    }

    wxUIActionSimulator simulator;
    bool shiftHeld = false;
    size_t stepsBefore = 0;
    std::vector<tqDrawView::ModePtr> installed;
};
