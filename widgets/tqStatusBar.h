#pragma once

#include <wx/frame.h>
#include <wx/statusbr.h>

// The program's status bar. The pointer's read-out changes one field at
// every move over the canvas, which repaints that field's rectangle alone;
// the toolkit's bar would lay out, measure and draw the text of every
// field at each paint, so this one draws only the fields the paint reaches:
// the others' pixels are clipped away all the same.
class tqStatusBar : public wxStatusBar
{
public:
    tqStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name);

    // What a frame's OnCreateStatusBar makes: the bar with its fields.
    static wxStatusBar* Make(wxFrame* frame, int fields, long style, wxWindowID id, const wxString& name);

protected:
    void DrawField(wxDC& dc, int field, int textHeight) override;
};
