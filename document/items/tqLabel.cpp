#include "document/items/tqLabel.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqItemVisitor.h"
#include "geometry/solver/gobject.h"

#include <wx/intl.h>

void tqLabel::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqLabel::GetTypeName() const
{
    return wxGetTranslation("label");
}

bool tqLabel::SetSelected(bool on)
{
    selected = on;
    return selected;
}

RefCountPtr tqLabel::GetLabelledEngineObject() const
{
    return GetItemEngineObject(GetParent(0));
}

wxString tqLabel::GetText() const
{
    const gobject* object = gobject_ptr_object(GetLabelledEngineObject());
    return object != nullptr ? wxString(object->name().Text()) : wxString();
}
