#include "plots/tests/PlotTestSupport.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/utils.h>

void Settle()
{
    for (int round = 0; round < 5; ++round)
    {
        wxYield();
        wxMilliSleep(10);
    }
}

CanvasFrame::CanvasFrame() : frame(new wxFrame(nullptr, wxID_ANY, "plot test", wxPoint(40, 40)))
{
    canvas = new TestCanvas(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(canvas, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->SetClientSize(400, 300);
    frame->Show();
    frame->Raise();
    Settle();
}

CanvasFrame::~CanvasFrame()
{
    frame->Destroy();
    Settle();
}
