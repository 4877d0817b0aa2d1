#pragma once

#include "algebra/base/RefCountObject.h"
#include "numeric/s_region.h"
#include "numeric/s_vector.h"
#include "render/context/EdgeClipping.h"
#include "render/context/bzShapeSet.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/object.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

class tqValueBufferSet;
class tqEnvelopeBufferSet;
class tqImageBuffer;
class tqValueObjectPtr;
class bzMath2D;
class FormulaBox;
class SymExpression;
class ZRName;
struct DrawAttributes;

// What tells two fonts apart as a drawing context draws them, read from the
// font's own fields. The native description says the same, but building it
// is a string conversion that costs more than the measurement it would key;
// the face stands for the family, which the toolkit would look up among the
// installed families, and is kept in the bytes the native description
// holds it in, which the toolkit's face name only converts.
struct bzFontKey
{
    double points = 0;
    int style = 0;
    int weight = 0;
    bool underlined = false;
    bool struck = false;
    std::string face;

    // All fields zero and the face empty for a font that is not ok.
    static bzFontKey Of(const wxFont& font);
    bool operator==(const bzFontKey& other) const;
    bool operator<(const bzFontKey& other) const;

private:
    auto Tie() const { return std::tie(points, style, weight, underlined, struck, face); }
};

// The extents of drawn texts by the font, the text and the user scale, and
// the character sizes by the font and the user scale, as one kind of device
// measures them: the class of the device context and its resolution. The
// canvas keeps one for its paints and its measuring contexts, which measure
// the same labels and marks on every repaint and pointer move, each
// through a context made for it; a context on another kind of device
// empties it and fills it anew.
struct bzTextExtents
{
    // What an extent is kept under; a lookup borrows its parts.
    template <typename Text, typename Font>
    struct BasicKey
    {
        Font font;
        Text text;
        std::pair<double, double> scale;
    };
    using Key = BasicKey<wxString, bzFontKey>;
    using Probe = BasicKey<const wxString&, const bzFontKey&>;
    // A repaint looks up every label's extent: hashed on the text and the
    // font's size, a lookup compares strings once, not at every level of a
    // tree.
    struct Hash
    {
        using is_transparent = void;
        template <typename Text, typename Font>
        size_t operator()(const BasicKey<Text, Font>& key) const
        {
            return std::hash<std::wstring_view>()(std::wstring_view(key.text.wc_str(), key.text.length())) ^
                   std::hash<double>()(key.font.points + key.scale.first + 3 * key.scale.second);
        }
    };
    struct Equal
    {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const
        {
            return a.text == b.text && a.scale == b.scale && a.font == b.font;
        }
    };

    const wxClassInfo* device = nullptr;
    wxSize ppi{0, 0};
    std::unordered_map<Key, wxSize, Hash, Equal> extents;
    std::map<std::tuple<bzFontKey, std::pair<double, double>>, wxSize> charSizes;
};

// The drawing context through which every picture of the document is
// painted. It wraps a toolkit device context and adds three things: every
// primitive records a hit-test shape of the current pick target while a
// recording scope is open; with drawing switched off it records without
// painting; and it knows the visible part of the view in device pixels, so
// that primitives in extended-real coordinates can be clipped before they
// become pixels.
class bzDC : public wxObject
{
public:
    bzDC() = default;
    // Wraps dc without owning it.
    explicit bzDC(wxDC* wrapped) : dc(wrapped) {}
    ~bzDC() override = default;
    bzDC(const bzDC&) = delete;
    bzDC& operator=(const bzDC&) = delete;

    // Access to the wrapped context.
    wxDC* GetDC() const { return dc; }
    // A context set this way is never owned.
    void SetDC(wxDC* wrapped);
    // Owns the context and wraps it.
    void SetSharedDC(std::shared_ptr<wxDC> wrapped);
    // The canvas's caches of formulas and envelopes, replacing earlier ones.
    void SetValueBuffers(std::shared_ptr<tqValueBufferSet> buffers) { valueBuffers = std::move(buffers); }
    void SetEnvelopeBuffers(std::shared_ptr<tqEnvelopeBufferSet> buffers) { envelopeBuffers = std::move(buffers); }
    // Text extents shared with other contexts on the same kind of device,
    // in place of the context's own.
    void SetTextExtents(std::shared_ptr<bzTextExtents> shared) { textExtents = std::move(shared); }

    // Visible region.
    // visibleRect, or a very large rectangle while it has never been set.
    wxRect GetVisibleRect() const;
    // The visible rectangle grown by 50 pixels on every side, so that wide
    // pens and symbols at the border are not cut visibly.
    wxRect GetClipRect() const;
    void GetClipRegion(s_region& out) const;

    // Recording scopes: shapes drawn in nested scopes belong to the outermost
    // scope's target (or a sub-part made current on shapes).
    void BeginRecording(int target);
    // The new depth, 0 when the outermost scope ended.
    int EndRecording();

    // Clipping rectangles pushed on top of the clipping the caller had set.
    void PushClippingRect(const wxRect& r);
    void PushClippingRect(int x, int y, int width, int height);
    void PopClippingRect();

    // Forwarding to the wrapped context; only DrawLabel and Clear heed drawEnabled.
    virtual void DrawLabel(const wxString& text, const wxBitmap& bitmap, const wxRect& rect,
                           int alignment = wxALIGN_LEFT | wxALIGN_TOP, int indexAccel = -1,
                           wxRect* rectBounding = nullptr);
    virtual void Clear();
    virtual bool StartDoc(const wxString& message);
    virtual void EndDoc();
    virtual void StartPage();
    virtual void EndPage();
    virtual void SetFont(const wxFont& font);
    virtual void SetPen(const wxPen& pen);
    virtual void SetBrush(const wxBrush& brush);
    virtual void SetBackground(const wxBrush& brush);
    virtual void SetBackgroundMode(int mode);
    virtual void SetPalette(const wxPalette& palette);
    // Also empties the stack of clipping rectangles.
    virtual void DestroyClippingRegion();
    virtual wxCoord GetCharHeight() const;
    virtual wxCoord GetCharWidth() const;
    // The character width (x) and height (y) of the font on the wrapped
    // context, the context's font left as it was; the current font's for a
    // font that is not ok. Kept per font and scale until the context is
    // replaced: each measurement asks the toolkit for a text layout, and a
    // repaint asks for the same few fonts over and over.
    wxSize GetCharSizeOf(const wxFont& font);
    virtual void GetMultiLineTextExtent(const wxString& text, wxCoord* width, wxCoord* height,
                                        wxCoord* lineHeight = nullptr, const wxFont* font = nullptr) const;
    virtual bool CanDrawBitmap() const;
    virtual bool CanGetTextExtent() const;
    virtual int GetDepth() const;
    virtual wxSize GetPPI() const;
    virtual bool IsOk() const;
    virtual void SetTextForeground(const wxColour& colour);
    virtual void SetTextBackground(const wxColour& colour);
    virtual void SetMapMode(wxMappingMode mode);
    virtual void GetUserScale(double* x, double* y) const;
    virtual void SetUserScale(double x, double y);
    virtual void GetLogicalScale(double* x, double* y) const;
    virtual void SetLogicalScale(double x, double y);
    virtual void SetLogicalOrigin(wxCoord x, wxCoord y);
    virtual void SetDeviceOrigin(wxCoord x, wxCoord y);
    virtual void SetAxisOrientation(bool xLeftRight, bool yBottomUp);
    virtual void SetLogicalFunction(wxRasterOperationMode function);
    virtual void CalcBoundingBox(wxCoord x, wxCoord y);

    // Integer primitives in device pixels: drawn when drawEnabled, recorded
    // while a scope is open.
    void DrawLine(const wxPoint& a, const wxPoint& b);
    void DrawLine(int x1, int y1, int x2, int y2);
    // Negative sizes are first made positive by moving the corner.
    void DrawRectangle(const wxRect& r, bool record);
    void DrawRoundedRectangle(const wxRect& r, double radius);
    void DrawCircle(const wxPoint& centre, int r);
    void DrawCircle(int x, int y, int r);
    void DrawEllipse(const wxPoint& topLeft, const wxSize& size);
    // Recorded only with a transparent brush.
    void DrawArc(int x1, int y1, int x2, int y2, int xc, int yc);
    // Angles in degrees; recorded only when asked and with a transparent brush.
    void DrawEllipticArc(const wxPoint& topLeft, const wxSize& size, double start, double end, bool record);
    // Fewer than two points neither draw nor record.
    void DrawLines(int n, const wxPoint points[], int dx, int dy);
    void DrawLines(const wxPointList* points, int dx, int dy);
    void DrawPolygon(int n, const wxPoint points[], int dx, int dy, bool solid, wxPolygonFillMode fillStyle);
    void DrawPolygon(const wxPointList* points, int dx, int dy, bool solid, wxPolygonFillMode fillStyle);
    void DrawText(const wxString& text, int x, int y);
    void DrawBitmap(const wxBitmap& bitmap, const wxPoint& at, bool useMask);
    // Recorded before the blit; true when drawing is off.
    bool Blit(wxCoord x, wxCoord y, wxCoord width, wxCoord height, wxDC* source, wxCoord sourceX, wxCoord sourceY,
              wxRasterOperationMode function = wxCOPY, bool useMask = false, wxCoord sourceMaskX = wxDefaultCoord,
              wxCoord sourceMaskY = wxDefaultCoord);

    // Primitives in extended-real device coordinates, clipped to the clip
    // region before they become pixels. Curves whose pixel box would reach
    // beyond SafeExtent around the region are drawn as their sampled visible
    // part and recorded as the primitive they stand for.
    // The visible part of the segment, as DrawLine.
    void DrawSegment(const s_point& a, const s_point& b);
    // The circle, when any of its outline can be seen; the radius truncated.
    void DrawCircle(const s_point& centre, ZRReal radius);
    // The toolkit arc from start to end about centre.
    void DrawArc(const s_point& start, const s_point& end, const s_point& centre);
    // The text, when its box meets the clip region.
    void DrawTextAt(const wxString& text, const s_point& topLeft);
    // The arc of the ellipse in the box from the direction of start to that
    // of end about centre; a segment when the two directions nearly agree.
    void DrawEllipticArc(const wxPoint& topLeft, const wxSize& size, const s_point& start, const s_point& end,
                         const s_point& centre, bool record);
    // The curve inscribed in the box: one toolkit ellipse when it is wholly in
    // view, else the visible part of the disc filled and its visible arcs.
    void DrawConic(const s_point& topLeft, s_vector size);
    // The polygon clipped to the region; one wholly inside is passed on
    // unchanged unless clipping is switched off.
    void DrawClippedPolygon(int n, const s_point points[], int dx, int dy, bool solid,
                            wxPolygonFillMode fillStyle);
    // Every run of the polyline that lies in the region, each as DrawLines.
    void DrawClippedPolyLine(const PointSequence& points);
    // The sampled Bézier curve of the control points, filled (odd-even).
    void DrawBezier(const PointSequence& control, int steps);
    // An arrowhead at tip along dir (a unit vector): barbs length long at
    // angleDegrees to the shaft, two strokes in style 0, a filled triangle in
    // style 1, nothing in other styles.
    void DrawArrowHead(const s_point& tip, s_vector dir, double angleDegrees, int length, int style);
    // The same at a pixel, the barbs truncated to pixels and not clipped.
    void DrawArrowHead(const wxPoint& tip, s_vector dir, double angleDegrees, int length, int style);
    // The shaft from from to to with a head at to, halfWidth wide on each side
    // and length long; nothing at all when the arrow is shorter than its head.
    void DrawArrowLine(const s_point& from, const s_point& to, int style, int halfWidth, int length);
    // The same sized by the character width w: half width w, length 3w / 2.
    void DrawArrowLine(const s_point& from, const s_point& to, int style);

    // Formulas (render/formula/bzDCFormulas.cpp). Each builds its own
    // formula device and box on this context and destroys both before it
    // returns, putting the device that was current back. A drawn box is
    // recorded as a solid rectangle, so a formula is picked by its box.
    // Sets the attributes' pen, a transparent brush and the text colour
    // (left selected), draws the box and records its rectangle.
    void DrawFormulaBox(bzMath2D& display, FormulaBox& box, const DrawAttributes& attrs);
    // The value's box centred on the centre's pixel, skipped when the box and
    // the clip region do not overlap.
    void DrawFormula(const SymExpression& value, const s_point& centre, const DrawAttributes& attrs);
    void DrawFormula(const SymExpression& value, const wxPoint& centre, const DrawAttributes& attrs);
    void DrawFormulaLayout(const RefCountPtr& layout, const wxPoint& centre, const DrawAttributes& attrs);
    // The typeset name with its top-left corner at the point.
    void DrawName(const ZRName& name, const wxPoint& topLeft, const wxFont* font, const wxColour& colour);
    wxRect GetFormulaRect(const SymExpression& value, const wxPoint& anchor, const DrawAttributes& attrs);
    wxSize MeasureFormula(const SymExpression& value, const DrawAttributes& attrs);
    wxRect GetLayoutRect(const RefCountPtr& layout, const wxPoint& anchor, const DrawAttributes& attrs);
    wxSize MeasureLayout(const RefCountPtr& layout, const DrawAttributes& attrs);
    // The cached buffer of the value, released when drawn with another style;
    // a new empty one is cached when there is none. Null without a cache.
    std::shared_ptr<tqImageBuffer> GetFormulaBuffer(const tqValueObjectPtr& value,
                                                    const DrawAttributes& attrs);
    // The value's formula centred on the point, blitted from the cache when
    // possible, typeset directly otherwise.
    void DrawFormulaCentred(const tqValueObjectPtr& value, const wxPoint& centre,
                            const DrawAttributes& attrs);
    wxSize GetFormulaExtent(const tqValueObjectPtr& value, const DrawAttributes& attrs);

    // Recording without drawing.
    void RecordCircle(int x, int y, int r);
    void RecordCircleInRect(const wxRect& r);
    void RecordRectangle(int x, int y, int w, int h);
    void RecordArc(int x1, int y1, int x2, int y2, int xc, int yc);
    // The arc's end points on the circle of radius w / 2 about the rectangle's centre.
    void RecordEllipticArc(const wxRect& r, double startDegrees, double endDegrees, int penWidth);

    // The extent of the text in the wrapped context's current font, kept as
    // the character sizes are: a repaint draws the same labels again.
    wxSize TextExtentOf(const wxString& text);
    // The same in the font (the current one when it is not ok), the
    // context's font left as it was.
    wxSize TextExtentOf(const wxString& text, const wxFont& font);
    // Whether the two fonts draw alike: the same object or the same key; a
    // font that is not ok is like no other.
    static bool IsSameFont(const wxFont& a, const wxFont& b);

    // Pixel conversions: half away from zero, clamped to the int range.
    static wxPoint ToPixel(const s_point& p);
    static s_point SnapToPixel(const s_point& p);

    int recordDepth = 0;
    bool drawEnabled = true;
    bool useEnvelopeBuffers = false;
    // Set on a context that only measures: it never replaces a formula or
    // envelope the caches hold in another style, and adds a typeset formula
    // they lack, which the paints would draw the same.
    bool buffersReadOnly = false;
    bzShapeSet shapes;
    std::shared_ptr<wxDC> ownedDC;
    wxDC* dc = nullptr;
    // The extents of drawn texts, emptied when they grow large, and
    // GetCharSizeOf's sizes.
    std::shared_ptr<bzTextExtents> textExtents = std::make_shared<bzTextExtents>();
    // The wrapped context's resolution, asked once: on a window it is a
    // round trip to the display server.
    mutable wxSize ppi{0, 0};
    std::shared_ptr<tqValueBufferSet> valueBuffers;
    std::shared_ptr<tqEnvelopeBufferSet> envelopeBuffers;
    std::vector<wxRect> clipRects;
    wxRect visibleRect{0, 0, 0, 0};
    bool clipEnabled = true;
    // The parts of the wrapped context, in its user pixels and not
    // overlapping, whose pixels a drawing must give as a drawing of the
    // whole would; elsewhere it may leave them as they were. Set by the
    // paint of a changed area, which keeps only those parts; null asks for
    // every pixel.
    const std::vector<wxRect>* wantedParts = nullptr;

private:
    // The wrapped context's user scale, x and y.
    std::pair<double, double> UserScale() const;
    // What measure returns, measured with the font selected; the font
    // selected before is selected again.
    template <typename Measure>
    auto WithFont(const wxFont& font, Measure measure)
    {
        const wxFont previous = dc->GetFont();
        SetFont(font);
        const auto result = measure();
        if (previous.IsOk())
            SetFont(previous);
        return result;
    }
    // The text extents and character sizes kept for the wrapped context's
    // kind of device, emptied first when they were measured on another.
    bzTextExtents& KeptOfDevice();
    std::unordered_map<bzTextExtents::Key, wxSize, bzTextExtents::Hash, bzTextExtents::Equal>& ExtentsOfDevice()
    {
        return KeptOfDevice().extents;
    }
    // DrawText of a text whose extent in the current font is known.
    void DrawMeasuredText(const wxString& text, int x, int y, const wxSize& extent);
    // Draws a one-line text through the graphics context under the wrapped
    // context, as the toolkit would, but sizes the drawn box from the kept
    // extents instead of measuring the text again; false, and nothing
    // drawn, where the toolkit's own drawing is needed. The extent is the
    // text's in the current font.
    bool DrawTextOnGraphics(const wxString& text, int x, int y, const wxSize& extent);
    // Draws the ellipse in the box as the toolkit would, from a kept picture
    // of it on the toolkit's Cairo contexts where the box is square
    // (bzCairoDiscs); false, and nothing drawn, where the toolkit's own
    // drawing is needed.
    bool DrawCircleOnGraphics(const wxRect& box);
    // Lines and polygons drawn as the toolkit would, from kept pictures of
    // them on the toolkit's Cairo contexts (bzCairoShapes); false, and
    // nothing drawn, where the toolkit's own drawing is needed.
    bool DrawLineOnGraphics(int x1, int y1, int x2, int y2);
    bool DrawPolygonOnGraphics(int n, const wxPoint points[], int dx, int dy, wxPolygonFillMode fillStyle);
    // The same for elliptic arcs of the box, angles in degrees.
    bool DrawEllipticArcOnGraphics(const wxRect& box, double start, double end);
    // Draws a tall curve in the box by the step once for each band of whole
    // rows of the wanted parts that its outline may reach, clipped to the
    // band across the context's whole width: Cairo rasterises a curve only
    // over the rows within the clip, and a clip of whole rows across the
    // width gives them the pixels an unclipped drawing gives. False, and
    // nothing drawn, where the curve is drawn once: every pixel is wanted,
    // the curve is short, or its bands cover most of its rows.
    bool DrawInWantedBands(const wxRect& box, const std::function<void()>& draw);
    // The width of the wrapped context's pen; 1 when it has none.
    int PenWidth() const;
    // Whether the wrapped context's brush leaves shapes unfilled.
    bool HasOutlineBrush() const;
    // Sets the caller's clipping and the rectangles on the stack.
    void ApplyClipping();
    // Sends polylines to the wrapped context, clipped to the region, without
    // recording: the sampled stand-ins of curves too large for the toolkit.
    void DrawSampledRuns(const PolyLineList& runs, const s_region& region);
    // The visible part of the elliptic arc between two screen angles.
    void DrawSampledArc(const s_region& region, const s_point& centre, double rx, double ry, double start,
                        double end);
    // Fills the disc's part in the region with the current brush, without
    // recording and without an outline.
    void FillSampledDisc(const s_region& region, const s_point& centre, double radius);
    // The steps of DrawConic for a circle only partly in view.
    void DrawPartialCircle(const s_region& region, const wxRect& box, const s_point& centre, ZRReal radius);
    void DrawPartialEllipse(const s_point& centre, s_vector size);

    // The clipping box the caller had set before the first push, which a pop
    // puts back under the remaining rectangles.
    bool hasOuterClip = false;
    wxRect outerClip;
};
