#include "numeric/GraphWalker.h"

#include "numeric/BisectionSearch.h"

namespace
{

// A window is suspected of hiding a pole when its curvature exceeds this many times its mean value.
constexpr double kSuspicionFactor = 10;

bool IsFinitePoint(const s_point& p)
{
    return p.x.IsFinite() && p.y.IsFinite();
}

// Whether the window's values bend so sharply against their size, with secants that do not both climb
// or both fall, that a pole may lie between them.
bool IsSuspectWindow(const ZRReal (&t)[3], const ZRReal (&v)[3])
{
    const ZRReal slopeBefore = (v[1] - v[0]) * (t[1] - t[0]).Reciprocal();
    const ZRReal slopeAfter = (v[2] - v[1]) * (t[2] - t[1]).Reciprocal();
    const ZRReal curvature = (slopeAfter - slopeBefore) * 0.5;
    ZRReal mean = (fabs(v[0]) + fabs(v[1]) + fabs(v[2])) * ZRReal(3).Reciprocal();
    if (mean < 1.0)
        mean = 1.0;
    if (fabs(curvature) < mean * kSuspicionFactor)
        return false;
    return !(slopeBefore * slopeAfter > 0.0);
}

} // namespace

GraphWalker::GraphWalker(Graph& graph, ZRReal lo, ZRReal hi, ZRReal step, ZRReal tolerance,
                         GraphDrawTarget& target)
    : VariableStepWalker(lo, hi, step, true), graph(&graph), xOf(std::make_unique<ZRGraphX>(graph)),
      yOf(std::make_unique<ZRGraphY>(graph)), isParametric(!graph.IsFunctionGraph()),
      featureTolerance(tolerance * 0.3), tolerance(tolerance)
{
    // The thresholds are pixels measured in y, so the region's aspect scales them.
    const s_region region = target.VisibleRegion();
    const ZRReal width = region.xmax - region.xmin;
    const ZRReal aspect = width > 0.0 ? (region.ymax - region.ymin) * width.Reciprocal() : ZRReal(1);
    const ZRReal pixel = target.PixelSize();
    flatThreshold = aspect * pixel * 0.5;
    bendThreshold = aspect * pixel * 2.5;
    Start();
}

int GraphWalker::Judge()
{
    const int valid = int(IsValidSample(0)) + int(IsValidSample(1)) + int(IsValidSample(2));
    if (valid == 0)
        return kTooFine;
    // A domain end or a pole lies inside the window.
    if (valid < 3)
        return kTooCoarse;
    ZRReal offChord = fabs(y[1] - (y[0] + y[2]) * 0.5);
    if (isParametric)
    {
        const ZRReal offChordInX = fabs(x[1] - (x[0] + x[2]) * 0.5);
        if (offChordInX > offChord)
            offChord = offChordInX;
    }
    if (offChord < flatThreshold)
        return kTooFine;
    if (offChord > bendThreshold)
        return kTooCoarse;
    return kKeep;
}

void GraphWalker::CopySample(int from, int to)
{
    VariableStepWalker::CopySample(from, to);
    x[to] = x[from];
    y[to] = y[from];
}

void GraphWalker::SetSample(int i, ZRReal value)
{
    VariableStepWalker::SetSample(i, value);
    x[i] = graph->X(value);
    y[i] = graph->Y(value);
}

void GraphWalker::Save()
{
    VariableStepWalker::Save();
    for (int i = 0; i < 3; ++i)
    {
        savedX[i] = x[i];
        savedY[i] = y[i];
    }
}

void GraphWalker::Restore()
{
    VariableStepWalker::Restore();
    for (int i = 0; i < 3; ++i)
    {
        x[i] = savedX[i];
        y[i] = savedY[i];
    }
}

bool GraphWalker::IsValidSample(int i) const
{
    return x[i].IsFinite() && y[i].IsFinite();
}

void GraphWalker::Emit(GraphDrawTarget& target)
{
    if (!IsValidSample(0) && !IsValidSample(1) && !IsValidSample(2))
        return;
    ZRReal location;
    const Feature kind = FindFeature(location);
    if (kind != Feature::None)
    {
        HandleFeature(target, location, kind);
        return;
    }
    if (t[1] > range.second)
        SetSample(1, range.second);
    DrawSegment(target, t[0], SamplePoint(0), t[1], SamplePoint(1));
    state = kSlide;
}

GraphWalker::Feature GraphWalker::FindFeature(ZRReal& location)
{
    const Feature kind = FindFeatureOf(*yOf, y, location);
    if (kind != Feature::None || !isParametric)
        return kind;
    return FindFeatureOf(*xOf, x, location);
}

GraphWalker::Feature GraphWalker::FindFeatureOf(ZRFunction& coordinate, const ZRReal (&v)[3],
                                                ZRReal& location)
{
    // Every step keeps the boundary inside the bracket, so its last midpoint is used whatever the verdict.
    if (v[0].IsIndeterminate() != v[2].IsIndeterminate())
    {
        DomainBoundaryEvaluator judge(featureTolerance);
        BisectionSearch search(t[0], t[2], v[0], v[2], coordinate, judge);
        search.Run();
        location = search.x1;
        return Feature::DomainBoundary;
    }
    if (!IsSuspectWindow(t, v))
        return Feature::None;
    if (v[0].IsInfinite() || v[2].IsInfinite())
    {
        location = v[0].IsInfinite() ? t[0] : t[2];
        return Feature::Asymptote;
    }
    TwoSidedAsymptoteEvaluator judge(v[2] - v[1], featureTolerance, v[2] > v[0] ? 1 : -1);
    BisectionSearch search(t[0], t[2], v[0], v[2], coordinate, judge);
    if (search.Run() != kSearchFound)
        return Feature::None;
    location = search.x1;
    return Feature::Asymptote;
}

void GraphWalker::HandleFeature(GraphDrawTarget& target, ZRReal location, Feature kind)
{
    if (kind == Feature::DomainBoundary)
    {
        if (location > range.second)
            location = range.second;
        DrawSegment(target, t[0], SamplePoint(0), location, PointAt(location));
        return;
    }
    // The curve is cut over one pixel around the pole, and the next window starts beyond it.
    const ZRReal before = location - tolerance;
    const ZRReal after = location + tolerance;
    if (before > t[0])
        DrawSegment(target, t[0], SamplePoint(0), before, PointAt(before));
    if (after < t[2])
        DrawSegment(target, after, PointAt(after), t[2], SamplePoint(2));
    state = kRestart;
}

void GraphWalker::DrawSegment(GraphDrawTarget& target, ZRReal ta, s_point pa, ZRReal tb, s_point pb)
{
    if (!IsFinitePoint(pa))
    {
        ta = ta + tolerance;
        pa = PointAt(ta);
    }
    if (!IsFinitePoint(pb))
    {
        tb = tb - tolerance;
        pb = PointAt(tb);
    }
    if (pa.x.IsIndeterminate() || pa.y.IsIndeterminate() || pb.x.IsIndeterminate() || pb.y.IsIndeterminate())
        return;
    bool visible = false;
    const s_segment clipped = s_segment(pa, pb).clip(target.VisibleRegion(), visible);
    if (visible)
        target.AddSegment(clipped.start, clipped.end, ta, tb);
}

s_point GraphWalker::PointAt(ZRReal t)
{
    return s_point(graph->X(t), graph->Y(t));
}
