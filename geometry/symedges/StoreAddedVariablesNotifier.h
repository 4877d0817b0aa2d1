#pragma once

#include "geometry/solver/gob_stack.h"
#include "geometry/symedges/AddedVariableNotifier.h"

#include <cstdint>
#include <utility>
#include <vector>

// Keeps every event of a pass as a new symbolic constraint edge, in arrival
// order, until Clear; the events can be replayed into another notifier as
// often as wanted. The edges belong to no graph: they only carry their
// endpoints and values.
class StoreAddedVariablesNotifier : public AddedVariableNotifier
{
public:
    StoreAddedVariablesNotifier();
    ~StoreAddedVariablesNotifier() override;

    void Clear() override;
    bool IsRelevant(const SymScalar&) override { return true; }
    void AddDistance(gobject* a, gobject* b, const SymScalar& value) override;
    void AddDirection(gobject* a, gobject* b, const SymScalar& value) override;
    void AddRadius(gobject* object, const SymScalar& value) override;
    void AddCoordinates(gobject* point, const SymVector& vector) override;
    void AddAnimation(gobject* a, gobject* b, const SymScalar& value) override;
    // Only for a line or a segment with an exact line; anything else is
    // dropped.
    void AddLineEquation(gobject* line, const SymScalar& value) override;
    // Each stored event whose value the other finds relevant, in order; the
    // stored events stay.
    void Replay(AddedVariableNotifier& other) override;

    const gob_stack& Events() const { return events; }
    // How many events and held endpoints are stored; TakeBackTo the counts
    // drops what was stored since.
    std::pair<int32_t, int32_t> Counts() const { return {events.Count(), endpoints.Count()}; }
    void TakeBackTo(const std::pair<int32_t, int32_t>& counts);
    // The events and endpoints stored after the counts, and the same laid
    // back at the end.
    void Since(const std::pair<int32_t, int32_t>& counts, std::vector<RefCountPtr>& events_since,
               std::vector<RefCountPtr>& endpoints_since) const;
    // The lists were taken from the base counts; the part between from and
    // to is appended, which the caller checked they hold.
    void LayBack(const std::vector<RefCountPtr>& events_back, const std::vector<RefCountPtr>& endpoints_back,
                 const std::pair<int32_t, int32_t>& base, const std::pair<int32_t, int32_t>& from,
                 const std::pair<int32_t, int32_t>& to);

private:
    // Stores the edge and holds its endpoints, so that a stored event never
    // outlives the objects it names.
    void Store(gobject* event, gobject* a, gobject* b);

    gob_stack events;
    gob_stack endpoints;
};
