#pragma once

// The process-wide switches of the document format that the command line
// sets at start-up.

// "force": the property-block writer writes every property that applies to
// an item's category with its effective value, set or not. Off unless set.
void SetForceDisplayProperties(bool force);
bool IsForceDisplayProperties();
