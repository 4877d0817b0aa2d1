// The equation elements and the elements of functions typed by the user:
// the writer's visits of equation constraints and measures, of Cartesian,
// polar and parametric functions and of the definitions imposed on them,
// and the handlers that read them back.

#include "fileformat/DocXmlEquationElements.h"

#include "algebra/nodes/FunctionNodes.h"
#include "algebra/poly/SymFunction.h"
#include "document/core/tqDoc.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/tqFunction.h"
#include "document/items/tqFunctionEquationMeasureAttachment.h"
#include "document/items/tqParametricCurve.h"
#include "document/properties/tqDisplayProperties.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/DocXmlValues.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxXmlOutputStream.h"
#include "geometry/values/SymVector.h"

#include <memory>
#include <vector>

namespace
{
const std::wstring EquationConstraintElement = L"equation_constraint";
const std::wstring EquationMeasureElement = L"equation_measure";
const std::wstring FunctionElement = L"function";
const std::wstring FunctionGenericElement = L"function_generic";
const std::wstring FunctionEquationConstraintElement = L"function_equation_constraint";

const std::wstring UpperX = L"X";
const std::wstring UpperY = L"Y";
const std::wstring Part = L"part";
const std::wstring AnchorParameter = L"T";
const std::wstring AnchorX = L"x_offset";
const std::wstring AnchorY = L"y_offset";
const std::wstring NameX = L"name_x";
const std::wstring NameY = L"name_y";
const std::wstring ValueX = L"value_x";
const std::wstring ValueY = L"value_y";
const std::wstring ValueXIsValid = L"value_x_is_valid";
const std::wstring ValueXId = L"value_x_id";
const std::wstring ValueYIsValid = L"value_y_is_valid";
const std::wstring ValueYId = L"value_y_id";

const std::wstring PositionX = L"x_pos";
const std::wstring PositionY = L"y_pos";
const std::wstring Transform = L"transform";
const std::wstring ParameterPart = L"t";
const std::wstring YPart = L"y";
const std::wstring XPart = L"x";
const std::wstring Start = L"start";
const std::wstring End = L"end";
const std::wstring GenericName = L"Name";
const std::wstring GenericX = L"EQX";
const std::wstring GenericY = L"EQY";
const std::wstring GenericArgument = L"x0";
const std::wstring FunctionType = L"function_type";

// The category whose line-equation style an equation measure is read in.
constexpr int MeasureCategory = 4;

const SymScalar* ScalarIn(const SymExpression& expression)
{
    return dynamic_cast<const SymScalar*>(expression.Object());
}

SymScalar Variable(const std::wstring& name, int value)
{
    return SymScalar(name, ZRReal(value));
}

SymScalar Renamed(const SymScalar& expression, const std::wstring& from, const std::wstring& to)
{
    return expression.Substitute(Variable(from, 0), Variable(to, 0), 0);
}

// The definition of a function-equation constraint as it is typed: the
// item keeps it in the function's own variable ("X" of a graph, "T" of a
// polar function or a parametric curve), which the typed form names "x" and
// "t". Reading passes the value to the operation that takes the typed form.
tqValueObjectPtr TypedDefinition(const tqValueObjectPtr& stored, int functionType)
{
    const SymExpression expression = stored.GetExpression(0);
    if (expression.IsEmpty())
        return tqValueObjectPtr();
    const std::wstring own = functionType == 0 ? UpperX : L"T";
    const std::wstring typed = functionType == 0 ? L"x" : L"t";
    if (const SymScalar* scalar = ScalarIn(expression))
        return tqValueObjectPtr(SymExpression(Renamed(*scalar, own, typed)), 0);
    if (const auto* vector = dynamic_cast<const SymVector*>(expression.Object()))
        return tqValueObjectPtr(
            SymExpression(SymVector(Renamed(vector->X(), own, typed), Renamed(vector->Y(), own, typed))), 0);
    return stored;
}

// A real as a value object of form 0.
tqValueObjectPtr RealValue(ZRReal value)
{
    return tqValueObjectPtr(SymExpression(SymScalar(value)), 0);
}
} // namespace

// Writer.

void tqDocXmlOutputVisitor::Visit(tqEquationConstraint& item, const tqItemWeakPtr& self)
{
    if (!OpenQuantity(item, self, EquationConstraintElement, ConstraintsGroup))
        return;
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    const s_point position = WriteAttachment(item);
    WriteRealAttribute(UpperX, position.x);
    WriteRealAttribute(UpperY, position.y);
    WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteAttribute(DocXmlName::Type, item.GetForm());
    CloseQuantity(item, item.GetResult().GetExpression(), RefCountPtr(), nullptr);
}

void tqDocXmlOutputVisitor::Visit(tqEquationMeasure& item, const tqItemWeakPtr& self)
{
    if (!OpenQuantity(item, self, EquationMeasureElement, MeasurementsGroup))
        return;
    stream.WriteAttribute(DocXmlName::Name, item.GetResultName().ToStdWstring());
    const s_point position = WriteAttachment(item);
    WriteRealAttribute(UpperX, position.x);
    WriteRealAttribute(UpperY, position.y);
    WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteAttribute(DocXmlName::Type, item.GetForm());
    WriteAttribute(Part, item.GetCalculationMode());
    const tqResult result = item.GetResult();
    WriteResultValidity(result, DocXmlName::Value);
    if (const auto* anchor =
            dynamic_cast<const tqFunctionEquationMeasureAttachment*>(item.GetBehavior().get()))
    {
        WriteRealAttribute(AnchorParameter, anchor->GetParameter());
        WriteRealAttribute(AnchorX, anchor->GetOffset().x);
        WriteRealAttribute(AnchorY, anchor->GetOffset().y);
    }
    CloseQuantity(item, tqValueObjectPtr(), RefCountPtr(), &result);
}

void tqDocXmlOutputVisitor::Visit(tqFunctionEquationConstraint& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
    {
        bool included = !hasSelection || item.IsSelected();
        if (!included && selectionOnly)
        {
            // Taken along with its selected function, for the variables.
            const tqItemPtr function = item.GetParentCount() == 1 ? item.GetParent(0).lock() : tqItemPtr();
            if (function && function->IsSelected())
            {
                included = true;
                takenAlong.push_back(self);
            }
        }
        SetIncluded(self, included, true);
        return;
    }
    if (!WritesInGroup(self, ConstraintsGroup))
        return;
    stream.StartElement(FunctionEquationConstraintElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    const s_point position = WriteAttachment(item);
    WriteRealAttribute(UpperX, position.x);
    WriteRealAttribute(UpperY, position.y);
    const int functionType = item.GetFunctionKind();
    WriteAttribute(FunctionType, functionType);
    WriteParents(item);
    WriteValueObject(DocXmlName::Value, TypedDefinition(item.GetResult().GetExpression(), functionType), false);
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::WriteGenericFunctionPart(const std::wstring& part, const SymScalar& expression)
{
    if (!HasType(expression, FunctionApplicationTypeCode))
        return;
    const auto* application = dynamic_cast<const FunctionApplication*>(expression.Node());
    if (application == nullptr)
        return;
    SymFunction function = application->Function();
    if (function.Get() == nullptr || function->Kind() != SymFunction::GenericFunctionKind)
        return;
    SymFunction definition = function->Definition();
    if (definition.Get() == nullptr)
        return;
    stream.StartElement(FunctionGenericElement);
    stream.WriteAttribute(GenericName, function->IdentifierText());
    stream.WriteAttribute(Part, part);
    WriteSymScalar(part, SymExpression(definition->Apply(Variable(UpperX, 1))), true);
    WriteSymScalar(GenericArgument, SymExpression(application->Operand1()), true);
    stream.EndElement();
}

void tqDocXmlOutputVisitor::WriteFunction(tqFunction& item, const tqItemWeakPtr& self)
{
    if (!WritesInGroup(self, FunctionsGroup))
        return;
    SymScalar x;
    SymScalar y;
    SymScalar parameter;
    item.GetXExpression(x);
    item.GetYExpression(y);
    item.GetParameter(parameter);
    const s_point position = item.Position();
    stream.StartElement(FunctionElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    WriteRealAttribute(PositionX, position.x);
    WriteRealAttribute(PositionY, position.y);
    WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteAttribute(DocXmlName::Type, item.GetFunctionType());
    WriteAttribute(Transform, item.IsTransform() ? 1 : 0);
    if (item.UsesUserFunction())
    {
        WriteGenericFunctionPart(GenericX, x);
        WriteGenericFunctionPart(GenericY, y);
    }
    // A polar function is written as its radius over its angle.
    if (auto* polar = dynamic_cast<tqPolarFunction*>(&item))
    {
        SymScalar radius;
        if (polar->GetRadiusExpression(radius))
            y = radius;
        x = parameter;
    }
    WriteSymScalar(ParameterPart, SymExpression(parameter), false);
    WriteSymScalar(YPart, SymExpression(y), false);
    WriteSymScalar(XPart, SymExpression(x), false);
    WriteValueObject(Start, RealValue(item.GetStart()), false);
    WriteValueObject(End, RealValue(item.GetEnd()), false);
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    tqResultDisplayOptions options;
    if (item.GetResultDisplayOptions(options))
        WriteResultSettings(options);
    stream.EndElement();
}

void tqDocXmlOutputVisitor::Visit(tqCartesianFunction& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideBase(self);
    else
        WriteFunction(item, self);
}

void tqDocXmlOutputVisitor::Visit(tqPolarFunction& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideBase(self);
    else
        WriteFunction(item, self);
}

void tqDocXmlOutputVisitor::Visit(tqParametricCurve& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideBase(self);
    else
        WriteFunction(item, self);
}

// Reader.

void DXH_Equation::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    ReadCommon(attributes);
    // The equation elements place their label by "X" and "Y"; "type" is the
    // form and a measure's own type is "part".
    position = ParsePoint(attributes[UpperX], attributes[UpperY]);
    form = ParseDecimalOr(attributes[DocXmlName::Type], 0);
    twoPart = false;
    if (kind == Measure)
    {
        valueMode = ParseDecimalOr(attributes[Part], 0);
        const std::wstring& parameterText = attributes[AnchorParameter];
        const std::wstring& xText = attributes[AnchorX];
        const std::wstring& yText = attributes[AnchorY];
        anchorParameter = parameterText.empty() ? ZRReal(0) : ParseReal(parameterText);
        anchorX = xText.empty() ? ZRReal(0) : ParseReal(xText);
        anchorY = yText.empty() ? ZRReal(0) : ParseReal(yText);
        nameX.clear();
        valueXIsValid = 0;
        valueXId = -1;
        valueYIsValid = 0;
        valueYId = -1;
        if (resultName.empty() && valueIsValid == 0)
        {
            nameX = attributes[NameX];
            const std::wstring& nameY = attributes[NameY];
            valueXIsValid = ParseDecimalOr(attributes[ValueXIsValid], 0);
            valueXId = ParseDecimalOr(attributes[ValueXId], -1);
            valueYIsValid = ParseDecimalOr(attributes[ValueYIsValid], 0);
            valueYId = ParseDecimalOr(attributes[ValueYId], -1);
            twoPart = !nameX.empty() || !nameY.empty() || valueXIsValid != 0 || valueYIsValid != 0;
        }
    }
    Begin(attributes);
}

tqValueObjectPtr DXH_Equation::TwoPartValue() const
{
    const tqValueObjectPtr x = StoredValue(valueXIsValid, valueXId, ValueX);
    if (form == tqEquation::ParametricForm && valueXIsValid != 0 && valueYIsValid != 0)
    {
        const tqValueObjectPtr y = StoredValue(valueYIsValid, valueYId, ValueY);
        const SymExpression xExpression = x.GetExpression(0);
        const SymExpression yExpression = y.GetExpression(0);
        const SymScalar* xScalar = ScalarIn(xExpression);
        const SymScalar* yScalar = ScalarIn(yExpression);
        if (xScalar != nullptr && yScalar != nullptr)
            return tqValueObjectPtr(SymExpression(SymVector(*xScalar, *yScalar)), 0);
    }
    return x;
}

void DXH_Equation::ApplyAnchor(const tqItemPtr& item) const
{
    auto* equation = dynamic_cast<tqAttachedItem*>(item.get());
    if (equation == nullptr)
        return;
    if (auto* anchor = dynamic_cast<tqFunctionEquationMeasureAttachment*>(equation->GetBehavior().get()))
    {
        anchor->SetParameter(anchorParameter);
        anchor->SetOffset(s_vector(anchorX, anchorY));
    }
}

void DXH_Equation::EndElement(const std::wstring&, std::wstring)
{
    std::vector<tqItemWeakPtr> parents;
    tqDoc* document = ExactParents(1, parents);
    if (document == nullptr)
        return;
    if (kind == Constraint)
    {
        tqValueObjectPtr value = ConstraintValue();
        if (!value.HasValue())
            value = NamedValue(ValueX);
        Finish(document->AddEquationConstraint(parents[0], form, value).lock());
        return;
    }
    const tqValueObjectPtr value = twoPart ? TwoPartValue() : MeasureValue();
    if (twoPart)
        resultName = nameX;
    SymExpression holder;
    const int style = parser->GetCurrentProperties().GetLineEquationStyle(MeasureCategory);
    const tqItemPtr item = document
                               ->AddEquationMeasure(parents[0], form, valueMode, ExactOf(value, holder),
                                                    nullptr, style, parser->IsMerging())
                               .lock();
    Finish(item);
    // The anchor of a function's equation (kept only with a value in one
    // part) is what places its label: it is given after the place, which
    // is read while the curve is not drawn anew yet.
    if (!twoPart)
        ApplyAnchor(item);
}

void DXH_Function::StartElement(const std::wstring& name, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    table->clear();
    id = attributes[DocXmlName::Id];
    index = ParseInt(attributes[DocXmlName::Index]);
    position = ParsePoint(attributes[PositionX], attributes[PositionY]);
    type = ParseDecimalOr(attributes[DocXmlName::Type], 0);
    const std::wstring& transformText = attributes[Transform];
    transform = !transformText.empty() && ParseBool(transformText);
    parser->RegisterItem(name, tqItemPtr(), -1);
    drawIndex = ParseInt(attributes[DocXmlName::DrawIndex]);
    parser->ClearSubElementLists();
    parser->ClearSymExpressions();
}

void DXH_Function::EndElement(const std::wstring&, std::wstring)
{
    if (parser == nullptr || parser->GetDocument() == nullptr)
        return;
    auto scalarOf = [&](const std::wstring& name)
    {
        const SymScalar* scalar = nullptr;
        const SymExpression value = parser->GetSymExpressionWithDegrees(name).first;
        scalar = ScalarIn(value);
        return scalar != nullptr ? *scalar : SymScalar();
    };
    auto realOf = [&](const std::wstring& name)
    {
        const SymExpression value = parser->GetSymExpressionWithDegrees(name).first;
        const SymScalar* scalar = ScalarIn(value);
        return scalar != nullptr && scalar->Node() != nullptr ? scalar->Node()->Evaluate() : ZRReal(0);
    };
    SymScalar x = scalarOf(XPart);
    SymScalar y = scalarOf(YPart);
    const SymScalar parameter = scalarOf(ParameterPart);
    if (const auto found = table->find(GenericX); found != table->end())
        x = found->second;
    if (const auto found = table->find(GenericY); found != table->end())
        y = found->second;
    const std::shared_ptr<tqFunction> item =
        parser->GetDocument()->AddFunction(x, y, parameter, type, realOf(Start), realOf(End)).lock();
    if (item)
    {
        item->SetPosition(position);
        item->SetTransform(transform);
    }
    ApplyProperties(item, parser->GetCurrentProperties());
    // A function applies the result settings written for it.
    ApplyResultSettings(item);
    parser->RegisterItem(id, item, index);
    parser->SetCurrentItemDrawIndex(drawIndex);
}

void DXH_FunctionGeneric::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    functionName = attributes[GenericName];
    part = attributes[Part];
    // Only this element's own values count: an earlier sibling's part and
    // argument are forgotten.
    for (const std::wstring* name : {&GenericX, &GenericY, &GenericArgument})
        parser->SetSymExpression(*name, SymExpression());
}

void DXH_FunctionGeneric::EndElement(const std::wstring&, std::wstring)
{
    if (parser == nullptr || parser->GetDocument() == nullptr || part.empty())
        return;
    const SymExpression body = parser->GetSymExpressionWithDegrees(part).first;
    const SymExpression argument = parser->GetSymExpressionWithDegrees(GenericArgument).first;
    const SymScalar* bodyScalar = ScalarIn(body);
    const SymScalar* argumentScalar = ScalarIn(argument);
    if (bodyScalar == nullptr || argumentScalar == nullptr || bodyScalar->Node() == nullptr ||
        argumentScalar->Node() == nullptr)
        return;
    const SymScalar variable = Variable(UpperX, 1);
    const SymFunction definition(new SymFunctionBody(*bodyScalar, variable));
    const SymFunction function(new SymGenericFunction(ZRName::FromText(functionName), definition, true));
    (*table)[part] = function->Apply(*argumentScalar);
}

void DXH_FunctionEquationConstraint::StartElement(const std::wstring& name, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    id = attributes[DocXmlName::Id];
    index = ParseInt(attributes[DocXmlName::Index]);
    drawIndex = ParseInt(attributes[DocXmlName::DrawIndex]);
    functionType = ParseDecimalOr(attributes[FunctionType], 0);
    position = ParsePoint(attributes[UpperX], attributes[UpperY]);
    state = ReadAttachMode(attributes);
    parser->RegisterItem(name, tqItemPtr(), -1);
    parser->ClearSubElementLists();
    parser->ClearSymExpressions();
}

void DXH_FunctionEquationConstraint::EndElement(const std::wstring&, std::wstring)
{
    std::vector<tqItemWeakPtr> parents;
    tqDoc* document = ExactParents(1, parents);
    if (document == nullptr)
        return;
    const auto [form0, form1] = parser->GetSymExpressionWithDegrees(DocXmlName::Value);
    tqValueObjectPtr value;
    if (!form0.IsEmpty() || !form1.IsEmpty())
        value.SetBoth(form0, form1);
    const tqItemPtr item = document->AddFunctionEquationConstraint(parents[0], value, functionType).lock();
    ApplyAttachMode(item);
    ApplyPosition(item, position);
    ApplyProperties(item, parser->GetCurrentProperties());
    parser->RegisterItem(id, item, index);
    parser->SetCurrentItemDrawIndex(drawIndex);
}

void RegisterEquationHandlers(tqDocXmlParser& parser)
{
    using K = DXH_QuantityElement;
    parser.RegisterHandler(EquationConstraintElement, std::make_shared<DXH_Equation>(&parser, K::Constraint));
    parser.RegisterHandler(EquationMeasureElement, std::make_shared<DXH_Equation>(&parser, K::Measure));
    auto table = std::make_shared<tqGenericFunctionTable>();
    parser.RegisterHandler(FunctionElement, std::make_shared<DXH_Function>(&parser, table));
    parser.RegisterHandler(FunctionGenericElement, std::make_shared<DXH_FunctionGeneric>(&parser, table));
    parser.RegisterHandler(FunctionEquationConstraintElement,
                           std::make_shared<DXH_FunctionEquationConstraint>(&parser));
}
