#pragma once

#include "algebra/nodes/FixedArityRValue.h"
#include "algebra/simplify/ExpressionMorpher.h"

// A pending implicitization of the parametric curve (x(t), y(t)),
// implicitize(x, y, t). Until a rewriter carries it out, its value is the
// value of the x coordinate. Operands in order: x coordinate, y coordinate,
// parameter (a variable).
class ImplicitizeRValue : public TernaryRValue
{
public:
    // Every operand the integer 0: the node the factory fills by reading.
    ImplicitizeRValue() = default;
    ImplicitizeRValue(const SymScalar& x, const SymScalar& y, const SymScalar& parameter);

    // Content MathML: Implicitize applied to the three operands.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;
    // implicitize(x, y, parameter).
    RefCountPtr BuildLayout(const LayoutOptions& options) const override;
    void AppendText(std::wstring& text, int digits) const override;
    std::wstring PrintMathematica(int indexForm) const override;
    std::wstring PrintMaple(int indexForm) const override;
    std::wstring PrintMuPAD(int indexForm) const override;
    std::wstring PrintDerive(int indexForm) const override;
    std::wstring PrintMaxima(int indexForm) const override;
    std::wstring PrintTINspire(int indexForm) const override;
    // 0 when the node is free of the variable; otherwise a pending derivative
    // of the node, which carrying out leaves pending.
    SymScalar Differentiate(const SymScalar& variable) override;

    RValue* Rebuild(const SymScalar& x, const SymScalar& y, const SymScalar& parameter) const override;
    // The x coordinate's value.
    ZRReal Combine(const ZRReal& x, const ZRReal& y, const ZRReal& parameter) const override;

private:
    [[no_unique_address]] KindCode<ImplicitizeTypeCode> kindCode{this};
};

// The implicit form of parametric curves, which the exact-geometry library
// computes: it installs its implicitizer at start-up, and without one pending
// implicitizations stay pending.
class CurveImplicitizer
{
public:
    virtual ~CurveImplicitizer() = default;

    // The curve (x(t), y(t)) as one expression in two new variables named
    // "X" and "Y" that is zero on the curve; false, with implicitForm left
    // alone, when the curve cannot be implicitized.
    virtual bool Implicitize(const SymScalar& x, const SymScalar& y, const SymScalar& parameter,
                             SymScalar& implicitForm) const = 0;

    // Makes the implicitizer the engine's one implicitizer (not owned; it
    // must live until it is replaced or removed with null).
    static void Install(const CurveImplicitizer* implicitizer);

    // The installed implicitizer, or null.
    static const CurveImplicitizer* Installed();
};

// Carries out pending implicitizations through the installed implicitizer;
// a curve that cannot be implicitized stays pending.
class PerformImplicitizationMorpher : public ExpressionMorpher
{
public:
    explicit PerformImplicitizationMorpher(bool useAssumptions);

    SymScalar Morph(const SymScalar& x) const override;
    // The node is a pending implicitization.
    bool Applies(const SymScalar& x) const override;

private:
    uint8_t useAssumptions;
};
