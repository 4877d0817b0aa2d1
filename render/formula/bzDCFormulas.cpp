#include "algebra/expr/SymExpression.h"
#include "algebra/names/ZRName.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqValueObjectPtr.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUIObject.h"
#include "render/context/bzDC.h"
#include "render/formula/DrawAttributes.h"
#include "render/formula/FormulaBox.h"
#include "render/formula/bzMath2D.h"
#include "render/formula/tqImageBuffer.h"
#include "render/formula/tqValueBufferSet.h"

#include <wx/brush.h>
#include <wx/pen.h>

namespace
{
// Whether two rectangles share a point, edges included, so that an empty box
// on the region still counts as in view.
bool Overlap(const wxRect& a, const wxRect& b)
{
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}
} // namespace

void bzDC::DrawFormulaBox(bzMath2D& display, FormulaBox& box, const DrawAttributes& attrs)
{
    if (drawEnabled)
    {
        wxPen pen(attrs.colour, 1, wxPENSTYLE_SOLID);
        pen.SetWidth(attrs.penWidth);
        SetPen(pen);
        SetBrush(*wxTRANSPARENT_BRUSH);
        SetTextForeground(attrs.colour);
        const wxRect r = box.GetRect();
        if (attrs.mode == 1)
            display.DrawText(box.GetText().ToStdWstring(), 0, r.x, r.y);
        else if (box.editor)
        {
            const MathDisplayScope scope = box.MakeCurrent(&display);
            box.editor->Draw(r.x, r.y);
        }
    }
    shapes.AddSolidRect(box.GetRect());
}

void bzDC::DrawFormula(const SymExpression& value, const s_point& centre, const DrawAttributes& attrs)
{
    bzMath2D display(this, attrs);
    FormulaBox box(&display, value, ToPixel(centre), 0, attrs);
    if (clipEnabled && !Overlap(box.GetRect(), GetClipRect()))
        return;
    DrawFormulaBox(display, box, attrs);
}

void bzDC::DrawFormula(const SymExpression& value, const wxPoint& centre, const DrawAttributes& attrs)
{
    bzMath2D display(this, attrs);
    FormulaBox box(&display, value, centre, 0, attrs);
    DrawFormulaBox(display, box, attrs);
}

void bzDC::DrawFormulaLayout(const RefCountPtr& layout, const wxPoint& centre, const DrawAttributes& attrs)
{
    bzMath2D display(this, attrs);
    FormulaBox box(&display, layout, centre, 0, attrs);
    DrawFormulaBox(display, box, attrs);
}

void bzDC::DrawName(const ZRName& name, const wxPoint& topLeft, const wxFont* font, const wxColour& colour)
{
    const RefCountPtr layout = name.ToMUI();
    if (!AsMUIObject(layout))
        return;
    DrawAttributes attrs;
    attrs.colour = colour;
    if (font)
        attrs.font = font;
    bzMath2D display(this, attrs);
    const MathDisplayScope scope(&display);
    MathEditSession editor(layout);
    editor.Measure();
    SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    SetBrush(*wxTRANSPARENT_BRUSH);
    if (drawEnabled)
        editor.Draw(topLeft.x, topLeft.y);
    const MUIObject& root = LayoutOf(editor.root);
    shapes.AddSolidRect(wxRect(topLeft.x, topLeft.y, root.box.width + 1, root.box.height + 1));
}

wxRect bzDC::GetFormulaRect(const SymExpression& value, const wxPoint& anchor, const DrawAttributes& attrs)
{
    bzMath2D display(this, attrs);
    return FormulaBox(&display, value, anchor, 0, attrs).GetRect();
}

wxSize bzDC::MeasureFormula(const SymExpression& value, const DrawAttributes& attrs)
{
    return GetFormulaRect(value, wxPoint(0, 0), attrs).GetSize();
}

wxRect bzDC::GetLayoutRect(const RefCountPtr& layout, const wxPoint& anchor, const DrawAttributes& attrs)
{
    bzMath2D display(this, attrs);
    return FormulaBox(&display, layout, anchor, 0, attrs).GetRect();
}

wxSize bzDC::MeasureLayout(const RefCountPtr& layout, const DrawAttributes& attrs)
{
    return GetLayoutRect(layout, wxPoint(0, 0), attrs).GetSize();
}

std::shared_ptr<tqImageBuffer> bzDC::GetFormulaBuffer(const tqValueObjectPtr& value,
                                                      const DrawAttributes& attrs)
{
    if (!valueBuffers)
        return nullptr;
    bool cached = false;
    if (attrs.mode == 0)
    {
        if (std::shared_ptr<tqImageBuffer> found = valueBuffers->Find(value.GetSerial()))
        {
            const auto* formula = dynamic_cast<tqMath2DImageBuffer*>(found.get());
            const bool sameStyle = formula && formula->HasStyle(attrs);
            if (sameStyle || !buffersReadOnly)
            {
                if (!sameStyle)
                    found->Release();
                return found;
            }
            cached = true;
        }
    }
    // A formula the cache lacks is drawn the same by a measuring context as
    // by a paint, so the measuring context keeps it for the paints too: a
    // figure just opened measures each value once, not at every measure of
    // every pass before its first paint.
    auto made = std::make_shared<tqMath2DImageBuffer>();
    if (!buffersReadOnly || (attrs.mode == 0 && !cached))
        valueBuffers->Insert(made, value);
    return made;
}

void bzDC::DrawFormulaCentred(const tqValueObjectPtr& value, const wxPoint& centre,
                              const DrawAttributes& attrs)
{
    const std::shared_ptr<tqImageBuffer> buffer = GetFormulaBuffer(value, attrs);
    if (auto* formula = dynamic_cast<tqMath2DImageBuffer*>(buffer.get()); formula && formula->IsEmpty())
        formula->Draw(value, attrs, nullptr, nullptr, nullptr);
    if (buffer && !buffer->IsEmpty())
    {
        const wxSize size = buffer->GetSize();
        buffer->BlitCopy(this, centre.x - size.x / 2, centre.y - size.y / 2);
        return;
    }
    DrawFormula(value.GetExpression(GetCurrentAngleMode()), centre, attrs);
}

wxSize bzDC::GetFormulaExtent(const tqValueObjectPtr& value, const DrawAttributes& attrs)
{
    const std::shared_ptr<tqImageBuffer> buffer = GetFormulaBuffer(value, attrs);
    if (auto* formula = dynamic_cast<tqMath2DImageBuffer*>(buffer.get()); formula && formula->IsEmpty())
        formula->Draw(value, attrs, nullptr, nullptr, nullptr);
    if (buffer && !buffer->IsEmpty())
        return buffer->GetSize();
    return MeasureFormula(value.GetExpression(GetCurrentAngleMode()), attrs);
}
