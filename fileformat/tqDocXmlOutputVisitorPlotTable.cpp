// The elements of plot and table boxes, written in the last group, after
// every item whose result they name. A writer without a document writes
// none.

#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/DocXmlPlotTableNames.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxXmlOutputStream.h"

namespace
{
void WriteRectangle(tqDocXmlOutputVisitor& writer, const wxRect2DDouble& rectangle)
{
    writer.WriteRealAttribute(DocXmlName::BoxX, ZRReal(rectangle.m_x));
    writer.WriteRealAttribute(DocXmlName::BoxY, ZRReal(rectangle.m_y));
    writer.WriteRealAttribute(DocXmlName::Width, ZRReal(rectangle.m_width));
    writer.WriteRealAttribute(DocXmlName::BoxHeight, ZRReal(rectangle.m_height));
}
} // namespace

void tqDocXmlOutputVisitor::Visit(tqPlotBox& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideBase(self);
    const std::shared_ptr<tqPlotData> data = item.GetPlotData();
    if (document == nullptr || !data || !WritesInGroup(self, PlotsAndTablesGroup))
        return;
    stream.StartElement(DocXmlName::PlotElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    WriteRectangle(*this, item.GetPageRect());
    WriteRealAttribute(DocXmlName::PlotXScale, ZRReal(data->GetXScale()));
    WriteRealAttribute(DocXmlName::PlotYScale, ZRReal(data->GetYScale()));
    WriteRealAttribute(DocXmlName::PlotXPan, ZRReal(data->GetXPan()));
    WriteRealAttribute(DocXmlName::PlotYPan, ZRReal(data->GetYPan()));
    stream.WriteAttribute(DocXmlName::OutputVariable, data->GetVariable().GetNameText());
    WriteRealAttribute(DocXmlName::OutputMinimum, ZRReal(data->GetMinimum()));
    WriteRealAttribute(DocXmlName::OutputMaximum, ZRReal(data->GetMaximum()));
    WriteRealAttribute(DocXmlName::BoundaryX, ZRReal(data->GetBoundaryX()));
    WriteRealAttribute(DocXmlName::BoundaryY, ZRReal(data->GetBoundaryY()));
    WriteRealAttribute(DocXmlName::BoundaryWidth, ZRReal(data->GetBoundaryWidth()));
    WriteRealAttribute(DocXmlName::BoundaryHeight, ZRReal(data->GetBoundaryHeight()));
    for (size_t i = 0; i < data->GetResults().size(); ++i)
    {
        stream.StartElement(DocXmlName::PlotLayerElement);
        stream.WriteAttribute(DocXmlName::LayerExpression,
                              data->GetResultName(static_cast<int>(i)).ToStdWstring());
        stream.EndElement();
    }
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::Visit(tqTableBox& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideBase(self);
    const std::shared_ptr<tqTableData> data = item.GetTableData();
    if (document == nullptr || !data || !WritesInGroup(self, PlotsAndTablesGroup))
        return;
    stream.StartElement(DocXmlName::TableElement);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    WriteRectangle(*this, item.GetPageRect());
    stream.WriteAttribute(DocXmlName::OutputVariable, data->GetVariable().GetNameText());
    WriteRealAttribute(DocXmlName::OutputMaximum, ZRReal(data->GetMaximum()));
    WriteRealAttribute(DocXmlName::OutputMinimum, ZRReal(data->GetMinimum()));
    stream.WriteLongAttribute(DocXmlName::TableRows, data->GetRows());
    stream.WriteLongAttribute(DocXmlName::ScrollX, data->GetScrollX());
    stream.WriteLongAttribute(DocXmlName::ScrollY, data->GetScrollY());
    for (size_t j = 0; j < data->GetResults().size(); ++j)
    {
        const auto column = static_cast<int32_t>(j);
        stream.StartElement(DocXmlName::TableColumnElement);
        stream.WriteAttribute(DocXmlName::Name, data->GetResultName(column).ToStdWstring());
        stream.WriteUnsignedAttribute(DocXmlName::Index, static_cast<uint32_t>(j));
        if (data->GetColumnWidth(column) != tqTableData::StandardColumnWidth)
            stream.WriteLongAttribute(DocXmlName::Width, data->GetColumnWidth(column));
        stream.EndElement();
    }
    // The rows whose height differs, in row order: only those have an entry.
    for (const auto& [row, height] : data->GetRowHeights())
    {
        if (row < 0 || row >= data->GetRows() || height == tqTableData::StandardRowHeight)
            continue;
        stream.StartElement(DocXmlName::TableRowElement);
        stream.WriteLongAttribute(DocXmlName::Index, row);
        stream.WriteLongAttribute(DocXmlName::BoxHeight, height);
        stream.EndElement();
    }
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}
