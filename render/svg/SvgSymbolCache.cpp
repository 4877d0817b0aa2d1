#include "render/svg/SvgSymbolCache.h"

#include "render/context/EdgeClipping.h"
#include "render/context/PixelRounding.h"
#include "render/context/bzDC.h"
#include "render/svg/svg_reader.h"

#include <wx/filesys.h>
#include <wx/stream.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// More pieces than any symbol needs; a guard against absurd coordinates.
constexpr int maxCurvePieces = 1024;

// The box from the store's vertices, corners in either order.
wxRealRect StoreBounds(agg::svg::svg_shape_store& store)
{
    store.arrange_orientations();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    store.bounding_rect(&x1, &y1, &x2, &y2);
    return wxRealRect(wxRealPoint(x1, y1), wxRealPoint(x2, y2));
}

void ReadCached(agg::svg::svg_shape_store& store, const wxMemoryBuffer& data)
{
    agg::svg::svg_reader reader(store);
    reader.parse_buffer(static_cast<const char*>(data.GetData()), data.GetDataLen());
}

void ReadFile(agg::svg::svg_shape_store& store, const wxString& name)
{
    agg::svg::svg_reader reader(store);
    reader.parse_file(static_cast<const char*>(name.mb_str()));
}

// Builds the polylines of one path: points mapped to pixels, a move-to
// starting a new polyline, curves flattened.
class PathPolylines
{
public:
    PathPolylines(bzDC* dc, const agg::trans_affine& own, const transform& toDevice)
        : dc(dc), own(own), toDevice(toDevice)
    {
    }
    ~PathPolylines() { Flush(); }

    void MoveTo(double x, double y)
    {
        Flush();
        start = Device(x, y);
        Add(start);
    }
    void LineTo(double x, double y) { Add(Device(x, y)); }
    void Close() { Add(start); }
    // The curve from the current point through the control points given.
    void Curve(const std::vector<s_point>& rest)
    {
        PointSequence control{current};
        control.insert(control.end(), rest.begin(), rest.end());
        const int pieces = Pieces(control);
        for (int i = 1; i <= pieces; ++i)
            Add(EvaluateBezier(control, static_cast<double>(i) / pieces));
    }
    s_point Device(double x, double y) const
    {
        own.transform(&x, &y);
        return toDevice.apply_to_point(s_point(ZRReal(x), ZRReal(y)));
    }

private:
    // Enough equal steps of the parameter that the chords stay within half a
    // pixel: the chord error is at most d (d - 1) / 8 times the largest second
    // difference of the control points, divided by the square of the steps.
    static int Pieces(const PointSequence& control)
    {
        const double d = static_cast<double>(control.size() - 1);
        double largest = 0;
        for (size_t i = 0; i + 2 < control.size(); ++i)
        {
            const double ax = (control[i].x - ZRReal(2) * control[i + 1].x + control[i + 2].x).Value();
            const double ay = (control[i].y - ZRReal(2) * control[i + 1].y + control[i + 2].y).Value();
            largest = std::max(largest, std::hypot(ax, ay));
        }
        const double steps = std::ceil(std::sqrt(d * (d - 1) / 8 * largest / 0.5));
        return std::isfinite(steps) ? std::clamp(static_cast<int>(std::min(steps, 1e6)), 1, maxCurvePieces) : 1;
    }

    void Add(const s_point& p)
    {
        current = p;
        points.Append(new wxPoint(TruncateToPixel(p.x), TruncateToPixel(p.y)));
    }
    void Flush()
    {
        dc->DrawLines(&points, 0, 0);
        points.DeleteContents(true);
        points.Clear();
        points.DeleteContents(false);
    }

    bzDC* dc;
    const agg::trans_affine& own;
    const transform& toDevice;
    wxPointList points;
    s_point start{0, 0};
    s_point current{0, 0};
};
} // namespace

std::map<wxString, SvgSymbolEntry>& SvgSymbolCache::Entries()
{
    static std::map<wxString, SvgSymbolEntry> entries;
    return entries;
}

bool IsSvgSymbolLoaded(const wxString& name)
{
    const auto& entries = SvgSymbolCache::Entries();
    const auto found = entries.find(name);
    return found != entries.end() && found->second.data.GetDataLen() != 0;
}

bool LoadSvgSymbol(const wxString& name)
{
    if (IsSvgSymbolLoaded(name))
        return false;
    wxFileSystem files;
    std::unique_ptr<wxFSFile> file(files.OpenFile(name, wxFS_READ));
    wxInputStream* stream = file ? file->GetStream() : nullptr;
    if (stream == nullptr)
        return false;
    const wxFileOffset size = stream->GetLength();
    if (size <= 0)
        return false;
    // The bytes the stream delivers, all of them or no entry.
    wxMemoryBuffer data;
    void* bytes = data.GetWriteBuf(static_cast<size_t>(size));
    if (bytes == nullptr)
        return false;
    stream->Read(bytes, static_cast<size_t>(size));
    const size_t delivered = stream->LastRead();
    data.UngetWriteBuf(delivered);
    if (delivered != static_cast<size_t>(size))
        return false;
    const wxRealRect bounds = ComputeSvgSymbolBounds(data);
    SvgSymbolEntry& entry = SvgSymbolCache::Entries()[name];
    entry.data = data;
    entry.bounds = bounds;
    return true;
}

wxRealRect GetSvgSymbolBounds(const wxString& name)
{
    if (IsSvgSymbolLoaded(name))
        return SvgSymbolCache::Entries()[name].bounds;
    agg::svg::svg_shape_store store;
    ReadFile(store, name);
    return StoreBounds(store);
}

void DrawSvgSymbol(const wxString& name, bzDC* dc, const transform& toDevice)
{
    agg::svg::svg_shape_store store;
    if (IsSvgSymbolLoaded(name))
        ReadCached(store, SvgSymbolCache::Entries()[name].data);
    else
        ReadFile(store, name);
    store.arrange_orientations();
    DrawSvgPaths(store, dc, toDevice);
}

void DrawShapePolygons(bzDC* dc, const std::vector<ShapePolygon>& polygons, const transform& toDevice,
                       bool filled)
{
    for (const ShapePolygon& polygon : polygons)
    {
        if (polygon.empty())
            continue;
        wxPointList points;
        points.DeleteContents(true);
        for (const wxRealPoint& p : polygon)
        {
            const s_point device = toDevice.apply_to_point(s_point(ZRReal(p.x), ZRReal(p.y)));
            points.Append(new wxPoint(TruncateToPixel(device.x), TruncateToPixel(device.y)));
        }
        if (filled)
            dc->DrawPolygon(&points, 0, 0, true, wxODDEVEN_RULE);
        else
            dc->DrawLines(&points, 0, 0);
    }
}

wxRealRect ComputeSvgSymbolBounds(const wxMemoryBuffer& data)
{
    agg::svg::svg_shape_store store;
    ReadCached(store, data);
    return StoreBounds(store);
}

void DrawSvgPaths(agg::svg::svg_shape_store& store, bzDC* dc, const transform& toDevice)
{
    const agg::path_storage& vertices = store.vertices();
    for (unsigned p = 0; p < store.path_count(); ++p)
    {
        PathPolylines polylines(dc, store.path_attributes(p).transform, toDevice);
        for (unsigned i = store.path_attributes(p).index; i < vertices.total_vertices(); ++i)
        {
            double x = 0, y = 0;
            const unsigned command = vertices.vertex(i, &x, &y);
            if (agg::is_stop(command))
                break;
            if (agg::is_move_to(command))
                polylines.MoveTo(x, y);
            else if (agg::is_line_to(command))
                polylines.LineTo(x, y);
            else if (agg::is_curve(command))
            {
                // A quadratic curve keeps two vertices, a cubic three.
                const unsigned count = command == agg::path_cmd_curve3 ? 2 : 3;
                std::vector<s_point> rest;
                for (unsigned k = 0; k < count && i + k < vertices.total_vertices(); ++k)
                {
                    vertices.vertex(i + k, &x, &y);
                    rest.push_back(polylines.Device(x, y));
                }
                i += static_cast<unsigned>(rest.size()) - 1;
                polylines.Curve(rest);
            }
            else if (agg::is_close(command))
                polylines.Close();
        }
    }
}
