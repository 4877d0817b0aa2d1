#include "document/items/tqLineInfinite.h"

#include "document/items/tqItemVisitor.h"
#include "numeric/intersections.h"

#include <cmath>
#include <wx/intl.h>

namespace
{
// Angles and distances within this of zero count as zero.
constexpr double LineTolerance = 1e-8;
constexpr double FullTurn = 6.283185307179586;
} // namespace

tqLineInfinite::tqLineInfinite(const RefCountPtr& engineObject) : tqLine(engineObject) {}

void tqLineInfinite::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

void tqLineInfinite::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    added = 0;
    kept = AllPropertyBits & ~(PropertySelector(DP_ARROW_PLACEMENT) | PropertySelector(DP_ARROWHEAD_STYLE));
}

bool tqLineInfinite::GetAnchor(s_point& anchor) const
{
    if (!IsAnchorSet())
        return false;
    anchor = GetStoredAnchor();
    return true;
}

wxString tqLineInfinite::GetTypeName() const
{
    return wxGetTranslation("infinite line");
}

bool tqLineInfinite::IsEquivalent(const tqItemWeakPtr& other) const
{
    const tqItemPtr held = other.lock();
    const auto* line = dynamic_cast<const tqLineInfinite*>(held.get());
    if (line == nullptr || line == this)
        return false;
    const s_line own = GetNumericLine();
    const s_line others = line->GetNumericLine();
    // Lines of another direction, or of the opposite orientation, differ.
    const double angle = s_line_angle_between(own, others).Value();
    if (std::abs(angle) >= LineTolerance && std::abs(FullTurn - angle) >= LineTolerance)
        return false;
    return std::abs(s_line_distance(own, others).Value()) < LineTolerance;
}
