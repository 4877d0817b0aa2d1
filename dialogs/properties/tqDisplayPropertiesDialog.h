#pragma once

#include "dialogs/properties/tqDisplayPropertiesGrid.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/results/tqResultDisplayOptions.h"

#include <cstdint>
#include <wx/dialog.h>

class tqDoc;

// The modal "Display Properties" dialog: the rows of one display category of
// a record and, for an item with a result, the "Output" rows of its options.
// It changes no item: its caller reads the edited record and options after
// OK, or writes the user's changes into records and options of its own.
class tqDisplayPropertiesDialog : public wxDialog
{
public:
    // The "Output" category is built only for an output mask other than 0;
    // its level row sets the process-wide level through the document.
    tqDisplayPropertiesDialog(wxWindow* parent, const tqDisplayProperties& record, int category,
                              tqPropertyMask mask, const tqResultDisplayOptions& options,
                              std::int32_t outputMask, tqDoc* levelDocument = nullptr);

    // Fits the grid's columns and keeps the splitter at least 120 pixels in.
    int ShowModal() override;

    // The record given with exactly the rows the user changed replaced.
    tqDisplayProperties GetDisplayProperties();
    // The options given with the output rows the user changed replaced.
    tqResultDisplayOptions GetResultDisplayOptions();

    // The user's changes written into another record or options; true when
    // something was written.
    bool TransferToRecord(tqDisplayProperties& record) const;
    bool TransferToOptions(tqResultDisplayOptions& options) const;

    int GetCategory() const { return m_category; }
    tqPropertyMask GetMask() const { return m_mask; }
    tqDisplayPropertiesGrid* GetGrid() const { return m_grid; }

    static constexpr int MinimumSplitter = 120;

private:
    tqDisplayProperties m_record;
    int m_category;
    tqDisplayPropertiesGrid* m_grid = nullptr;
    tqResultDisplayOptions m_options;
    tqPropertyMask m_mask;
};
