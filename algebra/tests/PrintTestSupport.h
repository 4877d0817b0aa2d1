#pragma once

#include "algebra/nodes/BinaryNodes.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/FunctionNodes.h"
#include "algebra/nodes/LogicalRValue.h"
#include "algebra/nodes/PiecewiseRValue.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/nodes/Relations.h"
#include "algebra/poly/SymFunction.h"
#include "algebra/print/CodeGenerator.h"
#include "algebra/tests/CaseName.h"
#include "algebra/tests/OperandListBuilders.h"

#include <array>
#include <cctype>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>

// Builders of the nodes whose printed forms the tests of the output syntaxes
// compare. Nothing is performed: each node prints as built.

inline SymScalar Greater(const SymScalar& lhs, const SymScalar& rhs)
{
    return SymScalar(new InequalityRValue(lhs, rhs, InequalityRValue::GreaterThan));
}

inline SymScalar Less(const SymScalar& lhs, const SymScalar& rhs)
{
    return SymScalar(new InequalityRValue(lhs, rhs, InequalityRValue::LessThan));
}

inline SymScalar Piece(const SymScalar& value, const SymScalar& condition)
{
    return SymScalar(new PieceRValue(value, condition));
}

inline SymScalar Otherwise(const SymScalar& value)
{
    return SymScalar(new OtherwiseRValue(value));
}

inline SymScalar PiecewiseOf(std::initializer_list<SymScalar> elements)
{
    return SymScalar(new PiecewiseRValue(ListOf(elements)));
}

// The named user function of the parameter with the body, applied to the
// argument.
inline SymScalar ApplyUserFunction(const wchar_t* name, const SymScalar& parameter, const SymScalar& body,
                                   const SymScalar& argument)
{
    const SymFunction definition(new SymFunctionBody(body, parameter));
    const SymFunction function(new SymGenericFunction(ZRName::FromText(name), definition, true));
    return SymScalar(new FunctionApplication(argument, function));
}

// t2 + y with the intermediate variables t1 := x + 1 and t2 := t1^2.
inline SymScalar ExpressionWithIntermediates()
{
    const SymScalar x = Variable(L"x", 1.5);
    const SymScalar y = Variable(L"y", 2);
    const SymScalar t1(new RVIntermediateVariable(L"t1", SumOf({x, SymScalar(1)})));
    const SymScalar t2(new RVIntermediateVariable(L"t2", PowerOf(t1, SymScalar(2))));
    return SumOf({t2, y});
}

// A generator with the base vocabulary that writes C-like statements.
class BaseVocabularyGenerator : public CodeGenerator
{
public:
    void WriteStatement(const RVIntermediateVariable& variable, CodeWriter& writer) override
    {
        writer.AppendLine(variable.PrintDefinitionGenerated(*this) + L";");
    }
    // The expression alone under an empty name, else assigned to the name.
    void WriteReturn(const std::wstring& name, const SymScalar& scalar, CodeWriter& writer) override
    {
        writer.AppendLine(name.empty() ? FormatScalar(scalar) : name + L"=" + FormatScalar(scalar) + L";");
    }
};

inline std::unique_ptr<CodeGenerator> MakeBaseVocabularyGenerator()
{
    return std::make_unique<BaseVocabularyGenerator>();
}

// Registers the maker for Maple while it lives.
class RegisteredForMaple
{
public:
    RegisteredForMaple() { CodeGenerator::Register(CodeLanguage::Maple, &MakeBaseVocabularyGenerator); }
    ~RegisteredForMaple() { CodeGenerator::Register(CodeLanguage::Maple, nullptr); }
};

// The texts in Mathematica, Maple, MuPAD, Derive, Maxima and TI-Nspire.
using SystemTexts = std::array<std::wstring, 6>;

// Compares the node's text in each algebra system, printed with the
// index-form flag 1, with the expected one.
inline void ExpectSystemTexts(const RValue& node, const SystemTexts& expected)
{
    const SystemTexts printed = {node.PrintMathematica(1), node.PrintMaple(1),  node.PrintMuPAD(1),
                                 node.PrintDerive(1),      node.PrintMaxima(1), node.PrintTINspire(1)};
    const char* const systems[] = {"Mathematica", "Maple", "MuPAD", "Derive", "Maxima", "TI-Nspire"};
    for (size_t i = 0; i < printed.size(); ++i)
    {
        SCOPED_TRACE(systems[i]);
        EXPECT_EQ(printed[i], expected[i]);
    }
}
