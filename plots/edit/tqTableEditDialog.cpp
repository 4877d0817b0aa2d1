#include "plots/edit/tqTableEditDialog.h"

#include "document/core/tqDoc.h"
#include "document/items/tqTableBox.h"
#include "document/undo/tqDocUndo.h"
#include "plots/edit/BoxRecords.h"
#include "plots/edit/EditWindowGeometry.h"
#include "plots/edit/tqTableDialog.h"
#include "plots/edit/tqTablePropertiesDialog.h"
#include "plots/table/tqTable.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

namespace
{
const char* const GeometryPrefix = "TableEdit";
} // namespace

wxBEGIN_EVENT_TABLE(tqTableEditDialog, wxDialog)
    EVT_MENU(XRCID("TE_EDIT_ROWS"), tqTableEditDialog::OnEditRows)
    EVT_MENU(XRCID("TE_PRINT_PREVIEW"), tqTableEditDialog::OnPrintPreview)
    EVT_MENU(XRCID("TE_PRINT"), tqTableEditDialog::OnPrint)
    EVT_MENU(XRCID("TE_COPY"), tqTableEditDialog::OnCopy)
    EVT_MENU(XRCID("TE_COPY_HTML"), tqTableEditDialog::OnCopyHtml)
    EVT_UPDATE_UI(XRCID("TE_COPY"), tqTableEditDialog::OnUpdateCopy)
    EVT_UPDATE_UI(XRCID("TE_COPY_HTML"), tqTableEditDialog::OnUpdateCopy)
    // Only the properties command opens the properties dialog: any other
    // command reaching the window opens nothing.
    EVT_MENU(XRCID("TE_PROPERTIES"), tqTableEditDialog::OnProperties)
    EVT_GRID_CELL_RIGHT_CLICK(tqTableEditDialog::OnCellRightClick)
wxEND_EVENT_TABLE()

tqTableEditDialog::tqTableEditDialog(tqDoc* document, wxWindow* parent, const std::shared_ptr<tqTableData>& data,
                                     wxWindowID id, const wxString& title, const wxPoint& position,
                                     const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, position, size, style, name), data(data), document(document)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Without its layout the window still works through its popup menu.
    toolbar = wxXmlResource::Get()->LoadToolBar(this, "TABLE_EDIT_TOOLBAR");
    if (toolbar)
    {
        toolbar->Realize();
        sizer->Add(toolbar, 0, 0, 0);
    }
    table = new tqTable(data, this, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
    sizer->Add(table, 1, wxEXPAND, 0);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 4);
    SetSizer(sizer);
    Layout();

    popupMenu.Append(XRCID("TE_PRINT_PREVIEW"), _("Print Preview"), _("Print Preview"));
    popupMenu.Append(XRCID("TE_PRINT"), _("Print"), _("Print"));
    popupMenu.AppendSeparator();
    popupMenu.Append(XRCID("TE_COPY"), _("Copy"), _("Copy"));
    popupMenu.Append(XRCID("TE_COPY_HTML"), _("Copy as HTML"), _("Copy as HTML"));
    popupMenu.AppendSeparator();
    popupMenu.Append(XRCID("TE_PROPERTIES"), _("Properties..."), _("Set Table Properties"));

    RestoreWindowGeometry(*this, GeometryPrefix);
    if (data)
        table->Scroll(data->GetScrollX(), data->GetScrollY());
}

tqTableEditDialog::~tqTableEditDialog()
{
    SaveWindowGeometry(*this, GeometryPrefix);
}

int tqTableEditDialog::ShowModal()
{
    const int result = wxDialog::ShowModal();
    if (result == wxID_OK && data)
        StoreGrid();
    return result;
}

void tqTableEditDialog::StoreGrid()
{
    // The record keeps only the sizes that differ from the standard ones:
    // it drops every stored size, keeping all else, and takes the grid's.
    const tqTableData kept = *data;
    data->Reset();
    for (const tqResult& output : kept.GetResults())
        data->AddResult(output);
    data->SetRange(kept.GetMinimum(), kept.GetMaximum());
    data->SetRows(kept.GetRows());
    int x = 0;
    int y = 0;
    table->GetViewStart(&x, &y);
    data->SetScroll(x, y);
    for (int column = 0; column < table->GetNumberCols(); ++column)
        if (const int width = table->GetColSize(column); width != tqTableData::StandardColumnWidth)
            data->SetColumnWidth(column, width);
    for (int row = 0; row < table->GetNumberRows(); ++row)
        if (const int height = table->GetRowSize(row); height != tqTableData::StandardRowHeight)
            data->SetRowHeight(row, height);
}

void tqTableEditDialog::ShowPopup(const wxPoint& position)
{
    PopupMenu(&popupMenu, position);
}

void tqTableEditDialog::OnEditRows(wxCommandEvent&)
{
    if (!data)
        return;
    tqTableDialog dialog(document, this, _("Edit Table"));
    dialog.EditExisting(data);
    SetTitle(MakeTableTitle(*data));
    table->SetTableData(data);
}

void tqTableEditDialog::PrintOrPreview(bool preview)
{
    if (!document)
        return;
    // Choices made in the print dialog are not kept.
    wxPrintData printData = document->GetPageSetup().GetPrintData();
    table->PrintPreview(preview, &printData);
}

void tqTableEditDialog::OnPrintPreview(wxCommandEvent&)
{
    PrintOrPreview(true);
}

void tqTableEditDialog::OnPrint(wxCommandEvent&)
{
    PrintOrPreview(false);
}

void tqTableEditDialog::OnCopy(wxCommandEvent&)
{
    table->CopySelectionText();
}

void tqTableEditDialog::OnCopyHtml(wxCommandEvent&)
{
    table->CopySelectionHtml();
}

void tqTableEditDialog::OnUpdateCopy(wxUpdateUIEvent& event)
{
    event.Enable(table->IsSelection());
}

void tqTableEditDialog::OnProperties(wxCommandEvent&)
{
    if (!data)
        return;
    tqTablePropertiesDialog dialog(this, data, _("Table Properties"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    data = dialog.GetTableData();
    table->SetTableData(data);
}

void tqTableEditDialog::OnCellRightClick(wxGridEvent& event)
{
    // The event's position is the grid's; the menu opens at the click.
    const wxPoint screen = table->ClientToScreen(event.GetPosition());
    popupMenu.UpdateUI(this);
    ShowPopup(ScreenToClient(screen));
}

bool EditTableRecord(tqDoc* document, std::shared_ptr<tqTableData>& data)
{
    if (!data)
        return false;
    // The window, its sizes and its sub-dialogs change the copy only, so
    // Cancel leaves the box as it was.
    auto copy = std::make_shared<tqTableData>(*data);
    tqTableEditDialog window(document, nullptr, copy, wxID_ANY, MakeTableTitle(*copy));
    if (window.ShowModal() != wxID_OK)
        return false;
    data = window.GetTableData();
    return true;
}

bool EditTableBox(tqDoc* document, const std::shared_ptr<tqTableBox>& box)
{
    if (!box)
        return false;
    tqDocUndo step(document, _("Edit Table"));
    std::shared_ptr<tqTableData> data = box->GetTableData();
    if (!EditTableRecord(document, data))
        return false;
    GiveBoxRecord(document, *box, data);
    step.unchanged = false;
    return true;
}
