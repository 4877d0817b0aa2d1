#include "document/results/GetVariableSetFunctional.h"

#include "algebra/nodes/RVVariable.h"

void GetVariableSetFunctional::Walk(SymScalar& handle)
{
    RValue* node = handle.Node();
    if (!node)
        return;
    Visit(handle);
    node->VisitChildren(*this);
}

void GetVariableSetFunctional::Visit(SymScalar& handle)
{
    if (handle.Node()->TypeCode() == VariableTypeCode)
        names.insert(static_cast<const RVVariable*>(handle.Node())->GetName().Text());
}
