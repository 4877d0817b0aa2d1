#include "document/items/tqLineSegment.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqItemVisitor.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"

#include <wx/intl.h>

namespace
{
bool IsPointObject(const gobject* object)
{
    return object != nullptr && object->kind_code() == graph_kind::gpoint;
}
} // namespace

tqLineSegment::tqLineSegment(const RefCountPtr& engineObject) : tqLine(engineObject) {}

void tqLineSegment::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqLineSegment::GetTypeName() const
{
    return wxGetTranslation("line segment");
}

gobject* tqLineSegment::GetFirstPoint() const
{
    const gsegment* segment = gobject_ptr_as_gsegment(GetEngineObject());
    return segment != nullptr ? segment->first_end_point() : nullptr;
}

gobject* tqLineSegment::GetSecondPoint() const
{
    const gsegment* segment = gobject_ptr_as_gsegment(GetEngineObject());
    return segment != nullptr ? segment->second_end_point() : nullptr;
}

bool tqLineSegment::EndsAre(const gsegment* segment, const gobject* p, const gobject* q)
{
    if (segment == nullptr || !IsPointObject(p) || !IsPointObject(q))
        return false;
    const gobject* first = segment->first_end_point();
    const gobject* second = segment->second_end_point();
    return first != nullptr && second != nullptr &&
           ((first == p && second == q) || (first == q && second == p));
}

bool tqLineSegment::IsBetween(const gobject* p, const gobject* q) const
{
    return EndsAre(gobject_ptr_as_gsegment(GetEngineObject()), p, q);
}

bool tqLineSegment::HasSameEnds(const tqItem& other) const
{
    const gsegment* otherSegment = gobject_ptr_as_gsegment(other.GetEngineObject());
    return otherSegment != nullptr &&
           IsBetween(otherSegment->first_end_point(), otherSegment->second_end_point());
}
