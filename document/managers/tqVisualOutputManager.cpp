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
// The result names of the items that carry symbolic results.
std::set<wxString> ResultNamesOf(const std::vector<tqItemWeakPtr>& items)
{
    std::set<wxString> names;
    for (const tqItemWeakPtr& entry : items)
    {
        const tqItemPtr item = entry.lock();
        if (const auto* one = dynamic_cast<const tqItemSymbolicResult*>(item.get()))
            names.insert(one->GetResultName());
        else if (const auto* two = dynamic_cast<const tqItemTwoSymbolicResults*>(item.get()))
        {
            wxString first;
            wxString second;
            two->GetResultNames(first, second);
            names.insert(first);
            names.insert(second);
        }
    }
    names.erase(wxString());
    return names;
}

// Selects the plot and table boxes that show one of the results.
class SelectBoxesShowingVisitor : public tqItemVisitor
{
public:
    explicit SelectBoxesShowingVisitor(const std::set<wxString>& names) : names(names) {}
    void Visit(tqPlotBox& item, const tqItemWeakPtr&) override
    {
        SelectWhenShowing(item, item.GetPlotData());
    }
    void Visit(tqTableBox& item, const tqItemWeakPtr&) override
    {
        SelectWhenShowing(item, item.GetTableData());
    }
    bool Selected() const { return selected; }

private:
    void SelectWhenShowing(tqItem& box, const std::shared_ptr<tqVisualOutputData>& data)
    {
        if (!data || box.IsSelected())
            return;
        for (size_t i = 0; i < data->GetResults().size(); ++i)
            if (names.count(data->GetResultName(static_cast<int>(i))) != 0)
            {
                box.SetSelected(true);
                selected = true;
                return;
            }
    }

    const std::set<wxString>& names;
    bool selected = false;
};
} // namespace

void tqVisualOutputManager::OnBeginRemoval(tqDoc& document, std::vector<tqItemWeakPtr> selection,
                                           std::shared_ptr<tqDocUndo>)
{
    const std::set<wxString> names = ResultNamesOf(selection);
    if (names.empty())
        return;
    SelectBoxesShowingVisitor visitor(names);
    document.VisitItems(visitor, tqDoc::PriorityOrder);
    if (visitor.Selected())
        document.SelectionChanged();
}
