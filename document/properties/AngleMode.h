#pragma once

#include <wx/string.h>

// The document-wide angle mode: the angle mode of the "Math" category's
// default entry (0 radians, 1 degrees).

// "Radians" for 0, "Degrees" for 1, "Unknown Angle Mode" otherwise,
// through the message catalogue.
wxString AngleModeText(int mode);

// The current angle mode; 0 while the default table does not exist or its
// entry has none. Safe on any thread: background evaluations read it while
// the GUI thread may change it.
int GetCurrentAngleMode();
// Sets the "Math" entry's angle mode; does nothing without a table.
void SetCurrentAngleMode(int mode);

// Takes the angle mode from the default table again; the table's owner
// calls it after every change of the table.
void RefreshCurrentAngleMode();
