#include "render/images/expressions/tqPinnedImages.h"

#include "document/core/tqDoc.h"
#include "document/core/tqItemLock.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/expressions/tqExpressionAnnotation.h"
#include "render/context/GlyphDisplay.h"
#include "render/context/bzDC.h"
#include "render/formula/DrawAttributes.h"
#include "render/images/base/FormulaPlacement.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/base/tqEditRequest.h"
#include "render/transform/tqZoom.h"

tqPinnedImage::tqPinnedImage(int gap) : tqItemImage(gap)
{
    buttons[PinnedButton] = LoadResourceBitmap("detach_floating.png");
    buttons[UnpinnedButton] = LoadResourceBitmap("detach.png");
}

bool tqPinnedImage::GetHighlightStyle(const tqItemWeakPtr& item, int subPart, int* width, wxColour* colour)
{
    if (subPart == ButtonSubpart)
        return false;
    return tqItemImage::GetHighlightStyle(item, subPart, width, colour);
}

void tqPinnedImage::DrawPinButton(bzDC* dc, const wxRect& box, int which, int subPart) const
{
    if (which != PinnedButton && which != UnpinnedButton)
        return;
    const wxBitmap& button = buttons[which];
    const int w = button.IsOk() ? button.GetWidth() : 0;
    const int h = button.IsOk() ? button.GetHeight() : 0;
    const int centreY = (2 * box.y + box.height - 1) / 2;
    dc->shapes.SetTarget(subPart);
    dc->DrawBitmap(button, wxPoint(box.x - w / 2 - w, centreY - h / 2), true);
}

void tqPinnedImage::FinishBox(bzDC* dc, tqItem& item, wxRect& box)
{
    LayoutIcon(dc, &item, &box);
    if (!item.IsSelected())
        return;
    const bool pinned = item.GetDisplayProperties().GetPinned(item.GetCategory());
    DrawPinButton(dc, box, pinned ? PinnedButton : UnpinnedButton, ButtonSubpart);
}

DrawAttributes tqPinnedImage::BoxStyle(tqExpressionAnnotation& item, tqZoom* zoom, wxPoint& anchor)
{
    DrawAttributes attributes = MakeTextStyle(&item, zoom);
    attributes.mode = item.GetCalculationMode();
    anchor = zoom->PageToDevicePixel(item.GetPagePosition(zoom));
    return attributes;
}

void tqPinnedImage::tqPinTarget::OnClick(tqDoc* doc)
{
    if (doc)
        doc->TogglePinned(item);
}

wxRect tqExpressionAnnotationImage::ExpressionAnnotationImage::DrawFormula(bzDC* dc, const RefCountPtr& formula,
                                                                           const wxPoint& anchor,
                                                                           DrawAttributes& attributes) const
{
    wxRect dot(anchor.x, anchor.y, 1, 1);
    return dot.Union(DrawFormulaAt(dc, formula, anchor, attributes, FormulaAnchorLeftMiddle));
}

void tqExpressionAnnotationImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqExpressionAnnotation> annotation(item);
    if (!dc || !dc->GetDC() || !zoom || !annotation || !annotation->GetLabelObject())
        return;
    const tqDCStateScope state(dc);
    wxPoint anchor;
    DrawAttributes attributes = BoxStyle(*annotation.Get(), zoom, anchor);
    dc->shapes.SetTarget(2);
    wxRect box = formula.DrawFormula(dc, annotation->GetLabelObject(), anchor, attributes);
    FinishBox(dc, *annotation.Get(), box);
}

std::shared_ptr<tqItemTarget> tqExpressionAnnotationImage::CreateTarget(const tqItemWeakPtr& item,
                                                                        const wxRect* bounds, int subPart)
{
    const tqItemLockOf<tqExpressionAnnotation> annotation(item);
    if (!annotation)
        return nullptr;
    if (subPart == ButtonSubpart)
        return std::make_shared<tqPinTarget>(item);
    std::shared_ptr<tqEditRequest> request;
    if (subPart == 2)
    {
        request = std::make_shared<tqEditRequestAnnotation>(item);
        if (bounds)
            request->textBox = *bounds;
        request->SetText(annotation->GetLabelText());
    }
    return std::make_shared<tqExpressionAnnotationTarget>(item, request);
}

wxRect tqExpressionImage::ExpressionResultImage::DrawExpression(bzDC* dc, const tqResult& input,
                                                                const tqResult& display, const wxPoint& anchor,
                                                                const DrawAttributes& attributes, int flags) const
{
    int x0 = anchor.x;
    const int y0 = anchor.y;
    wxRect box(x0, y0, 1, 1);
    wxRect nameBox = box;
    // The parts are picked by the two rectangles recorded at the end, not
    // by what each draws.
    const bool recording = dc->shapes.SwitchRecording(false);

    const int labelFlags = flags & ~ShowInput;
    if (!display.name.Text().empty())
    {
        NamePart name;
        name.flags = labelFlags | LABEL_ARROW_ALWAYS;
        name.name = display.name;
        name.options = display.displayOptions;
        name.glyph = GLYPH_COLON;
        const wxSize size = name.Draw(dc, 0, 0, attributes, false);
        const wxPoint at(x0 - size.x, y0 - size.y / 2);
        name.Draw(dc, at.x, at.y, attributes, true);
        const wxRect drawn(at, size);
        box.Union(drawn);
        nameBox.Union(drawn);
    }
    const bool inputShown = (flags & ShowInput) != 0;
    if (inputShown)
    {
        const wxSize size = GetLabelSize(dc, input, attributes, 0);
        const wxRect drawn = DrawLabel(dc, input, wxPoint(x0, y0 - size.y / 2), attributes, 0);
        box.Union(drawn);
        x0 += size.x;
    }
    tqResult value = display;
    value.displayOptions.Set(tqResultDisplayOptions::ShowName, false);
    const int valueFlags = inputShown ? (LABEL_ARROW_ONLY | LABEL_NAME) : LABEL_ARROW_ONLY;
    const wxSize size = GetLabelSize(dc, value, attributes, valueFlags);
    box.Union(DrawLabel(dc, value, wxPoint(x0, y0 - size.y / 2), attributes, valueFlags));

    dc->shapes.SwitchRecording(recording);
    dc->shapes.SetTarget(2);
    dc->RecordRectangle(nameBox.x, nameBox.y, nameBox.width, nameBox.height);
    dc->shapes.SetTarget(1);
    dc->RecordRectangle(box.x, box.y, box.width, box.height);
    return box;
}

void tqExpressionImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqExpression> expression(item);
    if (!dc || !dc->GetDC() || !zoom || !expression)
        return;
    const tqDCStateScope state(dc);
    wxPoint anchor;
    const DrawAttributes attributes = BoxStyle(*expression.Get(), zoom, anchor);
    const tqResult input(expression->GetDefinitionValue(), ResultComplete);
    tqResult display = expression->GetResult();
    int flags = GetLabelFlags();
    if (!expression->GetDisplayProperties().GetHideSymbol(expression->GetCategory()))
        flags |= ShowInput;
    wxRect box = layout.DrawExpression(dc, input, display, anchor, attributes, flags);
    FinishBox(dc, *expression.Get(), box);
}

std::shared_ptr<tqItemTarget> tqExpressionImage::CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds,
                                                              int subPart)
{
    const tqItemLockOf<tqExpression> expression(item);
    if (!expression)
        return nullptr;
    if (subPart == ButtonSubpart)
        return std::make_shared<tqPinTarget>(item);
    std::shared_ptr<tqEditRequest> request;
    if (subPart == 1)
    {
        request = std::make_shared<tqEditRequestExpression>(item);
        request->SetText(expression->GetLabelText());
    }
    else if (subPart == 2)
        request = std::make_shared<tqEditRequestOutputName>(item);
    if (request && bounds)
        request->textBox = *bounds;
    return std::make_shared<tqExpressionTarget>(item, request);
}
