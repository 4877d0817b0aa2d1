#pragma once

#include "algebra/base/RefCountObject.h"
#include "document/items/tqItem.h"
#include "numeric/s_region.h"
#include "numeric/s_vector.h"

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>

class bzDC;
class gobject;
class tqDoc;
class tqDrawView;
class tqZoom;

// What the tools that build objects from points under the pointer share:
// the pick box, the drag threshold, drawing their previews and recording
// their commits.
namespace DrawingTools
{
// The side of the square around the pointer in which the tools pick and snap.
inline constexpr int PickPixels = 10;
// A left-button drag longer than this ends an object where it is released.
inline constexpr int DragThreshold = 5;

s_region PickBox(const tqZoom& zoom, const s_point& centre);
// The handle's engine object when it is of the kind, else null.
gobject* HoldsKind(const RefCountPtr& handle, int32_t kind);
s_point PositionOf(const RefCountPtr& point);
double PixelDistance(const tqZoom& zoom, const s_point& a, const s_point& b);
// Whether the pick box about the pixel holds the engine point.
bool Covers(const tqZoom& zoom, const wxPoint& pixel, const RefCountPtr& point);
// A left-button drag that has taken the pointer farther than the drag
// threshold from the start point captures the pointer, so the release
// still ends the object outside the canvas; true then.
bool CaptureDragAway(tqDrawView& view, const tqZoom& zoom, const wxMouseEvent& event, const RefCountPtr& start);
// Draws a temporary item that wraps an engine object with the view's image
// of its class.
void DrawWrapped(tqDrawView& view, bzDC* dc, tqZoom* zoom, const tqItemPtr& item);
// After a tool dropped what was under way: the canvas shows it gone and the
// pointer is free again.
void RepaintAndRelease(tqDrawView* view);
// One commit of a tool: the step under the label, with an update batch
// around placing the points and making the object; true when the object was
// made or found. The step is recorded when the document changed: a step
// that added points but made no object too, so that Undo takes the points
// away again, but not one that only found the object already made from the
// same points. When points were added without an object the views are
// brought up to date once the step has closed.
bool RecordCommit(tqDoc& doc, const wxString& label, const std::function<bool()>& make,
                  const std::function<int()>& addedPoints);
// Gives the tool commands the drawing tools built so far.
void InstallToolModes();
} // namespace DrawingTools
