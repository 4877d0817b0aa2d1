#pragma once

#include "fileformat/tqDocXmlParser.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The handlers of the mechanics elements. Each creates its item at the end
// of its element, through the edit operation the user's command runs, once
// the "parent" and "symscalar" children have been gathered.

// What every mechanics element shares: its item begun with none, its attach
// mode and draw index, its children's tables emptied; at its end the parent
// count checked and the new item finished.
class DXH_MechanicsElement : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;

protected:
    void Begin(tqXMLAttributeTable& attributes);
    // The properties read, the item registered under the id with the index,
    // and its draw index.
    void Finish(const tqItemPtr& item, int32_t index);

    std::wstring id;
};

// "applied_force", "applied_torque", "mass" and "moment": one parent and one
// value.
class DXH_MechanicsInput : public DXH_MechanicsElement
{
public:
    using DXH_MechanicsElement::DXH_MechanicsElement;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

protected:
    // The item the element's operation makes on the parent with the value.
    virtual tqItemPtr Add(tqDoc& document, const tqItemWeakPtr& parent, const tqValueObjectPtr& value) = 0;

private:
    int32_t index = -1;
    bool hasPosition = false;
    s_point position{0, 0};
};

class DXH_AppliedForce : public DXH_MechanicsInput
{
public:
    using DXH_MechanicsInput::DXH_MechanicsInput;

protected:
    tqItemPtr Add(tqDoc& document, const tqItemWeakPtr& parent, const tqValueObjectPtr& value) override;
};

class DXH_AppliedTorque : public DXH_MechanicsInput
{
public:
    using DXH_MechanicsInput::DXH_MechanicsInput;

protected:
    tqItemPtr Add(tqDoc& document, const tqItemWeakPtr& parent, const tqValueObjectPtr& value) override;
};

class DXH_Mass : public DXH_MechanicsInput
{
public:
    using DXH_MechanicsInput::DXH_MechanicsInput;

protected:
    tqItemPtr Add(tqDoc& document, const tqItemWeakPtr& parent, const tqValueObjectPtr& value) override;
};

class DXH_Moment : public DXH_MechanicsInput
{
public:
    using DXH_MechanicsInput::DXH_MechanicsInput;

protected:
    tqItemPtr Add(tqDoc& document, const tqItemWeakPtr& parent, const tqValueObjectPtr& value) override;
};

// "velocity_acceleration": one parent, "velocity" and "acceleration".
class DXH_VelocityAcceleration : public DXH_MechanicsElement
{
public:
    using DXH_MechanicsElement::DXH_MechanicsElement;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    int32_t index = -1;
    s_point position{0, 0};
};

// "spring_damper_actuator": two parents, the values of the parts present
// and the position of each part's label.
class DXH_SpringDamperActuator : public DXH_MechanicsElement
{
public:
    using DXH_MechanicsElement::DXH_MechanicsElement;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    int32_t index = -1;
    // Actuator, damper, spring.
    std::array<bool, 3> hasPosition{};
    std::array<s_point, 3> positions{s_point(0, 0), s_point(0, 0), s_point(0, 0)};
};

// "pin_reaction_measure", "reaction_force_measure",
// "resultant_acceleration" and "velocity_acceleration_measure": the
// measure's parents, value mode, result names and results (by value, or by
// the id of a stored result while a snapshot of the same document is
// restored).
class DXH_MechanicsMeasure : public DXH_MechanicsElement
{
public:
    using DXH_MechanicsElement::DXH_MechanicsElement;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

protected:
    // The number of "parent" children the element must have.
    virtual size_t ParentCount() const { return 1; }
    // The number of results.
    virtual int ResultCount() const { return 1; }
    // The measure the element's operation makes; results are the values of
    // ResultCount results, empty where none.
    virtual tqItemPtr Add(tqDoc& document, const std::vector<tqItemWeakPtr>& parents, int32_t valueMode,
                          const std::array<SymExpression, 2>& results) = 0;
    // The value of result i: written, or the stored result of its id.
    SymExpression ResultValue(int i) const;

private:
    std::array<std::wstring, 2> names;
    s_point position{0, 0};
    int32_t valueMode = 0;
    std::array<int32_t, 2> valid{0, 0};
    std::array<int32_t, 2> valueIds{-1, -1};
};

class DXH_PinReactionMeasure : public DXH_MechanicsMeasure
{
public:
    using DXH_MechanicsMeasure::DXH_MechanicsMeasure;

protected:
    size_t ParentCount() const override { return 2; }
    tqItemPtr Add(tqDoc& document, const std::vector<tqItemWeakPtr>& parents, int32_t valueMode,
                  const std::array<SymExpression, 2>& results) override;
};

class DXH_ReactionForceMeasure : public DXH_MechanicsMeasure
{
public:
    using DXH_MechanicsMeasure::DXH_MechanicsMeasure;

protected:
    tqItemPtr Add(tqDoc& document, const std::vector<tqItemWeakPtr>& parents, int32_t valueMode,
                  const std::array<SymExpression, 2>& results) override;
};

class DXH_ResultantAcceleration : public DXH_MechanicsMeasure
{
public:
    using DXH_MechanicsMeasure::DXH_MechanicsMeasure;

protected:
    tqItemPtr Add(tqDoc& document, const std::vector<tqItemWeakPtr>& parents, int32_t valueMode,
                  const std::array<SymExpression, 2>& results) override;
};

class DXH_VelocityAccelerationMeasure : public DXH_MechanicsMeasure
{
public:
    using DXH_MechanicsMeasure::DXH_MechanicsMeasure;

protected:
    int ResultCount() const override { return 2; }
    tqItemPtr Add(tqDoc& document, const std::vector<tqItemWeakPtr>& parents, int32_t valueMode,
                  const std::array<SymExpression, 2>& results) override;
};

// Registers the handlers of the mechanics elements with the reader.
void RegisterMechanicsHandlers(tqDocXmlParser& parser);
