#include "render/images/labels/tqMechanicsMeasureImages.h"

#include "document/core/tqItemLock.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/tqRelationItems.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/transform/tqZoom.h"

#include <array>
#include <wx/brush.h>
#include <wx/pen.h>

namespace
{
// The arrow's height and head width over its unit, twice the character
// width.
constexpr double ArrowHeight = 1.5383884176;
constexpr double ArrowHeadWidth = 1.61803399;

// The measure's result as its label shows it, with the item's text style
// in the measure's value mode.
struct MeasureLabel
{
    tqResult result;
    DrawAttributes attributes;
};

template <class Measure> MeasureLabel MakeMeasureLabel(Measure& measure, tqZoom* zoom)
{
    MeasureLabel made{measure.GetResult(), MakeTextStyle(&measure, zoom)};
    made.attributes.mode = measure.GetCalculationMode();
    return made;
}

// The seven corners of the block arrow, tip first: it points up, its axis
// half a head width left of the label's left edge, its tip half its height
// below the anchor's device point; sized by the character width.
std::array<s_point, 7> ArrowCorners(int labelLeft, const s_point& anchor, int charWidth)
{
    const double unit = 2.0 * charWidth;
    const double a = ArrowHeight * unit;
    const double b = ArrowHeadWidth * unit;
    const double x0 = labelLeft - 0.5 * b;
    const double y0 = anchor.y.Value() + a / 2;
    const auto at = [&](double dx, double dy) { return s_point(ZRReal(x0 + dx), ZRReal(y0 + dy)); };
    return {at(0, 0),        at(0.4 * b, 0.4 * a),  at(0.2 * b, 0.4 * a), at(0.2 * b, a),
            at(-0.2 * b, a), at(-0.2 * b, 0.4 * a), at(-0.4 * b, 0.4 * a)};
}

// Where the measure's label hangs, in model coordinates: on its first
// parent's place (an attached item's or an incidence's) moved by its own.
s_point MeasureAnchor(const tqAttachedItem& measure)
{
    const s_point own = measure.GetAttachPoint(0);
    const tqItemPtr parent = measure.GetParent(0).lock();
    if (const auto* attached = dynamic_cast<const tqAttachedItem*>(parent.get()))
        return s_point(s_vector_add(attached->GetAttachPoint(0), own));
    if (const auto* incidence = dynamic_cast<const tqIncidence*>(parent.get()))
    {
        s_point location(0, 0);
        ZRReal parameter(0);
        if (!incidence->GetPointPosition(location, parameter))
            return s_point(0, 0);
        return s_point(s_vector_add(location, own));
    }
    return own;
}

} // namespace

void tqMechanicsMeasureImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    DrawMeasure(dc, zoom, item, 4);
}

void tqMechanicsMeasureImage::DrawMeasure(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, int category)
{
    const tqItemLockOf<tqMechanicsMeasure> measure(item);
    if (!dc || !dc->GetDC() || !zoom || !measure)
        return;
    const tqDCStateScope state(dc);
    const MeasureLabel shown = MakeMeasureLabel(*measure.Get(), zoom);
    const int flags = GetLabelFlags();
    const s_point anchor = MeasureAnchor(*measure.Get());

    dc->shapes.SetTarget(1);
    const wxPoint pixel = zoom->ModelToDevicePixel(anchor);
    const s_point device = zoom->ModelToDevice(anchor);
    dc->SetPen(*wxBLACK_PEN);
    const int charWidth = GetItemCharWidth(dc, zoom, measure.Get());

    // The icon goes right of the label, so the arrow keeps its place.
    wxRect box = label.GetLabelRect(dc, shown.result, pixel, shown.attributes, flags);
    LayoutIcon(dc, measure.Get(), &box);

    const std::array<s_point, 7> corners = ArrowCorners(box.x, device, charWidth);
    dc->SetBrush(wxBrush(measure->GetDisplayProperties().GetLineColour(category), wxBRUSHSTYLE_SOLID));
    dc->DrawClippedPolygon(static_cast<int>(corners.size()), corners.data(), 0, 0, true, wxODDEVEN_RULE);

    // The label's collapse makes arrow, icon and label one pick rectangle.
    label.DrawLabelAt(dc, shown.result, device, shown.attributes, flags);
}

std::shared_ptr<tqItemTarget> tqMechanicsMeasureImage::CreateTarget(const tqItemWeakPtr& item,
                                                                    const wxRect* bounds, int)
{
    return tqItemLockOf<tqMechanicsMeasure>(item) ? MakeOutputNameTarget(item, bounds) : nullptr;
}

void tqResultantAccelerationImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    DrawMeasure(dc, zoom, item);
}

void tqResultantAccelerationImage::DrawMeasure(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqResultantAcceleration> measure(item);
    if (!dc || !dc->GetDC() || !zoom || !measure)
        return;
    const tqDCStateScope state(dc);
    const MeasureLabel shown = MakeMeasureLabel(*measure.Get(), zoom);

    s_point anchor(0, 0);
    const tqItemPtr parent = measure->GetParent(0).lock();
    if (const auto* mass = dynamic_cast<const tqAttachedItem*>(parent.get()))
        anchor = s_point(s_vector_add(mass->GetAttachPoint(0), measure->GetAttachPoint(0)));

    dc->shapes.SetTarget(1);
    const wxPoint pixel = zoom->ModelToDevicePixel(anchor);
    dc->SetPen(*wxBLACK_PEN);
    DrawArrowLabel(dc, pixel.x, pixel.y, shown.result, shown.attributes);
}

void tqResultantAccelerationImage::DrawArrowLabel(bzDC* dc, int x, int y, const tqResult& result,
                                                  const DrawAttributes& attributes) const
{
    const wxString arrow(wchar_t(0x2192));
    const wxSize size = dc->GetDC()->GetTextExtent(arrow);
    dc->DrawText(arrow, x, y);
    dc->DrawText(arrow, x - size.x / 4, y);
    label.DrawLabel(dc, result, wxPoint(x + size.x, y), attributes, GetLabelFlags());
}

std::shared_ptr<tqItemTarget> tqResultantAccelerationImage::CreateTarget(const tqItemWeakPtr& item,
                                                                         const wxRect* bounds, int)
{
    return tqItemLockOf<tqResultantAcceleration>(item) ? MakeOutputNameTarget(item, bounds) : nullptr;
}
