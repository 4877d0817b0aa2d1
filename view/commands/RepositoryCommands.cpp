// The figure repository's commands: importing a figure of the local store
// or the online gallery into the document, saving the figure to the store,
// and what the repository dialogs ask of the view.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocParts.h"
#include "document/items/tqPoint.h"
#include "document/undo/tqDocUndo.h"
#include "render/transform/tqZoom.h"
#include "repository/dialogs/tqLoadFigureFromDBDialog.h"
#include "repository/dialogs/tqSaveFigureToDBDialog.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqDrawViewPaste.h"
#include "fileformat/tqDocIO.h"

#include <algorithm>
#include <cmath>
#include <wx/msgdlg.h>

namespace
{
// The centre of a device rectangle, rounded down as the canvas rounds it.
wxPoint Centre(const wxRect& rect)
{
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}
} // namespace

void tqDrawView::OnLoadFigureFromDb(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    tqLoadFigureFromDBDialog dialog(this, 0, false);
    if (!dialog.Run())
        return;
    const bool modified = doc->IsModified();
    bool imported = false;
    {
        tqDocUndo step(doc, _("Import Figure"));
        imported = ImportFigureData(dialog.GetImportedFragment());
        if (imported)
        {
            // The store's own path never becomes the document's: a
            // never-saved document is named after the figure and Save
            // still asks where to go.
            dialog.FinishImport(*doc);
            step.unchanged = false;
        }
    }
    if (imported)
        return;
    // Nothing of the figure came: no step, and the drawing as it was.
    doc->Modify(modified);
    doc->UpdateAllViews();
    wxMessageBox(_("The figure could not be imported: its stored drawing cannot be read."), "Quorrin",
                 wxOK | wxICON_ERROR | wxCENTRE);
}

void tqDrawView::ImportFigure()
{
    ImportPasted(
        [this]
        {
            wxCommandEvent paste(wxEVT_MENU, wxID_PASTE);
            OnPaste(paste);
            return true;
        });
}

bool tqDrawView::ImportFigureData(const std::vector<uint8_t>& fragment)
{
    // Read first into a document of its own: a paste that fails is undone
    // by reading the drawing anew, which would still change it (its items
    // made afresh, its selection lost).
    {
        tqDoc scratch;
        if (fragment.empty() || !tqDocIO::ReadFragment(scratch, fragment.data(), fragment.size(), false) ||
            scratch.GetItemSet() == nullptr || scratch.GetItemSet()->Size() == 0)
            return false;
    }
    return ImportPasted([this, &fragment] { return PasteFragment(fragment); });
}

bool tqDrawView::ImportPasted(const std::function<bool()>& paste)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return false;
    tqDocUndo step(doc, _("Import Figure"));
    SelectPastedItemsVisitor pasted;
    pasted.phase = 0;
    doc->VisitItems(pasted, tqDoc::DrawOrder);
    doc->DeselectAll();
    const bool read = paste();
    pasted.phase = 1;
    doc->VisitItems(pasted, tqDoc::DrawOrder);
    if (!read || pasted.pasted.empty())
    {
        doc->SelectionChanged();
        return false;
    }
    // The scaling and the move below act on what the selection list holds.
    doc->GetSelectionList()->MarkStale();
    tqZoom* zoom = GetZoom();
    if (zoom && m_canvas)
    {
        const wxRect canvas = m_canvas->GetClientRect();
        const int width = static_cast<int>(0.9 * canvas.width);
        const int height = static_cast<int>(0.9 * canvas.height);
        wxRect extent = GetSelectionExtent();
        if (extent.width > 0 && extent.height > 0)
        {
            const double factor = std::min(static_cast<double>(width) / extent.width,
                                           static_cast<double>(height) / extent.height);
            doc->ScaleSelection(factor);
            doc->RefreshAfterUpdate();
            doc->RecalculateIfIdle(true);
            // The labels follow their points, and the extent is measured
            // on the images, only once the views took the change.
            doc->UpdateAllViews();
        }
        extent = GetSelectionExtent();
        const wxPoint from = Centre(extent);
        const wxPoint to = Centre(canvas);
        const s_point modelFrom = zoom->DevicePixelToModel(from);
        const s_point pageTo = zoom->DevicePixelToPage(to);
        doc->DragSelection(modelFrom, zoom->PageToModel(pageTo), zoom->ModelToPage(modelFrom), pageTo);
    }
    pasted.phase = 3;
    doc->VisitItems(pasted, tqDoc::DrawOrder);
    doc->SelectionChanged();
    step.unchanged = false;
    return true;
}

void tqDrawView::OnTestLoadFigureFromDb(wxCommandEvent&)
{
    tqLoadFigureFromDBDialog dialog(this, 0, false);
    dialog.Run();
}

void tqDrawView::OnTestLoadFigureFromLonnimar(wxCommandEvent&)
{
    tqLoadFigureFromDBDialog dialog(this, 0, false);
    dialog.SetOnlineMode();
    dialog.Run();
}

void tqDrawView::OnSaveFigureToDb(wxCommandEvent&)
{
    if (!GetDoc())
        return;
    // A failed save ends the dialog, which has told the user why.
    tqSaveFigureToDBDialog dialog(this);
    dialog.Run();
}

void tqDrawView::PlacePointLabel(tqPoint& point, const s_point& position)
{
    tqDoc* doc = GetDoc();
    if (!doc || !doc->GetItemSet())
        return;
    if (const tqItemPtr held = doc->GetItemSet()->FindShared(point))
        PlaceNewPointLabel(held, position);
}

bool tqDrawView::ExportImageToSize(const wxString& path, int width, int height, int type)
{
    return ExportFittedImage(path, width, height, type, nullptr);
}

bool tqDrawView::ExportVisibleAreaAsEps(const wxString& path)
{
    return WriteVisibleEpsFile(path);
}

bool tqDrawView::ExportVisibleAreaAsEmf(const wxString& path)
{
    return WriteVisibleEmfFile(path);
}

void tqDrawView::OnEditSelectAll(wxCommandEvent& event)
{
    OnSelectAll(event);
}

void tqDrawView::OnEditClearSelection(wxCommandEvent& event)
{
    OnClearSelection(event);
}
