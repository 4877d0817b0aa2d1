#include "render/images/curves/tqFunctionImages.h"

#include "document/core/tqDoc.h"
#include "document/items/tqFunction.h"
#include "document/items/tqParametricCurve.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/base/tqImageDialogs.h"

std::shared_ptr<tqItemTarget> tqFunctionImage::CreateTarget(const tqItemWeakPtr& item, const wxRect*, int)
{
    if (!std::dynamic_pointer_cast<tqFunction>(item.lock()))
        return nullptr;
    return std::make_shared<tqFunctionItemTarget>(item);
}

void tqFunctionImage::EnsureLineCache(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item)
{
    if (const auto function = std::dynamic_pointer_cast<tqFunction>(item.lock()))
        FillLineCache(dc, zoom, *function);
}

int tqParametricCurveImage::GetValueSubpart() const
{
    return 1;
}

std::shared_ptr<tqItemTarget> tqLocusImage::CreateTarget(const tqItemWeakPtr& item, const wxRect*, int)
{
    if (!std::dynamic_pointer_cast<tqLocus>(item.lock()))
        return nullptr;
    return std::make_shared<tqLocusItemTarget>(item);
}

std::shared_ptr<tqEditRequest> tqFunctionItemTarget::Edit(tqDoc* doc, tqZoom*)
{
    const tqItemPtr function = item.lock();
    tqImageDialogs* dialogs = tqImageDialogs::Installed();
    if (function && dialogs && dialogs->EditFunction(doc, function) && doc)
        doc->InvalidateEnvelopes();
    return nullptr;
}

bool tqFunctionItemTarget::EditsValueOnActivate() const
{
    return false;
}

std::shared_ptr<tqEditRequest> tqLocusItemTarget::Edit(tqDoc* doc, tqZoom*)
{
    const tqItemPtr locus = item.lock();
    if (tqImageDialogs* dialogs = tqImageDialogs::Installed(); locus && dialogs)
        dialogs->EditLocus(doc, locus);
    return nullptr;
}

bool tqLocusItemTarget::EditsValueOnActivate() const
{
    return false;
}
