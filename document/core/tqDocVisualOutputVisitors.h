#pragma once

#include "document/core/tqDoc.h"
#include "document/items/tqItemVisitor.h"
#include "document/variables/SymVariableArray.h"

#include <string>
#include <vector>

// The refresh walks over the plot and table boxes.

// Hands every result of the document, by name, to the plot and table boxes
// (measurements first, then expressions); a plot left without layers is
// listed for removal.
class UpdatePlotAndTableResultVisitor : public tqItemVisitor
{
public:
    explicit UpdatePlotAndTableResultVisitor(tqDoc& document);
    void Visit(tqPlotBox& item, const tqItemWeakPtr& self) override;
    void Visit(tqTableBox& item, const tqItemWeakPtr& self) override;
    const std::vector<tqItemWeakPtr>& GetRemovals() const { return removals; }

private:
    template <class Box> void HandResults(Box& box);

    tqDoc& document;
    // The results are listed for the first box: a figure without boxes,
    // which hears of every result as it completes, is not walked for them.
    bool listed = false;
    tqDoc::ResultMap measurements;
    tqDoc::ResultMap expressions;
    std::vector<tqItemWeakPtr> removals;
};

// Brings the plot and table boxes in step with the engine's variables; a box
// whose variable the engine no longer has is listed for removal.
class UpdatePlotsAndTableVisitor : public tqItemVisitor
{
public:
    explicit UpdatePlotsAndTableVisitor(const SymVariableArray& variables) : variables(variables) {}
    void Visit(tqPlotBox& item, const tqItemWeakPtr& self) override;
    void Visit(tqTableBox& item, const tqItemWeakPtr& self) override;
    const std::vector<tqItemWeakPtr>& GetRemovals() const { return removals; }

private:
    template <class Box> void Update(Box& box, const tqItemWeakPtr& self);

    const SymVariableArray& variables;
    std::vector<tqItemWeakPtr> removals;
};

// Hands the engine's current values to every plot and table box whose
// variable or outputs use one of its variables, so that their curves and
// cells are computed anew from the document's values.
class UpdatePlotAndTableValuesVisitor : public tqItemVisitor
{
public:
    explicit UpdatePlotAndTableValuesVisitor(const SymVariableArray& variables);
    void Visit(tqPlotBox& item, const tqItemWeakPtr& self) override;
    void Visit(tqTableBox& item, const tqItemWeakPtr& self) override;

private:
    const SymVariableArray& variables;
    std::vector<std::wstring> names;
};
