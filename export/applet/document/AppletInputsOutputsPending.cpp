// Stand-ins until the inputs and outputs are built: the applets have none.

#include "export/applet/document/AppletInputsOutputs.h"

void AddVariableInputs(AppletModel&, tqDoc&, const tqAppletSettings&) {}
void AddSettingInputs(AppletModel&, tqDoc&, const tqAppletSettings&) {}
void AddFunctionInputs(AppletModel&, tqDoc&, const tqAppletSettings&) {}
void AddOutputs(AppletModel&, tqDoc&, const tqAppletSettings&) {}
