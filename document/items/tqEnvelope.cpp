#include "document/items/tqEnvelope.h"

#include "document/items/tqEnvelopeItemListener.h"
#include "document/items/tqItemVisitor.h"

#include <algorithm>
#include <cmath>
#include <wx/intl.h>

namespace
{
std::wstring VariableText(const SymScalar& variable)
{
    return variable.Node() ? variable.AsString(15) : std::wstring();
}
} // namespace

tqEnvelope::tqEnvelope(const SymScalar& variable, ZRReal startValue, ZRReal endValue, ZRReal stepCount,
                       const std::vector<tqItemPtr>& tracedItems)
    : variable(variable), startValue(startValue), endValue(endValue), stepCount(stepCount),
      tracedItems(tracedItems)
{
}

void tqEnvelope::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqEnvelope::IsShown(int viewFlag, bool force) const
{
    return visible && tqItem::IsShown(viewFlag, force);
}

bool tqEnvelope::SetSelected(bool isSelected)
{
    selected = isSelected;
    return false;
}

wxString tqEnvelope::GetTypeName() const
{
    return _("Envelope");
}

void tqEnvelope::InvalidateEnvelope()
{
    NotifyListeners();
}

void tqEnvelope::GetParameters(SymScalar& outVariable, ZRReal& start, ZRReal& end, ZRReal& steps) const
{
    outVariable = variable;
    start = startValue;
    end = endValue;
    steps = stepCount;
}

bool tqEnvelope::IsValidStepCount(ZRReal steps)
{
    const double count = steps.Value();
    return std::isfinite(count) && count >= 1 && std::floor(count) == count;
}

bool tqEnvelope::SetParameters(const SymScalar& newVariable, ZRReal start, ZRReal end, ZRReal steps)
{
    // A count of 0 would give a step pointing away from the end value and a
    // drawing loop that never ends; a fraction never reaches the end value.
    if (!IsValidStepCount(steps))
        return false;
    const bool changed = VariableText(newVariable) != VariableText(variable) || start != startValue ||
                         end != endValue || steps != stepCount;
    variable = newVariable;
    startValue = start;
    endValue = end;
    stepCount = steps;
    return changed;
}

ZRReal tqEnvelope::GetStep() const
{
    const ZRReal run = endValue - startValue;
    if (stepCount == ZRReal(1))
        return run + ZRReal(1);
    return ZRReal((run.Value()) / (stepCount.Value() - 1));
}

void tqEnvelope::AddListener(const std::weak_ptr<tqEnvelopeItemListener>& listener)
{
    std::erase_if(listeners,
                  [](const std::weak_ptr<tqEnvelopeItemListener>& entry) { return entry.expired(); });
    if (!listener.expired())
        listeners.push_back(listener);
}

bool tqEnvelope::HasListener(const tqEnvelopeItemListener* listener) const
{
    return std::any_of(listeners.begin(), listeners.end(),
                       [listener](const std::weak_ptr<tqEnvelopeItemListener>& entry)
                       {
                           const auto live = entry.lock();
                           return live && live.get() == listener;
                       });
}

void tqEnvelope::NotifyListeners()
{
    // A listener may register others while it is told; walk a copy.
    const auto entries = listeners;
    for (const auto& entry : entries)
        if (const auto live = entry.lock())
            live->OnEnvelopeChanged(this);
}
