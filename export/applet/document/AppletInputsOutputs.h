#pragma once

class AppletModel;
class tqDoc;
class tqAppletSettings;

// The Java applet's and the notebook's inputs: sliders and text inputs on the document's variables.
void AddVariableInputs(AppletModel& model, tqDoc& doc, const tqAppletSettings& settings);
// The page's inputs in the entries' order: sliders, text inputs and drag handles.
void AddSettingInputs(AppletModel& model, tqDoc& doc, const tqAppletSettings& settings);
// The page's inputs on the document's functions.
void AddFunctionInputs(AppletModel& model, tqDoc& doc, const tqAppletSettings& settings);
// The outputs: the named results the entries ask for.
void AddOutputs(AppletModel& model, tqDoc& doc, const tqAppletSettings& settings);
