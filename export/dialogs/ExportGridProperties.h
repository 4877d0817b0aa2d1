#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/numbers/ZRReal.h"
#include "document/settings/tqExportItem.h"

#include <wx/propgrid/property.h>
#include <wx/propgrid/props.h>

// The rows of the export dialogs' grids: each input or output of an
// exported page is one composite row whose children hold what the user
// chooses for it. A child's grid name is its label, so its full name is
// the row's name, a dot and the label.

// The children's labels, translated once and used again to find them.
struct ExportGridTexts
{
    wxString show;       // "Show in Export"
    wxString label;      // "Label"
    wxString uiType;     // "UI Type"
    wxString slider;     // "Slider"
    wxString textBox;    // "Text Box"
    wxString multiline;  // "Multiline Text Box"
    wxString draggable;  // "Draggable"
    wxString unsupported; // "Unsupported expression"

    static const ExportGridTexts& Get();
};

// The user interface codes of export items.
enum ExportUIType : int
{
    UIOutput = 0,
    UISlider = 1,
    UITextBox = 2,
    UIDragHandle = 3,
    UIFunctionTextBox = 4,
    UIMultilineTextBox = 5
};

// An input variable: shown flag, label and "Slider" or "Text Box", with
// the variable's place in the document's table.
class tqInputVarPGProperty : public wxPGProperty
{
public:
    tqInputVarPGProperty(const wxString& label, const wxString& name, const tqExportItem& item, int index);

    bool GetShow() const;
    int GetUIType() const;
    // The child "Label"'s text; the row's own label is wxPGProperty's.
    wxString GetLabel() const;
    int GetIndex() const { return index; }

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;

protected:
    // Without children: the derived row adds its own.
    tqInputVarPGProperty(const wxString& label, const wxString& name, int index);
    // The three children, with the given choices of "UI Type".
    void AddChildren(const tqExportItem& item, const wxPGChoices& choices);

private:
    int index;
};

// An input function: as a variable, with "Text Box" and "Multiline Text
// Box" as its kinds.
class tqInputFunctionPGProperty : public tqInputVarPGProperty
{
public:
    tqInputFunctionPGProperty(const wxString& label, const wxString& name, const tqExportItem& item, int index);

    wxString GetLabel() const { return tqInputVarPGProperty::GetLabel(); }
};

// An output: shown flag and label; an unsupported one has no children and
// shows "Unsupported expression", disabled.
class tqOutputPGProperty : public wxPGProperty
{
public:
    tqOutputPGProperty(const wxString& name, const wxString& label, bool shown, bool supported);

    bool IsSupported() const { return supported; }
    bool GetShow() const;
    wxString GetLabel() const;

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;

private:
    bool supported;
};

class tqDragHandlePGProperty;

// The "Draggable" switch of a drag handle: its coordinate inputs show
// while it is off.
class tqDragHandleSplitPGProperty : public wxBoolProperty
{
public:
    tqDragHandleSplitPGProperty(const wxString& label, tqDragHandlePGProperty& owner);

    void OnSetValue() override;

private:
    tqDragHandlePGProperty& owner;
};

// What a drag handle is made of: its grid label, the dragged point and
// the two variables it sets.
struct tqDragHandleArgs
{
    wxString label;
    ZRReal pointSize = ZRReal(0);
    RefCountPtr vertex;
    wxString xName;
    tqExportItem xItem;
    int xIndex = -1;
    wxString yName;
    tqExportItem yItem;
    int yIndex = -1;
};

// A point of the figure that the page lets the user drag, which sets two
// variables at once. While "Draggable" is off the two variables are
// ordinary inputs, shown under it.
class tqDragHandlePGProperty : public wxPGProperty
{
public:
    explicit tqDragHandlePGProperty(const tqDragHandleArgs& args);

    bool IsNotDraggable() const;
    void ShowCoordinateInputs(bool show);
    void UpdateCoordinateInputs();

    tqInputVarPGProperty* GetXInput() const { return xInput; }
    tqInputVarPGProperty* GetYInput() const { return yInput; }
    ZRReal GetPointSize() const { return pointSize; }
    const RefCountPtr& GetVertex() const { return vertex; }

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;

private:
    ZRReal pointSize;
    RefCountPtr vertex;
    tqDragHandleSplitPGProperty* draggable = nullptr;
    tqInputVarPGProperty* xInput = nullptr;
    tqInputVarPGProperty* yInput = nullptr;
};
