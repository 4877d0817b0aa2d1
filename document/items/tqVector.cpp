#include "document/items/tqVector.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqItemVisitor.h"
#include "geometry/solver/gvector.h"

#include <wx/intl.h>

tqVector::tqVector(const RefCountPtr& engineObject) : tqLineSegment(engineObject) {}

void tqVector::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqVector::GetTypeName() const
{
    return wxGetTranslation("vector");
}

gobject* tqVector::GetFirstPoint() const
{
    const gvector* vector = gobject_ptr_as_gvector(GetEngineObject());
    return vector != nullptr ? vector->first_end_point() : nullptr;
}

gobject* tqVector::GetSecondPoint() const
{
    const gvector* vector = gobject_ptr_as_gvector(GetEngineObject());
    return vector != nullptr ? vector->second_end_point() : nullptr;
}

bool tqVector::IsBetween(const gobject* p, const gobject* q) const
{
    return EndsAre(gobject_ptr_as_gvector(GetEngineObject()), p, q);
}
