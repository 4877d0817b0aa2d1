#include "dialogs/properties/tqStyleEnumProperties.h"

#include "dialogs/properties/StyleLabels.h"
#include "render/formula/wxGCDCEx.h"

#include <memory>
#include <wx/dcmemory.h>
#include <wx/settings.h>

namespace
{
const wxSize WidePreview(48, 16);
const wxSize PointPreview(17, 17);

// The drop-down list draws the samples on the button face, as the grid's
// own editors do.
void PaintBackground(wxDC& dc, const wxRect& rect)
{
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(rect);
}

int MiddleRow(const wxRect& rect)
{
    return (2 * rect.y + rect.height - 1) / 2;
}
} // namespace

tqStyleEnumProperty::tqStyleEnumProperty(const wxString& label, const wxString& name,
                                         const wxChar* const* labels, const long* values, int value)
    : wxEnumProperty(label, name, labels, values, value)
{
}

tqStyleEnumProperty::~tqStyleEnumProperty() = default;

wxSize tqStyleEnumProperty::OnMeasureImage(int item) const
{
    const wxSize preview = GetPreviewSize();
    if (item < 0)
        return wxSize(0, preview.y);
    return preview;
}

void tqStyleEnumProperty::OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paintData)
{
    if (paintData.m_choiceItem < 0)
    {
        paintData.m_drawnWidth = 0;
        return;
    }
    PaintPreview(dc, rect, GetChoices().GetValue(paintData.m_choiceItem));
}

tqFillStyleProperty::tqFillStyleProperty(const wxString& label, const wxString& name, int value)
    : tqStyleEnumProperty(label, name, (InitFillStyleLabels(), GetFillStyleLabels()), FillStyleValues, value)
{
}

wxSize tqFillStyleProperty::GetPreviewSize() const
{
    return WidePreview;
}

void tqFillStyleProperty::PaintPreview(wxDC& dc, const wxRect& rect, long value)
{
    dc.DrawRectangle(rect);
    dc.SetBrush(wxBrush(*wxBLACK, static_cast<wxBrushStyle>(value)));
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(rect);
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
}

tqLineThicknessProperty::tqLineThicknessProperty(const wxString& label, const wxString& name, int value)
    : tqStyleEnumProperty(label, name, (InitLineThicknessLabels(), GetLineThicknessLabels()),
                          LineThicknessValues, value)
{
}

wxSize tqLineThicknessProperty::GetPreviewSize() const
{
    return WidePreview;
}

void tqLineThicknessProperty::PaintPreview(wxDC& dc, const wxRect& rect, long value)
{
    PaintBackground(dc, rect);
    const int width = static_cast<int>(value);
    const int row = MiddleRow(rect) + width / 2;
    dc.SetPen(wxPen(*wxBLACK, width, wxPENSTYLE_SOLID));
    dc.DrawLine(rect.x, row, rect.x + rect.width - 1, row);
    dc.SetPen(wxNullPen);
}

tqLineStyleProperty::tqLineStyleProperty(const wxString& label, const wxString& name, int value)
    : tqStyleEnumProperty(label, name, (InitLineStyleLabels(), GetLineStyleLabels()), LineStyleValues, value)
{
}

wxSize tqLineStyleProperty::GetPreviewSize() const
{
    return WidePreview;
}

void tqLineStyleProperty::PaintPreview(wxDC& dc, const wxRect& rect, long value)
{
    PaintBackground(dc, rect);
    const int row = MiddleRow(rect);
    dc.SetPen(wxPen(*wxBLACK, 1, static_cast<wxPenStyle>(value)));
    dc.DrawLine(rect.x, row, rect.x + rect.width - 1, row);
    dc.SetPen(wxNullPen);
}

tqPointSizeProperty::tqPointSizeProperty(const wxString& label, const wxString& name, int value)
    : tqStyleEnumProperty(label, name, GetPointSizeLabels(), PointSizeValues, value)
{
}

wxSize tqPointSizeProperty::GetPreviewSize() const
{
    return PointPreview;
}

// The disc is drawn anti-aliased where the context allows it: over a memory
// context through a graphics-context one.
void tqPointSizeProperty::PaintPreview(wxDC& dc, const wxRect& rect, long value)
{
    std::unique_ptr<wxGCDCEx> smooth;
    if (auto* memory = dynamic_cast<wxMemoryDC*>(&dc))
        smooth = std::make_unique<wxGCDCEx>(*memory);
    wxDC& target = smooth ? static_cast<wxDC&>(*smooth) : dc;
    PaintBackground(target, rect);
    const int radius = static_cast<int>(value);
    const int centreX = (2 * rect.x + rect.width - 1) / 2;
    const int centreY = MiddleRow(rect);
    target.SetPen(*wxBLACK_PEN);
    target.SetBrush(*wxBLACK_BRUSH);
    target.DrawEllipse(centreX - radius, centreY - radius, 2 * radius, 2 * radius);
    target.SetPen(wxNullPen);
    target.SetBrush(wxNullBrush);
}
