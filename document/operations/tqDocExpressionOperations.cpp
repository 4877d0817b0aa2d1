// Named expressions and formula annotations placed on the drawing.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocParts.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/expressions/tqExpression.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/undo/tqDocUndo.h"

#include <wx/intl.h>

namespace
{
// Appends the item on top of the draw order in the step and commits.
template <class Item>
std::weak_ptr<Item> AddOnTop(tqDoc& document, tqDocUndo& step, const std::shared_ptr<Item>& item)
{
    // Items without an engine object are not in the lookup by object.
    document.GetItemSet()->Insert(item);
    document.Modify(true);
    step.unchanged = false;
    return item;
}
} // namespace

std::weak_ptr<tqExpression> tqDoc::AddExpression(double x, double y, const RefCountPtr& labelLayout,
                                                 int valueMode, const SymExpression* exact,
                                                 const tqResultDisplayOptions* options, bool degrees)
{
    if (GetItemSet() == nullptr)
        return std::weak_ptr<tqExpression>();
    tqDocUndo step(this, wxGetTranslation("Add Expression"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    tqExpressionRecord record;
    record.x = x;
    record.y = y;
    record.labelLayout = labelLayout;
    record.manager = GetResultManager();
    record.handler = GetBackgroundHandler();
    if (options != nullptr)
        record.options = *options;
    record.valueMode = valueMode;
    if (exact != nullptr)
        record.exact = *exact;
    record.degrees = degrees;
    return AddOnTop(*this, step, std::make_shared<tqExpression>(record));
}

std::weak_ptr<tqExpressionAnnotation> tqDoc::AddAnnotationExpression(double x, double y,
                                                                     const RefCountPtr& labelLayout)
{
    if (GetItemSet() == nullptr)
        return std::weak_ptr<tqExpressionAnnotation>();
    tqDocUndo step(this, wxGetTranslation("Add Annotation Expression"));
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    return AddOnTop(*this, step, std::make_shared<tqExpressionAnnotation>(x, y, labelLayout));
}
