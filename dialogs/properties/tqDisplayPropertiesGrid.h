#pragma once

#include "document/properties/tqDisplayProperties.h"
#include "document/results/tqResultDisplayOptions.h"

#include <cstdint>
#include <set>
#include <vector>
#include <wx/propgrid/propgrid.h>

// A property grid that lays out the display properties of a record for
// editing: one category row per display category with one row per property
// that applies, named so that the rows are found again by category and
// property bit. It remembers which rows the user changed; only those are
// written back into a record.
class tqDoc;

class tqDisplayPropertiesGrid : public wxPropertyGrid
{
public:
    tqDisplayPropertiesGrid();

    static wxString GetCategoryName(int category);
    // "%02d" of the category: the name of its category row.
    static wxString CategoryRowName(int category);

    // Building: appends the category row and a row for each property of
    // the mask, read from the record; true when a property row was added.
    bool AddCategory(const tqDisplayProperties& record, int category, tqPropertyMask mask);
    bool AddCategory(const tqDisplayProperties& record, int category);
    // The categories in the order of their names; codes with the same name
    // (the conics) give one category, built for the last of them.
    bool AddCategories(const tqDisplayProperties& record, const std::vector<int>& categories);

    // Change tracking: rows the user committed a value to.
    bool IsChanged(const wxString& name) const;
    bool IsChanged(const wxPGProperty* property) const;
    void OnPropertyChanging(wxPropertyGridEvent& event);

    // Read-back: writes the changed rows of the category whose properties
    // are in the mask into the record; true when a property was written.
    bool TransferToRecord(tqDisplayProperties& record, int category, tqPropertyMask mask) const;
    bool TransferToRecord(tqDisplayProperties& record, int category) const;

    // The "Output" category of a result's display options, its rows chosen
    // by the option mask. The level row sets the process-wide maximum size
    // of results on the diagram through the document given.
    bool AddOutputSettings(const tqResultDisplayOptions& options, std::int32_t optionMask,
                           tqDoc* levelDocument = nullptr);
    // Shows the options copy and the level, and which dependent rows are free.
    void ShowOutputSettings();
    void OnOutputSettingChanged(wxPropertyGridEvent& event);
    // Writes the changed output rows into the options; true when any was.
    bool GetOutputSettings(tqResultDisplayOptions& options) const;

private:
    std::int32_t m_outputOptionMask = 0;
    tqResultDisplayOptions m_outputOptions;
    tqDoc* m_levelDocument = nullptr;
    std::set<wxString> m_changedNames;

    wxDECLARE_EVENT_TABLE();
};
