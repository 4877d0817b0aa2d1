#pragma once

#include "document/items/mechanics/tqSpringDamperActuator.h"

#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>

// The parameters of a spring-damper-actuator in a grid: one category per
// part with its "Enabled" switch and its values as expression texts. It
// changes no item: its callers apply or create with what GetValues reads.
class tqSpringDamperActuatorDialog : public wxDialog
{
public:
    tqSpringDamperActuatorDialog(wxWindow* parent, const tqSpringDamperActuatorValues& values,
                                 const wxString& title);

    // The grid read into a new record: every enabled part's texts parsed
    // (an unparsable text as the parser's error value), every disabled part
    // clear with zero values.
    void GetValues(tqSpringDamperActuatorValues& values) const;

    // OK is refused while an enabled part holds a text that does not parse:
    // the user is told which row, and that row is selected.
    bool Validate() override;

    wxPropertyGrid* GetGrid() { return &m_grid; }

private:
    void FillGrid();
    bool Enabled(const wxString& switchName) const;
    wxString Text(const wxString& name) const;

    wxPropertyGrid m_grid;
    tqSpringDamperActuatorValues m_values;
};

// Looks up the grid's labels in the message catalogue; called once the
// catalogues are loaded. FreeSpringDamperActuatorLabels forgets them.
void InitSpringDamperActuatorLabels();
void FreeSpringDamperActuatorLabels();
