#include "geometry/engine/SymGCentralConic.h"

#include "geometry/engine/SymConstructionChooser.h"
#include "geometry/engine/SymConstructionFactory.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/engine/gobjectVisitor.h"

SymGCentralConic::SymGCentralConic(SymGeometryFormulas* context, gobject* first, gobject* second,
                                   gobject* curve_point, int32_t type)
    : gcentral_conic(first, second, curve_point, type), SymGBasicEllipse(context)
{
}

SymGCentralConic::SymGCentralConic(SymGeometryFormulas* context, gobject* focus, gobject* vertex)
    : gcentral_conic(focus, vertex), SymGBasicEllipse(context)
{
}

bool SymGCentralConic::try_construct(std::unique_ptr<construction>& out, bool build)
{
    return TryConstructChoice(ChooseCentralConicConstruction(*this, Value().ConicType()), Context(), this,
                              out, build);
}

void SymGCentralConic::accept(gobjectVisitor& visitor)
{
    visitor.visit_central_conic(*this);
}

gcentral_conic* SymGCentralConic::create_from_members(gobject* first, gobject* second,
                                                      gobject* curve_point) const
{
    if (is_parabola())
        return new SymGCentralConic(Context(), second, first);
    return new SymGCentralConic(Context(), first, second, curve_point, type());
}

bool SymGCentralConic::DefiningPointsAt(const SymScalar& variable, const ZRReal& at, s_point& p1, s_point& p2,
                                        s_point& p3) const
{
    bool finite = SymGSegment::EvaluatePointAtVariable(first_point(), variable, at, p1);
    finite = SymGSegment::EvaluatePointAtVariable(second_point(), variable, at, p2) && finite;
    if (is_parabola())
    {
        p3 = s_point(0, 0);
        return finite;
    }
    return SymGSegment::EvaluatePointAtVariable(curve_point(), variable, at, p3) && finite;
}
