#pragma once

#include "geometry/constructions/construction.h"
#include "geometry/engine/SymGTransform.h"
#include "geometry/solver/gcentral_transform.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "geometry/values/SymPoint.h"

#include <memory>

// The common symbolic part of rotations and dilatations: an exact centre
// and an exact parameter (the angle in radians, or the factor). The
// parameter takes part in the document's variables like the value of a
// scalar constraint.
class SymGCentralTransform : public SymGTransform, public QuantitativeSymEdge
{
public:
    explicit SymGCentralTransform(SymGeometryFormulas* library) : SymGTransform(library) {}

    SymScalar& Value() override { return exact_parameter; }
    // The exact map follows only at the next update_exact_transform.
    void SetValue(SymScalar value) override { exact_parameter = std::move(value); }
    // The exact parameter's cache and the numeric parameter take the number.
    void SetNumericValue(ZRReal value) override;
    ZRReal NumericValue() const override { return Numeric().parameter(); }

    SymPoint Centre() const { return exact_centre; }
    // A new exact centre; the exact map follows at the next update.
    void SetCenter(const SymVector& value) { exact_centre = SymPoint(value); }

protected:
    // The numeric vertex this is the symbolic part of.
    virtual gcentral_transform& Numeric() = 0;
    virtual const gcentral_transform& Numeric() const = 0;
    // Whether both exact coordinates of the centre are the exact zero.
    bool CentredAtOrigin() const;
    // The numeric parameter takes the exact one's number, and the numeric
    // transform follows the map.
    void TakeExactParameter(const SymTransform& map);

private:
    SymPoint exact_centre;
    SymScalar exact_parameter;
};

// The exact construction of the centre of a rotation or dilatation from a
// point.
std::unique_ptr<construction> MakeExactCentreConstruction(SymGeometryFormulas* library, gobject* point,
                                                          gobject* transformation);

// A numeric rotation or dilatation joined with the symbolic part: the
// graph's variable hooks run on the exact parameter, and the vertex is
// constructed as the numeric one is, from a point through its definition
// edge.
template <class NumericTransform>
class SymGCentralTransformOf : public NumericTransform, public SymGCentralTransform
{
public:
    SymGCentralTransformOf(SymGeometryFormulas* library, const SymPoint& centre, const SymScalar& parameter)
        : NumericTransform(centre.ToNumericPoint(), parameter.Value()), SymGCentralTransform(library)
    {
        SetCenter(centre);
        SetValue(parameter);
    }

    void register_functions(VariableEngine& engine) override { RegisterFunctions(engine); }
    void register_expressions(VariableEngine& engine) override { RegisterExpression(engine); }
    void pull_variable_values(VariableEngine& engine) override { PullValue(engine); }
    void push_numeric_values(VariableEngine& engine) override { PushValue(engine); }
    void reinsert_expressions(VariableEngine& engine) override { ReinsertExpression(engine); }
    bool has_expression_vertex() const override { return HasExpressionVertex(); }

protected:
    gcentral_transform& Numeric() override { return *this; }
    const gcentral_transform& Numeric() const override { return *this; }
    std::unique_ptr<construction> make_centre_construction(gobject* point) override
    {
        return MakeExactCentreConstruction(Context(), point, this);
    }
};
