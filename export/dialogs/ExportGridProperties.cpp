#include "export/dialogs/ExportGridProperties.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

const ExportGridTexts& ExportGridTexts::Get()
{
    static const ExportGridTexts texts{_("Show in Export"), _("Label"),
                                       _("UI Type"),        _("Slider"),
                                       _("Text Box"),       _("Multiline Text Box"),
                                       _("Draggable"),      _("Unsupported expression")};
    return texts;
}

namespace
{
const wxPGChoices& VariableChoices()
{
    static const wxPGChoices choices = []
    {
        wxPGChoices made;
        made.Add(ExportGridTexts::Get().slider, UISlider);
        made.Add(ExportGridTexts::Get().textBox, UITextBox);
        return made;
    }();
    return choices;
}

const wxPGChoices& FunctionChoices()
{
    static const wxPGChoices choices = []
    {
        wxPGChoices made;
        made.Add(ExportGridTexts::Get().textBox, UIFunctionTextBox);
        made.Add(ExportGridTexts::Get().multiline, UIMultilineTextBox);
        return made;
    }();
    return choices;
}

wxBoolProperty* CheckBox(const wxString& label, bool value)
{
    auto* box = new wxBoolProperty(label, label, value);
    box->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
    return box;
}

// The parent rows carry no value of their own.
void MakeParentRow(wxPGProperty& row)
{
    row.ChangeFlag(wxPG_PROP_READONLY, true);
}
} // namespace

tqInputVarPGProperty::tqInputVarPGProperty(const wxString& label, const wxString& name, const tqExportItem& item,
                                           int index)
    : wxPGProperty(label, name), index(index)
{
    AddChildren(item, VariableChoices());
}

tqInputVarPGProperty::tqInputVarPGProperty(const wxString& label, const wxString& name, int index)
    : wxPGProperty(label, name), index(index)
{
}

void tqInputVarPGProperty::AddChildren(const tqExportItem& item, const wxPGChoices& choices)
{
    const ExportGridTexts& texts = ExportGridTexts::Get();
    AppendChild(CheckBox(texts.show, item.shown));
    AppendChild(new wxStringProperty(texts.label, texts.label, item.label));
    // A copy: the grid may change a property's choices, never the shared list.
    wxPGChoices own;
    for (unsigned i = 0; i < choices.GetCount(); ++i)
        own.Add(choices.GetLabel(i), choices.GetValue(i));
    const int value = own.Index(item.uiType) >= 0 ? item.uiType : choices.GetValue(0);
    AppendChild(new wxEnumProperty(texts.uiType, texts.uiType, own, value));
    MakeParentRow(*this);
}

bool tqInputVarPGProperty::GetShow() const
{
    const wxPGProperty* child = GetPropertyByName(ExportGridTexts::Get().show);
    return child != nullptr && child->GetValue().GetBool();
}

int tqInputVarPGProperty::GetUIType() const
{
    const wxPGProperty* child = GetPropertyByName(ExportGridTexts::Get().uiType);
    return child != nullptr ? static_cast<int>(child->GetValue().GetLong()) : UISlider;
}

wxString tqInputVarPGProperty::GetLabel() const
{
    const wxPGProperty* child = GetPropertyByName(ExportGridTexts::Get().label);
    return child != nullptr ? child->GetValueAsString() : wxString();
}

wxString tqInputVarPGProperty::ValueToString(wxVariant&, int) const
{
    return wxString();
}

tqInputFunctionPGProperty::tqInputFunctionPGProperty(const wxString& label, const wxString& name,
                                                     const tqExportItem& item, int index)
    : tqInputVarPGProperty(label, name, index)
{
    AddChildren(item, FunctionChoices());
}

tqOutputPGProperty::tqOutputPGProperty(const wxString& name, const wxString& label, bool shown, bool supported)
    : wxPGProperty(name, name), supported(supported)
{
    const ExportGridTexts& texts = ExportGridTexts::Get();
    if (supported)
    {
        AppendChild(CheckBox(texts.show, shown));
        AppendChild(new wxStringProperty(texts.label, texts.label, label));
        MakeParentRow(*this);
        return;
    }
    SetValue(wxVariant(texts.unsupported));
    ChangeFlag(wxPG_PROP_DISABLED, true);
}

bool tqOutputPGProperty::GetShow() const
{
    const wxPGProperty* child = GetPropertyByName(ExportGridTexts::Get().show);
    return child != nullptr && child->GetValue().GetBool();
}

wxString tqOutputPGProperty::GetLabel() const
{
    const wxPGProperty* child = GetPropertyByName(ExportGridTexts::Get().label);
    return child != nullptr ? child->GetValueAsString() : wxString();
}

wxString tqOutputPGProperty::ValueToString(wxVariant& value, int) const
{
    return value.IsNull() ? wxString() : value.GetString();
}

tqDragHandleSplitPGProperty::tqDragHandleSplitPGProperty(const wxString& label, tqDragHandlePGProperty& owner)
    : wxBoolProperty(label, label, true), owner(owner)
{
    SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
}

void tqDragHandleSplitPGProperty::OnSetValue()
{
    wxBoolProperty::OnSetValue();
    owner.ShowCoordinateInputs(!GetValue().GetBool());
}

tqDragHandlePGProperty::tqDragHandlePGProperty(const tqDragHandleArgs& args)
    : wxPGProperty(args.label, args.label), pointSize(args.pointSize), vertex(args.vertex)
{
    draggable = new tqDragHandleSplitPGProperty(ExportGridTexts::Get().draggable, *this);
    AppendChild(draggable);
    xInput = new tqInputVarPGProperty(args.xName, args.xName, args.xItem, args.xIndex);
    AppendChild(xInput);
    yInput = new tqInputVarPGProperty(args.yName, args.yName, args.yItem, args.yIndex);
    AppendChild(yInput);
    MakeParentRow(*this);
}

bool tqDragHandlePGProperty::IsNotDraggable() const
{
    return draggable != nullptr && !draggable->GetValue().GetBool();
}

void tqDragHandlePGProperty::ShowCoordinateInputs(bool show)
{
    // The switch's value is set while the handle is being built.
    if (xInput == nullptr || yInput == nullptr)
        return;
    xInput->Hide(!show, wxPG_RECURSE);
    yInput->Hide(!show, wxPG_RECURSE);
}

void tqDragHandlePGProperty::UpdateCoordinateInputs()
{
    ShowCoordinateInputs(IsNotDraggable());
}

wxString tqDragHandlePGProperty::ValueToString(wxVariant&, int) const
{
    return wxString();
}
