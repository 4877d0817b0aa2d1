#pragma once

class wxMenu;

// Context menus are put together from the commands that apply, so groups can
// end up empty: removes the separators at the end of the menu and every
// separator that directly follows another. Does nothing for a null menu.
void TidyMenuSeparators(wxMenu* menu);
