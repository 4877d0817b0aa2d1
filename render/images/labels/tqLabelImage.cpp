#include "render/images/labels/tqLabelImage.h"

#include "document/core/tqItemLock.h"
#include "document/items/tqLabel.h"
#include "render/context/bzDC.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqDCStateScope.h"
#include "render/images/base/tqEditRequest.h"
#include "render/transform/tqZoom.h"

wxFont MakeLabelFont(const tqItem* item, tqZoom* zoom)
{
    return MakeScaledFont(item, zoom);
}

void SetLabelFont(const tqItem* item, tqZoom* zoom, bzDC* dc)
{
    if (dc)
        dc->SetFont(MakeLabelFont(item, zoom));
}

void SetLabelTextColour(const tqItem* item, bzDC* dc)
{
    if (dc && item)
        dc->SetTextForeground(item->GetDisplayProperties().GetTextColour(item->GetCategory()));
}

void tqLabelImage::Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    const tqItemLockOf<tqLabel> label(item);
    if (!dc || !dc->GetDC() || !zoom || !label)
        return;
    const tqDCStateScope state(dc);
    dc->shapes.SetTarget(1);
    const s_point anchor = zoom->ModelToDevice(label->GetAttachPoint(0));
    SetLabelFont(label.Get(), zoom, dc);
    SetLabelTextColour(label.Get(), dc);
    // Skipped, and so not pickable, while the text lies wholly out of view.
    dc->DrawTextAt(label->GetText(), anchor);
}

std::shared_ptr<tqItemTarget> tqLabelImage::CreateTarget(const tqItemWeakPtr& item, const wxRect* bounds, int)
{
    const tqItemLockOf<tqLabel> label(item);
    if (!label)
        return nullptr;
    auto request = std::make_shared<tqEditRequestLabel>(item);
    if (bounds)
        request->textBox = *bounds;
    request->SetText(label->GetText());
    return std::make_shared<tqLabelTarget>(item, request);
}

tqLabelTarget::tqLabelTarget(const tqItemWeakPtr& item, std::shared_ptr<tqEditRequestLabel> request)
    : tqValueTarget(item, -1, std::move(request))
{
}

tqOutputNameTarget::tqOutputNameTarget(const tqItemWeakPtr& item,
                                       std::shared_ptr<tqEditRequestOutputName> request)
    : tqValueTarget(item, -1, std::move(request))
{
}

std::shared_ptr<tqItemTarget> MakeOutputNameTarget(const tqItemWeakPtr& item, const wxRect* bounds)
{
    if (item.expired())
        return nullptr;
    auto request = std::make_shared<tqEditRequestOutputName>(item);
    if (bounds)
        request->textBox = *bounds;
    return std::make_shared<tqOutputNameTarget>(item, request);
}
