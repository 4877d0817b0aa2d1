#include "view/generators/tqGeneratorSelection.h"

#include "document/core/tqSelectionType.h"
#include "document/items/tqPoint.h"

bool GeneratorSelection::SelectionHasAny(tqDoc& doc, std::initializer_list<int32_t> codes)
{
    const tqSelectionType type = doc.GetSelectionType();
    for (int32_t code : codes)
        if (type.Contains(code))
            return true;
    return false;
}

bool GeneratorSelection::FetchOne(tqDoc& doc, std::initializer_list<int32_t> codes, tqItemWeakPtr& item)
{
    return SelectionHasAny(doc, codes) && doc.TryGetSingleSelection(item);
}

bool GeneratorSelection::FetchTwo(tqDoc& doc, std::initializer_list<int32_t> codes, tqItemWeakPtr& first,
                                  tqItemWeakPtr& second)
{
    return SelectionHasAny(doc, codes) && doc.GetTwoSelectedItems(first, second);
}

bool GeneratorSelection::IsPoint(const tqItemWeakPtr& item)
{
    return std::dynamic_pointer_cast<tqPoint>(item.lock()) != nullptr;
}
