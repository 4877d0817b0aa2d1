#pragma once

#include "widgets/wxOutBar.h"

#include <vector>

class tqDisplayPropertiesGrid;
class tqDoc;

// The preferences: the default display properties of the item categories,
// the default result output and the largest result drawn on the diagram,
// on five pages of an outlook-bar dialog, one property grid each. Only what
// the user changed is stored, after OK.
class tqSettingsDialog : public wxOutbarDialog
{
public:
    // The level row sets the process-wide level through the open document;
    // without one it changes nothing.
    explicit tqSettingsDialog(wxWindow* parent, tqDoc* levelDocument = nullptr);

    // Stores each category whose rows were changed as that category's
    // defaults (the conics together), and the changed output options as the
    // saved global defaults.
    void ApplySettings();
    // Whether the line equation style of the results was changed.
    bool IsEquationStyleChanged() const;

    tqDisplayPropertiesGrid* GetGeometryGrid() const { return geometryGrid; }
    tqDisplayPropertiesGrid* GetGridAxisPageGrid() const { return gridAxisPageGrid; }
    tqDisplayPropertiesGrid* GetMathGrid() const { return mathGrid; }
    tqDisplayPropertiesGrid* GetSelectionGrid() const { return selectionGrid; }
    tqDisplayPropertiesGrid* GetTextGrid() const { return textGrid; }

private:
    // The page's panel holding a new grid of the categories; null when the
    // dialog has no page area.
    wxWindow* BuildPage(tqDisplayPropertiesGrid*& grid, const std::vector<int>& categories);
    void OnOK(wxCommandEvent& event);

    tqDisplayPropertiesGrid* geometryGrid = nullptr;
    tqDisplayPropertiesGrid* gridAxisPageGrid = nullptr;
    tqDisplayPropertiesGrid* mathGrid = nullptr;
    tqDisplayPropertiesGrid* selectionGrid = nullptr;
    tqDisplayPropertiesGrid* textGrid = nullptr;

    wxDECLARE_EVENT_TABLE();
};
