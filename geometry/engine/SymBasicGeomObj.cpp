#include "geometry/engine/SymBasicGeomObj.h"

#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymTransform.h"

#include <memory>
#include <typeinfo>

SymBasicGeomObj::SymBasicGeomObj(SymGeometryFormulas* context, int32_t type) : SymGeomObj(context), type(type)
{
}

SymBasicGeomObj::SymBasicGeomObj(SymGeometryFormulas* context, const SymPoint& p)
    : SymGeomObj(context), type(PointType), s0(p.X()), s1(p.Y())
{
}

SymBasicGeomObj& SymBasicGeomObj::operator=(const SymBasicGeomObj& other)
{
    if (this == &other)
        return *this;
    // An owed line is copied as owed: made later from the same coordinates
    // it is the same line.
    lineOwed = other.lineOwed;
    type = other.type;
    s0 = other.s0;
    s1 = other.s1;
    s2 = other.s2;
    s3 = other.s3;
    representation = other.representation;
    return *this;
}

namespace
{
bool IsFloatingConstant(const SymScalar& coordinate)
{
    return coordinate.Node() && coordinate.Node()->TypeCode() == RealTypeCode;
}
} // namespace

bool SymBasicGeomObj::SetLineThroughWhenRead(const SymBasicGeomObj& first, const SymBasicGeomObj& second)
{
    first.Settle();
    second.Settle();
    if (!IsFloatingConstant(first.s0) || !IsFloatingConstant(first.s1) || !IsFloatingConstant(second.s0) ||
        !IsFloatingConstant(second.s1))
        return false;
    // Copied first: either object may be this one.
    SymScalar x1 = first.s0, y1 = first.s1, x2 = second.s0, y2 = second.s1;
    s0 = std::move(x1);
    s1 = std::move(y1);
    s2 = std::move(x2);
    s3 = std::move(y2);
    type = LineType;
    lineOwed = true;
    return true;
}

void SymBasicGeomObj::MakeOwedLine() const
{
    // The owed value is part of the value: making it changes nothing a
    // reader can tell, so the const readers make it.
    auto& self = const_cast<SymBasicGeomObj&>(*this);
    self.lineOwed = false;
    const SymLine line = SymGeometryFormulas::LineThroughPoints(SymPoint(s0, s1), SymPoint(s2, s3));
    self.s3 = SymScalar();
    self.SetLine(line);
}

SymVector SymBasicGeomObj::GetVector() const
{
    Settle();
    switch (representation)
    {
    case UnitVectorKind:
        return SymVector(s0, s1, true);
    case PolarVectorKind:
        return SymVector(std::make_unique<SymPolarVector>(s0, s1));
    default:
        return SymVector(s0, s1);
    }
}

SymPoint SymBasicGeomObj::PointAt(const SymScalar& t) const
{
    return SymPoint(t, SymScalar(0));
}

SymPoint SymBasicGeomObj::GetPoint() const
{
    Settle();
    return SymPoint(s0, s1);
}

void SymBasicGeomObj::SetPoint(const SymPoint& p)
{
    Settle();
    s0 = p.X();
    s1 = p.Y();
    s2 = SymScalar(0);
    type = PointType;
}

void SymBasicGeomObj::SetCenter(const SymVector& p)
{
    Settle();
    s0 = p.X();
    s1 = p.Y();
}

SymLine SymBasicGeomObj::GetLine() const
{
    Settle();
    return SymLine(GetVector(), s2);
}

void SymBasicGeomObj::SetVector(const SymVector& v)
{
    Settle();
    representation = v.Representation().GetParts(s0, s1);
    type = VectorType;
}

void SymBasicGeomObj::SetLine(const SymLine& line)
{
    if (lineOwed)
    {
        // Every slot the owed line would fill is written here; s3 only
        // takes back the zero the owed line leaves in it.
        lineOwed = false;
        s3 = SymScalar();
    }
    SetVector(line.CoefficientVector());
    s2 = line.Constant();
    type = LineType;
}

SymScalar SymBasicGeomObj::GetRadius() const
{
    Settle();
    switch (representation)
    {
    case AreaForm:
        return sqrt(SymScalarDivide(s2, SymScalar::Pi()));
    case CircumferenceForm:
        return SymScalarDivide(s2, SymScalar(2) * SymScalar::Pi());
    default:
        return s2;
    }
}

SymScalar SymBasicGeomObj::GetArea() const
{
    Settle();
    switch (representation)
    {
    case AreaForm:
        return s2;
    case CircumferenceForm:
        return SymScalarDivide(pow(s2, SymScalar(2)), SymScalar(4) * SymScalar::Pi());
    default:
        return SymScalar::Pi() * pow(s2, SymScalar(2));
    }
}

SymScalar SymBasicGeomObj::GetCircumference() const
{
    Settle();
    switch (representation)
    {
    case AreaForm:
        return SymScalar(2) * sqrt(s2 * SymScalar::Pi());
    case CircumferenceForm:
        return s2;
    default:
        return (SymScalar(2) * SymScalar::Pi()) * s2;
    }
}

void SymBasicGeomObj::SetRadius(const SymScalar& measure, int32_t form)
{
    Settle();
    s2 = measure;
    representation = form;
}

SymCircle SymBasicGeomObj::GetCircle() const
{
    return SymCircle(GetPoint(), GetRadius());
}

void SymBasicGeomObj::SetCircle(const SymCircle& circle)
{
    SetCenter(circle.Center());
    SetRadius(circle.Radius(), RadiusForm);
    type = CircleType;
}

void SymBasicGeomObj::ApplyTransform(const SymTransform& map)
{
    Settle();
    switch (type)
    {
    case CircleType:
        SetCenter(TransformPoint(map, GetPoint()));
        SetRadius(GetRadius() * map.Scale(), RadiusForm);
        break;
    case PointType:
        SetPoint(TransformPoint(map, GetPoint()));
        break;
    case LineType:
        SetLine(TransformLine(map, GetLine()));
        break;
    case VectorType:
        SetVector(TransformVector(map, GetVector()));
        break;
    default:
        break;
    }
}

void SymBasicGeomObj::EvaluateImage(SymBasicGeomObj& target, const SymTransform& map, bool inverse,
                                    int32_t orientation) const
{
    Settle();
    SymBasicGeomObj image(*this);
    image.ApplyTransform(inverse ? map.Inverse() : map);
    if (orientation == -1)
    {
        target.SetLine(image.GetLine().Negated());
        return;
    }
    switch (image.type)
    {
    case CircleType:
        target.SetCircle(image.GetCircle());
        break;
    case PointType:
        target.SetPoint(image.GetPoint());
        break;
    case LineType:
        target.SetLine(image.GetLine());
        break;
    case VectorType:
        target.SetVector(image.GetVector());
        break;
    default:
        break;
    }
}

namespace
{
// The exact part of an object of exactly the twin class: the cast that a
// dynamic_cast across the two hierarchies finds, without its search of the
// class graph. Exact values are looked up for every object at every
// evaluation, and points, segments, lines and circles are most of every figure.
template <typename Twin> SymBasicGeomObj* TwinOrSearch(gobject* object)
{
    if (typeid(*object) == typeid(Twin))
        return static_cast<Twin*>(object);
    return dynamic_cast<SymBasicGeomObj*>(object);
}
} // namespace

SymBasicGeomObj* SymBasicGeomObj::FromGobject(gobject* object)
{
    if (!object)
        return nullptr;
    switch (object->kind_code())
    {
    case graph_kind::gpoint:
        return TwinOrSearch<SymGPoint>(object);
    case graph_kind::gsegment:
        return TwinOrSearch<SymGSegment>(object);
    case graph_kind::gline:
        return TwinOrSearch<SymGLine>(object);
    case graph_kind::gcircle:
        return TwinOrSearch<SymGCircle>(object);
    case graph_kind::gvector:
    case graph_kind::gcongruence3:
    case graph_kind::gcongruence4:
        return dynamic_cast<SymBasicGeomObj*>(object);
    default:
        return nullptr;
    }
}
