#include "algebra/scalar/SymScalarList.h"
#include "algebra/simplify/IntermediateVariableFunctionals.h"
#include "algebra/simplify/SimplificationStrategies.h"
#include "geometry/engine/AppletServices.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymDraggableCurve.h"
#include "geometry/engine/SymGAbstractLocus.h"
#include "geometry/engine/SymGAbstractParametricCurve.h"
#include "geometry/engine/SymGBasicEllipse.h"
#include "geometry/engine/SymGCurve.h"
#include "geometry/engine/SymGFunction.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/constructions/construction.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcongruence.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gtransform.h"
#include "geometry/symedges/StoreAddedVariablesNotifier.h"
#include "numeric/transform.h"

#include <algorithm>
#include <set>

// The facade's parametric equations, the drag operations, the curve
// parameter edits, the applets and the about text.

#ifndef QUORRIN_ENGINE_VERSION
#define QUORRIN_ENGINE_VERSION "0.0.0"
#endif

namespace
{
constexpr double EmptyRangeImageEnd = 10;

bool IsMovedWhole(int32_t kind)
{
    return kind == graph_kind::gbasic_circle || kind == graph_kind::gcircle || kind == graph_kind::gline;
}

// Function graphs follow their expressions; a drag does not move them.
bool IsExpressionGraph(int32_t kind)
{
    return kind == 17 || kind == graph_kind::function_graph;
}

// Whether the object is drawn from the point: an end of a segment or
// vector, the centre or circumference point of a circle, a member of a
// conic.
bool IsDefinedBy(const gobject& object, const gobject& point)
{
    if (const auto* segment = dynamic_cast<const gsegment*>(&object))
        return segment->first_end_point() == &point || segment->second_end_point() == &point;
    if (const auto* circle = dynamic_cast<const gcircle*>(&object))
        return circle->centre_object() == &point || circle->circumference_point() == &point;
    if (const auto* conic = dynamic_cast<const gcentral_conic*>(&object))
        return conic->first_point() == &point || conic->second_point() == &point ||
               conic->curve_point() == &point;
    return false;
}

// A point lies on another object when an incidence, on-curve or animation
// edge holds it on an object that it does not itself define.
bool LiesOnAnotherObject(const gobject& point)
{
    for (edge* incident : point.live_edges())
    {
        const int32_t kind = incident->kind_code();
        if (kind != graph_kind::gincidence && kind != graph_kind::gon_curve && kind != graph_kind::ganimation)
            continue;
        const gobject* carrier = incident->OtherEnd(&point);
        if (carrier && !IsDefinedBy(*carrier, point))
            return true;
    }
    return false;
}

bool MovesWithSelection(const gobject* object)
{
    return object && (object->is_selected() || object->has_status(gobject::MovesWithSelectionStatus));
}

// The image edge of role 0 (the image's side) that ends at the object.
bool IsImageOfTransformation(const gobject& object)
{
    for (edge* incident : object.live_edges())
        if (incident->kind_code() == graph_kind::gimage && incident->second() == &object &&
            !static_cast<gimage*>(incident)->is_source())
            return true;
    return false;
}

// The parameter a new control point at place s drives: the one the curve
// chooses there, never a fixed one (when no free parameter moves the curve
// at s, the first free one); -1 when every parameter is fixed.
int FreeParameterAt(SymDraggableCurve& curve, const ZRReal& s, const SymScalarList& fixed)
{
    int firstFree = -1;
    for (int i = curve.ParameterCount() - 1; i >= 0; --i)
        if (!fixed.Contains(curve.ScalarAt(i)))
            firstFree = i;
    if (firstFree < 0)
        return -1;
    const int chosen = curve.ChooseParameter(s, fixed);
    return fixed.Contains(curve.ScalarAt(chosen)) ? firstFree : chosen;
}

bool TakesPropagatedRange(int32_t kind)
{
    return kind == graph_kind::function_graph || kind == graph_kind::polar_function ||
           kind == graph_kind::parametric_curve || kind == graph_kind::draggable_parametric_curve;
}
} // namespace

bool EngineFacade::ParametricEquationsOf(const RefCountPtr& h, SymScalar& x, SymScalar& y, bool unsimplified)
{
    EnsureExactValues();
    gobject* object = LiveObject(h);
    if (!object)
        return false;
    switch (object->kind_code())
    {
    case graph_kind::gellipse:
    case 3:
        return false;
    case graph_kind::gbasic_circle:
    case graph_kind::gcircle:
        return CircleParametricEquations(h, x, y, true);
    case graph_kind::gline:
        return LineParametricEquations(h, x, y, true);
    case graph_kind::gsegment:
    case graph_kind::gvector:
        return SegmentParametricEquations(h, x, y, true);
    default:
        break;
    }
    SymGCurve* curve = SymGCurve::FromGobject(object);
    if (!curve)
        return false;
    SymScalar cx;
    SymScalar cy;
    const bool produced = curve->GetParametricEquations(cx, cy, unsimplified);
    cx.ResolveNode();
    cy.ResolveNode();
    PerformAndEvaluate(cx, SymScalar(cx));
    PerformAndEvaluate(cy, SymScalar(cy));
    EvaluateIVFunctional().Walk(cx);
    EvaluateIVFunctional().Walk(cy);
    if (!unsimplified)
    {
        const QuickSimplifyMorpher quick;
        cx = quick.Morph(cx);
        cy = quick.Morph(cy);
    }
    x = cx;
    y = cy;
    return produced;
}

bool EngineFacade::MoveLineTo(const RefCountPtr& h, const ZRReal& a, const ZRReal& b, const ZRReal& c)
{
    auto* line = dynamic_cast<SymGLine*>(LiveObject(h));
    if (!line || line->kind_code() != graph_kind::gline)
        return false;
    s_line target(a, b, c);
    const s_line current = line->get_line();
    // The line keeps its orientation: the new normal turns less than a
    // quarter from the old one.
    if (current.normal.x * a + current.normal.y * b < ZRReal(0))
        target = s_line(ZRReal(0) - a, ZRReal(0) - b, ZRReal(0) - c);
    engine.save_graph();
    engine.reinsert_object(line);
    line->MoveTo(target);
    engine.reinsert_object(line);
    RefreshObjectValues(h);
    return true;
}

bool EngineFacade::MoveLine(const RefCountPtr& h, const DragTarget& target)
{
    auto* line = dynamic_cast<SymGLine*>(LiveObject(h));
    if (!line || line->kind_code() != graph_kind::gline)
        return false;
    line->set_anchor_point(target.grab_point);
    return MoveLineTo(h, target.line.normal.x, target.line.normal.y, target.line.constant);
}

std::vector<gobject*> EngineFacade::SelectedAndImplied() const
{
    const std::vector<gobject*> live = engine.objects().live();
    for (gobject* object : live)
        object->clear_status(gobject::MovesWithSelectionStatus);
    // Every object passes its selection on to the objects it is drawn
    // from (a polygon to its sides and on to their end points, an n-gon to
    // its vertex points and sides); then congruences whose two segments
    // both move move too.
    for (gobject* object : live)
        object->select_parts();
    for (gobject* object : live)
        if (auto* congruence = dynamic_cast<gcongruence*>(object))
            congruence->propagate_selection();
    std::vector<gobject*> moving;
    for (gobject* object : live)
        if (MovesWithSelection(object))
            moving.push_back(object);
    return moving;
}

EngineFacade::FreePoints EngineFacade::FreePointsOfSelection() const
{
    FreePoints free;
    // The drag phase's resolution gives what the plan in force gives them
    // only when the plan places the figure as it stands, and its drawing
    // needs no exact value: the phase's solves place the drawing only.
    if (!free_translations || engine.is_saved() || engine.is_dirty() || engine.unsolved() != 0 || mechanics_solver ||
        !engine.uses_locks() || !DrawingNeedsNoExactValues())
        return free;
    auto& plan = const_cast<constraint_engine&>(engine);
    for (gobject* object : engine.objects().live())
    {
        if (!object->is_selected())
        {
            // Only a selected object hands the bit on, and a point hands it
            // to nothing: the bit is left from another selection.
            if (object->has_status(gobject::MovesWithSelectionStatus))
                free.stale.push_back(object);
            continue;
        }
        // A point that the plan places free, where it is drawn, and that
        // no segment of its own holds on another object.
        const construction* step = plan.step_of(object);
        if (object->kind_code() != graph_kind::gpoint || !constraint_engine::is_plain_object(object) || !step ||
            !step->places_free_point())
            return {};
        for (edge* incident : object->live_edges())
        {
            const gobject* segment = incident->second();
            const construction* through = segment ? plan.step_of(segment) : nullptr;
            if (!constraint_engine::is_plain_object(segment) || !through || !through->keeps_to_its_givens())
                return {};
        }
        free.points.push_back(object);
    }
    return free;
}

bool EngineFacade::TranslateFreePoints(const FreePoints& free, const transform& shift)
{
    for (gobject* object : free.stale)
        object->clear_status(gobject::MovesWithSelectionStatus);
    // The points, then their segments and the incidences, as the drag phase
    // moves and reports them.
    std::vector<gobject*> placed = free.points;
    for (gobject* point : free.points)
    {
        point->apply_transform(shift);
        ReportValues(*point);
        RefreshObjectValues(RefCountPtr(point));
    }
    std::vector<gobject*> segments;
    for (gobject* point : free.points)
        for (edge* incident : point->live_edges())
            if (std::find(segments.begin(), segments.end(), incident->second()) == segments.end())
                segments.push_back(incident->second());
    for (gobject* object : segments)
    {
        auto* segment = static_cast<gsegment*>(object);
        segment->update_from_end_points();
        ReportValues(*segment);
        RefreshObjectValues(RefCountPtr(segment));
        placed.push_back(segment);
    }
    if (!engine.evaluate_steps_of(placed))
        return false;
    // Two end points dragged onto each other leave their segment undefined,
    // which the drag phase's solves decide for themselves.
    for (const gobject* object : placed)
        if (!object->is_defined())
            return false;
    free_translation_placed.clear();
    for (gobject* object : placed)
    {
        free_translation_placed.emplace_back(object);
        for (edge* incident : object->live_edges())
            if (object->kind_code() == graph_kind::gpoint)
                free_translation_placed.emplace_back(incident);
    }
    free_translation_state = FreeTranslationMade;
    return true;
}

bool EngineFacade::TranslateSelection(const ZRReal& dx, const ZRReal& dy)
{
    const transform shift = transform::make_translation(s_vector(dx, dy));
    free_translation_state = NoFreeTranslation;
    if (const FreePoints free = FreePointsOfSelection(); !free.points.empty())
    {
        if (TranslateFreePoints(free, shift))
            return true;
        // The points moved; the drag phase places the rest.
        engine.save_graph();
        for (gobject* point : free.points)
            engine.reinsert_object(point);
        return true;
    }
    const std::vector<gobject*> moving = SelectedAndImplied();
    bool any = false;
    // Each object is decided by its own kind and position in the figure,
    // never by what was met before it in the list.
    for (gobject* object : moving)
    {
        if (object->has_lock(gobject::HardFixLock))
            continue;
        const int32_t kind = object->kind_code();
        bool moved = false;
        if (kind == graph_kind::gpoint)
        {
            if (LiesOnAnotherObject(*object))
                continue;
            object->apply_transform(shift);
            moved = true;
        }
        else if (IsMovedWhole(kind))
        {
            object->apply_transform(shift);
            moved = true;
        }
        else if (IsExpressionGraph(kind))
            moved = true;
        else
        {
            object->apply_transform(shift);
            moved = !object->is_edge();
        }
        ReportValues(*object);
        if (moved)
        {
            any = true;
            RefreshObjectValues(RefCountPtr(object));
        }
    }
    if (any)
    {
        for (gobject* object : engine.objects().live())
        {
            const int32_t kind = object->kind_code();
            if (kind == graph_kind::gcircle)
            {
                auto* circle = static_cast<gcircle*>(object);
                if (MovesWithSelection(circle->centre_object()) ||
                    MovesWithSelection(circle->circumference_point()))
                {
                    circle->update_from_points();
                    RefreshObjectValues(RefCountPtr(object));
                }
            }
            else if (kind == graph_kind::gsegment || kind == graph_kind::gvector)
            {
                auto* segment = static_cast<gsegment*>(object);
                if (MovesWithSelection(segment->first_end_point()) ||
                    MovesWithSelection(segment->second_end_point()))
                {
                    segment->update_from_end_points();
                    ReportValues(*object);
                    RefreshObjectValues(RefCountPtr(object));
                }
            }
            else if (kind == graph_kind::gcentral_conic)
            {
                auto* conic = static_cast<gcentral_conic*>(object);
                if (MovesWithSelection(conic->first_point()) || MovesWithSelection(conic->second_point()) ||
                    MovesWithSelection(conic->curve_point()))
                {
                    conic->update_from_points();
                    ReportValues(*object);
                    RefreshObjectValues(RefCountPtr(object));
                }
            }
        }
    }
    engine.save_graph();
    for (gobject* object : moving)
        engine.reinsert_object(object);
    return any;
}

SymScalar& EngineFacade::DragCurveParameter(SymScalar& out, const RefCountPtr& h, const ZRReal& s,
                                            const ZRReal& x0, const ZRReal& y0, const ZRReal& x1,
                                            const ZRReal& y1, const SymScalarList& excluded)
{
    const std::optional<SymScalar> driven = AddDragPoint(h, s, s_point(x1, y1), s_point(x0, y0), excluded);
    out = driven ? *driven : SymScalar(0);
    return out;
}

void EngineFacade::DragCurveParameterByVariable(const RefCountPtr& h, const ZRReal& x0, const ZRReal& y0,
                                                const ZRReal& x1, const ZRReal& y1, const SymScalar& variable)
{
    MoveDragPoint(h, variable, s_point(x1, y1), s_point(x0, y0));
}

std::optional<SymScalar> EngineFacade::AddDragPoint(const RefCountPtr& h, const ZRReal& t, const s_point& pointer,
                                                    const s_point& anchor, const SymScalarList& fixedParameters)
{
    gobject* curve = LiveObject(h);
    if (!curve || IsImageOfTransformation(*curve))
        return std::nullopt;
    SymDraggableCurve* draggable = SymDraggableCurve::FromGobject(curve);
    if (!draggable)
        return std::nullopt;
    const int i = FreeParameterAt(*draggable, t, fixedParameters);
    if (i < 0)
        return std::nullopt;
    MoveDragPoint(h, draggable->ScalarAt(i), pointer, anchor);
    // Read after the move, so that the answer carries the new value.
    return draggable->ScalarAt(i);
}

bool EngineFacade::MoveDragPoint(const RefCountPtr& h, const SymScalar& parameter, const s_point& pointer,
                                 const s_point& anchor)
{
    SymDraggableCurve* draggable = SymDraggableCurve::FromGobject(LiveObject(h));
    if (!draggable)
        return false;
    const int i = draggable->IndexOf(parameter);
    if (i < 0)
        return false;
    int status = 0;
    const ZRReal r = draggable->Drag(i, draggable->ValueAt(i), anchor.x, anchor.y, pointer.x, pointer.y, status);
    draggable->SetValueAt(i, r);
    RefreshObjectValues(h);
    return true;
}

int32_t EngineFacade::DraggableParameterCount(const RefCountPtr& h) const
{
    SymDraggableCurve* draggable = SymDraggableCurve::FromGobject(LiveObject(h));
    return draggable ? draggable->ParameterCount() : 0;
}

void EngineFacade::SetCurveParameter(const RefCountPtr& h, const SymScalar& expression, const ZRReal& lower,
                                     const ZRReal& upper)
{
    auto* curve = dynamic_cast<SymGAbstractParametricCurve*>(LiveObject(h));
    if (!curve)
        return;
    if (auto* locus = dynamic_cast<SymGAbstractLocus*>(curve))
    {
        // The traced path is derived in the curve's own parameter: both
        // follow the new variable.
        locus->Value() = expression;
        locus->SetCurve(SymParametricCurve(locus->XExpression(), locus->YExpression(), expression));
    }
    curve->SetParameterRange(lower, upper);
    BindValues(*curve);
    engine.set_dirty();
}

void EngineFacade::PropagateParameterRange(const RefCountPtr& h, const std::function<void(gobject&)>& changed,
                                           const gobject* skip)
{
    auto* start = dynamic_cast<SymGAbstractParametricCurve*>(LiveObject(h));
    if (!start)
        return;
    // Each curve passes its range on once, so that a ring of images ends.
    std::set<const gobject*> reached{start};
    std::vector<std::pair<SymGAbstractParametricCurve*, const gobject*>> pending{{start, skip}};
    while (!pending.empty())
    {
        auto [curve, from] = pending.back();
        pending.pop_back();
        for (edge* incident : curve->live_edges())
        {
            if (incident->kind_code() != graph_kind::gimage)
                continue;
            auto* link = static_cast<gimage*>(incident);
            gimage* partner = link->partner();
            gobject* other = partner ? partner->second() : nullptr;
            auto* image = dynamic_cast<SymGAbstractParametricCurve*>(other);
            if (!image || other == from || reached.count(other) || !TakesPropagatedRange(other->kind_code()))
                continue;
            auto* map = dynamic_cast<gtransform*>(link->first());
            if (!map)
                continue;
            transform numeric = map->current_transform();
            if (!link->is_source())
                numeric = numeric.inverse();
            ZRReal low = curve->LowerEnd();
            ZRReal high = curve->UpperEnd();
            const int32_t kind = other->kind_code();
            if ((kind == graph_kind::parametric_curve || kind == graph_kind::draggable_parametric_curve) &&
                low == high)
            {
                low = ZRReal(-EmptyRangeImageEnd);
                high = ZRReal(EmptyRangeImageEnd);
            }
            else if (kind == graph_kind::function_graph && (map->kind_code() == graph_kind::gtranslation ||
                                                            map->kind_code() == graph_kind::gdilatation))
            {
                const ZRReal from_low = low;
                const ZRReal from_high = high;
                SymGFunction::NumericRangeImage(
                    from_low, from_high, [&numeric](const s_point& p) { return numeric.apply_to_point(p); },
                    low, high);
            }
            image->SetParameterRange(low, high);
            if (changed)
                changed(*other);
            reached.insert(other);
            pending.emplace_back(image, curve);
        }
    }
}

std::wstring& EngineFacade::EngineBanner(std::wstring& out)
{
    const std::string version = QUORRIN_ENGINE_VERSION;
    out = L"Orbrel Engine v" + std::wstring(version.begin(), version.end()) +
          L"\nExact symbolic geometry by the Quorrin developers.";
    return out;
}

std::unique_ptr<AppletModel> EngineFacade::CreateAppletModel()
{
    EnsureExactValues();
    AppletServices* services = AppletServices::Installed();
    return services ? services->CreateModel(formulas) : nullptr;
}

std::wstring& EngineFacade::WriteJavaApplet(std::wstring& out, AppletModel& model,
                                            const std::wstring& options)
{
    out.clear();
    if (AppletServices* services = AppletServices::Installed())
        services->WriteJavaApplet(model, options, out);
    return out;
}

std::wstring& EngineFacade::WriteHtmlApplet(std::wstring& page, AppletModel& model, std::wstring& script,
                                            std::wstring& second, const std::wstring& options,
                                            const AppletPageSettings* settings)
{
    page.clear();
    script.clear();
    second.clear();
    if (AppletServices* services = AppletServices::Installed())
        services->WriteHtml5Applet(model, options, settings, page, script, second);
    return page;
}

std::wstring& EngineFacade::WriteMathematicaNotebook(std::wstring& out, AppletModel& model)
{
    out.clear();
    if (AppletServices* services = AppletServices::Installed())
        services->WriteMathematicaNotebook(model, std::wstring(), out);
    return out;
}

void EngineFacade::NotifyAddedVariable(AddedVariableNotifier& receiver)
{
    EnsureExactValues();
    formulas.Notifier().Replay(receiver);
}
