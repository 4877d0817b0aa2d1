#include "export/applet/document/AppletInputsOutputs.h"

#include "algebra/base/WideString.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/AngleScalar.h"
#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqPoint.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqResult.h"
#include "document/settings/tqAppletSettings.h"
#include "document/variables/SymFunctionArray.h"
#include "document/variables/SymVariableArray.h"
#include "document/variables/tqFunctionVariable.h"
#include "document/variables/tqVariable.h"
#include "export/applet/GeometryAppletModel.h"
#include "export/applet/elements/SliderInputScalarUIElement.h"
#include "export/applet/elements/UIElement.h"
#include "export/applet/objects/AppletGeometryObject.h"
#include "export/dialogs/ExportGridProperties.h"
#include "geometry/values/SymVector.h"

#include <memory>
#include <string>

namespace
{
// The Java applet and the notebook animate every slider the same way,
// whatever the variable's own settings.
constexpr int32_t JavaSliderDuration = 4;

// Entries are written by name in either form: the dialogs store the plain
// text or the form the generated code uses, which spells Greek letters out.
bool NameMatches(const ZRName& name, const wxString& entryName)
{
    const std::wstring text = entryName.ToStdWstring();
    return name.Text() == text || name.Representation().JavaText() == text;
}

template <class Table> bool Holds(const Table& table, int32_t i)
{
    return i >= 0 && i < table.Count();
}

// The entry's place in the table as it stands now. A stored place is only
// believed when the name there is still the entry's: a reopened figure keeps
// no places, and a removed variable moves the ones after it.
template <class Table> int32_t ResolvedIndex(const Table& table, const tqExportItem& entry)
{
    if (Holds(table, entry.index) && NameMatches(table.NameAt(entry.index), entry.name))
        return entry.index;
    for (int32_t i = 0; i < table.Count(); ++i)
        if (NameMatches(table.NameAt(i), entry.name))
            return i;
    return -1;
}

// The entry of the Java path for a variable: under the name as generated
// code spells it, else under its plain text.
const tqExportItem* EntryOfVariable(const tqAppletSettings& settings, const ZRName& name)
{
    for (const std::wstring& key : {name.Representation().JavaText(), name.Text()})
        if (const auto found = settings.inputs.find(key); found != settings.inputs.end())
            return &found->second;
    return nullptr;
}

// The handle's point, when it is still the engine point of one of the
// document's points; a point the figure no longer holds flags nothing.
const gobject* LivePoint(tqDoc& doc, const RefCountPtr& key)
{
    if (gobject_ptr_as_gpoint(key) == nullptr)
        return nullptr;
    const tqItemPtr item = doc.FindItemForGObject(key, false).lock();
    if (!std::dynamic_pointer_cast<tqPoint>(item) || item->GetEngineObject().Get() != key.Get())
        return nullptr;
    return gobject_ptr_object(key);
}

// The range the reader set in the Variables pane, as finite values.
void TakeVariableRange(const tqVariable& variable, ZRReal& minimum, ZRReal& maximum)
{
    minimum = ZRReal(variable.GetMinimum().Value());
    maximum = ZRReal(variable.GetMaximum().Value());
}

void AddVariableSlider(GeometryAppletModel& model, const tqVariable& variable, const std::wstring& label)
{
    ZRReal minimum(0);
    ZRReal maximum(0);
    TakeVariableRange(variable, minimum, maximum);
    const ZRReal value = variable.GetNumber();
    FitSliderRange(minimum, maximum, value);
    model.AddSlider(variable.GetValue(), minimum, maximum, value, label,
                    SliderModeOfVariableMode(variable.GetAnimationMode()), variable.GetAnimationDuration());
}

void AddEntryDragHandle(GeometryAppletModel& model, tqDoc& doc, const SymVariableArray& table, const tqExportItem& entry)
{
    const int32_t x = entry.index;
    const int32_t y = entry.index2;
    if (!Holds(table, x) || !Holds(table, y) || x == y || table.NameAt(x).Equals(table.NameAt(y)))
        return;
    model.AddDragHandle(SymVector(table.ScalarAt(x), table.ScalarAt(y)), entry.size, LivePoint(doc, entry.pointKey));
}

void AddVectorOutput(GeometryAppletModel& model, const std::wstring& name, const SymVector& vector,
                     const std::wstring& label)
{
    const std::wstring base = AppletCodeText(AppletIntermediateVariable(name, SymScalar(0)));
    std::wstring xName;
    std::wstring yName;
    WideStringPrintf(xName, L"%ls_X", base.c_str());
    WideStringPrintf(yName, L"%ls_Y", base.c_str());
    model.AddVectorOutput(SymVector(AppletIntermediateVariable(xName, vector.X()), AppletIntermediateVariable(yName, vector.Y())), label);
}
} // namespace

void FitSliderRange(ZRReal& minimum, ZRReal& maximum, const ZRReal& value)
{
    const ZRReal half = fabs(value * ZRReal(0.5));
    if (minimum > value)
        minimum = value - half;
    if (maximum < value)
        maximum = value + half;
    if (minimum == maximum)
        maximum = minimum + ZRReal(1);
}

int32_t SliderModeOfVariableMode(int32_t variableMode)
{
    switch (variableMode)
    {
    case tqVariable::AnimateContinuous:
        return static_cast<int32_t>(SliderAnimationMode::Continuous);
    case tqVariable::AnimateOncePingPong:
        return static_cast<int32_t>(SliderAnimationMode::OncePingPong);
    case tqVariable::AnimateContinuousPingPong:
        return static_cast<int32_t>(SliderAnimationMode::ContinuousPingPong);
    default:
        return static_cast<int32_t>(SliderAnimationMode::Once);
    }
}

void AddVariableInputs(AppletModel& model, tqDoc& doc, const tqAppletSettings& settings)
{
    auto* applet = dynamic_cast<GeometryAppletModel*>(&model);
    if (applet == nullptr)
        return;
    SymVariableArray table;
    doc.GetEngineVariables(table);
    for (int32_t i = 0; i < table.Count(); ++i)
    {
        const tqExportItem* entry = EntryOfVariable(settings, table.NameAt(i));
        if (entry == nullptr || !entry->shown)
            continue;
        const std::wstring label = entry->label.ToStdWstring();
        const ZRReal value = table.EvaluateAt(i);
        if (entry->uiType == UITextBox)
            applet->AddTextInput(table.ScalarAt(i), label, value);
        else if (entry->uiType == UISlider)
        {
            // The document's range, as the page takes it; the engine's
            // node keeps none of its own.
            ZRReal minimum(0);
            ZRReal maximum(0);
            tqVariable variable;
            if (doc.GetVariables().GetVariable(table.NameAt(i).Text(), variable))
                TakeVariableRange(variable, minimum, maximum);
            else
                table.GetRange(i, minimum, maximum);
            FitSliderRange(minimum, maximum, value);
            applet->AddSlider(table.ScalarAt(i), minimum, maximum, value, label,
                              static_cast<int32_t>(SliderAnimationMode::Continuous), JavaSliderDuration);
        }
    }
}

void AddSettingInputs(AppletModel& model, tqDoc& doc, const tqAppletSettings& settings)
{
    auto* applet = dynamic_cast<GeometryAppletModel*>(&model);
    if (applet == nullptr)
        return;
    SymVariableArray table;
    doc.GetEngineVariables(table);
    for (const auto& [name, entry] : settings.inputs)
    {
        if (!entry.shown)
            continue;
        if (entry.uiType == UIDragHandle)
        {
            AddEntryDragHandle(*applet, doc, table, entry);
            continue;
        }
        if (entry.uiType != UISlider && entry.uiType != UITextBox)
            continue;
        const int32_t i = ResolvedIndex(table, entry);
        tqVariable variable;
        if (i < 0 || !doc.GetVariables().GetVariable(table.NameAt(i).Text(), variable))
            continue;
        const std::wstring label = entry.label.ToStdWstring();
        if (entry.uiType == UISlider)
            AddVariableSlider(*applet, variable, label);
        else
            applet->AddTextInput(variable.GetValue(), label, variable.GetNumber());
    }
}

void AddFunctionInputs(AppletModel& model, tqDoc& doc, const tqAppletSettings& settings)
{
    auto* applet = dynamic_cast<GeometryAppletModel*>(&model);
    if (applet == nullptr)
        return;
    SymFunctionArray table;
    doc.GetEngineFunctions(table);
    for (const auto& [name, entry] : settings.inputs)
    {
        if (!entry.shown || (entry.uiType != UIFunctionTextBox && entry.uiType != UIMultilineTextBox))
            continue;
        const int32_t i = ResolvedIndex(table, entry);
        tqFunctionVariable function;
        if (i < 0 || !doc.GetFunctions().GetFunction(table.NameAt(i).Text(), function))
            continue;
        applet->AddFunctionInput(function.GetValue(), entry.label.ToStdWstring(),
                                 entry.uiType == UIMultilineTextBox);
    }
}

void AddOutputs(AppletModel& model, tqDoc& doc, const tqAppletSettings& settings)
{
    tqDoc::ResultMap measurements;
    tqDoc::ResultMap expressions;
    doc.GetMeasurementsAndExpressions(measurements, expressions, 0);
    for (const tqDoc::ResultMap* results : {&measurements, &expressions})
        for (const auto& [name, result] : *results)
            AddOutput(model, settings, name, result);
}

void AddOutput(AppletModel& model, const tqAppletSettings& settings, const wxString& name, const tqResult& result)
{
    auto* applet = dynamic_cast<GeometryAppletModel*>(&model);
    const auto entry = settings.outputs.find(name);
    if (applet == nullptr || entry == settings.outputs.end() || !entry->second.shown)
        return;
    const std::wstring label = entry->second.label.ToStdWstring();
    const tqValueObjectPtr value = result.GetExpression();
    const SymExpression expression = value.GetExpression(0);
    const SymExpressionObject* object = expression.Object();
    if (object == nullptr)
        return;
    switch (object->TypeCode())
    {
    case ScalarExpressionKind:
    {
        SymScalar scalar = *static_cast<const SymScalar*>(object);
        if (value.GetAngleFlag() && GetCurrentAngleMode() == 1)
            scalar = RadiansToDegrees(scalar);
        applet->AddScalarOutput(AppletIntermediateVariable(name.ToStdWstring(), scalar), label);
        break;
    }
    case VectorExpressionKind:
    case PointExpressionKind:
        AddVectorOutput(*applet, name.ToStdWstring(), ToSymVector(*object), label);
        break;
    default:
        break;
    }
}
