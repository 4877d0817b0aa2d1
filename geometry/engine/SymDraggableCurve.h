#pragma once

#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"
#include "geometry/symedges/ParametrizedObject.h"

#include <vector>

class OrderedSymScalarList;
class SymScalarList;
class gobject;

// The face of a curve whose defining expression holds free variables of the
// document besides its own variable: those variables are its parameters, and
// dragging the curve changes the value of one of them so that the curve
// follows the pointer. Function graphs, polar functions and draggable
// parametric curves carry it.
//
// Statuses are those of the numeric searches: kSearchFound (2) when a root
// was found, kSearchFailed (1) otherwise.
class SymDraggableCurve : public ParametrizedObject
{
public:
    ~SymDraggableCurve() override = default;

    // The new value of parameter i when the pointer moves from (x0, y0) to
    // (x1, y1): the solution at the new point, followed along the path when
    // it jumped to another root. status is always written.
    virtual ZRReal Drag(int i, ZRReal z0, ZRReal x0, ZRReal y0, ZRReal x1, ZRReal y1, int& status);
    // The value of parameter i, searched from z0, that puts the curve through
    // (a, b); z0 when no root is found.
    virtual ZRReal Solve(int i, ZRReal z0, ZRReal a, ZRReal b, int& status);
    // The same searched on [-1, 1] from 0.
    virtual ZRReal SolveFresh(int i, ZRReal a, ZRReal b, int& status);
    // The parameter, outside the excluded variables, whose change moves the
    // curve most at place s; 0 when none moves it.
    virtual int ChooseParameter(ZRReal s, const SymScalarList& excluded);
    // The expression that is zero when the curve passes through (a, b); the
    // integer 0 here.
    virtual SymScalar Residual(ZRReal a, ZRReal b);

    int ParameterCount() const { return static_cast<int>(parameters.size()); }
    SymScalar ScalarAt(int i) const;
    // The parameter's numeric value; 0 outside the array.
    ZRReal ValueAt(int i) const;
    // A variable with an assigned value keeps it; nothing outside the array.
    void SetValueAt(int i, ZRReal value);
    // The edges that hold the curve's expressions read its parameters here.
    ZRReal ParameterValue(int32_t index) const final { return ValueAt(index); }
    // The first parameter canonically equal to the variable, else -1.
    int IndexOf(const SymScalar& variable) const;
    // Parameters whose value is 0 get the value 1, so that a new parameter
    // does not flatten the curve.
    void ZeroParametersToOne();

    // The draggable part of a function graph, polar function or draggable
    // parametric curve; null for any other object.
    static SymDraggableCurve* FromGobject(gobject* object);

protected:
    SymDraggableCurve() = default;

    // The parameters become the set's elements, in its order.
    void SetParameters(const OrderedSymScalarList& variables);
    // The root of the residual in parameter i in the bracket, searched from
    // 0; kept at fallback when none is found.
    ZRReal SolveInBracket(int i, const SymScalar& residual, ZRReal lo, ZRReal hi, ZRReal fallback, int& status);
    // |d residual / d p_i| at the parameter's value.
    ZRReal Sensitivity(int i, const SymScalar& residual) const;
    // The parameter of largest sensitivity by the given measure among those
    // not excluded; ties keep the first, and 0 when none is above 0.
    template <class Measure> int ChooseBy(const SymScalarList& excluded, Measure measure) const;
    static bool IsExcluded(const SymScalarList& excluded, const SymScalar& variable);

private:
    ZRReal TrackAlongPath(int i, ZRReal z0, ZRReal r, ZRReal x0, ZRReal y0, ZRReal x1, ZRReal y1, int depth);

    std::vector<SymScalar> parameters;
};

template <class Measure> int SymDraggableCurve::ChooseBy(const SymScalarList& excluded, Measure measure) const
{
    int index = 0;
    ZRReal best(0);
    for (int i = 0; i < ParameterCount(); ++i)
    {
        if (IsExcluded(excluded, parameters[i]))
            continue;
        const ZRReal g = measure(i);
        if (g > best && g.IsFinite())
        {
            best = g;
            index = i;
        }
    }
    return index;
}
