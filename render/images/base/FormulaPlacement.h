#pragma once

#include "algebra/base/RefCountObject.h"
#include "numeric/s_vector.h"

#include <wx/gdicmn.h>

class bzDC;
struct DrawAttributes;

// Placing a formula layout around a device point, as every value text does.
// Without a flag the point is the box's top-left corner.
// The point is the box's centre.
constexpr int FormulaCentred = 2;
// The point is the left end of the box's middle line.
constexpr int FormulaAnchorLeftMiddle = 4;

// Lays the formula out on a formula device over the context and, when asked,
// draws it there, recording its box as a solid rectangle under the current
// sub-part. Answers the box: one pixel wider and higher than the layout.
// Sets the attributes' mode to 0 and precision to 15, and leaves them so.
// An empty rectangle, and nothing drawn, without a context or a layout.
wxRect DrawFormulaAt(bzDC* dc, const RefCountPtr& layout, const wxPoint& at, DrawAttributes& attributes,
                     int flags, bool draw = true);
// The box DrawFormulaAt would draw, drawing nothing.
wxRect MeasureFormulaAt(bzDC* dc, const RefCountPtr& layout, const wxPoint& at, DrawAttributes& attributes,
                        int flags);
// The size of that box.
wxSize MeasureFormulaSize(bzDC* dc, const RefCountPtr& layout, DrawAttributes& attributes);
// DrawFormulaAt at the pixel of a point in extended-real device coordinates,
// rounded half away from zero.
wxRect DrawFormulaAtPoint(bzDC* dc, const RefCountPtr& layout, const s_point& at, DrawAttributes& attributes,
                          int flags);
