#include "document/items/expressions/tqMath2D.h"

#include "document/items/tqItemVisitor.h"
#include "document/properties/CategoryDefaults.h"

#include <wx/intl.h>

tqMath2D::tqMath2D(const s_point& position, const SymExpression& expression)
    : position(position), expression(expression)
{
}

void tqMath2D::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.VisitMath2d(*this, self);
}

int tqMath2D::GetCategory() const
{
    return DC_EXPRESSION;
}

wxString tqMath2D::GetTypeName() const
{
    return wxGetTranslation("formula");
}

bool tqMath2D::GetPosition(s_point& out) const
{
    out = position;
    return true;
}

bool tqMath2D::SetSelected(bool on)
{
    selected = on;
    return selected;
}
