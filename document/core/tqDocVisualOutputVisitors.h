#pragma once

#include "document/core/tqDoc.h"
#include "document/items/tqItemVisitor.h"
#include "document/variables/SymVariableArray.h"

#include <memory>
#include <string>
#include <vector>

// The refresh walks over the plot and table boxes.

class UpdatePlotAndTableValuesVisitor;

// Hands every result of the document, by name, to the plot and table boxes
// (measurements first, then expressions); a plot left without layers is
// listed for removal. With values, each box that stays then takes the
// engine's current values as UpdatePlotAndTableValuesVisitor gives them, in
// the same walk.
class UpdatePlotAndTableResultVisitor : public tqItemVisitor
{
public:
    UpdatePlotAndTableResultVisitor(tqDoc& document, bool values);
    ~UpdatePlotAndTableResultVisitor() override;
    void Visit(tqPlotBox& item, const tqItemWeakPtr& self) override;
    void Visit(tqTableBox& item, const tqItemWeakPtr& self) override;
    const std::vector<tqItemWeakPtr>& GetRemovals() const { return removals; }

private:
    template <class Box> void HandResults(Box& box);
    template <class Box> void HandValues(Box& box, const tqItemWeakPtr& self);

    tqDoc& document;
    bool values;
    // The engine's variables, taken for the first box.
    bool variablesTaken = false;
    SymVariableArray variables;
    std::unique_ptr<UpdatePlotAndTableValuesVisitor> valuesVisitor;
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
