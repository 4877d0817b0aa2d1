#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "document/core/tqDoc.h"
#include "document/items/tqAnnotation.h"
#include "document/properties/tqDisplayProperties.h"
#include "export/clipboard/tqDataObjectFactory.h"
#include "export/clipboard/tqVectorPictureDataObject.h"
#include "mathlayout/layout/MUIObject.h"
#include "render/context/bzDC.h"
#include "render/formula/DrawAttributes.h"

#include <algorithm>
#include <memory>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>

namespace tqDataObjectFactory
{
namespace
{
// The display category of expression items, whose text font and colour
// the pictures take.
constexpr int ExpressionCategory = 5;
} // namespace

DrawAttributes FormulaPictureAttributes()
{
    const tqDisplayProperties defaults;
    DrawAttributes attributes;
    attributes.colour = defaults.GetTextColour(ExpressionCategory);
    attributes.sharedFont = std::make_shared<wxFont>(defaults.GetTextFont(ExpressionCategory));
    attributes.font = attributes.sharedFont.get();
    attributes.layoutFlag = 1;
    attributes.precision = 7;
    return attributes;
}

namespace
{

// Draws the formulas one below the other, each from the left edge; the
// sizes are those measured on the same context.
void DrawFormulas(bzDC& dc, const std::vector<RefCountPtr>& formulas, const DrawAttributes& attributes)
{
    int y = 0;
    for (const RefCountPtr& formula : formulas)
    {
        const wxSize size = dc.MeasureLayout(formula, attributes);
        dc.DrawFormulaLayout(formula, wxPoint(size.x / 2, y + size.y / 2), attributes);
        y += size.y;
    }
}

// The width of the widest formula and the height of all together.
wxSize MeasureFormulas(bzDC& dc, const std::vector<RefCountPtr>& formulas, const DrawAttributes& attributes)
{
    wxSize total(0, 0);
    for (const RefCountPtr& formula : formulas)
    {
        const wxSize size = dc.MeasureLayout(formula, attributes);
        total.x = std::max(total.x, size.x);
        total.y += size.y;
    }
    return total;
}

// The formulas measured on a context of the screen's depth; false for an
// empty list or a context that cannot be made.
bool MeasureOnScreenDepth(const std::vector<RefCountPtr>& formulas, const DrawAttributes& attributes,
                          wxSize& size)
{
    if (formulas.empty())
        return false;
    wxBitmap one(1, 1, wxDisplayDepth());
    wxMemoryDC memory(one);
    if (!memory.IsOk())
        return false;
    bzDC dc(&memory);
    size = MeasureFormulas(dc, formulas, attributes);
    memory.SelectObject(wxNullBitmap);
    return true;
}
} // namespace

void CollectSelectedItemFormulas(tqDoc& document, std::vector<RefCountPtr>& formulas)
{
    const tqItemPtr item = document.GetSingleSelectedItem().lock();
    if (!item)
        return;
    const int count = item->GetResultExpressionCount();
    for (int i = 0; i < count; ++i)
    {
        const SymExpression expression = item->GetResultExpression(i);
        if (const SymExpressionObject* object = expression.Object())
        {
            const RefCountPtr layout = object->BuildLayout(ClipboardLayoutOptions(true));
            if (AsMUIObject(layout))
                formulas.push_back(layout);
        }
    }
    if (count == 0)
        if (const auto* annotation = dynamic_cast<const tqAnnotation*>(item.get()))
            if (const RefCountPtr layout = annotation->GetLabelObject(); AsMUIObject(layout))
                formulas.push_back(layout);
}

wxCustomDataObject* RenderSelectionToMetafile(const std::vector<RefCountPtr>& formulas)
{
    const DrawAttributes attributes = FormulaPictureAttributes();
    wxSize size;
    if (!MeasureOnScreenDepth(formulas, attributes, size))
        return nullptr;
    return tqVectorPictureDataObject::Render(size,
                                             [&](wxDC& device)
                                             {
                                                 bzDC dc(&device);
                                                 DrawFormulas(dc, formulas, attributes);
                                             });
}

wxBitmapDataObject* RenderSelectionToBitmap(const std::vector<RefCountPtr>& formulas)
{
    const DrawAttributes attributes = FormulaPictureAttributes();
    wxSize size;
    if (!MeasureOnScreenDepth(formulas, attributes, size))
        return nullptr;
    wxBitmap bitmap(size.x + 1, size.y + 1, wxDisplayDepth());
    if (!bitmap.IsOk())
        return nullptr;
    {
        wxMemoryDC memory(bitmap);
        if (!memory.IsOk())
            return nullptr;
        bzDC dc(&memory);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        DrawFormulas(dc, formulas, attributes);
        memory.SelectObject(wxNullBitmap);
    }
    return new wxBitmapDataObject(bitmap);
}

wxCustomDataObject* NewSelectionMetafileDataObject(tqDoc& document)
{
    std::vector<RefCountPtr> formulas;
    CollectSelectedItemFormulas(document, formulas);
    return RenderSelectionToMetafile(formulas);
}

wxBitmapDataObject* NewSelectionBitmapDataObject(tqDoc& document)
{
    std::vector<RefCountPtr> formulas;
    CollectSelectedItemFormulas(document, formulas);
    return RenderSelectionToBitmap(formulas);
}

wxCustomDataObject* NewExpressionMetafileDataObject(const SymExpression& expression)
{
    const SymExpressionObject* object = expression.Object();
    if (object == nullptr)
        return nullptr;
    const RefCountPtr layout = object->BuildLayout(ClipboardLayoutOptions(true));
    if (!AsMUIObject(layout))
        return nullptr;
    return RenderSelectionToMetafile({layout});
}
} // namespace tqDataObjectFactory
