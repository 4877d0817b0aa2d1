#include "geometry/solver/gobject.h"

#include "geometry/constructions/construction.h"
#include "geometry/engine/gobjectVisitor.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gob_list.h"

#include <algorithm>
#include <utility>
#include <vector>

gobject::gobject()
    : flag_word(DefinedFlag | (2 << DofShift)),
      status_word(EvaluatedStatus | GivenValueStatus | ShownStatus)
{
}

gobject::~gobject() = default;

int32_t gobject::weight_sign() const
{
    return static_cast<uint32_t>(weight) <= 4 ? 1 : -1;
}

void gobject::reset()
{
    clear_flag(SolveFlags);
    weight = incident_dof_sum();
    if (has_lock(HardFixLock | DrawnPositionLock))
        weight += LockWeight;
}

bool gobject::after_reset(constraint_engine&, bool)
{
    return false;
}

void gobject::accept(gobjectVisitor& visitor)
{
    visitor.visit_other(*this);
}

bool gobject::try_construct(std::unique_ptr<construction>&, bool)
{
    return false;
}

void gobject::on_edge_removed(edge*, constraint_engine&, bool) {}

void gobject::on_added(constraint_engine&) {}

void gobject::on_reinserted(constraint_engine&) {}

void gobject::set_dof(int32_t count)
{
    flag_word = static_cast<uint16_t>((flag_word & ~DofMask) | ((count << DofShift) & DofMask));
}

std::atomic<uint64_t> gobject::liveness_counter{0};
std::atomic<uint64_t> gobject::fixing_counter{0};
std::atomic<uint64_t> gobject::watched_counter{0};

void gobject::set_state(uint16_t value)
{
    const bool was_live = is_live();
    state_word = static_cast<uint16_t>((state_word & ~0x7) | (value & 0x7));
    if (was_live != is_live())
        liveness_counter.fetch_add(1, std::memory_order_relaxed);
}

void gobject::insert_incident_edge(edge* incident_edge)
{
    if (!incident)
        incident = std::make_unique<sorted_by_ce_type_gob_list>();
    incident->append(incident_edge);
}

void gobject::remove_incident_edge(edge* incident_edge)
{
    if (incident)
        incident->remove(incident_edge);
}

template <typename Keep>
std::vector<edge*> gobject::incident_edges_if(Keep keep) const
{
    // Straight into the one vector: the solver asks for the edges of every
    // object it takes, often more than once.
    std::vector<edge*> edges;
    if (!incident)
        return edges;
    edges.reserve(static_cast<size_t>(incident->Count()));
    any_live_edge(
        [&edges, &keep](edge& incident_edge)
        {
            if (keep(incident_edge))
                edges.push_back(&incident_edge);
            return false;
        });
    return edges;
}

bool gobject::find_live_edge(bool (*test)(edge&, void*), void* context) const
{
    if (!incident)
        return false;
    ZRListIterator walk(*incident);
    for (void* element = walk.First(); element; element = walk.Next())
        if (auto* incident_edge = static_cast<edge*>(as_gobject(gob_list_handle::of(element)));
            incident_edge->is_live() && test(*incident_edge, context))
            return true;
    return false;
}

bool gobject::has_pending_edge() const
{
    return any_live_edge([](const edge& incident_edge) { return !incident_edge.is_done(); });
}

std::vector<edge*> gobject::live_edges() const
{
    return incident_edges_if([](const edge&) { return true; });
}

std::vector<edge*> gobject::pending_edges() const
{
    return incident_edges_if([](const edge& incident_edge) { return !incident_edge.is_done(); });
}

edge* gobject::find_edge_to(const gobject* other) const
{
    edge* found = nullptr;
    any_live_edge(
        [this, other, &found](edge& incident_edge)
        {
            if (incident_edge.OtherEnd(this) != other)
                return false;
            found = &incident_edge;
            return true;
        });
    return found;
}

edge* gobject::find_edge_of_kind_to(int32_t kind, const gobject* other) const
{
    edge* found = nullptr;
    any_live_edge(
        [this, kind, other, &found](edge& incident_edge)
        {
            if (incident_edge.kind_code() != kind || incident_edge.OtherEnd(this) != other)
                return false;
            found = &incident_edge;
            return true;
        });
    return found;
}

int32_t gobject::incident_count() const
{
    return incident ? incident->Count() : 0;
}

bool gobject::is_joined_by(int32_t kind, const gobject* other) const
{
    return find_edge_of_kind_to(kind, other) != nullptr;
}

int32_t gobject::incident_dof_sum() const
{
    // Every reset asks it of every object: no list of the edges is made.
    int32_t sum = 0;
    if (!incident)
        return sum;
    ZRListIterator walk(*incident);
    for (void* element = walk.First(); element; element = walk.Next())
        if (const gobject* incident_edge = as_gobject(gob_list_handle::of(element)); incident_edge->is_live())
            sum += incident_edge->dof();
    return sum;
}

void gobject::copy_display_state(const gobject& other)
{
    constexpr uint16_t DisplayBits = 0x0020 | 0x7000 | ShownStatus;
    status_word = static_cast<uint16_t>((status_word & ~DisplayBits) | (other.status_word & DisplayBits));
}

void gobject::swap_status_and_locks(uint16_t& saved_status, uint16_t& saved_locks)
{
    std::swap(status_word, saved_status);
    const uint16_t locks_now = lock_word;
    change_locks(saved_locks);
    saved_locks = locks_now;
}
