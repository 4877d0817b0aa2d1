#pragma once

#include "dialogs/properties/tqBoxPropertiesEditor.h"

// The properties command's step for a plot box: the plot properties dialog
// on a copy of the box's record, which the box takes after OK. Other boxes
// are passed over.
class tqPlotBoxPropertiesEditor : public tqBoxPropertiesEditor
{
public:
    bool Edit(tqDoc* document, wxWindow* parent, const tqItemPtr& box) override;
};
