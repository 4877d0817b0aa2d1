// The document's plot and table boxes: their insertion, their refresh when a
// result is complete, the engine's variables change or any recalculation
// gives the variables new values, and the weight limit
// of results shown on the diagram, set from the selected result.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocParts.h"
#include "document/core/tqDocVisualOutputVisitors.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"
#include "document/results/tqItemSymbolicResult.h"

#include <algorithm>
#include <set>

namespace
{
// The names of the results that plot and table boxes show.
class ShownResultNamesVisitor : public tqItemVisitor
{
public:
    void Visit(tqPlotBox& item, const tqItemWeakPtr&) override { Add(item.GetPlotData()); }
    void Visit(tqTableBox& item, const tqItemWeakPtr&) override { Add(item.GetTableData()); }
    const std::set<std::wstring>& Names() const { return names; }

private:
    void Add(const std::shared_ptr<tqVisualOutputData>& data)
    {
        if (data)
            for (const tqResult& result : data->GetResults())
                names.insert(result.name.Text());
    }

    std::set<std::wstring> names;
};

// Asks the items whose results the boxes show to evaluate them again.
class RestartShownResultsVisitor : public tqItemVisitor
{
public:
    explicit RestartShownResultsVisitor(const std::set<std::wstring>& names) : names(names) {}
    void VisitItem(tqItem& item, const tqItemWeakPtr&) override
    {
        auto* measure = dynamic_cast<tqItemSymbolicResult*>(&item);
        if (measure == nullptr)
            return;
        // Every item notes its value after each solve. A result whose item
        // kept its value was worked out for this figure already; working it
        // out again would only renumber it.
        const bool moved = measure->NumericValueMoved();
        if (!moved || names.count(measure->GetResult().name.Text()) == 0)
            return;
        measure->SetRestartRequested(true);
        restarted = true;
    }
    bool Restarted() const { return restarted; }

private:
    const std::set<std::wstring>& names;
    bool restarted = false;
};
} // namespace

UpdatePlotAndTableResultVisitor::UpdatePlotAndTableResultVisitor(tqDoc& document, bool values)
    : document(document), values(values)
{
}

UpdatePlotAndTableResultVisitor::~UpdatePlotAndTableResultVisitor() = default;

template <class Box> void UpdatePlotAndTableResultVisitor::HandValues(Box& box, const tqItemWeakPtr& self)
{
    if (!values)
        return;
    if (!variablesTaken)
    {
        variablesTaken = true;
        document.GetEngineVariables(variables);
        if (variables.Count() > 0)
            valuesVisitor = std::make_unique<UpdatePlotAndTableValuesVisitor>(variables);
    }
    if (valuesVisitor)
        valuesVisitor->Visit(box, self);
}

template <class Box> void UpdatePlotAndTableResultVisitor::HandResults(Box& box)
{
    if (!listed)
    {
        document.GetMeasurementsAndExpressions(measurements, expressions, 0);
        listed = true;
    }
    for (const auto& [name, result] : measurements)
        box.UpdateResult(name, result);
    for (const auto& [name, result] : expressions)
        box.UpdateResult(name, result);
}

void UpdatePlotAndTableResultVisitor::Visit(tqPlotBox& item, const tqItemWeakPtr& self)
{
    HandResults(item);
    if (item.PruneLayers())
        removals.push_back(self);
    else
        HandValues(item, self);
}

void UpdatePlotAndTableResultVisitor::Visit(tqTableBox& item, const tqItemWeakPtr& self)
{
    HandResults(item);
    HandValues(item, self);
}

template <class Box> void UpdatePlotsAndTableVisitor::Update(Box& box, const tqItemWeakPtr& self)
{
    if (box.CanUseVariables(variables))
        box.UpdateVariables(variables);
    else
        removals.push_back(self);
}

void UpdatePlotsAndTableVisitor::Visit(tqPlotBox& item, const tqItemWeakPtr& self)
{
    Update(item, self);
}

void UpdatePlotsAndTableVisitor::Visit(tqTableBox& item, const tqItemWeakPtr& self)
{
    Update(item, self);
}

UpdatePlotAndTableValuesVisitor::UpdatePlotAndTableValuesVisitor(const SymVariableArray& variables)
    : variables(variables)
{
    for (int32_t i = 0; i < variables.Count(); ++i)
        names.push_back(variables.NameAt(i).Text());
}

void UpdatePlotAndTableValuesVisitor::Visit(tqPlotBox& item, const tqItemWeakPtr&)
{
    if (item.DependsOn(names))
        item.SetVariableValues(variables);
}

void UpdatePlotAndTableValuesVisitor::Visit(tqTableBox& item, const tqItemWeakPtr&)
{
    if (item.DependsOn(names))
        item.Recalculate(variables);
}

std::shared_ptr<tqPlotBox> tqDoc::AddPlotBox(const wxRect2DDouble& rectangle,
                                             const std::shared_ptr<tqPlotData>& data)
{
    if (!itemSet)
        return nullptr;
    auto box = std::make_shared<tqPlotBox>(rectangle, data);
    AddItem(box);
    // The results it shows carry the values their variables had when they
    // were worked out; the box starts from the current ones.
    UpdatePlotAndTableValues();
    return box;
}

std::shared_ptr<tqTableBox> tqDoc::AddTableBox(const wxRect2DDouble& rectangle,
                                               const std::shared_ptr<tqTableData>& data)
{
    if (!itemSet)
        return nullptr;
    auto box = std::make_shared<tqTableBox>(rectangle, data);
    AddItem(box);
    UpdatePlotAndTableValues();
    return box;
}

void tqDoc::UpdatePlotAndTableResults()
{
    UpdatePlotAndTableResultVisitor visitor(*this, false);
    if (itemSet)
        itemSet->AcceptFollowers(visitor);
    if (!visitor.GetRemovals().empty())
        RemoveBoxesKeepingSelection(visitor.GetRemovals());
}

void tqDoc::UpdatePlotsAndTables()
{
    // A reading in progress hands its boxes their variables when it is done.
    if (suspensionCount > 0)
        return;
    SymVariableArray table;
    GetEngineVariables(table);
    UpdatePlotsAndTableVisitor visitor(table);
    if (itemSet)
        itemSet->AcceptFollowers(visitor);
    if (!visitor.GetRemovals().empty())
        RemoveBoxesKeepingSelection(visitor.GetRemovals());
}

void tqDoc::UpdatePlotAndTableValues()
{
    if (suspensionCount > 0)
        return;
    SymVariableArray table;
    GetEngineVariables(table);
    if (table.Count() == 0)
        return;
    UpdatePlotAndTableValuesVisitor visitor(table);
    if (itemSet)
        itemSet->AcceptFollowers(visitor);
}

bool tqDoc::RestartPlotAndTableResults()
{
    if (suspensionCount > 0)
        return false;
    ShownResultNamesVisitor shown;
    if (itemSet)
        itemSet->AcceptFollowers(shown);
    RestartShownResultsVisitor restart(shown.Names());
    if (itemSet)
        itemSet->AcceptFollowers(restart);
    return restart.Restarted();
}

void tqDoc::RemoveBoxesKeepingSelection(const std::vector<tqItemWeakPtr>& boxes)
{
    const std::vector<tqItemWeakPtr> selection = GetSelectedItems();
    SetItemsSelected(boxes, true, true);
    selectionList->MarkStale();
    RemoveSelectedItems();
    // Items that went with the boxes are skipped.
    SetItemsSelected(selection, true, true);
    SelectionChanged();
}

int32_t tqDoc::GetSelectedResultWeight(bool& selected)
{
    const tqItemPtr item = GetSingleSelectedItem().lock();
    selected = item != nullptr;
    if (!item)
        return 0;
    return item->GetResultAt(0).value.GetSize();
}

bool tqDoc::SetSelectedResultTooBigForDiagram(bool tooBig)
{
    bool selected = false;
    const int32_t weight = GetSelectedResultWeight(selected);
    if (!selected)
        return false;
    const int current = GetMaxDiagramResultWeight();
    if (tooBig)
    {
        // The highest level whose limit lies below the weight.
        int level = HighestDiagramWeightLevel;
        while (level >= 0 && GetDiagramResultSizeAt(level) >= weight)
            --level;
        if (level < current)
            SetMaxDiagramResultWeight(std::max(level, 0));
    }
    else
    {
        // The lowest level whose limit the weight stays within.
        int level = 0;
        while (level < HighestDiagramWeightLevel && GetDiagramResultSizeAt(level) < weight)
            ++level;
        if (level > current)
            SetMaxDiagramResultWeight(level);
    }
    return true;
}
