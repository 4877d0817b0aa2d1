#include "render/images/curves/tqConicImage.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqConic.h"
#include "geometry/engine/SymGCentralConic.h"
#include "geometry/solver/gobject.h"
#include "numeric/conic_constructions.h"
#include "numeric/conic_visible_range.h"
#include "numeric/transform.h"
#include "render/context/CurveSampling.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/transform/tqZoom.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace
{
constexpr double TwoPi = 2 * std::numbers::pi;
constexpr int EllipseSteps = 180;
constexpr int HyperbolaQuarterSteps = 16;
constexpr int ParabolaPieceSteps = 32;

double ParameterOf(const gobject* object, const s_point& p)
{
    s_point projected(0, 0);
    ZRReal parameter(0);
    object->project_point(p, projected, parameter);
    return parameter.Value();
}

// Cuts the segment Q0-Q1, whose curve parameters are u0 and u1, to the
// range [p, q]; false when nothing of it is left. next is the parameter the
// following segment starts from (u1 before any exchange).
bool ClipSegmentToRange(const gobject* object, double p, double q, double& u0, double& u1, double& next,
                        s_point& Q0, s_point& Q1)
{
    if (p == q)
        return false;
    next = u1;
    bool reversed = false;
    if (u0 > u1)
    {
        std::swap(u0, u1);
        next = u0;
        reversed = true;
    }
    if (p <= u0 && q >= u1)
        return true;
    bool kept = false;
    const auto replace = [&](double at, s_point& point)
    {
        point = object->numeric_point_at(ZRReal(at));
        kept = point.x.IsFinite() && point.y.IsFinite();
    };
    const bool pInside = u0 < p && p < u1;
    const bool qInside = u0 < q && q < u1;
    if (pInside && (p > 0 || !reversed))
        replace(p, Q0);
    if (pInside && (p <= 0 || reversed))
        replace(p, Q1);
    if (qInside && (q > 0 || !reversed))
        replace(q, Q1);
    if (qInside && (q <= 0 || reversed))
        replace(q, Q0);
    return kept;
}

// Samples the unit curve point(t), mapped, from from to to in steps steps
// and appends the accepted segments to the device points; a wrapping
// parameter (hyperbolas) is carried across the turn.
void AppendSampledPiece(tqZoom* zoom, const gobject* object, const transform& map,
                        const std::function<s_point(double)>& unitPoint, double from, double to, int steps,
                        const tqConicImage::Range* range, bool wraps, PointSequence& points)
{
    if (to - from <= 1e-12)
        return;
    const double step = (to - from) / steps;
    s_point q0 = map.apply_to_point(unitPoint(from));
    double u0 = range ? ParameterOf(object, q0) : 0;
    double t = from;
    for (int i = 0; i < steps; ++i)
    {
        t += step;
        const s_point next = map.apply_to_point(unitPoint(t));
        s_point start = q0;
        s_point q1 = next;
        bool accepted = true;
        if (range)
        {
            double u1 = ParameterOf(object, q1);
            if (wraps && u0 > 0 && u1 < 0)
                u0 -= TwoPi;
            double following = u1;
            accepted = ClipSegmentToRange(object, range->from, range->to, u0, u1, following, start, q1);
            u0 = following;
        }
        if (accepted)
        {
            if (points.empty())
                points.push_back(zoom->ModelToDevice(start));
            points.push_back(zoom->ModelToDevice(q1));
        }
        q0 = next;
    }
}

s_point HyperbolaPoint(double t)
{
    return s_point(ZRReal(std::cosh(t)), ZRReal(std::sinh(t)));
}

s_point ParabolaPoint(double t)
{
    return s_point(ZRReal(t), ZRReal(t * t));
}
} // namespace

void tqConicImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const auto conic = std::dynamic_pointer_cast<tqConic>(item.lock());
    const gobject* object = conic ? gobject_ptr_as_gcentral_conic(conic->GetEngineObject()) : nullptr;
    if (dc && zoom && object)
        DrawConic(dc, zoom, *conic, object->get_conic(), nullptr, false);
}

void tqConicImage::DrawConicRange(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, const ZRReal& from,
                                  const ZRReal& to)
{
    const auto conic = std::dynamic_pointer_cast<tqConic>(item.lock());
    const gobject* object = conic ? gobject_ptr_as_gcentral_conic(conic->GetEngineObject()) : nullptr;
    if (!dc || !zoom || !object || from.Value() == to.Value())
        return;
    const Range range{from.Value(), to.Value()};
    DrawConic(dc, zoom, *conic, object->get_conic(), &range, false);
}

void tqConicImage::DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                        tqItem::ItemLookup*, const SymScalar& variable, ZRReal value)
{
    const auto conic = std::dynamic_pointer_cast<tqConic>(item.lock());
    const auto* exact =
        conic ? dynamic_cast<const SymGCentralConic*>(gobject_ptr_as_gcentral_conic(conic->GetEngineObject()))
              : nullptr;
    s_point a(0, 0);
    s_point b(0, 0);
    s_point c(0, 0);
    if (!dc || !zoom || !exact || !exact->DefiningPointsAt(variable, ZRReal(value), a, b, c))
        return;
    s_ellipse preview;
    switch (exact->get_conic().conicType)
    {
    case s_ellipse::ellipse:
    case s_ellipse::hyperbola:
        preview = s_ellipse_from_foci_and_point(a, b, c, exact->get_conic().conicType);
        break;
    case s_ellipse::parabola:
        s_ellipse_make_from_axis_and_centre(preview, b, a);
        break;
    default:
        return;
    }
    DrawConic(dc, zoom, *conic, preview, nullptr, true);
}

std::vector<std::pair<double, double>> tqConicImage::ParabolaPieces(double t0, double t1)
{
    std::vector<std::pair<double, double>> pieces;
    double from = t0;
    if (t0 < 3 && t1 > 5)
    {
        pieces.emplace_back(t0, 3.0);
        from = 3;
    }
    pieces.emplace_back(from, t1);
    return pieces;
}

void tqConicImage::DrawConic(bzDC* dc, tqZoom* zoom, const tqConic& item, const s_ellipse& conic,
                             const Range* range, bool preview)
{
    const tqDCStateScope state(dc);
    dc->shapes.SetTarget(1);
    const tqDisplayProperties& props = item.GetDisplayProperties();
    dc->SetPen(MakeScaledLinePen(props, item.GetCategory(), zoom));
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    const gobject* object = gobject_ptr_as_gcentral_conic(item.GetEngineObject());
    switch (conic.conicType)
    {
    case s_ellipse::ellipse:
        DrawEllipseCurve(dc, zoom, conic, range,
                         preview ? *wxTRANSPARENT_BRUSH : props.GetFillBrush(item.GetCategory()));
        break;
    case s_ellipse::hyperbola:
        DrawHyperbola(dc, zoom, object, conic, range);
        break;
    case s_ellipse::parabola:
        DrawParabola(dc, zoom, object, conic, range);
        break;
    case s_ellipse::line_pair:
        DrawLinePair(dc, zoom, conic);
        break;
    default:
        break;
    }
}

void tqConicImage::DrawEllipseCurve(bzDC* dc, tqZoom* zoom, const s_ellipse& conic, const Range* range,
                                    const wxBrush& brush)
{
    // The unit circle in the curve's own parameter direction (y up), carried
    // onto the conic.
    const transform frame = conic.frame_transform();
    PointSequence points = SampleEllipse(s_point(0, 0), 1, -1, EllipseSteps);
    for (s_point& point : points)
        point = frame.apply_to_point(point);
    dc->SetBrush(brush);
    if (!range)
    {
        for (s_point& point : points)
            point = zoom->ModelToDevice(point);
        const bool solid = brush.GetStyle() != wxBRUSHSTYLE_TRANSPARENT;
        dc->DrawClippedPolygon(EllipseSteps, points.data(), 0, 0, solid, wxODDEVEN_RULE);
        return;
    }
    const double step = TwoPi / EllipseSteps;
    std::int32_t flag = 0;
    std::vector<PointSequence> runs;
    PointSequence run;
    bool previousIncluded = false;
    s_point lastEnd(0, 0);
    for (int i = 0; i < EllipseSteps; ++i)
    {
        const double t0 = i * step;
        const double t1 = (i + 1) * step;
        s_point a = points[i];
        s_point b = points[(i + 1) % EllipseSteps];
        double p = range->from;
        double q = range->to;
        if (q > TwoPi && q - TwoPi < p && q - TwoPi > t0)
        {
            p = 0;
            q -= TwoPi;
        }
        bool included = p <= t0 && q >= t1;
        if (!included && t0 < p && p < t1)
        {
            a = conic.point_at_parameter(ZRReal(p), flag);
            included = true;
        }
        if (!(p <= t0 && q >= t1) && t0 < q && q < t1)
        {
            b = conic.point_at_parameter(ZRReal(q), flag);
            included = true;
        }
        if (included)
        {
            if (!previousIncluded && !run.empty())
            {
                runs.push_back(run);
                run.clear();
            }
            run.push_back(zoom->ModelToDevice(a));
            lastEnd = b;
        }
        else if (previousIncluded)
            run.push_back(zoom->ModelToDevice(lastEnd));
        previousIncluded = included;
    }
    if (previousIncluded)
        run.push_back(zoom->ModelToDevice(lastEnd));
    runs.push_back(run);
    for (const PointSequence& drawn : runs)
        dc->DrawClippedPolyLine(drawn);
}

void tqConicImage::DrawHyperbola(bzDC* dc, tqZoom* zoom, const gobject* object, const s_ellipse& conic,
                                 const Range* range)
{
    // The upper and lower quarters of the branch x > 0, then of x < 0.
    transform map = conic.frame_transform();
    DrawHyperbolaQuarter(dc, zoom, object, map, range);
    map = transform_compose(map, transform_reflection_x_axis());
    DrawHyperbolaQuarter(dc, zoom, object, map, range);
    map = transform_compose(map, transform_reflection_y_axis());
    DrawHyperbolaQuarter(dc, zoom, object, map, range);
    map = transform_compose(map, transform_reflection_x_axis());
    DrawHyperbolaQuarter(dc, zoom, object, map, range);
}

void tqConicImage::DrawHyperbolaQuarter(bzDC* dc, tqZoom* zoom, const gobject* object, const transform& map,
                                        const Range* range)
{
    ZRReal t0(0);
    ZRReal t1(0);
    if (!hyperbola_visible_range(zoom->GetVisibleRegion(), map, t0, t1))
        return;
    PointSequence points;
    AppendSampledPiece(zoom, object, map, HyperbolaPoint, t0.Value(), t1.Value(), HyperbolaQuarterSteps,
                       range, true, points);
    dc->DrawClippedPolyLine(points);
}

void tqConicImage::DrawParabola(bzDC* dc, tqZoom* zoom, const gobject* object, const s_ellipse& conic,
                                const Range* range)
{
    const transform map = conic.frame_transform();
    DrawParabolaHalf(dc, zoom, object, map, range);
    DrawParabolaHalf(dc, zoom, object, transform_compose(map, transform_reflection_y_axis()), range);
}

void tqConicImage::DrawParabolaHalf(bzDC* dc, tqZoom* zoom, const gobject* object, const transform& map,
                                    const Range* range)
{
    ZRReal t0(0);
    ZRReal t1(0);
    if (!parabola_visible_range(zoom->GetVisibleRegion(), map, t0, t1))
        return;
    PointSequence points;
    for (const auto& [from, to] : ParabolaPieces(t0.Value(), t1.Value()))
        AppendSampledPiece(zoom, object, map, ParabolaPoint, from, to, ParabolaPieceSteps, range, false,
                           points);
    dc->DrawClippedPolyLine(points);
}

void tqConicImage::DrawLinePair(bzDC* dc, tqZoom* zoom, const s_ellipse& conic)
{
    DrawClippedLine(dc, zoom, conic.line1);
    DrawClippedLine(dc, zoom, conic.line2);
}

void tqConicImage::DrawClippedLine(bzDC* dc, tqZoom* zoom, const s_line& line)
{
    const wxRect visible = dc->GetVisibleRect();
    const s_region box = zoom->DeviceRectToModelRegion(visible.IsEmpty() ? zoom->GetDeviceRect() : visible);
    bool shown = false;
    const s_segment clipped = box.clip_line(line, shown);
    if (shown)
        dc->DrawSegment(zoom->ModelToDevice(clipped.start), zoom->ModelToDevice(clipped.end));
}
