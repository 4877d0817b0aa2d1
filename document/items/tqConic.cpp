#include "document/items/tqConic.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqItemVisitor.h"
#include "geometry/solver/gcentral_conic.h"
#include "numeric/s_ellipse.h"

#include <wx/intl.h>

namespace
{
const gcentral_conic* AsConic(const RefCountPtr& handle)
{
    return static_cast<const gcentral_conic*>(gobject_ptr_as_gcentral_conic(handle));
}

// The kinds a numeric conic type stands for; types outside the table are
// no conic.
int KindOfType(std::int32_t type)
{
    return type >= s_ellipse::ellipse && type <= s_ellipse::no_conic ? static_cast<int>(type)
                                                                      : tqConic::NoEngineConic;
}

bool IsPointVertex(const RefCountPtr& handle)
{
    return gobject_ptr_as_gpoint(handle) != nullptr;
}

s_point PositionOf(const gobject* object)
{
    return object != nullptr ? object->get_point() : s_point(0, 0);
}
} // namespace

tqConic::tqConic(const RefCountPtr& engineObject) : engineObject(engineObject) {}

void tqConic::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqConic::GetTypeName() const
{
    return wxGetTranslation("conic");
}

bool tqConic::GetNumericConic(s_ellipse& conic) const
{
    const gcentral_conic* engineConic = AsConic(engineObject);
    if (engineConic == nullptr)
        return false;
    conic = engineConic->get_conic();
    return true;
}

int tqConic::GetConicKind() const
{
    s_ellipse conic;
    return GetNumericConic(conic) ? KindOfType(conic.conicType) : NoEngineConic;
}

int tqConic::GetEngineConicKind() const
{
    const gcentral_conic* engineConic = AsConic(engineObject);
    return engineConic != nullptr ? KindOfType(engineConic->type()) : NoEngineConic;
}

int tqConic::GetCategory() const
{
    switch (GetConicKind())
    {
    case Ellipse:
        return 26;
    case Hyperbola:
        return 28;
    case Parabola:
        return 27;
    default:
        return 1;
    }
}

bool tqConic::GetPosition(s_point& position) const
{
    s_ellipse conic;
    if (!GetNumericConic(conic))
        return false;
    switch (KindOfType(conic.conicType))
    {
    case Ellipse:
    case Hyperbola:
    case LinePair:
        position = conic.centre;
        return true;
    case Parabola:
        position = s_point::midpoint_of(conic.axisPoint, conic.centre);
        return true;
    default:
        return false;
    }
}

bool tqConic::GetEllipseFrame(s_point& centre, s_vector& firstAxis, s_vector& secondAxis) const
{
    s_ellipse conic;
    if (!GetNumericConic(conic))
        return false;
    switch (KindOfType(conic.conicType))
    {
    case Ellipse:
    case Hyperbola:
        centre = conic.centre;
        firstAxis = s_vector_sub(conic.axisPoint, conic.centre);
        secondAxis = s_vector_sub(conic.secondAxisPoint, conic.centre);
        return true;
    case Parabola:
    {
        // The axis direction goes second, its clockwise normal first.
        const s_vector axis = s_vector_sub(conic.axisPoint, conic.centre);
        centre = conic.centre;
        firstAxis = s_vector(axis.y, axis.x.Negated());
        secondAxis = axis;
        return true;
    }
    case LinePair:
        centre = conic.centre;
        firstAxis = s_vector(1, 0);
        secondAxis = s_vector(0, 1);
        return true;
    default:
        return false;
    }
}

bool tqConic::GetAnchor(s_point& anchor) const
{
    if (IsAnchorSet())
    {
        anchor = GetStoredAnchor();
        return true;
    }
    s_ellipse conic;
    if (!GetNumericConic(conic))
        return false;
    switch (KindOfType(conic.conicType))
    {
    case Parabola:
    case LinePair:
        anchor = conic.centre;
        return true;
    case Ellipse:
    case Hyperbola:
        anchor = s_vector_sub(conic.centre, s_vector_sub(conic.secondAxisPoint, conic.centre));
        return true;
    default:
        return false;
    }
}

gobject* tqConic::DefiningPoint(int index) const
{
    const gcentral_conic* engineConic = AsConic(engineObject);
    if (engineConic == nullptr)
        return nullptr;
    return index == 0 ? engineConic->first_point() : index == 1 ? engineConic->second_point() : engineConic->curve_point();
}

gobject* tqConic::GetFocus0() const
{
    return DefiningPoint(0);
}

gobject* tqConic::GetFocus1() const
{
    return DefiningPoint(1);
}

gobject* tqConic::GetPerimeterPoint() const
{
    return DefiningPoint(2);
}

s_point tqConic::GetCentre() const
{
    s_ellipse conic;
    return GetNumericConic(conic) ? conic.centre : s_point(0, 0);
}

s_point tqConic::GetFocus0Coordinates() const
{
    return PositionOf(GetFocus0());
}

s_point tqConic::GetPerimeterPointCoordinates() const
{
    return PositionOf(GetPerimeterPoint());
}

bool tqConic::IsCentralConicDefinedBy(const RefCountPtr& p, const RefCountPtr& q, const RefCountPtr& r) const
{
    const int kind = GetConicKind();
    if (kind != Ellipse && kind != Hyperbola)
        return false;
    const gobject* first = GetFocus0();
    const gobject* second = GetFocus1();
    const gobject* third = GetPerimeterPoint();
    return first != nullptr && second != nullptr && third != nullptr && IsPointVertex(p) && IsPointVertex(q) &&
           IsPointVertex(r) && gobject_ptr_object(p) == first && gobject_ptr_object(q) == second &&
           gobject_ptr_object(r) == third;
}

bool tqConic::IsParabolaDefinedBy(const RefCountPtr& p, const RefCountPtr& q) const
{
    return GetConicKind() == Parabola && IsPointVertex(p) && IsPointVertex(q) &&
           gobject_ptr_object(p) == GetParabolaFocus() && gobject_ptr_object(q) == GetVertex();
}

s_region tqConic::GetRegion() const
{
    s_ellipse conic;
    if (!GetNumericConic(conic) || KindOfType(conic.conicType) != Ellipse)
        return s_region();
    ZRReal angle{0};
    return s_region::bounding_box_of_conic(conic, angle);
}
