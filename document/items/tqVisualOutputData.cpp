#include "document/items/tqVisualOutputData.h"

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "document/core/tqCatalogueFormat.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/results/GetVariableSetFunctional.h"
#include "document/variables/SymVariableArray.h"

#include <algorithm>
#include <cmath>
#include <wx/intl.h>

namespace
{
// The display category of plot boxes.
constexpr int PlotCategory = 30;

bool HasName(const tqResult& result, const wxString& name)
{
    return result.name.Text() == name.ToStdWstring();
}

// The scalar the result's input holds; false where it holds none.
bool InputScalar(const tqResult& result, SymScalar& scalar)
{
    const SymExpression input = result.GetInputExpression().GetExpression(0);
    const SymExpressionObject* object = input.Object();
    if (object == nullptr || object->TypeCode() != ScalarExpressionKind)
        return false;
    scalar = object->ToScalar();
    return true;
}
} // namespace

void tqVisualOutputData::Reset()
{
    results.clear();
}

bool tqVisualOutputData::AddResult(const tqResult& result)
{
    results.push_back(result);
    return true;
}

wxString tqVisualOutputData::GetResultName(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= results.size())
        return wxString();
    return wxString(results[static_cast<size_t>(index)].name.Text());
}

bool tqVisualOutputData::HasOutputNamed(const wxString& name) const
{
    return std::any_of(results.begin(), results.end(),
                       [&name](const tqResult& entry) { return HasName(entry, name); });
}

tqResult tqVisualOutputData::GetOutput(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= results.size())
        return tqResult();
    return results[static_cast<size_t>(index)];
}

tqValueObjectPtr tqVisualOutputData::GetOutputExpression(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= results.size())
        return tqValueObjectPtr();
    return results[static_cast<size_t>(index)].GetInputExpression();
}

SymScalar tqVisualOutputData::GetScalar(int index) const
{
    const SymExpression expression = GetOutputExpression(index).GetExpression(0);
    const SymExpressionObject* object = expression.Object();
    if (object == nullptr || object->TypeCode() != ScalarExpressionKind)
        return SymScalar(0);
    return object->ToScalar();
}

void tqVisualOutputData::RemoveOutputAt(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= results.size())
        return;
    results.erase(results.begin() + index);
}

bool tqVisualOutputData::RemoveOutputNamed(const tqResult& result)
{
    const wxString name(result.name.Text());
    return std::erase_if(results, [&name](const tqResult& entry) { return HasName(entry, name); }) > 0;
}

void tqVisualOutputData::SetRange(double lower, double upper)
{
    minimum = lower;
    maximum = upper;
}

bool tqVisualOutputData::UpdateResult(const wxString& name, const tqResult& result)
{
    bool replaced = false;
    const ZRName wanted = ZRName::FromText(name.ToStdWstring());
    for (tqResult& entry : results)
    {
        if (!entry.name.Equals(wanted))
            continue;
        entry = result;
        // The entry keeps being found under the name it was asked for.
        entry.name = wanted;
        replaced = true;
    }
    return replaced;
}

void tqVisualOutputData::RenameResult(const wxString& oldName, const wxString& newName)
{
    for (tqResult& entry : results)
        if (HasName(entry, oldName))
            entry.name = ZRName::FromText(newName.ToStdWstring());
}

bool tqVisualOutputData::CanUseVariables(const SymVariableArray& table) const
{
    return table.IndexOf(variable.GetNameText()) >= 0;
}

void tqVisualOutputData::UpdateVariables(const SymVariableArray& table)
{
    const int32_t index = table.IndexOf(variable.GetNameText());
    if (index < 0)
        return;
    variable.SetValue(table.ScalarAt(index));
    ZRReal lower;
    ZRReal upper;
    if (table.GetRange(index, lower, upper))
        variable.SetBounds(lower, upper);
}

bool tqVisualOutputData::UsesAnyVariable(const std::vector<std::wstring>& names) const
{
    const auto named = [&names](const std::wstring& name)
    { return std::find(names.begin(), names.end(), name) != names.end(); };
    if (named(variable.GetNameText()))
        return true;
    for (const tqResult& result : results)
    {
        SymScalar scalar;
        if (!InputScalar(result, scalar))
            continue;
        GetVariableSetFunctional used;
        used.Walk(scalar);
        if (std::any_of(used.Names().begin(), used.Names().end(), named))
            return true;
    }
    return false;
}

void tqVisualOutputData::SetVariableValues(const SymVariableArray& table)
{
    for (const tqResult& result : results)
    {
        SymScalar scalar;
        if (!InputScalar(result, scalar))
            continue;
        table.GiveValuesTo(scalar);
    }
}

tqPlotData::tqPlotData()
{
    Reset();
}

void tqPlotData::Reset()
{
    tqVisualOutputData::Reset();
    xScale = yScale = 1.0;
    xPan = yPan = 0;
    boundaryX = boundaryY = boundaryWidth = boundaryHeight = 0;
    minimum = 0;
    maximum = 10.0;
    plotProperties = tqDisplayProperties().GetPlotProperties(PlotCategory);
    refreshed.clear();
}

bool tqPlotData::UpdateResult(const wxString& name, const tqResult& result)
{
    const bool replaced = tqVisualOutputData::UpdateResult(name, result);
    if (replaced)
        refreshed.insert(name);
    return replaced;
}

bool tqPlotData::PruneLayers()
{
    std::erase_if(results, [this](const tqResult& entry)
                  { return refreshed.count(wxString(entry.name.Text())) == 0; });
    refreshed.clear();
    return results.empty();
}

void tqPlotData::SetBoundary(double x, double y, double width, double height)
{
    boundaryX = x;
    boundaryY = y;
    boundaryWidth = width;
    boundaryHeight = height;
}

void tqPlotData::SetPan(double x, double y)
{
    xPan = x;
    yPan = y;
}

void tqPlotData::SetScale(double x, double y)
{
    xScale = x;
    yScale = y;
}

void tqPlotData::SetViewRect(const wxRect2DDouble& rect, int pixelWidth, int pixelHeight)
{
    if (!(rect.m_width > 0) || !(rect.m_height > 0) || !std::isfinite(rect.m_width) ||
        !std::isfinite(rect.m_height) || pixelWidth <= 0 || pixelHeight <= 0)
        return;
    SetBoundary(rect.m_x, rect.m_y, rect.m_width, rect.m_height);
    SetScale(pixelWidth / rect.m_width, pixelHeight / rect.m_height);
    SetPan(rect.m_x + rect.m_width * 0.5, rect.m_y + rect.m_height * 0.5);
}

wxRect2DDouble tqPlotData::GetViewRect(int pixelWidth, int pixelHeight) const
{
    const double width = pixelWidth / xScale;
    const double height = pixelHeight / yScale;
    return {xPan - width * 0.5, yPan - height * 0.5, width, height};
}

namespace
{
// "<prefix><results> vs <variable>", or "<prefix><variable>" without results.
wxString MakeOutputTitle(const tqVisualOutputData& data, const wxString& prefix)
{
    const wxString variable(data.GetVariable().GetNameText());
    wxString title = prefix;
    if (data.GetResults().empty())
        return title + variable;
    for (int i = 0; i < static_cast<int>(data.GetResults().size()); ++i)
        title += (i > 0 ? ", " : "") + data.GetResultName(i);
    return wxString::Format(CatalogueFormat("%s vs %s"), title, variable);
}
} // namespace

wxString MakePlotTitle(const tqPlotData& data)
{
    if (!data.GetPlotProperties().title.empty())
        return data.GetPlotProperties().title;
    return MakeOutputTitle(data, wxGetTranslation("Plot of "));
}

wxString MakeTableTitle(const tqTableData& data)
{
    if (!data.GetTitle().empty())
        return data.GetTitle();
    return MakeOutputTitle(data, wxGetTranslation("Table of "));
}

tqTableData::tqTableData()
{
    Reset();
}

void tqTableData::Reset()
{
    tqVisualOutputData::Reset();
    minimum = maximum = 0;
    scrollX = scrollY = 0;
    rows = 0;
    columnWidths.clear();
    rowHeights.clear();
}

int32_t tqTableData::GetColumnWidth(int32_t column) const
{
    const auto found = columnWidths.find(column);
    return found == columnWidths.end() ? StandardColumnWidth : found->second;
}

int32_t tqTableData::GetRowHeight(int32_t row) const
{
    const auto found = rowHeights.find(row);
    return found == rowHeights.end() ? StandardRowHeight : found->second;
}

void tqTableData::SetScroll(int32_t x, int32_t y)
{
    scrollX = x;
    scrollY = y;
}
