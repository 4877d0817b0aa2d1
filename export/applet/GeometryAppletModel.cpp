#include "export/applet/GeometryAppletModel.h"

#include "algebra/print/CodeGenerator.h"
#include "algebra/simplify/RewritingFunctionals.h"
#include "export/applet/elements/DragHandleInputUIElement.h"
#include "export/applet/elements/SliderInputScalarUIElement.h"
#include "export/applet/elements/TextInputElements.h"
#include "export/applet/elements/TextOutputElements.h"

#include <cstdio>

GeometryAppletModel::GeometryAppletModel() = default;

GeometryAppletModel::~GeometryAppletModel() = default;

// The objects' passes.

void GeometryAppletModel::WriteJavaDeclarations(CodeWriter& out) const
{
    objects.WriteJavaDeclarations(out);
}

void GeometryAppletModel::WriteJavaCompute(CodeWriter& out) const
{
    objects.WriteJavaCompute(out);
}

void GeometryAppletModel::WriteJavaDraw(const std::wstring& graphics, CodeWriter& out) const
{
    objects.WriteJavaDraw(graphics, out);
}

void GeometryAppletModel::WriteJavaBounds(const std::wstring& box, CodeWriter& out) const
{
    objects.WriteJavaBounds(box, out);
}

void GeometryAppletModel::WriteJavaScriptDeclarations(CodeWriter& out) const
{
    objects.WriteJavaScriptDeclarations(out);
}

void GeometryAppletModel::WriteJavaScriptCompute(CodeWriter& out) const
{
    objects.WriteJavaScriptCompute(out);
}

void GeometryAppletModel::WriteDrawCode(CodeWriter& out) const
{
    for (const AppletGeometryObject* object : drawList)
    {
        out.AppendLine(L"// Draw " + object->name);
        object->WriteJavaScriptDraw(out, L"ctx");
    }
}

void GeometryAppletModel::WriteJavaScriptBounds(CodeWriter& out) const
{
    objects.WriteJavaScriptBounds(out);
}

void GeometryAppletModel::FlagHandlePoints(const std::vector<const gobject*>& keys) const
{
    objects.FlagHandlePoints(keys);
}

void GeometryAppletModel::WriteMathematicaDraw(CodeWriter& out) const
{
    objects.WriteMathematicaDraw(out);
}

void GeometryAppletModel::WriteMathematicaEpilogue(CodeWriter& out) const
{
    objects.WriteMathematicaEpilogue(out);
}

void GeometryAppletModel::WriteJavaAnimationSteps(const std::wstring& canvas, CodeWriter& out) const
{
    inputs.WriteJavaAnimationSteps(canvas, out);
}

void GeometryAppletModel::AddIntermediateVariables(SymScalarList& list) const
{
    objects.AddIntermediateVariables(list);
}

void GeometryAppletModel::AddOutputValues(SymScalarList& list) const
{
    for (size_t i = 0; i < outputs.Count(); ++i)
    {
        const UIElement* element = outputs.At(i);
        if (element->kind == UIElementKind::Scalar)
            list.AppendCopy(static_cast<const ScalarUIElement*>(element)->value);
        else
        {
            const SymVector& vector = static_cast<const VectorUIElement*>(element)->vector;
            list.AppendCopy(vector.X());
            list.AppendCopy(vector.Y());
        }
    }
}

void GeometryAppletModel::SetBounds(s_region region)
{
    autoBounds = false;
    bounds = region;
}

// The controls.

void GeometryAppletModel::AddDragHandle(const SymVector& position, const ZRReal& size, const gobject* point)
{
    inputs.Append(new DragHandleInputUIElement(position, size, point));
}

void GeometryAppletModel::AddTextInput(const SymScalar& variable, const std::wstring& label,
                                       const ZRReal& initialValue)
{
    auto* input = new TextInputScalarUIElement(variable, initialValue);
    input->label = label;
    inputs.Append(input);
}

void GeometryAppletModel::AddFunctionInput(const SymScalar& application, const std::wstring& label, bool multiLine)
{
    auto* input = new FunctionTextInputScalarUIElement(application, multiLine);
    input->label = label;
    inputs.Append(input);
}

void GeometryAppletModel::AddSlider(const SymScalar& variable, const ZRReal& minimum, const ZRReal& maximum,
                                    const ZRReal& initialValue, const std::wstring& label, int32_t animationMode,
                                    int32_t animationDuration)
{
    if (!minimum.IsFinite() || !maximum.IsFinite() || !initialValue.IsFinite())
        return;
    auto* slider =
        new SliderInputScalarUIElement(variable, minimum, maximum, initialValue, animationMode, animationDuration);
    slider->label = label;
    inputs.Append(slider);
}

namespace
{
std::wstring OutputSuffix(size_t count)
{
    return L"_OUT" + std::to_wstring(count);
}

// A copy of the value that shares no node with it, resolved.
SymScalar OwnResolvedCopy(const SymScalar& value)
{
    SymScalar copy = value;
    copy.ResolveNode();
    copy.Unshare();
    return copy;
}
} // namespace

void GeometryAppletModel::AddScalarOutput(const SymScalar& scalar, const std::wstring& label)
{
    SymScalar value = OwnResolvedCopy(scalar);
    AppendToJavaIVNameFunctional rename(OutputSuffix(outputs.Count()));
    rename.Walk(value);
    auto* output = new TextOutputScalarUIElement(value);
    output->label = label;
    outputs.Append(output);
}

void GeometryAppletModel::AddVectorOutput(const SymVector& vector, const std::wstring& label)
{
    SymScalar x = OwnResolvedCopy(vector.X());
    SymScalar y = OwnResolvedCopy(vector.Y());
    AppendToJavaIVNameFunctional rename(OutputSuffix(outputs.Count()));
    rename.Walk(x);
    rename.Walk(y);
    auto* output = new TextOutputVectorUIElement(SymVector(x, y));
    output->label = label;
    outputs.Append(output);
}
