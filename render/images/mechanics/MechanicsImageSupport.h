#pragma once

// What the mechanics images share: their value labels pushed clear of the
// symbol they belong to, the frame around a value being edited, the
// symbolic requests their targets carry and the rotation that lays a symbol
// along a screen direction.

#include "document/items/tqItem.h"
#include "document/results/tqResult.h"
#include "numeric/s_vector.h"
#include "numeric/transform.h"
#include "render/formula/DrawAttributes.h"

#include <memory>
#include <wx/gdicmn.h>
#include <wx/string.h>

class SymExpression;
class bzDC;
class tqEditRequest;
class tqItemImage;
class tqResultImage;
class tqZoom;

namespace MechanicsImages
{
// The value as a complete result with the default display options.
tqResult CompleteResult(const SymExpression& value);

// The unit vector of a device vector; a zero vector gives (1, 0), so a
// symbol without a direction lies along the screen's x axis.
s_vector UnitOrX(const s_vector& v);

// Translation to at, uniform scaling by size and the rotation that turns
// (1, 0) onto the unit vector u, applied in the reverse order.
transform PlaceSymbol(const s_point& at, double size, const s_vector& u);

// Where a value label goes and the box it fills, icon included.
struct PushedLabel
{
    s_point centre;
    wxRect box;
};

// Lays out the result's label (the image's label flags, centred) so that it
// stands clear of a symbol: its centre lies along the unit direction at the
// distance clear plus half the label's diagonal from the anchor, moved by
// the device offset. The box is placed there and the kind icon laid out
// after it; nothing is drawn yet.
PushedLabel PushLabel(tqItemImage& image, const tqResultImage& label, bzDC* dc, tqItem* item,
                      const tqResult& result, const DrawAttributes& attributes, const s_point& anchor,
                      const s_vector& direction, int clear, const s_vector& offset);

// The rounded frame margin pixels outside the box, corners of radius
// margin, in the context's current pen and brush. It only marks the value
// being edited: it is painted only while drawing is on and never recorded
// for picking.
void DrawEditFrame(bzDC* dc, const wxRect& box, int margin);

// A request to edit a symbolic value in place over the bounds.
std::shared_ptr<tqEditRequest> MakeSymbolicRequest(const tqItemWeakPtr& item, const wxRect* bounds,
                                                   const wxString& text, int valueIndex);

// Where a torque or moment acts on its line-like body, in model
// coordinates: a segment whose two ends are known at their midpoint, along
// the segment, whose vector it keeps; any other straight item at its own
// position along its direction, with no segment vector; anything else at
// the origin with no direction.
struct BodyPlace
{
    s_point centre{0, 0};
    s_vector direction{0, 0};
    s_vector segment{0, 0};
};
BodyPlace PlaceOnBody(const tqItem* body);

// The value written as the in-place editor reads it; empty for no value.
wxString ValueText(const SymExpression& value);
} // namespace MechanicsImages
