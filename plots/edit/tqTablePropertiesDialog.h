#pragma once

#include <memory>
#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>

class tqTableData;

// The look and run of one table in one property grid: the title with its
// font and colour, the cells' font, the row labels, the alignments, the row
// count and the variable's first and last values. The values go into the
// record only after OK.
class tqTablePropertiesDialog : public wxDialog
{
public:
    tqTablePropertiesDialog(wxWindow* parent, const std::shared_ptr<tqTableData>& data, const wxString& title);

    // The modal run; after OK the grid's values are written into the record.
    int ShowModal() override;
    // Refuses values that are not numbers, a minimum not below the maximum
    // and a row count outside 1 to 5000.
    bool Validate() override;
    const std::shared_ptr<tqTableData>& GetTableData() const { return data; }

private:
    void BuildProperties();
    void WriteBack();
    // The run and the row count; false when one is not a number.
    bool ReadRun(double& minimum, double& maximum, long& rows) const;

    wxPropertyGrid grid;
    std::shared_ptr<tqTableData> data;
};

// The dialog's title for the record: "Properties of " and the table's name.
wxString TablePropertiesTitle(const tqTableData& data);
