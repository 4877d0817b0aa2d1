#pragma once

#include "render/images/base/tqImageDialogs.h"

// The dialogs this library offers to the item images; what it does not
// offer opens nothing.
class tqDialogsImageDialogs : public tqImageDialogs
{
public:
    bool EditFunction(tqDoc*, const tqItemPtr&) override { return false; }
    void EditLocus(tqDoc*, const tqItemPtr&) override {}
    // The parameters dialog with no parent.
    bool EditSpringDamperActuator(tqDoc* doc, tqSpringDamperActuatorValues& values) override;
    // The rich-text editor with no parent, its text area as large as the
    // box's at 100 %.
    bool EditText(const wxRect2DDouble& pageRect, const wxRect& textArea, const wxFont& font,
                  const wxColour& colour, wxString& text) override;
};
