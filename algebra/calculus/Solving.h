#pragma once

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/simplify/ExpressionMorpher.h"

// A pending solve of an equation for a variable, solve(equation, variable);
// an expression that is not an equation is solved as expression = 0. Until a
// rewriter carries it out, its value is a numeric root searched near its last
// answer, the guess, so that it follows one root as the figure is dragged.
class SolveRValue : public BinaryRValue
{
public:
    // The guess the parser, the solver and rebuilding start from.
    static constexpr double DefaultGuess = 1.0;

    // Both operands the integer 0 and the guess 0: the node the factory fills
    // by reading.
    SolveRValue() = default;
    SolveRValue(const SymScalar& equation, const SymScalar& variable, const ZRReal& guess);

    const ZRReal& Guess() const { return guess; }

    // The operands, then the guess, so that a copy made through a blob goes on
    // from the same root.
    void Write(ZRWriteFile& file) override;
    void Read(ZRReadFile& file) override;
    // The value becomes the guess.
    void SetNumericValue(const ZRReal& value) override;
    // Content MathML: Solve applied to the equation and the variable.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    // solve(equation, variable).
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    // TI-Nspire has no form of its own: the plain form.
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    // 0 when the node is free of the variable; otherwise a pending derivative
    // of the node, which carrying out leaves pending.
    SymScalar Differentiate(const SymScalar& variable) override;
    // Performed, resolved and copied nodes keep the guess: they solve the
    // same equation, and a fresh start would jump to another root.
    SymScalar PerformChildren() override;
    RValue* Resolve() override;
    RValue* Copy() override;

    // A new solve over the operands, from the default guess.
    RValue* Rebuild(const SymScalar& equation, const SymScalar& variable) const override;
    // The root nearest the guess, found numerically, which becomes the new
    // guess; indeterminate when the search fails (the guess stays).
    ZRReal Combine(const ZRReal& equation, const ZRReal& variable) const override;

private:
    // The expression whose root is the solution: left side minus right side.
    SymScalar RootExpression() const;

    mutable ZRReal guess = ZRReal(0.0);
    [[no_unique_address]] KindCode<SolveTypeCode> kindCode{this};
};

// Carries out pending solves: the solution nearest the node's guess, or a
// fresh pending solve when the solving loop finds none.
class PerformSolveMorpher : public ExpressionMorpher
{
public:
    SymScalar Morph(const SymScalar& x) const override;
    // The node is a pending solve.
    bool Applies(const SymScalar& x) const override;
};
