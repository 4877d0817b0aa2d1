#include "render/images/labels/tqResultImage.h"

#include "document/properties/AngleMode.h"
#include "render/context/PixelRounding.h"
#include "render/context/bzDC.h"
#include "render/formula/OffscreenFormulas.h"

#include <algorithm>
#include <wx/intl.h>

namespace
{
// The text that stands for the value, empty when the value is a formula.
wxString ValueText(const tqResult& result)
{
    if (!result.text.empty())
        return wxString(result.text);
    switch (result.state)
    {
    case ResultStopped:
        return wxGetTranslation("(Stopped)");
    case ResultCalculating:
        return wxGetTranslation("(Calculating...)");
    default:
        return wxString();
    }
}

// The text's size in the font, or in the context's current font without one.
wxSize TextExtent(bzDC* dc, const wxString& text, const wxFont* font)
{
    return font ? dc->TextExtentOf(text, *font) : dc->TextExtentOf(text);
}
} // namespace

wxSize tqResultImage::NamePart::Draw(bzDC* dc, int x, int y, const DrawAttributes& attributes,
                                     bool draw) const
{
    if (dc == nullptr || dc->GetDC() == nullptr)
        return wxSize(0, 0);
    const bool shown = IsValueShown(options, flags);
    if ((flags & LABEL_NAME) == 0 || ((flags & LABEL_ARROW_ONLY) != 0 && !shown))
        return wxSize(0, 0);
    if (draw)
        dc->SetTextForeground(attributes.colour);

    int w = 0;
    int h = 0;
    if (!name.Text().empty() && options.IsNameShown() && (flags & LABEL_ARROW_ONLY) == 0)
    {
        if (draw)
            dc->DrawName(name, wxPoint(x, y), attributes.font, attributes.colour);
        const wxSize size = MeasureNameFormula(name, attributes.font);
        w = size.x;
        h = std::max(size.y, 0);
    }
    if (shown || (flags & LABEL_ARROW_ALWAYS) != 0)
    {
        // Signs take the size of the label's text, so its font goes first.
        if (attributes.font != nullptr)
            dc->SetFont(*attributes.font);
        const wxSize arrow = draw ? DrawGlyph(dc, x + w, y, glyph) : MeasureGlyph(dc, glyph);
        w += arrow.x + GetSpaceWidth(dc);
        h = std::max(h, arrow.y);
        if (attributes.mode == 1)
        {
            if (attributes.font != nullptr)
                dc->SetFont(*attributes.font);
            const wxSize similar =
                draw ? DrawGlyph(dc, x + w, y, GLYPH_SIMILAR) : MeasureGlyph(dc, GLYPH_SIMILAR);
            w += similar.x;
            h = std::max(h, similar.y);
        }
    }
    return wxSize(w, h);
}

bool tqResultImage::IsValueShown(const tqResultDisplayOptions& options, int flags)
{
    return (flags & LABEL_OUTPUT_WINDOW) != 0 ? options.IsShownInOutputWindow() : options.IsShownOnDiagram();
}

void tqResultImage::SetShowIntermediate(DrawAttributes& attributes, const tqResult& result)
{
    attributes.layoutFlag = result.displayOptions.Get(tqResultDisplayOptions::ShowIntermediate) ? 1 : 0;
}

int tqResultImage::GetSpaceWidth(bzDC* dc)
{
    if (dc == nullptr || dc->GetDC() == nullptr)
        return 0;
    return dc->TextExtentOf(" ").x;
}

wxSize tqResultImage::DrawValue(bzDC* dc, const tqResult& result, int x, int y,
                                const DrawAttributes& attributes, int flags, bool draw) const
{
    if (dc == nullptr || dc->GetDC() == nullptr || !IsValueShown(result.displayOptions, flags))
        return wxSize(0, 0);
    if (draw)
        PaintValue(dc, result, x, y, attributes, flags);
    const wxString text = ValueText(result);
    // A partial result is shown exactly like a complete one.
    if (text.empty())
        return dc->GetFormulaExtent(result.GetExpression(), attributes);
    return TextExtent(dc, text, attributes.font);
}

void tqResultImage::PaintValue(bzDC* dc, const tqResult& result, int x, int y, const DrawAttributes& attributes,
                               int flags) const
{
    if (dc == nullptr || dc->GetDC() == nullptr || !IsValueShown(result.displayOptions, flags))
        return;
    const wxString text = ValueText(result);
    if (text.empty())
    {
        dc->DrawFormulaCentred(result.GetExpression(), wxPoint(x, y), attributes);
        return;
    }
    const wxSize size = TextExtent(dc, text, attributes.font);
    if (attributes.font != nullptr)
        dc->SetFont(*attributes.font);
    dc->SetTextForeground(attributes.colour);
    dc->DrawText(text, x - size.x / 2, y - size.y / 2);
}

void tqResultImage::Layout(bzDC* dc, const tqResult& result, const wxPoint& anchor,
                           const DrawAttributes& attributes, int flags, const NamePart& namePart,
                           LabelLayout& layout) const
{
    if (dc == nullptr || dc->GetDC() == nullptr)
        return;
    const wxSize value = DrawValue(dc, result, 0, 0, attributes, flags, false);
    const wxSize name = namePart.Draw(dc, 0, 0, attributes, false);
    const int width = name.x + value.x;
    const int height = std::max(name.y, value.y);
    int left = anchor.x;
    int top = anchor.y;
    int centreLine = anchor.y + height / 2;
    if ((flags & LABEL_CENTRED) != 0)
    {
        left = anchor.x - width / 2;
        top = anchor.y - height / 2;
        centreLine = anchor.y;
    }
    layout.whole = wxRect(left, top, width, height);
    layout.name = wxRect(left, centreLine - name.y / 2, name.x, name.y);
    layout.value = wxRect(left + name.x, centreLine - value.y / 2, value.x, value.y);
}

tqResultImage::NamePart tqResultImage::MakeNamePart(const tqResult& result, int flags)
{
    NamePart part;
    part.flags = flags;
    part.name = result.name;
    part.options = result.displayOptions;
    part.glyph = GLYPH_IMPLIES;
    return part;
}

tqResultImage::PreparedLabel tqResultImage::PrepareLabel(bzDC* dc, const tqResult& result,
                                                         const DrawAttributes& attributes, int flags) const
{
    PreparedLabel label;
    if (dc == nullptr || dc->GetDC() == nullptr)
        return label;
    label.attributes = attributes;
    SetShowIntermediate(label.attributes, result);
    label.namePart = MakeNamePart(result, flags);
    Layout(dc, result, wxPoint(0, 0), label.attributes, flags, label.namePart, label.layout);
    label.prepared = true;
    return label;
}

wxRect tqResultImage::PreparedRect(const PreparedLabel& label, const wxPoint& anchor)
{
    return label.prepared ? wxRect(label.layout.whole.GetTopLeft() + anchor, label.layout.whole.GetSize())
                          : wxRect(0, 0, 0, 0);
}

wxRect tqResultImage::DrawPrepared(bzDC* dc, const tqResult& result, const PreparedLabel& label,
                                   const wxPoint& anchor, int flags) const
{
    if (dc == nullptr || dc->GetDC() == nullptr || !label.prepared)
        return wxRect(0, 0, 0, 0);
    const wxPen pen = dc->GetDC()->GetPen();
    const wxBrush brush = dc->GetDC()->GetBrush();
    const wxRect name(label.layout.name.GetTopLeft() + anchor, label.layout.name.GetSize());
    const wxRect value(label.layout.value.GetTopLeft() + anchor, label.layout.value.GetSize());
    label.namePart.Draw(dc, name.x, name.y, label.attributes, true);
    dc->SetPen(pen);
    dc->SetBrush(brush);
    PaintValue(dc, result, value.x + value.width / 2, value.y + value.height / 2, label.attributes, flags);
    dc->shapes.CollapseToBounds();
    return PreparedRect(label, anchor);
}

wxRect tqResultImage::DrawLabel(bzDC* dc, const tqResult& result, const wxPoint& anchor,
                                const DrawAttributes& attributes, int flags) const
{
    return DrawPrepared(dc, result, PrepareLabel(dc, result, attributes, flags), anchor, flags);
}

wxRect tqResultImage::GetLabelRect(bzDC* dc, const tqResult& result, const wxPoint& anchor,
                                   const DrawAttributes& attributes, int flags) const
{
    return PreparedRect(PrepareLabel(dc, result, attributes, flags), anchor);
}

wxSize tqResultImage::GetLabelSize(bzDC* dc, const tqResult& result, const DrawAttributes& attributes,
                                   int flags) const
{
    return GetLabelRect(dc, result, wxPoint(0, 0), attributes, flags).GetSize();
}

wxRect tqResultImage::DrawPreparedAt(bzDC* dc, const tqResult& result, const PreparedLabel& label,
                                     const s_point& point, int flags) const
{
    if (dc == nullptr)
        return wxRect(0, 0, 0, 0);
    return DrawPrepared(dc, result, label, wxPoint(RoundToPixel(point.x), RoundToPixel(point.y)), flags);
}

wxRect tqResultImage::DrawLabelAt(bzDC* dc, const tqResult& result, const s_point& point,
                                  const DrawAttributes& attributes, int flags) const
{
    return DrawPreparedAt(dc, result, PrepareLabel(dc, result, attributes, flags), point, flags);
}
