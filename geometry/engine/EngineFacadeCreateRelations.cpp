#include "algebra/nodes/RValue.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/ImageMapRecord.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGAbstractParametricCurve.h"
#include "geometry/engine/SymGDilatation.h"
#include "geometry/engine/SymGLocus.h"
#include "geometry/engine/SymGProportionalpoint.h"
#include "geometry/engine/SymGReflection.h"
#include "geometry/engine/SymGRotation.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/engine/SymGTranslation.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcongruence.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gtransform.h"
#include "geometry/symedges/SymAnimation.h"

#include <numbers>

// The creators of transformations and their images, proportional points and
// animations.

namespace
{
constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double HalfPi = std::numbers::pi / 2;
constexpr double DilatationStart = 2;

// The kind of a point running along a curve given by expressions whose
// parameter range it takes.
bool RunsOverOwnRange(int32_t kind)
{
    return kind == graph_kind::polar_function ||
           (kind >= graph_kind::locus && kind <= graph_kind::draggable_parametric_curve);
}

void GiveRange(const SymScalar& parameter, const ZRReal& low, const ZRReal& high)
{
    if (HasType(parameter, VariableTypeCode))
        SymScalar(parameter).SetVariableRange(low, high);
}

// The exact point and line of a defining object.
SymPoint ExactPointOf(gobject* object)
{
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object);
    if (exact)
        return exact->GetPoint();
    const s_point p = object->get_point();
    return SymPoint(SymScalar(p.x), SymScalar(p.y));
}
} // namespace

bool EngineFacade::PathAcceptsPoint(const gobject& path, const gobject& point)
{
    if (&path == &point)
        return false;
    if (path.kind_code() == graph_kind::locus)
        if (const auto* locus = dynamic_cast<const SymGLocus*>(&path))
            return locus->accepts_incident_object(&point);
    return true;
}

RefCountPtr EngineFacade::AddBoundObject(gobject* object, bool& added)
{
    const RefCountPtr h(object);
    BindValues(*object);
    variables_changed = true;
    UpdateVariables(false);
    EndDragPhase();
    added = engine.add_object_if_new(object, true);
    variables_changed = true;
    return h;
}

RefCountPtr EngineFacade::CreateReflection(const RefCountPtr& mirror)
{
    EnsureExactValues();
    gobject* axis = LiveObject(mirror);
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(axis);
    if (!axis)
        return RefCountPtr();
    const SymLine line = exact ? exact->GetLine() : SymLine();
    auto* reflection = new SymGReflection(formula_context.get(), line);
    const RefCountPtr h(reflection);
    EndDragPhase();
    engine.add_object_if_new(reflection, true);
    engine.add_object(new gtransform_definition(reflection, axis), true);
    return h;
}

RefCountPtr EngineFacade::AddCentralTransform(gobject* transformation, gobject* centre, const ZRReal& start)
{
    const RefCountPtr h(transformation);
    EndDragPhase();
    BindValues(*transformation);
    engine.add_object_if_new(transformation, true);
    if (transformation->has_expression_vertex())
    {
        auto* valued = dynamic_cast<QuantitativeSymEdge*>(transformation);
        valued->SetNumericValue(start);
        valued->PushInitialValue(Variables(), start);
    }
    variables_changed = true;
    UpdateVariables(false);
    engine.add_object(new gtransform_definition(transformation, centre), true);
    static_cast<gtransform*>(transformation)->compute_transform();
    return h;
}

RefCountPtr EngineFacade::CreateRotation(const RefCountPtr& centre, const SymScalar& angle,
                                         std::optional<ZRReal> start)
{
    EnsureExactValues();
    gobject* object = LiveObject(centre);
    if (!object)
        return RefCountPtr();
    return AddCentralTransform(new SymGRotation(formula_context.get(), ExactPointOf(object), angle), object,
                               start.value_or(ZRReal(HalfPi)));
}

RefCountPtr EngineFacade::CreateDilation(const RefCountPtr& centre, const SymScalar& factor,
                                         std::optional<ZRReal> start)
{
    EnsureExactValues();
    gobject* object = LiveObject(centre);
    if (!object)
        return RefCountPtr();
    return AddCentralTransform(new SymGDilatation(formula_context.get(), ExactPointOf(object), factor),
                               object, start.value_or(ZRReal(DilatationStart)));
}

RefCountPtr EngineFacade::CreateTranslation(const RefCountPtr& vector)
{
    EnsureExactValues();
    auto* by = dynamic_cast<gsegment*>(LiveObject(vector));
    if (!by)
        return RefCountPtr();
    // The vector from its end points' exact positions: a new vector holds no
    // exact value until the figure is evaluated.
    const SymPoint tail = SymGSegment::ExactPointOf(by->first_end_point());
    const SymPoint head = SymGSegment::ExactPointOf(by->second_end_point());
    const SymVector v(head.X() - tail.X(), head.Y() - tail.Y());
    auto* translation = new SymGTranslation(formula_context.get(), v);
    const RefCountPtr h(translation);
    EndDragPhase();
    engine.add_object_if_new(translation, true);
    // One definition edge of weight 2 to the vector, from which the solver
    // constructs the translation; the vector's end points reach it through
    // the vector.
    engine.add_object(new gtransform_definition(translation, by), true);
    return h;
}

namespace
{
// Objects whose images the engine builds on the images of their parts (a
// segment or vector on its end points, a circle on its centre and point, a
// polygon on its sides, a congruence on its segments) and never ties to
// the transformation by image edges of their own.
bool ImageFollowsParts(const gobject& source)
{
    return dynamic_cast<const gsegment*>(&source) != nullptr ||
           dynamic_cast<const gcircle*>(&source) != nullptr ||
           dynamic_cast<const gcurvilinear_polygon*>(&source) != nullptr ||
           dynamic_cast<const gcongruence*>(&source) != nullptr;
}
} // namespace

bool EngineFacade::AddImageRelation(const RefCountPtr& transformation, const RefCountPtr& source,
                                    const RefCountPtr& image)
{
    gobject* map = LiveObject(transformation);
    gobject* from = LiveObject(source);
    gobject* to = LiveObject(image);
    if (!map || !from || !to || !is_transformation(map))
        return false;
    // Tying such an image as well would determine it twice, and the solver
    // would find the figure over-constrained.
    if (ImageFollowsParts(*from))
        return true;
    EndDragPhase();
    engine.link_image(map, from, to, 2);
    return true;
}

void EngineFacade::CreateImagesOfSelection(const RefCountPtr& transformation, ImageMapRecord& record)
{
    gobject* map = LiveObject(transformation);
    if (!map || !is_transformation(map))
        return;
    record.SetFacade(this);
    EndDragPhase();
    // Each image is added at the front of the list: walk a copy.
    const std::vector<gobject*> before = engine.objects().live();
    for (gobject* object : before)
        if (object->is_selected() && !object->is_deleted())
            object->make_image(engine, map, &record);
    record.SetFacade(nullptr);
    GiveNewPointsFreeNames(before);
}

RefCountPtr EngineFacade::AddProportionalPoint(const RefCountPtr& point, const RefCountPtr& first_end,
                                               const RefCountPtr& second_end, const SymScalar& ratio,
                                               bool& added)
{
    added = false;
    gobject* p = LiveObject(point);
    gobject* a = LiveObject(first_end);
    gobject* b = LiveObject(second_end);
    if (!p || !a || !b || p == a || p == b)
        return RefCountPtr();
    GiveRange(ratio, ZRReal(0), ZRReal(1));
    if (bindings_stale)
        RefreshVariableValues();
    return AddBoundObject(new SymGProportionalpoint(formula_context.get(), a, b, p, ratio), added);
}

RefCountPtr EngineFacade::AddAnimation(const RefCountPtr& point, const RefCountPtr& path_handle,
                                       const SymScalar& parameter, bool& added)
{
    added = false;
    gobject* p = LiveObject(point);
    gobject* path = LiveObject(path_handle);
    if (!p || !path)
        return RefCountPtr();
    const int32_t kind = path->kind_code();
    if (kind == graph_kind::gsegment)
    {
        auto* segment = static_cast<gsegment*>(path);
        return AddProportionalPoint(point, RefCountPtr(segment->first_end_point()),
                                    RefCountPtr(segment->second_end_point()), parameter, added);
    }
    if (!PathAcceptsPoint(*path, *p))
        return RefCountPtr();
    ZRReal low(0);
    ZRReal high(1);
    if (kind == graph_kind::gcircle)
        high = ZRReal(TwoPi);
    else if (RunsOverOwnRange(kind))
    {
        if (auto* curve = dynamic_cast<SymGAbstractParametricCurve*>(path))
        {
            low = curve->LowerEnd();
            high = curve->UpperEnd();
        }
    }
    else if (kind == graph_kind::gcentral_conic)
    {
        const int32_t type = path->get_conic().conicType;
        if (type == s_ellipse::ellipse || type == s_ellipse::hyperbola)
            high = ZRReal(TwoPi);
    }
    GiveRange(parameter, low, high);
    if (bindings_stale)
        RefreshVariableValues();
    return AddBoundObject(new SymAnimation(p, path, parameter), added);
}

RefCountPtr EngineFacade::AddAnimationIfNew(const RefCountPtr& point, const RefCountPtr& path,
                                            const SymScalar& parameter)
{
    bool added = false;
    const RefCountPtr h = AddAnimation(point, path, parameter, added);
    return added ? h : RefCountPtr();
}

bool EngineFacade::CanAddAnimation(const RefCountPtr& point, const RefCountPtr& path_handle) const
{
    gobject* p = LiveObject(point);
    gobject* path = LiveObject(path_handle);
    if (!p || !path || !PathAcceptsPoint(*path, *p))
        return false;
    const RefCountPtr trial(new SymAnimation(p, path, SymScalar(0)));
    return engine.can_add(as_gobject(trial));
}

bool EngineFacade::CanAddPointProportional(const RefCountPtr& point, const RefCountPtr& path_handle) const
{
    gobject* p = LiveObject(point);
    gobject* path = LiveObject(path_handle);
    if (!p || !path)
        return false;
    if (path->kind_code() != graph_kind::gsegment)
        return CanAddAnimation(point, path_handle);
    auto* segment = static_cast<gsegment*>(path);
    gobject* first = segment->first_end_point();
    gobject* second = segment->second_end_point();
    if (!first || !second || p == first || p == second)
        return false;
    const RefCountPtr trial(new SymGProportionalpoint(formula_context.get(), first, second, p, SymScalar(0)));
    return engine.can_add(as_gobject(trial));
}
