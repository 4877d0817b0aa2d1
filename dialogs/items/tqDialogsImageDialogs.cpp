#include "dialogs/items/tqDialogsImageDialogs.h"

#include "dialogs/items/tqSpringDamperActuatorDialog.h"

#include <wx/intl.h>

bool tqDialogsImageDialogs::EditSpringDamperActuator(tqDoc*, tqSpringDamperActuatorValues& values)
{
    tqSpringDamperActuatorDialog dialog(nullptr, values, _("Spring-Damper-Actuator Parameters"));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    dialog.GetValues(values);
    return true;
}
