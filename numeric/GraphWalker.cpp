#include "numeric/GraphWalker.h"

#include "numeric/BisectionSearch.h"

#include <algorithm>
#include <cmath>

namespace
{

// A window is suspected of hiding a pole when its curvature exceeds this many times its mean value.
constexpr double kSuspicionFactor = 10;

// A drawn piece is split while the curve lies farther than this many pixels from it.
constexpr double kFollowTolerance = 0.5;

// The largest second difference, in pixels, of three points a piece's samples may have: the curve
// between two samples leaves the straight line joining them by about an eighth of it, half a pixel at
// most, which a peak just inside an end of the piece, past the end of its chord, may add to the
// distance of the samples.
constexpr double kLargestBend = 4;

// A piece is drawn only after the curve has been seen near it at points at most this many pixels
// apart, so that samples spaced like the curve's own waves do not hide them.
constexpr double kCheckSpacing = 2;

// A piece of the walk is split into at most 2^kMaxFollowDepth pieces.
constexpr int kMaxFollowDepth = 10;

// One drawing evaluates the curve at most this many times per pixel of the view's width and height
// to follow its bends, so that a function that oscillates faster than the pixels still ends soon.
constexpr double kFollowPointsPerPixel = 64;

bool IsFinitePoint(const s_point& p)
{
    return p.x.IsFinite() && p.y.IsFinite() && std::isfinite(p.x.Value()) && std::isfinite(p.y.Value());
}

// Whether the model size of a pixel can measure distances from the curve in pixels.
bool IsUsablePixel(double size)
{
    return std::isfinite(size) && size > 0;
}

// The number of pixels across a length of the view, kept within sane bounds for a pixel of any size.
double PixelsAcross(const ZRReal& length, const ZRReal& pixel)
{
    const double pixels = length.Value() / pixel.Value();
    if (!std::isfinite(pixels) || pixels < 1000)
        return 1000;
    return std::min(pixels, 100000.0);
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
      featureTolerance(tolerance * 0.3), tolerance(tolerance), region(target.VisibleRegion())
{
    // The thresholds are pixels measured in y, so the region's aspect scales them.
    const ZRReal width = region.xmax - region.xmin;
    const ZRReal aspect = width > 0.0 ? (region.ymax - region.ymin) * width.Reciprocal() : ZRReal(1);
    const ZRReal pixel = target.PixelSize();
    flatThreshold = aspect * pixel * 0.5;
    bendThreshold = aspect * pixel * 2.5;
    pixelWidth = pixel.Value();
    pixelHeight = target.PixelHeight().Value();
    followBudget = kFollowPointsPerPixel * (PixelsAcross(region.xmax - region.xmin, pixel) +
                                            PixelsAcross(region.ymax - region.ymin, target.PixelHeight()));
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
    if (!IsFinitePoint(pa) || !IsFinitePoint(pb) || !IsUsablePixel(pixelWidth) || !IsUsablePixel(pixelHeight))
    {
        AddPiece(target, ta, pa, tb, pb);
        return;
    }
    const ZRReal tm = (ta + tb) * 0.5;
    Follow(target, ta, pa, tm, PointAt(tm), tb, pb, 0);
}

void GraphWalker::Follow(GraphDrawTarget& target, ZRReal ta, const s_point& pa, ZRReal tm, const s_point& pm,
                         ZRReal tb, const s_point& pb, int depth)
{
    if (followBudget <= 0)
    {
        AddPiece(target, ta, pa, tb, pb);
        return;
    }
    followBudget -= 2;
    const ZRReal t1 = (ta + tm) * 0.5;
    const ZRReal t3 = (tm + tb) * 0.5;
    const s_point q1 = PointAt(t1);
    const s_point q3 = PointAt(t3);
    const bool allFinite = IsFinitePoint(q1) && IsFinitePoint(pm) && IsFinitePoint(q3);
    if (allFinite && PixelsFromChord(q1, pa, pb) <= kFollowTolerance &&
        PixelsFromChord(pm, pa, pb) <= kFollowTolerance && PixelsFromChord(q3, pa, pb) <= kFollowTolerance &&
        !BendsBetween(pa, q1, pm) && !BendsBetween(q1, pm, q3) && !BendsBetween(pm, q3, pb) &&
        StaysNearChord(ta, pa, t1, q1, pa, pb) && StaysNearChord(t1, q1, tm, pm, pa, pb) &&
        StaysNearChord(tm, pm, t3, q3, pa, pb) && StaysNearChord(t3, q3, tb, pb, pa, pb))
    {
        AddPiece(target, ta, pa, tb, pb);
        return;
    }
    if (depth < kMaxFollowDepth)
    {
        Follow(target, ta, pa, t1, q1, tm, pm, depth + 1);
        Follow(target, tm, pm, t3, q3, tb, pb, depth + 1);
        return;
    }
    // As fine as a piece may get: the curve is drawn through the points found, leaving out the pieces
    // with an end where it is not defined or runs off.
    const ZRReal ts[5] = {ta, t1, tm, t3, tb};
    const s_point ps[5] = {pa, q1, pm, q3, pb};
    for (int i = 0; i < 4; ++i)
        if (IsFinitePoint(ps[i]) && IsFinitePoint(ps[i + 1]))
            AddPiece(target, ts[i], ps[i], ts[i + 1], ps[i + 1]);
}

double GraphWalker::PixelsFromChord(const s_point& q, const s_point& a, const s_point& b) const
{
    const double ax = a.x.Value() / pixelWidth;
    const double ay = a.y.Value() / pixelHeight;
    const double dx = b.x.Value() / pixelWidth - ax;
    const double dy = b.y.Value() / pixelHeight - ay;
    const double qx = q.x.Value() / pixelWidth - ax;
    const double qy = q.y.Value() / pixelHeight - ay;
    const double length2 = dx * dx + dy * dy;
    // The nearest point of the chord, which may be one of its ends.
    const double along = length2 > 0 ? std::clamp((qx * dx + qy * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(qx - along * dx, qy - along * dy);
}

bool GraphWalker::StaysNearChord(ZRReal ta, const s_point& pa, ZRReal tb, const s_point& pb,
                                 const s_point& ca, const s_point& cb)
{
    const double dx = (pb.x.Value() - pa.x.Value()) / pixelWidth;
    const double dy = (pb.y.Value() - pa.y.Value()) / pixelHeight;
    if (dx * dx + dy * dy <= kCheckSpacing * kCheckSpacing || followBudget <= 0)
        return true;
    followBudget -= 1;
    const ZRReal tm = (ta + tb) * 0.5;
    const s_point pm = PointAt(tm);
    if (!IsFinitePoint(pm) || PixelsFromChord(pm, ca, cb) > kFollowTolerance || BendsBetween(pa, pm, pb))
        return false;
    return StaysNearChord(ta, pa, tm, pm, ca, cb) && StaysNearChord(tm, pm, tb, pb, ca, cb);
}

bool GraphWalker::BendsBetween(const s_point& a, const s_point& b, const s_point& c) const
{
    const double dx = (a.x.Value() - b.x.Value() * 2 + c.x.Value()) / pixelWidth;
    const double dy = (a.y.Value() - b.y.Value() * 2 + c.y.Value()) / pixelHeight;
    return dx * dx + dy * dy > kLargestBend * kLargestBend;
}

void GraphWalker::AddPiece(GraphDrawTarget& target, ZRReal ta, const s_point& pa, ZRReal tb,
                           const s_point& pb)
{
    bool visible = false;
    const s_segment clipped = s_segment(pa, pb).clip(region, visible);
    if (visible)
        target.AddSegment(clipped.start, clipped.end, ta, tb);
}

s_point GraphWalker::PointAt(ZRReal t)
{
    return s_point(graph->X(t), graph->Y(t));
}
