#include "document/items/EngineObjectQueries.h"

#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gvector.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// Engine kind codes that the graph's numeric classes do not name.
constexpr int32_t LinearKind = 12;
constexpr int32_t FunctionKind = 18;
constexpr int32_t PolarFunctionKind = 19;
constexpr int32_t LocusKind = 22;
constexpr int32_t EnvelopeKind = 23;
constexpr int32_t CircleEnvelopeKind = 24;
constexpr int32_t FirstParametricCurveKind = 25;
constexpr int32_t LastParametricCurveKind = 26;
constexpr int32_t CongruenceKind = 42;

gobject* ObjectOfKind(const RefCountPtr& handle, std::initializer_list<int32_t> kinds)
{
    gobject* object = gobject_ptr_object(handle);
    if (object == nullptr || std::find(kinds.begin(), kinds.end(), object->kind_code()) == kinds.end())
        return nullptr;
    return object;
}

bool IsDefinedObject(const gobject* object)
{
    return object != nullptr && object->is_defined();
}
} // namespace

gobject* gobject_ptr_object(const RefCountPtr& handle)
{
    return dynamic_cast<gobject*>(handle.Get());
}

bool gobject_ptr_is_defined(const RefCountPtr& handle)
{
    const gobject* object = gobject_ptr_object(handle);
    if (!IsDefinedObject(object))
        return false;
    // A segment or vector is defined by its end point; its start point must be too.
    if (const gsegment* segment = gobject_ptr_as_segment_or_vector(handle))
        return IsDefinedObject(segment->first_end_point());
    if (const gcircle* circle = gobject_ptr_as_gcircle(handle))
        return IsDefinedObject(circle->centre_object()) && IsDefinedObject(circle->circumference_point());
    return true;
}

bool gobject_ptr_test_flag_bit10(const RefCountPtr& handle)
{
    const gobject* object = gobject_ptr_object(handle);
    return object != nullptr && object->has_status(gobject::SelectedStatus);
}

void gobject_ptr_set_selected(const RefCountPtr& handle, bool selected)
{
    gobject* object = gobject_ptr_object(handle);
    if (object == nullptr)
        return;
    if (selected)
        object->set_status(gobject::SelectedStatus);
    else
        object->clear_status(gobject::SelectedStatus);
}

gpoint* gobject_ptr_as_gpoint(const RefCountPtr& handle)
{
    return dynamic_cast<gpoint*>(ObjectOfKind(handle, {graph_kind::gpoint}));
}

gcircle* gobject_ptr_as_gcircle(const RefCountPtr& handle)
{
    return dynamic_cast<gcircle*>(ObjectOfKind(handle, {graph_kind::gcircle}));
}

gsegment* gobject_ptr_as_gsegment(const RefCountPtr& handle)
{
    return dynamic_cast<gsegment*>(ObjectOfKind(handle, {graph_kind::gsegment}));
}

gvector* gobject_ptr_as_gvector(const RefCountPtr& handle)
{
    return dynamic_cast<gvector*>(ObjectOfKind(handle, {graph_kind::gvector}));
}

gsegment* gobject_ptr_as_segment_or_vector(const RefCountPtr& handle)
{
    return dynamic_cast<gsegment*>(ObjectOfKind(handle, {graph_kind::gsegment, graph_kind::gvector}));
}

gobject* gobject_ptr_as_linear(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {graph_kind::gline, graph_kind::gsegment, LinearKind, graph_kind::gvector});
}

gobject* gobject_ptr_as_gcentral_conic(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {graph_kind::gcentral_conic});
}

gobject* gobject_ptr_as_gcurvilinear_polygon(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {graph_kind::gcurvilinear_polygon});
}

gobject* gobject_ptr_as_gcurve_approximation(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {graph_kind::gcurve_approximation});
}

gobject* gobject_ptr_as_gngon(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {graph_kind::gngon});
}

gobject* gobject_ptr_as_gpolar_function(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {PolarFunctionKind});
}

gobject* gobject_ptr_as_locus_or_envelope(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {LocusKind, EnvelopeKind, CircleEnvelopeKind});
}

gobject* gobject_ptr_as_curve(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {FunctionKind, PolarFunctionKind, LocusKind, EnvelopeKind, CircleEnvelopeKind,
                                 FirstParametricCurveKind, LastParametricCurveKind});
}

gobject* gobject_ptr_as_noncartesian_curve(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {PolarFunctionKind, LocusKind, EnvelopeKind, CircleEnvelopeKind,
                                 FirstParametricCurveKind, LastParametricCurveKind});
}

gobject* gobject_ptr_as_gon_curve(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {graph_kind::gon_curve});
}

gobject* gobject_ptr_as_congruence(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {CongruenceKind, graph_kind::gcongruence3, graph_kind::gcongruence4});
}

gobject* gobject_ptr_as_gline_equation(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {graph_kind::gline_equation});
}

gobject* gobject_ptr_as_gcircle_equation(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {graph_kind::gcircle_equation});
}

gobject* gobject_ptr_as_gellipse_equation(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {graph_kind::gellipse_equation});
}

gobject* gobject_ptr_as_grotation(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {graph_kind::grotation});
}

gobject* gobject_ptr_as_gdilatation(const RefCountPtr& handle)
{
    return ObjectOfKind(handle, {graph_kind::gdilatation});
}
