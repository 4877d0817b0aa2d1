#include "render/images/base/FormulaPlacement.h"

#include "mathlayout/layout/MUIObject.h"
#include "render/context/bzDC.h"
#include "render/formula/DrawAttributes.h"
#include "render/formula/FormulaBox.h"
#include "render/formula/bzMath2D.h"

namespace
{
// The centre of a box of the size placed at the point by the flags.
wxPoint BoxCentre(const wxPoint& at, const wxSize& size, int flags)
{
    if (flags & FormulaCentred)
        return at;
    if (flags & FormulaAnchorLeftMiddle)
        return wxPoint(at.x + size.x / 2, at.y);
    return wxPoint(at.x + size.x / 2, at.y + size.y / 2);
}
} // namespace

wxRect DrawFormulaAt(bzDC* dc, const RefCountPtr& layout, const wxPoint& at, DrawAttributes& attributes,
                     int flags, bool draw)
{
    if (!dc || !dc->GetDC() || !AsMUIObject(layout))
        return wxRect(0, 0, 0, 0);
    // Value texts are typeset formulas with every digit the value has.
    attributes.mode = 0;
    attributes.precision = 15;
    bzMath2D display(dc, attributes);
    display.ready = 0;
    FormulaBox box(&display, layout, wxPoint(0, 0), 1, attributes);
    const wxSize size(box.width, box.height);
    const wxPoint centre = BoxCentre(at, size, flags);
    box.Place(size, centre, 0);
    const wxRect rect(centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y);
    if (draw)
        dc->DrawFormulaBox(display, box, attributes);
    return rect;
}

wxRect MeasureFormulaAt(bzDC* dc, const RefCountPtr& layout, const wxPoint& at, DrawAttributes& attributes,
                        int flags)
{
    return DrawFormulaAt(dc, layout, at, attributes, flags, false);
}

wxSize MeasureFormulaSize(bzDC* dc, const RefCountPtr& layout, DrawAttributes& attributes)
{
    return MeasureFormulaAt(dc, layout, wxPoint(0, 0), attributes, 0).GetSize();
}

wxRect DrawFormulaAtPoint(bzDC* dc, const RefCountPtr& layout, const s_point& at, DrawAttributes& attributes,
                          int flags)
{
    return DrawFormulaAt(dc, layout, bzDC::ToPixel(at), attributes, flags);
}
