#include "document/core/tqDoc.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"
#include "document/managers/tqItemManager.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/results/tqItemTwoSymbolicResults.h"

#include <set>

namespace
{
// The results of the items that carry symbolic results.
std::vector<tqResult> ResultsOf(const std::vector<tqItemWeakPtr>& items)
{
    std::vector<tqResult> results;
    for (const tqItemWeakPtr& entry : items)
    {
        const tqItemPtr item = entry.lock();
        if (auto* one = dynamic_cast<tqItemSymbolicResult*>(item.get()))
            results.push_back(one->GetResult());
        else if (auto* two = dynamic_cast<tqItemTwoSymbolicResults*>(item.get()))
            for (const tqSymbolicResult* part : {&two->First(), &two->Second()})
            {
                tqResult named;
                named.name = part->GetName();
                results.push_back(named);
            }
    }
    std::erase_if(results, [](const tqResult& result) { return result.name.Text().empty(); });
    return results;
}

// Drops the results from every plot and table box and keeps the boxes that
// this removal left without any: a box that was empty before stays as the
// user left it.
class RemoveResultsVisitor : public tqItemVisitor
{
public:
    explicit RemoveResultsVisitor(const std::vector<tqResult>& removed) : removed(removed) {}
    void Visit(tqPlotBox& item, const tqItemWeakPtr& self) override
    {
        if (Remove(item))
            KeepWhenEmpty(item.GetPlotData(), self);
    }
    void Visit(tqTableBox& item, const tqItemWeakPtr& self) override
    {
        if (Remove(item))
            KeepWhenEmpty(item.GetTableData(), self);
    }
    const std::vector<tqItemWeakPtr>& EmptiedBoxes() const { return emptied; }

private:
    // Whether the box lost a result.
    template <class Box> bool Remove(Box& box) const
    {
        bool lost = false;
        for (const tqResult& result : removed)
            lost = box.RemoveResult(result) || lost;
        return lost;
    }
    void KeepWhenEmpty(const std::shared_ptr<tqVisualOutputData>& data, const tqItemWeakPtr& self)
    {
        if (!data || data->GetResults().empty())
            emptied.push_back(self);
    }

    const std::vector<tqResult>& removed;
    std::vector<tqItemWeakPtr> emptied;
};
} // namespace

void tqVisualOutputManager::OnBeginRemoval(tqDoc& document, std::vector<tqItemWeakPtr> selection,
                                           std::shared_ptr<tqDocUndo>)
{
    const std::vector<tqResult> results = ResultsOf(selection);
    if (results.empty())
        return;
    RemoveResultsVisitor visitor(results);
    document.VisitItems(visitor, tqDoc::PriorityOrder);
    bool selected = false;
    for (const tqItemWeakPtr& entry : visitor.EmptiedBoxes())
        if (const tqItemPtr box = entry.lock())
        {
            box->SetSelected(true);
            selected = true;
        }
    if (selected)
        document.SelectionChanged();
}
