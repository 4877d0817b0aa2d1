#pragma once

// Plot and table windows that keep what they are given, in place of the
// real ones, and the scope that installs their factory.

#include "document/items/tqVisualOutputData.h"
#include "document/items/tqVisualOutputWindows.h"
#include "document/variables/SymVariableArray.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class FakePlotWindow : public tqPlotWindow
{
public:
    std::shared_ptr<tqPlotData> GetPlotData() const override { return data; }
    void SetPlotData(const std::shared_ptr<tqPlotData>& value) override
    {
        data = value;
        handedXScale = value ? value->GetXScale() : 0;
        ++rebuilds;
    }
    void SetVariableValues(const SymVariableArray& values) override
    {
        if (data)
            data->SetVariableValues(values);
        ++valueChanges;
    }
    void Draw(wxDC&, int x, int y, int width, int height, double scale, int alpha) override
    {
        drawn = {x, y, width, height};
        drawnScale = scale;
        drawnAlpha = alpha;
    }

    std::shared_ptr<tqPlotData> data;
    int rebuilds = 0;
    int valueChanges = 0;
    // The record's x scale when the window last took the record.
    double handedXScale = 0;
    std::array<int, 4> drawn{};
    double drawnScale = 0;
    int drawnAlpha = -1;
};

// A grid's appearance as the fake keeps it.
struct FakeGridState
{
    std::array<wxColour, tqTableWindow::GridColourCount> colours;
    wxFont labelFont;
    wxFont cellFont;
    int rowLabelWidth = 0;
    int columnLabelHeight = 0;
    std::vector<int> columnWidths;
    std::vector<int> rowHeights;
};

class FakeTableWindow : public tqTableWindow
{
public:
    std::shared_ptr<tqTableData> GetTableData() const override { return data; }
    void SetTableData(const std::shared_ptr<tqTableData>& value) override
    {
        data = value;
        ++rebuilds;
    }
    bool DependsOn(const std::vector<std::wstring>& variables) const override
    {
        for (const std::wstring& name : variables)
            if (name == usedVariable)
                return true;
        return false;
    }
    void Recalculate(const SymVariableArray& variables) override
    {
        recalculated.clear();
        for (int32_t i = 0; i < variables.Count(); ++i)
            recalculated.push_back(variables.NameAt(i).Text());
    }
    std::wstring GetText() const override { return L"table text"; }
    void DrawGrid(wxDC&, int flags) override
    {
        drawnState = state;
        drawnFlags = flags;
        drawnInBatch = batchDepth > 0;
    }
    wxColour GetGridColour(GridColour which) const override { return state.colours[which]; }
    void SetGridColour(GridColour which, const wxColour& colour) override { state.colours[which] = colour; }
    wxFont GetLabelFont() const override { return state.labelFont; }
    void SetLabelFont(const wxFont& font) override { state.labelFont = font; }
    wxFont GetDefaultCellFont() const override { return state.cellFont; }
    void SetDefaultCellFont(const wxFont& font) override { state.cellFont = font; }
    int GetRowLabelWidth() const override { return state.rowLabelWidth; }
    void SetRowLabelWidth(int width) override { state.rowLabelWidth = width; }
    int GetColumnLabelHeight() const override { return state.columnLabelHeight; }
    void SetColumnLabelHeight(int height) override { state.columnLabelHeight = height; }
    int GetColumnCount() const override { return static_cast<int>(state.columnWidths.size()); }
    int GetRowCount() const override { return static_cast<int>(state.rowHeights.size()); }
    int GetColumnWidth(int column) const override { return state.columnWidths.at(column); }
    void SetColumnWidth(int column, int width) override { state.columnWidths.at(column) = width; }
    int GetRowHeight(int row) const override { return state.rowHeights.at(row); }
    void SetRowHeight(int row, int height) override { state.rowHeights.at(row) = height; }
    void BeginBatch() override { ++batchDepth; }
    void EndBatch() override { --batchDepth; }

    std::shared_ptr<tqTableData> data;
    int rebuilds = 0;
    std::wstring usedVariable = L"t";
    std::vector<std::wstring> recalculated;
    FakeGridState state;
    FakeGridState drawnState;
    int drawnFlags = -1;
    bool drawnInBatch = true;
    int batchDepth = 0;
};

// Installs a factory of fakes for the life of the scope; the windows it made
// stay reachable through it.
class FakeWindowFactoryScope
{
public:
    class Factory : public tqVisualOutputWindowFactory
    {
    public:
        std::shared_ptr<tqPlotWindow> CreatePlotWindow(wxWindow&,
                                                       const std::shared_ptr<tqPlotData>& data) override
        {
            auto window = std::make_shared<FakePlotWindow>();
            window->data = data;
            plots.push_back(window);
            return window;
        }
        std::shared_ptr<tqTableWindow> CreateTableWindow(wxWindow&,
                                                         const std::shared_ptr<tqTableData>& data) override
        {
            auto window = std::make_shared<FakeTableWindow>();
            window->data = data;
            tables.push_back(window);
            return window;
        }

        std::vector<std::shared_ptr<FakePlotWindow>> plots;
        std::vector<std::shared_ptr<FakeTableWindow>> tables;
    };

    FakeWindowFactoryScope() : factory(std::make_shared<Factory>())
    {
        tqVisualOutputWindowFactory::Install(factory);
    }
    ~FakeWindowFactoryScope() { tqVisualOutputWindowFactory::Install(nullptr); }
    FakeWindowFactoryScope(const FakeWindowFactoryScope&) = delete;
    FakeWindowFactoryScope& operator=(const FakeWindowFactoryScope&) = delete;

    std::shared_ptr<Factory> factory;
};
