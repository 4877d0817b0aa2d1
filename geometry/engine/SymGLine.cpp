#include "geometry/engine/SymGLine.h"

#include "geometry/engine/SymGTransform.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/values/SymTransform.h"

SymGLine::SymGLine(SymGeometryFormulas* context, const SymLine& line)
    : gline(line.ToNumeric()), SymGBasicLine(context)
{
    SetLine(line);
}

SymGLine* SymGLine::FromNumericLine(SymGeometryFormulas* context, const s_line& line)
{
    return new SymGLine(context, SymLine::ConstructFromCoefficients(SymScalar(line.normal.x), SymScalar(line.normal.y),
                                                                    SymScalar(line.constant), false));
}

bool SymGLine::try_construct(std::unique_ptr<construction>& out, bool build)
{
    return TryConstructLine(*this, out, build);
}

void SymGLine::accept(gobjectVisitor& visitor)
{
    visitor.visit_line(*this);
}

SymPoint SymGLine::PointAt(const SymScalar& t) const
{
    SymScalar x, y;
    GetLine().PointAtParameter(t, x, y);
    return SymPoint(x, y);
}

void SymGLine::apply_sym_transform(const SymTransform& map)
{
    ApplyTransform(map);
    apply_transform(map.ToNumeric());
}

void SymGLine::assign_value(const SymGLine& other)
{
    copy_value_from(other);
    SymBasicGeomObj::operator=(other);
}

gobject* SymGLine::make_image(constraint_engine& engine, gobject* transformation, image_listener* listener)
{
    if (gobject* found = engine.find_image(transformation, this))
        return found;
    auto* exact = dynamic_cast<SymGTransform*>(transformation);
    if (!exact)
        return nullptr;
    SymBasicGeomObj image_value(*this);
    image_value.ApplyTransform(exact->ExactMap());
    return engine.register_image(transformation, this, new SymGLine(Context(), image_value.GetLine()), listener,
                                 true);
}

RefCountPtr SymGLine::clone() const
{
    return RefCountPtr(new SymGLine(Context(), GetLine()));
}

void SymGLine::MoveTo(const s_line& line)
{
    set_geometry(line);
    SetNumericValues(line);
}

bool SymGLine::EvaluateAtVariable(const SymScalar& variable, const ZRReal& value, s_line& out) const
{
    const SymLine line = GetLine();
    out = s_line(line.CoefficientX().EvaluateAt(variable, value), line.CoefficientY().EvaluateAt(variable, value),
                 line.Constant().EvaluateAt(variable, value));
    return out.normal.x.IsFinite() && out.normal.y.IsFinite() && out.constant.IsFinite();
}
