#include "render/images/curves/tqEnvelopeImage.h"

#include "document/core/tqItemLock.h"
#include "document/items/tqEnvelope.h"
#include "render/images/base/tqImageDialogs.h"

void tqEnvelopeImage::Draw(bzDC*, tqZoom*, const tqItemWeakPtr&) {}

std::shared_ptr<tqItemTarget> tqEnvelopeImage::CreateTarget(const tqItemWeakPtr& item, const wxRect*, int)
{
    if (!tqItemLockOf<tqEnvelope>(item))
        return nullptr;
    return std::make_shared<tqEvenlopeItemTarget>(item);
}

std::shared_ptr<tqEditRequest> tqEvenlopeItemTarget::Edit(tqDoc* doc, tqZoom*)
{
    const tqItemPtr envelope = item.lock();
    if (tqImageDialogs* dialogs = tqImageDialogs::Installed(); envelope && dialogs)
        dialogs->EditEnvelope(doc, envelope);
    return nullptr;
}
