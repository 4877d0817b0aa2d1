#pragma once

#include <wx/toolbar.h>

class wxNotebook;
class wxPanel;

// A toolbar that hosts a notebook whose pages hold the tools: the pages
// take the parent's width and the set page height, and the toolbar's tools
// are as wide as the set tool width and as high as the notebook.
class wxTabbedToolBar : public wxToolBar
{
public:
    wxTabbedToolBar() = default;
    wxTabbedToolBar(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxTB_HORIZONTAL,
                    const wxString& name = wxToolBarNameStr);

    // Made on first use, inside a panel of its own.
    wxNotebook* GetNotebook();
    void LayoutNotebook();

    void SetToolWidth(int width) { toolWidth = width; }
    void SetPageHeight(int height) { pageHeight = height; }

private:
    void OnSize(wxSizeEvent& event);

    wxPanel* hostPanel = nullptr;
    wxNotebook* notebook = nullptr;
    int toolWidth = 0;
    int pageHeight = 0;

    wxDECLARE_DYNAMIC_CLASS(wxTabbedToolBar);
    wxDECLARE_EVENT_TABLE();
};
