#pragma once

#include "render/images/base/tqImageDialogs.h"

// The dialogs this library offers to the item images; what it does not
// offer opens nothing.
class tqDialogsImageDialogs : public tqImageDialogs
{
public:
    // The function dialog on the function, with no parent.
    bool EditFunction(tqDoc* doc, const tqItemPtr& function) override;
    // The locus dialog on the locus; the document records the change.
    void EditLocus(tqDoc* doc, const tqItemPtr& locus) override;
    // The parameters dialog with no parent.
    bool EditSpringDamperActuator(tqDoc* doc, tqSpringDamperActuatorValues& values) override;
    // The trace dialog on the trace; it records the change itself.
    void EditEnvelope(tqDoc* doc, const tqItemPtr& envelope) override;
    // The rich-text editor with no parent, its text area as large as the
    // box's at 100 %.
    bool EditText(const wxRect2DDouble& pageRect, const wxRect& textArea, const wxFont& font,
                  const wxColour& colour, wxString& text) override;
};
