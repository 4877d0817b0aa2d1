// The mechanics elements of the document format: the writer's visits of the
// mechanics items and the handlers that read them back.

#include "fileformat/DocXmlMechanicsElements.h"

#include "document/core/tqDoc.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/DocXmlValues.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxXmlOutputStream.h"

namespace
{
const std::wstring AppliedForceElement = L"applied_force";
const std::wstring AppliedTorqueElement = L"applied_torque";
const std::wstring MassElement = L"mass";
const std::wstring MomentElement = L"moment";
const std::wstring SpringDamperActuatorElement = L"spring_damper_actuator";
const std::wstring VelocityAccelerationElement = L"velocity_acceleration";
const std::wstring PinReactionMeasureElement = L"pin_reaction_measure";
const std::wstring ReactionForceMeasureElement = L"reaction_force_measure";
const std::wstring ResultantAccelerationElement = L"resultant_acceleration";
const std::wstring VelocityAccelerationMeasureElement = L"velocity_acceleration_measure";

const std::wstring VelocityName = L"velocity";
const std::wstring AccelerationName = L"acceleration";

const std::wstring ActuatorForce = L"actuator_force";
const std::wstring ActuatorDistance = L"actuator_distance";
const std::wstring ActuatorVelocity = L"actuator_velocity";
const std::wstring DamperCoefficient = L"damper_coefficient";
const std::wstring SpringConstant = L"spring_constant";
const std::wstring SpringLength = L"spring_length";

// The parts in the order the element writes them: actuator, damper,
// spring, with the prefixes of their label positions.
constexpr int Parts[] = {tqSpringDamperActuator::ActuatorPart, tqSpringDamperActuator::DamperPart,
                         tqSpringDamperActuator::SpringPart};
const std::wstring PartPrefixes[] = {L"actuator_", L"damper_", L"spring_"};

// The value of the name and its "_in_degrees" twin, empty without either.
tqValueObjectPtr ValueOf(const tqDocXmlParser& parser, const std::wstring& name)
{
    const auto [radians, degrees] = parser.GetSymExpressionWithDegrees(name);
    tqValueObjectPtr value;
    if (!radians.IsEmpty() || !degrees.IsEmpty())
        value.SetBoth(radians, degrees);
    return value;
}

// A scalar that the text gave; absent when the table holds no expression
// under the name.
bool ScalarOf(const tqDocXmlParser& parser, const std::wstring& name, SymScalar& value)
{
    const SymExpression expression = parser.GetSymExpression(name);
    if (expression.IsEmpty())
        return false;
    value = ScalarOfExpression(expression);
    return true;
}
} // namespace

// Writer.

void tqDocXmlOutputVisitor::WriteMechanicsInput(tqMechanicsInput& item, const tqItemWeakPtr& self,
                                                const std::wstring& element)
{
    if (currentGroup == InclusionGroup)
    {
        DecideAttached(self);
        return;
    }
    if (!WritesInGroup(self, MechanicsInputsGroup))
        return;
    stream.StartElement(element);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    // The mass element has its own attribute order.
    const bool mass = element == MassElement;
    if (!mass)
        WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    const s_point position = WriteAttachment(item);
    WriteRealAttribute(DocXmlName::X, position.x);
    WriteRealAttribute(DocXmlName::Y, position.y);
    if (mass)
        WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteParents(item);
    WriteValueObject(DocXmlName::Value, item.GetValue(), true);
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::Visit(tqAppliedForce& item, const tqItemWeakPtr& self)
{
    WriteMechanicsInput(item, self, AppliedForceElement);
}

void tqDocXmlOutputVisitor::Visit(tqAppliedTorque& item, const tqItemWeakPtr& self)
{
    WriteMechanicsInput(item, self, AppliedTorqueElement);
}

void tqDocXmlOutputVisitor::Visit(tqMass& item, const tqItemWeakPtr& self)
{
    WriteMechanicsInput(item, self, MassElement);
}

void tqDocXmlOutputVisitor::Visit(tqMoment& item, const tqItemWeakPtr& self)
{
    WriteMechanicsInput(item, self, MomentElement);
}

void tqDocXmlOutputVisitor::Visit(tqVelocityAcceleration& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
    {
        DecideAttached(self);
        return;
    }
    if (!WritesInGroup(self, MechanicsInputsGroup))
        return;
    stream.StartElement(VelocityAccelerationElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    const s_point position = WriteAttachment(item);
    WriteRealAttribute(DocXmlName::X, position.x);
    WriteRealAttribute(DocXmlName::Y, position.y);
    WriteParents(item);
    SymExpression velocity;
    SymExpression acceleration;
    if (item.GetValues(velocity, acceleration))
    {
        WriteSymScalar(VelocityName, velocity, true);
        WriteSymScalar(AccelerationName, acceleration, true);
    }
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::Visit(tqSpringDamperActuatorLinear& item, const tqItemWeakPtr& self)
{
    WriteSpringDamperActuator(item, self);
}

void tqDocXmlOutputVisitor::Visit(tqSpringDamperActuatorRotational& item, const tqItemWeakPtr& self)
{
    WriteSpringDamperActuator(item, self);
}

void tqDocXmlOutputVisitor::WriteSpringDamperActuator(tqSpringDamperActuator& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
    {
        DecideAttached(self);
        return;
    }
    if (!WritesInGroup(self, MechanicsInputsGroup))
        return;
    stream.StartElement(SpringDamperActuatorElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    tqSpringDamperActuatorValues values;
    item.ReadValues(values);
    SymScalar force;
    SymScalar distance;
    SymScalar velocity;
    SymScalar coefficient;
    SymScalar length;
    SymScalar constant;
    const bool present[] = {values.GetActuator(force, distance, velocity), values.GetDamper(coefficient),
                            values.GetSpring(length, constant)};
    const int active = item.GetActivePart();
    WriteAttachMode(item);
    for (size_t i = 0; i < std::size(Parts); ++i)
    {
        if (!present[i])
            continue;
        item.SetActivePart(Parts[i]);
        const s_point position = item.GetAttachPoint(0);
        WriteRealAttribute(PartPrefixes[i] + DocXmlName::X, position.x);
        WriteRealAttribute(PartPrefixes[i] + DocXmlName::Y, position.y);
    }
    item.SetActivePart(active);
    WriteParents(item);
    if (present[0])
    {
        WriteSymScalar(ActuatorForce, SymExpression(force), true);
        WriteSymScalar(ActuatorDistance, SymExpression(distance), true);
        WriteSymScalar(ActuatorVelocity, SymExpression(velocity), true);
    }
    if (present[1])
        WriteSymScalar(DamperCoefficient, SymExpression(coefficient), true);
    if (present[2])
    {
        WriteSymScalar(SpringConstant, SymExpression(constant), true);
        WriteSymScalar(SpringLength, SymExpression(length), true);
    }
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::WriteMechanicsMeasure(
    tqAttachedItem& item, const tqItemWeakPtr& self, const std::wstring& element, int32_t group,
    const std::vector<std::pair<std::wstring, tqResult>>& results)
{
    if (currentGroup == InclusionGroup)
    {
        DecideAttached(self);
        return;
    }
    if (!WritesInGroup(self, group))
        return;
    const bool two = results.size() == 2;
    stream.StartElement(element);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    for (size_t i = 0; i < results.size(); ++i)
        stream.WriteAttribute(two ? DocXmlName::Name + std::to_wstring(i) : DocXmlName::Name,
                              results[i].first);
    const s_point position = WriteAttachment(item);
    WriteRealAttribute(DocXmlName::X, position.x);
    WriteRealAttribute(DocXmlName::Y, position.y);
    WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteAttribute(DocXmlName::Type, item.GetCalculationMode());
    for (size_t i = 0; i < results.size(); ++i)
    {
        const std::wstring prefix = two ? DocXmlName::Value + std::to_wstring(i) : DocXmlName::Value;
        WriteResultValidity(results[i].second, prefix);
    }
    WriteParents(item);
    for (size_t i = 0; i < results.size(); ++i)
        if (results[i].second.state == ResultComplete)
            WriteValueObject(two ? DocXmlName::Value + std::to_wstring(i) : DocXmlName::Value, results[i].second.value, true);
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    tqResultDisplayOptions options;
    if (item.GetResultDisplayOptions(options) && !options.Equals(tqResultDisplayOptions()))
        WriteResultSettings(options);
    stream.EndElement();
}

void tqDocXmlOutputVisitor::Visit(tqPinReactionMeasure& item, const tqItemWeakPtr& self)
{
    WriteMechanicsMeasure(item, self, PinReactionMeasureElement, MechanicsOutputsGroup,
                          {{item.GetResultName().ToStdWstring(), item.GetResult()}});
}

void tqDocXmlOutputVisitor::Visit(tqReactionForceMeasure& item, const tqItemWeakPtr& self)
{
    WriteMechanicsMeasure(item, self, ReactionForceMeasureElement, MechanicsOutputsGroup,
                          {{item.GetResultName().ToStdWstring(), item.GetResult()}});
}

void tqDocXmlOutputVisitor::Visit(tqResultantAcceleration& item, const tqItemWeakPtr& self)
{
    WriteMechanicsMeasure(item, self, ResultantAccelerationElement, MeasurementsGroup,
                          {{item.GetResultName().ToStdWstring(), item.GetResult()}});
}

void tqDocXmlOutputVisitor::Visit(tqVelocityAccelerationMeasure& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
    {
        DecideAttached(self);
        return;
    }
    if (!WritesInGroup(self, MechanicsOutputsGroup))
        return;
    wxString first;
    wxString second;
    item.GetResultNames(first, second);
    tqResult velocity;
    tqResult acceleration;
    item.GetResults(velocity, acceleration);
    WriteMechanicsMeasure(item, self, VelocityAccelerationMeasureElement, MechanicsOutputsGroup,
                          {{first.ToStdWstring(), velocity}, {second.ToStdWstring(), acceleration}});
}

// Reader.

void DXH_MechanicsElement::Begin(tqXMLAttributeTable& attributes)
{
    id = attributes[DocXmlName::Id];
    state = ReadAttachMode(attributes);
    parser->RegisterItem(id, nullptr, -1);
    drawIndex = ParseInt(attributes[DocXmlName::DrawIndex]);
    parser->ClearSubElementLists();
    parser->ClearSymExpressions();
}

void DXH_MechanicsElement::Finish(const tqItemPtr& item, int32_t index)
{
    ApplyProperties(item, parser->GetCurrentProperties());
    parser->RegisterItem(id, item, index);
    parser->SetCurrentItemDrawIndex(drawIndex);
}

void DXH_MechanicsInput::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    index = ParseInt(attributes[DocXmlName::Index]);
    hasPosition = attributes.count(DocXmlName::X) > 0;
    if (hasPosition)
        position = ParsePoint(attributes[DocXmlName::X], attributes[DocXmlName::Y]);
    Begin(attributes);
}

void DXH_MechanicsInput::EndElement(const std::wstring&, std::wstring)
{
    std::vector<tqItemWeakPtr> parents;
    tqDoc* document = ExactParents(1, parents);
    if (document == nullptr)
        return;
    const tqItemPtr item = Add(*document, parents[0], ValueOf(*parser, DocXmlName::Value));
    ApplyAttachMode(item);
    if (hasPosition)
        ApplyPosition(item, position);
    Finish(item, index);
}

tqItemPtr DXH_AppliedForce::Add(tqDoc& document, const tqItemWeakPtr& parent, const tqValueObjectPtr& value)
{
    return document.AddAppliedForce(parent, value).lock();
}

tqItemPtr DXH_AppliedTorque::Add(tqDoc& document, const tqItemWeakPtr& parent, const tqValueObjectPtr& value)
{
    return document.AddAppliedTorque(parent, value).lock();
}

tqItemPtr DXH_Mass::Add(tqDoc& document, const tqItemWeakPtr& parent, const tqValueObjectPtr& value)
{
    return document.AddMass(parent, value).lock();
}

tqItemPtr DXH_Moment::Add(tqDoc& document, const tqItemWeakPtr& parent, const tqValueObjectPtr& value)
{
    return document.AddMoment(parent, value).lock();
}

void DXH_VelocityAcceleration::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    index = ParseInt(attributes[DocXmlName::Index]);
    position = ParsePoint(attributes[DocXmlName::X], attributes[DocXmlName::Y]);
    Begin(attributes);
}

void DXH_VelocityAcceleration::EndElement(const std::wstring&, std::wstring)
{
    std::vector<tqItemWeakPtr> parents;
    tqDoc* document = ExactParents(1, parents);
    if (document == nullptr)
        return;
    const auto value = [this](const std::wstring& name)
    {
        const SymExpression expression = parser->GetSymExpression(name);
        return expression.IsEmpty() ? tqValueObjectPtr() : tqValueObjectPtr(expression, 0);
    };
    const tqItemPtr item =
        document->AddVelocityAcceleration(parents[0], value(VelocityName), value(AccelerationName)).lock();
    ApplyAttachMode(item);
    ApplyPosition(item, position);
    Finish(item, index);
}

void DXH_SpringDamperActuator::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    index = ParseInt(attributes[DocXmlName::Index]);
    for (size_t i = 0; i < std::size(PartPrefixes); ++i)
    {
        hasPosition[i] = attributes.count(PartPrefixes[i] + DocXmlName::X) > 0;
        if (hasPosition[i])
            positions[i] = ParsePoint(attributes[PartPrefixes[i] + DocXmlName::X], attributes[PartPrefixes[i] + DocXmlName::Y]);
    }
    Begin(attributes);
}

void DXH_SpringDamperActuator::EndElement(const std::wstring&, std::wstring)
{
    std::vector<tqItemWeakPtr> parents;
    tqDoc* document = ExactParents(2, parents);
    if (document == nullptr)
        return;
    // Only the parts whose values are all there.
    tqSpringDamperActuatorValues values;
    SymScalar force;
    SymScalar distance;
    SymScalar velocity;
    if (ScalarOf(*parser, ActuatorForce, force) && ScalarOf(*parser, ActuatorDistance, distance) &&
        ScalarOf(*parser, ActuatorVelocity, velocity))
        values.SetActuator(force, distance, velocity, true);
    SymScalar coefficient;
    if (ScalarOf(*parser, DamperCoefficient, coefficient))
        values.SetDamper(coefficient, true);
    SymScalar length;
    SymScalar constant;
    if (ScalarOf(*parser, SpringConstant, constant) && ScalarOf(*parser, SpringLength, length))
        values.SetSpring(length, constant, true);
    const tqItemPtr item = document->AddSpringDamperActuator(parents[0], parents[1], values).lock();
    ApplyAttachMode(item);
    if (auto* element = dynamic_cast<tqSpringDamperActuator*>(item.get()))
        for (size_t i = 0; i < std::size(Parts); ++i)
            if (hasPosition[i])
                element->SetPartPosition(positions[i], Parts[i], 1);
    Finish(item, index);
}

void DXH_MechanicsMeasure::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    const bool two = ResultCount() == 2;
    for (int i = 0; i < ResultCount(); ++i)
    {
        const std::wstring suffix = two ? std::to_wstring(i) : std::wstring();
        names[i] = attributes[DocXmlName::Name + suffix];
        valid[i] = ParseDecimalOr(attributes[DocXmlName::Value + suffix + L"_is_valid"], 0);
        valueIds[i] = ParseDecimalOr(attributes[DocXmlName::Value + suffix + L"_id"], -1);
    }
    position = ParsePoint(attributes[DocXmlName::X], attributes[DocXmlName::Y]);
    // A type that is not a whole number reads as symbolic.
    valueMode = ParseDecimalOr(attributes[DocXmlName::Type], 0);
    Begin(attributes);
}

SymExpression DXH_MechanicsMeasure::ResultValue(int i) const
{
    const std::wstring name = ResultCount() == 2 ? DocXmlName::Value + std::to_wstring(i) : DocXmlName::Value;
    if (valid[i] != 0)
        return ValueOf(*parser, name).GetExpression(0);
    // A stored result's id names a result of this document only while one
    // of its own snapshots is restored.
    if (valueIds[i] != -1 && parser->AreResultIdsHonoured())
    {
        const tqResult stored = parser->GetDocument()->GetResult(valueIds[i]);
        if (stored.state == ResultComplete)
            return stored.value.GetExpression(0);
    }
    return SymExpression();
}

void DXH_MechanicsMeasure::EndElement(const std::wstring&, std::wstring)
{
    std::vector<tqItemWeakPtr> parents;
    tqDoc* document = ExactParents(ParentCount(), parents);
    if (document == nullptr)
        return;
    std::array<SymExpression, 2> results;
    for (int i = 0; i < ResultCount(); ++i)
        results[i] = ResultValue(i);
    const tqItemPtr item = Add(*document, parents, valueMode, results);
    ApplyAttachMode(item);
    if (auto* two = dynamic_cast<tqItemTwoSymbolicResults*>(item.get()))
    {
        // The file's first name may be the one the item made up for its
        // second result: a name refused is tried again once the other
        // result has taken its own.
        bool named[2] = {false, false};
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < 2; ++i)
                if (!named[i] && !names[i].empty())
                    named[i] = two->SetResultName(i, names[i]);
    }
    else if (auto* one = dynamic_cast<tqItemSymbolicResult*>(item.get()); one != nullptr && !names[0].empty())
        one->SetResultName(wxString(names[0]));
    ApplyPosition(item, position);
    ApplyProperties(item, parser->GetCurrentProperties());
    ApplyResultSettings(item);
    parser->RegisterItem(id, item, -1);
    parser->SetCurrentItemDrawIndex(drawIndex);
}

tqItemPtr DXH_PinReactionMeasure::Add(tqDoc& document, const std::vector<tqItemWeakPtr>& parents,
                                      int32_t valueMode, const std::array<SymExpression, 2>& results)
{
    return document.AddPinReactionMeasure(parents[0], parents[1], valueMode, results[0], nullptr, false)
        .lock();
}

tqItemPtr DXH_ReactionForceMeasure::Add(tqDoc& document, const std::vector<tqItemWeakPtr>& parents,
                                        int32_t valueMode, const std::array<SymExpression, 2>& results)
{
    return document.AddReactionForceMeasure(parents[0], valueMode, results[0], nullptr, false).lock();
}

tqItemPtr DXH_ResultantAcceleration::Add(tqDoc& document, const std::vector<tqItemWeakPtr>& parents,
                                         int32_t valueMode, const std::array<SymExpression, 2>& results)
{
    return document.AddResultantAcceleration(parents[0], valueMode, results[0], nullptr, false).lock();
}

tqItemPtr DXH_VelocityAccelerationMeasure::Add(tqDoc& document, const std::vector<tqItemWeakPtr>& parents,
                                               int32_t valueMode, const std::array<SymExpression, 2>& results)
{
    return document
        .AddVelocityAccelerationMeasure(parents[0], valueMode, results[0], results[1], nullptr, nullptr,
                                        false)
        .lock();
}

void RegisterMechanicsHandlers(tqDocXmlParser& parser)
{
    parser.RegisterHandler(AppliedForceElement, std::make_shared<DXH_AppliedForce>(&parser));
    parser.RegisterHandler(AppliedTorqueElement, std::make_shared<DXH_AppliedTorque>(&parser));
    parser.RegisterHandler(MassElement, std::make_shared<DXH_Mass>(&parser));
    parser.RegisterHandler(MomentElement, std::make_shared<DXH_Moment>(&parser));
    parser.RegisterHandler(SpringDamperActuatorElement, std::make_shared<DXH_SpringDamperActuator>(&parser));
    parser.RegisterHandler(VelocityAccelerationElement, std::make_shared<DXH_VelocityAcceleration>(&parser));
    parser.RegisterHandler(PinReactionMeasureElement, std::make_shared<DXH_PinReactionMeasure>(&parser));
    parser.RegisterHandler(ReactionForceMeasureElement, std::make_shared<DXH_ReactionForceMeasure>(&parser));
    parser.RegisterHandler(ResultantAccelerationElement,
                           std::make_shared<DXH_ResultantAcceleration>(&parser));
    parser.RegisterHandler(VelocityAccelerationMeasureElement,
                           std::make_shared<DXH_VelocityAccelerationMeasure>(&parser));
}
