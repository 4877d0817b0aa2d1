#pragma once

class tqDisplayPropertiesHost;
class tqDoc;
class wxWindow;

// The display properties of the document's selection, edited in one undo
// step "Set Properties": plot and table boxes through the installed box
// editor, the first other item through the "Display Properties" dialog,
// whose changes every other item that is not a box then receives in its
// own record and options. Cancel ends the walk. The step is recorded when
// something changed; true then.
bool EditSelectionDisplayProperties(tqDoc* document, wxWindow* parent, tqDisplayPropertiesHost& host);
