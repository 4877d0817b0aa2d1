#include "dialogs/preferences/tqSettingsDialog.h"

#include "dialogs/properties/tqDisplayPropertiesGrid.h"
#include "document/properties/CategoryDefaults.h"
#include "document/results/ResultDisplayDefaults.h"

#include <algorithm>
#include <wx/intl.h>
#include <wx/sizer.h>

namespace
{
// The output rows the Math page shows: assumptions, intermediate variables
// used and shown, the name, system variables and the largest size on the
// diagram.
constexpr std::int32_t OutputOptionMask = 399;

// Writes the category's changed rows into the record and stores it as the
// defaults of the category and of the others sharing its rows.
bool StoreCategory(const tqDisplayPropertiesGrid& grid, tqDisplayProperties& record, int category,
                   const std::vector<int>& sharing = {})
{
    if (!grid.TransferToRecord(record, category, ApplicableMask(category)))
        return false;
    SetAsCategoryDefault(record, category);
    for (const int other : sharing)
        SetAsCategoryDefault(record, other);
    return true;
}

void StoreCategories(const tqDisplayPropertiesGrid& grid, tqDisplayProperties& record,
                     const std::vector<int>& categories)
{
    for (const int category : categories)
        StoreCategory(grid, record, category);
}
} // namespace

wxBEGIN_EVENT_TABLE(tqSettingsDialog, wxOutbarDialog)
    EVT_BUTTON(wxID_OK, tqSettingsDialog::OnOK)
wxEND_EVENT_TABLE()

tqSettingsDialog::tqSettingsDialog(wxWindow* parent, tqDoc* levelDocument)
    : wxOutbarDialog(parent, wxID_ANY, wxGetTranslation("Preferences"), wxSize(600, 400), 0)
{
    struct Page
    {
        const char* label;
        const char* headline;
        const char* picture;
        tqDisplayPropertiesGrid*& grid;
        std::vector<int> categories;
    };
    const Page pages[] = {
        {"Selection",
         "Selection properties",
         "DB48_selection.png",
         selectionGrid,
         {DC_SELECTION, DC_SECONDARY_SELECTION, DC_FOUND_HIGHLIGHT, DC_SEARCH_HIGHLIGHT, DC_ERROR_HIGHLIGHT}},
        {"Geometry",
         "Geometry properties",
         "DB48_geometry.png",
         geometryGrid,
         {DC_LABEL, DC_POINT, DC_VECTOR, DC_LINE, DC_CIRCLE, DC_POLYGON, DC_CURVE, DC_ELLIPSE, DC_TRACE}},
        {"Text & Pictures",
         "Text and picture properties",
         "DB48_properties.png",
         textGrid,
         {DC_PICTURE, DC_TEXT}},
        {"Math",
         "Math properties",
         "DB48_constraint.png",
         mathGrid,
         {DC_ANNOTATION, DC_CONSTRAIN, DC_CALCULATION, DC_EXPRESSION, DC_MATH}},
        {"Grid, Axis, Page",
         "Grid, axis and page properties",
         "DB48_grid.png",
         gridAxisPageGrid,
         {DC_MAJOR_GRID, DC_MINOR_GRID, DC_AXES, DC_PAGE_BOUNDARY}},
    };
    for (const Page& page : pages)
        if (wxWindow* panel = BuildPage(page.grid, page.categories))
            AddPage(page.picture, wxGetTranslation(page.label), panel, wxGetTranslation(page.headline));
    if (mathGrid)
    {
        tqResultDisplayOptions options;
        CopyResultDisplayDefaults(options);
        mathGrid->AddOutputSettings(options, OutputOptionMask, levelDocument);
    }
    SelectPageByLabel(wxGetTranslation("Selection"));
}

wxWindow* tqSettingsDialog::BuildPage(tqDisplayPropertiesGrid*& grid, const std::vector<int>& categories)
{
    wxOutbarPanel* host = GetPageHost();
    if (!host)
        return nullptr;
    const wxSize area = host->GetClientSize();
    const wxSize size(std::max(area.x - wxOutBarItem::Width, 1), std::max(area.y, 1));
    auto* panel = new wxOutbarPanel(host, wxID_ANY, wxDefaultPosition, size);
    grid = new tqDisplayPropertiesGrid();
    grid->Create(panel, wxID_ANY, wxDefaultPosition, size, wxPG_DEFAULT_STYLE, "wxPropertyGrid");
    wxSizeEvent resized(size, grid->GetId());
    grid->GetEventHandler()->ProcessEvent(resized);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(grid, 1, wxEXPAND);
    panel->SetSizer(sizer);
    grid->AddCategories(tqDisplayProperties(), categories);
    return panel;
}

void tqSettingsDialog::ApplySettings()
{
    tqDisplayProperties record;
    if (geometryGrid)
    {
        StoreCategories(*geometryGrid, record,
                        {DC_LABEL, DC_POINT, DC_LINE, DC_CIRCLE, DC_POLYGON, DC_CURVE});
        // The conics share one section.
        const std::vector<int> conics{DC_ELLIPSE, DC_PARABOLA, DC_HYPERBOLA};
        for (const int conic : conics)
            if (StoreCategory(*geometryGrid, record, conic, conics))
                break;
        StoreCategories(*geometryGrid, record, {DC_TRACE, DC_VECTOR});
    }
    if (gridAxisPageGrid)
        StoreCategories(*gridAxisPageGrid, record, {DC_MAJOR_GRID, DC_MINOR_GRID, DC_AXES, DC_PAGE_BOUNDARY});
    if (mathGrid)
    {
        StoreCategories(*mathGrid, record,
                        {DC_ANNOTATION, DC_CONSTRAIN, DC_CALCULATION, DC_MATH, DC_EXPRESSION});
        tqResultDisplayOptions options;
        CopyResultDisplayDefaults(options);
        if (mathGrid->GetOutputSettings(options))
            SetResultDisplayDefaults(options);
    }
    if (selectionGrid)
        StoreCategories(*selectionGrid, record,
                        {DC_SELECTION, DC_SECONDARY_SELECTION, DC_FOUND_HIGHLIGHT, DC_SEARCH_HIGHLIGHT,
                         DC_ERROR_HIGHLIGHT});
    if (textGrid)
        StoreCategories(*textGrid, record, {DC_TEXT, DC_PICTURE});
}

bool tqSettingsDialog::IsEquationStyleChanged() const
{
    return mathGrid && mathGrid->IsChanged(tqDisplayProperties::PropertySelectorText(
                           DC_CALCULATION, PropertySelector(DP_LINE_EQUATION_STYLE)));
}

void tqSettingsDialog::OnOK(wxCommandEvent& event)
{
    event.Skip();
}
