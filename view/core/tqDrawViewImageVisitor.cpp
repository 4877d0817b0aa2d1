#include "view/core/tqDrawViewImageVisitor.h"

#include "document/items/expressions/tqMath2D.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"

// The classes without image take the visitor's generic visit.
#define QUORRIN_DEFINE_IMAGE_VISIT(Item)                                                                     \
    void tqDrawView::ImageVisitor::Visit(Item& item, const tqItemWeakPtr& self)                              \
    {                                                                                                        \
        if (!HandToImage(view->m_images->Get<Item>(), self))                                                 \
            tqItemVisitor::Visit(item, self);                                                                \
    }
QUORRIN_IMAGE_VISITOR_CLASSES(QUORRIN_DEFINE_IMAGE_VISIT)
#undef QUORRIN_DEFINE_IMAGE_VISIT

bool tqDrawView::ImageVisitor::HandToImage(tqItemImage* image, const tqItemWeakPtr& self)
{
    if (!image)
        return false;
    VisitImage(self, image);
    return true;
}

void tqDrawView::ImageVisitor::VisitMath2d(tqItem& item, const tqItemWeakPtr& self)
{
    if (!HandToImage(view->m_images->Get<tqMath2D>(), self))
        tqItemVisitor::VisitMath2d(item, self);
}

void tqDrawView::ImageVisitor::Visit(tqReactionForceMeasure& item, const tqItemWeakPtr& self)
{
    const tqItemPtr parent = item.GetParent(0).lock();
    const bool wasShown = parent && parent->IsForceShown();
    if (parent)
        parent->SetForceShown(true);
    // The flag goes back even when the pass throws.
    struct Restore
    {
        ~Restore()
        {
            if (parent)
                parent->SetForceShown(wasShown);
        }
        const tqItemPtr& parent;
        bool wasShown;
    } restore{parent, wasShown};
    if (!HandToImage(view->m_images->Get<tqReactionForceMeasure>(), self))
        tqItemVisitor::Visit(item, self);
}

void tqDrawView::GetItemImageVisitor::VisitImage(const tqItemWeakPtr& item, tqItemImage* image)
{
    if (item.lock() == sought)
        result = image;
}
