#include "dialogs/items/tqDialogsImageDialogs.h"

#include "dialogs/items/tqEnvelopeDialog.h"
#include "dialogs/items/tqFunctionDialog.h"
#include "dialogs/items/tqLocusDialog.h"
#include "dialogs/items/tqSpringDamperActuatorDialog.h"
#include "dialogs/text/tqTextEditor.h"

#include <wx/intl.h>

bool tqDialogsImageDialogs::EditFunction(tqDoc* doc, const tqItemPtr& function)
{
    tqFunctionDialog dialog(doc);
    bool changed = false;
    return dialog.ShowForItem(function, &changed) && changed;
}

void tqDialogsImageDialogs::EditLocus(tqDoc* doc, const tqItemPtr& locus)
{
    tqLocusDialog dialog(doc);
    dialog.ShowForItem(locus);
}

bool tqDialogsImageDialogs::EditSpringDamperActuator(tqDoc*, tqSpringDamperActuatorValues& values)
{
    tqSpringDamperActuatorDialog dialog(nullptr, values, _("Spring-Damper-Actuator Parameters"));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    dialog.GetValues(values);
    return true;
}

void tqDialogsImageDialogs::EditEnvelope(tqDoc* doc, const tqItemPtr& envelope)
{
    tqEnvelopeDialog dialog(doc);
    dialog.ShowForItem(envelope);
}

bool tqDialogsImageDialogs::EditText(const wxRect2DDouble&, const wxRect& textArea, const wxFont& font,
                                     const wxColour& colour, wxString& text)
{
    tqTextEditor editor;
    if (!editor.Create(nullptr, wxID_ANY, _("Edit Text"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                       "dialogBox", textArea.width, textArea.height))
        return false;
    wxRichTextAttr defaults;
    defaults.SetFont(font);
    defaults.SetTextColour(colour);
    editor.SetContent(text, defaults);
    if (editor.ShowModal() != wxID_OK)
        return false;
    text = editor.GetContent();
    return true;
}
