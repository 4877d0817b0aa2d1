#include "render/formula/tqImageBuffer.h"

#include "algebra/expr/SymExpression.h"
#include "document/images/wxImageEx.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqValueObjectPtr.h"
#include "render/context/CairoPictures.h"
#include "render/formula/DrawAttributes.h"
#include "render/formula/bzMath2D.h"
#include "render/formula/wxGCDCEx.h"

#include <algorithm>
#include <cairo.h>
#include <wx/graphics.h>
#include <wx/utils.h>

namespace
{
// Every picture is drawn on the same kind of context, and the formulas of
// a figure share their glyphs: one store of the texts' extents serves them
// all, so that each glyph is measured once, not in every picture.
const std::shared_ptr<bzTextExtents>& PictureTextExtents()
{
    static const auto shared = std::make_shared<bzTextExtents>();
    return shared;
}
} // namespace

tqImageBuffer::tqImageBuffer()
{
    dc.SetTextExtents(PictureTextExtents());
}

tqImageBuffer::~tqImageBuffer()
{
    tqImageBuffer::Release();
}

void tqImageBuffer::FinishDrawing()
{
    dc.SetDC(memoryDC.get());
    graphicsDC.reset();
}

bool tqImageBuffer::BlendOnGraphics(bzDC& target, int x, int y)
{
    wxDC* dc = target.GetDC();
    wxGraphicsContext* graphics = dc ? dc->GetGraphicsContext() : nullptr;
    if (!graphics || graphics->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() ||
        bitmap->GetScaleFactor() != 1)
        return false;
    auto* cairo = static_cast<cairo_t*>(graphics->GetNativeContext());
    if (!cairo)
        return false;
    if (!kept)
    {
        // The bitmap laid over transparency as the toolkit's blit lays it,
        // a copy of the memory context's bitmap drawn by a graphics context:
        // the picture holds the very pixels that blit lays over the target.
        const wxRect whole(wxPoint(0, 0), GetSize());
        const wxBitmap copy = memoryDC->GetAsBitmap(&whole);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, whole.width, whole.height);
        cairo_t* picture = cairo_create(surface);
        {
            const std::unique_ptr<wxGraphicsContext> drawing(
                wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(picture));
            if (drawing && copy.IsOk())
            {
                // A plain blit leaves a mask the bitmap has unused.
                wxBitmap drawn(copy);
                if (type == 0 && drawn.GetMask())
                    drawn.SetMask(nullptr);
                drawing->DrawBitmap(drawn, 0, 0, whole.width, whole.height);
            }
        }
        cairo_destroy(picture);
        kept = std::make_shared<bzKeptPicture>(surface);
    }
    if (!kept->CompositeOnImage(cairo, x, y))
        return false;
    const wxSize size = GetSize();
    dc->CalcBoundingBox(x, y);
    dc->CalcBoundingBox(x + size.x, y + size.y);
    return true;
}

void tqImageBuffer::Render()
{
    if (!memoryDC || !bitmap || type == 0)
        return;
    FinishDrawing();
    kept.reset();
    const wxColour background = memoryDC->GetBackground().GetColour();
    memoryDC->SelectObject(wxNullBitmap);
    {
        wxImageEx image(bitmap->ConvertToImage());
        // The background is masked out through the alpha channel, which every
        // blit onto the graphics contexts honours.
        if (type == 1)
            image.MakeTransparent(background);
        else if (type == 2)
            image.Colourise(colour);
        else if (type == 3)
            image.Blend(blendColour, blendOpacity);
        else if (type == 4)
            image.MakeTransparent(transparentColour);
        *bitmap = wxBitmap(image, 32);
    }
    memoryDC->SelectObject(*bitmap);
}

bool tqImageBuffer::IsEmpty() const
{
    return !memoryDC;
}

void tqImageBuffer::Release()
{
    // The graphics context draws on the memory context, so it goes with it.
    dc.SetDC(nullptr);
    graphicsDC.reset();
    kept.reset();
    if (memoryDC)
        memoryDC->SelectObject(wxNullBitmap);
    memoryDC.reset();
    bitmap.reset();
}

wxSize tqImageBuffer::GetSize() const
{
    return bitmap ? bitmap->GetSize() : wxSize(0, 0);
}

void tqImageBuffer::Blit(bzDC* target, int x, int y, int logicalFunction)
{
    if (!target || !memoryDC || !bitmap)
        return;
    FinishDrawing();
    const wxSize size = GetSize();
    if (logicalFunction == wxCOPY && target->drawEnabled && BlendOnGraphics(*target, x, y))
    {
        // Recorded as the target records its blits.
        target->shapes.AddSolidRect(wxRect(x, y, size.x, size.y));
        return;
    }
    target->Blit(x, y, size.x, size.y, memoryDC.get(), 0, 0,
                 static_cast<wxRasterOperationMode>(logicalFunction), type != 0, -1, -1);
}

void tqImageBuffer::BlitCopy(bzDC* target, int x, int y)
{
    Blit(target, x, y, wxCOPY);
}

bzDC* tqImageBuffer::BeginDraw(const wxSize& size, const wxBrush* background)
{
    FinishDrawing();
    kept.reset();
    if (!memoryDC)
        memoryDC = std::make_shared<wxMemoryDC>();
    if (bitmap && bitmap->GetSize() != size)
    {
        memoryDC->SelectObject(wxNullBitmap);
        bitmap.reset();
    }
    if (!bitmap)
    {
        auto made = std::make_shared<wxBitmap>();
        if (size.x <= 0 || size.y <= 0 || size.x > MaxBitmapSide || size.y > MaxBitmapSide ||
            !made->Create(size, wxDisplayDepth()) || !made->IsOk())
        {
            Release();
            return nullptr;
        }
        bitmap = made;
        memoryDC->SelectObject(*bitmap);
    }
    if (!memoryDC->IsOk())
    {
        Release();
        return nullptr;
    }
    if (background)
        memoryDC->SetBackground(*background);
    memoryDC->Clear();
    graphicsDC = std::make_shared<wxGCDCEx>(*memoryDC);
    if (!graphicsDC->IsOk())
    {
        Release();
        return nullptr;
    }
    dc.SetDC(graphicsDC.get());
    return &dc;
}

bzDC* tqImageBuffer::BeginPlainDraw(const wxSize& size, const wxBrush* background)
{
    type = 0;
    return BeginDraw(size, background);
}

bzDC* tqImageBuffer::BeginMaskedDraw(const wxSize& size, const wxBrush* background)
{
    type = 1;
    return BeginDraw(size, background);
}

bzDC* tqImageBuffer::BeginColourisedDraw(const wxSize& size, const wxColour& drawn)
{
    type = 2;
    colour = drawn;
    return BeginDraw(size, wxWHITE_BRUSH);
}

bool tqMath2DImageBuffer::Draw(const tqValueObjectPtr& value, const DrawAttributes& attributes,
                               const wxColour* background, const wxPoint* margin, const wxSize* minimum,
                               int screenDepth)
{
    const SymExpression expression = value.GetExpression(GetCurrentAngleMode());

    // 1. The formula typeset once, on a small bitmap of its own: its size
    // gives the bitmap's, and the same layout is drawn onto that.
    wxBitmap scratch(1, 1);
    wxMemoryDC scratchMemory(scratch);
    wxGCDCEx scratchGraphics(scratchMemory);
    bzDC scratchContext(&scratchGraphics);
    scratchContext.SetTextExtents(PictureTextExtents());
    bzMath2D measuring(&scratchContext, attributes);
    FormulaBox box(&measuring, expression, wxPoint(0, 0), 1, attributes);
    const bool typeset = box.editor != nullptr;
    formulaWidth = std::max(0, box.width - (typeset ? 1 : 0));
    formulaHeight = std::max(0, box.height - (typeset ? 1 : 0));

    // 2. The bitmap's size.
    wxSize size(formulaWidth, formulaHeight);
    if (margin)
        size += wxSize(margin->x, margin->y);
    if (minimum)
        size.IncTo(*minimum);

    // 3. The drawing mode.
    if (screenDepth == 0)
        screenDepth = wxDisplayDepth();
    DrawAttributes drawn = attributes;
    bzDC* target = nullptr;
    if (background)
    {
        const wxBrush brush(*background);
        target = BeginPlainDraw(size, &brush);
    }
    else if (screenDepth < 16)
        target = BeginMaskedDraw(size, wxWHITE_BRUSH);
    else
    {
        drawn.colour = *wxBLACK;
        target = BeginColourisedDraw(size, attributes.colour);
    }
    if (!target)
        return false;

    // 4. The formula at the origin, then the post-processing.
    {
        bzMath2D display(target, drawn);
        target->DrawFormulaBox(display, box, drawn);
    }
    Render();
    SetStyle(attributes);
    return true;
}

bool tqMath2DImageBuffer::HasStyle(const DrawAttributes& attributes) const
{
    return style.Equals(FormulaStyleKey(attributes));
}

void tqMath2DImageBuffer::SetStyle(const DrawAttributes& attributes)
{
    style = FormulaStyleKey(attributes);
}
