#pragma once

// What the tests of the applet and HTML export dialogs share: the figure
// stage of the HTML export with points placed by variables, a run of one
// dialog driven from inside its modal loop, and the grid's rows worked as
// the user does (GridDriver; the check boxes clicked with the real
// pointer).

#include "export/dialogs/ExportGridProperties.h"
#include "export/dialogs/tqAppletGeneratorDialogs.h"
#include "export/dialogs/tqHtmlExportDialog.h"

#include "dialogs/tests/GridDriver.h"
#include "export/tests/dialogs/ExportDialogDriver.h"
#include "export/tests/html/HtmlExportStage.h"

#include <cstdlib>
#include <wx/utils.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/propgrid/propgrid.h>

// The names of a grid's rows in order, with their full names.
inline std::vector<wxString> RowNames(wxPropertyGrid& grid, bool visibleOnly = false)
{
    std::vector<wxString> names;
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
        if (!visibleOnly || (*it)->IsVisible())
            names.push_back((*it)->GetName());
    return names;
}

inline bool HasRow(wxPropertyGrid& grid, const wxString& name)
{
    return grid.GetPropertyByName(name) != nullptr;
}

inline wxString RowText(wxPropertyGrid& grid, const wxString& name)
{
    wxPGProperty* row = grid.GetPropertyByName(name);
    return row ? row->GetValueAsString() : wxString("<none>");
}

// Clicks the check box of a boolean row with the real pointer; true when
// its value turned.
inline bool ClickCheckBox(wxPropertyGrid& grid, const wxString& name)
{
    wxPGProperty* row = grid.GetPropertyByName(name);
    if (row == nullptr)
        return false;
    const bool before = row->GetValue().GetBool();
    grid.EnsureVisible(row);
    Settle();
    for (int attempt = 0; attempt < 2 && row->GetValue().GetBool() == before; ++attempt)
    {
        // The check box stands at the left of the value column.
        const wxRect rect = grid.GetPropertyRect(row, row);
        const wxPoint at = grid.CalcScrolledPosition(wxPoint(grid.GetSplitterPosition() + 9, rect.y + rect.height / 2));
        PointerDriver pointer(&grid);
        pointer.Click(at);
        Settle([&] { return row->GetValue().GetBool() != before; });
    }
    return row->GetValue().GetBool() != before;
}

// Empties a text row with the real keyboard.
inline bool ClearRow(wxPropertyGrid& grid, const wxString& name)
{
    GridDriver rows(&grid);
    auto* entry = dynamic_cast<wxTextCtrl*>(rows.Select(name));
    if (entry == nullptr)
        return false;
    wxUIActionSimulator keys;
    keys.MouseMove(entry->ClientToScreen(wxPoint(entry->GetSize().x / 2, entry->GetSize().y / 2)));
    entry->SetFocus();
    Settle([&] { return wxWindow::FindFocus() == entry; });
    entry->SelectAll();
    keys.Char(WXK_BACK);
    Settle([&] { return entry->GetValue().empty(); });
    keys.Char(WXK_RETURN);
    Settle();
    return grid.GetPropertyByName(name)->GetValueAsString().empty();
}

// Saves what the screen shows of the window as a PNG named by its title.
inline void CaptureWindow(wxWindow& window, const wxString& folder)
{
    // A window just mapped keeps whatever the screen showed until it paints.
    window.Refresh();
    window.Update();
    Settle();
    const wxRect area = window.GetScreenRect();
    wxBitmap bitmap(area.width, area.height, 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    memory.SelectObject(wxNullBitmap);
    bitmap.ConvertToImage().SaveFile(folder + "/" + window.GetLabel() + ".png", wxBITMAP_TYPE_PNG);
}

class ExportGridDialogStage : public HtmlExportStage
{
protected:
    ExportGridDialogStage() : scope(wxEmptyString) {}

    // A point placed by the coordinates typed as text.
    tqItemPtr PlacedPoint(double x, double y, const std::wstring& coordinates)
    {
        const tqItemPtr point = Point(x, y);
        document->AddCoordinateConstraint(point, tqValueObjectPtr(coordinates, 0));
        return point;
    }

    // Runs the dialog on the record: the steps, then the end button. The
    // dialog's grid is handed to the steps; answers the dialog's result.
    template <class Dialog>
    int Run(tqExportSettings& settings, const std::vector<std::function<void(Dialog&, wxPropertyGrid&)>>& steps,
            int endButton = wxID_OK)
    {
        std::vector<ModalDriver::Step> driven;
        // With QUORRIN_KEEP_CAPTURES set to a folder, each dialog is saved
        // there as it shows, for a look at its layout.
        if (const char* capture = std::getenv("QUORRIN_KEEP_CAPTURES"))
            driven.push_back([capture](wxDialog& shown) { CaptureWindow(shown, capture); });
        for (const auto& step : steps)
            driven.push_back(
                [step](wxDialog& shown)
                {
                    auto& dialog = dynamic_cast<Dialog&>(shown);
                    step(dialog, *dialog.GetGrid());
                });
        ModalDriver driver(driven, endButton);
        DriveWhenShown<Dialog> drive(driver);
        Dialog dialog(nullptr, view, settings);
        const int result = dialog.ShowModal();
        ended = driver.Ended();
        return result;
    }

    ExportDialogScope scope;
    bool ended = false;
};
