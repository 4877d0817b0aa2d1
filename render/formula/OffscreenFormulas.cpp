#include "render/formula/OffscreenFormulas.h"

#include "algebra/names/ZRName.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUIObject.h"
#include "render/context/bzDC.h"
#include "render/formula/DrawAttributes.h"
#include "render/formula/bzMath2D.h"
#include "render/formula/wxGCDCEx.h"

#include <wx/dcmemory.h>
#include <wx/pen.h>

#include <map>
#include <tuple>

namespace
{
// A memory context over the bitmap set up for drawing in the colour.
void Prepare(wxMemoryDC& memory, const wxFont* font, const wxColour& colour, const wxBrush* background)
{
    if (font)
        memory.SetFont(*font);
    if (background)
        memory.SetBackground(*background);
    memory.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    memory.SetTextForeground(colour);
}

DrawAttributes AttributesOf(const wxFont* font, const wxColour& colour)
{
    DrawAttributes attributes;
    attributes.colour = colour;
    if (font)
        attributes.font = font;
    return attributes;
}
} // namespace

void DrawNameFormulaToBitmap(wxBitmap& bitmap, const ZRName& name, const wxFont* font, const wxColour& colour,
                             const wxBrush* background)
{
    const RefCountPtr layout = name.ToMUI();
    if (!AsMUIObject(layout) || !bitmap.IsOk())
        return;
    wxMemoryDC memory(bitmap);
    Prepare(memory, font, colour, background);
    bzDC dc(&memory);
    bzMath2D display(&dc, AttributesOf(font, colour));
    const MathDisplayScope scope(&display);
    MathEditSession editor(layout);
    editor.Layout(0, 0);
    if (dc.drawEnabled)
        dc.Clear();
    editor.Draw(0, 0);
    memory.SelectObject(wxNullBitmap);
}

wxSize MeasureFormulaLayout(const RefCountPtr& layout, const wxFont* font)
{
    if (!AsMUIObject(layout))
        return wxSize(0, 0);
    wxBitmap scratch(1, 1);
    wxMemoryDC memory(scratch);
    wxGCDCEx graphics(memory);
    bzDC dc(&graphics);
    bzMath2D display(&dc, AttributesOf(font, *wxBLACK));
    const MathDisplayScope scope(&display);
    MathEditSession editor(layout);
    editor.Layout(0, 0);
    const MUIObject& root = LayoutOf(editor.root);
    return wxSize(root.box.width + 1, root.box.height + 1);
}

wxSize MeasureNameFormula(const ZRName& name, const wxFont* font)
{
    // Labels measure their names on every paint, and a measurement lays the
    // name out on a graphics context of its own; the size depends on the
    // name and the font alone (GUI thread only).
    struct Key
    {
        ZRName name;
        bool hasFont;
        bzFontKey font;
    };
    struct Less
    {
        bool operator()(const Key& a, const Key& b) const
        {
            if (const int names = a.name.Compare(b.name))
                return names == 2;
            return std::tie(a.hasFont, a.font) < std::tie(b.hasFont, b.font);
        }
    };
    static std::map<Key, wxSize, Less> sizes;
    Key key{name, font != nullptr && font->IsOk(), font != nullptr ? bzFontKey::Of(*font) : bzFontKey()};
    if (const auto known = sizes.find(key); known != sizes.end())
        return known->second;
    // Names that change while dragging would otherwise pile up.
    constexpr size_t MaxNames = 4096;
    if (sizes.size() >= MaxNames)
        sizes.clear();
    const wxSize size = MeasureFormulaLayout(name.ToMUI(), font);
    // A name without a layout (no layout factory yet, or one that builds
    // none) measures nothing now but may later: only real sizes are kept.
    if (size != wxSize(0, 0))
        sizes.emplace(std::move(key), size);
    return size;
}

void DrawTextToBitmap(wxBitmap& bitmap, const wxString& text, const wxFont* font, const wxColour& colour,
                      const wxBrush* background)
{
    if (!bitmap.IsOk())
        return;
    wxMemoryDC memory(bitmap);
    Prepare(memory, font, colour, background);
    bzDC dc(&memory);
    if (dc.drawEnabled)
        dc.Clear();
    dc.DrawText(text, 0, 0);
    memory.SelectObject(wxNullBitmap);
}
