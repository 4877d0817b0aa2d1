#pragma once

#include <wx/splitter.h>

class wxView;

// A document's page in the main frame's notebook: a splitter holding the
// view's canvas and, when shown, its output pane below it.
class tqFramePage : public wxSplitterWindow
{
public:
    tqFramePage(wxView* view, wxWindow* parent);

    wxView* GetView() const { return view; }
    void ClearView() { view = nullptr; }

private:
    wxView* view;
};
