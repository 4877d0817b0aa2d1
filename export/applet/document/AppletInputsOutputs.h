#pragma once

#include "algebra/numbers/ZRReal.h"

#include <cstdint>
#include <wx/string.h>

class AppletModel;
class tqAppletSettings;
class tqDoc;
struct tqResult;

// The Java applet's and the notebook's sliders and text inputs, in the
// engine's variable order.
void AddVariableInputs(AppletModel& model, tqDoc& doc, const tqAppletSettings& settings);
// The page's sliders, text inputs and drag handles, in the order of the entries' names.
void AddSettingInputs(AppletModel& model, tqDoc& doc, const tqAppletSettings& settings);
// The page's function inputs, in the order of the entries' names.
void AddFunctionInputs(AppletModel& model, tqDoc& doc, const tqAppletSettings& settings);
// The chosen named results: the measurements', then the expressions'.
void AddOutputs(AppletModel& model, tqDoc& doc, const tqAppletSettings& settings);

// Steps of the above, open to tests.

// The output of one named result, when the settings show it.
void AddOutput(AppletModel& model, const tqAppletSettings& settings, const wxString& name, const tqResult& result);
// Widens a variable's range so that it holds the value and is not empty.
void FitSliderRange(ZRReal& minimum, ZRReal& maximum, const ZRReal& value);
// The slider's animation mode for a variable's animation mode.
int32_t SliderModeOfVariableMode(int32_t variableMode);
