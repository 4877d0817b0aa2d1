#include "document/items/EngineObjectQueries.h"

#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gvector.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <typeinfo>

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

// dynamic_cast<Target*>(object), remembered for the object's class. A
// cast's answer depends only on the class of the whole object and on where
// in it the given part sits, so it is the same offset from the part (or no
// object at all) for every object of that class reached through that part;
// the writer asks for the engine object of every item several times, and a
// cast walks the class graph comparing the classes' names each time.
template <class Target, class Source>
Target* RememberedCast(Source* object)
{
    if (object == nullptr)
        return nullptr;
    struct Entry
    {
        const std::type_info* type = nullptr;
        std::ptrdiff_t part = 0;
        std::ptrdiff_t target = 0;
        bool found = false;
    };
    constexpr size_t EntryCount = 16;
    thread_local Entry entries[EntryCount];
    const std::type_info* type = &typeid(*object);
    const char* start = static_cast<const char*>(dynamic_cast<const void*>(object));
    const char* at = reinterpret_cast<const char*>(object);
    const std::ptrdiff_t part = at - start;
    Entry& entry = entries[(reinterpret_cast<uintptr_t>(type) >> 4) % EntryCount];
    if (entry.type != type || entry.part != part)
    {
        Target* cast = dynamic_cast<Target*>(object);
        entry.type = type;
        entry.part = part;
        entry.found = cast != nullptr;
        entry.target = cast == nullptr ? 0 : reinterpret_cast<const char*>(cast) - at;
        return cast;
    }
    if (!entry.found)
        return nullptr;
    return reinterpret_cast<Target*>(reinterpret_cast<char*>(object) + entry.target);
}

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
    return RememberedCast<gobject>(handle.Get());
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
    return RememberedCast<gpoint>(ObjectOfKind(handle, {graph_kind::gpoint}));
}

gcircle* gobject_ptr_as_gcircle(const RefCountPtr& handle)
{
    return RememberedCast<gcircle>(ObjectOfKind(handle, {graph_kind::gcircle}));
}

gsegment* gobject_ptr_as_gsegment(const RefCountPtr& handle)
{
    return RememberedCast<gsegment>(ObjectOfKind(handle, {graph_kind::gsegment}));
}

gvector* gobject_ptr_as_gvector(const RefCountPtr& handle)
{
    return RememberedCast<gvector>(ObjectOfKind(handle, {graph_kind::gvector}));
}

gsegment* gobject_ptr_as_segment_or_vector(const RefCountPtr& handle)
{
    return RememberedCast<gsegment>(ObjectOfKind(handle, {graph_kind::gsegment, graph_kind::gvector}));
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

RefCountPtr GetItemEngineObject(const tqItemWeakPtr& item)
{
    const tqItemPtr held = item.lock();
    return held ? held->GetEngineObject() : RefCountPtr();
}
