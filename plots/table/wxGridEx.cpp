#include "plots/table/wxGridEx.h"

#include "plots/table/tqGridPrintout.h"
#include "widgets/HtmlText.h"

#include <memory>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/settings.h>

namespace
{
// The text with the characters that HTML gives a meaning escaped; the empty
// text as a non-breaking space, so that its cell keeps its frame.
wxString HtmlText(const wxString& text)
{
    return text.empty() ? wxString("&nbsp;") : EscapeHtmlText(text);
}

void PutOnClipboard(wxDataObjectComposite* composite)
{
    std::unique_ptr<wxDataObjectComposite> owned(composite);
    if (!wxTheClipboard->Open())
        return;
    wxTheClipboard->SetData(owned.release());
    wxTheClipboard->Close();
}

// One past the last of the lines (rows or columns, from the first, of the
// sizes) that begin within the length.
template <class Size> void ExposedRange(int count, int length, Size size, int& end)
{
    end = 0;
    int position = 0;
    while (end < count && position < length)
        position += size(end++);
}

// Clips the context to the device rectangle, whatever its origin and scale.
void ClipToDevice(wxDC& dc, const wxRect& device)
{
    const wxCoord left = dc.DeviceToLogicalX(device.x);
    const wxCoord top = dc.DeviceToLogicalY(device.y);
    const wxCoord right = dc.DeviceToLogicalX(device.GetRight() + 1);
    const wxCoord bottom = dc.DeviceToLogicalY(device.GetBottom() + 1);
    dc.SetClippingRegion(left, top, right - left, bottom - top);
}
} // namespace

wxGridEx::wxGridEx(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size)
    : wxGrid(parent, id, position, size, wxWANTS_CHARS, "grid")
{
}

void wxGridEx::Render(wxDC& dc, int x, int y, int width, int height)
{
    const wxRect target(x, y, width, height);
    if (width <= 0 || height <= 0)
        return;
    const wxPoint origin = dc.GetDeviceOrigin();
    double scaleX = 1;
    double scaleY = 1;
    dc.GetUserScale(&scaleX, &scaleY);
    const int rowLabelWidth = GetRowLabelSize();
    const int columnLabelHeight = GetColLabelSize();
    // The part of the table the rectangle reaches, from the table's corner.
    const int reachX = static_cast<int>((x + width - origin.x) / scaleX);
    const int reachY = static_cast<int>((y + height - origin.y) / scaleY);
    int rowEnd = 0;
    int columnEnd = 0;
    ExposedRange(GetNumberRows(), reachY - columnLabelHeight, [this](int row) { return GetRowSize(row); }, rowEnd);
    ExposedRange(GetNumberCols(), reachX - rowLabelWidth, [this](int column) { return GetColSize(column); },
                 columnEnd);
    const auto shiftOrigin = [&](int dx, int dy)
    {
        dc.SetDeviceOrigin(origin.x + static_cast<wxCoord>(dx * scaleX),
                           origin.y + static_cast<wxCoord>(dy * scaleY));
    };

    shiftOrigin(rowLabelWidth, columnLabelHeight);
    for (int row = 0; row < rowEnd; ++row)
        for (int column = 0; column < columnEnd; ++column)
        {
            ClipToDevice(dc, target);
            DrawCell(dc, wxGridCellCoords(row, column));
            dc.DestroyClippingRegion();
            ClipToDevice(dc, target);
            DrawCellBorder(dc, wxGridCellCoords(row, column));
            dc.DestroyClippingRegion();
        }

    // The label strips, painted as the label windows paint them.
    shiftOrigin(0, 0);
    ClipToDevice(dc, target);
    const wxBrush brush = dc.GetBrush();
    const wxPen pen = dc.GetPen();
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    dc.SetBrush(wxBrush(face, wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(shadow, 1, wxPENSTYLE_SOLID));
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    const int visibleWidth = reachX;
    const int visibleHeight = reachY;
    if (columnLabelHeight > 0)
        dc.DrawRectangle(0, 0, visibleWidth, columnLabelHeight);
    if (rowLabelWidth > 0)
        dc.DrawRectangle(0, 0, rowLabelWidth, visibleHeight);
    dc.SetBrush(brush);
    dc.SetPen(pen);
    dc.DestroyClippingRegion();

    if (visibleHeight > columnLabelHeight && rowLabelWidth > 0)
    {
        shiftOrigin(0, columnLabelHeight);
        for (int row = 0; row < rowEnd; ++row)
        {
            ClipToDevice(dc, target);
            DrawRowLabel(dc, row);
            dc.DestroyClippingRegion();
        }
    }
    if (visibleWidth > rowLabelWidth && columnLabelHeight > 0)
    {
        shiftOrigin(rowLabelWidth, 0);
        for (int column = 0; column < columnEnd; ++column)
        {
            ClipToDevice(dc, target);
            DrawColLabel(dc, column);
            dc.DestroyClippingRegion();
        }
    }

    shiftOrigin(0, 0);
    if (rowLabelWidth > 0 && columnLabelHeight > 0)
    {
        ClipToDevice(dc, target);
        dc.SetBrush(wxBrush(face, wxBRUSHSTYLE_SOLID));
        dc.SetPen(wxPen(shadow, 1, wxPENSTYLE_SOLID));
        dc.DrawRectangle(0, 0, rowLabelWidth, columnLabelHeight);
        dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID));
        dc.DrawLine(1, 1, rowLabelWidth - 2, 1);
        dc.DrawLine(1, 1, 1, columnLabelHeight - 1);
        dc.SetBrush(brush);
        dc.SetPen(pen);
        dc.DestroyClippingRegion();
    }
    dc.SetDeviceOrigin(origin.x, origin.y);
}

wxString wxGridEx::GetSelectionText(bool all) const
{
    wxString text;
    for (int row = 0; row < GetNumberRows(); ++row)
    {
        bool started = false;
        for (int column = 0; column < GetNumberCols(); ++column)
        {
            if (!all && !IsInSelection(row, column))
                continue;
            if (started)
                text += '\t';
            else if (!text.empty())
                text += '\n';
            started = true;
            text += GetCellValue(row, column);
        }
    }
    return text;
}

void wxGridEx::CopySelectionText() const
{
    auto* composite = new wxDataObjectComposite();
    composite->Add(new wxTextDataObject(GetSelectionText(false)));
    PutOnClipboard(composite);
}

wxString wxGridEx::GetSelectionHtml() const
{
    if (!IsSelection())
        return wxString();
    wxString html = "<html>\n<body>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"5\">\n<tr>\n";
    for (int column = 0; column < GetNumberCols(); ++column)
        html += "<th align=\"center\" valign=\"bottom\">" + HtmlText(GetColLabelValue(column)) + "</th>\n";
    html += "</tr>\n";
    for (int row = 0; row < GetNumberRows(); ++row)
    {
        bool started = false;
        for (int column = 0; column < GetNumberCols(); ++column)
        {
            if (!IsInSelection(row, column))
                continue;
            if (!started)
                html += "<tr>\n";
            started = true;
            html += "<td align=\"left\" valign=\"center\">" + HtmlText(GetCellValue(row, column)) + "</td>\n";
        }
        if (started)
            html += "</tr>\n";
    }
    html += "</table>\n</body>\n</html>\n";
    return html;
}

void wxGridEx::CopySelectionHtml() const
{
    const wxString html = GetSelectionHtml();
    auto* composite = new wxDataObjectComposite();
    composite->Add(new wxTextDataObject(html), true);
    // The HTML as UTF-8 bytes under the HTML format: the toolkit's own HTML
    // object writes one byte past the buffer it is handed.
    auto* markup = new wxCustomDataObject(wxDataFormat("text/html"));
    const wxScopedCharBuffer bytes = html.utf8_str();
    markup->SetData(bytes.length(), bytes.data());
    composite->Add(markup);
    PutOnClipboard(composite);
}

void wxGridEx::PrintPreview(bool preview, wxPrintData* printData)
{
    wxPrintData data = printData != nullptr ? *printData : wxPrintData();
    if (preview)
    {
        const wxString title = wxGetTranslation("Table");
        auto* preview = new wxPrintPreview(new tqGridPrintout(*this, tqGridPrintout::LabelsOnEveryPage, title),
                                           new tqGridPrintout(*this, tqGridPrintout::LabelsOnEveryPage, title),
                                           &data);
        if (!preview->IsOk())
        {
            delete preview;
            wxMessageBox(wxGetTranslation("There was a problem previewing.\nPlease check your printer setup."),
                         wxGetTranslation("Previewing"), wxOK);
            return;
        }
        auto* frame = new wxPreviewFrame(preview, this, wxGetTranslation("Table Print Preview"), wxPoint(10, 10),
                                         wxSize(PreviewWidth, PreviewHeight),
                                         wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame");
        frame->Centre(wxBOTH);
        frame->Initialize();
        frame->Show(true);
        return;
    }
    // The printer asks in its own dialog: under GTK a print without that
    // dialog only finds real printers, so a choice of printing to a file in
    // a separate dialog would end cancelled with nothing written.
    wxPrintDialogData dialogData(data);
    wxPrinter printer(&dialogData);
    tqGridPrintout printout(*this, tqGridPrintout::LabelsOnEveryPage, wxGetTranslation("Table"));
    if (printer.Print(this, &printout, true))
    {
        if (printData != nullptr)
            *printData = printer.GetPrintDialogData().GetPrintData();
        return;
    }
    if (wxPrinter::GetLastError() == wxPRINTER_ERROR)
        wxMessageBox(wxGetTranslation("Printer error"), wxGetTranslation("Printer..."), wxOK);
}
