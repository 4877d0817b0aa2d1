#pragma once

#include "document/items/tqVisualOutputData.h"
#include "fileformat/tqDocXmlParser.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class tqPlotBox;
class tqTableBox;

// "plot" and "table": the box is made at the start of the element over a
// new record holding the variable, its range and the view settings, so that
// the property blocks among the children apply to it; the end of the
// element adds the results its "plot_layer" or "table_column" children
// name, the sizes of the table's columns and rows, and the plot or table
// properties, and hands the record to the box. An element without a
// variable makes no box and begins an empty item, so that its children act
// on nothing read earlier. Since a document's variables follow its items,
// the box takes its document variable once the whole text is read, and
// leaves the document when the text gives no variable of that name. A
// table's row count is clamped into 0 to tqTableData::MaxRows.
class DXH_Plot : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::shared_ptr<tqPlotData> record;
    std::weak_ptr<tqPlotBox> box;
};

// "plot_layer": the name of one layer's result.
class DXH_PlotLayer : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};

// The column widths and row heights of the table being read, by the indices
// written in its "table_column" and "table_row" children; every "table"
// element empties them. One per reader.
struct PendingTableSizes
{
    std::map<int32_t, int32_t> columnWidths;
    std::map<int32_t, int32_t> rowHeights;
};

class DXH_Table : public tqDocXmlParser::tqDocXmlHandler
{
public:
    DXH_Table(tqDocXmlParser* parser, std::shared_ptr<PendingTableSizes> pending)
        : tqDocXmlHandler(parser), pending(std::move(pending))
    {
    }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::shared_ptr<PendingTableSizes> pending;
    std::shared_ptr<tqTableData> record;
    std::weak_ptr<tqTableBox> box;
};

// "table_column": the name of one column's result and the index written
// with it, and its width when it has one.
class DXH_TableColumn : public tqDocXmlParser::tqDocXmlHandler
{
public:
    DXH_TableColumn(tqDocXmlParser* parser, std::shared_ptr<PendingTableSizes> pending)
        : tqDocXmlHandler(parser), pending(std::move(pending))
    {
    }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;

private:
    std::shared_ptr<PendingTableSizes> pending;
};

// "table_row": the height of one row, when it has one.
class DXH_TableRow : public tqDocXmlParser::tqDocXmlHandler
{
public:
    DXH_TableRow(tqDocXmlParser* parser, std::shared_ptr<PendingTableSizes> pending)
        : tqDocXmlHandler(parser), pending(std::move(pending))
    {
    }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;

private:
    std::shared_ptr<PendingTableSizes> pending;
};

// Registers the handlers of the plot and table elements with the reader.
void RegisterPlotTableHandlers(tqDocXmlParser& parser);
