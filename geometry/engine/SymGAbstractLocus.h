#pragma once

#include "geometry/engine/SymGParametricCurve.h"
#include "geometry/symedges/QuantitativeSymEdge.h"

// A curve traced by another object of the figure (its defining object) as
// one variable t runs over a range: loci of points, envelopes of lines and of
// circles. The curve is the parametric curve x(t), y(t) derived from the
// defining object's exact value each time the plan is evaluated; until then
// both are 0. For the variable engine its value is its parameter variable.
class SymGAbstractLocus : public SymGParametricCurve, public QuantitativeSymEdge
{
public:
    SymGAbstractLocus(SymGeometryFormulas* context, gobject* traced, const SymScalar& t, ZRReal lower,
                      ZRReal upper);

    gobject* Traced() const { return as_gobject(traced); }

    // Rebuilds x(t) and y(t) from the defining object's exact value.
    virtual void DeriveCurve() = 0;

    // The locus construction once the defining object is determined: at
    // weight 2 with the dependency edge from it first, or at weight 4 with
    // that edge and then an image edge.
    bool try_construct(std::unique_ptr<construction>& out, bool build) override;
    // A locus without a value (its defining object undetermined) has no
    // equations.
    bool GetParametricEquations(SymScalar& x, SymScalar& y, bool keep_symbolic) const override;
    bool GetImplicitEquation(SymScalar& equation, bool keep_symbolic) const override;
    // The locus is marked for deletion with its defining object.
    bool propagate_delete_mark() override;

    // The variable protocol, on the parameter variable.
    SymScalar& Value() override { return parameter; }
    void SetNumericValue(ZRReal value) override { parameter.SetValue(value); }
    ZRReal NumericValue() const override { return SymScalar(parameter.Node()).Value(); }
    void register_functions(VariableEngine& engine) override { RegisterFunctions(engine); }
    void register_expressions(VariableEngine& engine) override { RegisterExpression(engine); }
    void pull_variable_values(VariableEngine& engine) override { PullValue(engine); }
    void push_numeric_values(VariableEngine& engine) override { PushValue(engine); }
    bool has_expression_vertex() const override { return HasExpressionVertex(); }

protected:
    // The curve becomes the point's coordinates, in the parameter variable.
    void TakeCurvePoint(const SymPoint& p);
    // The derivative by the parameter variable, intermediate variables
    // carried out.
    SymScalar DerivativeOf(const SymScalar& expression) const;
    // A new locus of the same class about the image of the defining object.
    virtual SymGAbstractLocus* NewAbout(gobject* image) const = 0;
    // Registers the image made about the image of the defining object: the
    // dependency from that image, and, with linked set, the image edges.
    gobject* RegisterImage(constraint_engine& engine, gobject* transformation, gobject* traced_image,
                           image_listener* listener, bool linked);

private:
    RefCountPtr traced;
    SymScalar parameter;
};
