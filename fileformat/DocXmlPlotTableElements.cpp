#include "fileformat/DocXmlPlotTableElements.h"

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/DocXmlPlotTableNames.h"
#include "fileformat/DocXmlReals.h"
#include "fileformat/DocXmlValues.h"
#include "xml/XmlSafety.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/values/SymVector.h"

#include <algorithm>
#include <string>

namespace
{
// The key under which each "table_column" hands over the index written
// with it, beside its name.
const std::wstring ColumnIndexKey = L"table_column index";

double RealOr(tqXMLAttributeTable& attributes, const std::wstring& name, double fallback)
{
    return ParseRealOr(attributes[name], ZRReal(fallback)).Value();
}

// The box's page rectangle from "x", "y", "width" and "height".
wxRect2DDouble ReadRectangle(tqXMLAttributeTable& attributes)
{
    const s_point corner = tqDocXmlParser::tqDocXmlHandler::ParsePoint(attributes[DocXmlName::BoxX],
                                                                       attributes[DocXmlName::BoxY]);
    return wxRect2DDouble(corner.x.Value(), corner.y.Value(), RealOr(attributes, DocXmlName::Width, 0),
                          RealOr(attributes, DocXmlName::BoxHeight, 0));
}

// The document's measurement or expression result of the name.
bool FindResult(tqDoc& document, const std::wstring& name, tqResult& result)
{
    return !name.empty() &&
           (document.FindMeasurementResult(name, result) || document.FindExpressionResult(name, result));
}

// The result's input written in the names of the document's engine: the
// variables and functions of a scalar, or of both coordinates of a vector
// or point (which becomes a vector), become the engine's own objects.
void ConsolidateInput(tqDoc& document, tqResult& result)
{
    const SymExpression input = result.GetInputExpression().GetExpression(0);
    const SymExpressionObject* object = input.Object();
    if (object == nullptr)
        return;
    EngineFacade* engine = document.GetEngine();
    const int32_t kind = object->TypeCode();
    if (kind == ScalarExpressionKind)
    {
        SymScalar scalar(*static_cast<const SymScalar*>(object));
        engine->ConsolidateNames(scalar);
        result.input = tqValueObjectPtr(SymExpression(scalar), 0);
    }
    else if (kind == VectorExpressionKind || kind == PointExpressionKind)
    {
        const auto* vector = dynamic_cast<const SymVector*>(object);
        if (vector == nullptr)
            return;
        SymScalar x = vector->X();
        SymScalar y = vector->Y();
        engine->ConsolidateNames(x);
        engine->ConsolidateNames(y);
        result.input = tqValueObjectPtr(SymExpression::VectorOf(SymExpression(x), SymExpression(y)), 0);
    }
}

// The variable a box is drawn against, as far as the text read so far
// knows it: the document's own, else one of the name alone (a document's
// variables come after its items). False for an empty name.
bool StartVariable(tqDoc& document, const std::wstring& name, tqVariable& variable)
{
    if (name.empty())
        return false;
    if (!document.GetVariables().GetVariable(name, variable))
        variable = tqVariable(ZRName::FromText(name), SymScalar(ZRName::FromText(name), ZRReal(0)), false);
    return true;
}

std::shared_ptr<tqPlotData> DataOf(tqPlotBox& box)
{
    return box.GetPlotData();
}

std::shared_ptr<tqTableData> DataOf(tqTableBox& box)
{
    return box.GetTableData();
}

void GiveData(tqPlotBox& box, const std::shared_ptr<tqPlotData>& data)
{
    box.SetPlotData(data);
}

void GiveData(tqTableBox& box, const std::shared_ptr<tqTableData>& data)
{
    box.SetTableData(data);
}

// Once the whole text is read, the box takes the document variable of the
// name, or leaves the document when it has none: it cannot be drawn.
template <class Box> void FinishVariableOnceRead(tqDocXmlParser& parser, const std::shared_ptr<Box>& box)
{
    tqDoc* document = parser.GetDocument();
    const std::weak_ptr<Box> reference = box;
    const std::wstring name = DataOf(*box)->GetVariable().GetNameText();
    parser.AddFinishingStep(
        [document, reference, name]()
        {
            const std::shared_ptr<Box> held = reference.lock();
            if (!held)
                return;
            tqVariable variable;
            if (!document->GetVariables().GetVariable(name, variable))
            {
                if (tqDoc::ItemSet* items = document->GetItemSet())
                    items->Remove(held);
                return;
            }
            const auto data = DataOf(*held);
            data->SetVariable(variable);
            GiveData(*held, data);
        });
}

// A non-negative size in pixels from a decimal text.
bool ReadSize(const std::wstring& text, int32_t& size)
{
    return ParseDecimal(text, size) && size >= 0;
}
} // namespace

void DXH_PlotLayer::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser != nullptr)
        parser->AddSubElementValue(DocXmlName::PlotLayerElement, attributes[DocXmlName::LayerExpression]);
}

void DXH_Plot::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    record = std::make_shared<tqPlotData>();
    box.reset();
    if (parser == nullptr)
        return;
    parser->ClearSubElementLists();
    tqDoc* document = parser->GetDocument();
    tqVariable variable;
    if (document == nullptr || !StartVariable(*document, attributes[DocXmlName::OutputVariable], variable))
    {
        parser->RegisterItem(std::wstring(), tqItemPtr(), -1);
        return;
    }
    const wxRect2DDouble rectangle = ReadRectangle(attributes);
    record->SetScale(RealOr(attributes, DocXmlName::PlotXScale, 1.0),
                     RealOr(attributes, DocXmlName::PlotYScale, 1.0));
    record->SetPan(RealOr(attributes, DocXmlName::PlotXPan, 0), RealOr(attributes, DocXmlName::PlotYPan, 0));
    record->SetRange(RealOr(attributes, DocXmlName::OutputMinimum, 0),
                     RealOr(attributes, DocXmlName::OutputMaximum, 10.0));
    const std::wstring& boundaryX = attributes[DocXmlName::BoundaryX];
    const std::wstring& boundaryY = attributes[DocXmlName::BoundaryY];
    const std::wstring& boundaryWidth = attributes[DocXmlName::BoundaryWidth];
    const std::wstring& boundaryHeight = attributes[DocXmlName::BoundaryHeight];
    if (!boundaryX.empty() && !boundaryY.empty() && !boundaryWidth.empty() && !boundaryHeight.empty())
        record->SetBoundary(
            ParseRealOr(boundaryX, ZRReal(0)).Value(), ParseRealOr(boundaryY, ZRReal(0)).Value(),
            ParseRealOr(boundaryWidth, ZRReal(0)).Value(), ParseRealOr(boundaryHeight, ZRReal(0)).Value());
    record->SetVariable(variable);
    const std::shared_ptr<tqPlotBox> plot = document->AddPlotBox(rectangle, record);
    parser->RegisterItem(attributes[DocXmlName::Id], plot, -1);
    box = plot;
    FinishVariableOnceRead(*parser, plot);
}

void DXH_Plot::EndElement(const std::wstring&, std::wstring)
{
    const std::shared_ptr<tqPlotBox> plot = box.lock();
    if (parser == nullptr || parser->GetDocument() == nullptr || !plot || !record ||
        parser->GetCurrentItem().lock() != plot)
        return;
    tqDoc& document = *parser->GetDocument();
    for (size_t i = 0; i < parser->GetSubElementCount(DocXmlName::PlotLayerElement); ++i)
        if (tqResult result;
            FindResult(document, parser->GetSubElementValue(DocXmlName::PlotLayerElement, i), result))
            record->AddResult(result);
    record->SetPlotProperties(plot->GetDisplayProperties().GetPlotProperties(plot->GetCategory()));
    plot->SetPlotData(record);
}

void DXH_TableColumn::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    parser->AddSubElementValue(DocXmlName::TableColumnElement, attributes[DocXmlName::Name]);
    parser->AddSubElementValue(ColumnIndexKey, attributes[DocXmlName::Index]);
    int32_t width = 0;
    int32_t index = 0;
    if (!attributes[DocXmlName::Width].empty() && ReadSize(attributes[DocXmlName::Width], width) &&
        ParseDecimal(attributes[DocXmlName::Index], index))
        pending->columnWidths[index] = width;
}

void DXH_TableRow::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    int32_t height = 0;
    int32_t index = 0;
    if (!attributes[DocXmlName::BoxHeight].empty() && ReadSize(attributes[DocXmlName::BoxHeight], height) &&
        ParseDecimal(attributes[DocXmlName::Index], index))
        pending->rowHeights[index] = height;
}

void DXH_Table::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    record = std::make_shared<tqTableData>();
    box.reset();
    pending->columnWidths.clear();
    pending->rowHeights.clear();
    if (parser == nullptr)
        return;
    parser->ClearSubElementLists();
    // A crafted count must not have the grid make millions of rows.
    record->SetRows(std::clamp(ParseDecimalOr(attributes[DocXmlName::TableRows], 0), 0, tqTableData::MaxRows));
    record->SetScroll(ParseDecimalOr(attributes[DocXmlName::ScrollX], 0),
                      ParseDecimalOr(attributes[DocXmlName::ScrollY], 0));
    record->SetRange(RealOr(attributes, DocXmlName::OutputMinimum, 0),
                     RealOr(attributes, DocXmlName::OutputMaximum, 0));
    tqDoc* document = parser->GetDocument();
    tqVariable variable;
    if (document == nullptr || !StartVariable(*document, attributes[DocXmlName::OutputVariable], variable))
    {
        parser->RegisterItem(std::wstring(), tqItemPtr(), -1);
        return;
    }
    record->SetVariable(variable);
    const std::shared_ptr<tqTableBox> table = document->AddTableBox(ReadRectangle(attributes), record);
    parser->RegisterItem(attributes[DocXmlName::Id], table, -1);
    box = table;
    FinishVariableOnceRead(*parser, table);
}

void DXH_Table::EndElement(const std::wstring&, std::wstring)
{
    const std::shared_ptr<tqTableBox> table = box.lock();
    if (parser == nullptr || parser->GetDocument() == nullptr || !table || !record ||
        parser->GetCurrentItem().lock() != table)
        return;
    tqDoc& document = *parser->GetDocument();
    // A width goes to the column its result was added as: columns whose
    // result is gone leave no gap.
    for (size_t i = 0; i < parser->GetSubElementCount(DocXmlName::TableColumnElement); ++i)
    {
        tqResult result;
        if (!FindResult(document, parser->GetSubElementValue(DocXmlName::TableColumnElement, i), result))
            continue;
        ConsolidateInput(document, result);
        const auto column = static_cast<int32_t>(record->GetResults().size());
        record->AddResult(result);
        const int32_t written =
            ParseDecimalOr(parser->GetSubElementValue(ColumnIndexKey, i), static_cast<int32_t>(i));
        const auto width = pending->columnWidths.find(written);
        if (width != pending->columnWidths.end() && width->second != tqTableData::StandardColumnWidth)
            record->SetColumnWidth(column, width->second);
    }
    for (const auto& [row, height] : pending->rowHeights)
        if (height != tqTableData::StandardRowHeight)
            record->SetRowHeight(row, height);
    record->SetTableProperties(table->GetDisplayProperties().GetTableProperties(table->GetCategory()));
    table->SetTableData(record);
}

void RegisterPlotTableHandlers(tqDocXmlParser& parser)
{
    const auto pending = std::make_shared<PendingTableSizes>();
    parser.RegisterHandler(DocXmlName::PlotElement, std::make_shared<DXH_Plot>(&parser));
    parser.RegisterHandler(DocXmlName::PlotLayerElement, std::make_shared<DXH_PlotLayer>(&parser));
    parser.RegisterHandler(DocXmlName::TableElement, std::make_shared<DXH_Table>(&parser, pending));
    parser.RegisterHandler(DocXmlName::TableColumnElement,
                           std::make_shared<DXH_TableColumn>(&parser, pending));
    parser.RegisterHandler(DocXmlName::TableRowElement, std::make_shared<DXH_TableRow>(&parser, pending));
}
