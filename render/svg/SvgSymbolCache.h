#pragma once

#include "numeric/transform.h"
#include "render/context/wxRealRect.h"

#include <wx/buffer.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <map>
#include <vector>

class bzDC;

namespace agg::svg
{
class svg_shape_store;
}

// One cached symbol: the file's bytes and the bounding rectangle of its
// picture in the SVG's own units.
struct SvgSymbolEntry
{
    wxMemoryBuffer data;
    wxRealRect bounds;
};

// The process-wide cache of SVG symbols by name (a location of the toolkit's
// virtual file system, compared exactly). Entries are made only by a complete
// load and never removed; the cache keeps bytes and bounds, never parsed
// paths, which every drawing reads again. GUI thread only.
class SvgSymbolCache
{
public:
    static std::map<wxString, SvgSymbolEntry>& Entries();
};

// A caller-built polygon of the force and torque images, in their shape units.
using ShapePolygon = std::vector<wxRealPoint>;

// Whether the name has an entry with bytes.
bool IsSvgSymbolLoaded(const wxString& name);
// Reads the resource into the cache and computes its bounds; true only when
// this call loaded it. A missing, empty or short resource makes no entry; a
// malformed one raises the reader's error and makes none either.
bool LoadSvgSymbol(const wxString& name);
// The cached bounds, or those of the plain file at that name.
wxRealRect GetSvgSymbolBounds(const wxString& name);
// Draws the picture through toDevice with the dc's current pen.
void DrawSvgSymbol(const wxString& name, bzDC* dc, const transform& toDevice);
// Draws each polygon with at least one point, filled (odd-even) or as a
// polyline, mapped by toDevice and truncated to pixels.
void DrawShapePolygons(bzDC* dc, const std::vector<ShapePolygon>& polygons, const transform& toDevice,
                       bool filled);

// The box of all vertices of the SVG text, each path through its transform;
// origin (0, 0) and size (1, 1) for a picture without vertices.
wxRealRect ComputeSvgSymbolBounds(const wxMemoryBuffer& data);
// Draws every sub-path as an open polyline (curves flattened within half a
// pixel), mapped by its path's transform and then toDevice.
void DrawSvgPaths(agg::svg::svg_shape_store& store, bzDC* dc, const transform& toDevice);
