#include "geometry/symedges/StoreAddedVariablesNotifier.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/SymAnimation.h"
#include "geometry/symedges/SymCoordinates.h"
#include "geometry/symedges/SymDirectionBetweenPoints.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymLineEquation.h"
#include "geometry/symedges/SymRadius.h"

StoreAddedVariablesNotifier::StoreAddedVariablesNotifier() = default;

StoreAddedVariablesNotifier::~StoreAddedVariablesNotifier()
{
    Clear();
}

void StoreAddedVariablesNotifier::Clear()
{
    events.clear_objects();
    endpoints.clear_objects();
}

void StoreAddedVariablesNotifier::TakeBackTo(const std::pair<int32_t, int32_t>& counts)
{
    events.keep_first(counts.first);
    endpoints.keep_first(counts.second);
}

void StoreAddedVariablesNotifier::Since(const std::pair<int32_t, int32_t>& counts,
                                        std::vector<RefCountPtr>& events_since,
                                        std::vector<RefCountPtr>& endpoints_since) const
{
    events_since = events.since(counts.first);
    endpoints_since = endpoints.since(counts.second);
}

void StoreAddedVariablesNotifier::LayBack(const std::vector<RefCountPtr>& events_back,
                                          const std::vector<RefCountPtr>& endpoints_back,
                                          const std::pair<int32_t, int32_t>& base,
                                          const std::pair<int32_t, int32_t>& from,
                                          const std::pair<int32_t, int32_t>& to)
{
    // The lists hold what was stored from the base counts on.
    events.append_handles(events_back.begin() + (from.first - base.first),
                          events_back.begin() + (to.first - base.first));
    endpoints.append_handles(endpoints_back.begin() + (from.second - base.second),
                             endpoints_back.begin() + (to.second - base.second));
}

void StoreAddedVariablesNotifier::Store(gobject* event, gobject* a, gobject* b)
{
    endpoints.append(a);
    endpoints.append(b);
    events.append(event);
}

void StoreAddedVariablesNotifier::AddDistance(gobject* a, gobject* b, const SymScalar& value)
{
    Store(new SymDistance(a, b, value, true), a, b);
}

void StoreAddedVariablesNotifier::AddDirection(gobject* a, gobject* b, const SymScalar& value)
{
    Store(new SymDirectionBetweenPoints(a, b, value), a, b);
}

void StoreAddedVariablesNotifier::AddRadius(gobject* object, const SymScalar& value)
{
    Store(new SymRadius(object, value), object, nullptr);
}

void StoreAddedVariablesNotifier::AddCoordinates(gobject* point, const SymVector& vector)
{
    Store(new SymCoordinates(point, vector), point, nullptr);
}

void StoreAddedVariablesNotifier::AddAnimation(gobject* a, gobject* b, const SymScalar& value)
{
    Store(new SymAnimation(a, b, value), a, b);
}

void StoreAddedVariablesNotifier::AddLineEquation(gobject* line, const SymScalar& value)
{
    if (!line || (line->kind_code() != graph_kind::gline && line->kind_code() != graph_kind::gsegment))
        return;
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(line);
    if (!exact)
        return;
    Store(new SymLineEquation(line, exact->GetLine(), value, false), line, nullptr);
}

void StoreAddedVariablesNotifier::Replay(AddedVariableNotifier& other)
{
    for (gobject* event : events.all())
    {
        const auto* stored = static_cast<const edge*>(event);
        gobject* a = stored->first();
        gobject* b = stored->second();
        // The value the other judges the event by.
        SymScalar value;
        switch (event->kind_code())
        {
        case graph_kind::gdistance:
            if (other.IsRelevant(value = static_cast<const SymDistance*>(stored)->ScalarValue()))
                other.AddDistance(a, b, value);
            break;
        case graph_kind::gradius:
            if (other.IsRelevant(value = static_cast<const SymRadius*>(stored)->ScalarValue()))
                other.AddRadius(a, value);
            break;
        case graph_kind::ganimation:
            if (other.IsRelevant(value = static_cast<const SymAnimation*>(stored)->ExactValue()))
                other.AddAnimation(a, b, value);
            break;
        case graph_kind::gcoordinates:
            other.NotifyCoordinates(a, static_cast<const SymCoordinates*>(stored)->Vector());
            break;
        case graph_kind::gline_equation:
            if (other.IsRelevant(value = static_cast<const SymLineEquation*>(stored)->Equation()))
                other.AddLineEquation(a, value);
            break;
        case graph_kind::direction_between_points:
            if (other.IsRelevant(value = static_cast<const SymDirectionBetweenPoints*>(stored)->ScalarValue()))
                other.AddDirection(a, b, value);
            break;
        default:
            break;
        }
    }
}
