#include "view/core/tqFramePage.h"

tqFramePage::tqFramePage(wxView* view, wxWindow* parent)
    : wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D, "tqFramePage"),
      view(view)
{
}
