#pragma once

#include "document/items/equations/tqEquation.h"

// An equation item whose curve is a function graph: a Cartesian function
// y = f(x), a polar function r = f(theta) or a parametric curve.
class tqFunctionEquation : public tqEquation
{
public:
    using tqEquation::tqEquation;
};

// A function definition that the engine imposes on a function through a
// function equation edge (Cartesian and polar) or a parametric equations
// edge (parametric curves).
class tqFunctionEquationConstraint : public tqFunctionEquation
{
public:
    // Function kinds of GetFunctionKind.
    static constexpr int NoFunction = 4;

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 3; }
    int GetKind() const override { return 7; }
    int GetConstraintKind() const override { return 2; }
    // Takes the definition of the edge of the variant's kind. Any other
    // object leaves the handle and the value as they were and answers false.
    bool SetEngineObject(const RefCountPtr& engineObject) override;
    RefCountPtr GetEngineObject() const override { return engineObject; }
    bool CanConvertToConstraint() const override { return false; }
    bool CanConvertToMeasurement() const override { return false; }
    wxString GetTypeName() const override;
    // The value as a complete result.
    tqResult GetResult() override;
    tqResult GetResultAt(int) override { return tqResult(); }
    // Implicit form: the value shown as an equation whose left side is
    // GetEquationLeftSide; the result's name is not compared.
    void RefreshEquation() override;
    // Places the label while the parent function's label-placement flag is
    // the given one, then leaves that flag negated; nothing when the parent
    // is gone or is no function.
    void SetAttachPoint(const s_point& point, int which) override;

    // The name of the function's value: "Y", "r", or empty (parametric).
    virtual wxString GetEquationLeftSide() const = 0;
    // The parent function's kind: 0 Cartesian, 1 polar, 2 parametric curve
    // or locus; NoFunction when the parent is gone or is no function.
    int GetFunctionKind() const;
    // The value's plain text, offered for editing in place.
    wxString GetValueText() const;

protected:
    tqFunctionEquationConstraint(const tqItemWeakPtr& parent, int form);
    // Builds the value from the edge when it is of the variant's kind.
    virtual bool TakeEdge(const RefCountPtr& engineObject) = 0;
    void TakeValue(const tqValueObjectPtr& value);

    tqValueObjectPtr value;
    RefCountPtr engineObject;
};

class tqCartesianFunctionEquationConstraint : public tqFunctionEquationConstraint
{
public:
    tqCartesianFunctionEquationConstraint(const RefCountPtr& engineObject, const tqItemWeakPtr& function,
                                          const tqValueObjectPtr& value, int form);
    wxString GetEquationLeftSide() const override;

protected:
    bool TakeEdge(const RefCountPtr& engineObject) override;
};

class tqPolarFunctionEquationConstraint : public tqFunctionEquationConstraint
{
public:
    tqPolarFunctionEquationConstraint(const RefCountPtr& engineObject, const tqItemWeakPtr& function,
                                      const tqValueObjectPtr& value, int form);
    wxString GetEquationLeftSide() const override;

protected:
    bool TakeEdge(const RefCountPtr& engineObject) override;
};

class tqParametricFunctionEquationConstraint : public tqFunctionEquationConstraint
{
public:
    tqParametricFunctionEquationConstraint(const RefCountPtr& engineObject, const tqItemWeakPtr& function,
                                           const tqValueObjectPtr& value, int form);
    wxString GetEquationLeftSide() const override { return wxString(); }
    // The pair X = x(t), Y = y(t), as every equation shows it.
    void RefreshEquation() override { tqEquation::RefreshEquation(); }

protected:
    bool TakeEdge(const RefCountPtr& engineObject) override;
};

// The equation of a function graph, whose label hangs on the graph at a
// parameter value.
class tqFunctionEquationMeasure : public tqEquationMeasure
{
public:
    explicit tqFunctionEquationMeasure(const tqEquationMeasureRecord& record);
};

// A copy of the expression in which every variable named as the given one
// is that very node, and every other name is one node throughout.
SymScalar ConsolidateVariables(const SymScalar& expression, const SymScalar& variable);
