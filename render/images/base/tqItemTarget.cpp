#include "render/images/base/tqItemTarget.h"

#include "render/images/base/tqEditRequest.h"

void tqItemTarget::OnClick(tqDoc*)
{
}

bool tqItemTarget::IsSelected() const
{
    const tqItemPtr locked = item.lock();
    return locked && locked->IsSelected();
}

void tqItemTarget::SetSelected(bool on)
{
    if (const tqItemPtr locked = item.lock())
        locked->SetSelected(on);
}

std::shared_ptr<tqEditRequest> tqItemTarget::Edit(tqDoc* doc, tqZoom*)
{
    return GetEditRequest(doc);
}

std::shared_ptr<tqEditRequest> tqItemTarget::GetEditRequest(tqDoc*)
{
    return nullptr;
}

int tqItemTarget::GetPriority() const
{
    const tqItemPtr locked = item.lock();
    return locked ? locked->GetKind() : tqItem::OtherKind;
}

bool tqItemTarget::EditsValueOnActivate() const
{
    return true;
}

std::shared_ptr<tqEditRequest> tqValueTarget::GetEditRequest(tqDoc*)
{
    return request;
}
