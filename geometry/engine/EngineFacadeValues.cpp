#include "algebra/nodes/RValue.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymCountValue.h"
#include "geometry/engine/SymCountedObject.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"

// Keeping the values that objects bind, and the counted objects, in step
// with the figure.

namespace
{
// A count edge with the counted object at its first end.
struct count_link
{
    RefCountPtr edge_handle;
    RefCountPtr owner_handle;
    SymCountValue* count;
    SymCountedObject* owner;
};

bool is_counted_kind(const gobject* object)
{
    return object && (object->kind_code() == graph_kind::gcurve_approximation ||
                      object->kind_code() == graph_kind::gngon);
}

bool is_out_of_step(const count_link& link)
{
    const SymScalar n = link.owner->CountExpression();
    const SymScalar& value = link.count->CountValue();
    return link.owner->ExplicitPointCount() != link.count->IntegerCount() || !AreCanonicallyEqual(value, n) ||
           HoldsConstant(value) != HoldsConstant(n);
}
} // namespace

void EngineFacade::ReportValues(gobject& object)
{
    object.touch_values();
    object.push_values();
    if (variable_engine)
        object.push_numeric_values(*variable_engine);
}

bool EngineFacade::RefreshObjectValues(const RefCountPtr& h)
{
    gobject* object = LiveObject(h);
    if (!object)
        return false;
    ReportValues(*object);
    for (edge* incident : object->live_edges())
    {
        // An image or a dependant follows the moved object, so it reports
        // before the edge that ties it.
        const int32_t kind = incident->kind_code();
        if (kind == graph_kind::gimage || kind == graph_kind::gdependency)
            if (gobject* other = incident->OtherEnd(object))
                ReportValues(*other);
        ReportValues(*incident);
    }
    variables_changed = true;
    return true;
}

bool EngineFacade::MayHoldCountEdges()
{
    // Deleted count edges count too: the test reads no liveness.
    return count_edges.any(engine.objects(), 0, [](const gobject* object)
                           { return object->is_edge() && object->kind_code() == graph_kind::gcount; });
}

void EngineFacade::SyncCountedObjects()
{
    if (!MayHoldCountEdges())
        return;
    std::vector<count_link> out_of_step;
    for (gobject* object : engine.objects().live())
    {
        if (!object->is_edge() || object->kind_code() != graph_kind::gcount)
            continue;
        gobject* first = static_cast<edge*>(object)->first();
        auto* count = dynamic_cast<SymCountValue*>(object);
        auto* owner = is_counted_kind(first) ? dynamic_cast<SymCountedObject*>(first) : nullptr;
        if (!count || !owner)
            continue;
        // A count beyond the largest the facade makes points for is left
        // alone: the object keeps the points it has.
        if (count->IntegerCount() > MaxCountedPoints)
            continue;
        count_link link{RefCountPtr(object), RefCountPtr(first), count, owner};
        if (is_out_of_step(link))
            out_of_step.push_back(link);
    }
    if (out_of_step.empty())
        return;
    EndDragPhase();
    for (const count_link& link : out_of_step)
    {
        const SymScalar& value = link.count->CountValue();
        // The object's count is the edge's very value: only its number moved.
        if (value.Node() && link.owner->CountExpression().Node() == value.Node())
            link.owner->SetCountFromValue(value.Value());
        else
            link.owner->SetCount(value);
        link.owner->AdjustToCount(*this);
    }
}
