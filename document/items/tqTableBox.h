#pragma once

#include "document/items/tqResizeableBox.h"
#include "document/items/tqVisualOutputData.h"
#include "document/items/tqVisualOutputWindows.h"

#include <memory>
#include <string>
#include <vector>

class SymVariableArray;
class wxDC;

// The colour with the red, green and blue of the given one and the alpha.
wxColour MakeColourWithAlpha(const wxColour& colour, int alpha);

// A box on the page that shows a table of values computed from the figure.
// Its record is shared with the grid control, whose parent is a hidden
// frame that the box keeps; the box draws the grid onto the page at the
// view's scale.
class tqTableBox : public tqResizeableBox
{
public:
    // The box, then its frame with the grid over the record.
    tqTableBox(const wxRect2DDouble& rectangle, const std::shared_ptr<tqTableData>& data);
    tqTableBox(const tqTableBox&) = delete;
    tqTableBox& operator=(const tqTableBox&) = delete;

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 31; }
    wxString GetTypeName() const override;

    // The record the grid shows (the box's own without a grid).
    std::shared_ptr<tqTableData> GetTableData() const;
    // The grid takes the record and rebuilds itself.
    void SetTableData(const std::shared_ptr<tqTableData>& data);

    // The table box image records the view's size scale before drawing.
    double GetScale() const { return scale; }
    void SetScale(double value) { scale = value; }
    // Draws the grid onto the context with its fonts and sizes scaled and
    // its colours given the alpha (0 to 255); afterwards the grid has its
    // fonts, sizes and colours back. Flags go to the grid's drawing.
    void DrawOn(wxDC& dc, int flags, int alpha);
    // The colour the grid paints its labels on, which the box's title sits
    // on as well; invalid without a grid.
    wxColour GetLabelBackgroundColour() const;

    // Forwards to the grid; false, nothing or empty without one.
    bool DependsOn(const std::vector<std::wstring>& variables) const;
    void Recalculate(const SymVariableArray& variables);
    std::wstring GetText() const;

    // The refresh of results and variables; each changes the record and has
    // the grid rebuild itself.
    // The document's result of the name; true when a column shows it.
    bool UpdateResult(const wxString& name, const tqResult& result);
    bool CanUseVariables(const SymVariableArray& table) const;
    void UpdateVariables(const SymVariableArray& table);
    void RenameResult(const wxString& oldName, const wxString& newName) override;
    // Drops every entry of the result's name from the record; true when one
    // was dropped.
    bool RemoveResult(const tqResult& result);

    tqTableWindow* GetTableWindow() const { return frame.GetTableWindow(); }

private:
    // The box keeps the record and the grid rebuilds itself from it.
    void Refresh(const std::shared_ptr<tqTableData>& shown);

    std::shared_ptr<tqTableData> data;
    tqTableFrame frame;
    double scale = 1.0;
};
