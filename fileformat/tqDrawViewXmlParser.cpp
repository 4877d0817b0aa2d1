#include "fileformat/tqDrawViewXmlParser.h"

#include "document/core/tqDoc.h"
#include "document/properties/CategoryDefaults.h"
#include "document/properties/tqDisplayProperties.h"
#include "fileformat/DocXmlReals.h"
#include "fileformat/DocXmlValues.h"
#include "fileformat/tqDrawViewState.h"
#include "xml/wxXmlOutputStream.h"

#include <memory>
#include <wx/docview.h>

namespace
{
const std::wstring DrawViewElement = L"draw_view";
const std::wstring GeometryElement = L"geometry";
const std::wstring DisplayElement = L"display";
const std::wstring DocumentElement = L"document";

ZRReal RealOr(tqXMLAttributeTable& attributes, const wchar_t* name, ZRReal fallback)
{
    return ParseRealOr(attributes[name], fallback);
}

void WriteReal(wxXmlOutputStream& stream, const wchar_t* name, ZRReal value)
{
    stream.WriteDoubleAttribute(name, value.Value());
}
} // namespace

const std::vector<std::wstring>& tqViewStateRecord::ElementNames()
{
    static const std::vector<std::wstring> names = {DisplayElement, DocumentElement, DrawViewElement,
                                                    GeometryElement};
    return names;
}

void tqViewStateRecorder::StartElement(const std::wstring& name, tqXMLAttributeTable& attributes)
{
    record.elements.push_back({name, true, attributes});
}

void tqViewStateRecorder::EndElement(const std::wstring& name, std::wstring)
{
    record.elements.push_back({name, false, {}});
}

tqDrawViewXmlParser::tqDrawViewXmlParser(tqDrawViewState* view) : view(view)
{
    handlers = {{DisplayElement, std::make_shared<DVXH_Display>(this)},
                {DocumentElement, std::make_shared<DVXH_Document>(this)},
                {DrawViewElement, std::make_shared<DVXH_DrawView>(this)},
                {GeometryElement, std::make_shared<DVXH_Geometry>(this)}};
    for (const auto& [name, handler] : handlers)
        RegisterHandler(name, handler);
}

bool tqDrawViewXmlParser::Replay(const tqViewStateRecord& record)
{
    if (view == nullptr)
        return false;
    insideDrawView = false;
    drawViewsMet = 0;
    for (const tqViewStateRecord::Element& element : record.elements)
        for (const auto& [name, handler] : handlers)
        {
            if (name != element.name)
                continue;
            if (element.start)
            {
                tqXMLAttributeTable attributes = element.attributes;
                handler->Reset();
                handler->StartElement(element.name, attributes);
            }
            else
                handler->EndElement(element.name, std::wstring());
        }
    return true;
}

bool tqDrawViewXmlParser::ParseFile(const std::wstring& path)
{
    if (view == nullptr)
        return false;
    insideDrawView = false;
    drawViewsMet = 0;
    return tqXMLParser::ParseFile(path);
}

bool tqDrawViewXmlParser::ParseMemory(const void* buffer, size_t length)
{
    if (view == nullptr)
        return false;
    insideDrawView = false;
    drawViewsMet = 0;
    return tqXMLParser::ParseMemory(buffer, length);
}

void DVXH_DrawView::StartElement(const std::wstring&, tqXMLAttributeTable&)
{
    parser->SetInsideDrawView(parser->EnterDrawView());
}

void DVXH_DrawView::EndElement(const std::wstring&, std::wstring)
{
    parser->SetInsideDrawView(false);
}

void DVXH_Document::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    parser->SetInsideDrawView(false);
    tqDoc* document = parser->GetView() != nullptr ? parser->GetView()->GetDoc() : nullptr;
    if (document == nullptr)
        return;
    uint32_t id = 0;
    if (ParseUnsignedDecimal(attributes[L"id"], id))
        document->SetDocumentId(static_cast<int32_t>(id));
    document->SetTitle(attributes[L"title"]);
}

void DVXH_Document::EndElement(const std::wstring&, std::wstring)
{
    parser->SetInsideDrawView(false);
}

void DVXH_Geometry::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    tqDrawViewState* view = parser->GetView();
    if (view == nullptr || !parser->IsInsideDrawView())
        return;
    view->PrepareZoom();
    const s_point origin = view->GetOrigin();
    view->SetOrigin(
        s_point(RealOr(attributes, L"originx", origin.x), RealOr(attributes, L"originy", origin.y)), false);
    view->SetScale(RealOr(attributes, L"scale", view->GetScale()), false);
    const std::wstring& axes = attributes[L"axes_visible"];
    if (!axes.empty())
        view->GetAxisProperties().SetVisible(tqXMLHandler::ParseBool(axes));
    const std::wstring& grid = attributes[L"grid_visible"];
    if (!grid.empty())
        view->GetGridProperties().SetVisible(tqXMLHandler::ParseBool(grid));
}

void DVXH_Display::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    tqDrawViewState* view = parser->GetView();
    if (view == nullptr || !parser->IsInsideDrawView())
        return;
    view->PrepareZoom();
    const s_vector pan = view->GetPan();
    const s_vector newPan(RealOr(attributes, L"panx", pan.x), RealOr(attributes, L"pany", pan.y));
    view->SetPanAndZoom(RealOr(attributes, L"zoom", view->GetZoomFactor()), newPan, false);
}

bool tqDrawViewState::WriteViewState(wxXmlOutputStream& stream, bool fullContent)
{
    stream.WriteBanner(L"draw view", L"*", 3);
    stream.StartElement(DrawViewElement);
    if (HasZoom())
    {
        stream.StartElement(GeometryElement);
        const s_point origin = GetOrigin();
        WriteReal(stream, L"originx", origin.x);
        WriteReal(stream, L"originy", origin.y);
        WriteReal(stream, L"scale", GetScale());
        stream.WriteLongAttribute(L"axes_visible", GetAxisProperties().GetVisible(DC_AXES) ? 1 : 0);
        stream.WriteLongAttribute(L"grid_visible", GetGridProperties().GetVisible(DC_MAJOR_GRID) ? 1 : 0);
        stream.EndElement();
        if (fullContent)
        {
            stream.StartElement(DisplayElement);
            const s_vector pan = GetPan();
            WriteReal(stream, L"panx", pan.x);
            WriteReal(stream, L"pany", pan.y);
            WriteReal(stream, L"zoom", GetZoomFactor());
            stream.EndElement();
        }
    }
    stream.EndElement();
    return true;
}

namespace
{
// The view's place among its document's draw views, which is the place of
// its element in the text; -1 without a document.
int32_t ViewPosition(tqDrawViewState* view)
{
    tqDoc* document = view->GetDoc();
    if (document == nullptr)
        return -1;
    int32_t position = 0;
    for (wxObject* other : document->GetViews())
        if (auto* state = dynamic_cast<tqDrawViewState*>(other))
        {
            if (state == view)
                return position;
            ++position;
        }
    return -1;
}
} // namespace

bool tqDrawViewState::RestoreViewState(const void* buffer, size_t length)
{
    tqDrawViewXmlParser parser(this);
    parser.SetViewPosition(ViewPosition(this));
    return parser.ParseMemory(buffer, length);
}

bool tqDrawViewState::RestoreViewState(const tqViewStateRecord& record)
{
    tqDrawViewXmlParser parser(this);
    parser.SetViewPosition(ViewPosition(this));
    return parser.Replay(record);
}

bool tqDrawViewState::RestoreViewStateFromFile(const std::wstring& path)
{
    tqDrawViewXmlParser parser(this);
    parser.SetViewPosition(ViewPosition(this));
    return parser.ParseFile(path);
}
