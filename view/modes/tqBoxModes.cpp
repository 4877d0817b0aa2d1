#include "view/modes/tqBoxModes.h"

#include "document/core/tqDoc.h"
#include "document/items/tqPicture.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"
#include "document/items/tqText.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/undo/tqDocUndo.h"
#include "render/images/base/tqImageDialogs.h"
#include "plots/edit/tqPlotDialog.h"
#include "plots/edit/tqTableDialog.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCursorSet.h"
#include "view/modes/RubberBand.h"

#include <wx/filedlg.h>
#include <wx/translation.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// The category whose text style a new text box starts from.
constexpr int TextCategory = 6;

wxRect2DDouble SpannedPageRect(const s_point& first, const s_point& second)
{
    const double left = std::min(first.x.Value(), second.x.Value());
    const double top = std::min(first.y.Value(), second.y.Value());
    return wxRect2DDouble(left, top, std::abs(second.x.Value() - first.x.Value()),
                          std::abs(second.y.Value() - first.y.Value()));
}
} // namespace

void tqResizeableBoxMode::OnMouse(wxMouseEvent& event)
{
    if (!view)
        return;
    const wxPoint position = event.GetPosition();
    last = position;
    if (event.LeftDown())
    {
        start = position;
        current = position;
        view->CaptureMouse(false);
    }
    else if (event.Dragging() && event.LeftIsDown())
    {
        view->ShowPointerPositionAt(position);
        MoveCorner(position, event.ShiftDown());
    }
    else if (event.LeftUp())
    {
        MoveCorner(position, event.ShiftDown());
        view->ReleaseMouse(false);
        if (start != current)
            CreateBox();
        start = current = wxPoint(0, 0);
        // The selection tool replaces this one; nothing of it is touched after.
        view->InstallSelectMode();
    }
}

void tqResizeableBoxMode::MoveCorner(const wxPoint& position, bool square)
{
    if (position == current)
        return;
    current = position;
    if (square)
        KeepSquare();
    view->OnUpdate(nullptr, nullptr);
}

void tqResizeableBoxMode::KeepSquare()
{
    const int dx = start.x - current.x;
    const int dy = start.y - current.y;
    if (dx == 0 || dy == 0)
        return;
    const int side = std::max(std::abs(dx), std::abs(dy));
    current = wxPoint(start.x - (dx > 0 ? side : -side), start.y - (dy > 0 ? side : -side));
}

void tqResizeableBoxMode::DrawOverlay(bzDC& dc, tqZoom*)
{
    if (start != current)
        RubberBand::Draw(dc, RubberBand::Spanned(start, current));
}

wxRect2DDouble tqResizeableBoxMode::PageRect() const
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (!zoom)
        return {};
    return SpannedPageRect(zoom->DevicePixelToPage(start), zoom->DevicePixelToPage(current));
}

void tqResizeableBoxMode::RecordBox(const wxString& label,
                                    const std::function<bool(tqDoc& doc, const wxRect2DDouble& page)>& add)
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!doc || !view->GetZoom())
        return;
    tqDocUndo step(doc, label);
    if (add(*doc, PageRect()))
        step.unchanged = false;
    doc->UpdateAllViews();
}

void tqTextMode::CreateBox()
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    tqImageDialogs* dialogs = tqImageDialogs::Installed();
    if (!zoom || !view->GetDoc() || !dialogs)
        return;
    wxRect2DDouble page = PageRect();
    if (!(page.m_width < LargestPageWidth && page.m_height < LargestPageHeight))
        return;
    // The editor's text area is the box at 100 %.
    tqZoom actualSize(*zoom);
    actualSize.SetView(ZRReal(1.0), s_vector(ZRReal(0), ZRReal(0)));
    const wxPoint topLeft = actualSize.PageToDevicePixel(s_point(ZRReal(page.m_x), ZRReal(page.m_y)));
    const wxPoint bottomRight =
        actualSize.PageToDevicePixel(s_point(ZRReal(page.m_x + page.m_width), ZRReal(page.m_y + page.m_height)));
    wxRect area = RubberBand::Spanned(topLeft, bottomRight);
    const wxRect dragged = area;
    if (area.width < SmallestWidth)
        area.width = SmallestWidth;
    if (area.height < SmallestWidth)
        area.height = OneLineHeight;
    if (area != dragged)
    {
        const s_point corner = actualSize.DevicePixelToPage(area.GetBottomRight());
        current = zoom->PageToDevicePixel(corner);
        page = SpannedPageRect(s_point(ZRReal(page.m_x), ZRReal(page.m_y)), corner);
    }
    const tqDisplayProperties style;
    wxString text;
    if (!dialogs->EditText(page, area, style.GetTextFont(TextCategory), style.GetTextColour(TextCategory), text) ||
        !RichTextHasContent(text))
        return;
    RecordBox(_("Add Text"),
              [&](tqDoc& doc, const wxRect2DDouble&)
              {
                  const std::shared_ptr<tqText> box = doc.AddTextBox(page);
                  if (box)
                      box->SetText(text);
                  return box != nullptr;
              });
}

wxString tqTextMode::GetStatusText()
{
    return _("Inserting Text");
}

wxCursor tqTextMode::GetCursor()
{
    return tqCursorSet::Lookup(tqCursorSet::Text);
}

void tqPictureMode::CreateBox()
{
    if (!view || !view->GetDoc() || !view->GetZoom())
        return;
    const wxString filter = wxString(_("BMP files (*.bmp)|*.bmp|")) + _("GIF files (*.gif)|*.gif|") +
                            _("JPEG files (*.jpg)|*.jpg|") + _("PCX files (*.pcx)|*.pcx|") +
                            _("PNG files (*.png)|*.png|") + _("TIFF files (*.tif)|*.tif|") +
                            _("All files (*.*)|*.*");
    wxFileDialog dialog(nullptr, _("Select Image File"), wxEmptyString, "*.*", filter, wxFD_OPEN,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    dialog.SetFilterIndex(6);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString path = dialog.GetPath();
    RecordBox(_("Add Picture"),
              [&](tqDoc& doc, const wxRect2DDouble& page) { return doc.AddPictureFromFile(page, path) != nullptr; });
}

wxString tqPictureMode::GetStatusText()
{
    return _("Inserting Picture");
}

wxCursor tqPictureMode::GetCursor()
{
    return tqCursorSet::Lookup(tqCursorSet::Picture);
}

void tqPlotMode::CreateBox()
{
    if (!view || !view->GetDoc() || !view->GetZoom())
        return;
    const std::shared_ptr<tqPlotData> data = CreatePlotData(view->GetDoc(), nullptr);
    if (!data)
        return;
    RecordBox(_("Add Plot"),
              [&](tqDoc& doc, const wxRect2DDouble& page) { return doc.AddPlotBox(page, data) != nullptr; });
}

wxString tqPlotMode::GetStatusText()
{
    return _("Inserting Plot");
}

wxCursor tqPlotMode::GetCursor()
{
    return tqCursorSet::Lookup(tqCursorSet::Plot);
}

void tqTableMode::CreateBox()
{
    if (!view || !view->GetDoc() || !view->GetZoom())
        return;
    const std::shared_ptr<tqTableData> data = CreateTableData(view->GetDoc(), nullptr);
    if (!data)
        return;
    RecordBox(_("Add Table"),
              [&](tqDoc& doc, const wxRect2DDouble& page) { return doc.AddTableBox(page, data) != nullptr; });
}

wxString tqTableMode::GetStatusText()
{
    return _("Inserting Table");
}

wxCursor tqTableMode::GetCursor()
{
    return tqCursorSet::Lookup(tqCursorSet::Table);
}

bool RichTextHasContent(const wxString& xml)
{
    // Only the characters outside the tags are text; the line ends and the
    // indentation between tags are not.
    bool inTag = false;
    wxString run;
    for (const wxUniChar c : xml)
    {
        if (c == '<' || c == '>')
        {
            if (!inTag && !run.Trim(true).Trim(false).empty())
                return true;
            run.clear();
            inTag = c == '<';
            continue;
        }
        if (!inTag && c != '\r' && c != '\n')
            run += c;
    }
    return !run.Trim(true).Trim(false).empty();
}
