#include "render/transform/tqZoom.h"

#include "render/context/PixelRounding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace
{
constexpr double pi = std::numbers::pi;

s_vector Difference(const s_point& a, const s_point& b)
{
    return s_vector(a.x - b.x, a.y - b.y);
}

s_point PointOf(const wxPoint& p)
{
    return s_point(ZRReal(p.x), ZRReal(p.y));
}

// Halves round up; non-finite values pass unchanged.
ZRReal RoundHalfUp(const ZRReal& x)
{
    if (!x.IsFinite())
        return x;
    const ZRReal f = floor(x);
    return fabs(x - f) >= ZRReal(0.5) ? ceil(x) : f;
}

// The rectangle spanned by two pixels, both included, its size clamped.
wxRect SpanOfPixels(const wxPoint& a, const wxPoint& b)
{
    const long long width = std::llabs(static_cast<long long>(a.x) - b.x) + 1;
    const long long height = std::llabs(static_cast<long long>(a.y) - b.y) + 1;
    return wxRect(std::min(a.x, b.x), std::min(a.y, b.y), static_cast<int>(std::min<long long>(width, INT_MAX)),
                  static_cast<int>(std::min<long long>(height, INT_MAX)));
}

// 10 to the power m by repeated squaring.
double PowerOfTen(int m)
{
    double result = 1.0;
    double base = 10.0;
    for (unsigned e = static_cast<unsigned>(std::abs(m)); e != 0; e >>= 1, base *= base)
        if (e & 1)
            result *= base;
    return m < 0 ? 1 / result : result;
}

// The nearest of 10, 5, 2 and 1; a tie goes to the smaller candidate.
double NearestDecimalCandidate(double l)
{
    auto nearer = [l](double a, double b) { return std::abs(l - a) < std::abs(l - b); };
    if (nearer(10, 5) && nearer(10, 2) && nearer(10, 1))
        return 10;
    if (nearer(5, 2) && nearer(5, 1))
        return 5;
    if (nearer(2, 1))
        return 2;
    return 1;
}

bool SameMatrix(const ZRReal (&a)[3][3], const ZRReal (&b)[3][3])
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!(a[i][j] == b[i][j]))
                return false;
    return true;
}

bool SameMap(const transform& a, const transform& b)
{
    return SameMatrix(a.matrix, b.matrix) && SameMatrix(a.inverse_matrix, b.inverse_matrix);
}

// The factor of a number of steps whose square is 1/2: the even part is a
// power of two, which multiplies exactly, so two steps make exactly 2.
double FactorOfSteps(int steps, double step)
{
    const int odd = steps % 2;
    return std::ldexp(odd == 0 ? 1.0 : odd > 0 ? 1 / step : step, (steps - odd) / 2);
}

double WholeTurns(double d, double turn)
{
    return turn * std::trunc(d / turn);
}

double GridStepForLength(double d, int kind)
{
    const double g = pi / 180;
    switch (kind)
    {
    case 2:
    {
        const int m = static_cast<int>(std::floor(std::log10(std::abs(d))));
        const double h = PowerOfTen(m);
        return NearestDecimalCandidate(d / h) * h;
    }
    case 0:
        for (double step : {5 * g, 15 * g, 45 * g, 90 * g})
            if (d <= step)
                return step;
        return d < 360 * g ? 180 * g : WholeTurns(d, 360 * g);
    case 1:
        for (double step : {pi / 32, pi / 16, pi / 8, pi / 4, pi / 2})
            if (d <= step)
                return step;
        return d >= 2 * pi ? WholeTurns(d, 2 * pi) : pi;
    case 3:
        if (d <= pi / 6)
            return pi / 6;
        if (d < pi)
            return pi / 3;
        return d >= 2 * pi ? WholeTurns(d, 2 * pi) : pi;
    default:
        return 0;
    }
}
} // namespace

tqZoom::ChangeBatch::ChangeBatch(tqZoom* z, int flags) : zoom(z)
{
    if (zoom)
        zoom->OpenBatch(flags);
}

tqZoom::ChangeBatch::~ChangeBatch()
{
    if (zoom)
        zoom->CloseBatch();
}

tqZoom::tqZoom(wxWindow* w) : window(w)
{
    Reset();
}

void tqZoom::OpenBatch(int flags)
{
    if (batchDepth == 0)
        pendingFlags = static_cast<unsigned>(flags);
    else
        pendingFlags |= static_cast<unsigned>(flags);
    ++batchDepth;
}

void tqZoom::CloseBatch()
{
    if (--batchDepth != 0)
        return;
    // A listener may add listeners while it is told; the copy keeps the walk valid.
    const std::vector<std::weak_ptr<Handler>> current = listeners;
    bool metDead = false;
    for (const auto& weak : current)
    {
        if (const std::shared_ptr<Handler> handler = weak.lock())
            handler->OnZoomChanged(static_cast<int>(pendingFlags));
        else
            metDead = true;
    }
    if (metDead)
        PruneListeners();
}

void tqZoom::PruneListeners()
{
    std::sort(listeners.begin(), listeners.end(),
              [](const auto& a, const auto& b) { return a.owner_before(b); });
    const auto firstAlive =
        std::find_if(listeners.begin(), listeners.end(), [](const auto& weak) { return !weak.expired(); });
    listeners.erase(listeners.begin(), firstAlive);
}

void tqZoom::AddHandler(const std::shared_ptr<Handler>& handler)
{
    PruneListeners();
    if (handler)
        listeners.push_back(handler);
}

void tqZoom::RestoreComposites()
{
    modelToDevice = transform_compose(pageToDevice, modelToPage);
    deviceToModel = transform_compose(pageToModel, deviceToPage);
}

void tqZoom::RestoreFromForward()
{
    deviceToPage = pageToDevice.inverse();
    pageToModel = modelToPage.inverse();
    RestoreComposites();
    UpdateVisibleRegion();
}

void tqZoom::RestoreFromPageToModel()
{
    modelToPage = pageToModel.inverse();
    pageToDevice = deviceToPage.inverse();
    RestoreComposites();
    UpdateVisibleRegion();
}

s_point tqZoom::ModelToPage(const s_point& p) const
{
    return modelToPage.apply_to_point(p);
}

s_point tqZoom::PageToModel(const s_point& p) const
{
    return pageToModel.apply_to_point(p);
}

s_point tqZoom::ModelToDevice(const s_point& p) const
{
    const s_point device = modelToDevice.apply_to_point(p);
    return s_point(RoundHalfUp(device.x), RoundHalfUp(device.y));
}

s_point tqZoom::ModelToDeviceUnrounded(const s_point& p) const
{
    return modelToDevice.apply_to_point(p);
}

wxPoint tqZoom::ModelToDevicePixel(const s_point& p) const
{
    const s_point device = modelToDevice.apply_to_point(p);
    return wxPoint(RoundToPixel(device.x), RoundToPixel(device.y));
}

s_point tqZoom::DevicePixelToModel(const wxPoint& p) const
{
    return deviceToModel.apply_to_point(PointOf(p));
}

wxPoint tqZoom::PageToDevicePixel(const s_point& p) const
{
    const s_point device = pageToDevice.apply_to_point(p);
    return wxPoint(RoundToPixel(device.x), RoundToPixel(device.y));
}

s_point tqZoom::DevicePixelToPage(const wxPoint& p) const
{
    return deviceToPage.apply_to_point(PointOf(p));
}

s_vector tqZoom::ModelVectorToDevice(const s_vector& v) const
{
    return modelToDevice.apply_to_vector(v);
}

wxSize tqZoom::ModelVectorToDevicePixels(const s_vector& v) const
{
    const s_vector device = modelToDevice.apply_to_vector(v);
    return wxSize(RoundToPixel(device.x), RoundToPixel(device.y));
}

s_vector tqZoom::DeviceOffsetToModel(const wxSize& offset) const
{
    return deviceToModel.apply_to_vector(s_vector(ZRReal(offset.x), ZRReal(offset.y)));
}

s_vector tqZoom::DeviceVectorToModel(const s_vector& v) const
{
    return deviceToModel.apply_to_vector(v);
}

wxSize tqZoom::PageVectorToDevicePixels(const s_vector& v) const
{
    const s_vector device = pageToDevice.apply_to_vector(v);
    return wxSize(RoundToPixel(device.x), RoundToPixel(device.y));
}

s_vector tqZoom::DeviceOffsetToPage(const wxSize& offset) const
{
    return deviceToPage.apply_to_vector(s_vector(ZRReal(offset.x), ZRReal(offset.y)));
}

s_vector tqZoom::ModelVectorToPage(const s_vector& v) const
{
    return modelToPage.apply_to_vector(v);
}

s_vector tqZoom::PageVectorToModel(const s_vector& v) const
{
    return pageToModel.apply_to_vector(v);
}

wxRect tqZoom::ModelRegionToDeviceRect(const s_region& region) const
{
    return SpanOfPixels(ModelToDevicePixel(s_point(region.xmin, region.ymax)),
                        ModelToDevicePixel(s_point(region.xmax, region.ymin)));
}

s_region tqZoom::DeviceRectToModelRegion(const wxRect& r) const
{
    return s_region::from_points(DevicePixelToModel(wxPoint(r.x, r.y)),
                                 DevicePixelToModel(wxPoint(r.x + r.width - 1, r.y + r.height - 1)));
}

wxRect tqZoom::PageRectToDeviceRect(const wxRealRect& r) const
{
    return SpanOfPixels(PageToDevicePixel(s_point(ZRReal(r.x), ZRReal(r.y))),
                        PageToDevicePixel(s_point(ZRReal(r.x + r.width), ZRReal(r.y + r.height))));
}

s_region tqZoom::PickRegionAround(const s_point& p, int pixels) const
{
    const s_vector pixel = GetModelPixelSize();
    const ZRReal halfWidth = ZRReal(pixels) * pixel.x;
    const ZRReal halfHeight = ZRReal(pixels) * pixel.y;
    return s_region::from_bounds(p.x - halfWidth, p.y - halfHeight, p.x + halfWidth, p.y + halfHeight);
}

double tqZoom::GetModelScale() const
{
    return modelToPage.get_scale().Value();
}

ZRReal tqZoom::GetSizeScale() const
{
    return ZRReal(pageToDevice.get_scale().Value() / baseResolution);
}

s_vector tqZoom::GetModelPixelSize() const
{
    const s_vector d = Difference(DevicePixelToModel(wxPoint(1, 1)), DevicePixelToModel(wxPoint(0, 0)));
    return s_vector(fabs(d.x), fabs(d.y));
}

int tqZoom::ModelLengthToPixels(ZRReal length) const
{
    const double pixel = GetModelPixelSize().x.Value();
    if (pixel < 1e-8)
        return 0;
    if (!length.IsFinite())
        return TruncateToPixel(length);
    return TruncateToPixel(length.Value() / pixel);
}

ZRReal tqZoom::PixelsToModelLength(int pixels) const
{
    return ZRReal(pixels) * GetModelPixelSize().x;
}

ZRReal tqZoom::GetGridStep(int pixelsA, int pixelsB, int kind) const
{
    const ZRReal length = PixelsToModelLength(std::max(pixelsA, pixelsB));
    const double d = length.Value() / 10;
    // No step for a length the logarithm cannot take.
    if (!length.IsFinite() || !std::isfinite(d) || d <= 0)
        return ZRReal(0.0);
    return ZRReal(GridStepForLength(d, kind));
}

void tqZoom::UpdateVisibleRegion()
{
    if (!window)
        return;
    const wxSize client = window->GetClientSize();
    visibleRegion = s_region::from_points(DevicePixelToModel(wxPoint(0, 0)),
                                          DevicePixelToModel(wxPoint(client.x, client.y)));
}

void tqZoom::SetVisibleDeviceRect(const wxRect& r)
{
    visibleRegion = DeviceRectToModelRegion(r);
}

wxRect tqZoom::GetDeviceRect() const
{
    return window ? window->GetRect() : ModelRegionToDeviceRect(visibleRegion);
}

wxPoint tqZoom::GetCentrePixel() const
{
    if (!window)
        return wxPoint(0, 0);
    const wxSize client = window->GetClientSize();
    return wxPoint(client.x / 2, client.y / 2);
}

s_point tqZoom::GetWindowCentreInPage() const
{
    return DevicePixelToPage(GetCentrePixel());
}

s_point tqZoom::GetModelOriginInPage() const
{
    return ModelToPage(s_point(ZRReal(0.0), ZRReal(0.0)));
}

void tqZoom::Reset()
{
    ChangeBatch batch(this, EverythingReset);
    modelToPage = transform::make_scaling(ZRReal(12.7), ZRReal(-12.7));
    baseResolution = 1.0;
    pageToDevice = transform::make_scaling(ZRReal(1.0), ZRReal(1.0));
    physical = false;
    RestoreFromForward();
}

void tqZoom::SetDeviceResolution(int, int dpiY)
{
    ChangeBatch batch(this, EverythingReset);
    baseResolution = dpiY / 25.4;
    pageToDevice = transform::make_uniform_scaling(ZRReal(baseResolution));
    physical = true;
    RestoreFromForward();
}

void tqZoom::RestoreView(const ViewState& state)
{
    ChangeBatch batch(this, ViewSet);
    pageToDevice = state.pageToDevice;
    origin = state.origin;
    RestoreFromForward();
}

void tqZoom::RestoreTranslation(const ViewState& state)
{
    ChangeBatch batch(this, TranslationChanged);
    pageToDevice = state.pageToDevice;
    origin = state.origin;
    RestoreFromForward();
}

void tqZoom::SetPageToDevice(double pixelsPerMillimetre, const s_vector& offset)
{
    ChangeBatch batch(this, ViewSet);
    pageToDevice = transform_compose(transform::make_translation(offset),
                                     transform::make_uniform_scaling(ZRReal(pixelsPerMillimetre)));
    // The origin is kept as the page offset a pan adds.
    origin = s_vector(ZRReal(offset.x.Value() / pixelsPerMillimetre), ZRReal(offset.y.Value() / pixelsPerMillimetre));
    RestoreFromForward();
}

void tqZoom::SetupForDC(const wxDC& dc)
{
    const wxSize ppi = dc.GetPPI();
    SetDeviceResolution(ppi.x, ppi.y);
    Zoom(96.0 / ppi.y);
}

void tqZoom::Pan(const s_vector& v)
{
    ChangeBatch batch(this, TranslationChanged);
    pageToDevice = transform_compose(pageToDevice, transform::make_translation(v));
    RestoreFromForward();
    origin = s_vector(origin.x + v.x, origin.y + v.y);
}

void tqZoom::ResetOrigin()
{
    ChangeBatch batch(this, TranslationChanged);
    Pan(s_vector(ZRReal(0.0) - origin.x, ZRReal(0.0) - origin.y));
    origin = s_vector(ZRReal(0.0), ZRReal(0.0));
}

void tqZoom::SetOrigin(const s_vector& v)
{
    ResetOrigin();
    Pan(v);
}

void tqZoom::SetOriginX(double x)
{
    SetOrigin(s_vector(ZRReal(x), origin.y));
}

void tqZoom::SetOriginY(double y)
{
    SetOrigin(s_vector(origin.x, ZRReal(y)));
}

transform tqZoom::Step(StepRun& run, const transform& current, const s_point& anchor, int steps, double step)
{
    if (!run.open || !SameMap(current, run.last) || !(anchor.x == run.anchor.x && anchor.y == run.anchor.y))
    {
        run.open = true;
        run.anchor = anchor;
        run.steps = 0;
        run.start = current;
    }
    run.steps += steps;
    run.last = run.steps == 0 ? run.start
                              : transform_compose(transform_scaling_about_point(
                                                      ZRReal(FactorOfSteps(run.steps, step)), anchor),
                                                  run.start);
    return run.last;
}

void tqZoom::Zoom(double factor)
{
    ChangeBatch batch(this, ZoomChanged);
    pageToDevice = transform_compose(transform_scaling_about_point(ZRReal(factor), PointOf(GetCentrePixel())),
                                     pageToDevice);
    RestoreFromForward();
}

void tqZoom::ZoomSteps(int steps, const wxPoint& anchor)
{
    ChangeBatch batch(this, ZoomChanged);
    pageToDevice = Step(zoomRun, pageToDevice, PointOf(anchor), steps, zoomStep);
    RestoreFromForward();
}

void tqZoom::ZoomIn()
{
    ZoomSteps(1, GetCentrePixel());
}

void tqZoom::ZoomOut()
{
    ZoomSteps(-1, GetCentrePixel());
}

void tqZoom::SetView(ZRReal zoom, const s_vector& newOrigin)
{
    ChangeBatch batch(this, ViewSet);
    Zoom(zoom.Value() / GetSizeScale().Value());
    SetOrigin(newOrigin);
}

void tqZoom::CentreOn(const s_point& p)
{
    ChangeBatch batch(this, TranslationChanged);
    const s_point centre((visibleRegion.xmin + visibleRegion.xmax) * ZRReal(0.5),
                         (visibleRegion.ymin + visibleRegion.ymax) * ZRReal(0.5));
    pageToModel = transform_compose(transform::make_translation(Difference(p, centre)), pageToModel);
    RestoreFromPageToModel();
}

void tqZoom::PanModel(const s_vector& v)
{
    ChangeBatch batch(this, TranslationChanged);
    pageToModel =
        transform_compose(pageToModel, transform::make_translation(s_vector(ZRReal(0.0) - v.x, ZRReal(0.0) - v.y)));
    RestoreFromPageToModel();
}

void tqZoom::MoveModelOriginTo(const s_point& p)
{
    ChangeBatch batch(this, TranslationChanged);
    PanModel(Difference(p, GetModelOriginInPage()));
}

void tqZoom::Scale(double factor)
{
    ChangeBatch batch(this, GeometryScaleChanged);
    const s_point before = GetModelOriginInPage();
    modelToPage = transform_compose(transform::make_uniform_scaling(ZRReal(factor)), modelToPage);
    RestoreFromForward();
    MoveModelOriginTo(before);
}

void tqZoom::ScaleSteps(int steps, const s_point& pageAnchor)
{
    ChangeBatch batch(this, GeometryScaleChanged);
    modelToPage = Step(scaleRun, modelToPage, pageAnchor, steps, scaleStep);
    RestoreFromForward();
}

void tqZoom::ScaleUp()
{
    ScaleSteps(1, GetModelOriginInPage());
}

void tqZoom::ScaleDown()
{
    ScaleSteps(-1, GetModelOriginInPage());
}

bool tqZoom::SetModelScale(double s)
{
    const transform scaling = transform::make_scaling(ZRReal(s), ZRReal(-s));
    if (scaling.get_scale() == ZRReal(0.0))
        return false;
    ChangeBatch batch(this, GeometryScaleChanged);
    const s_point before = GetModelOriginInPage();
    modelToPage = scaling;
    RestoreFromForward();
    MoveModelOriginTo(before);
    return true;
}
