#pragma once

#include "algebra/numbers/ZRReal.h"
#include "document/items/tqViewTransform.h"
#include "numeric/s_region.h"
#include "numeric/s_vector.h"
#include "numeric/transform.h"
#include "render/context/wxRealRect.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

#include <memory>
#include <vector>

// The view transform of one drawing view, between model coordinates (the
// figure's units, y up), page coordinates (unzoomed view units, y down, where
// boxes are placed) and device coordinates (pixels, y down). Scaling the
// geometry changes model-to-page only; zooming changes page-to-device and
// enlarges everything. All six transforms are kept up to date after every
// change, so each conversion is one application of a stored transform.
// Listeners hear once per outermost batch of changes which kinds happened.
class tqZoom : public tqViewTransform
{
public:
    // Change flags.
    static constexpr int TranslationChanged = 1;
    static constexpr int ZoomChanged = 2;
    static constexpr int ViewSet = 3;
    static constexpr int GeometryScaleChanged = 4;
    static constexpr int EverythingReset = 7;

    // The steps of one zoom and one scale command: 1 / sqrt 2 each.
    static constexpr double zoomStep = 0.70710678118654752440;
    static constexpr double scaleStep = 0.70710678118654752440;

    // A listener, held by shared pointers that delete it by its own type.
    class Handler
    {
    public:
        virtual void OnZoomChanged(int flags) = 0;

    protected:
        ~Handler() = default;
    };

    // The scope of one change: listeners are told when the outermost scope closes.
    class ChangeBatch
    {
    public:
        ChangeBatch(tqZoom* zoom, int flags);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        tqZoom* zoom;
    };

    // Copies share the listeners of their source.
    explicit tqZoom(wxWindow* window = nullptr);

    // Listeners have no removal: one disappears with its last shared pointer.
    void AddHandler(const std::shared_ptr<Handler>& handler);

    // Points.
    s_point ModelToPage(const s_point& p) const override;
    s_point PageToModel(const s_point& p) const override;
    // Each coordinate rounded to a whole device pixel, halves up.
    s_point ModelToDevice(const s_point& p) const;
    wxPoint ModelToDevicePixel(const s_point& p) const;
    // Unrounded.
    s_point ModelToDeviceUnrounded(const s_point& p) const;
    s_point DevicePixelToModel(const wxPoint& p) const;
    wxPoint PageToDevicePixel(const s_point& p) const override;
    s_point DevicePixelToPage(const wxPoint& p) const;

    // Vectors: the linear parts only.
    s_vector ModelVectorToDevice(const s_vector& v) const;
    wxSize ModelVectorToDevicePixels(const s_vector& v) const;
    s_vector DeviceOffsetToModel(const wxSize& offset) const;
    s_vector DeviceVectorToModel(const s_vector& v) const;
    wxSize PageVectorToDevicePixels(const s_vector& v) const;
    s_vector DeviceOffsetToPage(const wxSize& offset) const;
    s_vector ModelVectorToPage(const s_vector& v) const;
    s_vector PageVectorToModel(const s_vector& v) const;

    // Rectangles and regions.
    wxRect ModelRegionToDeviceRect(const s_region& region) const;
    s_region DeviceRectToModelRegion(const wxRect& r) const;
    wxRect PageRectToDeviceRect(const wxRealRect& r) const;
    // The model box of pixels model pixels on each side of the point.
    s_region PickRegionAround(const s_point& p, int pixels) const;

    // Lengths and scales.
    // Page units per model unit.
    double GetModelScale() const;
    // The zoom factor: what sizes given in points or unzoomed pixels are multiplied by.
    ZRReal GetSizeScale() const;
    s_vector GetModelPixelSize() const;
    int ModelLengthToPixels(ZRReal length) const;
    ZRReal PixelsToModelLength(int pixels) const;
    // The spacing of grid lines and ticks for kind 0 (degrees), 1 (radians
    // by halving), 2 (decimal) or 3 (radians by sixths).
    ZRReal GetGridStep(int pixelsA, int pixelsB, int kind) const;

    // Visible area and window.
    const s_region& GetVisibleRegion() const { return visibleRegion; }
    void UpdateVisibleRegion();
    void OnResize() { UpdateVisibleRegion(); }
    void SetVisibleDeviceRect(const wxRect& r);
    // Puts back a region GetVisibleRegion gave, bit for bit.
    void SetVisibleRegion(const s_region& region) { visibleRegion = region; }
    wxRect GetDeviceRect() const;
    // The centre pixel of the window's client area, (0, 0) without a window.
    wxPoint GetCentrePixel() const;
    s_point GetWindowCentreInPage() const;
    const s_vector& GetOrigin() const { return origin; }
    s_point GetModelOriginInPage() const;
    bool IsPhysical() const { return physical; }

    // Changes.
    void Reset();
    void SetDeviceResolution(int dpiX, int dpiY);
    void SetupForDC(const wxDC& dc);
    void Pan(const s_vector& v);
    void ResetOrigin();
    void SetOrigin(const s_vector& v);
    void SetOriginX(double x);
    void SetOriginY(double y);
    // Zooming keeps the page point under the centre pixel where it is.
    void Zoom(double factor);
    // Zooms by steps whole zoom steps (in when positive), keeping the page
    // point under the device pixel where it is. Steps about one pixel keep
    // their count, so a step and its inverse give back the same transform.
    void ZoomSteps(int steps, const wxPoint& anchor);
    void ZoomIn();
    void ZoomOut();
    void SetView(ZRReal zoom, const s_vector& newOrigin);
    void CentreOn(const s_point& p);
    void PanModel(const s_vector& v);
    void MoveModelOriginTo(const s_point& p);
    // Scaling keeps the model origin's page position.
    void Scale(double factor);
    // Scales the geometry by steps whole scale steps (up when positive),
    // keeping the model point drawn at the page point there; exact when
    // undone about the same point, as for zooming.
    void ScaleSteps(int steps, const s_point& pageAnchor);
    void ScaleUp();
    void ScaleDown();
    // False, and nothing changes, for a scale of absolute value 1e-6 or less.
    bool SetModelScale(double s);

    // Device pixels per page millimetre at zoom 1: the screen's resolution
    // over 25.4 once set up for a device, else 1.
    double GetBasePixelsPerMillimetre() const { return baseResolution; }
    // Page to device as pixels per millimetre and the device pixel of the
    // page's origin, the model's place on the page kept: an off-screen
    // rendering sets it and puts the saved view back afterwards.
    struct ViewState
    {
        transform pageToDevice;
        s_vector origin{ZRReal(0.0), ZRReal(0.0)};
    };
    ViewState SaveView() const { return {pageToDevice, origin}; }
    void RestoreView(const ViewState& state);
    // RestoreView for a state that differs from the present one by a pan
    // alone: the listeners hear of a translation, and keep what only a
    // change of scale would make stale.
    void RestoreTranslation(const ViewState& state);
    void SetPageToDevice(double pixelsPerMillimetre, const s_vector& offset);

private:
    // Repeated steps of one size about one fixed point: the transform as it
    // was before the first of them and the count taken since, so that each
    // step is worked out afresh from them instead of from its predecessor's
    // rounded result. Another change of the transform, or another point,
    // starts a new run.
    struct StepRun
    {
        bool open = false;
        s_point anchor{ZRReal(0.0), ZRReal(0.0)};
        int steps = 0;
        transform start;
        transform last;
    };
    // The transform after steps more steps about the anchor (a point of the
    // transform's target coordinates), which stays where it is.
    static transform Step(StepRun& run, const transform& current, const s_point& anchor, int steps, double step);

    void OpenBatch(int flags);
    void CloseBatch();
    void PruneListeners();
    // Restore the invariants after model-to-page or page-to-device changed.
    void RestoreFromForward();
    // Restore them after page-to-model changed.
    void RestoreFromPageToModel();
    void RestoreComposites();

    wxWindow* window = nullptr;
    bool physical = false;
    transform modelToPage;
    transform pageToDevice;
    transform deviceToPage;
    transform pageToModel;
    transform modelToDevice;
    transform deviceToModel;
    s_region visibleRegion;
    double baseResolution = 1.0;
    s_vector origin{ZRReal(0.0), ZRReal(0.0)};
    StepRun zoomRun;
    StepRun scaleRun;
    unsigned pendingFlags = 0;
    int batchDepth = 0;
    std::vector<std::weak_ptr<Handler>> listeners;
};
