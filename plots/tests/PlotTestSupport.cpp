#include "plots/tests/PlotTestSupport.h"

#include "algebra/parser/AlgebraParser.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/utils.h>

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

wxImage CaptureMemoryDC(wxMemoryDC& dc, int w, int h)
{
    wxBitmap copy(w, h);
    {
        wxMemoryDC to(copy);
        to.Blit(0, 0, w, h, &dc, 0, 0);
    }
    return copy.ConvertToImage();
}

tqResult ParsedResult(const std::wstring& name, const std::wstring& expression)
{
    AlgebraParser parser(true);
    const SymExpression parsed = parser.Parse(expression, false);
    tqResult result(tqValueObjectPtr(parsed, 0), ResultComplete);
    result.name = ZRName::FromText(name);
    return result;
}

tqVariable NamedVariable(const std::wstring& name)
{
    AlgebraParser parser(true);
    const SymExpression parsed = parser.Parse(name, false);
    return tqVariable(ZRName::FromText(name), *static_cast<const SymScalar*>(parsed.Object()), false);
}

std::shared_ptr<tqPlotData> PlotRecord(const std::wstring& variable, double from, double to,
                                       const std::vector<std::pair<std::wstring, std::wstring>>& outputs)
{
    auto data = std::make_shared<tqPlotData>();
    data->SetVariable(NamedVariable(variable));
    data->SetRange(from, to);
    for (const auto& [name, expression] : outputs)
        data->AddResult(ParsedResult(name, expression));
    return data;
}

PlotFrame::PlotFrame(const std::shared_ptr<tqPlotData>& data)
    : frame(new wxFrame(nullptr, wxID_ANY, "plot test", wxPoint(40, 40)))
{
    frame->SetClientSize(400, 300);
    plot = new TestPlot(frame, data, wxDefaultPosition, wxDefaultSize, 0);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(plot, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->SetClientSize(400, 300);
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_MOUSEWHEEL})
        frame->Bind(type, [this](wxMouseEvent& event) { parentEvents.push_back(event.GetEventType()); });
    frame->Show();
    frame->Raise();
    Settle();
}

PlotFrame::~PlotFrame()
{
    frame->Destroy();
    Settle();
}

void PlotFrame::Paint()
{
    plot->Refresh();
    plot->Update();
    Settle();
}
