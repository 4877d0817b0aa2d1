#include "widgets/tqStatusBar.h"

tqStatusBar::tqStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
    : wxStatusBar(parent, id, style, name)
{
    // The bar keeps the theme's font and colours as its own: a bar without
    // them asks the theme for each at every paint.
    SetFont(GetFont());
    SetForegroundColour(GetForegroundColour());
    SetBackgroundColour(GetBackgroundColour());
}

wxStatusBar* tqStatusBar::Make(wxFrame* frame, int fields, long style, wxWindowID id, const wxString& name)
{
    auto* bar = new tqStatusBar(frame, id, style, name);
    bar->SetFieldsCount(fields);
    return bar;
}

void tqStatusBar::DrawField(wxDC& dc, int field, int textHeight)
{
    // A field's borders lie one pixel past its rectangle. A bar laid out
    // right to left mirrors its fields on the window: it draws them all.
    wxRect rect;
    if (GetLayoutDirection() != wxLayout_RightToLeft && GetFieldRect(field, rect) &&
        GetUpdateRegion().Contains(rect.Inflate(1)) == wxOutRegion)
        return;
    wxStatusBar::DrawField(dc, field, textHeight);
}
