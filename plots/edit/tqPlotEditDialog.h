#pragma once

#include <memory>
#include <wx/dialog.h>
#include <wx/geometry.h>
#include <wx/menu.h>

class tqDoc;
class tqPlot;
class tqPlotBox;
class tqPlotData;
class wxTextCtrl;
class wxToolBar;

// The window in which the user explores and edits one plot: the plot in a
// large resizable window with trace, pan, zoom in, zoom out and zoom box, the
// plot dialog and the properties dialog, and the traced point's
// coordinates. The page box outlines what the plot box shows; on OK the
// record takes the window's centre and scale. It works on the record it is
// given, which the caller keeps apart from the box until it is confirmed.
class tqPlotEditDialog : public wxDialog
{
public:
    // Caption, system menu, close box, maximise box and resize border.
    static constexpr long WindowStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER;

    // The window over the record, opening in trace mode, the page box on
    // the view rectangle and the view at the scale at which the box's
    // pixel size shows the record's rectangle.
    tqPlotEditDialog(tqDoc* document, wxWindow* parent, const std::shared_ptr<tqPlotData>& data,
                     const wxRect2DDouble& viewRect, const wxSize& boxSize, wxWindowID id, const wxString& title,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(640, 480),
                     long style = WindowStyle, const wxString& name = "dialogBox");
    // Stores the window's place and size.
    ~tqPlotEditDialog() override;

    // After OK the record takes the view, and its rectangle becomes what the
    // box's pixel size shows of it.
    int ShowModal() override;

    // Toggles the one mode tool of the id on and the other two off.
    void SelectTool(int id);
    // The window's scales and centre into the record.
    void StoreView();

    tqPlot* GetPlotWindow() const { return plotWindow; }
    // None when the toolbar's layout could not be loaded.
    wxToolBar* GetToolBar() const { return toolbar; }
    wxTextCtrl* GetCoordText() const { return coordText; }
    wxMenu& GetPopupMenu() { return popupMenu; }
    const std::shared_ptr<tqPlotData>& GetPlotData() const { return plotData; }

protected:
    // Opens the popup menu at the plot window's pixel; tests see it open
    // here without a menu that waits for a choice.
    virtual void ShowPopup(const wxPoint& position);

private:
    void OnZoomIn(wxCommandEvent& event);
    void OnZoomOut(wxCommandEvent& event);
    void OnPanMode(wxCommandEvent& event);
    void OnZoomBoxMode(wxCommandEvent& event);
    void OnTraceMode(wxCommandEvent& event);
    void OnEditPlot(wxCommandEvent& event);
    void OnProperties(wxCommandEvent& event);
    void OnPlotMouse(wxMouseEvent& event);
    void OnTraceText(wxCommandEvent& event);
    // Widens the read-out where the text would not show whole.
    void FitReadOut(const wxString& text);
    // The window at least as large as its toolbar row and buttons need.
    void KeepRowsInside();
    void OnPlotZoomed(wxCommandEvent& event);

    tqPlot* plotWindow = nullptr;
    wxToolBar* toolbar = nullptr;
    wxTextCtrl* coordText = nullptr;
    wxMenu popupMenu;
    std::shared_ptr<tqPlotData> plotData;
    tqDoc* document;
    wxSize boxSize;

    wxDECLARE_EVENT_TABLE();
};

// The Edit Plot window on a copy of the record, the box's pixel size given;
// after OK the record is the edited copy and the answer true. Cancel leaves
// the record as it was.
bool EditPlotRecord(tqDoc* document, std::shared_ptr<tqPlotData>& data, const wxSize& boxSize);
// The plot box's edit action: the Edit Plot window on a copy of the box's
// record; after OK the box takes it in the step "Edit Plot".
bool EditPlotBox(tqDoc* document, const std::shared_ptr<tqPlotBox>& box, const wxSize& boxSize);
