#include "geometry/symconstructions/SymPointConstructions.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcongruence.h"
#include "geometry/solver/gmidpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symedges/QuantitativeSymEdge.h"
#include "geometry/symedges/VectorSymEdge.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

namespace
{
SymPoint ExactPoint(gobject* object)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object);
    return exact ? exact->GetPoint() : SymPoint();
}

// Stores the exact point in the target and marks it as exactly evaluated.
void StorePoint(gobject* target, const SymVector& p)
{
    if (SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target))
        exact->SetPoint(SymPoint(p));
    target->set_flag(gobject::SymbolicPassFlag);
}

// Once the target has its numeric line, stores the exact perpendicular
// bisector of the two points and marks the target as exactly evaluated.
void StoreBisector(gobject* target, gobject* a, gobject* b)
{
    if (!target->has_flag(gobject::DefinedFlag))
        return;
    if (SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target))
        exact->SetLine(SymGeometryFormulas::PerpendicularBisector(ExactPoint(a), ExactPoint(b)));
    target->set_flag(gobject::SymbolicPassFlag);
}

// The exact distance of the points: a recorded or given one when there is
// one (found is then set), else the named length of their exact difference.
SymScalar ExactDistance(ConstructionFormulas* formulas, gobject* a, gobject* b, bool& found)
{
    found = false;
    if (formulas)
        return formulas->DistanceFormula(a, b, found);
    return SymVector_Subtract(ExactPoint(b), ExactPoint(a)).Length();
}

// Whether the segment joins the two points, in either order.
bool Joins(const gsegment& segment, const gobject* a, const gobject* b)
{
    return (segment.first_end_point() == a && segment.second_end_point() == b) ||
           (segment.first_end_point() == b && segment.second_end_point() == a);
}

// The relation's exact ratio; the numeric one as a number when the relation
// has no exact value.
SymScalar RatioOf(gobject* relation)
{
    if (auto* exact = dynamic_cast<QuantitativeSymEdge*>(relation))
        return exact->ExactValue();
    return SymScalar(static_cast<gproportionalpoint*>(relation)->ratio());
}

// m*A - n*B.
SymVector Difference(const SymScalar& m, const SymPoint& a, const SymScalar& n, const SymPoint& b)
{
    return SymVector_Subtract(SymVector_Scale(m, a), SymVector_Scale(n, b));
}
} // namespace

void SymConstructMidpoint::evaluate()
{
    construct_mid_point::evaluate();
    const SymPoint a = ExactPoint(x_input());
    const SymPoint b = ExactPoint(y_input());
    const SymScalar two(2);
    if (midpoint_mode() != 0)
        StorePoint(target(), a / two + b / two);
    else
        StorePoint(target(), SymVector_Subtract(SymVector_Scale(two, a), b));
}

void SymConstructProportionalpoint::evaluate()
{
    construct_proportional_point::evaluate();
    const SymScalar k = RatioOf(proportional());
    const SymScalar one(1);
    const SymPoint a = ExactPoint(x_input());
    const SymPoint b = ExactPoint(y_input());
    switch (role())
    {
    case 2:
        StorePoint(target(), SymVector_Scale(one - k, a) + SymVector_Scale(k, b));
        return;
    case 1:
        if (!k.IsZero())
        {
            const SymScalar m = SymScalarDivide(one, k);
            StorePoint(target(), Difference(m, a, (one - k) * m, b));
            return;
        }
        break;
    case 0:
        if (!k.IsOne())
        {
            const SymScalar m = SymScalarDivide(one, one - k);
            StorePoint(target(), Difference(m, a, k * m, b));
            return;
        }
        break;
    default:
        break;
    }
    // The numeric step may have carried the pending state already.
    if (defined)
        carry_pending();
    target()->set_flag(gobject::SymbolicPassFlag);
}

void SymConstructPerpendicularBisector::evaluate()
{
    construct_perpendicular_bisector::evaluate();
    StoreBisector(target(), a_input(), b_input());
}

gobject* SymConstructAngleBisectorMidLine::KnownCommonEndPoint() const
{
    auto* first = dynamic_cast<gsegment*>(line(0));
    auto* second = dynamic_cast<gsegment*>(line(1));
    if (!first || !second || line(0)->kind_code() != graph_kind::gsegment ||
        line(1)->kind_code() != graph_kind::gsegment)
        return nullptr;
    gobject* common = first->common_end_point(*second);
    return common && common->has_flag(gobject::SymbolicPassFlag) ? common : nullptr;
}

void SymConstructAngleBisectorMidLine::evaluate()
{
    construct_angle_bisector_mid_line::evaluate();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target());
    const SymBasicGeomObj* first = SymBasicGeomObj::FromGobject(line(0));
    const SymBasicGeomObj* second = SymBasicGeomObj::FromGobject(line(1));
    if (!defined || !target()->has_flag(gobject::DefinedFlag) || !exact || !first || !second || !Library())
        return;
    gobject* vertex = KnownCommonEndPoint();
    const SymLine bisector = Library()->BisectorOfLines(first->GetLine(), selector(0), second->GetLine(),
                                                        selector(1), ExactPoint(vertex), vertex != nullptr);
    exact->SetLine(sense() < 0 ? bisector.Negated() : bisector);
    target()->set_flag(gobject::SymbolicPassFlag);
}

void SymConstructCongruenceMidpoint::evaluate()
{
    construct_congruence_midpoint::evaluate();
    StoreBisector(target(), far_end(0), far_end(1));
}

void SymConstructCongruenceMidpoint::reset()
{
    if (ConstructionFormulas* formulas = GetFormulas())
        formulas->Reset();
    construct_congruence_midpoint::evaluate();
}

void SymConstructCongruenceEndpoint::evaluate()
{
    construct_congruence_endpoint::evaluate();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target());
    if (!target()->has_flag(gobject::DefinedFlag) || !exact)
        return;
    ConstructionFormulas* formulas = GetFormulas();
    gobject* a = length_source(0);
    gobject* b = length_source(1);
    bool found = false;
    const SymScalar length = ExactDistance(formulas, a, b, found);
    auto* congruence = static_cast<gcongruence*>(target());
    if (found && formulas)
    {
        // The known length holds for the other segment too.
        const gsegment* other = congruence->first_segment();
        if (Joins(*other, a, b))
            other = congruence->second_segment();
        formulas->RecordDistance(other->first_end_point(), other->second_end_point(), length);
    }
    if (auto* carrier = dynamic_cast<QuantitativeSymEdge*>(distance_edge()))
    {
        carrier->SetValue(length);
        carrier->SetNumericValue(length.Value());
    }
    const SymPoint centre = ExactPoint(this->centre());
    exact->SetPoint(centre);
    congruence->set_point(centre.ToNumericVector());
    congruence->set_radius(ZRReal(0));
    target()->set_flag(gobject::SymbolicPassFlag);
}

void SymConstructCongruenceEndpoint::reset()
{
    if (ConstructionFormulas* formulas = GetFormulas())
        formulas->Reset();
    construct_congruence_endpoint::evaluate();
}

void SymConstructPVectorDifference::evaluate()
{
    construct_p_vector_difference::evaluate();
    const auto* difference_value = dynamic_cast<const VectorSymEdge*>(difference());
    if (!difference_value)
        return;
    SymVector v(difference_value->Component(0), difference_value->Component(1));
    if (reversed_flag() != 0)
        v = v.Negated();
    StorePoint(target(), SymVector(ExactPoint(given_point())) + v);
}
