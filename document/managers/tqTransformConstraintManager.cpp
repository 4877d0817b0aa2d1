#include "document/core/tqDoc.h"
#include "document/core/tqDocItemRemover.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqTransform.h"
#include "document/managers/tqItemManager.h"
#include "geometry/engine/EngineFacade.h"

#include <algorithm>

namespace
{
// Gathers the transformation items.
class GetTransformConstraintsVisitor : public tqItemVisitor
{
public:
    explicit GetTransformConstraintsVisitor(std::vector<tqItemWeakPtr>& list) : list(list) {}
    using tqItemVisitor::Visit;
    void Visit(tqDilation&, const tqItemWeakPtr& self) override { list.push_back(self); }
    void Visit(tqReflection&, const tqItemWeakPtr& self) override { list.push_back(self); }
    void Visit(tqRotation&, const tqItemWeakPtr& self) override { list.push_back(self); }
    void Visit(tqTranslation&, const tqItemWeakPtr& self) override { list.push_back(self); }

private:
    std::vector<tqItemWeakPtr>& list;
};

// The entry's item exists and is still one of the document's items (a
// removed item may be held elsewhere for a while).
bool InDocument(tqDoc& document, const tqItemWeakPtr& entry)
{
    const tqItemPtr item = entry.lock();
    return item && document.GetItemSet() != nullptr && document.GetItemSet()->FindShared(*item) == item;
}

// Whether a pair up to the shorter list has both items in the document and
// both entries flagged.
bool HasLivePair(tqDoc& document, const std::vector<tqTransform::Entry>& sources,
                 const std::vector<tqTransform::Entry>& images)
{
    const size_t count = std::min(sources.size(), images.size());
    for (size_t i = 0; i < count; ++i)
        if (sources[i].flag && images[i].flag && InDocument(document, sources[i].item) &&
            InDocument(document, images[i].item))
            return true;
    return false;
}
} // namespace

bool tqTransformConstraintManager::CollectTransformations(tqDoc* document, std::vector<tqItemWeakPtr>& list)
{
    list.clear();
    if (document == nullptr)
        return false;
    GetTransformConstraintsVisitor visitor(list);
    // A transformation is none of the points, labels and lines, which this
    // walk in priority order passes over.
    if (tqDoc::ItemSet* items = document->GetItemSet())
        items->AcceptFollowers(visitor);
    return true;
}

bool tqTransformConstraintManager::BindImages(tqDoc& document, const tqItemWeakPtr&,
                                              const RefCountPtr& engineObject,
                                              const std::vector<tqTransform::Entry>& sources,
                                              const std::vector<tqTransform::Entry>& images)
{
    bool bound = false;
    const size_t count = std::min(sources.size(), images.size());
    for (size_t i = 0; i < count; ++i)
    {
        if (!sources[i].flag || !images[i].flag)
            continue;
        const tqItemPtr source = sources[i].item.lock();
        const tqItemPtr image = images[i].item.lock();
        if (!source || !image)
            continue;
        if (document.GetEngine()->AddImageRelation(engineObject, source->GetEngineObject(),
                                                   image->GetEngineObject()))
            bound = true;
    }
    return bound;
}

void tqTransformConstraintManager::OnEndRemoval(tqDoc& document)
{
    std::vector<tqItemWeakPtr> transformations;
    if (!CollectTransformations(&document, transformations))
        return;
    for (const tqItemWeakPtr& entry : transformations)
    {
        const auto transform = std::dynamic_pointer_cast<tqTransform>(entry.lock());
        if (!transform || !InDocument(document, transform))
            continue;
        // Copies: the nested removal below may change the item.
        const std::vector<tqTransform::Entry> sources = transform->GetSourceItems();
        const std::vector<tqTransform::Entry> images = transform->GetImageItems();
        if (HasLivePair(document, sources, images))
            continue;
        transform->SetSelected(true);
        document.SelectionChanged();
        const std::vector<tqItemWeakPtr> selected = document.GetSelectedItems();
        const bool inSelection =
            std::any_of(selected.begin(), selected.end(),
                        [&](const tqItemWeakPtr& item) { return item.lock() == transform; });
        if (inSelection)
            document.RemoveSelectedItems();
        else if (const auto remover = document.GetItemRemover())
            // A transformation whose engine object is gone cannot be
            // selected: it leaves the item set directly.
            remover->RemoveItem(transform, false);
    }
}
