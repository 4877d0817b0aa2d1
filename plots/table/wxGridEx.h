#pragma once

#include <wx/grid.h>

class wxPrintData;
class wxPrintDialogData;

// The grid of the tables, with what a table needs beyond showing its cells:
// drawing itself into any device context, its selection as tab-separated
// text or as an HTML table, copying either to the clipboard, and printing
// or previewing itself over as many pages as it takes.
class wxGridEx : public wxGrid
{
public:
    wxGridEx(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
             const wxSize& size = wxDefaultSize);

    // Draws labels, cells and the corner with the table's top-left corner at
    // the context's current origin, the rows and columns that reach into the
    // rectangle (device units) cut at its edges; nothing outside it.
    virtual void Render(wxDC& dc, int x, int y, int width, int height);

    // The texts of the selected cells (of every cell when all is true): a
    // tab between the cells of a row, a line feed between rows; rows with no
    // selected cell add nothing.
    wxString GetSelectionText(bool all) const;
    void CopySelectionText() const;
    // The selected cells as an HTML table under a header of every column's
    // label; empty when nothing is selected. Texts are escaped, so a name
    // taken from a document cannot carry markup into a paste.
    wxString GetSelectionHtml() const;
    // Copies the HTML as plain text (preferred) and as HTML.
    void CopySelectionHtml() const;

    // Previews (true) or prints (false) the grid with labels on every page;
    // printing asks first in the print dialog. A successful print copies the
    // printer's data back into printData.
    void PrintPreview(bool preview, wxPrintData* printData);

    // The size of the print preview frame.
    static constexpr int PreviewWidth = 600;
    static constexpr int PreviewHeight = 650;
};
