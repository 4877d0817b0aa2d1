#pragma once

#include "dialogs/properties/tqBoxPropertiesEditor.h"

// The properties command's step for a plot or table box: the box's
// properties dialog on a copy of its record, which the box takes after OK.
// Other items are passed over.
class tqPlotsBoxPropertiesEditor : public tqBoxPropertiesEditor
{
public:
    bool Edit(tqDoc* document, wxWindow* parent, const tqItemPtr& box) override;
};
