#pragma once

// A new drawing in the main frame, drawn on as the user does: tool pane
// buttons clicked and the canvas pressed, moved over and released with the
// real pointer. Include after the test framework, as the new-drawing frame.

#include "app/tests/NewDocumentFrame.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "widgets/awxButton.h"

#include <wx/cmdproc.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <vector>

namespace
{
class PaneDrawingFrame : public NewDocumentFrame
{
protected:
    void SetUp() override
    {
        NewDocumentFrame::SetUp();
        if (HasFatalFailure())
            return;
        PointerOffTheFrame();
        canvas = std::make_unique<PointerDriver>(view->GetCanvas());
        const wxSize size = view->GetCanvasClientSize();
        middle = wxPoint(size.x / 2, size.y / 2);
    }

    void TearDown() override
    {
        canvas.reset();
        NewDocumentFrame::TearDown();
    }

    // A new pointer driver takes the pointer for outside its canvas: the
    // real one is put there, off the window, so that the first move onto
    // the canvas enters it as the driver expects.
    void PointerOffTheFrame()
    {
        const wxSize screen = wxGetDisplaySize();
        wxUIActionSimulator().MouseMove(screen.x - 2, screen.y - 2);
        Settle();
        const wxRect shown = frame->GetScreenRect();
        EXPECT_FALSE(shown.Contains(screen.x - 2, screen.y - 2)) << "the window covers the whole screen";
    }

    awxButton* Button(const char* pane, const char* id)
    {
        return dynamic_cast<awxButton*>(
            wxWindow::FindWindowById(XRCID(id), frame->GetDockingManager().FindPaneById(XRCID(pane)).window));
    }

    // The drawing closed and the file opened again as the Open command does
    // (an open drawing of that path would only be brought forward), with
    // the pointer driver moved to the new canvas.
    void CloseAndReopen(const wxString& path)
    {
        canvas.reset();
        ASSERT_TRUE(manager->CloseDocuments(true));
        document = nullptr;
        view = nullptr;
        Settle();
        document = dynamic_cast<tqDoc*>(manager->CreateDocument(path, wxDOC_SILENT));
        ASSERT_NE(document, nullptr);
        view = dynamic_cast<tqDrawView*>(document->GetFirstView());
        ASSERT_NE(view, nullptr);
        PointerOffTheFrame();
        canvas = std::make_unique<PointerDriver>(view->GetCanvas());
        Settle();
    }

    // A pane button clicked in its middle with the real pointer, its
    // enabling rule asked first as the idle time would. The pane shows it
    // whole.
    void Choose(const char* pane, const char* id)
    {
        awxButton* button = Button(pane, id);
        ASSERT_NE(button, nullptr) << id;
        wxWindow* panel = button->GetParent();
        ASSERT_TRUE(wxRect(panel->GetScreenPosition(), panel->GetClientSize()).Contains(button->GetScreenRect()))
            << id;
        button->UpdateWindowUI();
        Settle();
        ASSERT_TRUE(button->IsEnabled()) << id;
        ClickInMiddle(button);
    }

    // A press or release outside the canvas reaches another window, or
    // none, and the pointer driver would post it to the canvas instead: a
    // gesture of the tests stays on the canvas, and every event of it comes
    // from the real pointer.
    void CanvasClick(const wxPoint& at)
    {
        ExpectOnCanvas(at);
        const int posted = canvas->posted;
        canvas->Click(at);
        Settle();
        EXPECT_EQ(canvas->posted, posted) << "the click at (" << at.x << "," << at.y << ") missed the canvas";
    }

    // From the press to the release through the points, the button held.
    void CanvasDrag(const std::vector<wxPoint>& path)
    {
        for (const wxPoint& at : path)
            ExpectOnCanvas(at);
        const int posted = canvas->posted;
        canvas->MoveTo(path.front());
        canvas->Down();
        for (size_t step = 1; step < path.size(); ++step)
            canvas->MoveTo(path[step]);
        canvas->Up();
        Settle();
        EXPECT_EQ(canvas->posted, posted) << "the drag from (" << path.front().x << "," << path.front().y
                                          << ") missed the canvas";
    }

    void ExpectOnCanvas(const wxPoint& at)
    {
        EXPECT_TRUE(wxRect(view->GetCanvasClientSize()).Contains(at))
            << "(" << at.x << "," << at.y << ") lies outside the canvas";
    }

    s_point Model(const wxPoint& pixel) { return view->GetZoom()->DevicePixelToModel(pixel); }
    wxPoint Pixel(const s_point& model) { return view->GetZoom()->ModelToDevicePixel(model); }

    std::vector<wxString> Steps()
    {
        std::vector<wxString> labels;
        for (const wxObject* command : document->GetCommandProcessor()->GetCommands())
            labels.push_back(static_cast<const wxCommand*>(command)->GetName());
        return labels;
    }

    // Whether the capture has a pixel darker than light grey within the
    // radius of the canvas pixel.
    static bool InkNear(const wxImage& capture, const wxPoint& at, int radius)
    {
        for (int y = at.y - radius; y <= at.y + radius; ++y)
            for (int x = at.x - radius; x <= at.x + radius; ++x)
                if (x >= 0 && y >= 0 && x < capture.GetWidth() && y < capture.GetHeight() &&
                    capture.GetRed(x, y) + capture.GetGreen(x, y) + capture.GetBlue(x, y) < 600)
                    return true;
        return false;
    }

    std::unique_ptr<PointerDriver> canvas;
    wxPoint middle;
};
} // namespace
