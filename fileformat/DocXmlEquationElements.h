#pragma once

#include "algebra/scalar/SymScalar.h"
#include "fileformat/DocXmlQuantityElements.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

// The handlers of the equation elements and of the functions typed by the
// user: the equation of a curve as a constraint or a measure, a function's
// graph with the user-function applications of its parts, and the
// definition imposed on a function.

// "equation_constraint", "equation_measure": one parent, the curve; the
// form (0 parametric, 1 implicit) in "type", a measure's type in "part", the
// label place in "X" and "Y". A measure may carry its value as an x and a y
// part, and the label anchor of a function's equation ("T", "x_offset",
// "y_offset").
class DXH_Equation : public DXH_QuantityElement
{
public:
    using DXH_QuantityElement::DXH_QuantityElement;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    // The value of a measure stored in two parts; empty without one.
    tqValueObjectPtr TwoPartValue() const;
    // The curve parameter and offset of a function equation's label.
    void ApplyAnchor(const tqItemPtr& item) const;

    int32_t form = 0;
    ZRReal anchorParameter{0};
    ZRReal anchorX{0};
    ZRReal anchorY{0};
    bool twoPart = false;
    std::wstring nameX;
    int32_t valueXIsValid = 0;
    int32_t valueXId = -1;
    int32_t valueYIsValid = 0;
    int32_t valueYId = -1;
};

// The user-function applications of the parts of the function being read,
// by part ("EQX", "EQY"): "function_generic" fills it, "function" empties it
// at its start and takes its entries at its end.
using tqGenericFunctionTable = std::map<std::wstring, SymScalar>;

// "function": a Cartesian, polar or parametric function, made at its end
// from its parts "x", "y" and "t" (or the rebuilt applications of its
// "function_generic" children) and its range "start" to "end".
class DXH_Function : public tqDocXmlParser::tqDocXmlHandler
{
public:
    DXH_Function(tqDocXmlParser* parser, std::shared_ptr<tqGenericFunctionTable> table)
        : tqDocXmlHandler(parser), table(std::move(table))
    {
    }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::shared_ptr<tqGenericFunctionTable> table;
    std::wstring id;
    int32_t index = -1;
    s_point position{0, 0};
    int32_t type = 0;
    bool transform = false;
};

// "function_generic": the user function "Name" with the body written under
// its part's name in the variable X, applied to "x0".
class DXH_FunctionGeneric : public tqDocXmlParser::tqDocXmlHandler
{
public:
    DXH_FunctionGeneric(tqDocXmlParser* parser, std::shared_ptr<tqGenericFunctionTable> table)
        : tqDocXmlHandler(parser), table(std::move(table))
    {
    }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::shared_ptr<tqGenericFunctionTable> table;
    std::wstring functionName;
    std::wstring part;
};

// "function_equation_constraint": the definition imposed on its one parent,
// a function of the kind "function_type".
class DXH_FunctionEquationConstraint : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::wstring id;
    int32_t index = -1;
    s_point position{0, 0};
    int32_t functionType = 0;
};

// Registers the handlers above with the reader.
void RegisterEquationHandlers(tqDocXmlParser& parser);
