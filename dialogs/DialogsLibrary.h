#pragma once

// Builds the translated label lists of the style editors and the grids and
// installs the dialogs the item images open; called at start-up once the
// message catalogues are loaded, before any grid is built.
void InitializeDialogsLibrary();

// Frees what InitializeDialogsLibrary built, saves and frees the colour
// palette and frees the text editors' shared colour data; called at
// shutdown.
void FreeDialogsLibrary();
