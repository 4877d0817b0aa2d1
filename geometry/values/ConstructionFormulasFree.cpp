// The values that ConstructionFormulas gives to objects that nothing
// determines: new variables, tied to the reference point where that keeps
// the figure's expressions free of its position.
#include "geometry/values/ConstructionFormulas.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/gobject.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <memory>

namespace
{
// Two points nearer than this are one point for the choice of variables.
const ZRReal CoincidentTolerance(1e-12);

SymVector PolarVector(const SymScalar& length, const SymScalar& angle)
{
    return SymVector(std::make_unique<SymPolarVector>(length, angle));
}
}

SymPoint ConstructionFormulas::NewPointVariables(const s_point& point)
{
    return SymPoint(NewVectorVariables(point));
}

SymVector ConstructionFormulas::NewVectorVariables(const s_vector& vector)
{
    const SymScalar x = NewVariable(uGenerator, vector.x);
    const SymScalar y = NewVariable(vGenerator, vector.y);
    return SymVector(x, y);
}

SymEllipse ConstructionFormulas::NewConicVariables(const s_ellipse& conic, SymGeometryFormulas* context)
{
    ZRReal numbers[6];
    conic.get_conic_coefficients(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
    SymScalar c[6];
    for (int i = 0; i < 6; ++i)
        c[i] = NewParameterVariable(numbers[i]);
    return SymEllipse::ConstructFromParts(context, c[0], c[1], c[2], c[3], c[4], c[5]);
}

SymScalar ConstructionFormulas::NewConstantVariable(const ZRReal& value)
{
    return NewVariable(cGenerator, value);
}

SymLine ConstructionFormulas::FreeLineValue(const s_line& line)
{
    s_line unit = line;
    unit.normalize();
    const SymScalar angle = NewAngleVariable(unit.normal.angle());
    const SymScalar constant = NewConstantVariable(unit.constant);
    return SymLine(PolarVector(SymScalar(1), angle), constant);
}

SymPoint ConstructionFormulas::FreePointValue(gobject* point)
{
    point->set_flag(gobject::FormulaMark);
    SymPoint result;
    if (!hasReferencePoint)
    {
        hasReferencePoint = true;
        ++edits;
        referencePoint.Assign(point);
        result = OwnCoordinates(point);
    }
    else
        result = FromReferencePoint(as_gobject(referencePoint), point);
    if (SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(point))
        exact->SetPoint(result);
    return result;
}

SymPoint ConstructionFormulas::OwnCoordinates(gobject* point)
{
    const SymPoint coordinates = NewPointVariables(point->get_point());
    RecordCoordinates(point, coordinates);
    notifier.NotifyCoordinates(point, coordinates);
    return coordinates;
}

SymPoint ConstructionFormulas::FromReferencePoint(gobject* reference, gobject* point)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(reference);
    const s_point position = point->get_point();
    // A point on the reference point would get a zero distance and an
    // arbitrary direction, which no drag could ever open up: it gets
    // coordinates of its own instead.
    if (!exact || s_point_distance(position, reference->get_point()) < CoincidentTolerance)
        return OwnCoordinates(point);

    const SymPoint origin = exact->GetPoint();
    const s_vector offset = s_vector_sub(position, origin.ToNumericPoint());
    SymScalar distance = NewDistanceVariable(offset.length());
    distance.Node()->SetSignCode(SignNonNegative);
    const SymScalar direction = NewAngleVariable(offset.angle());
    RecordDirection(reference, point, direction);
    RecordDistance(reference, point, distance);
    if (notifier.IsRelevant(direction))
        notifier.AddDirection(reference, point, direction);
    if (notifier.IsRelevant(distance))
        notifier.AddDistance(reference, point, distance);
    return SymPoint(origin + PolarVector(distance, direction));
}

SymPoint ConstructionFormulas::FootFromReferencePoint(const SymLine& line)
{
    SymScalar x, y;
    ReferenceCoordinates(x, y);
    const SymScalar squaredLength =
        MakeIntermediate(line.CoefficientVector().Representation().LengthSquared(), 0);
    return SymGeometryFormulas::FootOfPerpendicularOver(SymPoint(x, y), line, squaredLength);
}

SymPoint ConstructionFormulas::PointOnLineValue(const SymLine& line, const s_point& point)
{
    SymScalar rx, ry;
    if (!hasReferencePoint || !ReferenceCoordinates(rx, ry))
        return SymGeometryFormulas::FootOfPerpendicular(NewPointVariables(point), line);

    // The signed distance along the line from the foot of the reference
    // point to the foot of the given point.
    const s_vector normal = line.CoefficientVector().ToNumericVector();
    const ZRReal a = normal.x;
    const ZRReal b = normal.y;
    const ZRReal along = ((point.x - rx.Value()) * b - (point.y - ry.Value()) * a) * normal.length().Reciprocal();
    const SymScalar distance = NewDistanceVariable(along);
    SymVector direction = line.CoefficientVector().Perpendicular();
    direction.Representation().Normalize();
    return SymPoint(SymVector_Subtract(FootFromReferencePoint(line), SymVector_Scale(distance, direction)));
}

bool ConstructionFormulas::ReferenceCoordinates(SymScalar& x, SymScalar& y) const
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(as_gobject(referencePoint));
    if (!exact)
        return false;
    const SymPoint point = exact->GetPoint();
    x = point.X();
    y = point.Y();
    return true;
}
