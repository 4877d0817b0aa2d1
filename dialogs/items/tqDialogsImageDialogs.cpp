#include "dialogs/items/tqDialogsImageDialogs.h"

#include "dialogs/items/tqEnvelopeDialog.h"
#include "dialogs/items/tqFunctionDialog.h"
#include "dialogs/items/tqLocusDialog.h"
#include "dialogs/items/tqSpringDamperActuatorDialog.h"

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
