#include "plots/table/tqTable.h"

#include "algebra/expr/SymExpressionObject.h"
#include "document/variables/SymVariableArray.h"
#include "plots/plot/PlotSampling.h"

#include <algorithm>
#include <wx/dcclient.h>
#include <wx/intl.h>

wxBEGIN_EVENT_TABLE(tqTable, wxGridEx)
    EVT_GRID_CELL_RIGHT_CLICK(tqTable::OnCellRightClick)
wxEND_EVENT_TABLE()

namespace
{
const wxString Infinity(wxUniChar(0x221E));

// A value as its cell shows it: six decimals, or the sign of an infinity.
wxString ValueText(const ZRReal& value)
{
    switch (value.GetKind())
    {
    case ZRReal::Finite:
        return wxString::Format("%f", value.Value());
    case ZRReal::PlusInfinity:
        return Infinity;
    case ZRReal::MinusInfinity:
        return "-" + Infinity;
    case ZRReal::Indeterminate:
        return wxGetTranslation("Indeterminate");
    }
    return wxString();
}

// The output's input as a scalar with its pending operations carried out;
// false when the output is not a scalar.
bool OutputScalar(const tqTableData& data, int output, SymScalar& scalar)
{
    const SymExpression expression = data.GetOutputExpression(output).GetExpression(0);
    const SymExpressionObject* object = expression.Object();
    if (object == nullptr || object->TypeCode() != ScalarExpressionKind)
        return false;
    const SymExpression performed = object->PerformedExpression();
    scalar = performed.Object() != nullptr && performed.Object()->TypeCode() == ScalarExpressionKind
                 ? performed.Object()->ToScalar()
                 : object->ToScalar();
    return true;
}

// Changes the number of lines (rows or columns) to the wanted one, adding or
// removing at the top.
template <class Insert, class Remove> void Resize(int have, int wanted, Insert insert, Remove remove)
{
    if (have > wanted)
        remove(have - wanted);
    else if (have < wanted)
        insert(wanted - have);
}
} // namespace

tqTable::tqTable(const std::shared_ptr<tqTableData>& data, wxWindow* parent, wxWindowID id,
                 const wxPoint& position, const wxSize& size)
    : wxGridEx(parent, id, position, size), data(data)
{
    CreateCells();
    ApplyTableData();
}

tqTable::~tqTable()
{
    data.reset();
}

void tqTable::SetTableData(const std::shared_ptr<tqTableData>& value)
{
    data = value;
    ApplyTableData();
}

int tqTable::WantedRows() const
{
    return data ? std::clamp(data->GetRows(), 0, tqTableData::MaxRows) : 0;
}

void tqTable::CreateCells()
{
    const int columns = data ? static_cast<int>(data->GetResults().size()) + 1 : 1;
    CreateGrid(WantedRows(), columns, wxGrid::wxGridSelectCells);
    FillCells();
}

void tqTable::ApplyTableData()
{
    if (!data)
        return;
    for (int column = 0; column < GetNumberCols(); ++column)
        SetColSize(column, data->GetColumnWidth(column));
    for (int row = 0; row < GetNumberRows(); ++row)
        SetRowSize(row, data->GetRowHeight(row));
    Scroll(data->GetScrollX(), data->GetScrollY());
    const tqTableProperties& look = data->GetTableProperties();
    SetDefaultCellAlignment(look.horizontalAlignment, look.verticalAlignment);
    wxGridEx::SetDefaultCellFont(look.textFont);
    SetDefaultCellTextColour(look.textColour);
    wxFont labelFont(look.textFont);
    labelFont.SetWeight(wxFONTWEIGHT_BOLD);
    wxGridEx::SetLabelFont(labelFont);
    SetLabelTextColour(look.textColour);
    SetRowLabelSize(look.showLabels ? MeasureRowLabelWidth() : 0);
    FillCells();
}

void tqTable::FillCells()
{
    if (!data)
        return;
    wxGridEx::BeginBatch();
    ClearGrid();
    const int rows = WantedRows();
    Resize(
        GetNumberRows(), rows, [this](int n) { InsertRows(0, n); }, [this](int n) { DeleteRows(0, n); });
    const int outputs = static_cast<int>(data->GetResults().size());
    Resize(
        GetNumberCols(), outputs + 1, [this](int n) { InsertCols(0, n); }, [this](int n) { DeleteCols(0, n); });

    const tqVariable& variable = data->GetVariable();
    SetColLabelValue(0, variable.GetNameText());
    for (int output = 0; output < outputs; ++output)
        SetColLabelValue(output + 1, data->GetResultName(output));

    const double start = data->GetMinimum();
    const double end = data->GetMaximum();
    const double step = rows > 1 ? (end - start) / (rows - 1) : 0.0;
    for (int output = 0; output < outputs; ++output)
    {
        SymScalar scalar;
        if (!OutputScalar(*data, output, scalar))
            continue;
        // The expression is evaluated through its own node of the variable,
        // which every occurrence of the variable shares first; one without
        // it is constant over the table.
        SymScalar node = variable.GetValue();
        if (FindNamedVariable(scalar, variable.GetNameText(), node))
            scalar.UseVariableInstance(node);
        for (int row = 0; row < rows; ++row)
        {
            const double x = start + row * step;
            SetCellValue(row, 0, wxString::Format("%f", x));
            SetReadOnly(row, 0);
            SetCellValue(row, output + 1, ValueText(scalar.EvaluateAt(node, ZRReal(x))));
            SetReadOnly(row, output + 1);
        }
    }
    wxGridEx::EndBatch();
}

int tqTable::MeasureRowLabelWidth() const
{
    int width = 0;
    int height = 0;
    const wxFont font = wxGridEx::GetLabelFont();
    GetTextExtent(wxString::Format(" %d ", data ? data->GetRows() : 0), &width, &height, nullptr, nullptr, &font);
    return width;
}

bool tqTable::UsesVariable(const SymVariableArray& variables) const
{
    if (!data)
        return false;
    const std::wstring name = data->GetVariable().GetNameText();
    for (int32_t i = 0; i < variables.Count(); ++i)
        if (variables.NameAt(i).Text() == name)
            return true;
    return false;
}

void tqTable::UpdateVariableValues(const SymVariableArray& variables)
{
    if (!data)
        return;
    data->SetVariableValues(variables);
    FillCells();
}

bool tqTable::DependsOn(const std::vector<std::wstring>& variables) const
{
    return data && data->UsesAnyVariable(variables);
}

void tqTable::Recalculate(const SymVariableArray& variables)
{
    UpdateVariableValues(variables);
}

std::wstring tqTable::GetText() const
{
    return GetSelectionText(true).ToStdWstring();
}

void tqTable::DrawGrid(wxDC& dc, int)
{
    // The whole table from the context's origin, cut by the caller's clipping.
    int width = GetRowLabelSize();
    for (int column = 0; column < GetNumberCols(); ++column)
        width += GetColSize(column);
    int height = GetColLabelSize();
    for (int row = 0; row < GetNumberRows(); ++row)
        height += GetRowSize(row);
    double scaleX = 1;
    double scaleY = 1;
    dc.GetUserScale(&scaleX, &scaleY);
    const wxPoint origin = dc.GetDeviceOrigin();
    wxRect target(origin.x, origin.y, static_cast<int>(width * scaleX), static_cast<int>(height * scaleY));
    wxCoord clipX = 0;
    wxCoord clipY = 0;
    wxCoord clipWidth = 0;
    wxCoord clipHeight = 0;
    if (dc.GetClippingBox(&clipX, &clipY, &clipWidth, &clipHeight))
        target.Intersect(wxRect(dc.LogicalToDeviceX(clipX), dc.LogicalToDeviceY(clipY),
                                static_cast<int>(clipWidth * scaleX), static_cast<int>(clipHeight * scaleY)));
    Render(dc, target.x, target.y, target.width, target.height);
}

void tqTable::Render(wxDC& dc, int x, int y, int width, int height)
{
    wxGridEx::Render(dc, x, y, width, height);
}

wxColour tqTable::GetGridColour(GridColour which) const
{
    switch (which)
    {
    case CellBackgroundColour:
        return GetDefaultCellBackgroundColour();
    case CellTextColour:
        return GetDefaultCellTextColour();
    case LabelBackgroundColour:
        return GetLabelBackgroundColour();
    case LabelTextColour:
        return GetLabelTextColour();
    case GridLineColour:
    case GridColourCount:
        break;
    }
    return GetGridLineColour();
}

void tqTable::SetGridColour(GridColour which, const wxColour& colour)
{
    switch (which)
    {
    case CellBackgroundColour:
        SetDefaultCellBackgroundColour(colour);
        return;
    case CellTextColour:
        SetDefaultCellTextColour(colour);
        return;
    case LabelBackgroundColour:
        SetLabelBackgroundColour(colour);
        return;
    case LabelTextColour:
        SetLabelTextColour(colour);
        return;
    case GridLineColour:
    case GridColourCount:
        SetGridLineColour(colour);
        return;
    }
}

void tqTable::OnCellRightClick(wxGridEvent& event)
{
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->ProcessEvent(event);
}
