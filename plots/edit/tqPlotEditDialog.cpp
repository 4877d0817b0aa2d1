#include "plots/edit/tqPlotEditDialog.h"

#include "document/core/tqDoc.h"
#include "document/items/tqPlotBox.h"
#include "document/undo/tqDocUndo.h"
#include "plots/edit/BoxRecords.h"
#include "plots/edit/EditWindowGeometry.h"
#include "plots/edit/tqPlotDialog.h"
#include "plots/edit/tqPlotPropertiesDialog.h"
#include "plots/plot/tqPlot.h"
#include "plots/plot/tqPlotModes.h"

#include <algorithm>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

namespace
{
const char* const GeometryPrefix = "PlotEdit";
} // namespace

wxBEGIN_EVENT_TABLE(tqPlotEditDialog, wxDialog)
    EVT_MENU(XRCID("PE_ZOOM_IN"), tqPlotEditDialog::OnZoomIn)
    EVT_MENU(XRCID("PE_ZOOM_OUT"), tqPlotEditDialog::OnZoomOut)
    EVT_MENU(XRCID("PE_PAN_MODE"), tqPlotEditDialog::OnPanMode)
    EVT_MENU(XRCID("PE_ZOOM_SELECTION"), tqPlotEditDialog::OnZoomBoxMode)
    EVT_MENU(XRCID("PE_TRACE_MODE"), tqPlotEditDialog::OnTraceMode)
    EVT_MENU(XRCID("PE_EDIT_PLOT"), tqPlotEditDialog::OnEditPlot)
    // Only the properties command opens the properties dialog: any other
    // command reaching the window opens nothing.
    EVT_MENU(XRCID("PE_PROPERTIES"), tqPlotEditDialog::OnProperties)
    EVT_MOUSE_EVENTS(tqPlotEditDialog::OnPlotMouse)
    EVT_COMMAND(wxID_ANY, tqEVT_PLOT_TRACE, tqPlotEditDialog::OnTraceText)
    EVT_COMMAND(wxID_ANY, tqEVT_PLOT_ZOOMED, tqPlotEditDialog::OnPlotZoomed)
wxEND_EVENT_TABLE()

tqPlotEditDialog::tqPlotEditDialog(tqDoc* document, wxWindow* parent, const std::shared_ptr<tqPlotData>& data,
                                   const wxRect2DDouble& viewRect, const wxSize& boxSize, wxWindowID id,
                                   const wxString& title, const wxPoint& position, const wxSize& size, long style,
                                   const wxString& name)
    : wxDialog(parent, id, title, position, size, style, name), plotData(data), document(document),
      boxSize(boxSize)
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // Without its layout the window still works through its popup menu.
    toolbar = wxXmlResource::Get()->LoadToolBar(this, "PLOT_EDIT_TOOLBAR");
    if (toolbar)
        toolbar->Realize();
    coordText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxTE_READONLY | wxTE_RIGHT | wxNO_BORDER, wxDefaultValidator, "text");
    if (toolbar)
        coordText->SetBackgroundColour(toolbar->GetBackgroundColour());
    // Room from the start for a point of two signed numbers with four places
    // before the point each.
    FitReadOut("(-0000.000000, -0000.000000)");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (toolbar)
        row->Add(toolbar, 1, wxEXPAND, 0);
    else
        row->AddStretchSpacer(1);
    row->Add(coordText, 0, wxALIGN_CENTER_VERTICAL);
    outer->Add(row, 0, wxEXPAND);

    plotWindow = new tqPlot(this, plotData, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
    outer->Add(plotWindow, 1, wxEXPAND, 0);
    outer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 4);
    SetSizer(outer);
    Layout();

    popupMenu.Append(XRCID("PE_TRACE_MODE"), _("Trace"), _("Trace"));
    popupMenu.Append(XRCID("PE_PAN_MODE"), _("Pan"), _("Pan"));
    popupMenu.Append(XRCID("PE_ZOOM_IN"), _("Zoom in"), _("Zoom in"));
    popupMenu.Append(XRCID("PE_ZOOM_OUT"), _("Zoom out"), _("Zoom out"));
    popupMenu.Append(XRCID("PE_ZOOM_SELECTION"), _("Zoom box"), _("Zoom box"));
    popupMenu.AppendSeparator();
    popupMenu.Append(XRCID("PE_PROPERTIES"), _("Properties..."), _("Set Graph Properties"));

    wxCommandEvent trace(wxEVT_MENU, XRCID("PE_TRACE_MODE"));
    OnTraceMode(trace);

    plotWindow->SetPageBox(viewRect);
    RestoreWindowGeometry(*this, GeometryPrefix);
    KeepRowsInside();
    // The box's scale: its pixel size over its plot rectangle.
    if (plotData)
    {
        plotData->SetViewRect(plotData->GetBoundary(), boxSize.x, boxSize.y);
        plotWindow->ShowRecordView();
    }
}

tqPlotEditDialog::~tqPlotEditDialog()
{
    SaveWindowGeometry(*this, GeometryPrefix);
}

int tqPlotEditDialog::ShowModal()
{
    const int result = wxDialog::ShowModal();
    if (result == wxID_OK && plotData)
    {
        StoreView();
        const wxRect2DDouble view = plotData->GetViewRect(boxSize.x, boxSize.y);
        plotData->SetBoundary(view.m_x, view.m_y, view.m_width, view.m_height);
    }
    return result;
}

void tqPlotEditDialog::SelectTool(int id)
{
    if (!toolbar)
        return;
    for (const char* mode : {"PE_PAN_MODE", "PE_TRACE_MODE", "PE_ZOOM_SELECTION"})
        toolbar->ToggleTool(XRCID(mode), false);
    toolbar->ToggleTool(id, true);
}

void tqPlotEditDialog::StoreView()
{
    if (!plotData)
        return;
    plotData->SetScale(plotWindow->GetScaleX(), plotWindow->GetScaleY());
    plotData->SetPan(plotWindow->GetPosX(), plotWindow->GetPosY());
}

void tqPlotEditDialog::ShowPopup(const wxPoint& position)
{
    plotWindow->PopupMenu(&popupMenu, position);
}

void tqPlotEditDialog::OnZoomIn(wxCommandEvent&)
{
    plotWindow->ZoomIn();
    StoreView();
}

void tqPlotEditDialog::OnZoomOut(wxCommandEvent&)
{
    plotWindow->ZoomOut();
    StoreView();
}

void tqPlotEditDialog::OnPanMode(wxCommandEvent& event)
{
    SelectTool(event.GetId());
    plotWindow->SetPanMode();
}

void tqPlotEditDialog::OnZoomBoxMode(wxCommandEvent& event)
{
    SelectTool(event.GetId());
    plotWindow->SetZoomBoxMode();
}

void tqPlotEditDialog::OnTraceMode(wxCommandEvent& event)
{
    SelectTool(event.GetId());
    plotWindow->StartTraceMode();
}

void tqPlotEditDialog::OnPlotZoomed(wxCommandEvent&)
{
    SelectTool(XRCID("PE_TRACE_MODE"));
    plotWindow->StartTraceMode();
}

void tqPlotEditDialog::OnTraceText(wxCommandEvent& event)
{
    FitReadOut(event.GetString());
    coordText->SetValue(event.GetString());
}

void tqPlotEditDialog::FitReadOut(const wxString& text)
{
    const wxSize needed = coordText->GetSizeFromTextSize(coordText->GetTextExtent(text + " "));
    const wxSize least = coordText->GetMinSize();
    if (needed.x <= least.x && needed.y <= least.y)
        return;
    coordText->SetMinSize(wxSize(std::max(needed.x, least.x), std::max(needed.y, least.y)));
    if (GetSizer() != nullptr)
        KeepRowsInside();
}

void tqPlotEditDialog::KeepRowsInside()
{
    const wxSize least = GetSizer()->CalcMin();
    const wxSize client = GetClientSize();
    if (least.x > client.x || least.y > client.y)
        SetClientSize(std::max(least.x, client.x), std::max(least.y, client.y));
    Layout();
}

void tqPlotEditDialog::OnPlotMouse(wxMouseEvent& event)
{
    // The plot window's events are handed on to this window after its mode
    // saw them and must stay handled: skipped, they would reach the plot
    // canvas's own menu.
    if (event.GetEventObject() != plotWindow)
    {
        event.Skip();
        return;
    }
    if (event.GetEventType() == wxEVT_RIGHT_DOWN)
        ShowPopup(event.GetPosition());
}

void tqPlotEditDialog::OnProperties(wxCommandEvent&)
{
    if (!plotData)
        return;
    StoreView();
    tqPlotPropertiesDialog dialog(this, plotData, PlotPropertiesTitle(*plotData));
    if (dialog.ShowModal() != wxID_OK)
        return;
    plotData = dialog.GetPlotData();
    plotWindow->SetPlotData(plotData);
}

void tqPlotEditDialog::OnEditPlot(wxCommandEvent&)
{
    if (!plotData)
        return;
    StoreView();
    tqPlotDialog dialog(document, this, _("Edit Plot"));
    dialog.RunEdit(plotData);
    SetTitle(MakePlotTitle(*plotData));
    plotWindow->SetPlotData(plotData);
}

bool EditPlotRecord(tqDoc* document, std::shared_ptr<tqPlotData>& data, const wxSize& boxSize)
{
    if (!data)
        return false;
    // The window, its zooms and its sub-dialogs change the copy only, so
    // Cancel leaves the box as it was.
    auto copy = std::make_shared<tqPlotData>(*data);
    tqPlotEditDialog window(document, nullptr, copy, copy->GetBoundary(), boxSize, wxID_ANY, MakePlotTitle(*copy));
    if (window.ShowModal() != wxID_OK)
        return false;
    data = window.GetPlotData();
    return true;
}

bool EditPlotBox(tqDoc* document, const std::shared_ptr<tqPlotBox>& box, const wxSize& boxSize)
{
    if (!box)
        return false;
    tqDocUndo step(document, _("Edit Plot"));
    std::shared_ptr<tqPlotData> data = box->GetPlotData();
    if (!EditPlotRecord(document, data, boxSize))
        return false;
    GiveBoxRecord(document, *box, data);
    step.unchanged = false;
    return true;
}
