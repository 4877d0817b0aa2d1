#include "document/items/tqPlotBox.h"

#include "document/items/tqItemVisitor.h"

#include <wx/intl.h>

tqPlotBox::tqPlotBox(const wxRect2DDouble& rectangle, const std::shared_ptr<tqPlotData>& data)
    : tqResizeableBox(rectangle), data(data)
{
    frame.MakeWindow(data);
}

void tqPlotBox::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqPlotBox::GetTypeName() const
{
    return wxGetTranslation("plot");
}

std::shared_ptr<tqPlotData> tqPlotBox::GetPlotData() const
{
    if (tqPlotWindow* window = GetPlotWindow())
        if (std::shared_ptr<tqPlotData> shown = window->GetPlotData())
            return shown;
    return data;
}

void tqPlotBox::SetPlotData(const std::shared_ptr<tqPlotData>& value)
{
    Refresh(value);
}

void tqPlotBox::Draw(wxDC& dc, const wxRect& rectangle, int alpha)
{
    if (tqPlotWindow* window = GetPlotWindow())
        window->Draw(dc, rectangle.x, rectangle.y, rectangle.width, rectangle.height, scale, alpha);
}

bool tqPlotBox::UpdateResult(const wxString& name, const tqResult& result)
{
    const std::shared_ptr<tqPlotData> shown = GetPlotData();
    if (!shown || !shown->UpdateResult(name, result))
        return false;
    Refresh(shown);
    return true;
}

bool tqPlotBox::PruneLayers()
{
    const std::shared_ptr<tqPlotData> shown = GetPlotData();
    if (!shown)
        return true;
    const size_t before = shown->GetResults().size();
    const bool empty = shown->PruneLayers();
    if (shown->GetResults().size() != before)
        Refresh(shown);
    return empty;
}

bool tqPlotBox::CanUseVariables(const SymVariableArray& table) const
{
    const std::shared_ptr<tqPlotData> shown = GetPlotData();
    return shown && shown->CanUseVariables(table);
}

void tqPlotBox::UpdateVariables(const SymVariableArray& table)
{
    if (const std::shared_ptr<tqPlotData> shown = GetPlotData())
    {
        shown->UpdateVariables(table);
        Refresh(shown);
    }
}

bool tqPlotBox::DependsOn(const std::vector<std::wstring>& variables) const
{
    const std::shared_ptr<tqPlotData> shown = GetPlotData();
    return shown && shown->UsesAnyVariable(variables);
}

void tqPlotBox::SetVariableValues(const SymVariableArray& table)
{
    if (tqPlotWindow* window = GetPlotWindow())
        window->SetVariableValues(table);
    else if (data)
        data->SetVariableValues(table);
}

void tqPlotBox::RenameResult(const wxString& oldName, const wxString& newName)
{
    if (const std::shared_ptr<tqPlotData> shown = GetPlotData())
    {
        shown->RenameResult(oldName, newName);
        Refresh(shown);
    }
}

bool tqPlotBox::RemoveResult(const tqResult& result)
{
    const std::shared_ptr<tqPlotData> shown = GetPlotData();
    if (!shown || !shown->RemoveOutputNamed(result))
        return false;
    Refresh(shown);
    return true;
}

void tqPlotBox::Refresh(const std::shared_ptr<tqPlotData>& shown)
{
    data = shown;
    if (tqPlotWindow* window = GetPlotWindow())
        window->SetPlotData(data);
}
