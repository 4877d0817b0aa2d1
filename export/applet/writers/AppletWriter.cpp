#include "export/applet/writers/AppletWriter.h"

#include "algebra/nodes/RValue.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "export/applet/GeometryAppletModel.h"
#include "export/codegen/JavaCodeGenerators.h"

#include <set>
#include <unordered_set>

namespace
{
// Appends each element of from whose node the list does not hold yet; the
// nodes already held are kept beside the list.
void AppendNewNodes(const SymScalarList& from, SymScalarList& to, std::unordered_set<const RValue*>& held)
{
    from.ForEach(
        [&](const SymScalar& value)
        {
            if (held.insert(value.Node()).second)
                to.AppendCopy(value);
        });
}
} // namespace

AppletWriter::AppletWriter(GeometryAppletModel& model, const std::wstring& appletName)
    : model(&model), appletName(appletName)
{
}

int AppletWriter::Prepare()
{
    model->AddIntermediateVariables(internalOutputs);
    model->AddOutputValues(outputValues);
    SymScalarList working;
    std::unordered_set<const RValue*> inWorking;
    AppendNewNodes(internalOutputs, working, inWorking);
    AppendNewNodes(outputValues, working, inWorking);
    JavaAppletCodeGenerator generator;
    SymScalarList collected;
    SymScalarList intermediates;
    generator.CollectVariables(working, collected, intermediates);
    // The collection leaves out the values themselves, so a plain variable
    // shown as an output would be neither computed nor declared: it is an
    // input like the others.
    std::set<SymScalar, CanonicallyBefore> inputs;
    collected.ForEach([&inputs](const SymScalar& input) { inputs.insert(input); });
    working.ForEach(
        [&inputs](const SymScalar& value)
        {
            if (value.Node() && value.Node()->TypeCode() == VariableTypeCode)
                inputs.insert(value);
        });
    for (const SymScalar& input : inputs)
        internalInputs.AppendCopy(input);
    outputValues.RemoveWhere([&inputs](const SymScalar& value) { return inputs.count(value) != 0; });
    std::unordered_set<const RValue*> inOutputs;
    internalOutputs.ForEach([&inOutputs](const SymScalar& value) { inOutputs.insert(value.Node()); });
    AppendNewNodes(outputValues, internalOutputs, inOutputs);
    return 1;
}

std::wstring AppletValueLiteral(const SymScalar& scalar)
{
    const ZRReal value = scalar.Value();
    return value.IsFinite() ? value.AsString(15) : L"0";
}
