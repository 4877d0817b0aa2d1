#pragma once

#include <memory>
#include <wx/dialog.h>
#include <wx/menu.h>

class tqDoc;
class tqTable;
class tqTableBox;
class tqTableData;
class wxGridEvent;
class wxToolBar;

// The window in which the user works on one table: the live grid under a
// toolbar, where columns and rows are resized, cells selected and copied as
// text or HTML, the table printed or previewed, its entries changed in the
// table dialog and its look in the properties dialog. It works on the
// record it is given, which the caller keeps apart from the box until it is
// confirmed.
class tqTableEditDialog : public wxDialog
{
public:
    // Caption, system menu, close box, maximise box and resize border.
    static constexpr long WindowStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER;

    tqTableEditDialog(tqDoc* document, wxWindow* parent, const std::shared_ptr<tqTableData>& data, wxWindowID id,
                      const wxString& title, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxSize(640, 480), long style = WindowStyle,
                      const wxString& name = "dialogBox");
    // Stores the window's place and size.
    ~tqTableEditDialog() override;

    // After OK the record takes the grid's scroll position and the sizes
    // that differ from the standard ones.
    int ShowModal() override;

    const std::shared_ptr<tqTableData>& GetTableData() const { return data; }
    tqTable* GetTable() const { return table; }
    // None when the toolbar's layout could not be loaded.
    wxToolBar* GetToolBar() const { return toolbar; }
    wxMenu& GetPopupMenu() { return popupMenu; }

protected:
    // Opens the popup menu at the window's pixel; tests see it open here
    // without a menu that waits for a choice.
    virtual void ShowPopup(const wxPoint& position);

private:
    // The grid's sizes and scroll position into the record.
    void StoreGrid();
    void PrintOrPreview(bool preview);

    void OnEditRows(wxCommandEvent& event);
    void OnPrintPreview(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnCopyHtml(wxCommandEvent& event);
    void OnUpdateCopy(wxUpdateUIEvent& event);
    void OnProperties(wxCommandEvent& event);
    void OnCellRightClick(wxGridEvent& event);

    tqTable* table = nullptr;
    wxToolBar* toolbar = nullptr;
    wxMenu popupMenu;
    std::shared_ptr<tqTableData> data;
    tqDoc* document;

    wxDECLARE_EVENT_TABLE();
};

// The Edit Table window on a copy of the record; after OK the record is the
// edited copy and the answer true. Cancel leaves the record as it was.
bool EditTableRecord(tqDoc* document, std::shared_ptr<tqTableData>& data);
// The table box's edit action: the Edit Table window on a copy of the box's
// record; after OK the box takes it in the step "Edit Table".
bool EditTableBox(tqDoc* document, const std::shared_ptr<tqTableBox>& box);
